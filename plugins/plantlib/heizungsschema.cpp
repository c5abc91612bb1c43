#include "plugins/plantlib/heizungsschema.h"

#include "plugins/basis/rohrpaare.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t ErstesRohrpaarBis = 270;  // the store's pair ends this far right of the origin [px]
constexpr int32_t KesselAbstand = 20;       // the boiler lies this far below the store's top [px]
constexpr int32_t VerbraucherAbstand = 90;  // the consumer lies this far above the boiler [px]
constexpr int32_t HeizkreisHoehe = 90;      // the circuits stand this far above the consumer's end [px]

}  // namespace

THeizungsschemaPunkte ZeichneHeizungsschema(TBild* bild, TPunkt ursprung, const THeizungsschema& s,
                                            TPufferrohre pufferrohre) {
  TPunkt e = ZeichneFeldMitZweiRohrpaaren(bild, s.Feld, ursprung, ErstesRohrpaarBis);
  THeizungsschemaPunkte punkte{e, {}};

  const TPunkt speicher{e.X, e.Y - s.Speicherhoehe};
  TPunkt speicherEnde;
  ZeichneKomponenteAn(s.Speicher, speicher, speicherEnde);
  TPunkt kesselEnde;
  ZeichneKomponenteAn(s.Kessel, {speicherEnde.X, speicher.Y + KesselAbstand}, kesselEnde);
  // The consumer 20 pixels right of the store's left edge.
  TPunkt verbraucherEnde;
  ZeichneKomponenteAn(s.Verbraucher, {speicher.X + KesselAbstand, speicher.Y + KesselAbstand - VerbraucherAbstand},
                      verbraucherEnde);
  // The buffer where the boiler's picture ends, so that it covers none of it.
  punkte.Puffer = {kesselEnde.X, verbraucherEnde.Y + s.Puffertiefe};
  ZeichneKomponenteAn(s.Puffer, punkte.Puffer, e);

  // a is beside the buffer's top, c at the boiler's return.
  const TPunkt a{e.X - ursprung.X - 5, e.Y - ursprung.Y - 10}, c{e.X - ursprung.X + 10, e.Y - ursprung.Y - 121};
  if (bild != nullptr)
    pufferrohre(bild->Zeichenflaeche(), a, c, {kesselEnde.X - ursprung.X, kesselEnde.Y - ursprung.Y});
  TPunkt kreisEnde;
  ZeichneKomponenteAn(s.Heizkreis, {e.X + s.Kreisversatz, verbraucherEnde.Y - HeizkreisHoehe}, kreisEnde);
  if (bild == nullptr) return punkte;
  const TPunkt p{kesselEnde.X - 20 - ursprung.X, kesselEnde.Y - 40 - ursprung.Y};
  const TPunkt q{kreisEnde.X - ursprung.X, kreisEnde.Y - ursprung.Y};
  zeichneAnschlussrohreLinks(*bild, s.ErsterKreis, s.ZweiterKreis, p, q);
  ZeichneWeisseLuecke(bild->Zeichenflaeche(), c);
  return punkte;
}
