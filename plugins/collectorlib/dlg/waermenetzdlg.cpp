/*
 * Builds the dialog of a pipe network and carries the values between the component and the
 * widgets. setdata copies the network's parameter block into the working copy and fills the fields
 * and both grids from it. After an edit getdata rebuilds the copy from the widgets and writes the
 * whole block back; zeigeStatus then sums up the copy, so it has to run after getdata. Buttons,
 * the grids' own keys and cell edits lead to this pair of calls. Code that fills or copies a grid
 * blocks its signals, because a change signal would start getdata on a half-built grid.
 */
#include "plugins/collectorlib/dlg/waermenetzdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/feldbezug.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/dlgbausteine.h"

namespace {

constexpr int KopfHoehe = 44;        // of the grids' header row [pixels]
constexpr int NummernBreite = 14;    // of the row-number column [pixels]
constexpr double VerlegungFaktor = 1.5;

// The section's values by grid column 1 to 5.
TFeldbezug<double> Feld(TRohrabschnitt& a, int spalte) {
  // Returns a reference into the section, so the same mapping serves reading and writing, and the
  // section must outlive it. Column 5 falls under default together with every other number;
  // callers therefore pass only 1 to 5.
  switch (spalte) {
    case 1:
      return QUEL_FELDBEZUG(a.Laenge);
    case 2:
      return QUEL_FELDBEZUG(a.Durchmesser);
    case 3:
      return QUEL_FELDBEZUG(a.Wanddicke);
    case 4:
      return QUEL_FELDBEZUG(a.Daemmdicke);
    default:
      return QUEL_FELDBEZUG(a.LambdaDaemmung);
  }
}

// The one format for number cells: Zellwert recognises an untouched cell by comparing its text
// with this output, so showing and comparing must go through the same function.
QString Zahltext(double wert) { return QtText(Format("%.3f", {wert})); }

// A number cell: it keeps the value it shows, so that a cell the planner
// did not touch gives back its value to the last digit.
QTableWidgetItem* Zahlzelle(double wert) {
  auto* zelle = new QTableWidgetItem(Zahltext(wert));
  // The text holds three decimals only; the full value lies beside it in the user role.
  zelle->setData(Qt::UserRole, wert);
  zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return zelle;
}

// The cell's value: the one it keeps while it shows it unchanged, else the
// number typed; a text that is no number gives the value it kept.
double Zellwert(const QTableWidgetItem* zelle) {
  // A cell without an item counts as 0.
  if (zelle == nullptr) return 0.0;
  const QVariant gemerkt = zelle->data(Qt::UserRole);
  const double vorher = gemerkt.isValid() ? gemerkt.toDouble() : 0.0;
  // With 73.12345 kept, the cell shows "73.123"; as long as that text stands, 73.12345 comes back
  // and not the rounded number. After "50" was typed the text differs from "50.000", so the number
  // is read from the text, again 50.
  if (gemerkt.isValid() && Zahltext(vorher) == zelle->text()) return vorher;
  double wert = 0.0;
  int fehler = 0;
  LiesZahlLokal(zelle->text().toStdString(), wert, fehler);
  return fehler == 0 ? wert : vorher;
}

// After the planner edited a number cell: a number becomes the value the
// cell keeps; any other text gives way to the value it kept.
void UebernimmZahlzelle(QTableWidgetItem& zelle) {
  // Column 0 is the row number and column 6 the laying text; neither is read as a number.
  if (zelle.column() < 1 || zelle.column() > 5) return;
  double wert = 0.0;
  int fehler = 0;
  LiesZahlLokal(zelle.text().toStdString(), wert, fehler);
  // Both branches change the item, which would raise itemChanged again and call this function from
  // within itself.
  const QSignalBlocker sperre(zelle.tableWidget());
  // Typing "5x" into a cell that keeps 50 leaves the kept value alone; Zellwert cannot read the
  // text either, returns 50, and the cell shows "50.000" again.
  if (fehler == 0)
    zelle.setData(Qt::UserRole, wert);
  else
    zelle.setText(Zahltext(Zellwert(&zelle)));
}

}  // namespace

TNetzRaster::TNetzRaster(QWidget* eltern) : QTableWidget(0, Spalten, eltern) {}

