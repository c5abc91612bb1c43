#include "plugins/airlib/dlg/dlgsaair1.h"

#include <QGroupBox>
#include <QTabWidget>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"

TDlgSAAir1::TDlgSAAir1(QWidget* eltern) : TStdanlageDlg(eltern) {
  setObjectName(QStringLiteral("TDlgSAAir1"));
  setWindowTitle(QtText(_("Luftkollektoranlage")));
}

// The circuit, the building and the boiler have their own dialogs from the
// scheme; the hot water is the hot-water type's store's.
void TDlgSAAir1::FormShow() {
  TStdanlageDlg::FormShow();
  GbWWundZirk->hide();
  gbkollektorfeld->hide();
  gbLaden2->hide();
  PageControl1->setTabVisible(PageControl1->indexOf(TabKomponenten), false);
}

void ZeigeDlgSAAir1(TAbstractKomp& anlage, int32_t& code, void*) {
  if (!FensterMoeglich(code)) return;
  TDlgSAAir1 dialog;
  BindeDialog(dialog, anlage, code);
  dialog.initAnsicht(true);
  code = ZeigeModal(dialog);
}
