/*
 * Builds a numeric edit with caption and unit label as one grid row and lets callers treat the
 * three widgets as one. NEditZeile registers both labels with the edit, which is how the show and
 * enable functions find them.
 */
#include "plugins/basis/dlg/neditzeile.h"

#include <QGridLayout>
#include <QLabel>
#include <stdexcept>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"

TNEdit* NEditZeile(QGridLayout& raster, const TNEditZeile& zeile, const TEinheiten& einheiten) {
  QWidget* eltern = raster.parentWidget();
  auto* text = new QLabel(QtText(Uebersetze(zeile.Beschriftung)), eltern);
  auto* edit = new TNEdit(eltern);
  auto* einheit = new QLabel(eltern);
  edit->setObjectName(QString::fromLatin1(zeile.Name));
  edit->setMaxLength(TNEdit::MaxLaenge);
  edit->SetAEinheiten(&einheiten);
  edit->SetAFormelZeichen(zeile.Groesse);
  edit->SetAMinimum(zeile.Minimum);
  edit->SetAMaximum(zeile.Maximum);
  edit->SetAWerteB(zeile.Bereich);
  edit->SetALabTxt(text);
  edit->SetALabEnht(einheit);
  edit->setFixedWidth(90);
  // An empty QGridLayout already counts one row, so the first edit lands in row 1.
  const int r = raster.rowCount();
  raster.addWidget(text, r, 0);
  raster.addWidget(edit, r, 1);
  raster.addWidget(einheit, r, 2);
  return edit;
}

bool GueltigerWert(const TNEdit& edit, double& wert) {
  // If GetWert throws, wert keeps its previous content.
  try {
    wert = edit.GetWert();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void ZeigeNEdit(TNEdit& edit, bool sichtbar) {
  edit.setVisible(sichtbar);
  // Either label may be absent.
  if (QLabel* l = edit.ALabTxt()) l->setVisible(sichtbar);
  if (QLabel* l = edit.ALabEnht()) l->setVisible(sichtbar);
}

void AktiviereNEdit(TNEdit& edit, bool aktiv) {
  edit.setEnabled(aktiv);
  if (QLabel* l = edit.ALabTxt()) l->setEnabled(aktiv);
  if (QLabel* l = edit.ALabEnht()) l->setEnabled(aktiv);
}
