#include "app/fenster/variantenfenster/varform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>

#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/hauptfenster/hauptnachrichten.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"

namespace {

// Waits the time while the window's messages are processed.
void warteMitNachrichten(int millisekunden) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < millisekunden)
    QApplication::processEvents(QEventLoop::AllEvents, millisekunden - static_cast<int>(uhr.elapsed()));
}

}  // namespace

TVarForm::TVarForm(QWidget* eltern, AbstractMainView& hauptfenster, Projekt& projekt, ProjektManager* manager)
    : TNubForm(eltern), m_hauptfenster(hauptfenster), m_variante(projekt, manager, this) {
  setObjectName("VarForm");
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  ToolBar2 = new QToolBar(this);
  ToolBar2->setObjectName("ToolBar2");
  ToolBar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  auto* rechnen = ToolBar2->addAction(style()->standardIcon(QStyle::SP_MediaPlay), QString());
  rechnen->setObjectName("rechnbtn");
  m_texte.Text(rechnen, N_("Simulation"));
  m_texte.Hinweis(rechnen, N_("Simulation"));
  connect(rechnen, &QAction::triggered, this, [this] { rechnbtnClick(); });
  spalte->addWidget(ToolBar2);
  AdvToolBar3 = new QToolBar(this);
  AdvToolBar3->setObjectName("AdvToolBar3");
  AdvToolBar3->hide();  // its commands come with the window's menus
  spalte->addWidget(AdvToolBar3);
  Vorgabenmenue = new QMenu(this);
  Vorgabenmenue->setObjectName("Vorgabenmenue");

  // The panel of a running simulation: the cancel button and the indicator
  // that the run goes on.
  m_simpanel = new QFrame(this);
  m_simpanel->setObjectName("Simpanel");
  auto* simzeile = new QHBoxLayout(m_simpanel);
  m_abbrechen = new QPushButton(m_simpanel);
  m_abbrechen->setObjectName("BtnSimulationAbbrechen");
  m_texte.Text(m_abbrechen, N_("Abbrechen"));
  m_texte.Hinweis(m_abbrechen, N_("Simulation abbrechen"));
  connect(m_abbrechen, &QPushButton::clicked, this, [this] { BtnSimulationAbbrechenClick(); });
  m_laeuft = new QProgressBar(m_simpanel);
  m_laeuft->setObjectName("Animate2");
  m_texte.Hinweis(m_laeuft, N_("Simulation laEuft"));
  m_laeuft->setRange(0, 0);
  m_laeuft->setTextVisible(false);
  m_laeuft->setMaximumWidth(160);
  simzeile->addWidget(m_abbrechen);
  simzeile->addWidget(m_laeuft);
  simzeile->addStretch();
  m_simpanel->hide();
  spalte->addWidget(m_simpanel);

  // The scheme's area; the scheme itself is drawn there by a later part.
  m_scroll = new QScrollArea(this);
  m_scroll->setObjectName("AdvScrollBox1");
  m_schema = new QWidget;
  m_schema->setObjectName("PaintBox1");
  m_schema->setAutoFillBackground(true);
  QPalette weiss = m_schema->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  m_schema->setPalette(weiss);
  m_scroll->setWidget(m_schema);
  m_scroll->setWidgetResizable(true);
  spalte->addWidget(m_scroll, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  for (int i = 0; i < 2; ++i) {
    m_panels[i] = new QLabel(StatusBar1);
    m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    m_panels[i]->setMinimumWidth(140);
    StatusBar1->addWidget(m_panels[i]);
  }
  spalte->addWidget(StatusBar1);
  FormCreate();
}

TVarForm::~TVarForm() { SendeNachricht(m_hauptfenster.GibFensterHandle(), NachrichtAktualisieren); }

void TVarForm::showEvent(QShowEvent* ereignis) {
  TNubForm::showEvent(ereignis);
  m_hauptfenster.AktualisiereBedienelemente();
  m_hauptfenster.UpdateProjectTree();
  // A valid flag without its result file does not count.
  if (!m_variante.ErgebnisseGueltig()) m_variante.SetzeErgebnisseGueltig(false);
  AktualisiereTitel();
}

bool TVarForm::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::WindowActivate && Anlage() != nullptr) AktualisiereAnlagenansicht();
  return TNubForm::event(ereignis);
}

void TVarForm::AktualisiereTitel() {
  std::string titel;
  if (TAbstractKomp* anlage = Anlage()) {
    std::string bezeichnung;
    anlage->getDetailBezeichnung(bezeichnung, 255);
    titel = MitDoppelpunkt(_("Variante")) + " " + bezeichnung;
  }
  if (!m_variante.Klimatext().empty()) titel += "    " + MitDoppelpunkt(_("Klimadaten")) + " " + m_variante.Klimatext();
  setWindowTitle(QtText(titel));
}

