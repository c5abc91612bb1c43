#include "app/projekte/variantenanzeige.h"

#include "foundation/kern/systemfunktionen.h"

bool TVariantenAnzeige::ZeigeSimulationsdialog(TSimulationsdata&) {
  DebugMeldung("Simulationszeitraum: kein Dialog vorhanden, der Befehl wird abgebrochen");
  return false;
}

void TVariantenAnzeige::ZeigeEnergiebilanz(bool) {
  DebugMeldung("Energiebilanz nach der Simulation: noch nicht vorhanden");
}

void TVariantenAnzeige::ErfasseVorlagenbilanz() { DebugMeldung("Vorlagenbilanz: noch nicht vorhanden"); }

void TVariantenAnzeige::ZeigeSimulationBeendet() {
  DebugMeldung("Dialog \"Simulation beendet\": noch nicht vorhanden");
}

void TVariantenAnzeige::UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) {
  DebugMeldung("Parametervariation: kein Variationsfenster offen, " + auswahl.Name + " wird nicht uebernommen");
}
