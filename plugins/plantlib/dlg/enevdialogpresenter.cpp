/*
 * Connects the EnEV dialog with its calculation model and the simulation: the dialog reports
 * actions through callbacks, and the presenter moves the input into the model, calculates and
 * shows the outcome. Results that need a simulation go through pruefeErgebnisse, which carries out
 * the wanted step at once or hands it to simuliere for later. After a run a timer leads to
 * beendeSimulation, which unlocks the dialog and performs that step if the results are valid. The
 * parameter block is written only when the dialog is accepted.
 */
#include "plugins/plantlib/dlg/enevdialogpresenter.h"

#include <QApplication>
#include <QCoreApplication>

#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/sanduhr.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/plantlib/dlg/dlgenevdialog.h"
#include "plugins/plantlib/dlg/enevsimulationprogressdlg.h"
#include "plugins/plantlib/enev/enevanlagenkopie.h"
#include "plugins/plantlib/enev/enevbericht.h"
#include "plugins/plantlib/enev/enevmodul.h"

namespace {

constexpr int PauseNachDemLauf = 500;  // [ms]
constexpr double KleinsteWohnflaeche = 0.001;  // [m²]

}  // namespace

EnEVDialogPresenter::EnEVDialogPresenter(TDlgEnEVDialog& dialog, const Projekt& projekt, EnEVParameterblock& block,
                                         TAbstractKomp& anlage)
    : m_dialog(dialog),
      m_projekt(projekt),
      m_block(block),
      m_modell(std::make_unique<EnEVModell>(ErfasseEnEVSolaranlage(anlage), block)),
      // A window over the dialog: the modal dialog lets its own windows
      // take input, and the window manager keeps it in front of the dialog.
      m_fortschritt(std::make_unique<TEnEVSimulationProgressDlg>(&dialog)) {
  m_pause.setSingleShot(true);
  // The timer is a member, so this connection ends with the presenter and the captured pointer
  // cannot outlive it.
  QObject::connect(&m_pause, &QTimer::timeout, [this] { beendeSimulation(); });
  m_modell->Simulation().setFortschritt([this](const TSimZeit& zeit) { fortschritt(zeit); });
  m_dialog.OnErsteRechnung = [this] { rechneNorm(); };
  m_dialog.OnSchliessen = [this] { uebernehmen(); };
  m_dialog.OnAbbrechen = [this] { abbrechen(); };
  m_dialog.OnSolarertrag = [this] { zeigeSolarertrag(); };
  m_dialog.OnSimulationsergebnisse = [this] { zeigeSimulationsergebnisse(); };
  m_dialog.OnBericht = [this] { zeigeBericht(); };
  m_dialog.OnAenderung = [this](const uint8_t* satz) { aenderung(satz); };
}

// The callbacks hold a pointer to this presenter, and the dialog lives longer than it does.
// Emptying them keeps the dialog from calling into a destroyed object.
EnEVDialogPresenter::~EnEVDialogPresenter() {
  m_dialog.OnErsteRechnung = nullptr;
  m_dialog.OnSchliessen = nullptr;
  m_dialog.OnAbbrechen = nullptr;
  m_dialog.OnSolarertrag = nullptr;
  m_dialog.OnSimulationsergebnisse = nullptr;
  m_dialog.OnBericht = nullptr;
  m_dialog.OnAenderung = nullptr;
}

// Both calculations come before the display, and the messages are fetched last so that they belong
// to the new figures.
void EnEVDialogPresenter::rechneNorm() {
  m_modell->Standard().rechne();
  m_modell->Planung().rechne();
  m_dialog.zeigeModell(*m_modell);
  zeigeMeldungen();
}

// The order is dialog, model, block, then closing. abbrechen leaves out the first three steps and
// so has nothing to undo in the block.
void EnEVDialogPresenter::uebernehmen() {
  m_dialog.uebernehmeModell(*m_modell);
  m_modell->schreibeParameter(m_block);
  m_dialog.schliesse();
}

void EnEVDialogPresenter::abbrechen() { m_dialog.schliesse(); }

