#include "app/fenster/projektbaum/prjbaum.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSplitter>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <utility>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/zwischenablage.h"
#include "app/projekte/komponentenaustausch.h"
#include "app/projekte/projektbaum.h"
#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/farben.h"
#include "foundation/komponenten/komponentenbild.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/berichtansicht.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace fs = std::filesystem;

namespace {

constexpr int KomponentenRolle = Qt::UserRole;
constexpr int PfadRolle = Qt::UserRole + 1;
constexpr int Schemahoehe = 160;  // of the scheme strip [px]

TAbstractKomp* komponenteAn(const QTreeWidgetItem* knoten) {
  return knoten != nullptr ? reinterpret_cast<TAbstractKomp*>(knoten->data(0, KomponentenRolle).value<quintptr>())
                           : nullptr;
}

std::string pfadAn(const QTreeWidgetItem* knoten) {
  return knoten != nullptr ? StdText(knoten->data(0, PfadRolle).toString()) : std::string();
}

bool leer(const TRechteck& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

// Every node below `knoten` (itself included), depth first.
template <typename TTue>
void fuerJedenKnoten(QTreeWidgetItem* knoten, TTue tue) {
  tue(knoten);
  for (int i = 0; i < knoten->childCount(); ++i) fuerJedenKnoten(knoten->child(i), tue);
}

void zeigeFehler(const std::exception& fehler) { MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK); }

void einfuegenMeldung(const char* text) {
  MeldungsDialog(_("E I N F U E G E N :") + "\r\n" + _(text), mtInformation, mbOKOnly, 0, mbOK);
}

QTreeWidgetItem* neuerKnoten(const TProjektbaumKnoten& knoten) {
  auto* eintrag = new QTreeWidgetItem;
  eintrag->setText(0, QtText(knoten.Text));
  if (knoten.Komponente != nullptr) {
    eintrag->setData(0, KomponentenRolle, QVariant::fromValue(reinterpret_cast<quintptr>(knoten.Komponente)));
    // Only a system's node may be renamed: it names its variant.
    if (GleichOhneGross(knoten.Komponente->getKennungPtr()->Klassengruppe.str(), "Solaranlagen"))
      eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
  }
  if (!knoten.Pfad.empty()) eintrag->setData(0, PfadRolle, QtText(knoten.Pfad));
  for (const TProjektbaumKnoten& kind : knoten.Kinder) eintrag->addChild(neuerKnoten(kind));
  return eintrag;
}

}  // namespace

