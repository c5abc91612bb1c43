// einstellungen.h: single settings of the program INI and their readers:
// report graphics and header lines, the design assistant's defaults, the
// database location and favourites file, the window title, the log of a
// command-line run and the data-source kinds of products.
//
// Every reader opens the file, reads with the stated default and closes it
// again; nothing is cached. Numbers are read with either decimal separator
// and written with the user's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/einstellungen/pfade.h"

class TIniDatei;

// One optional graphic of the project report.
struct TProjektberichtgrafikoptionen {
  bool Drucken = false;
  std::string Schluessel;  // "Deckung", "Energien", "Speichertemp", "GebaeudeLueftung"
  std::string Titel;
};
// The four graphics in that order with their print flags from [Drucken]
// (Deckung off by default, the others on) and their titles.
std::array<TProjektberichtgrafikoptionen, 4> LeseGrafikDruckoptionen();

// The two report header lines [Drucken] Zeile1 and Zeile2, default "-" each.
void LeseKopfzeilen(std::string& zeile1, std::string& zeile2);
// The same from an open file; both stay as they are without one.
void LeseKopfzeilenAusIni(const TIniDatei* ini, std::string& zeile1, std::string& zeile2);

// What the design assistant starts from; the member values are the defaults.
struct TAssistentVorgaben {
  std::string Kollektordatei;
  double KWFeb = 8.0;               // cold water in February [°C]
  double KWAug = 12.0;              // cold water in August [°C]
  double WWTemp = 50.0;             // hot water [°C]
  double verbr_pro_person = 0.04;   // hot water per person [m³/d]
  double DeckungWW = 0.6;           // solar fraction of hot water aimed at [-]
  double Deckungges = 0.15;         // solar fraction of all heat aimed at [-]
};
// The assistant's values from [Assistent]. First makes the assistant's
// collector and boiler files in the user's folder, when missing, as copies of
// the library's "StandardStandard-Flachkollektor.kom" and "StandardGaskessel
// - 30.kom" (two blanks before the hyphen); a missing library file raises as
// KopiereDatei does. The collector file is always the assistant's.
TAssistentVorgaben LeseAssistentWerte();
void SchreibeAssistentWerte(const TAssistentVorgaben& werte);

// [Database] DatabaseFile (default empty) and Password (default empty) of the
// file, the program INI when none is given; from another file whose database
// file is empty, both are taken from the program INI instead.
void LeseDatenbankKonfig(const std::string& iniDatei, TDatabaseConfig& konfig);
// [Database] FavoriteProductsConfigFile (default "queldb_favorites.config"),
// with the same fall-back to the program INI when the value is empty.
std::string LeseFavoritenDatei(const std::string& iniDatei = {});

// The window title: the program name, a blank and the version ("5.0").
std::string ProgrammTitel();

// With windows, shows the text in a plain message box; in a command-line run
// appends it as one line to "quel.log" in the user's folder of this program
// version and writes it to standard error.
void SchreibeLog(const std::string& text);

// The data-source kind of a product (1 to 6) as text; empty for other kinds.
std::string QuellenText(int32_t art);
// The picture of the kind in the bin pictures folder.
std::string QuellenIconDatei(int32_t art);
