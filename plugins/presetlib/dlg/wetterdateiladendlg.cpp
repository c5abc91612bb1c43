/*
 * Lets the user pick a weather file from a table of catalogue lines, or from disk, and copies such
 * files in and out. The constructor reads the catalogues into m_zeilen once; FuelleGrid then
 * derives m_liste, the rows of one country, and fills the table and the country box from it. The
 * country is kept in the settings file alone: a change is written there and FuelleGrid reads it
 * back. Selecting a row or a file sets m_datei, which the accepting paths and the export use.
 * Waehle wraps all this into one call and hands the path to the caller.
 */
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

namespace {

// Reading and writing the country must use the same section and key, since a newly chosen country
// reaches FuelleGrid through this entry.
constexpr const char* Sektion = "LaenderFilter";
constexpr const char* Schluessel = "SelectedCountry";

// The overload with an error code does not throw. A missing or unreadable folder simply counts as
// none.
bool istOrdner(const std::string& ordner) {
  std::error_code fehler;
  return !ordner.empty() && std::filesystem::is_directory(ordner, fehler);
}

// The filter of the file dialogs, from its translated "name(*.a;*.b)|*.a;*.b|..."
// form: Qt reads the patterns from the parentheses, separated by blanks.
QStringList dateifilter() {
  const std::vector<std::string> teile =
      ZerlegeString(_("Klimadaten Morvek(*.wbv)|*.wbv|Klimadaten(*.wet;*.wbv;*.dat;*.try)|*.wet;*.wbv;*.dat;*.try|"
                      "Deutscher Wetterdienst(*.try)|*.try|Meteonorm(*.dat)|*.dat"),
                    '|');
  QStringList filter;
  // The parts come in pairs of name and patterns. "Klimadaten(*.wet;*.wbv;*.dat;*.try)" with its
  // patterns becomes "Klimadaten (*.wet *.wbv *.dat *.try)". The bound i + 1 drops a last name
  // without patterns, which a translation might leave.
  for (size_t i = 0; i + 1 < teile.size(); i += 2) {
    const std::string name = Trim(teile[i].substr(0, teile[i].find('(')));
    filter << QtText(name + " (" + ErsetzeAlle(teile[i + 1], ";", " ") + ")");
  }
  return filter;
}

// A file dialog of the toolkit's own (one that tests can fill), preset to
// the filter of all weather files.
std::unique_ptr<QFileDialog> dateidialog(QWidget* eltern, bool speichern, const std::string& ordner) {
  // The dialog has both a parent and a unique_ptr. The pointer deletes it first, and a deleted
  // QObject leaves its parent's list, so it is not deleted twice.
  auto dialog = std::make_unique<QFileDialog>(eltern, QString(), QtText(ordner));
  dialog->setObjectName(speichern ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  const QStringList filter = dateifilter();
  dialog->setNameFilters(filter);
  // A translation that yields fewer than two filters keeps the first one preset.
  if (filter.size() > 1) dialog->selectNameFilter(filter[1]);
  return dialog;
}

}  // namespace

TWetter_DateiladenDlg::TWetter_DateiladenDlg(const TDateiLadenParams& parameter, const std::string& exportordner,
                                             const std::string& importordner, QWidget* eltern)
    : TNubForm(eltern), m_parameter(parameter), m_exportordner(exportordner), m_importordner(importordner) {
  setObjectName(QStringLiteral("TWetter_DateiladenDlg"));
  setWindowTitle(QtText(_("Klimadatensatz laden")));
  setSizeGripEnabled(true);
  auto* spalte = new QVBoxLayout(this);

  PanelFilter = new QWidget(this);
  PanelFilter->setObjectName(QStringLiteral("PanelFilter"));
  auto* filter = new QHBoxLayout(PanelFilter);
  filter->setContentsMargins(0, 0, 0, 0);
  filter->addWidget(new QLabel(QtText(_("LaEnderauswahl")), PanelFilter));
  CBLaenderauswahl = new QComboBox(PanelFilter);
  CBLaenderauswahl->setObjectName(QStringLiteral("CBLaenderauswahl"));
  CBLaenderauswahl->setMinimumWidth(200);
  filter->addWidget(CBLaenderauswahl);
  filter->addStretch(1);
  spalte->addWidget(PanelFilter);
  // Connected before the box is filled, so filling it fires this signal too; m_fuellt keeps the
  // handler quiet meanwhile.
  connect(CBLaenderauswahl, &QComboBox::currentIndexChanged, this, &TWetter_DateiladenDlg::CBLaenderauswahlChange);

  Grid = new QTableWidget(this);
  Grid->setObjectName(QStringLiteral("Grid"));
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid->verticalHeader()->hide();
  Grid->horizontalHeader()->setToolTip(
      QtText(_("Geben Sie das erste Zeichen ein, um in die gewuEnschte Zeile zu springen")));
  // The filter sees key presses before the table does, which lets it replace the table's own
  // keyboard search.
  Grid->installEventFilter(this);
  // The signal also passes the column and the previous cell; the lambda takes just the new row.
  connect(Grid, &QTableWidget::currentCellChanged, this, [this](int zeile) { waehleZeile(zeile); });
  connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int zeile) {
    waehleZeile(zeile);
    if (!m_datei.empty()) accept();
  });
  spalte->addWidget(Grid, 1);

  auto* knoepfe = new QHBoxLayout;
  const auto knopf = [&](const char* name, const std::string& text) {
    auto* k = new QPushButton(QtText(text), this);
    k->setObjectName(QString::fromLatin1(name));
    knoepfe->addWidget(k);
    return k;
  };
  BtnExtWetterdaten = knopf("BtnExtWetterdaten", _("Datei Laden"));
  HTMLButtonimport = knopf("HTMLButtonimport", _("Datei Import"));
  HTMLButtonExport = knopf("HTMLButtonExport", _("Datei Export"));
  knoepfe->addStretch(1);
  BtnOk = knopf("BtnOk", _("&OK"));
  BtnCancel = knopf("BtnCancel", _("&Abbrechen"));
  HTMLButtonimport->setVisible(istOrdner(m_importordner));
  HTMLButtonExport->setVisible(istOrdner(m_exportordner));
  connect(BtnExtWetterdaten, &QPushButton::clicked, this, &TWetter_DateiladenDlg::BtnExtWetterdatenClick);
  connect(HTMLButtonimport, &QPushButton::clicked, this, &TWetter_DateiladenDlg::HTMLButtonimportClick);
  connect(HTMLButtonExport, &QPushButton::clicked, this, &TWetter_DateiladenDlg::HTMLButtonExportClick);
  // Without a chosen file OK does nothing and the dialog stays open.
  connect(BtnOk, &QPushButton::clicked, this, [this] {
    if (!m_datei.empty()) accept();
  });
  connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
  spalte->addLayout(knoepfe);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  spalte->addWidget(StatusBar1);

  // FuelleGrid needs the widgets, the loaded countries and the catalogue lines, so it comes after
  // all of them.
  m_verwaltung = std::make_unique<TWetterverwaltung>(m_parameter.Laenderdatei);
  m_verwaltung->LadeLaender();
  m_verwaltung->LeseKataloge(m_parameter.Ordner, m_zeilen, false);
  FormCreate();
  FuelleGrid();
  resize(900, 520);
}

