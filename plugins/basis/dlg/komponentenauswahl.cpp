/*
 * Dialog for browsing the product database: two trees, favourites and companies, decide which
 * products fill a table, and a proxy filter narrows that table by type, origin and search text.
 * The first show runs PrepareDialog, which sets up columns, icons and trees; the constructor
 * builds just the widgets. A click in a tree stores the node's ID in m_aktuellerKnoten, the Show
 * methods fetch the products, FillGrid writes them to m_modell and ApplySearch sets m_filter. Row
 * numbers in the handlers count the filtered rows. Changes to products or companies rebuild the
 * trees and then refill the table, and done() saves the favourites.
 */
#include "plugins/basis/dlg/komponentenauswahl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/marshaller.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/datenbankknopf.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/knotendelegat.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/produkteditoren.h"
#include "plugins/basis/produktsuche.h"

namespace {

// Column numbers of m_modell. PrepareDialog creates columns 0 and 1 itself and AddGridColumns
// appends the rest, so the configuration has to deliver company, type and name first and in this
// order; filter, sorting and captions all read the columns by these numbers.
constexpr int SpalteID = 0;
constexpr int SpalteEigen = 1;
constexpr int SpalteFirma = 2;
constexpr int SpalteTyp = 3;
constexpr int SpalteName = 4;
// Each tree node keeps its database ID under this role, because the visible text is a formatted
// caption and not a key. The two root nodes hold the markers Favoriten and Unternehmen instead of
// an ID.
constexpr int Datenrolle = Qt::UserRole + 1;

std::string dokumentenOrdner() {
  return StdText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

// A file name chosen in a file dialog of Qt's own, opened through ZeigeModal;
// empty when cancelled.
std::string waehleDatei(QWidget* eltern, bool speichern) {
  QFileDialog dialog(eltern, QtText(_(speichern ? "Komponentenexport" : "Komponentenimport")),
                     QtText(dokumentenOrdner()), QtText(_("QUEL Komponenten") + " (*.qcomp)"));
  // Qt's own dialog is needed so that ZeigeModal can run it like the program's other windows.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A name typed without an extension gets one: "fenster" is returned as "fenster.qcomp".
  dialog.setDefaultSuffix("qcomp");
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return StdText(dialog.selectedFiles().front());
}


}  // namespace

// All four criteria are stored before the filter is invalidated, so the rows are tested once
// against a consistent set and never against a mix of old and new values.
void TProduktfilter::Setze(const QString& typ, bool nurEigene, int suchspalte, const std::string& muster) {
  m_typ = typ;
  m_nurEigene = nurEigene;
  m_suchspalte = suchspalte;
  m_muster = muster;
  invalidateFilter();
}

// A row has to pass every test that is switched on. With type "Fenster" and own records wanted, a
// row with "fenster" and "True" goes on to the text search, while one with "False" is dropped
// before it. An empty type or an unset flag skips its test.
bool TProduktfilter::filterAcceptsRow(int zeile, const QModelIndex& eltern) const {
  const QAbstractItemModel& m = *sourceModel();
  auto text = [&](int spalte) { return m.index(zeile, spalte, eltern).data().toString(); };
  if (!m_typ.isEmpty() && text(SpalteTyp).compare(m_typ, Qt::CaseInsensitive) != 0) return false;
  // The column holds the words that FillGrid writes for the Userdefined flag, "True" or "False",
  // not a boolean value.
  if (m_nurEigene && text(SpalteEigen).compare("True", Qt::CaseInsensitive) != 0) return false;
  // The pattern arrives already normalised by ApplySearch; here it is matched against the one
  // column chosen for the search.
  return PasstZuSuchmuster(m_muster, StdText(text(m_suchspalte)));
}

// Configuration and repository pointers are dereferenced in the initialiser list, so the caller
// must have set both. The selection object has to outlive the dialog, which writes the chosen
// product into it. No data is read here; that waits for the first show.
TDlgComponentSelection::TDlgComponentSelection(TProduktauswahl& auswahl, QWidget* eltern)
    : TNubForm(eltern),
      m_auswahl(auswahl),
      m_konfiguration(*auswahl.Konfiguration),
      m_repository(*auswahl.Repository) {
  setObjectName("TDlgComponentSelection");
  setWindowTitle(QtText(_("Komponentenauswahl")));
  setMinimumSize(1024, 480);
  resize(1100, 600);
  // The filter gets its source before baueFenster hands the filter to the table view.
  m_filter.setSourceModel(&m_modell);
  baueFenster();
  FormCreate();
}

TDlgComponentSelection::~TDlgComponentSelection() = default;

// Creates every control before the first connect, since the handlers reach the controls through
// the member pointers. Nearly all handlers are wrapped by the local helper "sicher" or call
// SicherAusfuehren themselves.
void TDlgComponentSelection::baueFenster() {
  auto* layout = new QVBoxLayout(this);
  auto* oben = new QHBoxLayout;
  SpeedBtnAddToFavorites =
      Datenbankknopf(*this, "SpeedBtnAddToFavorites", "Zu Favoriten hinzufuEgen", "favoriten_hinzufuegen.png");
  SpeedBtnRemoveFromFavorites =
      Datenbankknopf(*this, "SpeedBtnRemoveFromFavorites", "Von Favoriten entfernen", "favoriten_loeschen.png");
  SpeedBtnEditCompany = Datenbankknopf(*this, "SpeedBtnEditCompany", "Unternehmen bearbeiten", "unternehmen.png");
  // No picture is named here because it depends on the configuration; PrepareDialog adds the icon
  // and the tool tip.
  SpeedBtnEditProduct = Datenbankknopf(*this, "SpeedBtnEditProduct", "Produkt bearbeiten", "");
  for (QToolButton* k : {SpeedBtnAddToFavorites, SpeedBtnRemoveFromFavorites, SpeedBtnEditCompany, SpeedBtnEditProduct})
    oben->addWidget(k);
  oben->addStretch(1);
  layout->addLayout(oben);

  auto* teiler = new QSplitter(Qt::Horizontal, this);
  auto* baeume = new QSplitter(Qt::Vertical, teiler);
  TreeviewFavorites = new QTreeWidget(baeume);
  TreeviewFavorites->setObjectName("TreeviewFavorites");
  TreeviewFavorites->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TreeviewCompanies = new QTreeWidget(baeume);
  TreeviewCompanies->setObjectName("TreeviewCompanies");
  for (QTreeWidget* baum : {TreeviewFavorites, TreeviewCompanies}) {
    baum->setHeaderHidden(true);
    baum->setFrameShape(QFrame::NoFrame);
    // The icon list is still empty at this point. LoadCompanyIcons later fills the same vector,
    // and the captions refer to its entries by index.
    baum->setItemDelegate(new TKnotenDelegat(baum, m_firmenIcons));
    baum->setContextMenuPolicy(Qt::CustomContextMenu);
  }
  auto* rechts = new QWidget(teiler);
  auto* rechtsLayout = new QVBoxLayout(rechts);
  rechtsLayout->setContentsMargins(0, 0, 0, 0);
  auto* suche = new QHBoxLayout;
  AdvComboBoxProductType = new QComboBox(rechts);
  AdvComboBoxProductType->setObjectName("AdvComboBoxProductType");
  AdvComboBoxSelectSearchColumn = new QComboBox(rechts);
  AdvComboBoxSelectSearchColumn->setObjectName("AdvComboBoxSelectSearchColumn");
  AdvEditSearchBox = new QLineEdit(rechts);
  AdvEditSearchBox->setObjectName("AdvEditSearchBox");
  SpeedBtnClearSearchField = Datenbankknopf(*rechts, "SpeedBtnClearSearchField", "Suche loeschen", "loeschen_grau.png");
  suche->addWidget(new QLabel(QtText(_("Produkttyp")), rechts));
  suche->addWidget(AdvComboBoxProductType);
  suche->addWidget(new QLabel(QtText(_("Suche in")), rechts));
  suche->addWidget(AdvComboBoxSelectSearchColumn);
  suche->addWidget(AdvEditSearchBox, 1);
  suche->addWidget(SpeedBtnClearSearchField);
  rechtsLayout->addLayout(suche);
  auto* haken = new QHBoxLayout;
  CheckBoxRegionFilter = new QCheckBox(QtText(_("Produktregionfilter")), rechts);
  CheckBoxRegionFilter->setObjectName("CheckBoxRegionFilter");
  CheckBoxRegionFilter->setChecked(true);
  CheckBoxUserdefinedProducts = new QCheckBox(QtText(_("Nur eigene DatensaEtze anzeigen")), rechts);
  CheckBoxUserdefinedProducts->setObjectName("CheckBoxUserdefinedProducts");
  haken->addWidget(CheckBoxRegionFilter);
  haken->addWidget(CheckBoxUserdefinedProducts);
  haken->addStretch(1);
  rechtsLayout->addLayout(haken);
  AdvStrGridProductData = new QTableView(rechts);
  AdvStrGridProductData->setObjectName("AdvStrGridProductData");
  // The view shows the filter and not m_modell, so every index it reports is a filter index and
  // fits Zelle and ZeilenID without conversion.
  AdvStrGridProductData->setModel(&m_filter);
  AdvStrGridProductData->setSelectionBehavior(QAbstractItemView::SelectRows);
  AdvStrGridProductData->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AdvStrGridProductData->setSortingEnabled(true);
  AdvStrGridProductData->setAlternatingRowColors(true);
  AdvStrGridProductData->setStyleSheet(
      "QTableView { alternate-background-color: rgb(247, 247, 247); background: white; "
      "selection-background-color: rgb(202, 213, 226); selection-color: black; }");
  AdvStrGridProductData->verticalHeader()->hide();
  AdvStrGridProductData->horizontalHeader()->setSectionsMovable(true);
  AdvStrGridProductData->horizontalHeader()->setStretchLastSection(true);
  AdvStrGridProductData->setFrameShape(QFrame::NoFrame);
  AdvStrGridProductData->setContextMenuPolicy(Qt::CustomContextMenu);
  rechtsLayout->addWidget(AdvStrGridProductData, 1);
  teiler->setStretchFactor(1, 3);
  teiler->setSizes({280, 800});
  layout->addWidget(teiler, 1);

  auto* leiste = new QWidget(this);
  leiste->setObjectName("BottomPanel");
  auto* knoepfe = new QHBoxLayout(leiste);
  auto knopf = [&](const char* name, const char* text) {
    auto* k = new QPushButton(QtText(_(text)), leiste);
    k->setObjectName(name);
    return k;
  };
  ButtonImport = knopf("ButtonImport", "Importieren");
  ButtonExport = knopf("ButtonExport", "Exportieren");
  ButtonOk = knopf("ButtonOk", "AuswaEhlen");
  ButtonOk->setDefault(true);
  ButtonCancel = knopf("ButtonCancel", "Abbrechen");
  knoepfe->addWidget(ButtonImport);
  knoepfe->addWidget(ButtonExport);
  knoepfe->addStretch(1);
  knoepfe->addWidget(ButtonOk);
  knoepfe->addWidget(ButtonCancel);
  layout->addWidget(leiste);

  // Turns a member function into a slot that runs through SicherAusfuehren. The inner lambda takes
  // no arguments, so Qt drops the checked state that the clicked signals carry.
  auto sicher = [this](void (TDlgComponentSelection::*aktion)()) {
    return [this, aktion] { SicherAusfuehren([this, aktion] { (this->*aktion)(); }); };
  };
  connect(ButtonOk, &QPushButton::clicked, this, sicher(&TDlgComponentSelection::OnClickBtnOk));
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(ButtonImport, &QPushButton::clicked, this, sicher(&TDlgComponentSelection::OnClickBtnImport));
  connect(ButtonExport, &QPushButton::clicked, this, sicher(&TDlgComponentSelection::OnClickBtnExport));
  connect(SpeedBtnAddToFavorites, &QToolButton::clicked, this, sicher(&TDlgComponentSelection::OnClickAddFavorites));
  connect(SpeedBtnRemoveFromFavorites, &QToolButton::clicked, this,
          sicher(&TDlgComponentSelection::OnClickRemoveFavorite));
  connect(SpeedBtnEditCompany, &QToolButton::clicked, this, sicher(&TDlgComponentSelection::OnClickEditCompany));
  connect(SpeedBtnEditProduct, &QToolButton::clicked, this, sicher(&TDlgComponentSelection::OnClickEditProduct));
  // The clicked signal comes from the user and not from setChecked, so setting the box in code
  // does not reload the trees.
  connect(CheckBoxRegionFilter, &QCheckBox::clicked, this, sicher(&TDlgComponentSelection::OnClickRegionFilter));
  connect(CheckBoxUserdefinedProducts, &QCheckBox::clicked, this, [this] { ApplySearch(); });
  connect(AdvEditSearchBox, &QLineEdit::textChanged, this, [this] { ApplySearch(); });
  connect(AdvComboBoxProductType, &QComboBox::currentIndexChanged, this, [this] { ApplySearch(); });
  connect(AdvComboBoxSelectSearchColumn, &QComboBox::currentIndexChanged, this, [this] { ApplySearch(); });
  connect(SpeedBtnClearSearchField, &QToolButton::clicked, this, [this] { AdvEditSearchBox->clear(); });
  connect(AdvStrGridProductData, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // The double-clicked row is the one chosen.
    if (index.isValid()) AdvStrGridProductData->setCurrentIndex(index);
    SicherAusfuehren([this] { OnClickBtnOk(); });
  });
  // itemClicked reports mouse clicks, not setCurrentItem. The tree builders can therefore set
  // their root as current without refilling the table through this slot.
  connect(TreeviewFavorites, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) {
    SicherAusfuehren([&] { WaehleFavoritenknoten(StdText(knoten->data(0, Datenrolle).toString())); });
  });
  connect(TreeviewFavorites, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* knoten) {
    if (knoten == m_favoritenWurzel) return;
    SicherAusfuehren([&] {
      // The product is looked up in either mode, but the dialog closes just in selection mode and
      // when the product was found. In pure browsing a double click leaves the window open.
      m_auswahl.Produkt = m_repository.GetProductByID(StdText(knoten->data(0, Datenrolle).toString()));
      if (m_auswahl.Produkt && m_auswahl.Auswahl) done(QDialog::Accepted);
    });
  });
  connect(TreeviewCompanies, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* knoten) {
    SicherAusfuehren([&] { WaehleFirmenknoten(StdText(knoten->data(0, Datenrolle).toString())); });
  });
  connect(TreeviewCompanies, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* knoten) {
    if (knoten != m_firmenWurzel) SicherAusfuehren([this] { OnClickEditCompany(); });
  });
  // The edit button follows the current company: it is off for the root and also when the current
  // item is set to null.
  connect(TreeviewCompanies, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* knoten) {
    SpeedBtnEditCompany->setEnabled(knoten != nullptr && knoten != m_firmenWurzel);
  });

  // The pop-up menus.
  auto* produktMenue = new QMenu(this);
  produktMenue->addAction(QtText(_("Zu Favoriten hinzufuEgen")), this,
                          sicher(&TDlgComponentSelection::OnClickAddFavorites));
  produktMenue->addAction(QtText(_("Bearbeiten")), this, sicher(&TDlgComponentSelection::OnClickEditProduct));
  QAction* produktLoeschen =
      produktMenue->addAction(QtText(_("LoEschen")), this, sicher(&TDlgComponentSelection::OnClickDeleteComponent));
  connect(AdvStrGridProductData, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& punkt) {
    const QModelIndex index = AdvStrGridProductData->indexAt(punkt);
    if (!index.isValid()) return;
    // The menu's actions work on the current row, so the row under the mouse is made current
    // before the menu opens.
    AdvStrGridProductData->selectRow(index.row());
    const std::string id = ZeilenID(index.row());
    // Deleting is offered for the user's own products alone. FillGrid renews this list with each
    // fill, so it matches the rows now in the model.
    produktLoeschen->setEnabled(std::find(m_eigeneProdukte.begin(), m_eigeneProdukte.end(), id) !=
                                m_eigeneProdukte.end());
    produktMenue->popup(AdvStrGridProductData->viewport()->mapToGlobal(punkt));
  });
  auto* favoritenMenue = new QMenu(this);
  favoritenMenue->addAction(QtText(_("Alle entfernen")), this,
                            sicher(&TDlgComponentSelection::OnClickRemoveAllFavorites));
  QAction* favoritEntfernen = favoritenMenue->addAction(QtText(_("Entfernen")), this,
                                                        sicher(&TDlgComponentSelection::OnClickRemoveFavorite));
  favoritenMenue->addAction(QtText(_("Bearbeiten")), this, sicher(&TDlgComponentSelection::OnClickEditProduct));
  connect(TreeviewFavorites, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& punkt) {
    // The root stands for the whole list and cannot be removed, so the single "Entfernen" entry is
    // hidden for it, while "Alle entfernen" stays.
    favoritEntfernen->setVisible(TreeviewFavorites->currentItem() != m_favoritenWurzel);
    favoritenMenue->popup(TreeviewFavorites->viewport()->mapToGlobal(punkt));
  });
  auto* firmenMenue = new QMenu(this);
  firmenMenue->addAction(QtText(_("Neu")), this, sicher(&TDlgComponentSelection::OnClickCreateCompany));
  QAction* firmaBearbeiten =
      firmenMenue->addAction(QtText(_("Bearbeiten")), this, sicher(&TDlgComponentSelection::OnClickEditCompany));
  QAction* firmaLoeschen =
      firmenMenue->addAction(QtText(_("LoEschen")), this, sicher(&TDlgComponentSelection::OnClickDeleteCompany));
  connect(TreeviewCompanies, &QWidget::customContextMenuRequested, this, [=, this](const QPoint& punkt) {
    QTreeWidgetItem* knoten = TreeviewCompanies->itemAt(punkt);
    // A click on empty space leaves the current company as it was. The ID then stays empty and
    // matches no own company, so deleting is disabled and editing is hidden, but "Neu" remains
    // usable.
    if (knoten != nullptr) TreeviewCompanies->setCurrentItem(knoten);
    const std::string id = knoten ? StdText(knoten->data(0, Datenrolle).toString()) : std::string();
    // The root's marker is not in the list either, which keeps the root from being deleted.
    firmaLoeschen->setEnabled(std::find(m_eigeneFirmen.begin(), m_eigeneFirmen.end(), id) != m_eigeneFirmen.end());
    firmaBearbeiten->setVisible(knoten != nullptr && knoten != m_firmenWurzel);
    firmenMenue->popup(TreeviewCompanies->viewport()->mapToGlobal(punkt));
  });
}

