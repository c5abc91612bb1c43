#include "plugins/plantlib/kollektorfeldschema.h"

#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/kollektorfeldgemeinsam.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

// Without its exchanger the field's pipes end at its picture's right edge,
// their centre lines this far below where it stands [px].
constexpr int32_t FeldrohrOben = 17, FeldrohrUnten = 43;

}  // namespace

TKollektoranschluss ZeichneKollektorfeldAn(TAbstractKomp* feld, TPunkt position, TPunkt* ende) {
  TPunkt feldende;
  ZeichneKomponenteAn(feld, position, feldende);
  if (ende != nullptr) *ende = feldende;
  if (feld == nullptr) return {};
  TAbstractKomp* wt = feld->findeKomponenteNachKennung(KollektorfeldWTGruppe, KollektorfeldWTKlasse, 0, "");
  if (wt != nullptr && wt != feld && wt->getBild() != nullptr) {
    const TKomponentenKennung& k = *wt->getKennungPtr();
    const int32_t x = k.ZeichenX + wt->getBild()->Breite();
    return {true, {x, k.ZeichenY + ExternerWTRohrObenY}, {x, k.ZeichenY + ExternerWTRohrUntenY}};
  }
  const int32_t x = feld->getBild() != nullptr ? position.X + feld->getBild()->Breite() : feldende.X;
  return {true, {x, position.Y + FeldrohrOben}, {x, position.Y + FeldrohrUnten}};
}
