// titeldlg.h: the title dialog of a result graph ("Eingabe des Titels"): one
// line of at most 255 characters, on top of the other windows.
#pragma once

#include <string>

#include "foundation/ui/nubform.h"

class QLineEdit;

class Tbezeichner1 : public TNubForm {
 public:
  Tbezeichner1(const std::string& titel, QWidget* eltern = nullptr);
  std::string Titel() const;

 private:
  QLineEdit* m_edit;
};

// Shows the dialog modally, captioned `ueberschrift`; true (and the text
// changed) on OK.
bool ZeigeTitelDlg(std::string& text, const std::string& ueberschrift, QWidget* eltern = nullptr);
