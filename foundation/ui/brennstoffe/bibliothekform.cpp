/*
 * Shows the fuels as rows of a grid and sends adding, editing and deleting through the database
 * module. The lists loaded by LadeListen are the shared state: FuelleTabelle turns them into rows
 * that keep plain pointers to the fuel objects, and the handlers get the selected fuel back
 * through these pointers. Editing works on a separate object that is written to the database after
 * the dialog was accepted. Each of these actions ends by loading the lists anew, so a pointer
 * taken from a row must not be used after that.
 */
#include "foundation/ui/brennstoffe/bibliothekform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/brennstoffe/waehrung.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/guid.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/brennstoffe/dlgneuerbrennstoff.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/brennstoffe/steuerelemente.h"
#include "foundation/ui/qttext.h"

namespace {

constexpr int Hilfekontext = 16500;
// The first cell of a fuel's row holds the address of its TBrennstoffObj under this role; the
// header cells and the empty last row have none.
constexpr int FuelObjektRolle = Qt::UserRole;

// N_ marks the texts for translation and _() translates them when the table is filled. The order
// must match that of the cells built in FuelleTabelle.
const char* const Spalten[] = {N_("Name / Bezeichnung"), N_("Energieform"), N_("Einheit"), N_("Heizwert Hu"),
                               N_("Brennwert Ho"),       N_("CO2 Emiss."),  N_("Preis je Einheit")};

// The price as the table shows it: per MJ for "J", per kWh for "kWh", else
// per amount unit, with the currency of the user's locale.
std::string preistext(const TBrennstoffObj& b) {
  // For fuels counted in J or kWh the stored price is per J. A price of 0.00000003 with unit "J"
  // is shown as 0.03 per MJ; with another unit, such as a volume, the price is shown unchanged.
  double kosten = b.Kosten;
  std::string einheit = b.Einheit();
  if (einheit == "J") {
    kosten *= 1'000'000.0;
    einheit = "MJ";
  } else if (einheit == "kWh") {
    kosten *= JProKWh;
  }
  return ZahlText(kosten) + " " + Waehrungstext() + "/" + einheit;
}

// The grid with the Delete key reported to the form.
class TBibGrid : public QTableWidget {
 public:
  TBibGrid(QWidget* eltern, TBibliothekForm& form) : QTableWidget(eltern), m_form(form) {}

 protected:
  // The form acts first, so after a deletion the base class handles the key on the table that was
  // already rebuilt.
  void keyPressEvent(QKeyEvent* ereignis) override {
    m_form.AdvStringGridBibsKeyDown(ereignis->key());
    QTableWidget::keyPressEvent(ereignis);
  }

 private:
  TBibliothekForm& m_form;
};

}  // namespace

