#include "modules/morcommon/dlg/dateilistdlg.h"

#include <algorithm>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/sanduhr.h"
#include "modules/morcommon/anlagenladeliste.h"

namespace {

QString anzeigetext(const std::string& text) { return QtText(ErsetzeAlle(text, "\r\n", "\n")); }

QString name(const char* text) { return QString::fromLatin1(text); }

}  // namespace

TDateilistDlg::TDateilistDlg(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger,
                             QWidget* eltern)
    : TDateilistDlg(std::make_unique<TLadeliste>(pfade, unterOrdner, std::move(erzeuger)), eltern) {}

TDateilistDlg::TDateilistDlg(std::unique_ptr<TLadeliste> liste, QWidget* eltern)
    : TNubForm(eltern), m_liste(std::move(liste)) {
  baueFenster();
  FormCreate();
}

TDateilistDlg::~TDateilistDlg() { FormClose(); }

void TDateilistDlg::baueFenster() {
  setObjectName(name("TDateilistDlg"));
  setWindowTitle(QtText(_("Datei oEffnen...")));
  resize(730, 516);
  auto* spalte = new QVBoxLayout(this);

  m_panel = new QFrame(this);
  m_panel->setObjectName(name("Panel1"));
  auto* oben = new QHBoxLayout(m_panel);
  m_ansichtGruppe = new QGroupBox(QtText(_("Ansicht")), m_panel);
  m_ansichtGruppe->setObjectName(name("GroupBox2"));
  auto* ansicht = new QHBoxLayout(m_ansichtGruppe);
  auto* liste = new QPushButton(QtText(_("Liste")), m_ansichtGruppe);
  liste->setObjectName(name("Liste"));
  auto* symbol = new QPushButton(QtText(_("Symbol")), m_ansichtGruppe);
  symbol->setObjectName(name("Symbol1"));
  ansicht->addWidget(liste);
  ansicht->addWidget(symbol);
  connect(liste, &QPushButton::clicked, this, [this] { ListeClick(); });
  connect(symbol, &QPushButton::clicked, this, [this] { Symbol1Click(); });
  m_ansichtGruppe->hide();
  oben->addWidget(m_ansichtGruppe);

  m_herstellerGruppe = new QGroupBox(QtText(_("Hersteller:")), m_panel);
  m_herstellerGruppe->setObjectName(name("GroupBox1"));
  auto* hersteller = new QHBoxLayout(m_herstellerGruppe);
  m_hersteller = new QComboBox(m_herstellerGruppe);
  m_hersteller->setObjectName(name("CoBoHersteller"));
  m_hersteller->setMaxVisibleItems(12);
  m_hersteller->setMinimumContentsLength(18);
  m_hersteller->setToolTip(QtText(_("Es werden nur die ausgewaEhlten Hersteller angezeigt")));
  hersteller->addWidget(m_hersteller);
  oben->addWidget(m_herstellerGruppe);
  connect(m_hersteller, &QComboBox::activated, this, [this] { CoBoHerstellerChange(); });

  m_zusatzGruppe = new QGroupBox(QtText(_("Text")), m_panel);
  m_zusatzGruppe->setObjectName(name("GroupBox3"));
  auto* zusatz = new QHBoxLayout(m_zusatzGruppe);
  m_zusatz = new QComboBox(m_zusatzGruppe);
  m_zusatz->setObjectName(name("CBZusatzauswahl"));
  m_zusatz->setMinimumContentsLength(18);
  m_zusatz->setToolTip(QtText(_("Es werden nur die ausgewaEhlten Hersteller/Module angezeigt")));
  zusatz->addWidget(m_zusatz);
  oben->addWidget(m_zusatzGruppe);
  connect(m_zusatz, &QComboBox::activated, this, [this] { CoBoHerstellerChange(); });

  m_filterZeile = new QWidget(m_panel);
  new QHBoxLayout(m_filterZeile);
  m_filterZeile->layout()->setContentsMargins(0, 0, 0, 0);
  oben->addWidget(m_filterZeile);
  oben->addStretch(1);
  m_hinweis = new QLabel(m_panel);
  m_hinweis->setObjectName(name("LBUlviBibliothekHinweis"));
  m_hinweis->setWordWrap(true);
  m_hinweis->hide();
  oben->addWidget(m_hinweis);
  spalte->addWidget(m_panel);

  m_ansichten = new QStackedWidget(this);
  m_tabelle = new QTreeWidget(m_ansichten);
  m_tabelle->setObjectName(name("AnzeigeLV"));
  m_tabelle->setRootIsDecorated(false);
  m_tabelle->setAllColumnsShowFocus(true);
  m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_tabelle->header()->setSectionsClickable(true);
  m_tabelle->header()->setSortIndicatorShown(true);
  m_tabelle->header()->setMinimumSectionSize(60);
  connect(m_tabelle->header(), &QHeaderView::sectionClicked, this, [this](int s) { listviewColumnClick(s); });
  m_symbole = new QListWidget(m_ansichten);
  m_symbole->setObjectName(name("AnzeigeLVSymbole"));
  m_symbole->setViewMode(QListView::IconMode);
  m_symbole->setResizeMode(QListView::Adjust);
  m_symbole->setMovement(QListView::Static);
  m_symbole->setWordWrap(true);
  m_symbole->setSpacing(8);
  // Room for a system's picture (190 x 80) and two lines of its caption.
  m_symbole->setIconSize(QSize(190, 80));
  m_symbole->setGridSize(QSize(210, 130));
  m_ansichten->addWidget(m_tabelle);
  m_ansichten->addWidget(m_symbole);
  spalte->addWidget(m_ansichten, 1);
  for (QAbstractItemView* ansichtLV : {static_cast<QAbstractItemView*>(m_tabelle),
                                       static_cast<QAbstractItemView*>(m_symbole)}) {
    ansichtLV->installEventFilter(this);
    connect(ansichtLV, &QAbstractItemView::doubleClicked, this, [this] { OKButtonClick(); });
  }
  connect(m_tabelle, &QTreeWidget::itemSelectionChanged, this, [this] { AnzeigeLVSelectItem(); });
  connect(m_symbole, &QListWidget::itemSelectionChanged, this, [this] { AnzeigeLVSelectItem(); });

  m_statuszeile = new QLabel(name("---"), this);
  m_statuszeile->setObjectName(name("StatusBarFilename"));
  spalte->addWidget(m_statuszeile);

  const TKnopfleiste unten = BaueKnopfleiste(*this);
  connect(unten.OK, &QPushButton::clicked, this, [this] { OKButtonClick(); });
  connect(unten.Abbrechen, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
  spalte->addWidget(unten.Panel);
}

int TDateilistDlg::listviewCompare(const TLadeEintrag& a, const TLadeEintrag& b) const {
  return m_liste->listviewCompare(a, b);
}
void TDateilistDlg::fuegeDateiHinzu(const TGeleseneDatei& datei) { m_liste->fuegeDateiHinzu(datei); }
bool TDateilistDlg::passtZusatzauswahl(const TLadeEintrag& eintrag) const {
  return m_liste->passtZusatzauswahl(eintrag);
}
bool TDateilistDlg::merkeZusatzwert(const TLadeEintrag& eintrag) { return m_liste->merkeZusatzwert(eintrag); }

void TDateilistDlg::aktualisiereAnzeige() {
  m_liste->aktualisiereAnzeige();
  zeigeFilter();
  zeigeListen();
}

void TDateilistDlg::bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                               Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                               const std::string& optionsfilter, const std::string& vorgaben) {
  m_liste->bereiteVor(ergebnis, ordner, interaktiv, namensliste, kennung, ansicht, optionsfilter, vorgaben);
  const TLadeliste& l = *m_liste;
  m_hinweis->setText(QtText(l.Bibliothekshinweis()));
  m_hinweis->setVisible(!l.Bibliothekshinweis().empty());
  m_ansichten->setCurrentWidget(l.Ansicht() == TLadeAnsicht::Symbole ? static_cast<QWidget*>(m_symbole)
                                                                     : static_cast<QWidget*>(m_tabelle));
  QStringList titel;
  for (const TLadeSpalte& s : l.Tabellenspalten()) titel << QtText(s.Titel());
  m_tabelle->setHeaderLabels(titel);
  m_tabelle->header()->setSortIndicator(0, Qt::AscendingOrder);
  m_zusatzGruppe->setTitle(QtText(l.Zusatztitel()));
  m_zusatzGruppe->setToolTip(QtText(l.Zusatzhinweis()));
  m_zusatzGruppe->setVisible(l.ZusatzgruppeSichtbar());
  m_panel->setVisible(l.PanelSichtbar());
  setWindowTitle(QtText(l.Titel()));
  zeigeFilter();
}

