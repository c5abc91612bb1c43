// The scheme picture of the combination-store system: the collector field
// at the bottom left with its loop's pipe pair on to the store's coil, the
// boiler right of the store at its reheating connections, the hot-water
// consumer above the store and the heating circuit above the boiler's
// flow, which it takes behind the three-way valve; the heating's return
// runs into the store. The store answers where its pipes leave its picture.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/heizkreisschnittstelle.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

constexpr int32_t SchemaBreite = 450, SchemaHoehe = 280;  // [px]
constexpr int32_t FeldAbstand = 190;        // the field lies this far below the origin [px]
constexpr int32_t RohrpaarUnten = 60;       // the loop's pair lies this far above the field's row + 60 [px]
constexpr int32_t VerbraucherAbstand = 70;  // the consumer stands this far above the store's top [px]
// The consumer's hot-water pipe leaves its picture's bottom this far from
// its left edge, onto the store's hot-water pipe at the store's top right
// [px].
constexpr int32_t VerbraucherRohr = 12, SpeicherWarmwasser = 2;
// The boiler's flow and return at its left edge, the heating circuit's
// branches at its bottom edge (supply, return; HT, then NT), as zeichneRohr
// takes them [px from the pictures' top left].
constexpr int32_t KesselVorlauf = 13, KesselRuecklauf = 73;
constexpr int32_t HeizkreisHoehe = 120;
constexpr int32_t KesselflussAbstand = 10;  // the boiler's flow at least this far below the circuit's picture [px]
constexpr int32_t HeizkreisRohre[2][2] = {{8, 19}, {31, 42}};
constexpr int32_t VentilX = 90;      // the heating's first supply this far right of the store's right edge [px]
constexpr int32_t RuecklaufBein = 15;  // the boiler's return turns this far right of the store [px]
constexpr int32_t KesselX = 160;     // the boiler this far right of the store's right edge [px]
constexpr int32_t KesselLuecke = 12;    // at least this far right of the heating's last branch [px]
constexpr int32_t HeizkreisLuecke = 4;  // the heating at least this far right of the hot-water side [px]
constexpr int32_t Rohrbreite = 4;

}  // namespace

OrvatAnschlussorte SpeicherAnschlussorte(TAbstractKomp* speicher) {
  OrvatAnschlussorte orte{};
  if (speicher != nullptr) speicher->geturkompdata(DatenIdAnschlussorte, &orte);
  return orte;
}

void TSAKombi::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  untenRechts = {ursprung.X + SchemaBreite, ursprung.Y + SchemaHoehe};
  // Classes built on this one draw their own schemes.
  if (!zeichnetPlaetze()) return;
  setzekomponenten();
  // The field is drawn as it runs: a field stored with an exchanger would
  // end its pipes at the exchanger under the store, below the coil.
  if (m_kollektorfeld != nullptr) richteFeldOhneWTEin();
  TBild* bild = getBild();

  const TPunkt feld{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt e;
  ZeichneKomponenteAn(m_kollektorfeld, feld, e);
  if (m_kollektorfeld != nullptr && bild != nullptr) zeichneRohrpaar(*bild, feld, ursprung, e.X);

  // The store drawn once to learn its height, then with its coil's pipes
  // on the loop's pair.
  TPunkt sp{e.X, feld.Y};
  ZeichneKomponenteAn(m_speicher, sp, e);
  sp.Y = feld.Y + RohrpaarUnten - (e.Y - sp.Y);
  zeichneUmSpeicher(ursprung, sp);
}

bool TSAKombi::zeichnetPlaetze() const { return typeid(*this) == typeid(TSAKombi); }

int32_t ZeichneVerbraucherUeberKombispeicher(TAbstractKomp* verbraucher, TPunkt speicher, int32_t rechts) {
  TPunkt e;
  ZeichneKomponenteAn(verbraucher, {rechts - SpeicherWarmwasser - VerbraucherRohr, speicher.Y - VerbraucherAbstand},
                      e);
  return rechts;
}

int32_t TSAKombi::zeichneWarmwasserseite(TPunkt, TPunkt sp, int32_t rechts, const OrvatAnschlussorte&) {
  return ZeichneVerbraucherUeberKombispeicher(m_warmwasser, sp, rechts);
}

void ZeichneSchemarohr(TBild* bild, TPunkt ursprung, TPunkt a, TPunkt b, int32_t bein) {
  if (bild == nullptr) return;
  zeichneRohrUmweg(bild->Zeichenflaeche(), a.X - ursprung.X, a.Y - ursprung.Y, b.X - ursprung.X, b.Y - ursprung.Y,
                   rohrVoll, 0, bein - ursprung.X);
}

void TSAKombi::zeichneSchemarohr(TPunkt ursprung, TPunkt a, TPunkt b, int32_t bein) {
  ZeichneSchemarohr(getBild(), ursprung, a, b, bein);
}

void TSAKombi::zeichneUmSpeicher(TPunkt ursprung, TPunkt sp) {
  ZeichneUmKombispeicher(getBild(), ursprung, sp,
                         {m_speicher, m_kessel, m_heizkreis, heizungVomKessel(), ventilbild(),
                          [&](TPunkt s, int32_t rechts, const OrvatAnschlussorte& orte) {
                            return zeichneWarmwasserseite(ursprung, s, rechts, orte);
                          }});
}