Tprjbaumform::Tprjbaumform(QWidget* eltern, AbstractMainView& hauptfenster)
    : TNubForm(eltern), m_hauptfenster(hauptfenster) {
  setObjectName("prjbaumform");
  m_texte.Setze(this, "Projektbaum", [this](const QString& text) { setWindowTitle(text); });
  auto* spalte = new QVBoxLayout(this);
  auto* teiler = new QSplitter(Qt::Horizontal, this);
  teiler->setObjectName("Splitter1");

  auto* links = new QWidget(teiler);
  auto* baumspalte = new QVBoxLayout(links);
  baumspalte->setContentsMargins(0, 0, 0, 0);
  auto* knoepfe = new QHBoxLayout;
  const auto knopf = [&](const char* name, QStyle::StandardPixmap bild, const char* hinweis,
                         void (Tprjbaumform::*handler)()) {
    auto* k = new QToolButton(links);
    k->setObjectName(name);
    k->setIcon(style()->standardIcon(bild));
    m_texte.Hinweis(k, hinweis);
    connect(k, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
    knoepfe->addWidget(k);
  };
  knopf("SpeedButton1", QStyle::SP_ArrowDown, N_("Alles aufklappen"), &Tprjbaumform::SpeedButton1Click);
  knopf("SpeedButton2", QStyle::SP_ArrowUp, N_("Alles zuklappen"), &Tprjbaumform::SpeedButton2Click);
  knoepfe->addStretch();
  baumspalte->addLayout(knoepfe);
  PrjTreeView = new QTreeWidget(links);
  PrjTreeView->setObjectName("PrjTreeView");
  PrjTreeView->setHeaderHidden(true);
  PrjTreeView->setColumnCount(1);
  PrjTreeView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  PrjTreeView->header()->setStretchLastSection(false);
  // A double click opens the component's dialog and leaves the node as it is.
  PrjTreeView->setExpandsOnDoubleClick(false);
  PrjTreeView->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  PrjTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
  PrjTreeView->viewport()->installEventFilter(this);
  baumspalte->addWidget(PrjTreeView, 1);
  m_schliessen = new QPushButton(links);
  m_schliessen->setObjectName("BtnClose");
  m_texte.Text(m_schliessen, N_("SchlieSZen"));
  connect(m_schliessen, &QPushButton::clicked, this, [this] { close(); });
  baumspalte->addWidget(m_schliessen, 0, Qt::AlignLeft);

  auto* rechts = new QWidget(teiler);
  auto* detailspalte = new QVBoxLayout(rechts);
  detailspalte->setContentsMargins(0, 0, 0, 0);
  m_schema = new TMalflaeche(rechts);
  m_schema->setObjectName("komppaintbox");
  m_schema->setFixedHeight(Schemahoehe);
  m_schema->setAutoFillBackground(true);
  m_schema->Zeichne = [this](QPainter& maler) { komppaintboxPaint(maler); };
  detailspalte->addWidget(m_schema);
  m_details = new TBerichtAnsicht(rechts);
  m_details->setObjectName("Details");
  detailspalte->addWidget(m_details, 1);
  teiler->addWidget(links);
  teiler->addWidget(rechts);
  // The report's columns want the room.
  teiler->setStretchFactor(0, 1);
  teiler->setStretchFactor(1, 3);
  teiler->setSizes({280, 680});
  spalte->addWidget(teiler);

  connect(PrjTreeView, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& punkt) {
    pruefeBaum();
    if (QMenu* menue = PrjTreeViewContextPopup(PrjTreeView->itemAt(punkt)))
      menue->popup(PrjTreeView->viewport()->mapToGlobal(punkt));
  });
  connect(PrjTreeView, &QTreeWidget::itemDoubleClicked, this, [this] { PrjTreeViewDblClick(); });
  connect(PrjTreeView, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* knoten) {
    if (m_baut) return;
    // The edit ends first; the rename rebuilds the tree afterwards.
    TAbstractKomp* komponente = komponenteAn(knoten);
    const std::string text = StdText(knoten->text(0));
    QTimer::singleShot(0, this, [this, komponente, text] {
      if (!KomponenteVorhanden(offeneAnlagen(), komponente)) return RegenerateTree();
      m_aktuell = komponente;
      PrjTreeViewEdited(text);
    });
  });

  Anlagenpopup = new QMenu(this);
  Anlagenpopup->setObjectName("Anlagenpopup");
  befehl(Anlagenpopup, "PopupopenVar", N_("&OEffnen"), &Tprjbaumform::PopupopenVarClick);
  befehl(Anlagenpopup, "PopupCloseVar", N_("&SchlieSZen"), &Tprjbaumform::PopupCloseVarClick);
  befehl(Anlagenpopup, "PopupdeleteVar", N_("&LoEschen"), &Tprjbaumform::PopupdeleteVarClick)->setVisible(false);
  befehl(Anlagenpopup, "Fensterzeigen1", N_("&Fenster zeigen"), &Tprjbaumform::Fensterzeigen1Click);
  Anlagenpopup->addSeparator();
  befehl(Anlagenpopup, "EigenschaftenAnl", N_("&Eigenschaften"), &Tprjbaumform::EigenschaftenKompClick);
  befehl(Anlagenpopup, "KopierenAnl", N_("&Kopieren"), &Tprjbaumform::KopierenKompClick);
  befehl(Anlagenpopup, "EinfuegenAnl", N_("&EinfuEgen"), &Tprjbaumform::EinfuegenAnlClick);
  befehl(Anlagenpopup, "AuswaehlenAnl", N_("&AuswaEhlen"), &Tprjbaumform::AuswaehlenAnlClick)->setVisible(false);
  befehl(Anlagenpopup, "DruckenAnl", N_("&Drucken"), &Tprjbaumform::Drucken1Click);
  connect(Anlagenpopup, &QMenu::aboutToShow, this, [this] { AnlagenpopupPopup(); });

  Komponentenpopup = new QMenu(this);
  Komponentenpopup->setObjectName("Komponentenpopup");
  befehl(Komponentenpopup, "EigenschaftenKomp", N_("&Eigenschaften"), &Tprjbaumform::EigenschaftenKompClick);
  befehl(Komponentenpopup, "KopierenKomp", N_("&Kopieren"), &Tprjbaumform::KopierenKompClick);
  befehl(Komponentenpopup, "EinfuegenKomp", N_("E&infuEgen"), &Tprjbaumform::EinfuegenKompClick);
  befehl(Komponentenpopup, "AuswaehlenKomp", N_("&AuswaEhlen"), &Tprjbaumform::AuswaehlenAnlClick);
  befehl(Komponentenpopup, "Drucken1", N_("&Drucken"), &Tprjbaumform::Drucken1Click);
  connect(Komponentenpopup, &QMenu::aboutToShow, this, [this] { KomponentenpopupPopup(); });

  resize(820, 520);
  FormCreate();
}

