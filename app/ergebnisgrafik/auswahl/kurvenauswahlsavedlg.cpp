/*
 * Asks for the name of a curve selection and hands back only a name that IstGueltigerAuswahlname
 * accepts. The constructor builds the prompt, the combo box and the buttons, whose clicks end the
 * dialog as accepted or rejected. FrageAuswahlname then shows that one dialog in a loop, reading
 * the combo box after each OK.
 */
#include "app/ergebnisgrafik/auswahl/kurvenauswahlsavedlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ergebnisgrafik/kurvenauswahl.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

TKurvenauswahlSaveDlg::TKurvenauswahlSaveDlg(const std::string& titel, const std::string& frage,
                                             const std::vector<std::string>& namen, const std::string& name,
                                             bool editierbar, QWidget* eltern)
    : TNubForm(eltern) {
  setObjectName(QStringLiteral("TKurvenauswahlSaveDlg"));
  setWindowTitle(QtText(titel));
  auto* spalte = new QVBoxLayout(this);
  LPromt = new QLabel(this);
  LPromt->setObjectName(QStringLiteral("LPromt"));
  LPromt->setWordWrap(true);
  LPromt->setText(QtText(frage));
  CBAuswahlLaden = new QComboBox(this);
  CBAuswahlLaden->setObjectName(QStringLiteral("CBAuswahlLaden"));
  CBAuswahlLaden->setMinimumWidth(320);
  CBAuswahlLaden->setEditable(editierbar);
  for (const std::string& n : namen) CBAuswahlLaden->addItem(QtText(n));
  // Sorting comes before the preselection, because findText returns a row number that a later sort
  // would make stale.
  CBAuswahlLaden->model()->sort(0);
  // The proposed name need not be among the saved ones when typing is allowed. In the drop-down
  // list an unknown name gives index -1, so nothing is selected.
  if (editierbar) CBAuswahlLaden->setEditText(QtText(name));
  else CBAuswahlLaden->setCurrentIndex(CBAuswahlLaden->findText(QtText(name)));
  spalte->addWidget(LPromt);
  spalte->addWidget(CBAuswahlLaden);
  spalte->addStretch(1);
  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  spalte->addWidget(knoepfe.Panel);
  connect(knoepfe.OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(knoepfe.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  resize(440, 150);
  FormCreate();
}

bool FrageAuswahlname(const std::string& titel, const std::string& frage, const std::vector<std::string>& namen,
                      std::string& name, bool editierbar) {
  TKurvenauswahlSaveDlg dialog(titel, frage, namen, name, editierbar);
  // The same dialog object serves each round, so a refused entry is still there to correct and the
  // prompt stays red.
  for (;;) {
    if (ZeigeModal(dialog) != QDialog::Accepted) return false;
    const std::string eingabe = StdText(dialog.CBAuswahlLaden->currentText());
    if (IstGueltigerAuswahlname(eingabe)) {
      name = eingabe;
      return true;
    }
    dialog.LPromt->setStyleSheet(QStringLiteral("color: red"));
  }
}
