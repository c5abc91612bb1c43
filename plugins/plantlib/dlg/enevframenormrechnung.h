// enevframenormrechnung.h: TEnEVFrameNormrechnung, the energy-saving
// regulation dialog's page of the norm's factors: the reference yield, the
// correction factors and the collector's inputs of the standard calculation.
#pragma once

#include <array>

#include "plugins/plantlib/dlg/enevframe.h"

class TEnEVFrameNormrechnung : public TEnEVFrame {
 public:
  static constexpr int Werteanzahl = 11;

  explicit TEnEVFrameNormrechnung(QWidget* eltern);

  void zeige(const EnEVModell& modell) override;

  // The values in the order of the page, named "LBL_" and their symbol
  // ("LBL_Q_sys", "LBL_f_NGA", ..., "LBL_f_K_w").
  std::array<QLabel*, Werteanzahl> Werte{};
};
