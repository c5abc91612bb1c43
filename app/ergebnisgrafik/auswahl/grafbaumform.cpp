/*
 * Lets the user tick result columns for a graphic in a modal window and hands back their short
 * names. Waehle creates the window and has LadeStruktur read the structure before it is shown;
 * FormShow then ticks the previous choice. The Gewaehlt flag in the caller's column vector is the
 * one shared state: each list is a view rebuilt from it, and ticking a row writes it. Rows carry
 * the column's index, tree items the address of their node in m_baum. While m_ereignisse is false,
 * the handlers ignore changes the code makes itself.
 */
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <filesystem>

#include "app/ergebnisgrafik/auswahl/kurvenauswahlsavedlg.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/dropdownbreite.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/signalton.h"

namespace {

constexpr int SpalteRolle = Qt::UserRole;      // index of the column in the column list
constexpr int KnotenRolle = Qt::UserRole + 1;  // the tree node of a tree item

// A row of a result list, ordered by the text of the list's sort column,
// letter case ignored.
class TListenzeile : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // An item that is not in a list has no sort column and is compared by column 0. Descending order
  // needs no code of its own, as Qt uses this operator for both directions.
  bool operator<(const QTreeWidgetItem& andere) const override {
    const int spalte = treeWidget() != nullptr ? treeWidget()->sortColumn() : 0;
    return VergleicheListentexte(StdText(text(spalte)), StdText(andere.text(spalte))) < 0;
  }
};

// Ticked rows of a result list are drawn without the selection's highlight.
class TOhneMarkierungBeiHaken : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The check box sits in column 0, so the other cells of the row ask that sibling for its state;
  // otherwise just the first cell would lose the highlight.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.siblingAtColumn(0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
      option->state &= ~QStyle::State_Selected;
  }
};

