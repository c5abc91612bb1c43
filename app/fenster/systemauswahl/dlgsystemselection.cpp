#include "app/fenster/systemauswahl/dlgsystemselection.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/ui/datenbankknopf.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/knotendelegat.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/sanduhr.h"

namespace {

constexpr int Datenrolle = Qt::UserRole + 1;

// The list's columns; the first holds the template's ID and picture.
constexpr const char* Spalten[] = {N_("Bezeichnung"), N_("Typ"), N_("Hersteller"), N_("TWW"),
                                   N_("Hzg"),         N_("SB"),  N_("PW"),         N_("Luft")};

std::string featureMark(bool an) { return an ? "X" : "      "; }

QString fett(const char* text) { return "<b>" + Beschriftung(_(text)) + "</b>"; }

// The list's first column wraps its text at the column's width; the view
// asks its rows' heights without the width, so the delegate gives it.
class TUmbruchDelegat : public QStyledItemDelegate {
 public:
  explicit TUmbruchDelegat(QTreeView* liste) : QStyledItemDelegate(liste), m_liste(liste) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (index.column() != 0) return QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem breite(option);
    breite.rect = QRect(0, 0, m_liste->header()->sectionSize(0), 1);
    breite.features |= QStyleOptionViewItem::WrapText;
    return QStyledItemDelegate::sizeHint(breite, index);
  }

 private:
  QTreeView* m_liste;
};


}  // namespace

QVariant TOhneBilder::data(const QModelIndex& index, int rolle) const {
  if (rolle == Qt::DecorationRole) return {};
  return QIdentityProxyModel::data(index, rolle);
}