// A window may be shown several times; the flag lets the loading happen at the first show alone.
void TDlgComponentSelection::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  if (!m_vorbereitet) SicherAusfuehren([this] { PrepareDialog(); });
}

// Loads everything the dialog shows, in a fixed order: favourites and region filter first, because
// the later queries depend on them, then columns and header, then the trees, and last the table,
// which needs the columns.
void TDlgComponentSelection::PrepareDialog() {
  if (m_vorbereitet) return;
  // Set at the start and not at the end, because ApplySearch does nothing while the flag is off
  // and ShowFavoriteProducts below needs it.
  m_vorbereitet = true;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  m_favoriten.ReadFromFile(m_auswahl.Favoritendatei);
  // The country filters must be in the repository before the trees are built, or the first lists
  // would include products outside the region.
  if (m_auswahl.Region == lokNordamerika) {
    m_repository.AddExclusiveAvailabilityFilterByCountryIsocode("USA");
    m_repository.AddExclusiveAvailabilityFilterByCountryIsocode("CAN");
  }
  setWindowTitle(QtText(m_konfiguration.GetDialogCaption()));
  // The two internal columns come first to match SpalteID and SpalteEigen. FillGrid hides both,
  // but handlers keep reading the ID and origin of a row from them.
  m_spalten = {TGridColumnConfig::CreateInternal("ID", true), TGridColumnConfig::CreateInternal("Userdefinied", true)};
  m_konfiguration.AddGridColumns(m_spalten);
  LoadCompanyIcons();
  SpeedBtnEditProduct->setToolTip(QtText(Format(_("%s bearbeiten"), {m_konfiguration.GetProductCaption()})));
  const QString produktbild = QtText(Pfade().DatenbankIconPfad + m_konfiguration.GetProductIconFile());
  // If no icon is configured or the file is missing, the button keeps its text; with an icon the
  // text is cleared.
  if (!m_konfiguration.GetProductIconFile().empty() && QFile::exists(produktbild)) {
    SpeedBtnEditProduct->setIcon(QIcon(produktbild));
    SpeedBtnEditProduct->setText({});
  }
  std::vector<std::string> typen{_("Alle Produkttypen")};
  m_konfiguration.AddProductTypeNames(typen);
  for (const std::string& typ : typen) AdvComboBoxProductType->addItem(QtText(typ));
  // The search list starts at the name column, so entry 0 stands for column 4 and entry 2 for
  // column 6. ApplySearch adds the same offset to get back to the column.
  for (size_t i = SpalteName; i < m_spalten.size(); ++i)
    AdvComboBoxSelectSearchColumn->addItem(QtText(m_spalten[i].Caption));
  // Header: captions with their units, then one empty stretch column.
  QStringList kopf;
  // A column with a unit shows it in brackets, for example caption "Breite" and unit "mm" give
  // "Breite [mm]"; others show the caption alone.
  for (const TGridColumnConfig& s : m_spalten)
    kopf << QtText(s.HasUnit() ? Format("%s [%s]", {s.Caption, _(s.GetUnitText())}) : s.Caption);
  // The extra empty caption makes the model one column wider than m_spalten: 8 configured columns
  // give 9. FillGrid adds a matching empty cell to each row, and the view stretches this last
  // column instead of a data column.
  kopf << QString();
  m_modell.setColumnCount(kopf.size());
  m_modell.setHorizontalHeaderLabels(kopf);
  BuildCompaniesTree();
  BuildFavoritesTree();
  // Whether the window chooses a product or just manages the data is the caller's decision:
  // without Auswahl there is no OK button, without ImportExport no file buttons.
  ButtonOk->setVisible(m_auswahl.Auswahl);
  ButtonImport->setVisible(m_auswahl.ImportExport);
  ButtonExport->setVisible(m_auswahl.ImportExport);
  if (m_auswahl.Region != 0)
    CheckBoxRegionFilter->setText(QtText(Format(_("Region: %s"), {_("North America")})));
  else
    CheckBoxRegionFilter->hide();
  // BuildCompaniesTree leaves its root current and selected. Clearing the selection makes
  // IsCompanySelected false, so that the favourites determine the first table contents.
  TreeviewCompanies->clearSelection();
  SpeedBtnEditCompany->setEnabled(false);
  m_aktuellerKnoten = Favoriten;
  ShowFavoriteProducts();
  QGuiApplication::restoreOverrideCursor();
}

