// The scheme of the process-heat system without store: the collector field
// with its heat exchanger and the process load above it.
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/plantlib/sapw_3.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr TPunkt Schema{280, 280};  // width and height [px]
constexpr int32_t FeldY = 190;      // the field below the origin [px]
// The load beside and above the field's returned point [px].
constexpr TPunkt LastVersatz{-10, -125};

}  // namespace

void TSAPW_3::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  if (!GleichOhneGross(Kennung.Klassenname.str(), "TSAPW_3")) {
    TStdSA::initpaint(ursprung, untenRechts, flag);
    return;
  }
  setBild(nullptr);
  setPosition(Schema.X, Schema.Y);
  TStdSA::initpaint(ursprung, untenRechts, true);
  const TPunkt feldposition{ursprung.X, ursprung.Y + FeldY};
  TPunkt feldende;
  ZeichneKomponenteAn(kollfeld, feldposition, feldende);
  TPunkt ende;
  ZeichneKomponenteAn(pwaerme, {feldende.X + LastVersatz.X, feldende.Y + LastVersatz.Y}, ende);
}
