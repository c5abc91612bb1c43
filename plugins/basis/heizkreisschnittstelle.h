// heizkreisschnittstelle.h: the records by which a heating system works with
// its heating circuit (up to a high-temperature circuit on radiators, "HT",
// and a low-temperature circuit on floor heating, "NT", fed by one source).
//
// Before the run the owner fills Heizkreisauslegung from its heating demand
// and hands it to initrechne; in every step it hands Heizkreisschnittstelle
// to rechne (or kurzrechne). Both live only in memory.
#pragma once

#include <cstdint>

// The circuit kind the circuit answers to data id 1 (one byte): which of the
// two circuits its split uses.
constexpr uint8_t DatenIdHeizkreisart = 1;
enum THeizkreisart : uint8_t { HeizkreisNurHT = 0, HeizkreisNurNT = 1, HeizkreisBeide = 2 };
// Data id 29 (no record): the circuit draws its pictures for a source on its
// right from then on.
constexpr uint8_t DatenIdHeizkreisbilderRechts = 29;
// Where the circuit's picture takes its pipes [px from its top left]: at
// its bottom edge, each branch's supply and return (centre columns; HT,
// then NT).
inline constexpr int32_t HeizkreisbildHoehe = 120;
inline constexpr int32_t HeizkreisbildRohre[2][2] = {{10, 21}, {33, 44}};

// One step. The owner fills the inputs before every call.
struct Heizkreisschnittstelle {
  double QuelleHT = 0;       // in: supply temperature the source offers the HT circuit; 0 without source [°C]
  double MassenstromHT = 0;  // out: flow the HT circuit draws from the source [kg/s]
  double RuecklaufHT = 0;    // out: return temperature of the HT circuit to the source [°C]
  double VorlaufSollHT = 0;  // out: supply temperature the HT circuit asks for [°C]
  double QuelleNT = 0;       // in [°C]
  double MassenstromNT = 0;  // out [kg/s]
  double RuecklaufNT = 0;    // out [°C]
  double VorlaufSollNT = 0;  // out [°C]
  double Bedarf = 0;         // in: heating demand of the step [W]
  double LeistungHT = 0;     // out: power the HT circuit delivers [W]
  double LeistungNT = 0;     // out: power the NT circuit delivers (its charging power for a charged mass) [W]
  double Lastanteil = 0;     // in: load fraction of the hour [-]
};
static_assert(sizeof(Heizkreisschnittstelle) == 12 * sizeof(double));

// The design of a run (initrechne).
struct Heizkreisauslegung {
  uint8_t NTAktiv = 0;                // out: the NT circuit takes part
  uint8_t HTAktiv = 0;                // out: the HT circuit takes part
  double Raumtemperatur = 20;         // in: from the heating demand's design record [°C]
  double Heizlast = 0;                // in: design heat load, from the same record [W]
  double MaxMassenstrom = 0;          // out: largest total flow from the source [kg/s]
  double MaxVorlauf = 0;              // out: highest design supply temperature of the active circuits [°C]
  uint8_t Speichermasse = 0;          // in: the NT circuit runs as a charged mass (the owning system decides)
};