// Defined here, where TWetterverwaltung is a complete type, as deleting the object behind
// m_verwaltung requires.
TWetter_DateiladenDlg::~TWetter_DateiladenDlg() = default;

// Read from the file at each call, so it reflects what was written just before. Without an entry
// Germany is taken.
std::string TWetter_DateiladenDlg::laendercode() const {
  return IniLiesString(m_parameter.Einstellungsdatei, Sektion, Schluessel, "DEU");
}

void TWetter_DateiladenDlg::FuelleGrid() {
  // Clearing and refilling the country box emits currentIndexChanged. Without this flag the
  // handler would overwrite the stored country and call FuelleGrid again from within.
  m_fuellt = true;
  // Replaced before the table is touched: changes of the current cell lead to waehleZeile, which
  // looks the row up in this list.
  m_liste = FuelleWetterliste(m_zeilen, *m_verwaltung, laendercode(), m_parameter.Sortierspalte);
  // The titles are read with at(), so fewer titles than WetterSpalten would throw instead of
  // reading past the end.
  const std::vector<std::string>& titel = m_verwaltung->Spaltentitel();
  Grid->clear();
  Grid->setColumnCount(WetterSpalten);
  Grid->setRowCount(static_cast<int>(m_liste.Zeilen.size()));
  for (int s = 0; s < WetterSpalten; ++s)
    Grid->setHorizontalHeaderItem(s, new QTableWidgetItem(QtText(titel.at(static_cast<size_t>(s)))));
  for (int z = 0; z < Grid->rowCount(); ++z)
    for (int s = 0; s < WetterSpalten; ++s) {
      auto* zelle = new QTableWidgetItem(QtText(m_liste.Zeilen[static_cast<size_t>(z)][static_cast<size_t>(s)]));
      if (WetterZahlspalte(s)) zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      Grid->setItem(z, s, zelle);
    }
  // The first column stays visible whatever the parameters say. Any other is hidden if it is empty
  // in all rows shown or switched off by the caller.
  for (int s = 0; s < WetterSpalten; ++s)
    Grid->setColumnHidden(s, s > 0 && (m_liste.SpalteLeer[static_cast<size_t>(s)] ||
                                       m_parameter.Spaltensichtbar[static_cast<size_t>(s)] == 0));
  Grid->resizeColumnsToContents();

  CBLaenderauswahl->clear();
  for (const std::string& land : m_liste.Laender) CBLaenderauswahl->addItem(QtText(land));
  CBLaenderauswahl->setCurrentText(QtText(m_liste.Land));
  // With a single country there is nothing to choose, so the filter is hidden.
  PanelFilter->setVisible(m_liste.Laender.size() > 1);
  if (m_liste.Zahlenfehler) MeldungsDialog(_("Falsches Zahlenformat"), mtError, mbOKOnly, 0, mbOK);
  // Set when no line belongs to the stored country. With "DEU" stored and only Italian lines,
  // "ITA" is written; the rows just shown do not change, and the new code counts from the next
  // fill. The test asks whether a value is present, not whether it is empty, because an empty code
  // stands for the unlisted countries.
  if (m_liste.NeuerLaendercode)
    IniSchreibeString(m_parameter.Einstellungsdatei, Sektion, Schluessel, *m_liste.NeuerLaendercode);

  // The first row is the fallback when the preselected path is not among the rows, for instance
  // after a change of country. Paths are compared without regard to case.
  int zeile = 0;
  for (size_t z = 0; z < m_liste.Zeilen.size(); ++z)
    if (GleichOhneGross(WetterDateiDerZeile(m_liste.Zeilen[z]), m_parameter.Vorauswahl)) zeile = static_cast<int>(z);
  m_fuellt = false;
  if (Grid->rowCount() > 0) {
    // Setting the current cell emits currentCellChanged, and so waehleZeile takes over the file of
    // this row without a click.
    Grid->setCurrentCell(zeile, 0);
    Grid->scrollToItem(Grid->item(zeile, 0));
  }
}

