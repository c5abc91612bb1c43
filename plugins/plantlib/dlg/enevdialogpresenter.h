// enevdialogpresenter.h: EnEVDialogPresenter, between the energy-saving
// regulation dialog and its model: it runs the norm calculations after
// every change, the year simulation when the yield, the simulation results
// or the report need it, and writes the building and the heating demand
// into the module's block when the user closes with "SchliesZen".
#pragma once

#include <QTimer>
#include <functional>
#include <memory>

#include "foundation/kern/simzeit.h"
#include "plugins/plantlib/enev/enevmodell.h"

class Projekt;
class TAbstractKomp;
class TDlgEnEVDialog;
class TEnEVSimulationProgressDlg;

class EnEVDialogPresenter {
 public:
  // Builds the model from the system and the block and sets the dialog's
  // notifications; the dialog, the project and the block stay the caller's
  // and must outlive the presenter. The progress window is the presenter's.
  EnEVDialogPresenter(TDlgEnEVDialog& dialog, const Projekt& projekt, EnEVParameterblock& block,
                      TAbstractKomp& anlage);
  ~EnEVDialogPresenter();
  EnEVDialogPresenter(const EnEVDialogPresenter&) = delete;
  EnEVDialogPresenter& operator=(const EnEVDialogPresenter&) = delete;

  // Both norm calculations, the model shown, the messages.
  void rechneNorm();
  // "SchliesZen": the pages into the model, the model into the block; closes.
  void uebernehmen();
  // "Abbrechen": closes; the block stays as it was.
  void abbrechen();
  // The year simulation of the pages' input. A program error of the
  // preparation is shown as information, a failed preparation's text as an
  // error; neither runs. While it runs the dialog is disabled and the
  // progress window shown; half a second after the run (a timer, the
  // window stays responsive) the window closes, the dialog comes back and
  // shows the model and its messages, and then `danach` runs when the
  // results are valid.
  void simuliere(std::function<void()> danach = {});
  void zeigeSolarertrag();
  void zeigeSimulationsergebnisse();
  // The report with the wait cursor, restored also when it fails.
  void zeigeBericht();
  // A change on a page: the pages into the model; a record whose first byte
  // is 1 makes the simulation's results not valid; both norm calculations,
  // the messages and the model shown.
  void aenderung(const uint8_t* satz);
  // The year loop's clock: a stop when "Abbrechen" of the progress window
  // was pressed; otherwise a new day on the bar, and only then the pending
  // events are processed.
  void fortschritt(const TSimZeit& zeit);
  // Before the yield, the simulation results and the report: a heated area
  // below 0.001 m² is refused with an error box and the building page;
  // without valid results the user is asked whether to simulate. `weiter`
  // runs once the results are valid (at once, or after the simulation).
  void pruefeErgebnisse(const std::function<void()>& weiter);

  EnEVModell& Modell() { return *m_modell; }
  TEnEVSimulationProgressDlg& Fortschrittsfenster() { return *m_fortschritt; }
  // True while the pause after a run has not ended.
  bool Wartet() const { return m_pause.isActive(); }

 private:
  void zeigeMeldungen();
  void beendeSimulation();

  TDlgEnEVDialog& m_dialog;
  const Projekt& m_projekt;
  EnEVParameterblock& m_block;
  std::unique_ptr<EnEVModell> m_modell;
  std::unique_ptr<TEnEVSimulationProgressDlg> m_fortschritt;
  QTimer m_pause;
  std::function<void()> m_danach;
};

// The opener of "TDlgEnEVDialog" in the table of component dialogs: the
// dialog of the module (an EnEVModul with its system set) with the active
// window as owner and the project handed in `daten` (a const Projekt*; an
// empty one when nullptr), shown modally; the presenter is freed before
// the dialog.
void ZeigeEnEVDialog(TAbstractKomp& modul, int32_t& code, void* daten);
