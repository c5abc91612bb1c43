// datenids.h: exchange ids that a system sends to or asks of its
// sub-components through seturkompdata/geturkompdata and that several
// plug-ins answer, each carrying a plain value rather than a record of its
// own (records keep their id beside their type).
#pragma once

#include <cstdint>

// The combination store's volume (double, m³), asked of the store.
inline constexpr uint8_t DatenIdKombispeichervolumen = 18;
// The full path of a weather file (string[255]), which the weather
// component loads at once.
inline constexpr uint8_t DatenIdWetterdatei = 23;
// The plant room's temperature (double, °C): kept by the systems that have
// one, forwarded by the others.
inline constexpr uint8_t DatenIdRaumtemperatur = 26;
// The heat a store's corrected outlets reported in the step beyond the heat
// of the water that left them (double, W), asked of the store by an owner
// that takes the corrected outlets of the same step.
inline constexpr uint8_t DatenIdKorrekturwaerme = 42;
// The same of the store's collector exchanger (double, W).
inline constexpr uint8_t DatenIdKorrekturwaermeSammler = 43;
// The same of all of them, the connections' and the collector exchanger's,
// each counted once (double, W), asked by an owner that takes both.
inline constexpr uint8_t DatenIdKorrekturwaermeGesamt = 44;
