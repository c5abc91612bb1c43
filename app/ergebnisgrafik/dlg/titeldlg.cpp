/*
 * Edits a single line of text in a small modal window: ZeigeTitelDlg passes the caller's string
 * into the line edit, waits in ZeigeModal and writes the string back on OK, while any other
 * outcome leaves it untouched.
 */
#include "app/ergebnisgrafik/dlg/titeldlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/ergebnisgrafik/grafikrecord.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

Tbezeichner1::Tbezeichner1(const std::string& titel, QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("Tbezeichner1"));
  setWindowTitle(QtText(_("Eingabe des Titels")));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* spalte = new QVBoxLayout(this);
  m_edit = new QLineEdit(this);
  m_edit->setObjectName(QStringLiteral("Edit1"));
  // Qt cuts a longer text at this length, so a title above the limit comes back shortened on OK
  // even if nobody typed.
  m_edit->setMaxLength(static_cast<int>(LangerText));
  m_edit->setText(QtText(titel));
  m_edit->setMinimumWidth(420);
  spalte->addWidget(m_edit);
  spalte->addStretch(1);
  const TKnopfleiste knoepfe = BaueKnopfleiste(*this);
  knoepfe.OK->setObjectName(QStringLiteral("bok"));
  knoepfe.Abbrechen->setObjectName(QStringLiteral("babbruch"));
  connect(knoepfe.OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(knoepfe.Abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  spalte->addWidget(knoepfe.Panel);
  FormCreate();
  setFixedSize(480, sizeHint().height());
}

std::string Tbezeichner1::Titel() const { return StdText(m_edit->text()); }

bool ZeigeTitelDlg(std::string& text, const std::string& ueberschrift, QWidget* eltern) {
  Tbezeichner1 dialog(text, eltern);
  // Replaces the caption set in the constructor, so the same form serves callers with other
  // headings.
  dialog.setWindowTitle(QtText(ueberschrift));
  if (ZeigeModal(dialog) != QDialog::Accepted) return false;
  text = dialog.Titel();
  return true;
}
