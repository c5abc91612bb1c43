// fragekurzberichtedlg.h: the choice of open variants: a question above a
// check list whose items are rich text (a variant without valid results in
// red, with the note that those are simulated first), every item ticked
// when the dialog opens. OK with no item ticked beeps, says so and stays
// open. The caller sets question, caption and items (Initialisiere) and
// reads the ticks after an OK.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/ui/nubform.h"

class QLabel;
class QListWidget;
class QObject;

class TFrageKurzberichteDlg : public TNubForm {
 public:
  // An item: its text (rich text markup) and the object it stands for.
  using TEintrag = std::pair<std::string, QObject*>;

  explicit TFrageKurzberichteDlg(QWidget* eltern = nullptr);

  void Initialisiere(const std::string& frage, const std::string& titel, const std::vector<TEintrag>& eintraege);
  // The question and caption of the variant comparison.
  void InitialisiereVariantenvergleich(const std::vector<TEintrag>& eintraege);
  void FormShow();
  void BTNOKClick();

  int Anzahl() const;
  bool Angehakt(int index) const;
  QObject* Objekt(int index) const;

  // The question; empty until Initialisiere.
  std::string Fragetext;
  QLabel* LFragetext;
  QListWidget* CheckListBox1;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  QLabel* m_hinweis;  // HTMLabel1
};

// The item of a variant: its name with the characters of markup escaped, in
// red while its results are not valid.
std::string Varianteneintrag(const std::string& name, bool ergebnisseGueltig);
