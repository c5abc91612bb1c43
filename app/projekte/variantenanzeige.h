// variantenanzeige.h: what the window of a variant shows and asks while its
// variant runs.
//
// A variant (variante.h) runs its simulation without windows. The variant
// window implements this interface to show the running state, the simulated
// date and the temperatures, to offer the period dialog before a run and
// the evaluations after it. The base shows nothing and offers nothing, as a
// batch run and the tests need.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/parameterauswahl.h"
#include "foundation/komponenten/zeichnen.h"

class TVariantenAnzeige {
 public:
  virtual ~TVariantenAnzeige() = default;

  // The period dialog "Simulationszeitraum" with the project's settings,
  // which it changes in place; true on OK. Without a window: cancelled.
  virtual bool ZeigeSimulationsdialog(TSimulationsdata& daten);

  // The window enters and leaves its running state (cancel button, panels).
  virtual void BereiteSimulationsanzeigeVor() {}
  virtual void BeendeSimulationsanzeige() {}
  // The main window refreshes its menus; it disables its run commands while
  // a variant runs.
  virtual void AktualisiereOberflaeche() {}
  // Whether the temperature visualisation may be offered for this run.
  virtual void ZeigeVisualisierung(bool /*moeglich*/) {}
  // The hourglass cursor of the hourly run, on and off.
  virtual void ZeigeWarten(bool /*warten*/) {}

  // Once per pass of the year loop: pending window messages are processed
  // (this is where the cancel button acts), ...
  virtual void VerarbeiteNachrichten() {}
  // ... once a day the date text of the status bar is shown, ...
  virtual void ZeigeDatum(const std::string& /*text*/) {}
  // ... and the visualisation decides whether the scheme is repainted with
  // this pass's temperatures (true) on Zeichenflaeche.
  virtual bool Visualisiere(const TSimZeit& /*zeit*/) { return false; }
  // The surface the temperatures are painted on; none without a scheme.
  virtual TZeichenflaeche* Zeichenflaeche() { return nullptr; }
  // The scheme is repainted after a main run.
  virtual void ZeichneSchema() {}
  // The system's drawing changed from outside: prepared, laid out and
  // painted anew.
  virtual void ZeichneAnlageNeu() {}

  // The main window's balance mode: 0 or 1 as its option "Bilanz immer
  // zeigen", 2 while it runs its template or test-project simulations.
  virtual uint8_t Bilanzmodus() const { return 0; }
  // After every run: the energy-balance check, or in balance mode 2 the
  // template balance of this variant.
  virtual void ZeigeEnergiebilanz(bool /*nachSimulation*/) {}
  virtual void ErfasseVorlagenbilanz() {}
  // After a successful run of the menu command: the dialog "Simulation
  // beendet" that offers the evaluations.
  virtual void ZeigeSimulationBeendet() {}

  // A component dialog hands a field picked for the parameter variation (the
  // record lives only for the call); the parameter-variation window takes
  // it. Without one nothing happens.
  virtual void UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl);
};
