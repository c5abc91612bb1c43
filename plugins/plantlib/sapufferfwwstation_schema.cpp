// The scheme of the buffer-store system with fresh-water station: the
// collector field at the bottom left with its loop's pipes to the store,
// the rest as the buffer systems with a catalogue tank draw it.
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

constexpr int32_t FeldY = 265;  // the field below the origin [px]
// Without its exchanger the field's pipes end at its picture's right edge,
// their centre lines this far below where it stands [px].
constexpr int32_t FeldrohrOben = 17, FeldrohrUnten = 43;

}  // namespace

void TSAPufferFWWStation::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  const TPufferkinder kinder{nullptr, heizwaerme, heizkreis, kollfeld, pufferspeicher, kessel, FWstation};
  ZeichneKatalogpufferanlage(
      *this, kinder, ursprung, untenRechts, flag, [&](TPunkt o) { return zeichneKollektorseite(o); },
      mitHeizkreispumpe());
}

// The field at the bottom left.
TKollektoranschluss TSAPufferFWWStation::zeichneKollektorseite(TPunkt ursprung) {
  return ZeichneKollektorfeldAn(kollfeld, {ursprung.X, ursprung.Y + FeldY});
}

TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* kollfeld, TPunkt feldposition, TPunkt* ende) {
  TPunkt feldende;
  ZeichneKomponenteAn(kollfeld, feldposition, feldende);
  if (ende != nullptr) *ende = feldende;
  if (kollfeld == nullptr) return {};
  TAbstractKomp* wt = kollfeld->findeKomponenteNachKennung(KollektorfeldWTGruppe, KollektorfeldWTKlasse, 0, "");
  if (wt != nullptr && wt != kollfeld && wt->getBild() != nullptr) {
    const TKomponentenKennung& k = *wt->getKennungPtr();
    const int32_t x = k.ZeichenX + wt->getBild()->Breite();
    return {true, {x, k.ZeichenY + ExternerWTRohrObenY}, {x, k.ZeichenY + ExternerWTRohrUntenY}};
  }
  const int32_t x = kollfeld->getBild() != nullptr ? feldposition.X + kollfeld->getBild()->Breite() : feldende.X;
  return {true, {x, feldposition.Y + FeldrohrOben}, {x, feldposition.Y + FeldrohrUnten}};
}