template <typename F>
void TDlgSystemSelection::sicher(F&& befehl) {
  try {
    befehl();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

TDlgSystemSelection::TDlgSystemSelection(QWidget* eltern) : TNubForm(eltern) {
  setObjectName("TDlgSystemSelection");
  setWindowTitle(QtText(_("Systemauswahl")));
  setMinimumSize(900, 480);
  resize(1008, 553);
  m_sortiert.setSourceModel(&m_modell);
  m_sortiert.setSortCaseSensitivity(Qt::CaseInsensitive);
  m_zeilen.setSourceModel(&m_sortiert);
  baueFenster();
  FormCreate();
  const TSanduhr sanduhr;
  m_favoritendatei = Pfade().Favoritendatei;
  createRepository();
  if (Bereit()) m_favoriten.ReadFromFile(m_favoritendatei);
}

TDlgSystemSelection::~TDlgSystemSelection() {
  // The dialog hides as it goes, which moves the focus; this window is gone
  // by then.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TDlgSystemSelection::createRepository() {
  try {
    m_repository = HoleSystemTemplateRepository(Pfade().Datenbank);
    m_repository->EnableSwimmingPoolSystemsModul = true;
    m_repository->EnableLargeScaleSystemsModul = true;
    // A database copy made before it held templates opens, but cannot answer.
    m_repository->GetCompanies();
  } catch (const std::exception& fehler) {
    m_repository.reset();
    MeldungsDialog(_("Das Repositoryobjekt kann nicht erzeugt werden!") + "\n" + fehler.what(), mtError, mbOKOnly,
                   0, mbOK);
  }
}

void TDlgSystemSelection::baueFenster() {
  auto* layout = new QVBoxLayout(this);
  auto* teiler = new QSplitter(Qt::Horizontal, this);
  auto* links = new QWidget(teiler);
  links->setMinimumWidth(230);
  auto* linksLayout = new QVBoxLayout(links);
  linksLayout->setContentsMargins(0, 0, 0, 0);
  auto* knoepfe = new QHBoxLayout;
  SpeedBtnAddToFavorites =
      Datenbankknopf(*links, "SpeedBtnAddToFavorites", "Zu Favoriten hinzufuEgen", "favoriten_hinzufuegen.png");
  SpeedBtnRemoveFromFavorites =
      Datenbankknopf(*links, "SpeedBtnRemoveFromFavorites", "Von Favoriten entfernen", "favoriten_loeschen.png");
  knoepfe->addWidget(SpeedBtnAddToFavorites);
  knoepfe->addWidget(SpeedBtnRemoveFromFavorites);
  knoepfe->addStretch(1);
  linksLayout->addLayout(knoepfe);
  m_baumteiler = new QSplitter(Qt::Vertical, links);
  TreeviewFavorites = new QTreeWidget(m_baumteiler);
  TreeviewFavorites->setObjectName("TreeviewFavorites");
  TreeviewFavorites->setSelectionMode(QAbstractItemView::ExtendedSelection);
  TreeviewFavorites->setFrameShape(QFrame::NoFrame);
  PanelCompanies = new QWidget(m_baumteiler);
  PanelCompanies->setObjectName("PanelCompanies");
  auto* firmenLayout = new QVBoxLayout(PanelCompanies);
  firmenLayout->setContentsMargins(0, 0, 0, 0);
  TreeviewCompanies = new QTreeWidget(PanelCompanies);
  TreeviewCompanies->setObjectName("TreeviewCompanies");
  firmenLayout->addWidget(TreeviewCompanies);
  for (QTreeWidget* baum : {TreeviewFavorites, TreeviewCompanies}) {
    baum->setHeaderHidden(true);
    baum->setItemDelegate(new TKnotenDelegat(baum, m_firmenIcons));
  }
  TreeviewFavorites->setContextMenuPolicy(Qt::CustomContextMenu);
  linksLayout->addWidget(m_baumteiler, 1);

  auto* rechts = new QWidget(teiler);
  rechts->setObjectName("PanelTemplates");
  auto* rechtsLayout = new QVBoxLayout(rechts);
  rechtsLayout->setContentsMargins(0, 0, 0, 0);
  auto* filterzeile = new QHBoxLayout;
  CheckBoxAlleAnzeigen = new QCheckBox(QtText(_("Alle anzeigen")), rechts);
  CheckBoxAlleAnzeigen->setObjectName("CheckBoxAlleAnzeigen");
  filterzeile->addWidget(CheckBoxAlleAnzeigen);
  GroupBoxFilter = new QGroupBox(rechts);
  GroupBoxFilter->setObjectName("GroupBoxFilter");
  // Two rows of three; the district-heating and cooling boxes stay hidden.
  auto* filterLayout = new QGridLayout(GroupBoxFilter);
  int platz = 0;
  auto box = [&](QCheckBox*& ziel, const char* name, const char* text, bool sichtbar = true) {
    ziel = new QCheckBox(QtText(_(text)), GroupBoxFilter);
    ziel->setObjectName(name);
    ziel->setVisible(sichtbar);
    if (sichtbar) {
      filterLayout->addWidget(ziel, platz / 3, platz % 3);
      ++platz;
    }
    connect(ziel, &QCheckBox::clicked, this, [this] { sicher([this] { refreshSystemList(); }); });
  };
  box(CheckBoxTrinkwarmwasser, "CheckBoxTrinkwarmwasser", "Trinkwarmwasser");
  box(CheckBoxHeizung, "CheckBoxHeizung", "HeizungsunterstuEtzung");
  box(CheckBoxSchwimmbad, "CheckBoxSchwimmbad", "Schwimmbad");
  box(CheckBoxProzesswaerme, "CheckBoxProzesswaerme", "ProzesswaErme");
  box(CheckBoxNahwaerme, "CheckBoxNahwaerme", "NahwaErmesysteme", false);
  box(CheckBoxPufferspeicher, "CheckBoxPufferspeicher", "Pufferspeichersysteme");
  box(CheckBoxLuftkollektor, "CheckBoxLuftkollektor", "Luftkollektoren");
  box(CheckBoxKuehlung, "CheckBoxKuehlung", "Solare KuEhlung", false);
  filterzeile->addWidget(GroupBoxFilter, 1);
  rechtsLayout->addLayout(filterzeile);

  ListViewTemplates = new QTreeView(rechts);
  ListViewTemplates->setObjectName("ListViewTemplates");
  ListViewTemplates->setModel(&m_zeilen);
  ListViewTemplates->setRootIsDecorated(false);
  // A long description wraps in the room the other columns leave, so that
  // the whole of it shows at the dialog's opening size.
  ListViewTemplates->setWordWrap(true);
  ListViewTemplates->setItemDelegate(new TUmbruchDelegat(ListViewTemplates));
  ListViewTemplates->setTextElideMode(Qt::ElideNone);
  ListViewTemplates->header()->setStretchLastSection(false);
  // The rows take the height of their wrapped description anew when the
  // column's width changes (the view keeps the heights it laid out).
  connect(ListViewTemplates->header(), &QHeaderView::sectionResized, this, [this](int spalte) {
    if (spalte == 0) ListViewTemplates->doItemsLayout();
  });
  ListViewTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListViewTemplates->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListViewTemplates->header()->setSectionsClickable(true);
  ListViewTemplates->header()->setSortIndicatorShown(false);
  IconViewTemplates = new QListView(rechts);
  IconViewTemplates->setObjectName("IconViewTemplates");
  IconViewTemplates->setModel(&m_sortiert);
  IconViewTemplates->setViewMode(QListView::IconMode);
  IconViewTemplates->setIconSize(QSize(BildBreite, BildHoehe));
  IconViewTemplates->setResizeMode(QListView::Adjust);
  IconViewTemplates->setMovement(QListView::Static);
  IconViewTemplates->setWordWrap(true);
  IconViewTemplates->setSpacing(6);
  IconViewTemplates->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (QAbstractItemView* liste : {static_cast<QAbstractItemView*>(ListViewTemplates),
                                   static_cast<QAbstractItemView*>(IconViewTemplates)}) {
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    liste->setStyleSheet("background: white;");
    rechtsLayout->addWidget(liste, 1);
  }
  auto* unten = new QHBoxLayout;
  CheckBoxSystemicons = new QCheckBox(QtText(_("Systemicons zeigen")), rechts);
  CheckBoxSystemicons->setObjectName("CheckBoxSystemicons");
  unten->addWidget(CheckBoxSystemicons);
  unten->addStretch(1);
  rechtsLayout->addLayout(unten);
  teiler->setStretchFactor(1, 3);
  teiler->setSizes({260, 740});
  layout->addWidget(teiler, 1);

  auto* leiste = new QWidget(this);
  leiste->setObjectName("BottomPanel");
  auto* leistenLayout = new QHBoxLayout(leiste);
  ButtonOk = new QPushButton(QtText(_("AuswaEhlen")), leiste);
  ButtonOk->setObjectName("ButtonOk");
  ButtonOk->setDefault(true);
  ButtonCancel = new QPushButton(QtText(_("Abbrechen")), leiste);
  ButtonCancel->setObjectName("ButtonCancel");
  leistenLayout->addStretch(1);
  leistenLayout->addWidget(ButtonOk);
  leistenLayout->addWidget(ButtonCancel);
  layout->addWidget(leiste);

  connect(ButtonOk, &QPushButton::clicked, this, [this] { sicher([this] { Auswaehlen(); }); });
  connect(ButtonCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  connect(SpeedBtnAddToFavorites, &QToolButton::clicked, this, [this] { sicher([this] { FavoritHinzufuegen(); }); });
  connect(SpeedBtnRemoveFromFavorites, &QToolButton::clicked, this,
          [this] { sicher([this] { FavoritenEntfernen(); }); });
  connect(CheckBoxAlleAnzeigen, &QCheckBox::clicked, this, [this] { sicher([this] { AlleAnzeigenClick(); }); });
  connect(CheckBoxSystemicons, &QCheckBox::toggled, this, [this] { sicher([this] { refreshSystemList(); }); });
  connect(ListViewTemplates->header(), &QHeaderView::sectionClicked, this, [this](int spalte) { Sortiere(spalte); });
  for (QAbstractItemView* liste : {static_cast<QAbstractItemView*>(ListViewTemplates),
                                   static_cast<QAbstractItemView*>(IconViewTemplates)}) {
    connect(liste, &QAbstractItemView::doubleClicked, this, [this, liste](const QModelIndex& index) {
      if (index.isValid()) liste->setCurrentIndex(index);
      sicher([this] { Auswaehlen(); });
    });
    auto* menue = new QMenu(liste);
    menue->addAction(QtText(_("Zu Favoriten hinzufuEgen")), this, [this] { sicher([this] { FavoritHinzufuegen(); }); });
    connect(liste, &QWidget::customContextMenuRequested, this, [liste, menue](const QPoint& punkt) {
      const QModelIndex index = liste->indexAt(punkt);
      if (!index.isValid()) return;
      liste->setCurrentIndex(index);
      menue->popup(liste->viewport()->mapToGlobal(punkt));
    });
  }
  auto* favoritenMenue = new QMenu(TreeviewFavorites);
  favoritenMenue->addAction(QtText(_("Entfernen")), this, [this] { sicher([this] { FavoritenEntfernen(); }); });
  favoritenMenue->addAction(QtText(_("Alle entfernen")), this,
                            [this] { sicher([this] { AlleFavoritenEntfernen(); }); });
  connect(TreeviewFavorites, &QWidget::customContextMenuRequested, this, [this, favoritenMenue](const QPoint& punkt) {
    favoritenMenue->popup(TreeviewFavorites->viewport()->mapToGlobal(punkt));
  });
  connect(TreeviewFavorites, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* knoten) {
    if (knoten == nullptr || knoten == m_favoritenWurzel) return;
    sicher([this, knoten] {
      SelectedTemplate = m_repository->GetSystemTemplateByID(StdText(knoten->data(0, Datenrolle).toString()));
      if (SelectedTemplate) done(QDialog::Accepted);
    });
  });
  connect(TreeviewCompanies, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* knoten) {
    if (m_aufbau || knoten == nullptr) return;
    sicher([this, knoten] { selectCompany(StdText(knoten->data(0, Datenrolle).toString())); });
  });
  // The trees are entered and left as the focus moves.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* vorher, QWidget* jetzt) {
    if (vorher == TreeviewCompanies) m_firmenmodus = false;
    if (vorher == TreeviewFavorites) m_favoritenmodus = false;
    if (jetzt == TreeviewCompanies) sicher([this] { FirmenbaumBetreten(); });
    if (jetzt == TreeviewFavorites) sicher([this] { FavoritenbaumBetreten(); });
  });
}

