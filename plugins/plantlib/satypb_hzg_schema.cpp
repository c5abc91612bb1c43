// The scheme picture of the type-B system with space heating: the collector
// field at the bottom left with the two pipe pairs of its loop, the solar
// store with the standby store on top of it, the boiler right of them and
// the consumer above, the heating buffer below with the heating circuits
// above it, and the pipes that join the buffer's outlet to the boiler.
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

constexpr int32_t SchemaBreite = 600, SchemaHoehe = 350;  // [px]
// The whole drawing lies this far lower than type A's, so the consumer and
// the heating circuits above the stacked stores stay inside the picture [px].
constexpr int32_t Tiefer = 30;
constexpr int32_t ErstesRohrpaarBis = 330;    // the solar store's pair ends this far right of the origin [px]
constexpr int32_t SpeicherHoehe = 170;        // the solar store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;         // the boiler lies this far below the standby store's top [px]
constexpr int32_t VerbraucherEinzug = 20;     // the consumer stands this far right of the standby store [px]
constexpr int32_t VerbraucherHoehe = 70;      // ... and this far above its top [px]
constexpr int32_t AnschlussHoehe = 40;        // the circuits' pipes join this far above the boiler's end [px]
constexpr int32_t PufferAbstand = 60;         // the buffer lies this far below the consumer's end [px]
constexpr int32_t HeizkreisHoehe = 150;       // the circuits stand this far above the buffer [px]

}  // namespace

void TSAtypB_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TSAtypB_Hzg")) return;
  TBild* bild = getBild();

  TPunkt e = ZeichneFeldMitZweiRohrpaaren(bild, m_kollektorfeld, ursprung, ErstesRohrpaarBis, Tiefer);

  // The standby store stands on the solar store: its origin as far above
  // the solar store's as the solar store's picture reaches down.
  const TPunkt solar{e.X, e.Y - SpeicherHoehe};
  ZeichneKomponenteAn(m_solarspeicher, solar, e);
  const TPunkt bereitschaft{solar.X, solar.Y - (e.Y - solar.Y)};
  ZeichneKomponenteAn(m_bereitschaftsspeicher, bereitschaft, e);
  const TPunkt verbraucher{bereitschaft.X + VerbraucherEinzug, bereitschaft.Y - VerbraucherHoehe};
  ZeichneKomponenteAn(m_kessel, {e.X, bereitschaft.Y + KesselAbstand}, e);
  const TPunkt anschluss{e.X - ursprung.X, e.Y - ursprung.Y - AnschlussHoehe};
  ZeichneKomponenteAn(m_verbraucher, verbraucher, e);

  const TPunkt puffer{e.X, e.Y + PufferAbstand};
  ZeichneKomponenteAn(m_puffer, puffer, e);
  // The buffer's outlet on its way up to the boiler's return and back: a is
  // beside the buffer's top, c at the boiler's return.
  const TPunkt a{e.X - ursprung.X - 5, e.Y - ursprung.Y - 10}, c{e.X - ursprung.X + 10, e.Y - ursprung.Y - 121};
  if (bild != nullptr) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    zeichneRohr(f, c.X, c.Y, a.X, a.Y, rohrVoll);
    zeichneRohr(f, c.X - 22, c.Y, a.X - 6, a.Y, rohrVoll);
  }
  ZeichneKomponenteAn(m_heizkreis, {e.X, puffer.Y - HeizkreisHoehe}, e);
  if (bild == nullptr) return;
  zeichneAnschlussrohreLinks(*bild, m_parameter.Heizkreis1vorhanden != 0, m_parameter.Heizkreis2vorhanden != 0,
                             anschluss, {e.X - ursprung.X, e.Y - ursprung.Y});
  ZeichneWeisseLuecke(bild->Zeichenflaeche(), c);
}