// Fills m_firmenIcons and m_iconNamen in step: entry i of one belongs to entry i of the other.
// CompanyIconIndex searches the names and the captions use the result as an index into the
// pictures, so both must grow together.
void TDlgComponentSelection::LoadCompanyIcons() {
  std::vector<QPixmap>& icons = m_firmenIcons;
  icons.clear();
  m_iconNamen.clear();
  std::error_code fehler;
  std::vector<std::filesystem::path> dateien;
  // With the error code passed in, a folder that cannot be opened gives an empty range instead of
  // an exception, and the trees then appear without pictures.
  for (const auto& eintrag : std::filesystem::directory_iterator(Pfade().FirmenIconPfad, fehler))
    if (eintrag.is_regular_file() && GleichOhneGross(eintrag.path().extension().string(), ".bmp"))
      dateien.push_back(eintrag.path());
  // Directory order is unspecified; sorting gives the same indices for the same set of files.
  std::sort(dateien.begin(), dateien.end());
  for (const auto& datei : dateien) {
    QPixmap bild(QtText(datei.string()));
    // An unreadable picture is skipped before either list grows, which keeps the indices aligned.
    if (bild.isNull()) continue;
    m_iconNamen.push_back(datei.stem().string());
    icons.push_back(bild);
  }
}

