/*
 * Reuses the TSAOrvatA1Dlg dialog and changes its caption, its store lookup and the page it opens
 * on.
 */
#include "plugins/plantlib/dlg/dlgsagac2.h"

#include <QTabWidget>

#include "plugins/plantlib/dlg/dlgsatypa.h"

TSAGAC2Dlg::TSAGAC2Dlg(QWidget* eltern) : TSAOrvatA1Dlg(eltern) {
  setObjectName(QStringLiteral("TSAGAC2Dlg"));
  setWindowTitle(QStringLiteral("SAGAC2Dlg"));
}

void TSAGAC2Dlg::FormShow() {
  TSAOrvatA1Dlg::FormShow();
  PageControl1->setTabVisible(PageControl1->indexOf(TSRichEdit), true);
  PageControl1->setCurrentWidget(TSRichEdit);
}

// Names TPufferanlageDlg explicitly, so an override in the direct base TSAOrvatA1Dlg is bypassed.
TAbstractKomp* TSAGAC2Dlg::pufferspeicher() const { return TPufferanlageDlg::pufferspeicher(); }

void ZeigeSAGAC2Dlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAGAC2Dlg>(anlage, code); }
