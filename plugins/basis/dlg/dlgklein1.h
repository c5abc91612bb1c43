// dlgklein1.h: TDlgklein1, the base of the small dialogs that edit a part of
// a component's parameter block in place: OK and "Abbrechen", a copy of the
// block that cancel puts back, and the check of the form's numeric edits.
//
// A derived form builds its controls in its constructor (into Inhalt, above
// the button panel), then calls FormCreate(); it connects OK to its own
// handler, which takes the values only when PruefeNEdits() passes.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/ui/nubform.h"

class QPushButton;
class QVBoxLayout;
class TAbstractKomp;

class TDlgklein1 : public TNubForm {
 public:
  explicit TDlgklein1(QWidget* eltern = nullptr);

  // Keeps the component (not owned) and a copy of its parameter block.
  virtual void setzeKomponente(TAbstractKomp* komponente);

  // Cancel flag off and the base form's styling.
  void FormCreate();
  // Pressing "Abbrechen" sets the cancel flag, so that an edit left by that
  // press does not refuse the way out.
  void BtnAbbruchMouseDown() { m_abbruch = true; }
  // The parameter block as it was when the component was set; result 2.
  void BtnAbbruchClick();
  // With the cancel flag on: cleared, and the check passes. Otherwise every
  // numeric edit (TNEdit) of the form is checked; the first refused one
  // keeps the focus and the check fails.
  bool PruefeNEdits();

  TAbstractKomp* Komponente() const { return m_komponente; }

  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbruch = nullptr;
  // The user's units table, which the numeric edits show their values in.
  TEinheiten Einheiten2;

 protected:
  void reject() override { BtnAbbruchClick(); }
  // Where the derived form puts its controls.
  QVBoxLayout* Inhalt = nullptr;

 private:
  TAbstractKomp* m_komponente = nullptr;
  std::vector<uint8_t> m_kopie;  // the parameter block when the component was set
  bool m_abbruch = false;
};
