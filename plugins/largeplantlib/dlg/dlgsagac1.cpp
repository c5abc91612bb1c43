#include "plugins/largeplantlib/dlg/dlgsagac1.h"

#include <QComboBox>

#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/dlg/dlgsatypa.h"

TSAGAC1Dlg::TSAGAC1Dlg(QWidget* eltern) : TSAOrvatBDlg(eltern) {
  setObjectName(QStringLiteral("TSAGAC1Dlg"));
  setWindowTitle(QStringLiteral("SAGAC1Dlg"));
}

void TSAGAC1Dlg::FormShow() {
  TSAOrvatBDlg::FormShow();
  cbwwbereitung->hide();
}

void TSAGAC1Dlg::btnauswaehlen1Click() {
  TSAOrvatBDlg::btnauswaehlen1Click();
  if (TStdSA* anlage = Anlage()) anlage->setzekomponenten();
}

TAbstractKomp* TSAGAC1Dlg::pufferspeicher() const { return unterkomponente("Speicher"); }
TAbstractKomp* TSAGAC1Dlg::wwbereitung() const { return unterkomponente("WWbereiterundHzg"); }

std::string TSAGAC1Dlg::speicherfilter(TAbstractKomp& speicher) const {
  std::string firma, option;
  bool flag = false;
  speicher.getFirmenkennungFilter(firma);
  speicher.getAnzeigename(flag, option, 255);
  return firma + option;
}

void ZeigeSAGAC1Dlg(TAbstractKomp& anlage, int32_t& code, void*) { ZeigeAnlagendialog<TSAGAC1Dlg>(anlage, code); }
