// The scheme picture of the type-A system, and of the systems drawn like
// it: the collector field at the bottom left with its loop above it, the
// loop's flow and return pipes on to the store, the boiler right of the
// store and the hot-water consumer above it.
#include <typeinfo>

#include "foundation/komponenten/farben.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Schemagroesse = 280;     // width and height of the scheme [px]
constexpr int32_t FeldAbstand = 190;       // the field lies this far below the origin [px]
constexpr int32_t SpeicherHoehe = 110;     // the store stands this far above the field's end [px]
constexpr int32_t KesselAbstand = 20;      // the boiler lies this far below the store's top [px]
constexpr TPunkt VerbraucherVersatz{20, -70};  // from the store's position [px]


}  // namespace

void TSAtypA::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool) {
  setBild(nullptr);
  setPosition(Schemagroesse, Schemagroesse);
  TStdSA::initpaint(ursprung, untenRechts, true);
  // Classes built on this one draw their own schemes.
  if (typeid(*this) != typeid(TSAtypA)) return;
  ZeichneFeldanlage(*this, m_kollektorfeld, m_speicher, m_kessel, m_verbraucher, ursprung);
}

void ZeichneFeldanlage(TAbstractKomp& anlage, TAbstractKomp* feld, TAbstractKomp* speicher, TAbstractKomp* kessel,
                       TAbstractKomp* verbraucher, TPunkt ursprung) {
  const TPunkt feldposition{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt ausdehnung;
  ZeichneKomponenteAn(feld, feldposition, ausdehnung);
  if (feld != nullptr && anlage.getBild() != nullptr)
    zeichneRohrpaar(*anlage.getBild(), feldposition, ursprung, ausdehnung.X);
  const TPunkt speicherposition{ausdehnung.X, ausdehnung.Y - SpeicherHoehe};
  ZeichneKomponenteAn(speicher, speicherposition, ausdehnung);
  TPunkt ende;
  ZeichneKomponenteAn(kessel, {ausdehnung.X, speicherposition.Y + KesselAbstand}, ende);
  ZeichneKomponenteAn(verbraucher,
                      {speicherposition.X + VerbraucherVersatz.X, speicherposition.Y + VerbraucherVersatz.Y}, ende);
}

TPunkt ZeichneFeldMitZweiRohrpaaren(TBild* bild, TAbstractKomp* feld, TPunkt ursprung, int32_t ersteBis) {
  const TPunkt position{ursprung.X, ursprung.Y + FeldAbstand};
  TPunkt ende;
  ZeichneKomponenteAn(feld, position, ende);
  if (feld != nullptr && bild != nullptr) zeichneZweiRohrpaare(*bild, position, ursprung, ursprung.X + ersteBis, ende.X);
  return ende;
}

void ZeichneWeisseLuecke(TZeichenflaeche& f, TPunkt ende) {
  const TStift vorher = f.Stift();
  f.SetzeStift({FarbeWeiss, 1, TStiftArt::Durchgezogen});
  for (int32_t k = 1; k <= 4; ++k) f.Linie(ende.X - 1, ende.Y - k, ende.X - 19, ende.Y - k);
  f.SetzeStift(vorher);
}

void ZeichnePufferUmweg(TZeichenflaeche& f, TPunkt a, TPunkt c) {
  zeichneRohrUmweg(f, a.X, a.Y, c.X + 8, c.Y - 4, rohrVoll, 0, c.X + 3);
  zeichneRohr(f, c.X - 22, c.Y, a.X - 6, a.Y, rohrVoll);
  zeichneRohr(f, a.X - 7, a.Y + 5, c.X - 26, c.Y - 4, rohrVoll);
}