void TDlgSystemSelection::setOptions(std::optional<std::vector<std::string>> firmenfilter, bool systemicons,
                                     bool firmenbaum) {
  m_firmenfilter = std::move(firmenfilter);
  m_systemicons = systemicons;
  m_firmenbaum = firmenbaum;
}

void TDlgSystemSelection::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  if (m_vorbereitet) return;
  if (!Bereit()) {
    // The catalogue's error was shown at creation; the dialog closes.
    QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
    return;
  }
  sicher([this] { Vorbereiten(); });
}

void TDlgSystemSelection::Vorbereiten() {
  if (m_vorbereitet || !Bereit()) return;
  m_vorbereitet = true;
  {
    const TSanduhr sanduhr;
    m_iconNamen.clear();
    m_firmenIcons.assign(1, QPixmap(QtText(Pfade().FirmenIconPfad + "QUEL.bmp")));
    setWindowTitle(QtText(_("Anlagenauswahl")));
    m_aufbau = true;
    buildFavoritesTree();
    m_aufbau = false;
    TreeviewFavorites->setCurrentItem(m_favoritenWurzel);
    m_favoritenmodus = true;
    m_firmenmodus = false;
    TreeviewFavorites->setFocus();
    m_aufbau = true;
    buildCompanyTree();
    m_aufbau = false;
    m_firmenmodus = true;
    m_favoritenmodus = false;
    CheckBoxAlleAnzeigen->setChecked(true);
    AlleAnzeigenClick();
    {
      const QSignalBlocker stumm(CheckBoxSystemicons);
      CheckBoxSystemicons->setChecked(m_systemicons);
    }
    if (m_systemicons) refreshSystemList();
    PanelCompanies->setVisible(m_firmenbaum);
  }
  ButtonOk->setFocus();
  m_firmaGewaehlt = false;
  m_firma.clear();
  if (isCompanyAllowed("Standard") && m_standardKnoten != nullptr)
    selectCompany(StdText(m_standardKnoten->data(0, Datenrolle).toString()));
}

