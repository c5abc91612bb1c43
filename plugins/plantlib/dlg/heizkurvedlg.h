// heizkurvedlg.h: THeizkurveDLG, the dialog around the heating-curve frame.
#pragma once

#include "foundation/ui/nubform.h"

class TFrNetzvorlauftemperatur;

class THeizkurveDLG : public TNubForm {
  Q_OBJECT

 public:
  explicit THeizkurveDLG(QWidget* eltern = nullptr);

  TFrNetzvorlauftemperatur* FrNetzvorlauftemperatur1 = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbrechen = nullptr;
};