QAction* Tprjbaumform::befehl(QMenu* menue, const char* name, const char* text, void (Tprjbaumform::*handler)()) {
  QAction* eintrag = menue->addAction(QString());
  eintrag->setObjectName(name);
  m_texte.Text(eintrag, text);
  connect(eintrag, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
  return eintrag;
}

void Tprjbaumform::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  m_drucken = false;
  QPalette farben = m_details->palette();
  farben.setColor(QPalette::Base, QtFarbe(FarbeHintergrund));
  m_details->setPalette(farben);
  RegenerateTree();
}

void Tprjbaumform::closeEvent(QCloseEvent* ereignis) {
  ereignis->accept();
  if (BeimSchliessen) std::exchange(BeimSchliessen, nullptr)();
}

bool Tprjbaumform::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == PrjTreeView->viewport() && ereignis->type() == QEvent::MouseButtonPress) {
    pruefeBaum();
    PrjTreeViewMouseDown(PrjTreeView->itemAt(static_cast<QMouseEvent*>(ereignis)->position().toPoint()));
  }
  return TNubForm::eventFilter(objekt, ereignis);
}

void Tprjbaumform::pruefeBaum() {
  if (PrjTreeView->topLevelItemCount() == 0) return;
  const std::vector<TAbstractKomp*> anlagen = offeneAnlagen();
  bool veraltet = m_aktuell != nullptr && !KomponenteVorhanden(anlagen, m_aktuell);
  fuerJedenKnoten(PrjTreeView->topLevelItem(0), [&](QTreeWidgetItem* k) {
    if (!veraltet && komponenteAn(k) != nullptr) veraltet = !KomponenteVorhanden(anlagen, komponenteAn(k));
  });
  if (veraltet) RegenerateTree();
}

std::vector<TAbstractKomp*> Tprjbaumform::offeneAnlagen() const {
  std::vector<TAbstractKomp*> anlagen;
  for (int32_t i = 0; i < m_hauptfenster.AnzahlVarianten(); ++i)
    if (TVarForm* fenster = m_hauptfenster.GibVariante(i); fenster != nullptr && fenster->Anlage() != nullptr)
      anlagen.push_back(fenster->Anlage());
  return anlagen;
}

TVarForm* Tprjbaumform::fensterVon(TAbstractKomp* komponente) const {
  TVarForm* fenster = nullptr;
  if (komponente == nullptr || !m_hauptfenster.SucheVarianteZuAnlage(WurzelKomponente(komponente), fenster))
    return nullptr;
  return fenster;
}

bool Tprjbaumform::schreibbar() const {
  const TVarForm* fenster = fensterVon(m_aktuell);
  return fenster == nullptr || !fenster->SimulationLaeuft();
}

QTreeWidgetItem* Tprjbaumform::KnotenVon(const TAbstractKomp* komponente) const {
  if (komponente == nullptr || PrjTreeView->topLevelItemCount() == 0) return nullptr;
  QTreeWidgetItem* gefunden = nullptr;
  fuerJedenKnoten(PrjTreeView->topLevelItem(0), [&](QTreeWidgetItem* k) {
    if (gefunden == nullptr && komponenteAn(k) == komponente) gefunden = k;
  });
  return gefunden;
}