void TNetzRaster::keyPressEvent(QKeyEvent* ereignis) {
  // The grid only reports the key; the dialog adds the row, because it knows the limit of sections
  // and the values to copy.
  if (ereignis->key() == Qt::Key_Insert) {
    emit Einfuegen();
    return;
  }
  // Delete works on the current row, not on the selection, and spares the last row. When the
  // condition fails, the key goes on to the base class. The row is removed before the signal, so
  // the receiver already finds the remaining rows.
  if (ereignis->key() == Qt::Key_Delete && currentRow() >= 0 && rowCount() > 1) {
    removeRow(currentRow());
    emit Loeschen();
    return;
  }
  QTableWidget::keyPressEvent(ereignis);
}

QWidget* TVerlegungDelegate::createEditor(QWidget* eltern, const QStyleOptionViewItem&, const QModelIndex&) const {
  auto* liste = new QComboBox(eltern);
  // The list's order matters: setEditorData uses the number of a laying kind as the index into it.
  for (const std::string& text : m_arten.Liste()) liste->addItem(QtText(text));
  return liste;
}

void TVerlegungDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* liste = static_cast<QComboBox*>(editor);
  liste->setCurrentIndex(m_arten.Art(index.data().toString().toStdString()));
}

void TVerlegungDelegate::setModelData(QWidget* editor, QAbstractItemModel* modell, const QModelIndex& index) const {
  // Stores the text, not the index, because leseRaster turns the cell's text back into the laying
  // kind. Setting it raises itemChanged, which takes the choice into the network.
  modell->setData(index, static_cast<QComboBox*>(editor)->currentText());
}

