// The parts of the catalogue buffer systems' schemes: the heater with its
// consumer, the heater's primary pipes and the heating's return.
#include "plugins/plantlib/katalogschema.h"

#include <cstdlib>

#include <algorithm>
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/anlagenteile.h"
#include "plugins/basis/bildladen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/storagelib/externerwtsaetze.h"
#include "plugins/storagelib/wwbereitungsaetze.h"

namespace {

// The heater's pipes turn down this far left of its exchanger [px].
constexpr int32_t BereiterZulauf = 16, BereiterRuecklaufX = 8;
// Room below the heater's tank for its cold water's pipe, this far below
// the tank, and the arrow (16 x 12) it comes from [px].
constexpr int32_t Rand = 10, KaltwasserUnterTank = 5;
constexpr int32_t KaltwasserBreite = 16, KaltwasserSpitze = 2, KaltwasserSchaft = 6;
constexpr const char* Kaltwasserbild = "kaltwasser.bmp";
// The heater's places stand this far below its drawing position, as it
// lays them out [px].
constexpr int32_t BereiterPlaetzeUnten = 50;
// The consumer stands on the heater's picture with its hot-water pipe
// above the middle of the tank's vessel, which the tank draws this far
// right of its picture's left edge [px].
constexpr int32_t TankMitte = 64;
constexpr int32_t ZapfleitungUeberTank = 12;  // the least rise of the tank's outlet to the consumer [px]
// The heater holds its exchanger in its first place, its tank in the second.
constexpr size_t PlatzWT = 0, PlatzTank = 1;
constexpr int32_t HeizkreisOben = 2;           // the heating circuit's top [px]
constexpr int32_t LeitungUnterHeizkreis = 10;  // the supply line below the circuit's picture [px]
constexpr int32_t BereiterAbstand = 10;        // the heater right of the circuit's picture [px]

// The tank the consumer draws from: the heater's tank, or the store of the
// same kind in the next place when it stands above it (the stand-by store
// of a heater with two stores, the solar one below).
TAbstractKomp* zapftank(TAbstractKomp* bereiter, TAbstractKomp* tank) {
  TAbstractKomp* oben = Komponententeil(bereiter, PlatzTank + 1);
  if (tank == nullptr || oben == nullptr) return tank;
  const TKomponentenKennung &t = *tank->getKennungPtr(), &o = *oben->getKennungPtr();
  return o.Klassenname.str() == t.Klassenname.str() && o.ZeichenY < t.ZeichenY ? oben : tank;
}

}  // namespace

TAbstractKomp* Komponententeil(TAbstractKomp* komponente, size_t platz) {
  if (komponente == nullptr || komponente->getUnterkomponenten().size() <= platz) return nullptr;
  return komponente->getUnterkomponenten()[platz].get();
}

TPunkt Bildgroesse(TAbstractKomp* komponente) {
  if (komponente == nullptr) return {0, 0};
  if (TBild* bild = komponente->getBild()) return {bild->Breite(), bild->Hoehe()};
  TPunkt g{0, 0};
  komponente->getPosition(g.X, g.Y);
  return g;
}

TBereiteranschluss ZeichneKatalogbereiter(const TSchemarohre& rohr, TAbstractKomp* bereiter, TAbstractKomp* verbraucher,
                                          TPunkt ursprung, int32_t x, int32_t unten) {
  // Drawn once to learn its tank's height, then in its place.
  TPunkt bereiterende;
  ZeichneKomponenteAn(bereiter, {x, ursprung.Y}, bereiterende);
  TAbstractKomp* wt = Komponententeil(bereiter, PlatzWT);
  TAbstractKomp* tank = Komponententeil(bereiter, PlatzTank);
  const int32_t tiefste = std::max(Bildgroesse(wt).Y, Bildgroesse(tank).Y);
  const TPunkt b{x, unten - Rand - tiefste - BereiterPlaetzeUnten};
  ZeichneKomponenteAn(bereiter, b, bereiterende);
  if (tank != nullptr) {
    TAbstractKomp* zapf = zapftank(bereiter, tank);
    const TKomponentenKennung& t = *zapf->getKennungPtr();
    // The consumer's pipe ends above the heater, and at least far enough
    // above the tank for the tank's outlet to turn over to it.
    const int32_t zapfY = std::min(b.Y, t.ZeichenY - ZapfleitungUeberTank);
    TPunkt verbraucherende;
    const TPunkt v{t.ZeichenX + TankMitte - SchemaVerbraucherAnschluss.X, zapfY - SchemaVerbraucherAnschluss.Y};
    ZeichneKomponenteAn(verbraucher, v, verbraucherende);
    // Its hot water from the tank's outlet, on the system's picture and
    // over the heater's, which covers the system's where it lies, while
    // the tank's outlet stands out of it to the right.
    if (verbraucher != nullptr) {
      const TPunkt anschluss{v.X + SchemaVerbraucherAnschluss.X, zapfY};
      ZeichneZapfleitung(rohr, zapf, anschluss);
      ZeichneZapfleitung({bereiter->getBild(), b}, zapf, anschluss);
    }
    // A heater whose exchanger preheats the cold water leads it into the
    // tank itself.
    if (!GleichOhneGross(bereiter->getKennungPtr()->Klassenname.str(), WWVorwaermbereiterKlasse))
      ZeichneKaltwasserzulauf(rohr, tank);
  }
  if (wt == nullptr) return {};
  const TKomponentenKennung& w = *wt->getKennungPtr();
  return {true, {w.ZeichenX, w.ZeichenY + ExternerWTRohrObenY}, {w.ZeichenX, w.ZeichenY + ExternerWTRohrUntenY}};
}

