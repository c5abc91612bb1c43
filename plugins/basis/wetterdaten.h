// wetterdaten.h: what the weather component hands to the other components.
//
// The system passes TWetterDaten to every component before a run (exchange
// id 27); the components read the current hour from the hourly block it
// points to, the radiation processors the irradiance series.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/anlagen/systemblock.h"
#include "foundation/kern/shortstring.h"

// Exchange ids of geturkompdata/seturkompdata used by the system base.
constexpr uint8_t DatenIdZeitschritt = 2;     // a component needing one-minute steps answers 1
constexpr uint8_t DatenIdReferenzbrennstoff = 5;
constexpr uint8_t DatenIdBrennwertbezug = 6;  // the calorific-value reference byte
constexpr uint8_t DatenIdWetter = 27;         // TWetterDaten

constexpr int32_t StundenImJahr = 8760;

// The hourly block: 9 series of 8,760 values, hour h of series k at
// index k * 8760 + h (h = 0 is 1 January 00:00 to 01:00).
enum TWetterreihe : int32_t {
  ReiheTemperatur = 0,      // outside air temperature [°C]
  ReiheGlobal = 1,          // global irradiance on the horizontal [W/m²]
  ReiheDirekt = 2,          // beam irradiance on the horizontal [W/m²]
  ReiheDiffus = 3,          // diffuse irradiance on the horizontal [W/m²]
  ReiheSonnenhoehe = 4,     // sun altitude [rad]
  ReiheSonnenazimut = 5,    // sun azimuth, 0 = south, positive to the west [rad]
  ReiheWind = 6,            // wind speed [m/s]
  ReiheKlarheitsindex = 7,  // clearness index kt [-]
  ReiheFeuchte = 8,         // relative humidity of the air [-], 0..1, where MitFeuchte says the file has it
  AnzahlWetterreihen = 9,
};
using TStundenwerte = std::array<double, AnzahlWetterreihen * StundenImJahr>;

struct TWetterDaten {
  double Breitengrad = 0;            // [rad]
  double Laengengrad = 0;            // [rad], sign convention of the weather file
  double JahressummeGlobal = 0;      // [Wh/m²]
  double JahressummeDiffus = 0;      // [Wh/m²]
  double MittlereTemperatur = 0;     // [°C]
  double KaltwasserFebruar = 0;      // cold-water temperature of the cold season [°C]
  double KaltwasserAugust = 0;       // ... of the warm season [°C]
  double Zeitverschiebung = 0;       // [h]
  double Normaussentemperatur = 0;   // design outside temperature [°C]
  // The weather component's field that holds the hourly block, so that a
  // reload is seen by every holder; nullptr when none is loaded.
  const TStundenwerte* const* Stundenwerte = nullptr;
  double Tagesmittel[365] = {};      // daily mean outside temperature [°C]
  ShortString<255> Standort;
  double MinSonnenhoehe = -1;        // noon sun altitude at the winter solstice [°], or -1
  const TDatenimportRec* Messdaten = nullptr;  // the system's measured-data settings, or nullptr
  uint8_t MitWind = 0;               // the file has a wind column
  uint8_t MitFeuchte = 0;            // the file has a humidity column (series ReiheFeuchte)
  int32_t Zeitbezug = 0;             // 0: an hour's value stands for its middle, else its start
};