// Looks for the company's own picture first and for the fallback picture second, both without
// regard to case. With the names Alpha and the fallback at 0 and 1, "alpha" gives 0 and an unknown
// company gives 1; without a fallback picture the unknown company gives -1.
int TDlgComponentSelection::CompanyIconIndex(const std::string& firma) const {
  for (const std::string& name : {firma, std::string("QUEL")})
    for (size_t i = 0; i < m_iconNamen.size(); ++i)
      if (GleichOhneGross(m_iconNamen[i], name)) return static_cast<int>(i);
  return -1;
}

QString TDlgComponentSelection::CompanyCaption(int icon, const std::string& text) const {
  // Node captions are formatted as HTML, so a name containing an ampersand or an angle bracket has
  // to be escaped to appear as written.
  const QString html = QtText(text).toHtmlEscaped();
  // Icon 3 gives an image source of "idx:3" in front of the name; a negative index leaves the
  // plain name. The name is inserted last, so a percent sign followed by a digit in it is not
  // taken for a placeholder.
  return icon < 0 ? html : QString("<img src=\"idx:%1\"> %2").arg(icon).arg(html);
}

// The new node belongs to its parent and is deleted with it. The caption is for display; the ID
// under Datenrolle is what the handlers read back.
QTreeWidgetItem* TDlgComponentSelection::neuerKnoten(QTreeWidgetItem* eltern, const std::string& id,
                                                     const QString& caption) {
  auto* knoten = new TKnoten(eltern);
  knoten->setText(0, caption);
  knoten->setData(0, Datenrolle, QtText(id));
  return knoten;
}

void TDlgComponentSelection::BuildFavoritesTree() {
  // Clearing deletes all nodes including the old root, so the root pointer is replaced at once and
  // pointers to earlier nodes must not be used after this call.
  TreeviewFavorites->clear();
  m_favoritenWurzel = new QTreeWidgetItem(TreeviewFavorites);
  m_favoritenWurzel->setText(0, "<b>" + QtText(_("Favoriten")).toHtmlEscaped() + "</b>");
  m_favoritenWurzel->setData(0, Datenrolle, QString(Favoriten));
  for (const auto& produkt : m_repository.GetProductsByIDs(m_favoriten.GetFavorites())) {
    // Favourites of another product type or of a company that is not allowed are left out of the
    // tree but stay in m_favoriten. They are therefore written back to the file when the dialog
    // closes.
    if (!m_konfiguration.HasProductType(produkt->ProductType) ||
        !m_konfiguration.IsCompanyAllowed(produkt->CompanyName()))
      continue;
    neuerKnoten(m_favoritenWurzel, produkt->ID, CompanyCaption(CompanyIconIndex(produkt->CompanyName()), _(produkt->Name)));
  }
  m_favoritenWurzel->sortChildren(0, Qt::AscendingOrder);
  m_favoritenWurzel->setExpanded(true);
  TreeviewFavorites->setCurrentItem(m_favoritenWurzel);
}

