// dlgsapw_3.h: TSAPW_3DLG, the dialog of the process-heat system without
// store ("A15"): the process-heat systems' dialog on the load with a fixed
// flow, without the second store group.
#pragma once

#include <cstdint>

#include "plugins/plantlib/dlg/prozesswaermeanlagedlg.h"

class TSAPW_3DLG : public TProzesswaermeanlageDlg {
  Q_OBJECT

 public:
  explicit TSAPW_3DLG(QWidget* eltern = nullptr);
};

// The opener of the table of component dialogs.
void ZeigeSAPW_3DLG(TAbstractKomp& anlage, int32_t& code, void* daten);