void TDateilistDlg::SetzeMehrfachauswahl(const std::string& titel) {
  m_liste->Mehrfachauswahl = true;
  m_tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
  m_symbole->setSelectionMode(QAbstractItemView::ExtendedSelection);
  setWindowTitle(QtText(titel));
}

void TDateilistDlg::FormShow() {
  TNubForm::FormShow();
  if (m_gezeigt) return;
  m_gezeigt = true;
  {
    TSanduhr sanduhr;
    if (m_liste->Ansicht() == TLadeAnsicht::Symbole)
      if (const QScreen* bildschirm = screen()) resize(width(), bildschirm->size().height() * 5 / 6);
    m_liste->Fuelle();
  }
  m_herstellerGruppe->setVisible(m_liste->HerstellergruppeSichtbar());
  if (m_liste->Ansicht() == TLadeAnsicht::Symbole) setWindowState(windowState() | Qt::WindowMaximized);
  initFilter();
  // A panel whose groups are all hidden takes no room.
  const bool etwas = !m_ansichtGruppe->isHidden() || !m_herstellerGruppe->isHidden() ||
                     !m_zusatzGruppe->isHidden() || !m_hinweis->isHidden() ||
                     !m_filterZeile->findChildren<QGroupBox*>().isEmpty();
  m_panel->setVisible(m_liste->PanelSichtbar() && etwas);
  zeigeFilter();
  zeigeListen();
}