void Tprjbaumform::RegenerateTree() {
  if (!isVisible()) return;
  m_baut = true;
  const TAbstractKomp* aktuell = m_aktuell;
  std::vector<const TAbstractKomp*> offen;
  if (PrjTreeView->topLevelItemCount() > 0)
    fuerJedenKnoten(PrjTreeView->topLevelItem(0), [&](QTreeWidgetItem* k) {
      if (k->isExpanded() && komponenteAn(k) != nullptr) offen.push_back(komponenteAn(k));
    });
  PrjTreeView->clear();
  m_aktuell = nullptr;
  m_rahmen = {};

  const ProjektManager* manager = m_hauptfenster.GibProjektManager();
  const Projekt* projekt = manager != nullptr ? manager->AktuellesProjekt() : nullptr;
  std::vector<TVarianteneintrag> fenster;
  for (int32_t i = 0; projekt != nullptr && i < m_hauptfenster.AnzahlVarianten(); ++i) {
    TVarForm* f = m_hauptfenster.GibVariante(i);
    if (f == nullptr || f->Anlage() == nullptr) continue;
    const std::string& datei = f->Variantendatei();
    fenster.push_back({f->Anlage(), datei.empty() ? std::string() : FileHelper::CombinePath(projekt->Ordner, datei)});
  }
  if (const std::optional<TProjektbaumKnoten> baum = ErstelleProjektbaum(projekt, fenster)) {
    QTreeWidgetItem* wurzel = neuerKnoten(*baum);
    PrjTreeView->addTopLevelItem(wurzel);
    wurzel->setExpanded(true);
    fuerJedenKnoten(wurzel, [&](QTreeWidgetItem* k) {
      const auto treffer = std::find(offen.begin(), offen.end(), komponenteAn(k));
      if (komponenteAn(k) == nullptr || treffer == offen.end()) return;
      k->setExpanded(true);
      offen.erase(treffer);
    });
    if (QTreeWidgetItem* knoten = KnotenVon(aktuell)) {
      m_aktuell = komponenteAn(knoten);
      PrjTreeView->setCurrentItem(knoten);
    }
  }
  if (m_aktuell == nullptr) {
    PrjTreeView->setCurrentItem(nullptr);
    PrjTreeView->clearSelection();
  }
  m_baut = false;
  ZeigeDetails();
}

void Tprjbaumform::ZeigeDetails() {
  if (!isVisible()) return;
  if (m_aktuell != nullptr && !KomponenteVorhanden(offeneAnlagen(), m_aktuell)) return RegenerateTree();
  m_details->clear();
  if (m_aktuell != nullptr) {
    int32_t breite = 0;
    m_rahmen = BerechneSchemaRahmen(*m_aktuell, breite);
    try {
      m_details->ZeigeKomponente(m_aktuell, m_drucken);
    } catch (const std::exception& fehler) {
      DebugMeldung(std::string("Bericht der Komponente: ") + fehler.what());
    }
  }
  m_schema->update();
}

void Tprjbaumform::komppaintboxPaint(QPainter& maler) {
  if (m_aktuell == nullptr || !KomponenteVorhanden(offeneAnlagen(), m_aktuell)) return;
  try {
    int32_t breite = 0;  // the drawn width, which the strip does not need
    if (leer(m_rahmen)) m_rahmen = BerechneSchemaRahmen(*m_aktuell, breite);
    if (leer(m_rahmen)) return;
    TQtZeichenflaeche flaeche(maler);
    ZeichneAnlagenschema(*m_aktuell, flaeche, m_schema->height(), m_rahmen, breite);
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Schema der Komponente: ") + fehler.what());
  }
}

void Tprjbaumform::NeuUebersetzen() {
  m_texte.Aktualisiere();
  RegenerateTree();
}

void Tprjbaumform::PrjTreeViewMouseDown(QTreeWidgetItem* knoten) {
  if (knoten != nullptr) {
    PrjTreeView->setCurrentItem(knoten);
    m_aktuell = komponenteAn(knoten);
  } else {
    PrjTreeView->clearSelection();
    PrjTreeView->setCurrentItem(nullptr);
    m_aktuell = nullptr;
  }
  ZeigeDetails();
}

QMenu* Tprjbaumform::PrjTreeViewContextPopup(QTreeWidgetItem* knoten) {
  PrjTreeViewMouseDown(knoten);
  if (knoten == nullptr || knoten->parent() == nullptr) return nullptr;  // no node, or the project's
  QMenu* menue = m_aktuell != nullptr && m_aktuell->getmyowner() != nullptr ? Komponentenpopup : Anlagenpopup;
  if (menue == Komponentenpopup)
    KomponentenpopupPopup();
  else
    AnlagenpopupPopup();
  return menue;
}

