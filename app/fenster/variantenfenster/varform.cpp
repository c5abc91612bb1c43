/*
 * Builds and runs the window of one variant: menu, tool bars, simulation panel, scrollable scheme,
 * side panel and status bar. Simulation commands go to m_variante, which is given the form itself
 * at construction. BereiteSimulationsanzeigeVor sets up the display of a run, Visualisiere decides
 * step by step whether the run is shown and may hold it, Zeichenflaeche hands out a picture of the
 * scheme to paint on, and BeendeSimulationsanzeige drops that picture again. Closing goes through
 * DarfSchliessen and then FormClose, with m_ohneFrage and m_geschlossen preventing a second
 * question and a second clean-up.
 */
#include "app/fenster/variantenfenster/varform.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

#include "app/dialoge/simulationsdlg.h"
#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/hauptfenster/hauptnachrichten.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "foundation/kern/doppelpunkt.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/simzeit.h"
#include "foundation/ui/malflaeche.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

// Waits the time while the window's messages are processed.
void warteMitNachrichten(int millisekunden) {
  // processEvents returns as soon as nothing is pending, so the loop repeats until the time is up.
  // Each call gets only the remainder as its limit: of 100 ms with 30 elapsed, 70.
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < millisekunden)
    QApplication::processEvents(QEventLoop::AllEvents, millisekunden - static_cast<int>(uhr.elapsed()));
}

}  // namespace

