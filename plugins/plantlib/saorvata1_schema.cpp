// The scheme of the catalogue buffer system A1: the collector field at the
// bottom left with its loop's pipes to the catalogue store, the boiler on
// the store's auxiliary heating connections, the heating circuit above the
// supply line from the store's top outlet with its return to the store's
// middle entry (its bottom outlet without one), the hot-water heater on the
// same supply line with its return to the store's bottom outlet, and the
// consumer on the heater's standby tank.
#include <algorithm>

#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

// [px]: the heater with its exchanger and its standby tank right of the
// heating circuit, and room below the store for its name.
constexpr int32_t SchemaBreite = 740, SchemaHoehe = 320;
constexpr int32_t HeizkreisOben = 2;           // the heating circuit's top [px]
constexpr int32_t HeizkreisAbstand = 20;       // the heating circuit right of the boiler [px]
constexpr int32_t LeitungUnterHeizkreis = 10;  // the supply line below the circuit's picture [px]
constexpr int32_t BereiterAbstand = 10;        // the heater right of the circuit's picture [px]
// The heater's pipes turn down this far left of its exchanger [px].
constexpr int32_t BereiterZulauf = 16, BereiterRuecklaufX = 8;
constexpr int32_t Rand = 4;  // room below the heater's tank [px]
// The heater's places stand this far below its drawing position, as it
// lays them out [px].
constexpr int32_t BereiterPlaetzeUnten = 50;
// The consumer stands on the heater's picture with its hot-water pipe
// above the middle of the tank's vessel, which the tank draws this far
// right of its picture's left edge [px].
constexpr int32_t TankMitte = 64;

TAbstractKomp* teil(TAbstractKomp* komponente, size_t platz) {
  if (komponente == nullptr || komponente->getUnterkomponenten().size() <= platz) return nullptr;
  return komponente->getUnterkomponenten()[platz].get();
}
// A component's picture size, or the size it keeps without a picture.
TPunkt bildgroesse(TAbstractKomp* komponente) {
  if (komponente == nullptr) return {0, 0};
  if (TBild* bild = komponente->getBild()) return {bild->Breite(), bild->Hoehe()};
  TPunkt g{0, 0};
  komponente->getPosition(g.X, g.Y);
  return g;
}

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

  // The heating circuit at the top; the supply line below it, its return
  // line below the boiler.
  const TPunkt h{kesselende.X + HeizkreisAbstand, ursprung.Y + HeizkreisOben};
  const int32_t vorlauf = h.Y + SchemaHeizkreisHoehe + LeitungUnterHeizkreis;
  const int32_t ruecklauf = std::max(kesselende.Y, mitte.Y) + LeitungUnterHeizkreis;
  const bool leitungen = pufferspeicher != nullptr && ent.Vorhanden;
  const TPunkt heizkreis =
      ZeichnePufferheizkreis(rohr, this->heizkreis, h, leitungen ? vorlauf : h.Y + SchemaHeizkreisHoehe,
                             leitungen ? ruecklauf : h.Y + SchemaHeizkreisHoehe);

  // The heater drawn once to learn its tank's height, then with the tank's
  // bottom just above the picture's edge (no picture may lie under the
  // heater's, which covers what the system drew before it); the consumer
  // on the heater's picture above the tank.
  const int32_t bx = std::max(h.X + bildgroesse(this->heizkreis).X, heizkreis.Y) + BereiterAbstand;
  TPunkt bereiterende;
  ZeichneKomponenteAn(wwbereiter, {bx, ursprung.Y}, bereiterende);
  TAbstractKomp* wt = teil(wwbereiter, 0);
  TAbstractKomp* tank = teil(wwbereiter, BereiterPlatzTank);
  const int32_t tiefste = std::max(bildgroesse(wt).Y, bildgroesse(tank).Y);
  const TPunkt b{bx, ursprung.Y + SchemaHoehe - Rand - tiefste - BereiterPlaetzeUnten};
  ZeichneKomponenteAn(wwbereiter, b, bereiterende);
  if (tank != nullptr) {
    const TKomponentenKennung& t = *tank->getKennungPtr();
    TPunkt verbraucherende;
    const TPunkt v{t.ZeichenX + TankMitte - SchemaVerbraucherAnschluss.X, b.Y - SchemaVerbraucherAnschluss.Y};
    ZeichneKomponenteAn(wwverbraucher, v, verbraucherende);
    // Its hot water from the tank's outlet, on the system's picture and
    // over the heater's, which covers the system's where it lies, while
    // the tank's outlet stands out of it to the right.
    if (wwverbraucher != nullptr) {
      const TPunkt anschluss{v.X + SchemaVerbraucherAnschluss.X, b.Y};
      ZeichneZapfleitung(rohr, tank, anschluss);
      ZeichneZapfleitung({wwbereiter->getBild(), b}, tank, anschluss);
    }
  }
  if (!leitungen) return;

  // The heater's primary side on the exchanger's left edge: its supply from
  // the supply line, its return down to the bottom outlet's line.
  int32_t vorlaufEnde = heizkreis.X;
  if (wt != nullptr) {
    const TKomponentenKennung& w = *wt->getKennungPtr();
    const TPunkt zu{w.ZeichenX, w.ZeichenY + ExternerWTRohrObenY}, ab{w.ZeichenX, w.ZeichenY + ExternerWTRohrUntenY};
    const int32_t xzu = zu.X - BereiterZulauf, xab = zu.X - BereiterRuecklaufX;
    rohr.ueber({xzu, vorlauf}, zu, xzu);
    rohr(ab, {xab, ab.Y});
    rohr({xab, ab.Y}, {xab, unten.Y});
    rohr(unten, {xab, unten.Y});
    vorlaufEnde = xzu;
  }
  // From the top outlet over the boiler and down to the supply line.
  const int32_t bein = kesselende.X + HeizkreisAbstand / 2;
  if (vorlaufEnde > bein) {
    rohr(oben, {bein, oben.Y});
    rohr({bein, oben.Y}, {bein, vorlauf});
    rohr({bein, vorlauf}, {vorlaufEnde, vorlauf});
  }
  // The heating's return below the boiler, up into the middle entry.
  if (heizkreis.Y > 0) {
    const int32_t hoch = rechts + KatalogkesselBreite / 6;
    rohr({heizkreis.Y, ruecklauf}, {hoch, ruecklauf});
    rohr({hoch, ruecklauf}, {hoch, mitte.Y});
    rohr({hoch, mitte.Y}, mitte);
  }
}