TBibliothekForm::TBibliothekForm(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TBibliothekForm"));
  setWindowTitle(QtText(_("Bibliotheken")));
  setProperty("HelpContext", Hilfekontext);
  auto* spalte = new QVBoxLayout(this);
  auto* reiter = new QTabWidget(this);
  auto* seite = mitName(new QWidget(reiter), "TabSheetPrimaErenergie");
  reiter->addTab(seite, QtText(_("PrimaErenergie")));
  spalte->addWidget(reiter, 1);
  auto* inhalt = new QVBoxLayout(seite);

  auto* filter = new QHBoxLayout;
  filter->addWidget(new QLabel(QtText(_("Brennstoffart")), seite));
  cbBrennstoffart = mitName(new QComboBox(seite), "cbBrennstoffart");
  cbBrennstoffart->setMinimumWidth(200);
  filter->addWidget(cbBrennstoffart);
  HTMLEigene = mitName(new QCheckBox(QtText(_("Nur selbsterzeugte DatensaEtze anzeigen")), seite), "HTMLEigene");
  filter->addWidget(HTMLEigene);
  filter->addStretch(1);
  inhalt->addLayout(filter);

  AdvStringGridBibs = mitName(new TBibGrid(seite, *this), "AdvStringGridBibs");
  AdvStringGridBibs->setSelectionBehavior(QAbstractItemView::SelectRows);
  AdvStringGridBibs->setSelectionMode(QAbstractItemView::SingleSelection);
  AdvStringGridBibs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvStringGridBibs->verticalHeader()->hide();
  AdvStringGridBibs->verticalHeader()->setDefaultSectionSize(AdvStringGridBibs->fontMetrics().height() + 6);
  AdvStringGridBibs->horizontalHeader()->hide();
  AdvStringGridBibs->setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: rgb(140, 176, 230); }"));
  inhalt->addWidget(AdvStringGridBibs, 1);

  auto* knoepfe = new QHBoxLayout;
  HTMLButtonBearbeiten = neuerKnopf(*seite, "HTMLButtonBearbeiten", N_("Auswahl bearbeiten"));
  auto* neu = neuerKnopf(*seite, "HTMLButtonNeu", N_("Neu"));
  HTMLButtonAuswahlLoeschen = neuerKnopf(*seite, "HTMLButtonAuswahlLoeschen", N_("Auswahl loEschen"));
  auto* import = neuerKnopf(*seite, "HTMLButtonImport", N_("Import Datensatz"));
  auto* export_ = neuerKnopf(*seite, "HTMLButton1", N_("Export Datensatz"));
  import->hide();
  export_->hide();
  for (QPushButton* k : {HTMLButtonBearbeiten, neu, HTMLButtonAuswahlLoeschen, import, export_}) knoepfe->addWidget(k);
  knoepfe->addStretch(1);
  inhalt->addLayout(knoepfe);

  auto* unten = mitName(new QWidget(this), "BottomPanel");
  auto* untenReihe = new QHBoxLayout(unten);
  untenReihe->addStretch(1);
  auto* schliessen = neuerKnopf(*unten, "HTMLbtnClose", N_("SchliesZen"));
  untenReihe->addWidget(schliessen);
  spalte->addWidget(unten);

  // activated and clicked report user actions, not changes made by code, so resetting the box in
  // FuelleTabelle does not start another filling.
  connect(cbBrennstoffart, &QComboBox::activated, this, [this] { cbBrennstoffartChange(); });
  connect(HTMLEigene, &QCheckBox::clicked, this, [this] { HTMLEigeneClick(); });
  connect(neu, &QPushButton::clicked, this, [this] { HTMLButtonNeuClick(); });
  connect(HTMLButtonBearbeiten, &QPushButton::clicked, this, [this] { HTMLButtonBearbeitenClick(); });
  connect(HTMLButtonAuswahlLoeschen, &QPushButton::clicked, this, [this] { HTMLButtonAuswahlLoeschenClick(); });
  connect(AdvStringGridBibs, &QTableWidget::currentCellChanged, this,
          [this](int zeile) { AdvStringGridBibsSelectCell(zeile); });
  connect(AdvStringGridBibs, &QTableWidget::cellDoubleClicked, this, [this] { AdvStringGridBibsDblClick(); });
  connect(schliessen, &QPushButton::clicked, this, [this] { HTMLbtnCloseClick(); });
  resize(960, 480);
  FormCreate();
  // Must come after the controls are built: filling writes to the grid and the filter box and
  // reads the check box.
  LadeListen();
}

TBibliothekForm::~TBibliothekForm() = default;

// Assigning the new lists releases the old ones, to whose fuels the rows still point. The table is
// therefore rebuilt at once, before a handler can read a row.
void TBibliothekForm::LadeListen() {
  m_brennstoffe = m_daten.Brennstoffliste();
  m_typen = m_daten.Brennstofftypen();
  m_einheiten = m_daten.Einheiten();
  FuelleTabelle(-1);
}