// Rebuilds the company tree and, alongside it, m_eigeneFirmen, which the context menu uses to
// decide what may be deleted. The rebuild ends with the root current, so callers that want another
// node must select it again by ID.
void TDlgComponentSelection::BuildCompaniesTree() {
  TreeviewCompanies->clear();
  m_eigeneFirmen.clear();
  m_firmenWurzel = new QTreeWidgetItem(TreeviewCompanies);
  m_firmenWurzel->setText(0, "<b>" + QtText(_("Unternehmen_Plural")).toHtmlEscaped() + "</b>");
  m_firmenWurzel->setData(0, Datenrolle, QString(Unternehmen));
  TFirmenliste firmen = m_repository.GetCompaniesWithHeadPropertiesOnly();
  // The user's companies without products come from a query of their own; a company just created
  // has no product yet and is added through it.
  for (auto& f : m_repository.GetCompaniesUserdefinedWithoutProductsWithHeadPropertiesOnly()) firmen.push_back(f);
  for (const auto& firma : firmen) {
    if (!m_konfiguration.IsCompanyAllowed(firma->Name)) continue;
    neuerKnoten(m_firmenWurzel, firma->ID, CompanyCaption(CompanyIconIndex(firma->Name), firma->Name));
    if (firma->Userdefined) m_eigeneFirmen.push_back(firma->ID);
  }
  m_firmenWurzel->sortChildren(0, Qt::AscendingOrder);
  m_firmenWurzel->setExpanded(true);
  TreeviewCompanies->setCurrentItem(m_firmenWurzel);
}

// Makes the favourites tree the leading one. Both the selection and the current item of the
// company tree are reset, so that a later RefreshProducts also chooses the favourites.
void TDlgComponentSelection::WaehleFavoritenknoten(const std::string& daten) {
  TreeviewCompanies->clearSelection();
  TreeviewCompanies->setCurrentItem(nullptr);
  SpeedBtnEditCompany->setEnabled(false);
  m_aktuellerKnoten = daten.empty() ? Favoriten : daten;
  ShowFavoriteProducts();
}

// The counterpart for companies. Clearing the favourites' selection is enough here, since
// RefreshProducts asks the company tree first.
void TDlgComponentSelection::WaehleFirmenknoten(const std::string& daten) {
  TreeviewFavorites->clearSelection();
  SelectCompanyNode(daten);
  m_aktuellerKnoten = daten.empty() ? Unternehmen : daten;
  ShowCompanyProducts();
}

// The root shows all favourites, a single node just its product. If that product no longer exists,
// the table is filled with an empty list rather than keeping old rows.
void TDlgComponentSelection::ShowFavoriteProducts() {
  if (m_aktuellerKnoten == Favoriten) {
    FillGrid(m_repository.GetProductsByIDs(m_favoriten.GetFavorites()));
  } else {
    TProduktliste liste;
    if (auto produkt = m_repository.GetProductByID(m_aktuellerKnoten)) liste.push_back(produkt);
    FillGrid(liste);
  }
  ApplySearch();
}

void TDlgComponentSelection::ShowCompanyProducts() {
  // The root stands for all companies the configuration names; any other value is taken as a
  // company ID.
  if (m_aktuellerKnoten == Unternehmen)
    FillGrid(m_repository.GetProductsByCompanyNames(m_konfiguration.GetCompanyNames()));
  else
    FillGrid(m_repository.GetProductsByCompanyID(m_aktuellerKnoten));
  ApplySearch();
}

// Refills the table after a change. The node is read from the trees again instead of trusting
// m_aktuellerKnoten, which may hold the ID of a deleted entry. A selected company wins; otherwise
// the favourites tree decides, with its root as the fallback.
void TDlgComponentSelection::RefreshProducts() {
  if (IsCompanySelected()) {
    const std::string daten = StdText(TreeviewCompanies->currentItem()->data(0, Datenrolle).toString());
    m_aktuellerKnoten = daten.empty() ? Unternehmen : daten;
    ShowCompanyProducts();
  } else {
    QTreeWidgetItem* knoten = TreeviewFavorites->currentItem();
    const std::string daten = knoten ? StdText(knoten->data(0, Datenrolle).toString()) : std::string();
    m_aktuellerKnoten = daten.empty() ? Favoriten : daten;
    ShowFavoriteProducts();
  }
}

