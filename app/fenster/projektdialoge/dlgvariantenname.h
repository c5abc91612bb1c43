// dlgvariantenname.h: the dialog that names a new variant and says how its
// system is chosen.
//
// Initialisiere before showing; after OK, Auswahl() gives the way (0 the
// default system, 1 a duplicate of the active variant, 2 a new system
// template, 3 a template with the values taken over, 4 the design assistant)
// and Name() the name typed. OK keeps the dialog open while a variant of that
// name exists in the current project folder.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/ui/nubform.h"

class QLineEdit;
class QRadioButton;

class TDlgVariantenname : public TNubForm {
 public:
  explicit TDlgVariantenname(QWidget* eltern = nullptr);

  // The preselected way, the proposed name, and whether the ways with value
  // takeover and the duplicate are offered.
  void Initialisiere(uint8_t vorauswahl, const std::string& variantenname, bool mitWertuebernahme,
                     bool mitDuplikat);
  // The first checked way in the order 0 to 4, hidden ones included; 0 when
  // none is checked.
  int Auswahl() const;
  std::string Name() const;

  std::string Variantenname;
  uint8_t Vorauswahl = 0;
  bool MitWertuebernahme = false;
  bool MitDuplikat = false;

  // Way 3 shows with value takeover, way 4, the design assistant, unless
  // the assistant is hidden by the settings.

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void Button1Click();

  QLineEdit* m_name;
  QRadioButton* m_wege[5];
};
