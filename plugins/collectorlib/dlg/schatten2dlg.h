// schatten2dlg.h: TSchatten2Dlg, the monthly shading of one obstacle of a
// shading component: how much of the light each month the obstacle holds
// back, in per cent. It edits the component's parameter block in place;
// cancel puts back the block as it was when the dialog opened.
#pragma once

#include <array>

#include "plugins/basis/dlg/dlgklein1.h"

class TNEdit;
class TVerschattung;

class TSchatten2Dlg : public TDlgklein1 {
 public:
  explicit TSchatten2Dlg(QWidget* eltern = nullptr);

  // The obstacle's place 1 to 21 in the component's list.
  void setzePlatz(int platz) { m_platz = platz; }
  // The twelve months of the obstacle, January first.
  void FormShow();
  // When the fields pass their check: each month's share stored in whole
  // per cent, result OK; otherwise the dialog stays open.
  void BtnOKClick();

  // njan to ndez, January first.
  std::array<TNEdit*, 12> Monate{};

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  TVerschattung* verschattung() const;
  int m_platz = 1;
};
