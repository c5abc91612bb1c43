/*
 * Puts the rows of m_tabelle into a grid and hands the same rows on as a spreadsheet or clipboard
 * text. The constructor only builds the widgets; each show event runs FormShow, which completes
 * the table and fills the grid from its texts. Saving and copying read m_tabelle, not the grid, so
 * what they give out includes the evaluation rows once the window has been shown.
 */
#include "app/bilanz/dlg/pruefbilanzdlg.h"

#include <QFileDialog>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/bilanz/dlg/bilanzgitter.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

TDlgBilanz_AltQS::TDlgBilanz_AltQS(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("DlgBilanz_AltQS");
  setWindowTitle(QtText(_("Bilanz")));
  resize(553, 373);
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  auto* oben = new QWidget(this);
  oben->setObjectName("Panel1");
  oben->setFixedHeight(8);
  spalte->addWidget(oben);
  m_gitter = NeuesBilanzgitter(this, "StringGrid1");
  spalte->addWidget(m_gitter, 1);
  auto* leiste =
      BaueBilanzknoepfe(*this, {{"OKBtn", N_("Schliessen"), [this] { done(1); }},
                                {"Button1", N_("als Tabelle Speichern"), [this] { Button1Click(); }},
                                {"Button2", N_("In die Zwischenablage"), [this] { Button2Click(); }}});
  spalte->addWidget(leiste);
  FormCreate();
}

void TDlgBilanz_AltQS::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TDlgBilanz_AltQS::FormShow() {
  TNubForm::FormShow();
  // Has to run before the fill, or the grid would lack the evaluation rows.
  m_tabelle.ErgaenzeAuswertung();
  FuelleBilanzgitter(*m_gitter, m_tabelle.Texte(), 2, {});
  for (int s = 0; s < m_gitter->columnCount(); ++s) {
    // Resetting to the content first keeps the 5 pixels from adding up over several showings: 60
    // becomes 65 each time.
    m_gitter->resizeColumnToContents(s);
    m_gitter->setColumnWidth(s, m_gitter->columnWidth(s) + 5);
  }
  // Relies on the fill having put an item in each cell from row 2 and column 2 on.
  for (int z = 2; z < m_gitter->rowCount(); ++z)
    for (int s = 2; s < m_gitter->columnCount(); ++s)
      m_gitter->item(z, s)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TDlgBilanz_AltQS::Button1Click() {
  QFileDialog dialog(this, QString(), QtText(m_tabelle.Speicherordner));
  dialog.setObjectName("SaveDialog1");
  // Qt wants this option set before the other dialog properties.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("xlsx");
  dialog.setNameFilter(QtText(_("Bilanzen (*.xlsx)")));
  dialog.selectFile(QtText(m_tabelle.Dateiname));
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string datei = OhnePfadtrenner(StdText(dialog.selectedFiles().front()));
  // Only a failure is reported; a successful save closes silently.
  if (!m_tabelle.SpeichereXlsx(datei))
    MeldungsDialog(Format(_("Die Datei %s kann nicht geschrieben werden"), {datei}), mtError, mbOKOnly, 0, mbOK);
}

void TDlgBilanz_AltQS::Button2Click() { KopiereBilanzgitter(m_tabelle.Texte()); }
