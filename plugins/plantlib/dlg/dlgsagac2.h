// dlgsagac2.h: TSAGAC2Dlg, the dialog of the firm system GAC2: the
// catalogue buffer systems' dialog under its own caption on the system's
// general store, opened on its report page.
#pragma once

#include "plugins/plantlib/dlg/dlgsaorvata1.h"

class TSAGAC2Dlg : public TSAOrvatA1Dlg {
  Q_OBJECT

 public:
  explicit TSAGAC2Dlg(QWidget* eltern = nullptr);

  // The base's showing, then the report page.
  void FormShow() override;

 protected:
  // The general store (class group "Speicher").
  TAbstractKomp* pufferspeicher() const override;
};

// The opener of the table of component dialogs.
void ZeigeSAGAC2Dlg(TAbstractKomp& anlage, int32_t& code, void* daten);
