// heizwaermebedarfsberechnung.h: the request with which the heating demand
// and its dialog (and the energy-saving regulation module) compute a
// building's space-heating demand: the way the demand is given, the design
// heat load, the annual and the monthly demand, and the result of the check
// of the monthly values.
//
// It travels through geturkompdata as a pointer to the object: exchange id
// DatenIdHeizbedarfRechnen makes the heating demand take the object's input
// and compute (writing back into it), DatenIdHeizbedarfAbfragen only fills
// in the way the demand is given, the area, the given monthly values and,
// in Berechnet, the months of the demand its last preparation computed.
#pragma once

#include <cstdint>

#include "plugins/basis/monatswerte.h"

constexpr uint8_t DatenIdHeizbedarfRechnen = 14;
constexpr uint8_t DatenIdHeizbedarfAbfragen = 20;

struct THeizwaermeBedarfsBerechnung {
  uint8_t Vorgabetyp = 0;              // 0 design heat load, 1 annual demand, 2 monthly values
  double Jahresbedarf = 0;             // annual heat demand [J]
  double Normwaermestrombedarf = 0;    // design heat load [W]
  double Flaeche = 0;                  // heated floor area [m²]
  double Raumtemperatur = 0;           // [°C]
  double Heizgrenztemperatur = 0;      // [°C]
  double Normaussentemperatur = 0;     // [°C]
  uint8_t Plausibel = 1;               // the monthly values passed their check
  int32_t UnpassenderMonat = -1;       // 0..11: the month that failed
  MonatsWerte Berechnet;               // the model's demand of each month [J]
  MonatsWerte Vorgegeben;              // the given demand of each month [J]
  uint8_t Absenkstunden[7][24] = {};   // setback flags [day kind][hour], Monday first
  double Absenkung = 0;                // setback of the room temperature [K]
};

// The demand of each month an answer to DatenIdHeizbedarfAbfragen gives
// [J]: the given months where the demand is given by months, else the
// months of the demand computed from a design load or an annual demand.
inline const MonatsWerte& Monatsbedarf(const THeizwaermeBedarfsBerechnung& b) {
  return b.Vorgabetyp == 2 ? b.Vorgegeben : b.Berechnet;
}