// Only builds and connects the widgets. No component is bound yet, so the line pages get empty
// titles here and their names in FormShow.
Twaermenetzdlg::Twaermenetzdlg(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("waermenetzdlg"));
  PageControl1->setTabText(PageControl1->indexOf(TabSheet1), QtText(_("Rohre / Armaturen")));

  // Material and fittings.
  auto* werkstoff = new QWidget;
  auto* werkstoffzeile = new QHBoxLayout(werkstoff);
  werkstoffzeile->setContentsMargins(0, 0, 0, 0);
  werkstoffzeile->addWidget(NeuesLabel(N_("Werkstoff:")));
  ComboBoxMetall = Benannt(new QComboBox, "ComboBoxMetall");
  werkstoffzeile->addWidget(ComboBoxMetall, 1);
  fuegeParameterHinzu(werkstoff);
  GroupBoxArmaturen = NeueGruppe("GroupBoxArmaturen", N_("Verluste durch Armaturen, Ventile "));
  auto* armaturen = new QVBoxLayout(GroupBoxArmaturen);
  const auto edit = [&](const char* name, const char* text, const TEinheiten* einheiten) {
    auto* e = Benannt(new TAdvNEdit(GroupBoxArmaturen), name);
    e->SetAACaptionlabeltext(Uebersetze(text));
    e->SetAAEinheiten(einheiten);
    e->SetAANachKommastellen(2);
    armaturen->addWidget(e);
    // The fields are taken over when the planner leaves them, not at every keystroke.
    connect(e, &TAdvNEdit::OnExit, this, [this] {
      getdata();
      zeigeStatus();
    });
    return e;
  };
  // The number of fittings is a plain number; the loss shows in the user's unit.
  AdvNEditAnzArm = edit("AdvNEditAnzArm", N_("Anzahl der Armaturen im  Solarnetz"), nullptr);
  AdvNEditVerlArrm = edit("AdvNEditVerlArrm", N_("Verluste/Armatur"), &Einheiten2);
  AdvNEditVerlArrm->SetAAFormelZeichen(TFormelstring::spez_Verluste);
  fuegeParameterHinzu(GroupBoxArmaturen);

  // The flow line's page.
  TabSheet3 = Benannt(new QWidget, "TabSheet3");
  auto* vorlauf = new QVBoxLayout(TabSheet3);
  HTMLCheckBoxRLgleichVL = Benannt(new QCheckBox(QtText(_("RuEcklauf identisch zum Vorlauf"))), "HTMLCheckBoxRLgleichVL");
  vorlauf->addWidget(HTMLCheckBoxRLgleichVL);
  AdvStringGridVL = neuesRaster("AdvStringGridVL");
  vorlauf->addWidget(AdvStringGridVL, 1);
  auto* vlKnoepfe = new QHBoxLayout;
  btnVLRohrabschnittloeschen =
      Benannt(new QPushButton(QtText(_("Rohrabschnitt loEschen"))), "btnVLRohrabschnittloeschen");
  BtnVLRohrabschnitthinzufuegen =
      Benannt(new QPushButton(QtText(_("Rohrabschnitt hinzufuEgen"))), "BtnVLRohrabschnitthinzufuegen");
  vlKnoepfe->addWidget(btnVLRohrabschnittloeschen);
  vlKnoepfe->addWidget(BtnVLRohrabschnitthinzufuegen);
  vlKnoepfe->addStretch(1);
  vorlauf->addLayout(vlKnoepfe);
  // The positions 1 and 2 put the flow page and then the return page behind the first page; later
  // code finds them by widget through indexOf, not by number.
  PageControl1->insertTab(1, TabSheet3, QString());

  // The return line's page.
  TSSolarnetzRL = Benannt(new QWidget, "TSSolarnetzRL");
  auto* ruecklauf = new QVBoxLayout(TSSolarnetzRL);
  AdvStringGridRL = neuesRaster("AdvStringGridRL");
  ruecklauf->addWidget(AdvStringGridRL, 1);
  auto* rlKnoepfe = new QHBoxLayout;
  BtnRLRohrabschnittloeschen =
      Benannt(new QPushButton(QtText(_("Rohrabschnitt loEschen"))), "BtnRLRohrabschnittloeschen");
  BtnVLRohrabschnitt = Benannt(new QPushButton(QtText(_("Rohrabschnitt hinzufuEgen"))), "BtnVLRohrabschnitt");
  rlKnoepfe->addWidget(BtnRLRohrabschnittloeschen);
  rlKnoepfe->addWidget(BtnVLRohrabschnitt);
  rlKnoepfe->addStretch(1);
  ruecklauf->addLayout(rlKnoepfe);
  PageControl1->insertTab(2, TSSolarnetzRL, QString());

  // The totals below the pages.
  GroupBoxStatus = NeueGruppe("GroupBoxStatus", N_("Status"));
  auto* status = new QGridLayout(GroupBoxStatus);
  // Each total takes two grid columns, caption and value, hence the starting columns 0, 2 and 4.
  const auto statuszeile = [&](int spalte, const char* text, const char* name) {
    status->addWidget(NeuesLabel(text), 0, spalte);
    auto* wert = Benannt(new QLabel, name);
    status->addWidget(wert, 0, spalte + 1);
    return wert;
  };
  LabellaengeNetz = statuszeile(0, N_("LaEnge des  Netzes"), "LabellaengeNetz");
  LabelVolumen = statuszeile(2, N_("Volumen"), "LabelVolumen");
  LabelVerluste = statuszeile(4, N_("Verluste"), "LabelVerluste");
  if (auto* spalte = qobject_cast<QVBoxLayout*>(layout()))
    spalte->insertWidget(spalte->indexOf(PageControl1) + 1, GroupBoxStatus);

  // Uses clicked and not toggled: setdata ticks the box through setChecked, which must not run the
  // handler while the grids are still to be filled.
  connect(HTMLCheckBoxRLgleichVL, &QCheckBox::clicked, this, &Twaermenetzdlg::HTMLCheckBoxRLgleichVLClick);
  const auto verbinde = [this](QPushButton* loeschen, QPushButton* hinzu, TNetzRaster* raster) {
    connect(loeschen, &QPushButton::clicked, this, [this, raster] { Rohrabschnittloeschen(*raster); });
    connect(hinzu, &QPushButton::clicked, this, [this, raster] { Rohrabschnitthinzufuegen(*raster); });
    // The Insert key shares the button's handler. The Delete key needs one of its own, since the
    // grid has then removed the row already and a second removal would take another one.
    connect(raster, &TNetzRaster::Einfuegen, this, [this, raster] { Rohrabschnitthinzufuegen(*raster); });
    connect(raster, &TNetzRaster::Loeschen, this, [this, raster] { NachLoeschen(*raster); });
    connect(raster, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* zelle) {
      // Must come before getdata, so that an unreadable text has given way to the kept value by
      // the time the grid is read.
      UebernimmZahlzelle(*zelle);
      getdata();
      zeigeStatus();
    });
  };
  verbinde(btnVLRohrabschnittloeschen, BtnVLRohrabschnitthinzufuegen, AdvStringGridVL);
  verbinde(BtnRLRohrabschnittloeschen, BtnVLRohrabschnitt, AdvStringGridRL);

  BtnSchliessen->hide();
  Btnspeichern->hide();
  FormCreate();
}

