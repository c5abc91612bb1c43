// The scheme of the process-heat system without store: the collector field
// with its heat exchanger and the process load beside its secondary side,
// fed from it by a flow and a return pipe.
#include "foundation/kern/stringfunktionen.h"
#include "plugins/plantlib/kollektorfeldschema.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_3.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr TPunkt Schema{280, 280};  // width and height [px]
constexpr int32_t FeldY = 190;      // the field below the origin [px]
// The load right of and above the field's flow connection [px].
constexpr TPunkt LastVersatz{10, -110};
// Its supply and return leave its picture's bottom edge (70 high) at these
// centre lines [px from its left edge].
constexpr int32_t LastHoehe = 70, LastVorlauf = 6, LastRuecklauf = 16;

}  // namespace

void TSAPW_3::initpaint(TPunkt ursprung, TPunkt& untenRechts, bool flag) {
  if (!GleichOhneGross(Kennung.Klassenname.str(), Klassenname)) {
    TStdSA::initpaint(ursprung, untenRechts, flag);
    return;
  }
  const TSchemarohre rohr = BeginneSchema(*this, ursprung, untenRechts, true, Schema.X, Schema.Y);
  const TKollektoranschluss feld = ZeichneKollektorfeldAn(kollfeld, {ursprung.X, ursprung.Y + FeldY});
  if (!feld.Vorhanden || pwaerme == nullptr) return;
  const TPunkt last{feld.Oben.X + LastVersatz.X, feld.Oben.Y + LastVersatz.Y};
  TPunkt ende;
  ZeichneKomponenteAn(pwaerme, last, ende);
  // The flow rises to the load's supply, its return falls to the field's;
  // each pipe starts at a connection (a line leaves out its end point).
  const TPunkt vorlauf{last.X + LastVorlauf, last.Y + LastHoehe}, ruecklauf{last.X + LastRuecklauf, last.Y + LastHoehe};
  const TPunkt vorlaufecke{vorlauf.X, feld.Oben.Y}, ruecklaufecke{ruecklauf.X, feld.Unten.Y};
  rohr(feld.Oben, vorlaufecke);
  rohr(vorlauf, vorlaufecke);
  rohr(feld.Unten, ruecklaufecke);
  rohr(ruecklauf, ruecklaufecke);
}