void Tprjbaumform::AnlagenpopupPopup() {
  const TAnlagenpopupZustand z =
      Anlagenpopupzustand(m_aktuell != nullptr, schreibbar(), KannEinfuegen(), m_hauptfenster.NeueVarianteErlaubt());
  const std::pair<const char*, bool> zustaende[] = {
      {"PopupopenVar", z.Oeffnen},       {"PopupCloseVar", z.Schliessen}, {"PopupdeleteVar", z.Loeschen},
      {"EigenschaftenAnl", z.Eigenschaften}, {"KopierenAnl", z.Kopieren},   {"EinfuegenAnl", z.Einfuegen},
      {"Fensterzeigen1", z.FensterZeigen}, {"DruckenAnl", m_aktuell != nullptr}};
  for (const auto& [name, aktiv] : zustaende) Anlagenpopup->findChild<QAction*>(name)->setEnabled(aktiv);
}

void Tprjbaumform::KomponentenpopupPopup() {
  const TBaumKomponentenpopupZustand z = m_aktuell != nullptr
                                             ? BaumKomponentenpopupzustand(*m_aktuell, schreibbar(), KannEinfuegen())
                                             : TBaumKomponentenpopupZustand{};
  const auto aktion = [this](const char* name) { return Komponentenpopup->findChild<QAction*>(name); };
  aktion("EigenschaftenKomp")->setEnabled(z.Eigenschaften);
  aktion("KopierenKomp")->setEnabled(z.Kopieren);
  aktion("EinfuegenKomp")->setEnabled(z.Einfuegen);
  aktion("AuswaehlenKomp")->setVisible(z.Auswaehlen);
  aktion("AuswaehlenKomp")->setEnabled(z.AuswaehlenAktiv);
  aktion("Drucken1")->setEnabled(m_aktuell != nullptr);
}

bool Tprjbaumform::KannEinfuegen() const {
  return EinfuegenMoeglich(m_aktuell, Zwischenablagedatei(), Zwischenablage().Text());
}

void Tprjbaumform::PrjTreeViewDblClick() { EigenschaftenKompClick(); }

void Tprjbaumform::EigenschaftenKompClick() {
  QTreeWidgetItem* knoten = PrjTreeView->currentItem();
  TAbstractKomp* komponente = komponenteAn(knoten);
  if (komponente == nullptr || !KomponenteVorhanden(offeneAnlagen(), komponente)) return;
  // The variant node is the one right below the project's.
  QTreeWidgetItem* variante = knoten;
  while (variante->parent() != nullptr && variante->parent()->parent() != nullptr) variante = variante->parent();
  TVarForm* fenster = nullptr;
  if (m_hauptfenster.SucheVarianteZuAnlage(komponenteAn(variante), fenster) && fenster != nullptr)
    fenster->ZeigeKomponentenDialog(komponente, true);
}

void Tprjbaumform::Fensterzeigen1Click() {
  TVarForm* fenster = fensterVon(m_aktuell);
  if (fenster == nullptr) return;
  auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
  if (rahmen != nullptr && rahmen->mdiArea() != nullptr)
    rahmen->mdiArea()->setActiveSubWindow(rahmen);
  else
    fenster->raise();
}

void Tprjbaumform::PopupopenVarClick() {
  const std::string pfad = pfadAn(PrjTreeView->currentItem());
  if (!pfad.empty()) m_hauptfenster.OeffneVariante(pfad);
}

std::string Tprjbaumform::SchliesseVariante() {
  std::string pfad;
  QTreeWidgetItem* knoten = PrjTreeView->currentItem();
  TAbstractKomp* komponente = komponenteAn(knoten);
  if (komponente != nullptr && KomponenteVorhanden(offeneAnlagen(), komponente)) {
    PrjTreeView->setCurrentItem(PrjTreeView->topLevelItem(0));
    TVarForm* fenster = nullptr;
    const Projekt* projekt = m_hauptfenster.GibProjektManager()->AktuellesProjekt();
    if (projekt != nullptr && m_hauptfenster.SucheVarianteZuAnlage(komponente, fenster) && fenster != nullptr) {
      const std::string datei = FileHelper::CombinePath(projekt->Ordner, fenster->Variantendatei());
      qDeleteAll(knoten->takeChildren());
      auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
      // A modified variant asks first; a running one refuses.
      const bool geschlossen = rahmen != nullptr ? rahmen->close() : fenster->close();
      if (geschlossen) pfad = datei;
      else RegenerateTree();
    }
  }
  m_hauptfenster.AktualisiereBedienelemente();
  return pfad;
}