void TVarForm::AktualisiereAnlagenansicht() {
  AktualisiereTitel();
  const TPunkt groesse = m_variante.Zeichnungsgroesse();
  m_schema->setMinimumSize(groesse.X, groesse.Y);
  m_schema->update();
}

void TVarForm::NeuUebersetzen() {
  m_texte.Aktualisiere();
  AktualisiereAnlagenansicht();
}

void TVarForm::ZeigeStatustext(const std::string& text) {
  if (text.empty())
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(QtText(text));
}

bool TVarForm::DarfSchliessen() {
  if (m_ohneFrage) return true;
  if (SimulationLaeuft()) {
    MeldungsDialog(_("WaEhrend der Simulation \rkann das Projekt nicht geschlossen werden!\rBitte erst Simulation "
                     "abbrechen!"),
                   mtInformation, mbOKOnly, 0, mbOK);
    return false;
  }
  if (Geaendert()) {
    std::string bezeichnung;
    if (Anlage() != nullptr) Anlage()->getDetailBezeichnung(bezeichnung, 255);
    const int antwort = MeldungsDialog(_("Sollen die Projektdaten gespeichert werden?") + "\r" + bezeichnung,
                                       mtConfirmation, Knoepfe({mbYes, mbNo, mbCancel, mbAll}), 0, mbYes);
    if (antwort == mrCancel) return false;
    if (antwort == mrYes) {
      m_variante.AktualisiereVariantenDatei();
      warteMitNachrichten(100);
    } else if (antwort == mrAll) {
      m_hauptfenster.MItemSaveProjektClick();
      warteMitNachrichten(100);
    }
  }
  m_ohneFrage = true;
  return true;
}

void TVarForm::SchliesseOhneFrage() {
  SetzeGeaendert(false);
  m_ohneFrage = true;
  // Within the frame the sub-window closes, which closes this window.
  if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
    rahmen->close();
  else
    close();
}

void TVarForm::closeEvent(QCloseEvent* ereignis) {
  if (m_geschlossen || !DarfSchliessen()) {
    ereignis->setAccepted(m_geschlossen);
    return;
  }
  ereignis->accept();
  FormClose();
}

void TVarForm::FormClose() {
  m_geschlossen = true;
  if (TAbstractKomp* anlage = Anlage()) {
    anlage->done();
    m_variante.SetzeAnlage(nullptr);
  }
  m_hauptfenster.AktualisiereBedienelemente();
  m_hauptfenster.RegenerateProjectTree();
}

void TVarForm::rechnbtnClick() {
  try {
    m_variante.SimulationsBefehl(false);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  StatusBar1->clearMessage();
  m_hauptfenster.AktualisiereBedienelemente();
  update();
}

void TVarForm::ErsetzeVorgabeAusDatei(TAbstractKomp* vorgabe, const std::string& datei) {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr || vorgabe == nullptr) return;
  const TKomponentenKennung& kennung = *vorgabe->getKennungPtr();
  TAbstractKomp* eigene =
      anlage->findeKomponenteNachKennung(kennung.Klassengruppe.str(), kennung.Klassenname.str(), 0, "");
  if (eigene == nullptr || eigene->getmyowner() == nullptr) return;
  eigene->getmyowner()->ersetzeAusDateiMitMeldung(eigene, datei, true);
  anlage->setzekomponenten();
  m_variante.PruefeRechenbereit();
  SetzeGeaendert(true);
  AktualisiereAnlagenansicht();
}

void TVarForm::leereStatuspanels() {
  for (QLabel* panel : m_panels) panel->clear();
}

void TVarForm::BereiteSimulationsanzeigeVor() {
  GestalteKomponente(*m_abbrechen, font());
  m_simpanel->show();
  m_laeuft->show();
  leereStatuspanels();
  StatusBar1->clearMessage();
  m_hauptfenster.AktualisiereBedienelemente();
}

void TVarForm::BeendeSimulationsanzeige() {
  m_laeuft->hide();
  m_simpanel->hide();
  leereStatuspanels();
  m_hauptfenster.AktualisiereBedienelemente();
}

void TVarForm::AktualisiereOberflaeche() { m_hauptfenster.AktualisiereBedienelemente(); }

void TVarForm::ZeigeWarten(bool warten) {
  if (warten) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++m_warten;
  } else if (m_warten > 0) {
    QApplication::restoreOverrideCursor();
    --m_warten;
  }
}

void TVarForm::VerarbeiteNachrichten() { QApplication::processEvents(); }

void TVarForm::ZeigeDatum(const std::string& text) { m_panels[0]->setText(QtText(text)); }

void TVarForm::ZeichneSchema() { m_schema->update(); }

uint8_t TVarForm::Bilanzmodus() const { return ::Bilanzmodus(); }
