// The scheme of the catalogue buffer system A1: the collector field at the
// bottom left with its loop's pipes to the catalogue store, the boiler on
// the store's auxiliary heating connections, the heating circuit above the
// supply line from the store's top outlet with its return to the store's
// middle entry (its bottom outlet without one), the hot-water heater on the
// same supply line with its return to the store's bottom outlet, and the
// consumer on the heater's standby tank.
#include <algorithm>

#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"

namespace {

// [px]: the heater with its exchanger and its standby tank right of the
// heating circuit, and room below the store for its name.
constexpr int32_t SchemaBreite = 740, SchemaHoehe = 320;

}  // namespace

void TSAOrvatA1::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, SchemaBreite, SchemaHoehe);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, kollfeld, pufferspeicher, ursprung, rechts);
  TPunkt kesselende;
  const TPunkt k = ZeichneKatalogkessel(rohr, kessel, s, rechts, &kesselende);
  if (kessel == nullptr) kesselende = {k.X + KatalogkesselBreite, k.Y};

  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  const TPunkt oben = s.mitte(ent.Oben), unten = s.mitte(ent.Unten);
  const TPunkt mitte = s.Orte.mitMitteneintritt ? s.mitte(s.Orte.Mitteneintritt) : unten;
  const bool leitungen = pufferspeicher != nullptr && ent.Vorhanden;
  const TKataloglasten l = ZeichneKataloglasten(rohr, heizkreis, wwbereiter, wwverbraucher, ursprung, kesselende,
                                                mitte.Y, unten.Y, leitungen, ursprung.Y + SchemaHoehe);
  if (!leitungen) return;

  // The heater's primary side on the exchanger's left edge: its supply from
  // the supply line, its return down to the bottom outlet's line.
  const int32_t vorlaufEnde = VerbindeKatalogbereiter(rohr, l.Bereiter, l.Vorlauf, unten, l.Heizkreis.X);
  // From the top outlet over the boiler and down to the supply line.
  const int32_t bein = kesselende.X + KatalogHeizkreisAbstand / 2;
  if (vorlaufEnde > bein) {
    rohr(oben, {bein, oben.Y});
    rohr({bein, oben.Y}, {bein, l.Vorlauf});
    rohr({bein, l.Vorlauf}, {vorlaufEnde, l.Vorlauf});
  }
  // The heating's return below the boiler, up into the middle entry.
  if (l.Heizkreis.Y > 0)
    VerbindeHeizungsruecklauf(rohr, l.Heizkreis.Y, l.Ruecklauf, rechts + KatalogkesselBreite / 6, mitte);
}