// Builds one of the four lists, owned by `eltern`. With `ergebnisse` it becomes a result list with
// multiple selection and a clickable header. Qt's automatic sorting stays off: the order changes
// when sortByColumn is called, so rows do not move while a list is being filled.
QTreeWidget* baueListe(QWidget* eltern, const char* name, const QStringList& kopf, bool ergebnisse) {
  auto* liste = new QTreeWidget(eltern);
  liste->setObjectName(QString::fromLatin1(name));
  liste->setRootIsDecorated(false);
  liste->setUniformRowHeights(true);
  liste->setColumnCount(static_cast<int>(kopf.size()));
  liste->setHeaderLabels(kopf);
  liste->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste->setSelectionMode(ergebnisse ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
  // Without tracking, mouse moves arrive only while a button is held, and the hint of zeigeHinweis
  // would not follow the pointer.
  liste->viewport()->setMouseTracking(true);
  if (ergebnisse) {
    liste->header()->setSectionsClickable(true);
    liste->header()->setSortIndicatorShown(true);
    liste->setItemDelegate(new TOhneMarkierungBeiHaken(liste));
  }
  return liste;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int rnd(double wert) { return static_cast<int>(std::nearbyint(wert)); }

void fehlerbox(const std::string& text) {
  Piep();
  MeldungsDialog(text, mtError, mbOKOnly, 0, mbOK);
}

}  // namespace

// Builds the widgets first and connects them afterwards, so that signals sent during construction,
// such as currentChanged on the first addTab, reach no handler.
TGrafBaumForm::TGrafBaumForm(QWidget* eltern) : TNubForm(eltern) {
  setObjectName(QStringLiteral("TGrafBaumForm"));
  setWindowTitle(QtText(_("Ergebnisse anzeigen")));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  auto* spalte = new QVBoxLayout(this);

  m_seiten = new QTabWidget(this);
  m_seiten->setObjectName(QStringLiteral("PageControl1"));
  const QStringList ergebniskopf = {QtText(_("verfuEgbare Ergebnisse")), QtText(_("Grafik - Legende")),
                                    QtText(_("Einheit"))};
  const QStringList auswahlkopf = {QtText(_("Auswahl"))};

  auto* seite1 = new QSplitter(m_seiten);
  seite1->setObjectName(QStringLiteral("TabSheet1"));
  m_baumansicht = new QTreeWidget(seite1);
  m_baumansicht->setObjectName(QStringLiteral("GrafTreeView"));
  m_baumansicht->setHeaderHidden(true);
  // Long designations scroll rather than being cut.
  m_baumansicht->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_baumansicht->header()->setStretchLastSection(false);
  m_baumansicht->viewport()->setMouseTracking(true);
  auto* panel1 = new QWidget(seite1);
  panel1->setObjectName(QStringLiteral("Panel1"));
  // Tracked so that a move across this panel hides the hint left over from a selection list.
  panel1->setMouseTracking(true);
  auto* panel1Layout = new QVBoxLayout(panel1);
  panel1Layout->setContentsMargins(0, 0, 0, 0);
  // The index in m_listen carries meaning: 0 and 1 are the result and selection list of the first
  // page, 2 and 3 those of the second. ergebnisListe, auswahlListe, SchalteZeile and the sorting
  // rely on it.
  m_listen[0] = baueListe(panel1, "ListView1", ergebniskopf, true);
  panel1Layout->addWidget(m_listen[0]);
  m_listen[1] = baueListe(seite1, "ListView2", auswahlkopf, false);
  // The three already have the splitter as parent or ancestor; adding them explicitly fixes the
  // order to which the stretch factors below refer by index.
  seite1->addWidget(m_baumansicht);
  seite1->addWidget(panel1);
  seite1->addWidget(m_listen[1]);
  seite1->setStretchFactor(0, 3);
  seite1->setStretchFactor(1, 5);
  seite1->setStretchFactor(2, 2);

  auto* seite2 = new QSplitter(m_seiten);
  seite2->setObjectName(QStringLiteral("TabSheet2"));
  m_listen[2] = baueListe(seite2, "ListView3", ergebniskopf, true);
  m_listen[3] = baueListe(seite2, "ListView4", auswahlkopf, false);
  seite2->addWidget(m_listen[2]);
  seite2->addWidget(m_listen[3]);
  seite2->setStretchFactor(0, 7);
  seite2->setStretchFactor(1, 2);
  m_seiten->addTab(seite1, QtText(_("Auswahl der verfuEgbaren Ergebnisse uEber Projektbaum")));
  m_seiten->addTab(seite2, QtText(_("Auflistung aller verfuEgbaren Ergebnisse ")));
  spalte->addWidget(m_seiten, 1);

  auto* panel2 = new QWidget(this);
  panel2->setObjectName(QStringLiteral("Panel2"));
  // Two rows, so that the texts keep their room in a narrow window.
  auto* unten = new QGridLayout(panel2);
  // Takes the text untranslated and translates it here, so callers pass it marked with N_ instead
  // of translated with _.
  const auto knopf = [panel2](const char* name, const char* text) {
    auto* k = new QPushButton(QtText(Uebersetze(text)), panel2);
    k->setObjectName(QString::fromLatin1(name));
    return k;
  };
  QPushButton* zurueck = knopf("BtnAuswahlZurueck", N_("Auswahl zuruEcksetzen"));
  QPushButton* loeschen = knopf("BtnAuswahlloeschen", N_(" Auswahl loEschen"));
  QPushButton* speichern = knopf("BTnAuswahlspeichern", N_("aktuelle Auswahl speichern"));
  auto* panelLaden = new QWidget(panel2);
  panelLaden->setObjectName(QStringLiteral("PanelLaden"));
  auto* laden = new QHBoxLayout(panelLaden);
  laden->setContentsMargins(0, 0, 0, 0);
  auto* label1 = new QLabel(QtText(_("Auswahl laden")), panelLaden);
  label1->setObjectName(QStringLiteral("Label1"));
  m_laden = new QComboBox(panelLaden);
  m_laden->setObjectName(QStringLiteral("CBAuswahlLaden"));
  m_laden->setMinimumWidth(200);
  laden->addWidget(label1);
  laden->addWidget(m_laden);
  QPushButton* ok = knopf("BtnOk", N_("OK"));
  ok->setDefault(true);
  QPushButton* abbrechen = knopf("BtnCancel", N_("Abbrechen"));
  auto* auswahlknoepfe = new QHBoxLayout;
  for (QPushButton* k : {zurueck, loeschen, speichern}) auswahlknoepfe->addWidget(k);
  auswahlknoepfe->addStretch(1);
  unten->addLayout(auswahlknoepfe, 0, 0, 1, 4);
  unten->addWidget(panelLaden, 1, 0);
  // The empty column 1 takes the spare width and so pushes OK and Abbrechen to the right edge.
  unten->setColumnStretch(1, 1);
  unten->addWidget(ok, 1, 2);
  unten->addWidget(abbrechen, 1, 3);
  spalte->addWidget(panel2);

  // The label belongs to no layout, because zeigeHinweis places it freely over the other widgets.
  m_hinweis = new QLabel(this);
  m_hinweis->setObjectName(QStringLiteral("MyHint"));
  m_hinweis->setAlignment(Qt::AlignCenter);
  m_hinweis->setStyleSheet(QStringLiteral("background: #ffffe1; border: 1px solid black;"));
  m_hinweis->hide();

  connect(ok, &QPushButton::clicked, this, [this] { BtnOkClick(); });
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  connect(zurueck, &QPushButton::clicked, this, [this] { BtnAuswahlZurueckClick(); });
  connect(loeschen, &QPushButton::clicked, this, [this] { BtnAuswahlloeschenClick(); });
  connect(speichern, &QPushButton::clicked, this, [this] { BTnAuswahlspeichernClick(); });
  // activated is sent for a user's choice only. With currentIndexChanged, refilling the box in
  // LadeAuswahlliste would itself trigger loading.
  connect(m_laden, &QComboBox::activated, this, [this] { CBAuswahlLadenChange(); });
  connect(m_seiten, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
  // The second page lists the results of the whole tree, so a change of the current node matters
  // on the first page alone.
  connect(m_baumansicht, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* knoten) {
    if (m_seiten->currentIndex() == 0) GrafTreeViewChange(knoten);
  });
  for (QTreeWidget* liste : m_listen) {
    // itemClicked reports a click anywhere in the row, so the whole row works as a check box.
    connect(liste, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* zeile) { SchalteZeile(zeile); });
    // The filter is needed on both objects: key presses go to the list, mouse moves to its
    // viewport.
    liste->installEventFilter(this);
    liste->viewport()->installEventFilter(this);
  }
  for (QTreeWidget* liste : {m_listen[0], m_listen[2]})
    connect(liste->header(), &QHeaderView::sectionClicked, this, [this](int s) { Sortiere(s); });
  m_baumansicht->viewport()->installEventFilter(this);
  panel1->installEventFilter(this);
  for (QSplitter* teiler : {seite1, seite2})
    connect(teiler, &QSplitter::splitterMoved, m_hinweis, &QWidget::hide);

  // This is the item wurzel() returns. It has to exist before LadeStruktur or FormShow runs, since
  // both use it without a null check.
  new QTreeWidgetItem(m_baumansicht, {QtText(_("Ergebnisse"))});
  resize(1100, 650);
  setWindowState(windowState() | Qt::WindowMaximized);
  FormCreate();
}

