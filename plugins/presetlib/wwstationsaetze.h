// wwstationsaetze.h: the records through which an owner (a buffer-store
// system) drives its fresh-water station (TWWstation): the set-up record of
// a run and the step record.
//
// Both live in the owner for the whole run and are passed by address to the
// station's initrechne and rechne. Memory records (natural alignment,
// checked below); Boolean fields are bytes, 1 = yes.
#pragma once

#include <cstddef>
#include <cstdint>

struct TWWStationAuslegung {
  double Umgebungstemperatur = 0;   // in: air around the circulation pipes [°C]
  double Reserve = 0;               // not touched
  double Auslegungsleistung = 0;    // out: daily volume [l] / 7,200 s x 4,180 x 50 K [W]
  double Zirkulationsverlust = 0;   // out: design loss of the circulation [W]
  double Solltemperatur = 0;        // out: the consumer's set temperature [°C]
  uint8_t ZirkulationAussen = 0;    // in: the system serves the circulation, not the station's exchanger
};

// The marker of the circulation fields when the system serves the circulation.
constexpr double ZirkulationAussenMarke = -1000000.0;

struct TWWStationSchritt {
  double Primaerstrom = 0;          // out: mass flow taken from the store [kg/s]
  double Vorlauftemperatur = 0;     // in: store water entering the station [°C]
  double Ruecklauftemperatur = 0;   // out: primary return to the store [°C]
  double Reserve = 0;               // not touched
  double Zirkulationsstrom = 0;     // out, circulation outside only, else 0 [kg/s]
  double ZirkVorlauf = 0;           // out, circulation outside only, else 0 [°C]
  double ZirkRuecklauf = 0;         // out, circulation outside only, else 0 [°C]
  double ZirkMarke = 0;             // out: ZirkulationAussenMarke with the circulation outside, else 0
  double Mindestvorlauf = 0;        // out: the supply the station needs, set temperature + 5 K [°C]
  // out: delivered power + circulation loss of the consumer [W]. The
  // station's step record offers it to its owner with the rest; the
  // buffer-store systems of today take their heat from the store's flows
  // and read it not.
  double Waermebedarf = 0;
};

static_assert(offsetof(TWWStationAuslegung, Auslegungsleistung) == 16 &&
              offsetof(TWWStationAuslegung, ZirkulationAussen) == 40 && sizeof(TWWStationAuslegung) == 48);
static_assert(sizeof(TWWStationSchritt) == 80);
