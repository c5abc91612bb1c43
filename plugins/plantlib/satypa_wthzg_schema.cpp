// The scheme picture of the type-A system with space heating through a heat
// exchanger: the shared layout of the type-A systems with a heating buffer,
// whose buffer outlet runs straight to the boiler's return and whose
// boiler return runs back beside it.
#include <typeinfo>

#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa_wthzg.h"

namespace {

constexpr int32_t SchemaBreite = 460, SchemaHoehe = 350;  // [px]
// The catalogue buffer's picture is taller than the heating buffer's: it
// stands higher, and the circuits above it move back left, so that the
// scheme keeps its frame [px].
constexpr int32_t Puffertiefe = 10;
constexpr int32_t Kreisversatz = -30;

void pufferrohre(TZeichenflaeche& f, TPunkt a, TPunkt c, TPunkt kessel) {
  zeichneRohr(f, c.X, c.Y, a.X, a.Y, rohrVoll);
  zeichneRohr(f, kessel.X - 7, kessel.Y - 35, c.X - 26, c.Y - 4, rohrVoll);
}

}  // namespace

void TSAtypA_WTHzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAtypA_WTHzg)) return;
  THeizungsschema schema{m_kollektorfeld, m_speicher, m_kessel, m_verbraucher, m_puffer, m_heizkreis};
  schema.ErsterKreis = m_parameter.Heizkreisflag1 != 0;
  schema.ZweiterKreis = m_parameter.Heizkreisflag2 != 0;
  schema.Puffertiefe = Puffertiefe;
  schema.Kreisversatz = Kreisversatz;
  ZeichneHeizungsschema(getBild(), ursprung, schema, pufferrohre);
}