TGrafBaumForm::~TGrafBaumForm() = default;

// Together with auswahlListe this picks the pair of the visible page; an index other than 1 counts
// as the first page.
QTreeWidget* TGrafBaumForm::ergebnisListe() const { return m_seiten->currentIndex() == 1 ? m_listen[2] : m_listen[0]; }
QTreeWidget* TGrafBaumForm::auswahlListe() const { return m_seiten->currentIndex() == 1 ? m_listen[3] : m_listen[1]; }
QTreeWidgetItem* TGrafBaumForm::wurzel() const { return m_baumansicht->topLevelItem(0); }

// Reads the structure file and builds the tree from it. An unreadable or empty file, or lines that
// yield no tree, give a message and false, with m_spalten left null so that the handlers do
// nothing. On success the window keeps the address of `spalten`, which therefore must outlive it
// and must not be replaced meanwhile.
bool TGrafBaumForm::LadeStruktur(const std::string& datei, std::vector<TErgSpalte>& spalten,
                                 const std::vector<std::string>& vorherige) {
  Ergebnisliste = vorherige;
  // Set to null before the tree is emptied: removing items can change the current one, and
  // GrafTreeViewChange would then follow addresses of the old structure.
  m_spalten = nullptr;
  QTreeWidgetItem* w = wurzel();
  // takeChildren passes ownership to the caller, so the items are deleted here, before m_baum is
  // rebuilt and the addresses they carry become invalid.
  qDeleteAll(w->takeChildren());
  w->setData(0, KnotenRolle, QVariant());
  std::vector<std::string> zeilen;
  const bool gelesen = LeseStrukturzeilen(datei, zeilen) && !zeilen.empty();
  if (!gelesen || !BaueStrukturbaum(zeilen, spalten.size(), m_baum)) {
    m_baum = {};
    MeldungsDialog(_("Dateiheader unguEltig"), mtError, mbOKOnly, 0, mbOK);
    return false;
  }
  // The first line holds the designation of the installation; it is translated and cut to 255
  // characters.
  Anlagenbezeichnung = Utf8ErsteZeichen(UebersetzeZusammengesetzt(OhneAnfuehrungszeichen(Trim(zeilen.front()))), 255);
  // The texts for translation are expected beside the structure file under the same name:
  // "lauf.txt" would lead to "lauf.xml".
  m_uebersetzer =
      std::make_unique<TUebersetzeErgRec>(std::filesystem::path(datei).replace_extension(".xml").string());
  // Set after the translator exists, because the functions that fill the lists test only m_spalten
  // and then use both.
  m_spalten = &spalten;
  // The node's address is stored as a number. It stays valid as long as m_baum and the child lists
  // in it are not changed.
  w->setData(0, KnotenRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&m_baum)));
  for (const TStrukturknoten& kind : m_baum.Kinder) baueZweige(w, kind);
  m_baumansicht->expandAll();
  if (w->childCount() > 0) m_baumansicht->setCurrentItem(w->child(0));
  return true;
}