QTreeWidgetItem* TDlgSystemSelection::knoten(QTreeWidget* baum, QTreeWidgetItem* eltern, const QString& caption,
                                             const std::string& id) {
  auto* neu = eltern != nullptr ? new TKnoten(eltern) : new TKnoten(baum);
  neu->setText(0, caption);
  neu->setData(0, Datenrolle, QtText(id));
  return neu;
}

void TDlgSystemSelection::neuerFavorit(const TSystemTemplate& schablone) {
  // Every favourite shows image 0: the list of icon names stays empty.
  const auto name = std::find(m_iconNamen.begin(), m_iconNamen.end(), schablone.Company->Name);
  const int bild = name == m_iconNamen.end() ? 0 : static_cast<int>(name - m_iconNamen.begin()) + 1;
  knoten(TreeviewFavorites, m_favoritenWurzel,
         QString("<img src=\"idx:%1\"> ").arg(bild) + Beschriftung(_(schablone.Description)),
         schablone.ID);
}

void TDlgSystemSelection::buildFavoritesTree() {
  TreeviewFavorites->setUpdatesEnabled(false);
  TreeviewFavorites->clear();
  m_favoritenWurzel = knoten(TreeviewFavorites, nullptr, fett("Favoriten"), FavoritenMarke);
  for (const auto& schablone : m_repository->GetSystemTemplatesByIDs(m_favoriten.GetFavorites()))
    neuerFavorit(*schablone);
  m_favoritenWurzel->setExpanded(true);
  m_favoritenWurzel->sortChildren(0, Qt::AscendingOrder);
  TreeviewFavorites->setUpdatesEnabled(true);
}

