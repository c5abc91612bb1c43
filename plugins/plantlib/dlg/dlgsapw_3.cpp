/*
 * Reuses the process-heat dialog unchanged for the load "ProzesswaErme100" and merely hides the
 * second load group, which the base has already built.
 */
#include "plugins/plantlib/dlg/dlgsapw_3.h"

#include <QGroupBox>

#include "plugins/plantlib/dlg/dlgsatypa.h"

TSAPW_3DLG::TSAPW_3DLG(QWidget* eltern) : TProzesswaermeanlageDlg("ProzesswaErme100", eltern) {
  setObjectName(QStringLiteral("TSAPW_3DLG"));
  setWindowTitle(QStringLiteral("SAPW_3DLG"));
  gbLaden2->hide();
}

void ZeigeSAPW_3DLG(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAPW_3DLG>(anlage, code); }
