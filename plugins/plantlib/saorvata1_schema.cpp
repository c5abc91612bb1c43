// The scheme of the catalogue buffer system A1: the collector field at the
// bottom left with its loop's pipes to the catalogue store, the boiler on
// the store's auxiliary heating connections, the heating circuit, the
// hot-water heater and its consumer to the right.
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t SchemaBreite = 650, SchemaHoehe = 280;  // [px]
// The heating circuit right of and above the boiler's lower right corner,
// the heater above the circuit's, the consumer left of and above the
// heater's [px].
constexpr int32_t HeizkreisRechts = 10, HeizkreisHoeher = 95;
constexpr int32_t BereiterHoeher = 45;
constexpr int32_t VerbraucherLinks = 70, VerbraucherHoeher = 70;

}  // namespace

void TSAOrvatA1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, SchemaBreite, SchemaHoehe);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, kollfeld, pufferspeicher, ursprung, rechts);
  TPunkt kesselende;
  const TPunkt k = ZeichneKatalogkessel(rohr, kessel, s, rechts, &kesselende);
  if (kessel == nullptr) kesselende = {k.X, k.Y};

  TPunkt heizkreisende;
  const TPunkt h{kesselende.X + HeizkreisRechts, kesselende.Y - HeizkreisHoeher};
  ZeichneKomponenteAn(heizkreis, h, heizkreisende);
  TPunkt bereiterende;
  const TPunkt b{heizkreisende.X, heizkreisende.Y - BereiterHoeher};
  ZeichneKomponenteAn(wwbereiter, b, bereiterende);
  TPunkt verbraucherende;
  ZeichneKomponenteAn(wwverbraucher, {bereiterende.X - VerbraucherLinks, b.Y - VerbraucherHoeher}, verbraucherende);
}