TNetzRaster* Twaermenetzdlg::neuesRaster(const char* name) {
  auto* raster = Benannt(new TNetzRaster, name);
  // The unit on a line of its own under the caption, in the header's two
  // lines.
  QStringList kopf{QString()};
  for (const char* text : {N_("RohlaEnge"), N_("Durchmesser"), N_("Wanddicke"), N_("DaEmmdicke")})
    kopf << QtText(Uebersetze(text) + "\n[m]");
  // Together with the empty caption of the number column and the four lengths this makes seven
  // captions, one for each of TNetzRaster::Spalten.
  kopf << QtText(_("Lambda DaEmmung") + "\n[W/mK]") << QtText(_("Verlegung"));
  raster->setHorizontalHeaderLabels(kopf);
  raster->horizontalHeader()->setFixedHeight(KopfHoehe);
  raster->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  raster->verticalHeader()->hide();
  raster->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The grid owns the delegate as its parent; the delegate only refers to the dialog's
  // m_verlegung.
  raster->setItemDelegateForColumn(TNetzRaster::SpalteVerlegung, new TVerlegungDelegate(m_verlegung, raster));
  return raster;
}

Twaermenetz& Twaermenetzdlg::netz() const {
  auto* n = dynamic_cast<Twaermenetz*>(Komponente());
  // Also thrown when no component is bound, as the cast of a null pointer gives null; FormShow and
  // getdata test for that before they come here.
  if (n == nullptr) throw std::logic_error("Twaermenetzdlg: die Komponente ist kein WaErmenetz");
  return *n;
}

void Twaermenetzdlg::FormShow() {
  if (Komponente() == nullptr) return TParameterDlggross::FormShow();
  // The network's name titles the flow page, and the same name with " -" and the translated "RL"
  // the return page: "Solarnetz" gives "Solarnetz -RL" where the text has no translation.
  std::string name = Uebersetze(netz().getKennungPtr()->Name.str());
  if (name.empty()) name = _("Netz");
  PageControl1->setTabText(PageControl1->indexOf(TabSheet3), QtText(name));
  PageControl1->setTabText(PageControl1->indexOf(TSSolarnetzRL), QtText(name + " -" + _("RL")));
  TParameterDlggross::FormShow();
}

void Twaermenetzdlg::fuelleRaster(TNetzRaster& raster, const TRohrabschnitt* abschnitte) {
  // The sections passed in lie in m_kopie. An itemChanged during the filling would run getdata,
  // which zeroes and rewrites those very sections while the loop still reads them.
  const QSignalBlocker sperre(raster);
  raster.setRowCount(0);
  for (size_t i = 0; i < AbschnitteJeLeitung; ++i) {
    const TRohrabschnitt& a = abschnitte[i];
    // Length 0 marks an unused place. Gaps close up: lengths 73, 0, 50 become two rows, and the
    // next getdata stores them in places 0 and 1.
    if (a.Laenge == 0.0) continue;
    const int zeile = raster.rowCount();
    raster.insertRow(zeile);
    // Feld needs a section it may write to, so the values are read through a copy.
    TRohrabschnitt kopie = a;
    for (int spalte = 1; spalte <= 5; ++spalte) raster.setItem(zeile, spalte, Zahlzelle(Feld(kopie, spalte).lies()));
    raster.setItem(zeile, TNetzRaster::SpalteVerlegung, new QTableWidgetItem(QtText(m_verlegung.Text(a.Verlegung))));
  }
  nummeriere(raster);
  // Auto-sized, the number columns keep their captions whole; the laying
  // column is wider for its drop-down list.
  raster.resizeColumnsToContents();
  raster.setColumnWidth(TNetzRaster::SpalteVerlegung,
                        static_cast<int>(raster.columnWidth(TNetzRaster::SpalteVerlegung) * VerlegungFaktor));
  raster.setColumnWidth(0, std::max(NummernBreite, raster.columnWidth(0)));
}

