// lokalisierung.h: the installation's localisation and the visibility of the
// optional features that depend on it.
//
// The localisation is `Lokalisierung` of the paths record: 0 "Not defined",
// 1 "North America". It is stored under those names as Booleans in the
// section "Localization" of the program INI, and the installation ships it in
// "quelLocalization.ini" in the program folder.
#pragma once

#include <array>
#include <string>

#include "foundation/kern/uebersetzung.h"

class TIniDatei;

// The names of the localisations by `Lokalisierung`, as the settings file
// keys them and the options dialog lists them (translated).
inline constexpr std::array<const char*, 2> Lokalisierungsnamen = {N_("Not defined"), N_("North America")};

// True under the North-American localisation.
bool IstNordamerika();

// Sets the localisation from [Localization] of the file: 0 when "Not defined"
// reads true (default true), then 1 when "North America" reads true (default
// false); unchanged when neither. Nothing happens without a file.
void LeseLokalisierung(const std::string& iniDatei);
void LeseLokalisierungAusIni(const TIniDatei* ini);
// Writes "Not defined" and "North America": true for the current
// localisation, false for the other.
void SchreibeLokalisierung(const std::string& iniDatei);

// Reads the localisation from the program INI, or from the shipped
// "quelLocalization.ini" when the program INI has none (and stores it there),
// then the visibility switches of the paths record: the design assistant,
// the energy-saving regulation calculation and the energy shares. A switch
// missing from the program INI is written with its default, as are
// [Languages] PB_AbwSprache and [Drucken] Deckblatt; under the
// North-American localisation these features are off by default and the
// cover sheet on. Throws std::runtime_error when the program INI cannot be
// written.
void LeseLokalisierungsoptionen();
