// ordner.h: where the program looks for its files: the user's folders and
// the installation's, the names of the default files in them, the weather
// folder and the program's name and version.
//
// Every function composes its result anew from the configurator, the paths
// record and the environment, so a changed install or program name counts at
// once. The program folder is the read-only install tree. What the program
// writes goes under the user's folders, which follow the XDG base
// directories: data in $XDG_DATA_HOME (else ~/.local/share), settings in
// $XDG_CONFIG_HOME (else ~/.config). The folder shared by all users of the
// installation is the user's data folder too, as this program keeps no
// machine-wide writable state. Folders made here are private to the user
// (mode 0700). Folders end with '/' where a function says so.
#pragma once

#include <string>

// The user's documents: $XDG_DOCUMENTS_DIR, else ~/Documents.
std::string DokumenteOrdner();
// The user's data folder: $XDG_DATA_HOME, else ~/.local/share.
std::string BenutzerDatenOrdner();
// The user's settings folder: $XDG_CONFIG_HOME, else ~/.config.
std::string BenutzerEinstellungsOrdner();

// Makes the folder and every missing parent, each new one with mode 0700;
// existing folders are left as they are. True when the folder exists after.
bool ErzeugeOrdnerPrivat(const std::string& ordner);

// The user's folder of the installation: data folder, install name, '/'.
std::string BenutzerOrdner();
// The same, made when missing (a failure is shown, the folder returned anyway).
std::string ErzeugeBenutzerOrdner();
// The user's folder of this program version (no trailing '/'), made when
// missing as ErzeugeBenutzerOrdner does.
std::string ProgrammBenutzerOrdner();
// The program INI: "<settings folder>/<install name>/<program and version>/
// <program name>.ini"; its folder is made when missing.
std::string ProgrammIniDatei();
// The design assistant's collector, the collector it works on, its boiler;
// their folder (ProgrammBenutzerOrdner) is made when missing.
std::string AssistentKollektorDatei();
std::string TempKollektorDatei();
std::string AssistentKesselDatei();

// The maker's folder in the user's data folder (the configurator's
// Herstellerordner), with '/'; made when missing as ErzeugeBenutzerOrdner does.
std::string HerstellerOrdner();

// The installation's shared folder (no trailing '/').
std::string GemeinsamerOrdner();
// Its folder of this program version, with '/'.
std::string GemeinsamerProgrammOrdner();
// The weather folder chosen by default: shared folder + "meteofiles/".
std::string MeteoStandardOrdner();

// The program folder with '/'.
std::string ProgrammOrdner();
// The user's unit table: the units folder + "einheiten.txt".
std::string EinheitenDatei();
// The help file: the configurator's help folder + the translated "QUELDEU.chm",
// so that each language may name its own.
std::string Hilfedatei();

// The configurator's program name; "Quelvo Pro" before it is filled.
std::string ProgrammName();
// The program name without its first '*' (a second one stays).
std::string ProgrammNameBereinigt();
// Major and minor number of the program's version, joined by '.' ("5.0").
std::string ProgrammVersion();
// ProgrammNameBereinigt, a blank, ProgrammVersion ("Quelvo Pro 5.0").
std::string ProgrammNameUndVersion();
// "(R " + the third number of the program's version + ")".
std::string ReleaseText();
// The running program's file name without its extension.
std::string ExeNameOhneEndung();
std::string InstallName();
// The installed version: [<ProgrammNameUndVersion>] Version of "nub_Config.ini"
// in the shared folder (made when missing), by default the translated "Release 0".
std::string InstallierteVersion();

// The weather folder chosen at installation: [meteofiles] Path of
// "nub_Config.ini" in the folder; "-1" when the folder or the key is missing.
std::string MeteoPfad(const std::string& ordner);
// True when MeteoPfad of the folder is other than "-1".
bool MeteoPfadGesetzt(const std::string& ordner);
// Writes the folder as [meteo] path of the program INI.
void SchreibeMeteoPfad(const std::string& ordner);

// Makes the program's temporary working folder and returns it with '/':
// "<cache>/<install name>/<program file name without extension>/", the cache
// being $XDG_CACHE_HOME, else ~/.cache, so the folder lies in the user's own
// space and never in a shared one (downloads may be large, so not in the
// memory-backed runtime folder). It must be a folder of the user's own and
// is made private (0700); when it cannot be made so,
// "Konnte Verzeichnis %s nicht erstellen." is shown and the folder returned
// all the same.
std::string ErzeugeTemppfad();
