// The scheme picture of the type-B system with space heating: the collector
// field at the bottom left with the two pipe pairs of its loop, the standby
// store on the solar store with the boiler right of the solar store and the
// consumer right of the standby store, as the type-B system draws them; the
// heating buffer below the boiler with the heating circuits above it, and
// the pipes that join the buffer's outlet to the boiler, as the type-A
// system with space heating draws them.
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypb_hzg.h"

namespace {

constexpr int32_t SchemaBreite = 600, SchemaHoehe = 350;  // [px]
constexpr int32_t ErstesRohrpaarBis = 330;    // the solar store's pair ends this far right of the origin [px]
constexpr int32_t SpeicherHoehe = 170;        // the solar store stands this far above the field's end [px]
constexpr int32_t AnschlussHoehe = 40;        // the circuits' pipes join this far above the boiler's end [px]
constexpr int32_t PufferAbstand = 60;         // the buffer lies this far below the solar store's top [px]
constexpr int32_t HeizkreisHoehe = 150;       // the circuits stand this far above the buffer [px]

}  // namespace

void TSAtypB_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TSAtypB_Hzg")) return;
  TBild* bild = getBild();

  TPunkt e = ZeichneFeldMitZweiRohrpaaren(bild, m_kollektorfeld, ursprung, ErstesRohrpaarBis);
  const TPunkt solar{e.X, e.Y - SpeicherHoehe};
  const TKesselLage kessel =
      ZeichneTypBSpeicher(m_solarspeicher, m_bereitschaftsspeicher, m_kessel, m_verbraucher, solar);
  const TPunkt anschluss{kessel.Ende.X - ursprung.X, kessel.Ende.Y - ursprung.Y - AnschlussHoehe};

  const TPunkt puffer{kessel.An.X, solar.Y + PufferAbstand};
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
