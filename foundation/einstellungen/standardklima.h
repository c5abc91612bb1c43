// standardklima.h: the default weather of the program and of a project.
//
// A settings file keeps it in the section "Default" under "Klimadaten" (the
// weather file, a file of the weather folder) and "Standort" (the location's
// name). A project without one falls back on the program INI, and that on the
// built-in default of the localisation.
#pragma once

#include <string>

#include "foundation/einstellungen/defaultklima.h"
#include "foundation/kern/dateischreiber.h"

// The default weather of a settings file (a project's "project.ini"); an empty
// name, or no file at all, gives the program INI's, and where that has none
// the built-in one, the bundled "PVGIS_TMY_45N_8E.wbv" in "Norditalien
// 45.000N 8.000E" under every localisation. Never fails.
TDefaultKlima LeseDefaultKlima(const std::string& datei = {});
// Writes both texts into the section "Default" of the settings file, whose
// folder must exist; throws std::runtime_error when the file cannot be written
// (or, with Verweigern, is a link).
void SchreibeDefaultKlima(const std::string& datei, const TDefaultKlima& klima,
                          TVerknuepfung verknuepfung = TVerknuepfung::Folgen);

// The default weather a new project starts from: the same reading as
// LeseDefaultKlima.
TDefaultKlima HoleDefaultKlima(const std::string& datei = {});
