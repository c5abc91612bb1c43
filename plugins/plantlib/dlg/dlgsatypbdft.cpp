/*
 * Adapts the two-store dialog to two systems without a boiler, mainly by hiding what they lack and
 * giving widgets other names and tags. The first keeps the base's record and control page; the
 * second builds on it, hides that page and swaps the record type and the solar store's folder.
 */
#include "plugins/plantlib/dlg/dlgsatypbdft.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <initializer_list>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/plantlib/satypbdft.h"

namespace {

// Tags of the base dialog: the exchange time's line and the form.
constexpr int32_t ZeitzeilenTag = 5;
constexpr int32_t FormTag = 4;

// Serves both openers; mitAnsicht decides whether the view is set up between binding and the modal
// run.
template <typename TDlg>
void zeigeDialog(TAbstractKomp& anlage, int32_t& code, bool mitAnsicht) {
  if (!FensterMoeglich(code)) return;
  TDlg dialog;
  BindeDialog(dialog, anlage, code);
  if (mitAnsicht) dialog.initAnsicht(false);
  code = ZeigeModal(dialog);
}

}  // namespace

TSAtypB_DFT_Dlg::TSAtypB_DFT_Dlg(QWidget* eltern)
    : TSATypBDlg({"GroupBox2", "TSRegelung", "GroupBox3", "GroupBox4"}, eltern) {
  setObjectName(QStringLiteral("TSAtypB_DFT_Dlg"));
  GroupBox2 = gbLaden3;
  TSRegelung = TabRegelung;
  // No boiler: the burner sits in the standby store.
  gbLaden2->hide();
  SetzeTag(*this, FormTag);
  // The list's type is spelled out because the edit and its labels are of different classes, from
  // which none could be deduced. A label may be missing, hence the null check.
  for (QWidget* w : std::initializer_list<QWidget*>{NSpeicherumschichtungZeit, NSpeicherumschichtungZeit->ALabTxt(),
                                                    NSpeicherumschichtungZeit->ALabEnht()})
    if (w != nullptr) SetzeTag(*w, ZeitzeilenTag);
}

TSAtypB_DFT_extWT_Dlg::TSAtypB_DFT_extWT_Dlg(QWidget* eltern) : TSAtypB_DFT_Dlg(eltern) {
  setObjectName(QStringLiteral("TSAtypB_DFT_extWT_Dlg"));
  // A hidden page also switches off the base's check of the exchange time on OK; its controls are
  // still loaded and saved.
  PageControl1->setTabVisible(PageControl1->indexOf(TSRegelung), false);
}

bool TSAtypB_DFT_extWT_Dlg::leseRegelung(TRegelungswerte& werte) const {
  return leseRegelungAus<TSAtypB_DFT_extWTData>(werte);
}

void TSAtypB_DFT_extWT_Dlg::schreibeRegelung(const TRegelungswerte& werte) {
  schreibeRegelungIn<TSAtypB_DFT_extWTData>(werte);
}

// Applies to the solar store alone: the standby store still comes from the monovalent folder.
const std::string& TSAtypB_DFT_extWT_Dlg::Solarspeicherordner() const { return UnterOrdner().WWSpeicherOrdner; }

void ZeigeSAtypB_DFT_Dlg(TAbstractKomp& anlage, int32_t& code, void*) {
  zeigeDialog<TSAtypB_DFT_Dlg>(anlage, code, true);
}

void ZeigeSAtypB_DFT_extWT_Dlg(TAbstractKomp& anlage, int32_t& code, void*) {
  zeigeDialog<TSAtypB_DFT_extWT_Dlg>(anlage, code, false);
}
