// komponentenfabrik.h: the factory through which every deliverable creates
// components of any plug-in.
//
// The module manager installs its getobj here when it is initialised; tests
// install a small factory of their own. Objects come back constructed but
// not initialised: init or laden sets them up.
#pragma once

#include "foundation/komponenten/abstraktkomp.h"

// Installs the factory (nullptr: none) and returns the previous one.
TKomponentenFabrik SetzeKomponentenFabrik(TKomponentenFabrik fabrik);
TKomponentenFabrik KomponentenFabrik();
// Installs the module manager's getobj as the factory.
extern "C" {
using TGetobjFunktion = void (*)(const char* gruppe, const char* klasse, TAbstractKomp** komponente);
}
void SetzeGetobj(TGetobjFunktion getobj);
// Creates through the installed factory; nullptr without one.
TAbstractKomp* ErzeugeKomponente(const std::string& klassengruppe, const std::string& klassenname);