// m_variante receives this form before any widget below exists, so it must not call the display
// methods while it is itself being constructed.
TVarForm::TVarForm(QWidget* eltern, AbstractMainView& hauptfenster, Projekt& projekt, ProjektManager* manager)
    : TNubForm(eltern), m_hauptfenster(hauptfenster), m_variante(projekt, manager, this) {
  setObjectName("VarForm");
  auto* spalte = new QVBoxLayout(this);
  spalte->setContentsMargins(0, 0, 0, 0);
  spalte->setSpacing(0);

  VarFormMenu = new QMenuBar(this);
  VarFormMenu->setObjectName("VarFormMenu");
  spalte->setMenuBar(VarFormMenu);
  baueWerkzeugleiste();
  spalte->addWidget(ToolBar2);
  AdvToolBar3 = new QToolBar(this);
  AdvToolBar3->setObjectName("AdvToolBar3");
  AdvToolBar3->hide();  // its commands come with the window's evaluations
  spalte->addWidget(AdvToolBar3);
  baueMenues();
  baueSimulationspanel();
  spalte->addWidget(m_simpanel);

  // The main panel: the temperature scale above the scroll box with the
  // scheme, the status grid of the heating networks and the side panel.
  auto* hauptpanel = new QWidget(this);
  hauptpanel->setObjectName("mainpanel1");
  auto* zeile = new QHBoxLayout(hauptpanel);
  zeile->setContentsMargins(0, 0, 0, 0);
  zeile->setSpacing(0);
  auto* mitte = new QVBoxLayout;
  mitte->setSpacing(0);
  m_tempSkala = new TMalflaeche(hauptpanel);
  m_tempSkala->setObjectName("PBTempScala");
  m_tempSkala->Zeichne = [this](QPainter& maler) { PBTempScalaPaint(maler); };
  const QFontMetrics masse(font());
  // The width is fixed and the height follows the font: at a font height of 16 the scale measures
  // 240 x 32.
  m_tempSkala->setFixedSize(240, 2 * masse.height());
  m_tempSkala->hide();
  mitte->addWidget(m_tempSkala);
  m_anlagenstatus = new QGroupBox(hauptpanel);
  m_anlagenstatus->setObjectName("GBAnlagenstatus");
  m_texte.Text(m_anlagenstatus, N_("AnlagenuEbersicht"));
  auto* status = new QVBoxLayout(m_anlagenstatus);
  auto* raster = new QTableWidget(4, 6, m_anlagenstatus);
  raster->setObjectName("asglinks");
  status->addWidget(raster);
  m_anlagenstatus->hide();  // filled by the status lines of the heating networks
  mitte->addWidget(m_anlagenstatus);

  m_scroll = new QScrollArea(hauptpanel);
  m_scroll->setObjectName("AdvScrollBox1");
  m_flaeche = new QWidget;
  m_flaeche->setAutoFillBackground(true);
  QPalette weiss = m_flaeche->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  m_flaeche->setPalette(weiss);
  m_scroll->setPalette(weiss);
  m_scroll->setWidget(m_flaeche);
  m_scroll->setWidgetResizable(true);
  m_scroll->setFrameShape(QFrame::NoFrame);
  m_schema = new TMalflaeche(m_flaeche);
  m_schema->setObjectName("PaintBox1");
  // Without tracking, Qt reports mouse moves only while a button is held down, and
  // PaintBox1MouseMove would miss plain hovering.
  m_schema->setMouseTracking(true);
  // The scheme has two sources: while m_simulbild exists the finished picture is copied, otherwise
  // PaintBox1Paint draws it afresh. Dropping the picture is therefore enough to return to the
  // normal view.
  m_schema->Zeichne = [this](QPainter& maler) {
    if (m_simulbild) {
      // The run paints its temperatures into the picture of the scheme.
      if (m_simulflaeche) m_simulflaeche->Abschliessen();
      maler.drawImage(0, 0, *m_simulbild);
      return;
    }
    TQtZeichenflaeche flaeche(maler);
    PaintBox1Paint(flaeche, m_schema->width(), m_schema->height());
  };
  m_schema->Druecken = [this](QMouseEvent& e) { PaintBox1MouseDown({e.pos().x(), e.pos().y()}); };
  m_schema->Bewegen = [this](QMouseEvent& e) { PaintBox1MouseMove({e.pos().x(), e.pos().y()}); };
  m_schema->Doppelklick = [this](QMouseEvent& e) { PaintBox1DblClick({e.pos().x(), e.pos().y()}); };
  // The menu is prepared with the position inside the scheme before it opens, while popup needs
  // the position on the screen.
  m_schema->Kontextmenue = [this](QContextMenuEvent& e) {
    KomponentenpopupPopup({e.pos().x(), e.pos().y()});
    Komponentenpopup->popup(e.globalPos());
  };
  mitte->addWidget(m_scroll, 1);
  zeile->addLayout(mitte, 1);

  m_seitenpanel = new QGroupBox(hauptpanel);
  m_seitenpanel->setObjectName("GBVorgaben");
  m_texte.Text(m_seitenpanel, N_("Variante"));
  auto* seite = new QVBoxLayout(m_seitenpanel);
  auto* anlagendialog = new QPushButton(m_seitenpanel);
  anlagendialog->setObjectName("AnlagendialogBtnSeite");
  m_texte.Text(anlagendialog, N_("Anlagendialog"));
  connect(anlagendialog, &QPushButton::clicked, this, [this] { AnlagendialogbtnClick(); });
  seite->addWidget(anlagendialog);
  seite->addStretch();
  m_seitenpanel->hide();
  zeile->addWidget(m_seitenpanel);
  spalte->addWidget(hauptpanel, 1);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  // Panel 0 takes the date text from ZeigeDatum, panel 1 the time of day from Visualisiere.
  for (int i = 0; i < 2; ++i) {
    m_panels[i] = new QLabel(StatusBar1);
    m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    m_panels[i]->setMinimumWidth(140);
    StatusBar1->addWidget(m_panels[i]);
  }
  spalte->addWidget(StatusBar1);
  // Runs last, when the widgets created above exist.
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
  // An activated window redraws its system view, since the system may have changed while another
  // window was in front. The event still goes on to the base class.
  if (ereignis->type() == QEvent::WindowActivate && Anlage() != nullptr) AktualisiereAnlagenansicht();
  return TNubForm::event(ereignis);
}

// Joins two independent parts, the system's description and the climate data, and leaves out
// whichever is missing.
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

// The interval label is set directly and not registered with m_texte, so UpDown1Click has to fetch
// its text again in the new language.
void TVarForm::NeuUebersetzen() {
  m_texte.Aktualisiere();
  UpDown1Click();
  AktualisiereAnlagenansicht();
}

void TVarForm::ZeigeStatustext(const std::string& text) {
  if (text.empty())
    StatusBar1->clearMessage();
  else
    StatusBar1->showMessage(QtText(text));
}

