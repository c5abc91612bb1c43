// bestest.h: the building cases 600, 900, 600FF and 900FF of ANSI/ASHRAE
// Standard 140 on one room group, which the tool drives as its owner in
// one-minute steps through a weather year, and their report beside the
// ranges of the Standard's example programs.
//
// The cases are the documents fall600.xml and fall900.xml with the case
// parameters fallparameter.ini of one folder. An ideal thermostat
// (idealthermostat.h) holds the room air between 20 and 27 °C; the
// free-floating cases are the same buildings without it. The sun through
// the window follows the cases' glazing angle by angle (fallverglasung.h)
// in place of the program's window law.
#pragma once

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "plugins/basis/wetterdaten.h"

class TWetter;

struct TBestestFall {
  const char* Name;      // "600", "600FF", ...
  const char* Dokument;  // in the case folder
  bool Freischwebend;    // heating and cooling off
};
inline constexpr std::array<TBestestFall, 4> BestestFaelle = {{
    {"600", "fall600.xml", false},
    {"900", "fall900.xml", false},
    {"600FF", "fall600.xml", true},
    {"900FF", "fall900.xml", true},
}};

struct TBestestErgebnis {
  double HeizungMWh = 0;   // annual heating load [MWh]
  double KuehlungMWh = 0;  // annual sensible cooling load [MWh]
  // The highest hourly means of the heating and the cooling power [kW].
  double SpitzeHeizungKW = 0;
  double SpitzeKuehlungKW = 0;
  // Of the hourly means of the air temperature [°C].
  double TMax = 0;
  double TMin = 0;
  double TMittel = 0;
  // Annual sun passing the south window directly over the sun on the south
  // wall [-].
  double Transmission = 0;
  // What the room group said while it ran (its calculation errors): none
  // for a valid year.
  std::vector<std::string> Meldungen;
};

// The weather year of a weather file as the program's weather component
// loads it. Raises std::runtime_error for a file it cannot load.
class TBestestWetter {
 public:
  explicit TBestestWetter(const std::string& datei);
  ~TBestestWetter();
  TBestestWetter(const TBestestWetter&) = delete;
  TBestestWetter& operator=(const TBestestWetter&) = delete;

  const TWetterDaten& Daten() const { return m_daten; }
  // The file's diffuse irradiance is used.
  bool DiffusAusDatei() const { return m_block != nullptr; }

 private:
  TWetter* m_komponente = nullptr;
  TWetterDaten m_daten;
  std::unique_ptr<TStundenwerte> m_block;  // the component's hours with the file's split
  const TStundenwerte* m_blockZeiger = nullptr;
};

// One case through a month of pre-run (December) and the year of `wetter`,
// with the documents and the case parameters of `ordner` (ending in a
// separator). Raises the document's and the parameters' errors.
TBestestErgebnis RechneFall(const TBestestFall& fall, const std::string& ordner, const TWetterDaten& wetter);

// The four cases' values (in the order of BestestFaelle) beside the
// Standard's ranges, and the differences of the model.
void SchreibeBericht(std::ostream& aus, const std::string& wetterdatei, bool diffusAusDatei,
                     const std::array<TBestestErgebnis, BestestFaelle.size()>& ergebnisse);

// A range of the Standard's example programs and whether a case's value
// lies in it.
struct TBestestBereich {
  const char* Fall;      // "600", ...
  const char* Groesse;   // what is compared
  const char* Einheit;
  double TBestestErgebnis::*Wert;
  double Von, Bis;
  int Stellen;  // decimals of the range
  bool Enthaelt(double wert) const { return wert >= Von && wert <= Bis; }
};
// The ranges of the 2020 edition for the Denver year, as it gives them.
extern const std::array<TBestestBereich, 15> BestestBereiche;
