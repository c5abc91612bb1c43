// The scheme picture of the solar system for space-heating support: the
// collector field at the bottom left with the two pipes of its loop, the
// boiler above them, the heating buffer beside the boiler, and the heating
// circuits above the buffer, joined to the boiler and returning through the
// buffer as in the type-A system with space heating.
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/heizungsschema.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_nurhzg.h"

namespace {

constexpr int32_t SchemaBreite = 400, SchemaHoehe = 350;  // [px]
constexpr int32_t FeldAbstand = 210;       // the field lies this far below the origin [px]
constexpr int32_t KesselEinzug = 20;       // the boiler stands this far right of the field's end [px]
constexpr int32_t KesselHoehe = 150;       // ... and this far above it [px]
constexpr int32_t PufferHoehe = 10;        // the buffer stands this far above the boiler's end [px]
// The circuits' pipes join the boiler this far inside its right edge and
// this far above its end, below the circuits and above the buffer [px].
constexpr int32_t AnschlussEinzug = 20, AnschlussHoehe = 32;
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
  const TPunkt anschluss = relativ({kessel.X - AnschlussEinzug, kessel.Y - AnschlussHoehe});

  const TPunkt pufferAn{kessel.X, kessel.Y - PufferHoehe};
  TPunkt puffer;
  ZeichneKomponenteAn(m_puffer, pufferAn, puffer);

  const TPunkt kreisAn{puffer.X, kessel.Y - HeizkreisHoehe};
  TPunkt kreise;
  ZeichneKomponenteAn(m_heizkreis, kreisAn, kreise);
  if (bild == nullptr) return;
  ZeichneHeizkreisrohre(*bild, {m_heizkreis, relativ(kreisAn), relativ(kreise)},
                        {m_puffer, relativ({puffer.X, pufferAn.Y})}, anschluss, m_parameter.HeizkreisflagB != 0,
                        m_parameter.HeizkreisflagA != 0, ZeichneHeizungspufferrohre);
}
