/*
 * Runs the form for twelve monthly values. setzeWerte stores unit and values and has fuelle
 * rebuild the cells; a later edit arrives through itemChanged in EingabegridCellValidate, which
 * either stores the number and renews the sum or marks the month in m_ungueltig. BtnOKClick
 * accepts only when no month is marked. Since the code writes into the same grid it listens to,
 * m_fuellt has to be set around such writes, so that they aren't taken for typing.
 */
#include "plugins/presetlib/dlg/heizwaermemonatlichdlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/qttext.h"
#include "plugins/presetlib/dlg/heizwaermedlgwerte.h"
#include "plugins/presetlib/dlg/monatsgrid.h"

namespace {

// Rounds for display only; m_werte keeps the full value until the cell is edited.
std::string zahl(double wert) { return ZahlFest(wert, 2, Zahlenformat().Dezimaltrenner); }

}  // namespace

THeizwaermeMonatlichDlg::THeizwaermeMonatlichDlg(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("THeizwaermeMonatlichDlg"));
  setWindowTitle(QtText(_("monatliche Eingabe")));
  auto* spalte = new QVBoxLayout(this);
  Eingabegrid = NeuesMonatsgrid(this, 220, 40);
  connect(Eingabegrid, &QTableWidget::itemChanged, this, &THeizwaermeMonatlichDlg::EingabegridCellValidate);
  spalte->addWidget(Eingabegrid, 0, Qt::AlignHCenter);
  auto* knoepfe = new QHBoxLayout;
  BtnOK = new QPushButton(QtText(_("OK")), this);
  BtnOK->setObjectName(QStringLiteral("BtnOK"));
  BtnAbbruch = new QPushButton(QtText(_("Abbrechen")), this);
  BtnAbbruch->setObjectName(QStringLiteral("BtnAbbruch"));
  connect(BtnOK, &QPushButton::clicked, this, &THeizwaermeMonatlichDlg::BtnOKClick);
  connect(BtnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  knoepfe->addStretch(1);
  knoepfe->addWidget(BtnOK);
  knoepfe->addWidget(BtnAbbruch);
  spalte->addLayout(knoepfe);
  spalte->setSizeConstraint(QLayout::SetFixedSize);  // as large as the grid and the buttons
  FormCreate();
  fuelle();
}

void THeizwaermeMonatlichDlg::setzeWerte(const std::string& einheit, const std::array<double, 12>& werte) {
  m_einheit = einheit;
  m_werte = werte;
  m_ungueltig.fill(false);
  fuelle();
}

void THeizwaermeMonatlichDlg::fuelle() {
  // Writing cells can raise itemChanged, and a half-filled grid must not be validated. The sum is
  // written after the last cell because its item has to exist.
  m_fuellt = true;
  SetzeMonatszelle(*Eingabegrid, 0, 0, "", false);
  SetzeMonatszelle(*Eingabegrid, 0, 1, _("ErzeugerwaErmeabgabe") + " [" + m_einheit + "]", false);
  for (int m = 0; m < Monatszeilen; ++m) {
    SetzeMonatszelle(*Eingabegrid, m + 1, 0, Monatskuerzel(m), false);
    SetzeMonatszelle(*Eingabegrid, m + 1, 1, zahl(m_werte[static_cast<size_t>(m)]), true);
  }
  SetzeMonatszelle(*Eingabegrid, Monatszeilen + 1, 0, _("Jahr"), false);
  SetzeMonatszelle(*Eingabegrid, Monatszeilen + 1, 1, "", false);
  m_fuellt = false;
  EingabegridCellsChanged();
}

void THeizwaermeMonatlichDlg::EingabegridCellValidate(QTableWidgetItem* zelle) {
  // Rows 1 to 12 carry the months, so the header row 0, the sum row 13 and column 0 are passed
  // over.
  if (m_fuellt || zelle == nullptr || zelle->column() != 1 || zelle->row() < 1 || zelle->row() > Monatszeilen) return;
  const size_t monat = static_cast<size_t>(zelle->row() - 1);
  double wert = 0;
  const std::string meldung = PruefeMonatswert(StdText(zelle->text()), wert);
  m_ungueltig[monat] = !meldung.empty();
  if (!meldung.empty()) {
    MeldungsDialog(meldung, mtError, mbOKOnly, 0, mbOK);
    Eingabegrid->setCurrentItem(zelle);
    // Leaves m_werte and the sum on the last accepted number.
    return;
  }
  m_werte[monat] = wert;
  EingabegridCellsChanged();
}

void THeizwaermeMonatlichDlg::EingabegridCellsChanged() {
  const double summe = std::accumulate(m_werte.begin(), m_werte.end(), 0.0);
  // Restores the former state instead of false, so a call from within a guarded fill would not
  // lift the guard.
  const bool vorher = m_fuellt;
  m_fuellt = true;
  Eingabegrid->item(Monatszeilen + 1, 1)->setText(QtText(zahl(summe)));
  m_fuellt = vorher;
}

void THeizwaermeMonatlichDlg::BtnOKClick() {
  const auto ungueltig = std::find(m_ungueltig.begin(), m_ungueltig.end(), true);
  if (ungueltig != m_ungueltig.end()) {
    // The index is zero-based and the header takes row 0: March, index 2, is row 3.
    Eingabegrid->setCurrentCell(static_cast<int>(ungueltig - m_ungueltig.begin()) + 1, 1);
    return;
  }
  accept();
}