// Replaces all rows of m_modell. Each row must have one cell per entry of m_spalten plus the empty
// one, in the same order, or the values would stand under the wrong captions.
void TDlgComponentSelection::FillGrid(const TProduktliste& produkte) {
  // Sorting stays off during the fill, so the rows are ordered once at the end and not after each
  // insertion.
  AdvStrGridProductData->setSortingEnabled(false);
  m_modell.removeRows(0, m_modell.rowCount());
  m_eigeneProdukte.clear();
  const QPixmap bericht(QtText(Pfade().DatenbankIconPfad + "pruefbericht.png"));
  const QPixmap keymark(QtText(Pfade().DatenbankIconPfad + "keymark.png"));
  for (const auto& produkt : produkte) {
    // A query by company or favourite can return product types this dialog does not handle; those
    // are dropped here.
    if (!m_konfiguration.HasProductType(produkt->ProductType)) continue;
    QList<QStandardItem*> zeile;
    zeile << new QStandardItem(QtText(produkt->ID)) << new QStandardItem(produkt->Userdefined ? "True" : "False");
    if (produkt->Userdefined) m_eigeneProdukte.push_back(produkt->ID);
    // Starts at 2 because the ID and origin cells are already in the row.
    for (size_t i = 2; i < m_spalten.size(); ++i) {
      const TGridColumnConfig& s = m_spalten[i];
      auto* zelle = new QStandardItem;
      if (s.Iconspalte) {
        TZertifikate flags;
        m_konfiguration.GetCertificateFlags(s.Feldname, *produkt, flags);
        if (!flags.empty()) {
          // The marks have fixed places in a strip of 36 by 16 pixels: the first at x = 0, the
          // second at x = 20. A product with just the second mark keeps its left part empty, so
          // equal marks line up down the column.
          QPixmap streifen(36, 16);
          streifen.fill(Qt::transparent);
          QPainter maler(&streifen);
          if (flags.count(1)) maler.drawPixmap(0, 0, bericht);
          if (flags.count(2)) maler.drawPixmap(20, 0, keymark);
          zelle->setData(streifen, Qt::DecorationRole);
        }
      } else {
        std::string text = Utf8Anfang(
            m_konfiguration.GetDisplayValue(s.Feldname, produkt->GetPropertyValueAsString(s.Feldname)), 255);
        // An empty value stays an empty cell; sent through the number conversion it would no
        // longer be told apart from a real value.
        if (s.HasUnit() && !text.empty()) {
          std::string einheit;
          if (s.UsesAutomaticUnit()) WertUndEinheit(s.Groesse, text, einheit, -1, ValZahl(text));
          else text = WertInAnzeigeeinheit(s.Groesse, ValZahl(text));
        }
        zelle->setText(QtText(text));
      }
      zelle->setTextAlignment(Qt::AlignVCenter | (s.Rechtsbuendig ? Qt::AlignRight : Qt::AlignLeft));
      zeile << zelle;
    }
    // Fills the empty stretch column that PrepareDialog added to the header.
    zeile << new QStandardItem;
    m_modell.appendRow(zeile);
  }
  AdvStrGridProductData->setSortingEnabled(true);
  // The list of all companies is sorted by company, every other list by product name.
  AdvStrGridProductData->sortByColumn(m_aktuellerKnoten == Unternehmen ? SpalteFirma : SpalteName,
                                      Qt::AscendingOrder);
  AdvStrGridProductData->setColumnHidden(SpalteID, true);
  AdvStrGridProductData->setColumnHidden(SpalteEigen, true);
  // For a single company or a single favourite the company would be the same in each row, so its
  // column is shown just for the two root nodes.
  AdvStrGridProductData->setColumnHidden(SpalteFirma,
                                         m_aktuellerKnoten != Favoriten && m_aktuellerKnoten != Unternehmen);
  AdvStrGridProductData->resizeColumnsToContents();
  UpdateGridState();
}

// Reads the search controls and passes them to the filter in one go. Every fill ends here too, so
// new rows are shown under the settings already chosen.
void TDlgComponentSelection::ApplySearch() {
  if (!m_vorbereitet) return;
  // Entry 0 is "Alle Produkttypen" and becomes an empty type, which switches the type test off in
  // filterAcceptsRow.
  const QString typ = AdvComboBoxProductType->currentIndex() > 0 ? AdvComboBoxProductType->currentText().trimmed()
                                                                 : QString();
  m_filter.Setze(typ, CheckBoxUserdefinedProducts->isChecked(),
                 AdvComboBoxSelectSearchColumn->currentIndex() + SpalteName,
                 NormalisiereSuchtext(StdText(AdvEditSearchBox->text())));
  UpdateGridState();
}

// Disables a table without visible rows. Otherwise it makes sure that some row is current, since
// OK, edit and delete act on the current row; a row already current is kept.
void TDlgComponentSelection::UpdateGridState() {
  AdvStrGridProductData->setEnabled(m_filter.rowCount() > 0);
  if (m_filter.rowCount() > 0 && !AdvStrGridProductData->currentIndex().isValid())
    AdvStrGridProductData->selectRow(0);
}

int TDlgComponentSelection::Zeilen() const { return m_filter.rowCount(); }

// Row numbers count the rows as filtered and sorted. A number is valid until the filter, the
// sorting or the contents change, so a handler that changes data has to take the ID first.
std::string TDlgComponentSelection::Zelle(int zeile, int spalte) const {
  return StdText(m_filter.index(zeile, spalte).data().toString());
}

std::string TDlgComponentSelection::ZeilenID(int zeile) const { return Zelle(zeile, SpalteID); }

