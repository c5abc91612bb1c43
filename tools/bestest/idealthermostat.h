// idealthermostat.h: the ideal thermostat of the building cases, which holds
// the room air between a heating and a cooling set point.
//
// Below the heating set point the thermostat heats and above the cooling set
// point it cools the room air, each with just the power that brings the air
// to its set point by the end of the step: all convective, unlimited, without
// hysteresis or stages. It takes over the room group's edge of the air
// heating and cooling (whose power the group books as its heating and
// cooling), so the group's own heating and cooling laws stay out of the
// cases.
//
// The network is explicit: a step's air temperature is the committed one
// plus the step's energy over the air's capacity, and the thermostat's power
// adds to nothing else in that step. So the group is computed first without
// the thermostat; where a room's air ends outside the set points, the
// thermostat's power is C (T_set − T_free) / dt and the step is computed
// again from the same committed state, as the group allows for a repeated
// minute.
#pragma once

#include <vector>

#include "foundation/kern/simzeit.h"

class TRaumverbund;
class TNode;
struct TRaumverbundSchritt;

class TIdealerThermostat {
 public:
  // Takes over the air heating and cooling edge of every room of `gruppe`,
  // whose run has started; raises std::logic_error for a room without one.
  // Set points [°C].
  TIdealerThermostat(TRaumverbund& gruppe, double tHeizen, double tKuehlen);
  TIdealerThermostat(const TIdealerThermostat&) = delete;
  TIdealerThermostat& operator=(const TIdealerThermostat&) = delete;

  // One step of the group with the thermostat: computed once free floating
  // and, when a room needs heating or cooling, once more with it.
  void Schritt(const TSimZeit& zeit, TRaumverbundSchritt& schritt);

 private:
  struct TRaum {
    const TNode* Luft;
    double Kapazitaet;            // of the air node [J/K]
    double* Leistung;             // the power of the room's thermostat [W]
  };
  TRaumverbund& m_gruppe;
  double m_tHeizen, m_tKuehlen;
  std::vector<TRaum> m_raeume;
};
