// externerwtsaetze.h: the records through which an owner drives the external
// heat exchanger (TexternerWT): its settings, the set-up record of a run and
// the step record of seven doubles.
//
// Both live in the owner for the whole run and are passed by address to the
// exchanger's initrechne and rechne. Memory records shared between plug-ins
// (natural alignment, checked below); Boolean fields are bytes, 1 = yes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)
// What the exchanger's setparams takes.
struct TWTParameter {
  uint8_t PumpeRechts = 0;
  ShortString<255> Detailschluessel;  // added to the result names
  uint8_t PumpeLinks = 0;
};
#pragma pack(pop)
static_assert(sizeof(TWTParameter) == 258);

// Exchange id by which an owner fixes the kA value [W/K] of the next runs
// (a double).
constexpr uint8_t DatenIdFesterKAWert = 32;

// Where the exchanger's scheme picture has its pipes, on both its edges:
// the centre lines of the upper (hot) and the lower pipe [px from its top].
inline constexpr int32_t ExternerWTRohrObenY = 60, ExternerWTRohrUntenY = 84;

struct TexternerWTStart {
  uint8_t Beimischventil = 0;    // in: an admixing valve limits the primary inlet temperature (normal mode)
  uint8_t Drehzahlgeregelt = 0;  // in: the secondary pump is speed-controlled
  uint8_t imWWBereiter = 0;      // in: the exchanger works inside a hot-water heater (read by the dialog only)
  double PMax = 0;               // in/out: maximum transfer power; not above 0 takes the nominal power [W]
  double MinVol = 0;             // in: smallest secondary flow, as a share of the given one [-]
  double MaxVol = 0;             // in: largest secondary flow, as a share of the given one [-]
  double kA = 0;                 // out: heat-transfer capacity of the run [W/K]
};

// The set-temperature field also chooses the mode of a step: a temperature
// computes both outlets of the given flows (normal mode); the two codes
// below let the exchanger find a flow instead.
constexpr double ModusSekundaerstrom = -12345.0;  // the secondary flow for a given primary side
constexpr double ModusPrimaerstrom = -12346.0;    // the primary flow for a wanted secondary outlet

struct TexternerWTSchritt {
  double WpPrimaer = 0;    // primary capacity flow [W/K]
  double WpSekundaer = 0;  // secondary capacity flow [W/K]
  double SollTemp = 0;     // set temperature of the secondary outlet [°C], or a mode code
  double TPrimEin = 0;     // primary inlet [°C]
  double TPrimAus = 0;     // primary outlet [°C]
  double TSekEin = 0;      // secondary inlet [°C]
  double TSekAus = 0;      // secondary outlet [°C]; the wanted outlet in the two flow modes
};

static_assert(offsetof(TexternerWTStart, PMax) == 8 && offsetof(TexternerWTStart, kA) == 32 &&
              sizeof(TexternerWTStart) == 40);
static_assert(sizeof(TexternerWTSchritt) == 56);
