// schwimmbadsaetze.h: the records by which a pool system and its pool talk:
// the start values the pool hands back before a run and the coupling record
// the system passes in every step. Both live only in memory and belong to
// the system; the pool keeps a pointer to the last coupling record.
#pragma once

#include <cstdint>

// Exchanged with the pool in every step. Temperatures [°C], mass flows [kg/s].
struct SchwimmbadKopplung {
  double tBeckenAus = 0;          // out: water temperature after the step
  double tRuecklauf = 0;          // out: water after the step + 2 K, offered back to the heat source
  double tZulaufSolar = 0;        // in: solar stream; a negative value counts as 0
  double tZulaufNachheizung = 0;  // in: auxiliary stream; a negative value counts as 0
  uint8_t ueberMaximum = 0;       // out: water after the step above tMax
  double massenstromSolar = 0;    // in: solar stream; the pool sets a negative value to 0
  double massenstromNachheizung = 0;  // in: auxiliary stream
  uint8_t nachheizAnforderung = 0;    // out: the pool asks for auxiliary heat
  double tBecken = 0;             // in: the pool temperature the streams see; out: the new one
  uint8_t solarFreigabe = 0;      // out: the pool accepts solar heat in the next step
  double qSolarAngerechnet = 0;   // out: solar power counted for the pool in this step [W]
};

// Handed to the pool's initrechne.
struct SchwimmbadStartwerte {
  uint8_t reserve1[4] = {};
  uint8_t nachheizungAktiv = 0;     // out: the pool has auxiliary heating
  uint8_t nachheizungMoeglich = 0;  // in: the system can deliver auxiliary heat
  uint8_t reserve2[2] = {};
  double masse = 0;     // out: water mass [kg]
  double sollTemp = 0;  // out: set temperature [°C]
  double tStart = 0;    // out: fresh-water temperature of the first operating day [°C]
};
