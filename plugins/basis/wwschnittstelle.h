// wwschnittstelle.h: the records by which an owner (a hot-water system, a
// floor, a fresh-water station) works with its hot-water consumer.
//
// The owner hands TWWVerbraucherEinstellung to setparams, TWWAuslegung to
// initrechne and TWWSchnittstelle to every rechne; getparams fills
// TWWVerbraucherDaten. All live only in memory.
#pragma once

#include <cstdint>

#include "foundation/anlagen/importsaetze.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/zeichnen.h"

// Where the consumer's picture takes its hot water: the middle of its pipe
// at the picture's bottom edge [px from its top left].
inline constexpr TPunkt WWVerbraucherAnschluss{12, 70};

// What the owner tells its consumer before a run.
struct TWWVerbraucherEinstellung {
  // With flag 1 the consumer shows that picture instead of its own.
  // nullptr: none.
  const TAlternativesBild* Bild = nullptr;
  uint8_t KeineZirkulation = 0;  // the owner has no circulation: the consumer's is switched off
  uint8_t mitKW = 0;             // the consumer models the cold-water temperature itself
};

// The design values of a run (initrechne).
struct TWWAuslegung {
  double Temperaturversatz = 0;    // in: added to the set temperature for the mixing limits; >= 0 counts as 0 [K]
  uint8_t Zirkulation = 0;         // out: a circulation exists
  double Zirkulationsverlust = 0;  // out: design loss (set temperature - 20) UA [W]
  double MaxTagesvolumen = 0;      // out: largest daily draw [m³]
  double Tagesvolumen = 0;         // out: the daily-volume parameter [m³]
  double Umgebungstemperatur = 0;  // in: air around the circulation pipes [°C]
  double Solltemperatur = 0;       // out [°C]
  double MinKaltwasser = 0;        // out, only when the consumer models the cold water [°C]
  double Solltemperatur2 = 0;      // out: the set temperature again [°C]
  double MaxStundenvolumen = 0;    // out: largest hourly draw [m³]
};

// One step (rechne). The owner fills the inputs before every call.
struct TWWSchnittstelle {
  uint8_t MischgrenzeA = 0;              // in: non-zero limits the mixing factor by limit A, else by B
  double Solltemperatur = 0;             // out: [°C] on operating days, 0 on others
  double Vorlauftemperatur = 0;          // in: hot water offered by the store or heater [°C]
  double Kaltwassertemperatur = 0;       // in, or out when the consumer models it [°C]
  double Umgebungstemperatur = 0;        // in: air around the circulation pipes [°C]
  double Zirkulationsstrom = 0;          // out [kg/s]
  double ZirkRuecklauftemperatur = 0;    // out [°C]
  double Zapfstrom = 0;                  // out: hot water taken from the store [kg/s]
  double Lieferleistung = 0;             // out: power delivered with the draw [W]
  double Bedarfsleistung = 0;            // out: power demanded at the set temperature [W]
  double Zirkulationsverlust = 0;        // out [W]
};

// The annual figures of a consumer for sizing (getparams).
struct TWWVerbraucherDaten {
  uint8_t Zirkulation = 0;
  int32_t Betriebstage = 0;
  double Jahresvolumen = 0;             // [l]
  double Tagesvolumen = 0;              // daily volume in use [l]
  double Jahresenergie = 0;             // annual energy demand [J]
  double Zirkulationsverlust = 0;       // estimated annual circulation loss [J]
  double Zirkulationsstrom = 0;         // design circulation flow [kg/s]
  double MaxStundenvolumen = 0;         // [l]
  const TDatenimportRec* Messdaten = nullptr;  // measured-data settings in use, or nullptr
  uint8_t KeineZirkulation = 0;         // the owner has no circulation
  uint8_t SolltemperaturEditierbar = 1;  // 0 once the system imposed the set temperature
};
