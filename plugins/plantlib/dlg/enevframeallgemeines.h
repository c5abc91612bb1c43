// enevframeallgemeines.h: TEnEVFrameAllgemeines, the energy-saving
// regulation dialog's page of general information: what the check does and
// how the yield is computed, as a fixed text.
#pragma once

#include "plugins/plantlib/dlg/enevframe.h"

class TEnEVFrameAllgemeines : public TEnEVFrame {
 public:
  explicit TEnEVFrameAllgemeines(QWidget* eltern);

  QLabel* LBL_Information = nullptr;
};