void Twaermenetzdlg::nummeriere(TNetzRaster& raster) {
  const QSignalBlocker sperre(raster);
  for (int zeile = 0; zeile < raster.rowCount(); ++zeile) {
    auto* nummer = new QTableWidgetItem(QString::number(zeile + 1));
    // Without the editable flag the planner can select the number but not change it.
    nummer->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    raster.setItem(zeile, 0, nummer);
  }
}

void Twaermenetzdlg::leseRaster(const TNetzRaster& raster, TRohrabschnitt* abschnitte) const {
  // Fills only as many places as the grid has rows and leaves the others as they are; getdata
  // zeroes the block beforehand for that reason.
  const int zeilen = std::min<int>(raster.rowCount(), static_cast<int>(AbschnitteJeLeitung));
  for (int zeile = 0; zeile < zeilen; ++zeile) {
    TRohrabschnitt& a = abschnitte[zeile];
    for (int spalte = 1; spalte <= 5; ++spalte) Feld(a, spalte).schreibe(Zellwert(raster.item(zeile, spalte)));
    const QTableWidgetItem* verlegung = raster.item(zeile, TNetzRaster::SpalteVerlegung);
    a.Verlegung = m_verlegung.Art(verlegung ? verlegung->text().toStdString() : std::string());
  }
}

void Twaermenetzdlg::setdata() {
  // Takes the whole block, so that values this dialog does not show survive when getdata writes
  // the block back.
  m_kopie = netz().Parameter();
  {
    const QSignalBlocker sperre(ComboBoxMetall);
    ComboBoxMetall->clear();
    ComboBoxMetall->addItem(QtText(_("Kupfer")));
    ComboBoxMetall->addItem(QtText(_("Stahl")));
    // A material number beyond the two entries selects nothing; getdata then sees index -1 and
    // leaves the number as it was.
    ComboBoxMetall->setCurrentIndex(m_kopie.Werkstoff < 2 ? m_kopie.Werkstoff : -1);
  }
  setAdvNeditData(*AdvNEditAnzArm, QUEL_FELDBEZUG(m_kopie.AnzahlArmaturen), 1, 0, 0);
  setAdvNeditData(*AdvNEditVerlArrm, QUEL_FELDBEZUG(m_kopie.VerlustJeArmatur), 1, 0, 0);
  const bool gleich = netz().RuecklaufGleichVorlauf();
  HTMLCheckBoxRLgleichVL->setChecked(gleich);
  fuelleRaster(*AdvStringGridVL, m_kopie.Vorlauf);
  fuelleRaster(*AdvStringGridRL, m_kopie.Ruecklauf);
  zeigeStatus();
  PageControl1->setTabVisible(PageControl1->indexOf(TSSolarnetzRL), !gleich);
}

void Twaermenetzdlg::getdata() {
  if (Komponente() == nullptr) return;
  getAdvNeditData(*AdvNEditAnzArm, QUEL_FELDBEZUG(m_kopie.AnzahlArmaturen), 1, 0, 0);
  getAdvNeditData(*AdvNEditVerlArrm, QUEL_FELDBEZUG(m_kopie.VerlustJeArmatur), 1, 0, 0);
  if (ComboBoxMetall->currentIndex() >= 0) m_kopie.Werkstoff = static_cast<uint8_t>(ComboBoxMetall->currentIndex());
  // Clears the places behind the last row. After deleting one of three sections, place 2 would
  // otherwise keep its old length and still count in the totals.
  std::memset(m_kopie.Vorlauf, 0, sizeof m_kopie.Vorlauf);
  std::memset(m_kopie.Ruecklauf, 0, sizeof m_kopie.Ruecklauf);
  leseRaster(*AdvStringGridVL, m_kopie.Vorlauf);
  // With the box ticked both lines are read from the flow grid, and the return grid's own content
  // plays no part.
  leseRaster(HTMLCheckBoxRLgleichVL->isChecked() ? *AdvStringGridVL : *AdvStringGridRL, m_kopie.Ruecklauf);
  netz().Parameter() = m_kopie;
}

void Twaermenetzdlg::zeigeStatus() {
  const TNetzSummen s = Twaermenetz::Summen(m_kopie);
  LabellaengeNetz->setText(QtText(WertMitEinheit("l", -1, s.Laenge)));
  LabelVolumen->setText(QtText(WertMitEinheit("Liter", -1, s.Volumen)));
  LabelVerluste->setText(QtText(WertMitEinheit("spVer", -1, s.Verlust)));
}