// Adds the node and, recursively, its children in file order. The parameter must refer to the node
// inside m_baum: the address of a copy would dangle once the call returns.
void TGrafBaumForm::baueZweige(QTreeWidgetItem* eltern, const TStrukturknoten& knoten) {
  auto* zweig = new QTreeWidgetItem(eltern, {QtText(m_uebersetzer->Uebersetze(knoten.Text))});
  zweig->setData(0, KnotenRolle, QVariant::fromValue(reinterpret_cast<quintptr>(&knoten)));
  for (const TStrukturknoten& kind : knoten.Kinder) baueZweige(zweig, kind);
}

void TGrafBaumForm::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

// Puts the window into its starting state from Ergebnisliste: saved selections, ticks, sorting by
// the first column ascending. It runs on showing and again from CBAuswahlLadenChange, so loading a
// selection resets the sorting too.
void TGrafBaumForm::FormShow() {
  TNubForm::FormShow();
  m_sortSpalte = 0;
  m_sortRichtung = 1;
  m_ereignisse = false;
  LadeAuswahlliste();
  wurzel()->setText(0, QtText(_("Ergebnisse")));
  if (m_spalten != nullptr) MarkiereKurznamen(*m_spalten, Ergebnisliste);
  // Has to be true again before PageControl1Change, as ZeigeAuswahl would otherwise return without
  // filling the selection list.
  m_ereignisse = true;
  // Before this is set, fuelleListe leaves the rows in structure order and Sortiere ignores clicks
  // on the header.
  m_sortieren = true;
  if (wurzel()->childCount() > 0) m_baumansicht->setCurrentItem(wurzel()->child(0));
  // Called explicitly because setCurrentItem sends no signal when that item is already the current
  // one, and the ticks would stay outdated.
  PageControl1Change();
}