void TDlgSystemSelection::buildCompanyTree() {
  const TFirmenliste firmen = m_repository->GetCompanies();
  TreeviewCompanies->setUpdatesEnabled(false);
  TreeviewCompanies->clear();
  m_standardKnoten = knoten(TreeviewCompanies, nullptr, fett("Standardsysteme"), "");
  m_firmenWurzel = knoten(TreeviewCompanies, nullptr, fett("Unternehmen_Plural"), UnternehmenMarke);
  bool standard = false;
  for (const auto& firma : firmen) {
    if (!isCompanyAllowed(firma->Name)) continue;
    if (firma->Name == "Standard") {
      m_standardKnoten->setData(0, Datenrolle, QtText(firma->ID));
      standard = true;
    } else {
      knoten(TreeviewCompanies, m_firmenWurzel, Beschriftung(firma->Name), firma->ID);
    }
  }
  m_standardKnoten->setExpanded(false);
  m_firmenWurzel->setExpanded(true);
  m_firmenWurzel->sortChildren(0, Qt::AscendingOrder);
  if (m_firmenWurzel->childCount() == 0) {
    delete m_firmenWurzel;
    m_firmenWurzel = nullptr;
  }
  // A catalogue without the standard systems shows no node for them; a
  // filter without "Standard" keeps the node, without a company.
  const bool standardImKatalog =
      std::any_of(firmen.begin(), firmen.end(), [](const auto& f) { return f->Name == "Standard"; });
  if (!standard && !standardImKatalog) {
    delete m_standardKnoten;
    m_standardKnoten = nullptr;
  }
  TreeviewCompanies->setUpdatesEnabled(true);
  if (m_standardKnoten != nullptr) TreeviewCompanies->setCurrentItem(m_standardKnoten);
}

bool TDlgSystemSelection::isCompanyAllowed(const std::string& name) const {
  if (!m_firmenfilter || m_firmenfilter->empty()) return true;
  return std::any_of(m_firmenfilter->begin(), m_firmenfilter->end(),
                     [&name](const std::string& f) { return GleichOhneGross(f, name); });
}

std::vector<QCheckBox*> TDlgSystemSelection::filterboxen() const {
  return {CheckBoxTrinkwarmwasser, CheckBoxHeizung,       CheckBoxSchwimmbad,    CheckBoxProzesswaerme,
          CheckBoxNahwaerme,       CheckBoxPufferspeicher, CheckBoxLuftkollektor, CheckBoxKuehlung};
}

void TDlgSystemSelection::AlleAnzeigenClick() {
  const bool alle = CheckBoxAlleAnzeigen->isChecked();
  for (QCheckBox* box : filterboxen()) box->setEnabled(!alle);
  refreshSystemList();
}

void TDlgSystemSelection::refreshSystemList() {
  if (!Bereit()) return;
  TVersorgteLasten lasten;
  lasten.Trinkwarmwasser = CheckBoxTrinkwarmwasser->isChecked();
  lasten.Heizung = CheckBoxHeizung->isChecked();
  lasten.Schwimmbad = CheckBoxSchwimmbad->isChecked();
  lasten.Prozesswaerme = CheckBoxProzesswaerme->isChecked();
  lasten.Nahwaerme = CheckBoxNahwaerme->isChecked();
  lasten.Pufferspeicher = CheckBoxPufferspeicher->isChecked();
  lasten.Luftkollektor = CheckBoxLuftkollektor->isChecked();
  lasten.Kuehlung = CheckBoxKuehlung->isChecked();
  TSystemTemplateRepository& r = *m_repository;
  if (m_favoritenmodus)
    updateSystemListView(r.GetSystemTemplatesByIDs(m_favoriten.GetFavorites()));
  else if (CheckBoxAlleAnzeigen->isChecked())
    updateSystemListView(m_firmaGewaehlt ? r.GetSystemTemplatesByCompanyID(m_firma)
                                         : r.GetSystemTemplatesByCompanyNames(m_firmenfilter.value_or(
                                               std::vector<std::string>{})));
  else
    updateSystemListView(m_firmaGewaehlt ? r.GetSystemTemplatesForCompanyIDAndSolarSupportedLoads(m_firma, lasten)
                                         : r.GetSystemTemplatesForSolarSupportedLoads(lasten));
}