void TBibliothekForm::FuelleTabelle(int filter) {
  // Clearing and resizing the grid can change the current cell and so call
  // AdvStringGridBibsSelectCell; the flag makes it ignore rows that are only half built.
  m_fuellt = true;
  QTableWidget& grid = *AdvStringGridBibs;
  grid.clear();
  grid.setColumnCount(static_cast<int>(std::size(Spalten)));
  // Row 0 is an ordinary row that serves as the heading, because the grid's own header is hidden.
  // Fuels therefore start at row 1.
  grid.setRowCount(1);
  for (int s = 0; s < grid.columnCount(); ++s) {
    auto* kopf = new QTableWidgetItem(QtText(_(Spalten[s])));
    // Enabled but not selectable, so the heading is never marked like a fuel.
    kopf->setFlags(Qt::ItemIsEnabled);
    kopf->setBackground(palette().button());
    grid.setItem(0, s, kopf);
  }
  for (int i = 0; i < m_brennstoffe->Anzahl(); ++i) {
    TBrennstoffObj& b = *m_brennstoffe->GetBrennstoff(i);
    // Both conditions must let a fuel through. Filter 2 with the box checked leaves the user's own
    // fuels of type 2; a filter below 1 accepts all types.
    if ((filter >= 1 && b.Brennstofftyp != filter) || (HTMLEigene->isChecked() && !b.isUserDatensatz)) continue;
    const bool energie = IstEnergieeinheit(b.Einheit());
    // Fuel types count from 1, list positions from 0. A type number outside the list leaves the
    // cell empty instead of reading past the list.
    const int typ = b.Brennstofftyp - 1;
    // One text per column, in the order of Spalten. A fuel measured in an energy unit shows "-"
    // for both heating values, since they say nothing about it.
    const std::string zellen[] = {
        _(b.Bezeichnung),
        typ >= 0 && typ < m_typen->Anzahl() ? _(m_typen->GetTyp(typ)->Name) : std::string(),
        b.Einheit(),
        energie ? "-" : FormatiereHeizwert(b),
        energie ? "-" : FormatiereBrennwert(b),
        WertMitEinheit("Co2gProkJ", -1, b.CO2Emission * 1'000'000.0),
        preistext(b)};
    const int zeile = grid.rowCount();
    grid.setRowCount(zeile + 1);
    for (int s = 0; s < grid.columnCount(); ++s) grid.setItem(zeile, s, new QTableWidgetItem(QtText(zellen[s])));
    // The pointer is not owned by the row and stays usable only as long as m_brennstoffe keeps
    // this list.
    grid.item(zeile, 0)->setData(FuelObjektRolle, QVariant::fromValue(static_cast<void*>(&b)));
  }
  // The additional last row gets no items, which is how brennstoffInZeile recognises it as empty.
  grid.setRowCount(grid.rowCount() + 1);
  grid.resizeColumnsToContents();

  // "Alle Anzeigen" takes position 0, so the type at list position 0 lands at box position 1. That
  // lets the box position serve directly as the filter compared with Brennstofftyp.
  const QSignalBlocker still(cbBrennstoffart);
  cbBrennstoffart->clear();
  cbBrennstoffart->addItem(QtText(_("Alle Anzeigen")));
  for (int i = 0; i < m_typen->Anzahl(); ++i) cbBrennstoffart->addItem(QtText(_(m_typen->GetTyp(i)->Name)));
  // -1 (none chosen yet) and 0 show all types, at "Alle Anzeigen".
  cbBrennstoffart->setCurrentIndex(std::max(filter, 0));
  m_fuellt = false;
}

TBrennstoffObj* TBibliothekForm::brennstoffInZeile(int zeile) const {
  // Row 0 is the heading and -1 means no current row. For the empty last row item() returns
  // nullptr, so it also ends as "no fuel".
  const QTableWidgetItem* zelle = zeile >= 1 ? AdvStringGridBibs->item(zeile, 0) : nullptr;
  return zelle == nullptr ? nullptr : static_cast<TBrennstoffObj*>(zelle->data(FuelObjektRolle).value<void*>());
}

TBrennstoffObj* TBibliothekForm::auswahl() const { return brennstoffInZeile(AdvStringGridBibs->currentRow()); }

void TBibliothekForm::LoescheAuswahl() {
  const TBrennstoffObj* b = auswahl();
  // The Delete key gets here without the checks of the button's handler, so the protection of
  // shipped records has to be repeated at this point.
  if (b == nullptr || !b->isUserDatensatz) return;
  m_daten.LoescheBrennstoff(b->Guid);
  LadeListen();
}

void TBibliothekForm::FormShow() {
  TNubForm::FormShow();
  // Refills from the lists already in memory without reading the database. The type filter goes
  // back to all, while the check box still counts.
  FuelleTabelle(-1);
}

void TBibliothekForm::cbBrennstoffartChange() { FuelleTabelle(cbBrennstoffart->currentIndex()); }

void TBibliothekForm::HTMLEigeneClick() { FuelleTabelle(cbBrennstoffart->currentIndex()); }

bool TBibliothekForm::zeigeDialog(TBrennstoffObj& brennstoff, const char* titel, bool neu, bool warEigener) {
  // The dialog keeps references to the lists and the fuel, so LadeListen must not run before it
  // has closed. The callers reload only after this method returns.
  TDlg_neuerBrennstoff dialog(this, *m_einheiten, *m_typen, brennstoff);
  dialog.setWindowTitle(QtText(_(titel)));
  dialog.SetNeu(neu);
  dialog.SetWarEigener(warEigener);
  dialog.FormShow();
  return ZeigeModal(dialog) == QDialog::Accepted;
}

