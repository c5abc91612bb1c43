// enevframewarmwasser.h: TEnEVFrameWarmwasser, the energy-saving
// regulation dialog's hot-water page: the standard calculation's five
// hot-water series month by month and what the demand means in litres.
#pragma once

#include "plugins/plantlib/dlg/enevframe.h"

class QTableWidget;

class TEnEVFrameWarmwasser : public TEnEVFrame {
 public:
  explicit TEnEVFrameWarmwasser(QWidget* eltern);

  void zeige(const EnEVModell& modell) override;

  QTableWidget* GR_Warmwasser = nullptr;
  QLabel* LBL_Hinweis = nullptr;
  QLabel* LBL_Erlaeuterung = nullptr;
};