TKataloglasten ZeichneKataloglasten(const TSchemarohre& rohr, TAbstractKomp* heizkreis, TAbstractKomp* bereiter,
                                    TAbstractKomp* verbraucher, TPunkt ursprung, TPunkt kesselende, int32_t eintrittY,
                                    int32_t auslass, bool leitungen, int32_t unten) {
  const TPunkt h{kesselende.X + KatalogHeizkreisAbstand, ursprung.Y + HeizkreisOben};
  TKataloglasten l{};
  l.Vorlauf = h.Y + SchemaHeizkreisHoehe + LeitungUnterHeizkreis;
  l.Ruecklauf = std::max(kesselende.Y, eintrittY) + LeitungUnterHeizkreis;
  if (std::abs(l.Ruecklauf - auslass) < 4 * Rohrmitte && eintrittY < auslass)
    l.Ruecklauf = eintrittY > kesselende.Y ? eintrittY : (eintrittY + auslass) / 2;
  const int32_t ende = h.Y + SchemaHeizkreisHoehe;
  l.Heizkreis = ZeichnePufferheizkreis(rohr, heizkreis, h, leitungen ? l.Vorlauf : ende, leitungen ? l.Ruecklauf : ende);
  const int32_t bx = std::max(h.X + Bildgroesse(heizkreis).X, l.Heizkreis.Y) + BereiterAbstand;
  l.Bereiter = ZeichneKatalogbereiter(rohr, bereiter, verbraucher, ursprung, bx, unten);
  return l;
}

int32_t VerbindeKatalogbereiter(const TSchemarohre& rohr, const TBereiteranschluss& b, int32_t vorlauf, TPunkt unten,
                                int32_t ohne) {
  if (!b.Vorhanden) return ohne;
  const int32_t xzu = b.Zulauf.X - BereiterZulauf, xab = b.Zulauf.X - BereiterRuecklaufX;
  rohr.ueber({xzu, vorlauf}, b.Zulauf, xzu);
  rohr(b.Ruecklauf, {xab, b.Ruecklauf.Y});
  rohr({xab, b.Ruecklauf.Y}, {xab, unten.Y});
  rohr(unten, {xab, unten.Y});
  return xzu;
}

void VerbindeHeizungsruecklauf(const TSchemarohre& rohr, int32_t letzter, int32_t ruecklauf, int32_t hoch,
                               TPunkt eintritt) {
  rohr({letzter, ruecklauf}, {hoch, ruecklauf});
  rohr({hoch, ruecklauf}, {hoch, eintritt.Y});
  rohr({hoch, eintritt.Y}, eintritt);
}

void VerbindeNachheizung(const TSchemarohre& rohr, const TKatalogAnschluesse& s, int32_t x, int32_t zeile) {
  const Speicheranschlusspaar& nh = s.Orte.Nachheizung;
  if (!nh.Vorhanden) return;
  const auto [oben, unten] = s.mitten(nh);
  rohr(oben, {x, oben.Y});
  rohr(unten, {x, unten.Y});
  rohr({x, std::max(oben.Y, unten.Y)}, {x, zeile});
}

void ZeichneKaltwasserzulauf(const TSchemarohre& rohr, TAbstractKomp* tank) {
  if (tank == nullptr) return;
  OrvatAnschlussorte orte{};
  tank->geturkompdata(DatenIdAnschlussorte, &orte);
  const TPunkt groesse = Bildgroesse(tank), ein = orte.Trinkwasser.Unten;
  if (!orte.Trinkwasser.Vorhanden || ein.Y != groesse.Y || rohr.Bild == nullptr) return;
  const TKomponentenKennung& t = *tank->getKennungPtr();
  // The stub's x is its pipe's left edge.
  const TPunkt stutzen{t.ZeichenX + ein.X + SchemaRohrmitte, t.ZeichenY + ein.Y};
  const int32_t zeile = stutzen.Y + KaltwasserUnterTank, pfeil = t.ZeichenX + groesse.X - KaltwasserBreite;
  rohr(stutzen, {stutzen.X, zeile});
  rohr({stutzen.X, zeile}, {pfeil, zeile});
  if (std::unique_ptr<TBild> kaltwasser = LadeBilddatei(Pfade().StandardBitmapPfad + Kaltwasserbild))
    kopiereBildTransparent(*kaltwasser, *rohr.Bild, pfeil - KaltwasserSpitze - rohr.Ursprung.X,
                           zeile - KaltwasserSchaft - rohr.Ursprung.Y);
}