void Twaermenetzdlg::wendeGleichheitAn() {
  if (!HTMLCheckBoxRLgleichVL->isChecked()) return;
  TNetzRaster& vl = *AdvStringGridVL;
  TNetzRaster& rl = *AdvStringGridRL;
  const QSignalBlocker sperre(rl);
  // Brings the hidden return grid to the flow grid's size first; setItem needs the rows to exist.
  rl.setRowCount(vl.rowCount());
  for (int zeile = 0; zeile < vl.rowCount(); ++zeile)
    for (int spalte = 0; spalte < TNetzRaster::Spalten; ++spalte)
      rl.setItem(zeile, spalte, vl.item(zeile, spalte) ? vl.item(zeile, spalte)->clone() : nullptr);
  for (int spalte = 0; spalte < TNetzRaster::Spalten; ++spalte) rl.setColumnWidth(spalte, vl.columnWidth(spalte));
}

void Twaermenetzdlg::nachAenderung(TNetzRaster& raster) {
  // Numbers come first, because the copy for the return grid takes the number column along;
  // getdata and the totals follow once both grids stand.
  nummeriere(raster);
  if (&raster == AdvStringGridVL) wendeGleichheitAn();
  getdata();
  zeigeStatus();
}

void Twaermenetzdlg::Rohrabschnitthinzufuegen(TNetzRaster& raster) {
  // A line holds no more sections than its block has room for.
  if (raster.rowCount() >= static_cast<int>(AbschnitteJeLeitung)) return;
  {
    const QSignalBlocker sperre(raster);
    // The new row goes to the end, wherever the selection is.
    const int zeile = raster.rowCount();
    raster.insertRow(zeile);
    for (int spalte = 1; spalte < TNetzRaster::Spalten; ++spalte) {
      const QTableWidgetItem* oben = zeile > 0 ? raster.item(zeile - 1, spalte) : nullptr;
      // The clone brings the kept value along, so the new section equals the one above beyond the
      // three decimals shown. Without a row above, it starts with zeros, laid in the ground.
      // Column 0 is left to nummeriere.
      QTableWidgetItem* neu = oben ? oben->clone()
                              : spalte == TNetzRaster::SpalteVerlegung
                                  ? new QTableWidgetItem(QtText(m_verlegung.Text(VerlegtImErdreich)))
                                  : Zahlzelle(0.0);
      raster.setItem(zeile, spalte, neu);
    }
  }
  nachAenderung(raster);
}

void Twaermenetzdlg::Rohrabschnittloeschen(TNetzRaster& raster) {
  // The header counts as a row: one section always stays.
  if (raster.rowCount() + 1 <= 2) return;
  // Selecting a row selects all its cells, so the same row number comes up several times; the set
  // keeps it once.
  std::set<int> zeilen;
  for (const QTableWidgetItem* zelle : raster.selectedItems()) zeilen.insert(zelle->row());
  if (zeilen.empty()) {
    ZeigeNachricht("No Row selected");
    return;
  }
  // With several rows selected nothing is deleted, and no message appears.
  if (zeilen.size() != 1) return;
  {
    const QSignalBlocker sperre(raster);
    raster.removeRow(*zeilen.begin());
  }
  nachAenderung(raster);
}

void Twaermenetzdlg::NachLoeschen(TNetzRaster& raster) { nachAenderung(raster); }

void Twaermenetzdlg::HTMLCheckBoxRLgleichVLClick() {
  // Ticking overwrites the return grid with the flow grid's rows. Unticking copies nothing: the
  // return page appears and getdata reads the return line from its own grid.
  wendeGleichheitAn();
  PageControl1->setTabVisible(PageControl1->indexOf(TSSolarnetzRL), !HTMLCheckBoxRLgleichVL->isChecked());
  getdata();
  zeigeStatus();
}

void ZeigeWaermenetzdlg(TAbstractKomp& komponente, int32_t& code, void*) {
  // If no window can be shown, the function ends before building the dialog, and code keeps what
  // FensterMoeglich left in it.
  if (!FensterMoeglich(code)) return;
  Twaermenetzdlg dialog;
  // Binding has to come before showing, as FormShow and setdata read the network from the bound
  // component.
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