// Selects whole rows and makes the first of the given ones current: for 2 and 5 both are selected
// and 2 is current. An empty list just clears the selection.
void TDlgComponentSelection::WaehleZeilen(const std::vector<int>& zeilen) {
  AdvStrGridProductData->clearSelection();
  for (int z : zeilen)
    AdvStrGridProductData->selectionModel()->select(m_filter.index(z, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // NoUpdate moves the current row without touching the selection made above; the default command
  // would reduce it to one row.
  if (!zeilen.empty())
    AdvStrGridProductData->selectionModel()->setCurrentIndex(m_filter.index(zeilen.front(), 0),
                                                             QItemSelectionModel::NoUpdate);
}

// Returns -1 when no row is current, which the handlers take as a sign to stop.
int TDlgComponentSelection::aktuelleZeile() const {
  const QModelIndex index = AdvStrGridProductData->currentIndex();
  return index.isValid() && index.row() < m_filter.rowCount() ? index.row() : -1;
}

// Gives the selected rows in ascending order, whatever order they were clicked in: 5 and then 2
// gives 2, 5. With no selection the current row stands in, and without that the result is empty.
std::vector<int> TDlgComponentSelection::gewaehlteZeilen() const {
  std::vector<int> zeilen;
  for (const QModelIndex& i : AdvStrGridProductData->selectionModel()->selectedRows()) zeilen.push_back(i.row());
  std::sort(zeilen.begin(), zeilen.end());
  if (zeilen.empty() && aktuelleZeile() >= 0) zeilen.push_back(aktuelleZeile());
  return zeilen;
}

// Lists the IDs in the order of the tree, which can be fewer than m_favoriten holds, because
// unsuitable favourites have no node. A null root gives an empty list.
std::vector<std::string> TDlgComponentSelection::Favoritenknoten() const {
  std::vector<std::string> ids;
  for (int i = 0; m_favoritenWurzel && i < m_favoritenWurzel->childCount(); ++i)
    ids.push_back(StdText(m_favoritenWurzel->child(i)->data(0, Datenrolle).toString()));
  return ids;
}

std::vector<std::string> TDlgComponentSelection::Firmenknoten() const {
  std::vector<std::string> ids;
  for (int i = 0; m_firmenWurzel && i < m_firmenWurzel->childCount(); ++i)
    ids.push_back(StdText(m_firmenWurzel->child(i)->data(0, Datenrolle).toString()));
  return ids;
}

// Also reached by a double click in the table, so it must do nothing when the dialog is not meant
// for choosing. Without a current row, or if the product can no longer be loaded, the dialog ends
// as rejected.
void TDlgComponentSelection::OnClickBtnOk() {
  if (!m_auswahl.Auswahl) return;
  const int zeile = aktuelleZeile();
  if (zeile < 0) {
    done(QDialog::Rejected);
    return;
  }
  m_auswahl.Produkt = m_repository.GetProductByID(ZeilenID(zeile));
  done(m_auswahl.Produkt ? QDialog::Accepted : QDialog::Rejected);
}

void TDlgComponentSelection::OnClickAddFavorites() {
  if (Zeilen() == 0) return;
  // The loop changes the favourites and their tree but not the table, so the row numbers stay
  // valid throughout.
  for (int zeile : gewaehlteZeilen()) {
    const std::string id = ZeilenID(zeile);
    // A product already among the favourites is skipped, which prevents a second node with the
    // same ID.
    if (m_favoriten.Contains(id)) continue;
    const auto produkt = m_repository.GetProductByID(id);
    if (!produkt) continue;
    m_favoriten.Add(id);
    neuerKnoten(m_favoritenWurzel, id, CompanyCaption(CompanyIconIndex(produkt->CompanyName()), Zelle(zeile, SpalteName)));
  }
  m_favoritenWurzel->sortChildren(0, Qt::AscendingOrder);
  m_favoritenWurzel->setExpanded(true);
}

void TDlgComponentSelection::OnClickRemoveFavorite() {
  // selectedItems returns a list of its own, and besides the skipped root it can hold just product
  // nodes without children. Deleting one therefore neither disturbs the loop nor destroys another
  // entry of the list.
  for (QTreeWidgetItem* knoten : TreeviewFavorites->selectedItems()) {
    if (knoten == m_favoritenWurzel) continue;
    m_favoriten.Remove(StdText(knoten->data(0, Datenrolle).toString()));
    delete knoten;
  }
  // The node whose product was shown may be gone, so the view falls back to the root and the
  // remaining favourites.
  TreeviewFavorites->setCurrentItem(m_favoritenWurzel);
  m_aktuellerKnoten = Favoriten;
  ShowFavoriteProducts();
}

// Removes the favourites that have a node. Those left out by BuildFavoritesTree, such as products
// of another type, remain in m_favoriten.
void TDlgComponentSelection::OnClickRemoveAllFavorites() {
  // takeChildren detaches the nodes and passes their ownership on, so each one has to be deleted
  // here.
  for (QTreeWidgetItem* knoten : m_favoritenWurzel->takeChildren()) {
    m_favoriten.Remove(StdText(knoten->data(0, Datenrolle).toString()));
    delete knoten;
  }
  TreeviewFavorites->setCurrentItem(m_favoritenWurzel);
  m_aktuellerKnoten = Favoriten;
  ShowFavoriteProducts();
}

// Both trees are rebuilt because the filter changes what the repository returns for each query.
// The dialog then goes back to the favourites root, as a company chosen earlier may no longer be
// listed.
void TDlgComponentSelection::OnClickRegionFilter() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (CheckBoxRegionFilter->isChecked()) {
    m_repository.AddExclusiveAvailabilityFilterByCountryIsocode("USA");
    m_repository.AddExclusiveAvailabilityFilterByCountryIsocode("CAN");
  } else {
    m_repository.ClearExclusiveAvailabilityFilter();
  }
  QGuiApplication::restoreOverrideCursor();
  BuildCompaniesTree();
  BuildFavoritesTree();
  m_aktuellerKnoten = Favoriten;
  ShowFavoriteProducts();
  TreeviewFavorites->setFocus();
  // The rebuild selected the company root; it is deselected so that the next RefreshProducts stays
  // with the favourites.
  TreeviewCompanies->clearSelection();
  TreeviewCompanies->setCurrentItem(nullptr);
  SpeedBtnEditCompany->setEnabled(false);
}

void TDlgComponentSelection::OnClickEditProduct() {
  const int zeile = aktuelleZeile();
  if (zeile < 0) return;
  if (auto produkt = m_repository.GetProductByID(ZeilenID(zeile))) EditProduct(produkt);
}

// Expects a product that is not null. Without a builder, or if the configuration refuses the type,
// nothing opens. After a successful edit the saved product is a favourite in any case, whether or
// not it was one before.
void TDlgComponentSelection::EditProduct(std::shared_ptr<TProdukt> produkt) {
  if (m_auswahl.Builder == nullptr) return;
  if (!m_konfiguration.CheckProductType(produkt->ProductType)) return;
  // The builder must know the product type before CreateDialog, which is called without it.
  m_auswahl.Builder->SetProductType(produkt->ProductType);
  std::unique_ptr<TDlgComponent> editor = m_auswahl.Builder->CreateDialog(this);
  editor->ShowProduct(produkt, m_repository, m_konfiguration);
  // An accepted editor counts just if it saved or copied something; otherwise trees and table stay
  // untouched.
  if (ZeigeModal(*editor) != QDialog::Accepted || !(editor->Gespeichert || editor->Kopiert)) return;
  // From here on the editor's product is used, not the one passed in, so that ID and name are
  // those of the saved record.
  const TProdukt& gespeichert = *editor->Product;
  const QString caption = CompanyCaption(CompanyIconIndex(gespeichert.CompanyName()), _(gespeichert.Name));
  // An existing node gets its caption renewed, since name or company may have changed; a new
  // favourite gets a node and the tree is sorted again.
  if (m_favoriten.Contains(gespeichert.ID)) {
    for (int i = 0; i < m_favoritenWurzel->childCount(); ++i)
      if (StdText(m_favoritenWurzel->child(i)->data(0, Datenrolle).toString()) == gespeichert.ID)
        m_favoritenWurzel->child(i)->setText(0, caption);
  } else {
    m_favoriten.Add(gespeichert.ID);
    neuerKnoten(m_favoritenWurzel, gespeichert.ID, caption);
    m_favoritenWurzel->sortChildren(0, Qt::AscendingOrder);
  }
  RefreshProducts();
}

void TDlgComponentSelection::OnClickEditCompany() {
  QTreeWidgetItem* knoten = TreeviewCompanies->currentItem();
  if (knoten == nullptr || knoten == m_firmenWurzel) return;
  if (auto firma = m_repository.GetCompanyByID(StdText(knoten->data(0, Datenrolle).toString())))
    EditCompany(firma, false);
}

void TDlgComponentSelection::OnClickCreateCompany() { EditCompany(m_repository.CreateUserdefinedCompany(), true); }

// The result of the dialog is ignored in favour of Geaendert. A new company was already created in
// the repository before the editor opened, so the tree is rebuilt for it even if the editor
// reports no change.
void TDlgComponentSelection::EditCompany(std::shared_ptr<TFirma> firma, bool neu) {
  TDlgCompany editor(this);
  editor.ShowCompany(firma, neu, m_repository);
  ZeigeModal(editor);
  if (!editor.Geaendert && !neu) return;
  BuildCompaniesTree();
  // The rebuild deleted the old nodes, so the company is found again by its ID before
  // RefreshProducts reads the current node.
  SelectCompanyNode(editor.Firma->ID);
  RefreshProducts();
}

// Being current is not enough: clearSelection leaves the current item in place, so both conditions
// are needed to tell that the company tree leads.
bool TDlgComponentSelection::IsCompanySelected() const {
  return TreeviewCompanies->currentItem() != nullptr && TreeviewCompanies->currentItem()->isSelected();
}

// An empty ID or the marker selects the root. An unknown ID changes nothing, which after a rebuild
// means that the root stays current.
void TDlgComponentSelection::SelectCompanyNode(const std::string& id) {
  if (id == Unternehmen || id.empty()) {
    TreeviewCompanies->setCurrentItem(m_firmenWurzel);
    return;
  }
  for (int i = 0; i < m_firmenWurzel->childCount(); ++i)
    if (StdText(m_firmenWurzel->child(i)->data(0, Datenrolle).toString()) == id)
      TreeviewCompanies->setCurrentItem(m_firmenWurzel->child(i));
}

void TDlgComponentSelection::OnClickDeleteComponent() {
  const int zeile = aktuelleZeile();
  if (zeile < 0) return;
  // ID and name are taken from the row before anything is deleted, since the refill afterwards
  // renumbers the rows.
  const std::string id = ZeilenID(zeile);
  if (MeldungsDialog(Format(_("Soll das Product \"%s\" wirklich aus der Datenbank entfernt werden?"),
                            {Zelle(zeile, SpalteName)}),
                     mtWarning, mbYesNo, 0, mbNo) != mrYes)
    return;
  DeleteProduct(id);
  if (IsCompanySelected()) {
    const std::string firma = m_aktuellerKnoten;
    BuildCompaniesTree();
    // The rebuild made the root current; selecting the former company keeps the user in the same
    // list, now without the product.
    SelectCompanyNode(firma);
  } else {
    BuildFavoritesTree();
  }
  RefreshProducts();
}

// Removes the product from the database, the favourites and the tree. The table is not refilled
// here, because DeleteCompany calls this for many products; the callers do it once at the end.
void TDlgComponentSelection::DeleteProduct(const std::string& id) {
  m_repository.DeleteUserdefinedProductByID(id);
  m_favoriten.Remove(id);
  // Deleting a child moves the later ones up by one, so the index steps back: after child 1 is
  // deleted, the former child 2 is looked at as the new child 1.
  for (int i = 0; i < m_favoritenWurzel->childCount(); ++i)
    if (StdText(m_favoritenWurzel->child(i)->data(0, Datenrolle).toString()) == id) delete m_favoritenWurzel->child(i--);
}

void TDlgComponentSelection::OnClickDeleteCompany() {
  QTreeWidgetItem* knoten = TreeviewCompanies->currentItem();
  if (knoten == nullptr || knoten == m_firmenWurzel) return;
  // The node's text carries the HTML of CompanyCaption, which has to be stripped before the name
  // appears in the question.
  if (MeldungsDialog(Format(_("Soll das Unternehmen \"%s\" wirklich aus der Datenbank entfernt werden?"),
                            {StdText(OhneHtml(knoten->text(0)))}),
                     mtWarning, mbYesNo, 0, mbNo) != mrYes)
    return;
  DeleteCompany(StdText(knoten->data(0, Datenrolle).toString()));
}

// The products go first, while their company can still be asked for them; each also leaves the
// favourites. The company itself follows.
void TDlgComponentSelection::DeleteCompany(const std::string& id) {
  for (const std::string& produkt : m_repository.GetProductIDsByCompanyID(id)) DeleteProduct(produkt);
  m_repository.DeleteUserdefinedCompanyByID(id);
  BuildCompaniesTree();
  TreeviewFavorites->setFocus();
  // With no company selected, RefreshProducts turns to the favourites tree instead of the company
  // root that the rebuild selected.
  TreeviewCompanies->clearSelection();
  TreeviewCompanies->setCurrentItem(nullptr);
  SpeedBtnEditCompany->setEnabled(false);
  RefreshProducts();
}

void TDlgComponentSelection::OnClickBtnExport() {
  if (Zeilen() == 0) return;
  std::vector<std::string> ids;
  // Export covers the user's own products; other selected rows are passed over silently, and a
  // message appears just when none is left.
  for (int zeile : gewaehlteZeilen())
    if (Zelle(zeile, SpalteEigen) != "False") ids.push_back(ZeilenID(zeile));
  if (ids.empty()) {
    MeldungsDialog(_("Es wurde keine eigenen DatensaEtze ausgewaEhlt!"), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  const std::string datei = waehleDatei(this, true);
  if (datei.empty()) return;
  TMarshaller marshaller;
  marshaller.Filename = datei;
  marshaller.ExportProductsByIDs(m_repository, ids);
}

void TDlgComponentSelection::OnClickBtnImport() {
  const std::string datei = waehleDatei(this, false);
  if (datei.empty()) return;
  // Answering no ends the whole import; it does not import the new products alone.
  if (MeldungsDialog(_("KoEnnen vorhandene eigene Produkte uEberschrieben werden?"), mtConfirmation, mbYesNo, 0,
                     mbNo) != mrYes)
    return;
  TMarshaller marshaller;
  marshaller.Filename = datei;
  marshaller.ImportUserdefiniedProducts(m_repository);
  // The file can bring new companies and change products that are favourites, so both trees are
  // built anew before the table.
  BuildCompaniesTree();
  BuildFavoritesTree();
  m_aktuellerKnoten = Favoriten;
  RefreshProducts();
  MeldungsDialog(_("Der Import wurde erfolgreich ausgefuEhrt!"), mtInformation, mbOKOnly, 0, mbOK);
}

void TDlgComponentSelection::SchreibeFavoriten() {
  // Before PrepareDialog has run the list was not read from the file, and writing it would replace
  // the saved favourites with an empty list. An empty file name means there is nowhere to save.
  if (!m_vorbereitet || m_auswahl.Favoritendatei.empty()) return;
  SicherAusfuehren([this] { m_favoriten.WriteToFile(m_auswahl.Favoritendatei); });
}

// QDialog's accept and reject end in done as well, so the favourites are saved however the dialog
// closes, after cancel too.
void TDlgComponentSelection::done(int ergebnis) {
  SchreibeFavoriten();
  TNubForm::done(ergebnis);
}

// The untyped pointer must refer to a TProduktauswahl, which brings the settings in and takes the
// chosen product out. The component is not used.
void ZeigeKomponentenauswahl(TAbstractKomp&, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  auto& auswahl = *static_cast<TProduktauswahl*>(daten);
  TDlgComponentSelection dialog(auswahl);
  // mrOk needs both an accepted dialog and a product; every other ending gives mrCancel, even if a
  // product was stored by a double click while browsing.
  code = ZeigeModal(dialog) == QDialog::Accepted && auswahl.Produkt ? mrOk : mrCancel;
}
