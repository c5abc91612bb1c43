// The scheme of the buffer-store system with fresh-water station: the
// collector field at the bottom left with its loop's pipes to the store,
// the boiler right of the store's lower part, the heating circuit's
// branches and the station right of the store's upper part.
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenbild.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t SchemaBreite = 650, SchemaHoehe = 280;  // [px]
constexpr int32_t FeldY = 190;                            // the field below the origin [px]
constexpr int32_t SpeicherUeberFeld = 170;                // the store above the field's end [px]
constexpr int32_t KesselUnterSpeicher = 30;               // the boiler below the store's top [px]
constexpr int32_t LeitungUeberEnde = 19;                  // the boiler's line above the store's end [px]
constexpr int32_t LeitungLaenge = 150;                    // it reaches this far right of the store [px]
constexpr TPunkt HeizkreisVersatz{10, -95};               // from the boiler's end [px]
constexpr int32_t ZweigUeberEnde = 30;                    // the branches' line above the store's end [px]
constexpr int32_t ZweigHT = 75, ZweigNT = 95;             // its length with the HT or the NT branch [px]
constexpr TPunkt PumpeVersatz{-30, 43};                   // from the heating circuit's end [px]
constexpr int32_t StationUeberFeld = 110;                 // the station above the field's end [px]
constexpr const char* Pumpenbild = "Pumpelinks.bmp";

}  // namespace

void TSAPufferFWWStation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, flag);
  TBild* bild = getBild();
  const auto rohr = [&](TPunkt a, TPunkt b) {
    if (bild != nullptr)
      zeichneRohr(bild->Zeichenflaeche(), a.X - ursprung.X, a.Y - ursprung.Y, b.X - ursprung.X, b.Y - ursprung.Y,
                  rohrVoll);
  };

  int32_t stationY = 0;
  bool mitPumpe = false;
  const TPunkt sp = zeichneKollektorseite(ursprung, stationY, mitPumpe);
  TPunkt speicherende;
  ZeichneKomponenteAn(pufferspeicher, sp, speicherende);

  const TPunkt kp{speicherende.X, sp.Y + KesselUnterSpeicher};
  TPunkt kesselende;
  ZeichneKomponenteAn(kessel, kp, kesselende);
  const int32_t leitung = speicherende.Y - LeitungUeberEnde;
  if (kessel != nullptr) rohr({speicherende.X, leitung}, {speicherende.X + LeitungLaenge, leitung});

  const TPunkt hp{kesselende.X + HeizkreisVersatz.X, kesselende.Y + HeizkreisVersatz.Y};
  TPunkt heizkreisende;
  ZeichneKomponenteAn(heizkreis, hp, heizkreisende);
  const bool ht = m_parameter.Heizzweig1 != 0, nt = m_parameter.Heizzweig2 != 0;
  if (heizkreis != nullptr && bild != nullptr)
    zeichneAnschlussrohreRechts(*bild, ht, nt, {hp.X - ursprung.X, heizkreisende.Y - ursprung.Y},
                                {speicherende.X - ursprung.X, speicherende.Y - ursprung.Y - ZweigUeberEnde});
  const int32_t zweig = nt ? ZweigNT : ht ? ZweigHT : 0;
  const int32_t zweigY = speicherende.Y - ZweigUeberEnde;
  if (zweig > 0) rohr({speicherende.X, zweigY}, {speicherende.X + zweig, zweigY});

  const std::string datei = Pfade().StandardBitmapPfad + Pumpenbild;
  if (mitPumpe && heizkreis != nullptr && bild != nullptr && IstDatei(datei)) {
    std::unique_ptr<TBild> pumpe = NeuesBild(1, 1);
    if (pumpe && pumpe->Laden(datei)) {
      const TPunkt p{heizkreisende.X + PumpeVersatz.X - ursprung.X, heizkreisende.Y + PumpeVersatz.Y - ursprung.Y};
      bild->Zeichenflaeche().KopiereBild({p.X, p.Y, p.X + pumpe->Breite(), p.Y + pumpe->Hoehe()}, *pumpe);
    }
  }

  TPunkt stationsende;
  ZeichneKomponenteAn(FWstation, {heizkreisende.X, stationY}, stationsende);
  untenRechts = {ursprung.X + SchemaBreite, ursprung.Y + SchemaHoehe};
}

// The field at the bottom left with its loop's pipes; the store above the
// field's end, the station higher up; the heating circuit's pump drawn.
TPunkt TSAPufferFWWStation::zeichneKollektorseite(TPunkt ursprung, int32_t& stationY, bool& pumpe) {
  const TPunkt feldposition{ursprung.X, ursprung.Y + FeldY};
  TPunkt feldende;
  ZeichneKomponenteAn(kollfeld, feldposition, feldende);
  if (kollfeld != nullptr && getBild() != nullptr) zeichneRohrpaar(*getBild(), feldposition, ursprung, feldende.X);
  stationY = feldende.Y - StationUeberFeld;
  pumpe = true;
  return {feldende.X, feldende.Y - SpeicherUeberFeld};
}