void EnEVDialogPresenter::simuliere(std::function<void()> danach) {
  m_dialog.uebernehmeModell(*m_modell);
  EnEVSimulation& simulation = m_modell->Simulation();
  try {
    simulation.bereiteVor();
  } catch (const QuelException& e) {
    // The copy is not set up: nothing runs.
    MeldungsDialog(e.what(), mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  if (simulation.Vorbereitungsfehler()) {
    if (!simulation.Fehlertext().empty()) MeldungsDialog(simulation.Fehlertext(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  // fortschritt processes events during the run, so an enabled dialog could start a second run or
  // change the input in the middle of this one.
  m_dialog.setEnabled(false);
  // Disabling the dialog disables its windows too; "Abbrechen" must stay usable.
  m_fortschritt->setEnabled(true);
  m_fortschritt->setzeZurueck();
  m_fortschritt->show();
  m_fortschritt->move(m_dialog.geometry().center() - m_fortschritt->rect().center());
  simulation.simuliere();
  m_danach = std::move(danach);
  // The progress window stays up for another 500 ms. The function returns here already, and
  // `danach` is called from the timer.
  m_pause.start(PauseNachDemLauf);
}

void EnEVDialogPresenter::beendeSimulation() {
  m_fortschritt->close();
  // Enabling comes before setFocus because a disabled widget does not take the focus.
  m_dialog.setEnabled(true);
  m_dialog.setFocus();
  m_dialog.raise();
  m_dialog.activateWindow();
  zeigeMeldungen();
  m_dialog.zeigeModell(*m_modell);
  // The step is taken out of m_danach before it is called, so nothing is left over for a later run
  // if this one gave no valid results.
  const std::function<void()> danach = std::exchange(m_danach, nullptr);
  if (danach && m_modell->Simulation().ErgebnisseGueltig()) danach();
}

void EnEVDialogPresenter::pruefeErgebnisse(const std::function<void()>& weiter) {
  EnEVSimulation& simulation = m_modell->Simulation();
  // This test comes before that for valid results: with an area of 0 even finished results are
  // discarded and page 3 opens for the input. An area of exactly 0.001 passes.
  if (m_modell->Gebaeude().BeheizteWohnflaeche < KleinsteWohnflaeche) {
    MeldungsDialog(_("Bitte geben Sie fuEr die beheizte WohnflaEche einen Wert groEsZer Null ein."), mtError, mbOKOnly,
                   0, mbOK);
    m_dialog.zeigeSeite(3);
    simulation.verwirfErgebnisse();
    return;
  }
  if (simulation.ErgebnisseGueltig()) {
    weiter();
    return;
  }
  if (MeldungsDialog(_("Es liegen keine guEltigen Simulationsergebnisse vor. Jetzt simulieren?"), mtConfirmation,
                     mbYesNo, 0, mbYes) == mrYes)
    simuliere(weiter);
}

void EnEVDialogPresenter::zeigeSolarertrag() {
  pruefeErgebnisse([this] { m_dialog.zeigeSeite(1); });
}

void EnEVDialogPresenter::zeigeSimulationsergebnisse() {
  pruefeErgebnisse([this] { m_dialog.zeigeSeite(2); });
}

void EnEVDialogPresenter::zeigeBericht() {
  pruefeErgebnisse([this] {
    const TSanduhr warten;
    EnEVBericht(m_projekt).zeigeBericht(*m_modell);
  });
}

void EnEVDialogPresenter::aenderung(const uint8_t* satz) {
  m_dialog.uebernehmeModell(*m_modell);
  // Only a record beginning with 1 makes the simulation results void; with nullptr or another
  // first byte they are kept. The standard calculation is repeated in either case.
  if (satz != nullptr && satz[0] == 1) m_modell->Simulation().verwirfErgebnisse();
  rechneNorm();
}

void EnEVDialogPresenter::fortschritt(const TSimZeit& zeit) {
  // Tested before the comparison of days, so that a cancel takes effect at the next call and not
  // only on the next day.
  if (m_fortschritt->Abgebrochen()) {
    m_modell->Simulation().stoppe();
    return;
  }
  // With hourly steps 23 of 24 calls would end here, which spares the repaint. The events
  // processed below let the cancel button's click through.
  if (zeit.TagDesJahres == m_fortschritt->Tag()) return;
  m_fortschritt->zeigeTag(zeit.TagDesJahres);
  QCoreApplication::processEvents();
}

void EnEVDialogPresenter::zeigeMeldungen() {
  // The list is emptied first, otherwise each recalculation would add the same messages again.
  m_dialog.leereMeldungen();
  for (const EnEVMeldung& meldung : m_modell->Meldungen()) m_dialog.fuegeMeldungHinzu(meldung.Text, meldung.Art);
}

void ZeigeEnEVDialog(TAbstractKomp& komponente, int32_t& code, void* daten) {
  if (!FensterMoeglich(code)) return;
  auto* modul = dynamic_cast<EnEVModul*>(&komponente);
  if (modul == nullptr || modul->Anlage() == nullptr) {
    code = mrCancel;
    return;
  }
  const Projekt ohneProjekt;
  const auto* projekt = static_cast<const Projekt*>(daten);
  TDlgEnEVDialog dialog(QApplication::activeWindow());
  {
    // Without a project the empty one above stands in; it is declared outside this block so that
    // it outlives the presenter. The block ends the presenter while the dialog still exists, as
    // its destructor needs.
    EnEVDialogPresenter presenter(dialog, projekt != nullptr ? *projekt : ohneProjekt, modul->Parameter(),
                                  *modul->Anlage());
    code = dialog.zeigeModal();
  }
}
