// The scheme picture of the type-A system with space heating: the shared
// layout of the type-A systems with a heating buffer.
#include <typeinfo>

#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

// [px], tall enough for the field's heating exchanger below the store's
// label.
constexpr int32_t SchemaBreite = 500, SchemaHoehe = 380;

}  // namespace

void TSAtypA_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAtypA_Hzg)) return;
  THeizungsschema schema{m_kollektorfeld, m_speicher, m_kessel, m_verbraucher, m_puffer, m_heizkreis};
  schema.ErsterKreis = m_parameter.Heizkreisflag1 != 0;
  schema.ZweiterKreis = m_parameter.Heizkreisflag2 != 0;
  ZeichneHeizungsschema(getBild(), ursprung, schema, ZeichneHeizungspufferrohre);
}