void TDateilistDlg::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  FormShow();
}

void TDateilistDlg::zeigeFilter() {
  const TLadeliste& l = *m_liste;
  m_hersteller->clear();
  for (const std::string& h : l.Herstellerliste()) m_hersteller->addItem(QtText(h == AlleAnzeigen ? _(AlleAnzeigen) : h));
  m_hersteller->setCurrentIndex(l.Herstellerwahl());
  m_zusatz->clear();
  for (const std::string& z : l.Zusatzliste()) m_zusatz->addItem(QtText(z == AlleAnzeigen ? _(AlleAnzeigen) : z));
  const auto& zusatz = l.Zusatzliste();
  m_zusatz->setCurrentIndex(static_cast<int>(std::find(zusatz.begin(), zusatz.end(), l.Zusatzwahl()) - zusatz.begin()));
}

void TDateilistDlg::zeigeListen() {
  m_fuellt = true;
  const TLadeliste& l = *m_liste;
  m_tabelle->clear();
  m_symbole->clear();
  m_tabelle->setSortingEnabled(false);
  QTreeWidgetItem* gewaehlt = nullptr;
  for (const size_t index : l.Anzeige()) {
    const TLadeEintrag& e = l.Eintraege()[index];
    auto* zeile = new QTreeWidgetItem(m_tabelle);
    zeile->setText(0, anzeigetext(e.Beschriftung));
    for (size_t z = 0; z < e.Zellen.size() && static_cast<int>(z) + 1 < m_tabelle->columnCount(); ++z)
      zeile->setText(static_cast<int>(z) + 1, anzeigetext(e.Zellen[z]));
    for (size_t s = 0; s < l.Tabellenspalten().size(); ++s)
      if (l.Tabellenspalten()[s].Art == 0) zeile->setTextAlignment(static_cast<int>(s), Qt::AlignCenter);
    auto* symbol = new QListWidgetItem(anzeigetext(e.Beschriftung), m_symbole);
    if (e.Bild >= 0) {
      QPixmap bild(QtText(l.Bilder()[static_cast<size_t>(e.Bild)]));
      if (!bild.isNull()) symbol->setIcon(QIcon(bild));
    }
    symbol->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (e.Ausgewaehlt) {
      zeile->setSelected(true);
      symbol->setSelected(true);
      if (!gewaehlt) gewaehlt = zeile;
    }
  }
  // Every column as wide as its widest text, at least 60 pixels.
  for (int s = 0; s < m_tabelle->columnCount(); ++s) {
    m_tabelle->resizeColumnToContents(s);
    m_tabelle->setColumnWidth(s, std::max(60, m_tabelle->columnWidth(s) + 8));
  }
  const int spalte = l.Sortierspalte();
  m_tabelle->header()->setSortIndicator(spalte, l.Richtung() > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
  if (gewaehlt) {
    m_tabelle->setCurrentItem(gewaehlt);
    m_tabelle->scrollToItem(gewaehlt);
  }
  m_fuellt = false;
  AnzeigeLVSelectItem();
}

void TDateilistDlg::listviewColumnClick(int spalte) {
  m_liste->KlickeSpalte(spalte);
  zeigeListen();
}

void TDateilistDlg::CoBoHerstellerChange() {
  if (m_liste->Herstellerwahl() != m_hersteller->currentIndex()) {
    m_liste->WaehleHersteller(m_hersteller->currentIndex());
  } else {
    const int zusatz = m_zusatz->currentIndex();
    const auto& liste = m_liste->Zusatzliste();
    m_liste->WaehleZusatz(zusatz >= 0 && static_cast<size_t>(zusatz) < liste.size() ? liste[static_cast<size_t>(zusatz)]
                                                                                     : std::string(AlleAnzeigen));
  }
  initFilter();
  zeigeFilter();
  zeigeListen();
}

void TDateilistDlg::AnzeigeLVSelectItem() {
  if (m_fuellt) return;
  QAbstractItemView* ansicht = qobject_cast<QAbstractItemView*>(m_ansichten->currentWidget());
  const QModelIndexList zeilen = ansicht->selectionModel()->selectedRows();
  if (zeilen.isEmpty()) m_liste->WaehleAngezeigt(-1);
  bool erste = true;
  for (const QModelIndex& zeile : zeilen) {
    m_liste->WaehleAngezeigt(zeile.row(), !erste);
    erste = false;
  }
  const int32_t index = m_liste->Gewaehlt();
  if (index >= 0 && !zeilen.isEmpty())
    m_statuszeile->setText(QtText("  " + _("Datei: ") + m_liste->Eintraege()[static_cast<size_t>(index)].Pfad));
}

void TDateilistDlg::ListeClick() { m_ansichten->setCurrentWidget(m_tabelle); }
void TDateilistDlg::Symbol1Click() { m_ansichten->setCurrentWidget(m_symbole); }

void TDateilistDlg::OKButtonClick() {
  // Without a selected row the dialog stays open.
  if (m_liste->Uebernimm()) accept();
}

void TDateilistDlg::CancelButtonClick() {
  m_liste->Abbrechen();
  reject();
}

void TDateilistDlg::done(int ergebnis) {
  if (ergebnis != Accepted) m_liste->Abbrechen();
  FormClose();
  TNubForm::done(ergebnis);
}

void TDateilistDlg::FormClose() {
  if (m_geschlossen) return;
  m_geschlossen = true;
  m_liste->Schliesse();
}

void TDateilistDlg::listviewKeyDown() {
  try {
    m_liste->Exportiere();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void TDateilistDlg::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->matches(QKeySequence::Copy)) {
    listviewKeyDown();
    return;
  }
  TNubForm::keyPressEvent(ereignis);
}

bool TDateilistDlg::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
    listviewKeyDown();
    return true;
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

// The template dialog.

TDateilistDlgAnlagen::TDateilistDlgAnlagen(const TPfade& pfade, const TUnterOrdner& unterOrdner, TErzeuger erzeuger,
                                           QWidget* eltern)
    : TDateilistDlg(std::make_unique<TAnlagenLadeliste>(pfade, unterOrdner, std::move(erzeuger)), eltern) {
  setObjectName(name("TDateilistDlgAnlagen"));
  setWindowTitle(QtText(_("Anlage laden...")));
  resize(1013, height());
  m_statuszeile->setVisible(pfade.Qualitaetsmodus);
  m_ansichtGruppe->show();
  m_herstellerGruppe->setTitle(QtText(_("Hersteller/Module:")));
  m_zusatzGruppe->hide();
  m_ansichten->setCurrentWidget(m_symbole);
  m_verbraucherGruppe = new QGroupBox(QtText(_("solar unterstuEtzte Verbraucher")), m_filterZeile);
  m_verbraucherGruppe->setObjectName(name("RGAnlagenAuswahlWWHzgSb"));
  m_verbraucherGruppe->setToolTip(
      QtText(_("Es werden nur die Anlagen angezeigt, die die ausgewaEhlten Verbraucher unterstuEtzen")));
  new QGridLayout(m_verbraucherGruppe);
  m_verbraucherKnoepfe = new QButtonGroup(this);
  connect(m_verbraucherKnoepfe, &QButtonGroup::idClicked, this,
          [this](int index) { CBAnlagenAuswahlWWHzgSbChange(index); });
  m_filterZeile->layout()->addWidget(m_verbraucherGruppe);
  FormCreate();
}

TAnlagenLadeliste& TDateilistDlgAnlagen::Anlagen() { return static_cast<TAnlagenLadeliste&>(*m_liste); }

void TDateilistDlgAnlagen::initFilter() { zeigeVerbraucher(); }

void TDateilistDlgAnlagen::bereiteVor(const std::string& ergebnis, const std::string& ordner, bool interaktiv,
                                      Ladeinfo* namensliste, const TKomponentenKennung& kennung, TLadeAnsicht ansicht,
                                      const std::string& optionsfilter, const std::string& vorgaben) {
  TDateilistDlg::bereiteVor(ergebnis, ordner, interaktiv, namensliste, kennung, ansicht, optionsfilter, vorgaben);
  m_hinweis->hide();
}

void TDateilistDlgAnlagen::zeigeVerbraucher() {
  for (QAbstractButton* knopf : m_verbraucherKnoepfe->buttons()) {
    m_verbraucherKnoepfe->removeButton(knopf);
    delete knopf;
  }
  auto* raster = static_cast<QGridLayout*>(m_verbraucherGruppe->layout());
  const auto& liste = Anlagen().Verbraucherliste();
  for (size_t i = 0; i < liste.size(); ++i) {
    auto* knopf = new QRadioButton(QtText(liste[i].Text), m_verbraucherGruppe);
    knopf->setChecked(static_cast<int32_t>(i) == Anlagen().Verbraucherwahl());
    m_verbraucherKnoepfe->addButton(knopf, static_cast<int>(i));
    raster->addWidget(knopf, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
}

void TDateilistDlgAnlagen::CBAnlagenAuswahlWWHzgSbChange(int index) {
  Anlagen().WaehleVerbraucher(index);
  zeigeListen();
}