void TWetter_DateiladenDlg::CBLaenderauswahlChange(int index) {
  // An index of -1 comes from an emptied box and names no country.
  if (m_fuellt || index < 0) return;
  // Starts empty, so a name for which LaenderCode sets nothing selects the unlisted countries. The
  // code must be written before FuelleGrid, which reads it from the file.
  std::string code;
  m_verwaltung->LaenderCode(StdText(CBLaenderauswahl->itemText(index)), code);
  IniSchreibeString(m_parameter.Einstellungsdatei, Sektion, Schluessel, code);
  FuelleGrid();
}

void TWetter_DateiladenDlg::waehleZeile(int zeile) {
  // Qt reports row -1 when the table loses its current cell, as happens on clearing it.
  if (zeile < 0 || zeile >= static_cast<int>(m_liste.Zeilen.size())) return;
  const std::vector<std::string>& z = m_liste.Zeilen[static_cast<size_t>(zeile)];
  // A row without a file name cannot be chosen; m_datei and the status line keep their values.
  if (Trim(z[WetterSpalteDatei]).empty()) return;
  m_datei = WetterDateiDerZeile(z);
  StatusBar1->showMessage(QtText(_("AusgewaEhlte Datei:") + " " + m_datei));
}

bool TWetter_DateiladenDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Grid && ereignis->type() == QEvent::KeyPress) {
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->matches(QKeySequence::Copy)) {
      QStringList zeilen;
      // Selecting a row selects its cells one by one. Taking just the cell of column 0 puts the
      // row into the clipboard once, with its visible columns separated by tabs.
      for (const QTableWidgetItem* zelle : Grid->selectedItems())
        if (zelle->column() == 0) {
          QStringList felder;
          for (int s = 0; s < WetterSpalten; ++s)
            if (!Grid->isColumnHidden(s)) felder << Grid->item(zelle->row(), s)->text();
          zeilen << felder.join('\t');
        }
      QApplication::clipboard()->setText(zeilen.join('\n'));
      return true;
    }
    const QString text = taste->text();
    // Only a single printable character without a modifier is a jump; other keys, such as arrows
    // or shortcuts, go on to the base class.
    if (text.size() == 1 && text[0].isPrint() && taste->modifiers() == Qt::NoModifier) {
      // The search runs in the column the rows are sorted by. Without a hit it gives -1: the row
      // stays, but the key is still consumed, so the table does not start its own search.
      const int zeile = SpringeZuZeichen(m_liste, m_parameter.Sortierspalte, text[0].toLatin1());
      if (zeile >= 0) Grid->setCurrentCell(zeile, 0);
      return true;
    }
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

