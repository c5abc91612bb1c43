// The scheme picture of the type-A system with space heating: the collector
// field at the bottom left with the two pipe pairs of its loop, the store
// above them with the boiler right of it and the consumer above, the heating
// buffer below with the heating circuits above it, and the pipes that join
// the buffer's outlet to the boiler.
#include <typeinfo>

#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

constexpr int32_t SchemaBreite = 500, SchemaHoehe = 350;  // [px]
constexpr int32_t ErstesRohrpaarBis = 270;    // the store's pair ends this far right of the origin [px]
constexpr int32_t SpeicherHoehe = 170;        // the store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;         // the boiler lies this far below the store's top [px]
constexpr int32_t VerbraucherAbstand = 90;    // the consumer lies this far above the boiler [px]
constexpr int32_t PufferAbstand = 60;         // the buffer lies this far below the consumer's end [px]
constexpr int32_t HeizkreisHoehe = 150;       // the circuits stand this far above the buffer [px]


}  // namespace

void TSAtypA_Hzg::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(SchemaBreite, SchemaHoehe);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAtypA_Hzg)) return;
  TBild* bild = getBild();

  TPunkt e = ZeichneFeldMitZweiRohrpaaren(bild, m_kollektorfeld, ursprung, ErstesRohrpaarBis);

  const TPunkt speicher{e.X, e.Y - SpeicherHoehe};
  TPunkt speicherEnde;
  ZeichneKomponenteAn(m_speicher, speicher, speicherEnde);
  TPunkt kesselEnde;
  ZeichneKomponenteAn(m_kessel, {speicherEnde.X, speicher.Y + KesselAbstand}, kesselEnde);
  // The consumer 20 pixels right of the store's left edge.
  ZeichneKomponenteAn(m_verbraucher, {speicher.X + KesselAbstand, speicher.Y + KesselAbstand - VerbraucherAbstand}, e);
  const TPunkt puffer{e.X, e.Y + PufferAbstand};
  ZeichneKomponenteAn(m_puffer, puffer, e);

  // The buffer's outlet on its way to the boiler's return and back: a is
  // beside the buffer's top, c at the boiler's return.
  const TPunkt a{e.X - ursprung.X - 5, e.Y - ursprung.Y - 10}, c{e.X - ursprung.X + 10, e.Y - ursprung.Y - 121};
  if (bild != nullptr) {
    TZeichenflaeche& f = bild->Zeichenflaeche();
    zeichneRohrUmweg(f, a.X, a.Y, c.X + 8, c.Y - 4, rohrVoll, 0, c.X + 3);
    zeichneRohr(f, c.X - 22, c.Y, a.X - 6, a.Y, rohrVoll);
    zeichneRohr(f, a.X - 7, a.Y + 5, c.X - 26, c.Y - 4, rohrVoll);
  }
  TPunkt kreisEnde;
  ZeichneKomponenteAn(m_heizkreis, {e.X, puffer.Y - HeizkreisHoehe}, kreisEnde);
  if (bild == nullptr) return;
  const TPunkt p{kesselEnde.X - 20 - ursprung.X, kesselEnde.Y - 40 - ursprung.Y};
  const TPunkt q{kreisEnde.X - ursprung.X, kreisEnde.Y - ursprung.Y};
  zeichneAnschlussrohreLinks(*bild, m_parameter.Heizkreisflag1 != 0, m_parameter.Heizkreisflag2 != 0, p, q);
  ZeichneWeisseLuecke(bild->Zeichenflaeche(), c);
}