QPixmap TDlgSystemSelection::schablonenbild(const TSystemTemplate& schablone) const {
  const std::string& datei = schablone.PictureFilename;
  std::string pfad = Pfade().SystemIconPfad +
                     GueltigerDateiname(datei.size() > 4 ? datei.substr(0, datei.size() - 4) : std::string()) +
                     ".bmp";
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) {
    DebugMeldung("TDlgSystemSelection.updateSystemListView:  Bild gibt es nicht: " + pfad);
    pfad = Pfade().SystemIconPfad + "A1.bmp";
  }
  const QPixmap bild(QtText(pfad));
  return bild.isNull() ? bild : bild.scaled(BildBreite, BildHoehe, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void TDlgSystemSelection::updateSystemListView(const TSystemTemplateListe& schablonen) {
  setUpdatesEnabled(false);
  m_modell.clear();
  m_modell.setColumnCount(static_cast<int>(std::size(Spalten)));
  QStringList kopf;
  for (const char* spalte : Spalten) kopf << QtText(_(spalte));
  m_modell.setHorizontalHeaderLabels(kopf);
  for (const auto& s : schablonen) {
    QList<QStandardItem*> zeile;
    for (const std::string& text :
         {_(s->Description), _(s->name), s->CompanyName, featureMark(s->Trinkwarmwasser), featureMark(s->Heizung),
          featureMark(s->Schwimmbad), featureMark(s->Prozesswaerme), featureMark(s->Luftkollektor)})
      zeile << new QStandardItem(QtText(text));
    zeile.front()->setData(QtText(s->ID), Datenrolle);
    zeile.front()->setData(schablonenbild(*s), Qt::DecorationRole);
    m_modell.appendRow(zeile);
  }
  QHeaderView* kopfzeile = ListViewTemplates->header();
  for (int i = 1; i < kopfzeile->count(); ++i) kopfzeile->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  kopfzeile->setSectionResizeMode(0, QHeaderView::Stretch);
  zeigeListe();
  setUpdatesEnabled(true);
}

void TDlgSystemSelection::zeigeListe() {
  const bool bilder = CheckBoxSystemicons->isChecked();
  IconViewTemplates->setVisible(bilder);
  ListViewTemplates->setVisible(!bilder);
}

void TDlgSystemSelection::Sortiere(int spalte) {
  m_sortRichtung = spalte == m_sortSpalte && m_sortRichtung == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                   : Qt::AscendingOrder;
  m_sortSpalte = spalte;
  m_sortiert.sort(spalte, m_sortRichtung);
  ListViewTemplates->header()->setSortIndicatorShown(true);
  ListViewTemplates->header()->setSortIndicator(spalte, m_sortRichtung);
}

void TDlgSystemSelection::selectCompany(const std::string& text) {
  m_firmaGewaehlt = text != UnternehmenMarke;
  m_firma = m_firmaGewaehlt ? text : std::string();
  refreshSystemList();
}

void TDlgSystemSelection::FirmenbaumBetreten() {
  if (m_firmenmodus || TreeviewCompanies->currentItem() == nullptr) return;
  m_firmenmodus = true;
  m_favoritenmodus = false;
  selectCompany(StdText(TreeviewCompanies->currentItem()->data(0, Datenrolle).toString()));
}

void TDlgSystemSelection::FavoritenbaumBetreten() {
  if (m_favoritenmodus || TreeviewFavorites->currentItem() == nullptr) return;
  m_favoritenmodus = true;
  m_firmenmodus = false;
  m_firmaGewaehlt = false;
  refreshSystemList();
}

int TDlgSystemSelection::gewaehlteZeile() const {
  const QAbstractItemView* liste = CheckBoxSystemicons->isChecked() ? static_cast<QAbstractItemView*>(IconViewTemplates)
                                                                    : static_cast<QAbstractItemView*>(ListViewTemplates);
  const QModelIndexList gewaehlt = liste->selectionModel()->selectedIndexes();
  return gewaehlt.isEmpty() ? -1 : gewaehlt.front().row();
}

void TDlgSystemSelection::Auswaehlen() {
  const int zeile = gewaehlteZeile();
  if (zeile >= 0) SelectedTemplate = m_repository->GetSystemTemplateByID(ZeilenID(zeile));
  done(SelectedTemplate ? QDialog::Accepted : QDialog::Rejected);
}

void TDlgSystemSelection::FavoritHinzufuegen() {
  const int zeile = gewaehlteZeile();
  if (zeile < 0) return;
  const std::string id = ZeilenID(zeile);
  if (m_favoriten.Contains(id)) return;
  const auto schablone = m_repository->GetSystemTemplateByID(id);
  if (schablone == nullptr) return;
  m_favoriten.Add(id);
  neuerFavorit(*schablone);
  m_favoritenWurzel->setExpanded(true);
  m_favoritenWurzel->sortChildren(0, Qt::AscendingOrder);
}

void TDlgSystemSelection::FavoritenEntfernen() {
  for (QTreeWidgetItem* knoten : TreeviewFavorites->selectedItems()) {
    if (knoten == m_favoritenWurzel) continue;
    m_favoriten.Remove(StdText(knoten->data(0, Datenrolle).toString()));
    delete knoten;
  }
  TreeviewFavorites->setCurrentItem(m_favoritenWurzel);
}

void TDlgSystemSelection::AlleFavoritenEntfernen() {
  for (int i = m_favoritenWurzel->childCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* knoten = m_favoritenWurzel->child(i);
    m_favoriten.Remove(StdText(knoten->data(0, Datenrolle).toString()));
    delete knoten;
  }
}

bool TDlgSystemSelection::checkTemplateFiles() {
  if (!Bereit()) return false;
  bool alle = true;
  for (const auto& schablone : m_repository->GetSystemTemplates()) {
    if (SchablonendateiVorhanden(Pfade().Schablonenpfad, schablone->TemplateFilename)) continue;
    ZeigeNachricht(Pfade().Schablonenpfad + schablone->TemplateFilename);
    alle = false;
  }
  return alle;
}

void TDlgSystemSelection::done(int ergebnis) {
  if (Bereit() && !m_favoritendatei.empty()) sicher([this] { m_favoriten.WriteToFile(m_favoritendatei); });
  TNubForm::done(ergebnis);
}

void TDlgSystemSelection::resizeEvent(QResizeEvent* ereignis) {
  TNubForm::resizeEvent(ereignis);
  IconViewTemplates->doItemsLayout();
}

int TDlgSystemSelection::Zeilen() const { return m_sortiert.rowCount(); }

std::string TDlgSystemSelection::ZeilenID(int zeile) const {
  return StdText(m_sortiert.index(zeile, 0).data(Datenrolle).toString());
}

std::string TDlgSystemSelection::Zelle(int zeile, int spalte) const {
  return StdText(m_sortiert.index(zeile, spalte).data().toString());
}

QPixmap TDlgSystemSelection::ZeilenBild(int zeile) const {
  return m_sortiert.index(zeile, 0).data(Qt::DecorationRole).value<QPixmap>();
}

void TDlgSystemSelection::WaehleZeile(int zeile) {
  for (QAbstractItemView* liste : {static_cast<QAbstractItemView*>(ListViewTemplates),
                                   static_cast<QAbstractItemView*>(IconViewTemplates)})
    liste->setCurrentIndex(liste->model()->index(zeile, 0));
}

std::string WaehleSchablonendatei(QWidget* eltern, bool systemicons, bool firmenbaum) {
  TDlgSystemSelection dialog(eltern);
  if (!dialog.Bereit()) return {};
  dialog.setOptions(Pfade().Konfigurator.SystemFilter, systemicons, firmenbaum);
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.SelectedTemplate == nullptr) return {};
  const std::string& name = dialog.SelectedTemplate->TemplateFilename;
  if (!SchablonendateiVorhanden(Pfade().Schablonenpfad, name)) {
    ZeigeNachricht(Pfade().Schablonenpfad + name);
    return {};
  }
  return Pfade().Schablonenpfad + name;
}