void TBibliothekForm::HTMLButtonNeuClick() {
  TBrennstoffObj neu;
  neu.Bezeichnung = _("Neuer Brennstoff");
  // The first fuel of the list serves as a template, so unit, type and values start out matching
  // each other.
  if (m_brennstoffe->Anzahl() > 0) {
    const TBrennstoffObj& erster = *m_brennstoffe->GetBrennstoff(0);
    neu.EinheitId = erster.EinheitId;
    neu.Einheitenname = erster.Einheitenname;
    neu.Brennstofftyp = erster.Brennstofftyp;
    neu.Hu = erster.Hu;
    neu.Ho = erster.Ho;
    neu.CO2Emission = erster.CO2Emission;
    neu.Kosten = erster.Kosten;
  } else {
    // Without fuels the new one starts with the first unit and fuel type
    // of the lists and zero values.
    if (m_einheiten->Anzahl() > 0) {
      neu.EinheitId = m_einheiten->GetEinheit(0)->ID;
      neu.Einheitenname = m_einheiten->GetEinheit(0)->Name;
    }
    if (m_typen->Anzahl() > 0) neu.Brennstofftyp = m_typen->GetTyp(0)->ID;
  }
  neu.isUserDatensatz = true;
  if (zeigeDialog(neu, N_("Neuer EnergietraEger"), true, true)) {
    // The record gets its Guid only once the dialog was accepted; a cancelled one is simply
    // dropped with the local object.
    neu.Guid = NeueGuid();
    m_daten.NeuerBrennstoff(neu);
  }
  // Runs after a cancel too, so the table returns to all types in either case.
  LadeListen();
}

void TBibliothekForm::HTMLButtonBearbeitenClick() {
  const TBrennstoffObj* gewaehlt = auswahl();
  if (gewaehlt == nullptr) return;
  if (!gewaehlt->isUserDatensatz) {
    MeldungsDialog(_("Nur selbsterzeugte DatensaEtze koEnnen bearbeitet werden"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // The dialog writes into this copy, so the fuel in the list stays unchanged if the user cancels.
  TBrennstoffObj kopie;
  // The copy keeps the Guid, so it still stands for the same record when it is passed to
  // AendereBrennstoff.
  kopie.Guid = gewaehlt->Guid;
  // Translated as in the table, so the dialog shows the name the user saw in the row. An accepted
  // dialog passes on this text, not the stored key.
  kopie.Bezeichnung = _(gewaehlt->Bezeichnung);
  kopie.EinheitId = gewaehlt->EinheitId;
  kopie.Einheitenname = gewaehlt->Einheitenname;
  kopie.Brennstofftyp = gewaehlt->Brennstofftyp;
  kopie.Hu = gewaehlt->Hu;
  kopie.Ho = gewaehlt->Ho;
  kopie.CO2Emission = gewaehlt->CO2Emission;
  kopie.Kosten = gewaehlt->Kosten;
  kopie.isUserDatensatz = true;
  if (zeigeDialog(kopie, N_("Bearbeite EnergietraEger"), false, gewaehlt->isUserDatensatz))
    m_daten.AendereBrennstoff(kopie);
  // From here on gewaehlt must not be used, because its list has been replaced.
  LadeListen();
}

void TBibliothekForm::HTMLButtonAuswahlLoeschenClick() {
  const TBrennstoffObj* gewaehlt = auswahl();
  if (gewaehlt == nullptr) return;
  if (!gewaehlt->isUserDatensatz) {
    MeldungsDialog(_("Nur selbsterzeugte DatensaEtze koEnnen geloEscht werden"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // Any answer other than mrYes leaves the record and the table as they are.
  if (MeldungsDialog(_("Wollen Sie den bestehenden Datensatz wirklich loEschen?"), mtConfirmation, mbYesNo, 0,
                     mbNo) == mrYes)
    LoescheAuswahl();
}

void TBibliothekForm::AdvStringGridBibsSelectCell(int zeile) {
  if (m_fuellt) return;
  const TBrennstoffObj* b = brennstoffInZeile(zeile);
  // A shipped fuel, the heading and the empty row all disable the button.
  HTMLButtonAuswahlLoeschen->setEnabled(b != nullptr && b->isUserDatensatz);
}

void TBibliothekForm::AdvStringGridBibsDblClick() {
  // While the message or the modal dialog is open the button cannot start a second edit. It is
  // enabled again whatever the outcome.
  HTMLButtonBearbeiten->setEnabled(false);
  HTMLButtonBearbeitenClick();
  HTMLButtonBearbeiten->setEnabled(true);
}

void TBibliothekForm::AdvStringGridBibsKeyDown(int taste) {
  // Row 0 and -1 are skipped here; LoescheAuswahl sorts out the empty row and shipped fuels.
  if (taste == Qt::Key_Delete && AdvStringGridBibs->currentRow() >= 1) LoescheAuswahl();
}

void TBibliothekForm::HTMLbtnCloseClick() { accept(); }

void ZeigeBrennstoffbibliothek(QWidget* eltern) {
  // The form lives on the stack until the modal call returns, so each opening reads the database
  // afresh.
  TBibliothekForm form(eltern);
  form.FormShow();
  ZeigeModal(form);
}
