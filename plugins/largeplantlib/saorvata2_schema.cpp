// The scheme of the large system A2: the collector field at the bottom
// left with its loop's pipes to the catalogue store, the boiler right of
// the store with the store's top outlet entering it, its outlet rising
// beside it and over it to the supply line below the heating circuit, the
// hot-water heater on the same supply line with its return to the store's
// bottom outlet, the heating's return to the store's middle entry (its
// bottom outlet without one), and the consumer on the heater's standby
// tank. A three-way valve above the boiler mixes the store's outlet into
// the boiler's when the block asks for it.
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/plantlib/katalogschema.h"
#include "plugins/plantlib/kollektorfeldschema.h"

namespace {

// [px]: the heater with its exchanger and its standby tank right of the
// heating circuit, and room below the store for its name.
constexpr int32_t SchemaBreite = 740, SchemaHoehe = 320;
constexpr int32_t KesselAbstand = 50;          // the boiler right of the store [px]
constexpr int32_t Steigabstand = 14;           // the boiler's outlet rises this far left of it [px]
constexpr int32_t UeberKessel = 12;            // the outlet crosses this far above the boiler [px]
// The heating's return rises this far right of the store, the store's
// reheating pair this far [px].
constexpr int32_t RuecklaufAmSpeicher = 8, NachheizungAmSpeicher = 30;
// The three-way valve: its picture, its ports left, right and below its
// centre this far from it, and the store's outlet branching off to it
// this far right of the store [px].
constexpr const char* Ventilbild = "largeplantlib/DREIWEGEOBEN.bmp";
constexpr int32_t VentilRadius = 12;
constexpr int32_t Ventilabzweig = 20;

}  // namespace

void TSAOrvatA2::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  zeichneKatalogschema(ursprung, untenRechts, flag, {SchemaBreite, SchemaHoehe}, Ventilbild);
}

void TSAOrvatA2::zeichneKatalogschema(TPunkt ursprung, TPunkt& untenRechts, bool flag, TPunkt groesse,
                                      const char* ventilbild) {
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, flag, groesse.X, groesse.Y);
  int32_t rechts = 0;
  const TKatalogAnschluesse s = ZeichneFeldMitKatalogspeicher(rohr, kollfeld, pufferspeicher, ursprung, rechts);
  const Speicheranschlusspaar& ent = s.Orte.Entladung;
  const bool leitungen = pufferspeicher != nullptr && ent.Vorhanden;
  const TPunkt oben = s.mitte(ent.Oben), unten = s.mitte(ent.Unten);
  const TPunkt mitte = s.Orte.mitMitteneintritt ? s.mitte(s.Orte.Mitteneintritt) : unten;

  // The boiler with its inlet level with the store's top outlet.
  const TPunkt k{rechts + KesselAbstand, (leitungen ? oben.Y : s.Speicher.Y) - KatalogkesselRuecklauf};
  TPunkt kesselende;
  ZeichneKomponenteAn(kessel, k, kesselende);
  if (kessel == nullptr) kesselende = {k.X + KatalogkesselBreite, k.Y};

  const TKataloglasten l = ZeichneKataloglasten(rohr, heizkreis, wwbereiter, wwverbraucher, ursprung, kesselende,
                                                mitte.Y, unten.Y, leitungen, ursprung.Y + groesse.Y);
  if (!leitungen) return;

  const int32_t vorlaufEnde = VerbindeKatalogbereiter(rohr, l.Bereiter, l.Vorlauf, unten, l.Heizkreis.X);
  // The store's top outlet into the boiler; the boiler's outlet up beside
  // it, over it and down to the supply line.
  rohr(oben, {k.X, oben.Y});
  // A reheating pair the store shows below its top outlet rises on one leg
  // into that line: the boiler heats what leaves the store.
  VerbindeNachheizung(rohr, s, rechts + NachheizungAmSpeicher, oben.Y);
  const int32_t steig = k.X - Steigabstand, ueber = k.Y - UeberKessel;
  const int32_t bein = kesselende.X + KatalogHeizkreisAbstand / 2;
  rohr({k.X, k.Y + KatalogkesselVorlauf}, {steig, k.Y + KatalogkesselVorlauf});
  if (m_parameter.Dreiwegeventil != 0) {
    // The valve in the corner: the boiler's outlet from below, the supply
    // line to the right, the store's outlet from the left.
    const int32_t abzweig = rechts + Ventilabzweig;
    rohr({steig, k.Y + KatalogkesselVorlauf}, {steig, ueber + VentilRadius});
    rohr({steig + VentilRadius, ueber}, {bein, ueber});
    rohr({abzweig, oben.Y}, {abzweig, ueber});
    rohr({abzweig, ueber}, {steig - VentilRadius, ueber});
    if (TBild* bild = getBild())
      kopiereStandardbild(*bild, ventilbild, steig - VentilRadius - ursprung.X, ueber - VentilRadius - ursprung.Y);
  } else {
    rohr({steig, k.Y + KatalogkesselVorlauf}, {steig, ueber});
    rohr({steig, ueber}, {bein, ueber});
  }
  rohr({bein, ueber}, {bein, l.Vorlauf});
  if (vorlaufEnde > bein) rohr({bein, l.Vorlauf}, {vorlaufEnde, l.Vorlauf});
  // The heating's return below the boiler, up into the middle entry.
  if (l.Heizkreis.Y > 0)
    VerbindeHeizungsruecklauf(rohr, l.Heizkreis.Y, l.Ruecklauf, rechts + RuecklaufAmSpeicher, mitte);
}