// Returns true if the window may close. A running simulation refuses first; after that only Cancel
// in the save question keeps the window open. Yes writes the variant's file, All saves through the
// main window, and No goes on without saving.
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
  // Remembers the consent, so that a caller who asks beforehand and the closeEvent that follows do
  // not put the question twice.
  m_ohneFrage = true;
  return true;
}

void TVarForm::SchliesseOhneFrage() {
  // With the changed mark cleared and m_ohneFrage set, DarfSchliessen returns at its first test
  // and shows no dialog.
  SetzeGeaendert(false);
  m_ohneFrage = true;
  // Within the frame the sub-window closes, which closes this window.
  if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()))
    rahmen->close();
  else
    close();
}

void TVarForm::closeEvent(QCloseEvent* ereignis) {
  // A window that is already closed accepts the event without running FormClose again; a refused
  // close ignores the event and leaves everything as it was.
  if (m_geschlossen || !DarfSchliessen()) {
    ereignis->setAccepted(m_geschlossen);
    return;
  }
  ereignis->accept();
  FormClose();
}

void TVarForm::FormClose() {
  // Set first, so that a further close event arriving during the clean-up does not enter it again.
  m_geschlossen = true;
  if (TAbstractKomp* anlage = Anlage()) {
    // The system is finished with done() before the variant lets go of it. Only then is the
    // project tree rebuilt, so it no longer meets this system.
    anlage->done();
    m_variante.SetzeAnlage(nullptr);
  }
  m_hauptfenster.AktualisiereBedienelemente();
  m_hauptfenster.RegenerateProjectTree();
}

void TVarForm::rechnbtnClick() { simuliere(false); }

void TVarForm::MiSimulationClick() { simuliere(true); }

