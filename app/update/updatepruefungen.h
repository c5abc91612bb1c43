// updatepruefungen.h: the update checks of the program itself, of the
// climate-data program and of the photo-planning program, each one TUpdate
// set up from the paths record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "app/update/update.h"

// What the checks take from the windowed program.
struct TUpdateKontext {
  TUpdateOberflaeche& Oberflaeche;
  std::function<bool()> BeendenCallback;  // the main window's close query
  std::string KlimadexVersion;            // "" when the climate-data program is not installed
  bool KeineVerbindung = false;           // set by a check that could not ask the service
};

// 0 when up to date, 1 otherwise.
int32_t PruefeProgrammUpdate(bool still, TUpdateKontext& kontext);
int32_t PruefeKlimadexUpdate(bool still, TUpdateKontext& kontext);
int32_t PruefePictavoUpdate(bool still, TUpdateKontext& kontext);
