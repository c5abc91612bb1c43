// The scheme picture of the solar system for space-heating support: the
// collector field at the bottom left with the two pipes of its loop, the
// boiler above them, the heating buffer beside the boiler with the pipes
// that lead its outlet to the boiler's return, and the heating circuits
// above the buffer joined to the boiler.
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_nurhzg.h"

namespace {

constexpr int32_t SchemaBreite = 400, SchemaHoehe = 350;  // [px]
constexpr int32_t FeldAbstand = 210;       // the field lies this far below the origin [px]
constexpr int32_t KesselEinzug = 20;       // the boiler stands this far right of the field's end [px]
constexpr int32_t KesselHoehe = 150;       // ... and this far above it [px]
constexpr int32_t PufferHoehe = 10;        // the buffer stands this far above the boiler's end [px]
constexpr int32_t AnschlussHoehe = 40;     // the circuits' pipes join this far above the boiler's end [px]
constexpr int32_t HeizkreisHoehe = 160;    // the circuits stand this far above the boiler's end [px]
// The loop's flow and return from just inside the field's end to the
// buffer's side [px].
constexpr int32_t KreisrohrVon = 15, KreisrohrBis = 50;
constexpr int32_t Vorlaufhoehe = 45, Ruecklaufhoehe = 19;

}  // namespace

void TSAtypA_Nur_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  TBild* bild = getBild();
  // Pipes are drawn relative to the origin.
  const auto relativ = [ursprung](TPunkt p) { return TPunkt{p.X - ursprung.X, p.Y - ursprung.Y}; };

  TPunkt feld;
  ZeichneKomponenteAn(m_kollektorfeld, {ursprung.X, ursprung.Y + FeldAbstand}, feld);
  if (bild != nullptr && m_kollektorfeld != nullptr) {
    const TPunkt e = relativ(feld);
    for (int32_t hoehe : {Vorlaufhoehe, Ruecklaufhoehe})
      zeichneRohr(bild->Zeichenflaeche(), e.X - KreisrohrVon, e.Y - hoehe, e.X + KreisrohrBis, e.Y - hoehe, rohrVoll);
  }

  TPunkt kessel;
  ZeichneKomponenteAn(m_kessel, {feld.X + KesselEinzug, feld.Y - KesselHoehe}, kessel);
  const TPunkt anschluss = relativ({kessel.X, kessel.Y - AnschlussHoehe});

  TPunkt puffer;
  ZeichneKomponenteAn(m_puffer, {kessel.X, kessel.Y - PufferHoehe}, puffer);
  const TPunkt a = relativ({puffer.X - 5, puffer.Y - 10}), c = relativ({puffer.X + 10, puffer.Y - 121});
  if (bild != nullptr) ZeichnePufferUmweg(bild->Zeichenflaeche(), a, c);

  TPunkt kreise;
  ZeichneKomponenteAn(m_heizkreis, {puffer.X, kessel.Y - HeizkreisHoehe}, kreise);
  if (bild == nullptr) return;
  zeichneAnschlussrohreLinks(*bild, m_parameter.HeizkreisflagB != 0, m_parameter.HeizkreisflagA != 0, anschluss,
                             relativ(kreise));
  ZeichneWeisseLuecke(bild->Zeichenflaeche(), c);
}
