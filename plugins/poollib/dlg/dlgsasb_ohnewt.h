// dlgsasb_ohnewt.h: TSAsb_ohneWTDlg, the pool-system dialog of the system
// whose pool water flows through the collectors: without heat exchanger and
// boiler, so their groups never show, and its savings always count against
// the reference heater.
#pragma once

#include <cstdint>

#include "plugins/poollib/dlg/dlgsasb_mitwt.h"

class TSAsb_ohneWTDlg : public TSASB_mitWTDlg {
  Q_OBJECT

 public:
  explicit TSAsb_ohneWTDlg(QWidget* eltern = nullptr);

 protected:
  bool zeigtNachheizung() const override { return false; }
};

// The opener of the table of component dialogs for "TSAsb_ohneWTDlg".
void ZeigeSAsb_ohneWTDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