// Refills both lists of the visible page. Ticks made on one page go into the flags, not into the
// rows of the other page, so the lists have to be rebuilt on a page change.
void TGrafBaumForm::PageControl1Change() {
  GrafTreeViewChange(m_seiten->currentIndex() == 1 ? wurzel() : m_baumansicht->currentItem());
  ZeigeAuswahl();
}

void TGrafBaumForm::GrafTreeViewChange(QTreeWidgetItem* knoten) {
  if (m_spalten == nullptr) return;
  QTreeWidget& liste = *ergebnisListe();
  if (m_seiten->currentIndex() == 1) {
    fuelleListe(liste, m_baum);
    return;
  }
  // The root also carries a node address but is treated like no choice: on the first page it gives
  // an empty list.
  const QVariant daten = knoten != nullptr && knoten != wurzel() ? knoten->data(0, KnotenRolle) : QVariant();
  if (!daten.isValid()) {
    liste.clear();
    return;
  }
  fuelleListe(liste, *reinterpret_cast<const TStrukturknoten*>(daten.value<quintptr>()));
}

// Shows the columns named by this node itself; it does not descend to the children. Ticks come
// from the flags, so the rows may be thrown away and rebuilt at will.
void TGrafBaumForm::fuelleListe(QTreeWidget& liste, const TStrukturknoten& knoten) {
  // The former state is saved and put back at the end instead of being set to true, so a caller
  // that has switched the events off finds them still off.
  const bool ereignisse = std::exchange(m_ereignisse, false);
  liste.clear();
  for (size_t index : knoten.Spalten) {
    if (index >= m_spalten->size()) continue;
    const TErgSpalte& s = (*m_spalten)[index];
    if (IstKollektorMaximum(s.Kurzname)) continue;
    auto* zeile = new TListenzeile(&liste, {QtText(m_uebersetzer->Uebersetze(s.Langname)),
                                            QtText(m_uebersetzer->Uebersetze(s.Kurzname)),
                                            QtText(AnzeigeeinheitDerSpalte(s))});
    // Without ItemIsUserCheckable Qt does not switch the box itself. If it did, a click on the box
    // would be undone at once by SchalteZeile.
    zeile->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    zeile->setCheckState(0, s.Gewaehlt != 0 ? Qt::Checked : Qt::Unchecked);
    // The index in the column vector, not the row number, because sorting and skipped columns make
    // the two differ.
    zeile->setData(0, SpalteRolle, static_cast<qulonglong>(index));
  }
  // The first column fits its longest text; the others get the width of their heading plus 24
  // pixels, however long their contents are.
  liste.resizeColumnToContents(0);
  for (int k = 1; k < liste.columnCount(); ++k)
    liste.setColumnWidth(k, liste.header()->fontMetrics().horizontalAdvance(liste.headerItem()->text(k)) + 24);
  if (m_sortieren) liste.sortByColumn(m_sortSpalte, m_sortRichtung > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  m_ereignisse = ereignisse;
}

// Rebuilds the selection list of the visible page from the flags, in the order of the columns and
// not of the ticking. The clear() deletes the former rows, so pointers to them are invalid
// afterwards.
void TGrafBaumForm::ZeigeAuswahl() {
  if (!m_ereignisse || m_spalten == nullptr) return;
  QTreeWidget& liste = *auswahlListe();
  m_ereignisse = false;
  liste.clear();
  liste.setColumnWidth(0, liste.viewport()->width());
  for (size_t i = 0; i < m_spalten->size(); ++i) {
    const TErgSpalte& s = (*m_spalten)[i];
    if (s.Gewaehlt == 0) continue;
    auto* zeile = new QTreeWidgetItem(&liste, {QtText(m_uebersetzer->Uebersetze(s.Kurzname))});
    zeile->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    zeile->setCheckState(0, Qt::Checked);
    zeile->setData(0, SpalteRolle, static_cast<qulonglong>(i));
  }
  m_ereignisse = true;
}

// Carries a row's tick over to the column's flag and brings the lists into line. Rows without an
// index, or with one beyond the columns, are ignored, as is a tick that already matches the flag.
void TGrafBaumForm::spalteFolgt(QTreeWidgetItem* zeile) {
  const QVariant daten = zeile != nullptr ? zeile->data(0, SpalteRolle) : QVariant();
  if (!daten.isValid() || m_spalten == nullptr) return;
  const auto index = static_cast<size_t>(daten.toULongLong());
  if (index >= m_spalten->size()) return;
  const uint8_t haken = zeile->checkState(0) == Qt::Checked ? 1 : 0;
  TErgSpalte& s = (*m_spalten)[index];
  if (s.Gewaehlt == haken) return;
  s.Gewaehlt = haken;
  // Unticking in the selection list has to show in the result list as well. The search covers the
  // rows now listed; a column of another tree node has none there, and its flag is enough for the
  // next filling.
  if (haken == 0 && zeile->treeWidget() == auswahlListe()) {
    // Untick the column's row of the result list too.
    QTreeWidget& ergebnisse = *ergebnisListe();
    m_ereignisse = false;
    for (int i = 0; i < ergebnisse.topLevelItemCount(); ++i) {
      QTreeWidgetItem* e = ergebnisse.topLevelItem(i);
      if (e->data(0, SpalteRolle).toULongLong() == index) e->setCheckState(0, Qt::Unchecked);
    }
    m_ereignisse = true;
  }
  // If `zeile` came from the selection list it is deleted by this call, so nothing may use it
  // afterwards, here or in the callers.
  ZeigeAuswahl();
}

void TGrafBaumForm::ListView1Change(QTreeWidgetItem* zeile) {
  if (m_ereignisse) spalteFolgt(zeile);
}

void TGrafBaumForm::ListView2Change(QTreeWidgetItem* zeile) {
  if (m_ereignisse) spalteFolgt(zeile);
}

// Common path of a click and the space bar: it switches the box, and the handler of the list then
// derives the flag from it. A null row, such as the current item of an empty list, is accepted.
void TGrafBaumForm::SchalteZeile(QTreeWidgetItem* zeile) {
  if (zeile == nullptr || !m_ereignisse) return;
  QTreeWidget* liste = zeile->treeWidget();
  zeile->setCheckState(0, zeile->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  if (liste == m_listen[0] || liste == m_listen[2]) ListView1Change(zeile);
  else ListView2Change(zeile);
}

// A second click on the same heading reverses the order, another heading starts ascending: from
// column 0 ascending, a click on 0 gives descending, then one on 2 gives column 2 ascending. The
// lists of both pages are sorted, so they agree after a page change.
void TGrafBaumForm::Sortiere(int spalte) {
  if (!m_sortieren) return;
  m_sortRichtung = spalte == m_sortSpalte ? -m_sortRichtung : 1;
  m_sortSpalte = spalte;
  for (QTreeWidget* liste : {m_listen[0], m_listen[2]})
    liste->sortByColumn(m_sortSpalte, m_sortRichtung > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TGrafBaumForm::LadeAuswahlliste() {
  m_laden->clear();
  for (const std::string& name : GespeicherteAuswahlen(TIniDatei(GrafIniDatei()))) m_laden->addItem(QtText(name));
  passeDropdownBreiteAn(*m_laden);
  // Filling an empty box makes its first entry current, which would look as if that selection had
  // been loaded.
  m_laden->setCurrentIndex(-1);
}

// Accepts between 1 and MaxKurven ticked rows. Counting the selection list is enough, because it
// holds a row for each flagged column, including those of other tree nodes. A refusal leaves the
// window open.
void TGrafBaumForm::BtnOkClick() {
  QTreeWidget& liste = *auswahlListe();
  int gewaehlt = 0;
  for (int i = 0; i < liste.topLevelItemCount(); ++i)
    if (liste.topLevelItem(i)->checkState(0) == Qt::Checked) ++gewaehlt;
  if (gewaehlt > MaxKurven) return fehlerbox(_("Es koEnnen maximal 8 Kurven ausgewaEhlt werden "));
  if (gewaehlt == 0) return fehlerbox(_("Es muSZ mindestens 1 Kurve ausgewaEhlt werden "));
  if (m_spalten != nullptr) Ergebnisliste = GewaehlteKurznamen(*m_spalten);
  accept();
}

// Clears the flags by way of the selection list, which has a row for each ticked column. The
// remaining ticks in the result lists disappear when PageControl1Change rebuilds them from the
// flags.
void TGrafBaumForm::BtnAuswahlZurueckClick() {
  if (!m_ereignisse || m_spalten == nullptr) return;
  m_ereignisse = false;
  for (QTreeWidget* liste : {m_listen[0], m_listen[2]})
    if (QTreeWidgetItem* zeile = liste->currentItem()) zeile->setCheckState(0, Qt::Unchecked);
  QTreeWidget& auswahl = *auswahlListe();
  while (auswahl.topLevelItemCount() > 0) {
    // takeTopLevelItem hands the row over to the caller; the unique_ptr deletes it at the end of
    // the pass.
    std::unique_ptr<QTreeWidgetItem> zeile(auswahl.takeTopLevelItem(0));
    const auto index = static_cast<size_t>(zeile->data(0, SpalteRolle).toULongLong());
    if (index < m_spalten->size()) (*m_spalten)[index].Gewaehlt = 0;
  }
  m_ereignisse = true;
  PageControl1Change();
}

void TGrafBaumForm::BTnAuswahlspeichernClick() {
  if (m_spalten == nullptr) return;
  m_ereignisse = false;
  // The selection now shown in the box is offered as the name, so saving it again needs no typing.
  const std::string vorschlag = m_laden->currentIndex() >= 0 ? StdText(m_laden->currentText()) : std::string();
  // Declared outside the try block and still empty after an exception; the search below then
  // normally finds no entry and the box shows none.
  std::string name;
  try {
    TIniDatei ini(GrafIniDatei());
    name = SpeichereAuswahlMitNachfrage(ini, vorschlag, GewaehlteKurznamen(*m_spalten), FrageAuswahlname);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  LadeAuswahlliste();
  m_laden->setCurrentIndex(m_laden->findText(QtText(name)));
  m_ereignisse = true;
}

void TGrafBaumForm::CBAuswahlLadenChange() {
  if (!m_ereignisse || m_laden->currentIndex() < 0) return;
  // Copied first, because FormShow refills the box and the current text is lost.
  const std::string name = StdText(m_laden->currentText());
  // Must run while m_ereignisse is still true, otherwise it returns at once and the old ticks
  // remain. It leaves the events switched on, hence the assignment after it.
  BtnAuswahlZurueckClick();
  m_ereignisse = false;
  Ergebnisliste = LadeAuswahl(TIniDatei(GrafIniDatei()), name);
  FormShow();
  m_laden->setCurrentIndex(m_laden->findText(QtText(name)));
  m_ereignisse = true;
}

void TGrafBaumForm::BtnAuswahlloeschenClick() {
  if (!m_ereignisse) return;
  try {
    TIniDatei ini(GrafIniDatei());
    std::string name;
    // Leaves without a change if the question is cancelled or the name has no section in the file,
    // so a mistyped name does not reach the confirmation.
    if (!FrageAuswahlname(_("Kurvenauswahl loEschen"),
                          "\n" + _("Bitte waEhlen Sie die Kurvenauswahl aus, die geloEscht werden soll") + "\n",
                          GespeicherteAuswahlen(ini), name, false) ||
        !ini.SektionVorhanden(name))
      return;
    if (MeldungsDialog(Format(_("Soll die Auswahl %s wirklich geloEscht werden?"), {name}), mtConfirmation, mbYesNo,
                       0, mbNo) != mrYes)
      return;
    ini.LoescheSektion(name);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  // Also reached after an error, so the box shows what the file really holds.
  LadeAuswahlliste();
}

bool TGrafBaumForm::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    // Space ticks the current row as a click does; moving through a list does not.
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    auto* liste = qobject_cast<QTreeWidget*>(objekt);
    if (liste != nullptr && taste->key() == Qt::Key_Space) {
      SchalteZeile(liste->currentItem());
      // Reports the key as handled, so the list's own reaction to the space bar does not follow.
      return true;
    }
  } else if (ereignis->type() == QEvent::MouseMove) {
    // A move over a selection list updates the hint and one over another watched widget hides it.
    // The event is still passed on in both cases.
    if (objekt == m_listen[1]->viewport() || objekt == m_listen[3]->viewport()) {
      auto* liste = static_cast<QTreeWidget*>(objekt->parent());
      zeigeHinweis(*liste, static_cast<QMouseEvent*>(ereignis)->position().toPoint());
    } else {
      m_hinweis->hide();
    }
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

void TGrafBaumForm::zeigeHinweis(QTreeWidget& liste, QPoint punkt) {
  if (!m_ereignisse || m_spalten == nullptr) return;
  QTreeWidgetItem* zeile = liste.itemAt(punkt);
  const QVariant daten = zeile != nullptr ? zeile->data(0, SpalteRolle) : QVariant();
  // The number of columns stands for "no column", so an empty spot and an outdated index take the
  // same way out below.
  const auto index = daten.isValid() ? static_cast<size_t>(daten.toULongLong()) : m_spalten->size();
  if (index >= m_spalten->size()) {
    m_hinweis->hide();
    return;
  }
  const QString text = QtText(UebersetzeZusammengesetzt((*m_spalten)[index].Langname));
  const QFontMetrics masse(liste.font());
  // The factors leave a margin around the text: a font height of 15 gives 21, a text 100 pixels
  // wide gives 110.
  const int hoehe = rnd(1.4 * masse.height());
  const int breite = rnd(1.1 * masse.horizontalAdvance(text));
  const QPoint lage = liste.viewport()->mapTo(&liste, liste.visualItemRect(zeile).topLeft());
  const QPoint listenecke = liste.mapTo(this, QPoint(0, 0));
  const int x = lage.x(), y = lage.y(), d = rnd(1.3 * x);
  // Beside the row if that fits into the window, otherwise flush with its right edge. With a
  // window width of 1100, the list at 800, x = 10 and d = 13, a hint of 200 leaves 77 and starts
  // at 823; one of 300 is 23 too wide and starts at 800.
  const int links =
      width() - x - listenecke.x() - d - breite > 0 ? x + listenecke.x() + d : width() - breite;
  // Slightly below the row's top, or above it near the lower end: with a list height of 500, the
  // list at 30, d = 13 and a hint height of 21, y = 40 gives 83, while y = 440 falls short by 4
  // and gives 457.
  const int oben = liste.height() - y - listenecke.y() - d - hoehe > 0 ? y + listenecke.y() + d : y + listenecke.y() - d;
  m_hinweis->setText(text);
  m_hinweis->setGeometry(links, oben, breite, hoehe);
  m_hinweis->raise();
  m_hinweis->show();
}

// `ergebnis` is written after OK alone; on a failed load or Cancel it keeps its contents. The
// flags in `spalten`, in contrast, follow the ticks while the window is open.
bool TKurvenauswahlFenster::Waehle(const std::string& datei, std::vector<TErgSpalte>& spalten,
                                   const std::vector<std::string>& vorherige, std::vector<std::string>& ergebnis) {
  TGrafBaumForm fenster;
  if (!fenster.LadeStruktur(datei, spalten, vorherige)) return false;
  if (ZeigeModal(fenster) != QDialog::Accepted) return false;
  ergebnis = fenster.Ergebnisliste;
  return true;
}