// Shared by both commands, with or without the dialog. An exception ends in a message box and not
// in Qt's event loop, and the display is reset afterwards in either case.
void TVarForm::simuliere(bool mitDialog) {
  try {
    m_variante.SimulationsBefehl(mitDialog);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  StatusBar1->clearMessage();
  m_tempSkala->hide();
  m_hauptfenster.AktualisiereBedienelemente();
  update();
}

void TVarForm::Stundensimulation1Click() { simuliereStuendlich(true); }

void TVarForm::Schnellsimulation1Click() { simuliereStuendlich(false); }

void TVarForm::simuliereStuendlich(bool mitAusgabe) {
  // The call needs a place for the short balance; the window itself does not evaluate it.
  Kurzbilanz summe{};
  try {
    m_variante.SimuliereStuendlich(mitAusgabe, summe);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

void TVarForm::leereStatuspanels() {
  for (QLabel* panel : m_panels) panel->clear();
}

bool TVarForm::ZeigeSimulationsdialog(TSimulationsdata& daten) { return ZeigeSimulationszeitraum(daten, this); }

void TVarForm::BereiteSimulationsanzeigeVor() {
  GestalteKomponente(*m_abbrechen, font());
  GestalteKomponente(*m_weiterKnopf, font());
  m_simpanel->show();
  m_laeuft->show();
  leereStatuspanels();
  // A temporary message covers the panels of a status bar, so it has to go before date and time
  // can be seen.
  StatusBar1->clearMessage();
  // Each run starts at the finest interval; the visualisation keeps its
  // switch.
  m_intervall->setValue(1);
  // setValue sends no signal if the value was already 1, so the label is refreshed explicitly.
  UpDown1Click();
  m_simpanel2->setVisible(m_visualisierung->isChecked());
  m_tempSkala->setVisible(m_visualisierung->isChecked());
  m_weiterKnopf->setVisible(m_einzelschritt->isChecked());
  m_hauptfenster.AktualisiereBedienelemente();
}

void TVarForm::BeendeSimulationsanzeige() {
  m_laeuft->hide();
  m_simpanel->hide();
  m_tempSkala->hide();
  // The surface paints into the image and must go before it. Pointers handed out by Zeichenflaeche
  // are invalid from here on.
  m_simulflaeche.reset();
  m_simulbild.reset();
  leereStatuspanels();
  m_schema->update();
  m_hauptfenster.AktualisiereBedienelemente();
}

void TVarForm::ZeigeVisualisierung(bool moeglich) {
  m_visualisierung->setVisible(moeglich);
  m_visualisierungText->setVisible(moeglich);
  if (moeglich) return;
  // Hiding the switches is not enough: Visualisiere tests whether they are checked, not whether
  // they are visible.
  m_visualisierung->setChecked(false);
  m_einzelschritt->setChecked(false);
  m_simpanel2->hide();
  m_tempSkala->hide();
}

void TVarForm::SBvisualisierungClick() {
  m_panels[1]->clear();
  // Clearing the single step also releases a run that is waiting in Visualisiere.
  m_einzelschritt->setChecked(false);
  const bool an = m_visualisierung->isChecked();
  m_simpanel2->setVisible(an);
  m_tempSkala->setVisible(an);
  update();
  m_schema->update();
}

void TVarForm::UpDown1Click() {
  const int32_t position = m_intervall->value();
  // The interval counts from 1 and the table from 0, so position 1 reads entry 0. The spin box
  // range must match the table's length, since the index is not checked.
  m_intervallText->setText(QtText(_(Visualisierungsintervalle()[static_cast<size_t>(position - 1)].Text)));
}

// Returns true if this step is to be shown, after calling BeiVisualisierung if it is set. It may
// block while single stepping, and it returns false when the visualisation is off, the run is
// cancelled or the interval is not yet due.
bool TVarForm::Visualisiere(const TSimZeit& zeit) {
  if (!m_visualisierung->isChecked()) return false;
  int32_t position = m_intervall->value();
  // Position 0 stands for waiting: with interval 3, single step on and no "weiter" yet, 3 becomes
  // 0 and the loop below holds the run.
  if (m_einzelschritt->isChecked() && !m_weiter) position = 0;
  m_panels[1]->setText(QtText(_("Zeit:") + " " + UhrzeitText(zeit)));
  if (position == 0) {
    // One step at a time: the run waits here, the window alive, until
    // "weiter", until the single step is switched off or the run stops.
    while (m_einzelschritt->isChecked() && !m_weiter) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
      if (m_variante.Abbruch()) return false;
    }
  }
  const int32_t q = m_intervall->value();  // the user may have moved it meanwhile
  // In single step each released step counts as due, whatever the interval says.
  if (!VisualisierungFaellig(q, zeit.MinuteDesTages) && !m_einzelschritt->isChecked()) return false;
  // Uses up the release, so that the next call waits again in single step.
  m_weiter = false;
  if (q == 1) {
    // The finest interval is slowed down to be watched.
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 100) {
    }
  }
  if (BeiVisualisierung) BeiVisualisierung(zeit);
  return true;
}

// Creates the picture on first use and returns the same surface until the run's display ends. The
// form keeps ownership; callers must expect nullptr when the scheme has no size.
TZeichenflaeche* TVarForm::Zeichenflaeche() {
  if (m_schema->width() <= 0 || m_schema->height() <= 0) return nullptr;  // a system without a scheme
  if (!m_simulbild) {
    // The scheme as it stands, on which the steps paint their temperatures.
    m_simulbild = std::make_unique<QImage>(m_schema->size(), QImage::Format_RGB32);
    m_simulbild->fill(Qt::white);
    {
      // The block ends this painter before the lasting surface is set up on the same image, as Qt
      // allows only one active painter per paint device.
      QPainter maler(m_simulbild.get());
      TQtZeichenflaeche flaeche(maler);
      PaintBox1Paint(flaeche, m_schema->width(), m_schema->height());
    }
    m_simulflaeche = std::make_unique<TQtZeichenflaeche>(*m_simulbild);
  }
  m_schema->update();
  return m_simulflaeche.get();
}

void TVarForm::AktualisiereOberflaeche() { m_hauptfenster.AktualisiereBedienelemente(); }

// Calls must come in pairs, because Qt stacks override cursors. After true, true, false the count
// is 1 and the wait cursor stays; a surplus false is ignored, so cursors set elsewhere are not
// removed.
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

void TVarForm::resizeEvent(QResizeEvent* ereignis) {
  TNubForm::resizeEvent(ereignis);
  FormResize();
}

// The leading :: selects the free function; without it the method would call itself endlessly.
uint8_t TVarForm::Bilanzmodus() const { return ::Bilanzmodus(); }
