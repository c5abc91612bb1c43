/*
 * Gives the inherited dialog its own object name and opens it bound to the given system.
 */
#include "plugins/poollib/dlg/dlgsasb_ohnewt.h"

#include "plugins/basis/dlg/basisdialoge.h"

TSAsb_ohneWTDlg::TSAsb_ohneWTDlg(QWidget* eltern) : TSASB_mitWTDlg(eltern) {
  setObjectName(QStringLiteral("TSAsb_ohneWTDlg"));
}

void ZeigeSAsb_ohneWTDlg(TAbstractKomp& anlage, int32_t& code, void*) {
  ZeigeGebundenenDialog<TSAsb_ohneWTDlg>(anlage, code);
}