void Tprjbaumform::PopupCloseVarClick() { SchliesseVariante(); }

void Tprjbaumform::PopupdeleteVarClick() {
  const QTreeWidgetItem* knoten = PrjTreeView->currentItem();
  const std::string text = knoten != nullptr ? StdText(knoten->text(0)) : std::string();
  if (MeldungsDialog(Format(_("Soll die Variante %s\r\n wirklich geloEscht werden?"), {text}), mtWarning, mbYesNo, 0,
                     mbNo) == mrYes) {
    // Only a variant that closed loses its file.
    const std::string pfad = SchliesseVariante();
    std::error_code fehler;
    if (!pfad.empty()) fs::remove(pfad, fehler);
    m_aktuell = nullptr;
  }
  RegenerateTree();
}

void Tprjbaumform::KopierenKompClick() {
  if (m_aktuell == nullptr || !KomponenteVorhanden(offeneAnlagen(), m_aktuell)) return;
  try {
    KopiereKomponente(*m_aktuell, Zwischenablagedatei(), Zwischenablage());
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void Tprjbaumform::EinfuegenKompClick() {
  FuegeKomponenteEin(m_aktuell, Zwischenablagedatei());
  ZeigeDetails();
}

void Tprjbaumform::EinfuegenAnlClick() { FuegeKomponenteEin(m_aktuell, Zwischenablagedatei()); }

void Tprjbaumform::FuegeKomponenteEin(TAbstractKomp* komponente, const std::string& datei) {
  if (komponente != nullptr && !KomponenteVorhanden(offeneAnlagen(), komponente)) komponente = nullptr;
  TKomponentenAustausch austausch(datei, komponente);
  if (komponente == nullptr || austausch.Datei.empty())
    return einfuegenMeldung(N_("Es befindet sich kein aktuelles Objekt in der Zwischenablage."));
  TVarForm* fenster = fensterVon(komponente);
  if (TAbstractKomp* besitzer = komponente->getmyowner()) {
    if (fenster != nullptr) fenster->Variante().BeginneAltformatliste();
    try {
      austausch.Einfuegen(KomponentenFabrik(), fenster != nullptr ? fenster->Variante().Fenster() : nullptr);
    } catch (const QuelException& fehler) {
      zeigeFehler(fehler);
    }
    // The new component in the old one's place, or the old one still.
    m_aktuell = austausch.Komponente;
    NachAenderung(besitzer);
    if (fenster != nullptr) fenster->Variante().BeendeAltformatliste();
    return;
  }
  if (fenster == nullptr) return einfuegenMeldung(N_("Fehler im Programm!"));
  fenster->Variante().BeginneAltformatliste();
  try {
    const std::string name = komponente->getKennungPtr()->Name.str();
    // The old system goes only once the new one has loaded.
    TKomponentenPlatz neu = austausch.Einfuegen(KomponentenFabrik(), fenster->Variante().Fenster());
    if (neu) {
      neu->getKennungPtr()->Name = name;  // the variant keeps its name
      TAbstractKomp* anlage = neu.get();
      fenster->Variante().SetzeAnlage(neu.release());
      m_aktuell = anlage;
      NachAenderung(anlage);
    }
  } catch (const QuelException& fehler) {
    zeigeFehler(fehler);
  }
  fenster->Variante().BeendeAltformatliste();
}

void Tprjbaumform::WaehleKomponenteAus() {
  TAbstractKomp* komponente = m_aktuell;
  if (komponente == nullptr || !KomponenteVorhanden(offeneAnlagen(), komponente)) return;
  if (!komponente->istDatenbankKomponente()) {
    const std::string datei = WaehleBibliotheksdatei(*komponente, Bibliotheksfilter(*komponente));
    if (TKomponentenAustausch::DateiVorhanden(datei)) FuegeKomponenteEin(komponente, datei);
    return;
  }
  TVarForm* fenster = fensterVon(komponente);
  try {
    TAbstractKomp* neu = komponente->waehleAusDatenbank(WurzelKomponente(komponente), 1);
    TAbstractKomp* besitzer = komponente->getmyowner();
    if (neu == nullptr) return;
    if (besitzer == nullptr) return GibKomponenteFrei(neu);
    if (fenster != nullptr) fenster->Variante().BeginneAltformatliste();
    besitzer->ersetzeKomponente(komponente, neu);
    if (komponente == neu) {
      m_aktuell = neu;
      NachAenderung(neu);
    } else {
      GibKomponenteFrei(neu);  // the owner did not take it
    }
    if (fenster != nullptr) fenster->Variante().BeendeAltformatliste();
  } catch (const QuelException& fehler) {
    zeigeFehler(fehler);
  }
}

void Tprjbaumform::AuswaehlenAnlClick() {
  WaehleKomponenteAus();
  RegenerateTree();
}

void Tprjbaumform::NachAenderung(TAbstractKomp* komponente) {
  TAbstractKomp* anlage = WurzelKomponente(komponente);
  if (anlage != nullptr) {
    if (TVarForm* fenster = fensterVon(anlage)) {
      fenster->Variante().PruefeRechenbereit();
      // Its scheme, index and menus refer to the tree as it is now.
      fenster->BereiteKomponentenpopupVor(nullptr);
      fenster->ZeichneAnlageNeu();
      fenster->SetzeGeaendert(true);
      fenster->Variante().SetzeErgebnisseGueltig(false);
      fenster->AktualisiereAnlagenansicht();
      m_hauptfenster.AktualisiereBedienelemente();
    } else {
      bool bereit = true;
      anlage->vorausrechne(nullptr, bereit, nullptr);
      anlage->initrechne(false, nullptr);
    }
  }
  RegenerateTree();
}

void Tprjbaumform::PrjTreeViewEdited(const std::string& text) {
  TVarForm* fenster = fensterVon(m_aktuell);
  if (fenster == nullptr || fenster->Anlage() != m_aktuell) return;
  const Projekt* projekt = m_hauptfenster.GibProjektManager()->AktuellesProjekt();
  std::error_code fehler;
  if (projekt != nullptr && fs::exists(FileHelper::CombinePath(projekt->Ordner, text + ".var"), fehler)) {
    MeldungsDialog(
        _("Es existiert bereits eine Variante mit diesem Namen. Geben Sie bitte einen neuen Namen an."),
        mtInformation, mbOKOnly, 0, mbOK);
    if (QTreeWidgetItem* knoten = KnotenVon(m_aktuell)) {
      std::string name;
      m_aktuell->getDetailBezeichnung(name, 255);
      m_baut = true;
      knoten->setText(0, QtText(name));
      m_baut = false;
      PrjTreeView->setCurrentItem(knoten);
    }
    return;
  }
  TKomponentenKennung kennung = *m_aktuell->getKennungPtr();
  kennung.Name = Utf8ErsteZeichen(text, 255);
  m_aktuell->setKennung(kennung);
  NachAenderung(m_aktuell);
  fenster->Variante().AktualisiereVariantenDatei();
  fenster->AktualisiereTitel();
  m_hauptfenster.AktualisiereBedienelemente();
  RegenerateTree();  // the variant's file has its new name
}

void Tprjbaumform::Drucken1Click() {
  const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
  if (drucker.isNull()) {
    MeldungsDialog(_("Kein Standarddrucker vorhanden. Klicken Sie zum Installieren und AuswaEhlen eines "
                     "Standarddruckers im MenuE Start auf Einstellungen und dann auf Drucker. Doppelklicken Sie "
                     "anschlieSZend auf das Symbol Neuer Drucker."),
                   mtWarning, mbOKOnly, 0, mbOK);
    return;
  }
  m_drucken = true;
  ZeigeDetails();
  QPrinter ausgabe(drucker);
  m_details->document()->print(&ausgabe);
  m_drucken = false;
  ZeigeDetails();
}

void Tprjbaumform::setzeExpansion(QTreeWidgetItem* knoten, bool offen) {
  if (knoten == nullptr) return;
  fuerJedenKnoten(knoten, [offen](QTreeWidgetItem* k) { k->setExpanded(offen); });
}

void Tprjbaumform::SpeedButton1Click() { setzeExpansion(PrjTreeView->currentItem(), true); }

void Tprjbaumform::SpeedButton2Click() { setzeExpansion(PrjTreeView->currentItem(), false); }
