// kesselsaetze.h: the records through which a system drives its auxiliary
// boiler (Tbrenner_mod): the set-up record of a run and the step record.
//
// Both live in the owning system for the whole run and are passed by
// address to the boiler's initrechne, rechne and kurzrechne. They are memory
// records shared between plug-ins (natural alignment, checked below);
// Boolean fields are bytes, 1 = yes. Powers [W], mass flows [kg/s],
// temperatures [°C].
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"

// Where the flow and the return leave the left edge of the boiler's
// pictures (the pipes' middles, from the top), and their width, as the
// picture tool draws them [px]; the casing reaches the right edge.
inline constexpr int32_t KesselbildVorlauf = 15, KesselbildRuecklauf = 75, KesselbildBreite = 60;

struct TKesselAuslegung {
  double Leistung1 = 0;     // in: power part 1 [W]
  double Leistung2 = 0;     // in: part 2, the hot-water design power of hot-water systems [W]
  double Leistung3 = 0;     // in: part 3, the heating design load of heating systems [W]
  double Leistung4 = 0;     // in: part 4 [W]
  uint8_t Vorrang = 0;      // in: the power is max(parts 1 + 2 + 4, part 3) instead of the sum of all four
  double Volumenstrom = 0;  // in/out: design flow of the boiler loop; set by the boiler with flow control [kg/s]
  uint8_t Volumenstromregelung = 0;  // in: the boiler sets the flow of its step record itself
  TBrennstoffRecord Brennstoff{};    // out: the boiler's fuel
  double Leistung = 0;               // out: the power the boiler delivers at most [W]
};

// Minute step (rechne) and hourly step (kurzrechne) use some fields
// differently; see each field.
struct TKesselSchritt {
  double TRuecklauf = 0;  // in: return temperature at the boiler inlet [°C]
  // Minute step, in/out: the boiler's water temperature, which leaves as the
  // flow temperature; carried from step to step in this record [°C].
  double TVorlauf = 0;
  // Minute step, in: the set flow temperature [°C]. Hourly step, out: the
  // power the system may draw this hour, 0 on a day off [W].
  double Solltemperatur = 0;
  uint8_t Anforderung = 0;  // minute step, in: heating demand of the system
  // Minute step, in (out with flow control: the flow of the next step);
  // hourly step, out: 1 [kg/s].
  double Volumenstrom = 0;
  // Minute step, out: heat delivered to the system [W]; hourly step, in: the
  // heat the system demands of the boiler this hour [W].
  double Waerme = 0;
  uint8_t Betriebstag = 0;  // out: today is an operating day of the year time program
  uint8_t Heiztag = 0;      // in: the system is in its heating season
  double Nutzungsgrad = 0;  // out: the efficiency used in the step [-]
  // Out: the heat the burner gave the boiler's water in the step, the heat
  // the boiler counts as its own and burns fuel for [W]; hourly step: the
  // heat demanded. Waerme differs from it by what the water takes up from
  // the flow or gives back, so only this one never falls below 0.
  double Brennerwaerme = 0;
};

static_assert(offsetof(TKesselAuslegung, Volumenstrom) == 40 && offsetof(TKesselAuslegung, Brennstoff) == 49 &&
              offsetof(TKesselAuslegung, Leistung) == 2416 && sizeof(TKesselAuslegung) == 2424);
static_assert(offsetof(TKesselSchritt, Anforderung) == 24 && offsetof(TKesselSchritt, Betriebstag) == 48 &&
              offsetof(TKesselSchritt, Nutzungsgrad) == 56 && sizeof(TKesselSchritt) == 72);
