// projektstartaktiondlg.h: the start dialog that asks which project to open.
//
// SetzeLetztesProjekt before showing; after it closes, Startaktion is 1 for
// the offered project, 2 for a new project, 3 for choosing a project, and 0
// when the dialog was closed otherwise.
#pragma once

#include <string>

#include "foundation/ui/nubform.h"

class QLabel;

class TProjektStartAktionDlg : public TNubForm {
 public:
  explicit TProjektStartAktionDlg(QWidget* eltern = nullptr);
  void SetzeLetztesProjekt(const std::string& name);
  int Startaktion = 0;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  QLabel* m_letztes;
};
