// The scheme picture of the type-A system, and of the systems drawn like
// it: the collector field at the bottom left with its loop above it, the
// loop's flow and return pipes on to the store, the boiler right of the
// store and the hot-water consumer above it.
#include <typeinfo>

#include "foundation/komponenten/farben.h"
#include "plugins/basis/rohrpaare.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr int32_t Schemagroesse = 280;     // width and height of the scheme [px]
constexpr int32_t SpeicherHoehe = 110;     // the store stands this far above the field's end [px]
// The boiler stands this far right of the store, where the return from the
// store's lower reheating pipe turns down to the boiler's [px].
constexpr int32_t KesselSpalt = 8, RuecklaufBein = 4;
// The consumer's hot-water pipe leaves the bottom edge of its picture this
// far from its left edge; the consumer stands with its bottom row on the
// store's top row [px].
constexpr int32_t VerbraucherRohr = 12, VerbraucherHoehe = 69;

int32_t oben(int32_t mitte) { return mitte - SchemaRohrmitte; }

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
  const TPunkt feldposition{ursprung.X, ursprung.Y + SchemaFeldAbstand};
  TPunkt ausdehnung;
  ZeichneKomponenteAn(feld, feldposition, ausdehnung);
  if (feld != nullptr && anlage.getBild() != nullptr)
    zeichneRohrpaar(*anlage.getBild(), feldposition, ursprung, ausdehnung.X);
  const TPunkt speicherposition{ausdehnung.X, ausdehnung.Y - SpeicherHoehe};
  TPunkt ende;
  ZeichneKesselAmSpeicher(anlage.getBild(), ursprung, speicher, kessel, speicherposition, ende);
  ZeichneKomponenteAn(verbraucher, VerbraucherUeberSpeicher(speicherposition), ende);
}

TPunkt ZeichneKesselAmSpeicher(TBild* bild, TPunkt ursprung, TAbstractKomp* speicher, TAbstractKomp* kessel,
                               TPunkt position, TPunkt& kesselEnde) {
  TPunkt speicherEnde;
  ZeichneKomponenteAn(speicher, position, speicherEnde);
  const TPunkt k{speicherEnde.X + KesselSpalt, position.Y + BivalentNachheizVorlauf - SchemaKesselVorlauf};
  ZeichneKomponenteAn(kessel, k, kesselEnde);
  if (bild == nullptr || speicher == nullptr || kessel == nullptr) return k;
  TZeichenflaeche& f = bild->Zeichenflaeche();
  const int32_t x = speicherEnde.X - ursprung.X, y = position.Y - ursprung.Y;
  zeichneRohr(f, x, y + oben(BivalentNachheizVorlauf), x + KesselSpalt, y + oben(BivalentNachheizVorlauf), rohrVoll);
  zeichneRohrUmweg(f, x, y + oben(BivalentNachheizRuecklauf), x + KesselSpalt,
                   k.Y - ursprung.Y + oben(SchemaKesselRuecklauf), rohrVoll, 0, x + RuecklaufBein);
  return k;
}

TPunkt VerbraucherUeberSpeicher(TPunkt speicher) {
  return {speicher.X + BivalentWarmwasser - VerbraucherRohr, speicher.Y - VerbraucherHoehe};
}

TPunkt ZeichneFeldMitZweiRohrpaaren(TBild* bild, TAbstractKomp* feld, TPunkt ursprung, int32_t ersteBis) {
  const TPunkt position{ursprung.X, ursprung.Y + SchemaFeldAbstand};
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
