// The scheme picture of the type-A system with space heating through a heat
// exchanger: the shared layout of the type-A systems with a heating buffer,
// on the catalogue buffer's picture.
#include <typeinfo>

#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa_wthzg.h"

namespace {

// [px], tall enough for the field's heating exchanger below the store's
// label.
constexpr int32_t SchemaBreite = 460, SchemaHoehe = 380;
// The catalogue buffer's picture is taller than the heating buffer's: it
// stands higher, its solar connections lie below the field's second pair
// and its three-way valve's port further down, and the circuits above it
// move back left, so that the scheme keeps its frame [px].
constexpr int32_t Puffertiefe = 10, Solartiefe = 31, Ventil = 182;
constexpr int32_t Kreisversatz = -30;

void pufferrohre(TZeichenflaeche& f, TPunkt a, TPunkt c, TPunkt kessel) { ZeichnePufferrohre(f, a, c, kessel, Ventil); }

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
  schema.Solartiefe = Solartiefe;
  ZeichneHeizungsschema(getBild(), ursprung, schema, pufferrohre);
}
