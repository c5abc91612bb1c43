#include "app/projekte/variantenanzeige.h"

#include "foundation/kern/systemfunktionen.h"

bool TVariantenAnzeige::ZeigeSimulationsdialog(TSimulationsdata&) {
  DebugMeldung("Simulationszeitraum: kein Dialog vorhanden, der Befehl wird abgebrochen");
  return false;
}

void TVariantenAnzeige::UebernehmeParameterAuswahl(const TParameterAuswahl& auswahl) {
  DebugMeldung("Parametervariation: kein Variationsfenster offen, " + auswahl.Name + " wird nicht uebernommen");
}