void ZeichneUmKombispeicher(TBild* bild, TPunkt ursprung, TPunkt sp, const TKombischema& teile) {
  TAbstractKomp* const speicher = teile.Speicher;
  TAbstractKomp* const kessel = teile.Kessel;
  TAbstractKomp* const heizkreis = teile.Heizkreis;
  TPunkt e;
  ZeichneKomponenteAn(speicher, sp, e);
  const int32_t breite = e.X - sp.X;
  const OrvatAnschlussorte orte = SpeicherAnschlussorte(speicher);
  const int32_t rechts = sp.X + breite;
  const Speicheranschlusspaar& nh = orte.Nachheizung;
  const int32_t vorlauf = sp.Y + std::min(nh.Oben.Y, nh.Unten.Y), ruecklauf = sp.Y + std::max(nh.Oben.Y, nh.Unten.Y);

  const int32_t warmwasser = teile.Warmwasserseite(sp, rechts, orte);
  // The heating circuit in the consumer's row, raised (not above the
  // scheme's top) where the boiler's flow leaves the store higher, so that
  // the flow passes below the circuit's picture.
  int32_t heizkreisY = sp.Y - VerbraucherAbstand;
  if (kessel != nullptr && nh.Vorhanden)
    heizkreisY = std::max(ursprung.Y, std::min(heizkreisY, vorlauf - HeizkreisHoehe - KesselflussAbstand));
  const TPunkt h{std::max(rechts + VentilX - HeizkreisRohre[0][0], warmwasser + HeizkreisLuecke), heizkreisY};
  ZeichneKomponenteAn(heizkreis, h, e);
  const int32_t kesselX = std::max(rechts + KesselX, h.X + HeizkreisRohre[1][1] + Rohrbreite + KesselLuecke);
  const TPunkt k{kesselX, (nh.Vorhanden ? vorlauf : sp.Y + 40) - KesselVorlauf};
  ZeichneKomponenteAn(kessel, k, e);
  if (bild == nullptr) return;
  const auto rohr = [&](TPunkt a, TPunkt b, int32_t bein) { ZeichneSchemarohr(bild, ursprung, a, b, bein); };
  if (kessel != nullptr && nh.Vorhanden) {
    rohr({rechts, vorlauf}, {k.X, vorlauf}, 0);
    rohr({rechts, ruecklauf}, {k.X, k.Y + KesselRuecklauf}, rechts + RuecklaufBein);
  }
  if (heizkreis == nullptr) return;

  // The branches the circuit draws: each supply down to the boiler's flow
  // (or, where the store supplies the heating, to the store's heating
  // outlet), each return down to the store's heating connection (without
  // one, drawn before a run has set the store up, to the boiler's return
  // line).
  uint8_t art = HeizkreisBeide;
  heizkreis->geturkompdata(DatenIdHeizkreisart, &art);
  const bool zweige[2] = {art != HeizkreisNurNT, art != HeizkreisNurHT};
  const int32_t unten = h.Y + HeizkreisHoehe;
  const int32_t zurueck = orte.Entladung.Vorhanden ? sp.Y + orte.Entladung.Unten.Y : ruecklauf;
  const Speicheranschlusspaar& hzg = orte.Entladung;
  const bool ausSpeicher = !teile.HeizungVomKessel && hzg.Vorhanden && hzg.Oben.Y != hzg.Unten.Y;
  const int32_t zulauf = ausSpeicher ? sp.Y + orte.Entladung.Oben.Y : vorlauf;
  int32_t weitester = rechts, weitesterZu = rechts, ventil = 0;
  for (size_t i = 0; i < 2; ++i) {
    if (!zweige[i]) continue;
    const int32_t zu = h.X + HeizkreisRohre[i][0], ab = h.X + HeizkreisRohre[i][1];
    rohr({zu, unten}, {zu, zulauf}, 0);
    rohr({ab, unten}, {ab, zurueck}, 0);
    weitester = ab + Rohrbreite;
    weitesterZu = zu + Rohrbreite;
    if (ventil == 0) ventil = zu;
  }
  if (ausSpeicher && weitesterZu > rechts) rohr({rechts, zulauf}, {weitesterZu, zulauf}, 0);
  rohr({rechts, zurueck}, {weitester, zurueck}, 0);

  // The valve where the first branch's supply leaves the boiler's flow;
  // without its picture the scheme shows the pipes alone.
  if (ventil == 0 || !teile.HeizungVomKessel) return;
  const std::string datei = Pfade().StandardBitmapPfad + teile.Ventilbild;
  std::unique_ptr<TBild> symbol = NeuesBild(0, 0);
  if (!symbol || !symbol->Laden(datei) || symbol->Breite() <= 0) {
    DebugMeldung("TSAKombi: Ventilbild nicht lesbar: " + datei);
    return;
  }
  kopiereBildTransparent(*symbol, *bild, ventil + Rohrbreite / 2 - symbol->Breite() / 2 - ursprung.X,
                         vorlauf + Rohrbreite / 2 - symbol->Hoehe() / 2 - ursprung.Y);
}