void TWetter_DateiladenDlg::BtnExtWetterdatenClick() {
  const auto dialog = dateidialog(this, false, m_parameter.Ordner);
  dialog->setFileMode(QFileDialog::ExistingFile);
  // Leaving the file dialog without a choice keeps the earlier selection and this dialog open. A
  // chosen file is accepted at once, whether or not the table lists it.
  if (ZeigeModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  m_datei = StdText(dialog->selectedFiles().front());
  accept();
}

// Returns false both when the user declines to overwrite and when copying fails. A failure is told
// here and not passed on as an exception, so an import goes on with its next file.
bool TWetter_DateiladenDlg::kopiere(const std::string& quelle, const std::string& ziel) {
  std::error_code fehler;
  // An error while testing for the target counts as "not there": no question is asked, and the
  // copy itself then reports the trouble.
  if (std::filesystem::exists(ziel, fehler) &&
      MeldungsDialog(_("Die Datei: ") + ziel + "\r\n" + _("existiert bereits. Soll Sie uEberschrieben werden?"),
                     mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
    return false;
  // Through a temporary file; a link at the target is refused, not followed.
  try {
    KopiereDatei(quelle, ziel);
  } catch (const std::exception& e) {
    MeldungsDialog(Format(_("Die Datei %s konnte nicht kopiert werden."), {ziel}) + "\r\n" + e.what(), mtError,
                   mbOKOnly, 0, mbOK);
    return false;
  }
  return true;
}

void TWetter_DateiladenDlg::HTMLButtonimportClick() {
  const auto dialog = dateidialog(this, false, DokumenteOrdner());
  dialog->setFileMode(QFileDialog::ExistingFiles);
  if (ZeigeModal(*dialog) != QDialog::Accepted) return;
  for (const QString& datei : dialog->selectedFiles()) {
    const std::filesystem::path quelle(StdText(datei));
    // Only the file name is kept, so files from any folder land directly in the import folder.
    kopiere(quelle.string(), (std::filesystem::path(m_importordner) / quelle.filename()).string());
  }
  // Runs after the copying, so the check already meets the new files, and before the lines are
  // read again.
  m_verwaltung->PruefeKataloge(m_importordner);
  // Emptied first so that no line from the previous reading remains beside the new ones.
  m_zeilen.clear();
  m_verwaltung->LeseKataloge(m_parameter.Ordner, m_zeilen, false);
  FuelleGrid();
}

void TWetter_DateiladenDlg::HTMLButtonExportClick() {
  if (m_datei.empty()) return;
  const std::string name = std::filesystem::path(m_datei).filename().string();
  const auto dialog = dateidialog(this, true, m_exportordner);
  dialog->selectFile(QtText(name));
  if (ZeigeModal(*dialog) != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const std::string ziel = StdText(dialog->selectedFiles().front());
  // Saving under the unchanged path would copy the file onto itself, so nothing is done then.
  if (ziel != m_datei) kopiere(m_datei, ziel);
}

bool TWetter_DateiladenDlg::Waehle(const TDateiLadenParams& parameter, std::string& datei,
                                   const std::string& exportordner, const std::string& importordner) {
  // The wait cursor covers the constructor, which reads the catalogues. It is restored before the
  // dialog is shown; Qt stacks override cursors, so each call needs its counterpart.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TWetter_DateiladenDlg dialog(parameter, exportordner, importordner);
  QApplication::restoreOverrideCursor();
  // On cancelling, datei keeps the caller's value; it is assigned only together with a return of
  // true.
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.GewaehlteDatei().empty()) return false;
  datei = dialog.GewaehlteDatei();
  return true;
}
