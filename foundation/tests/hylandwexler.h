// hylandwexler.h: the reference saturation pressure of water vapour that the
// tests of moist air and of the pool measure their fits against: the
// Hyland-Wexler equations (R. W. Hyland, A. Wexler, ASHRAE Transactions 89,
// 1983) as the ASHRAE Handbook - Fundamentals gives them in its chapter
// "Psychrometrics" (equations 5 and 6), over ice from -100 to 0 °C and over
// liquid water from 0 to 200 °C. Test code only.
#pragma once

#include <cmath>

namespace HylandWexler {

// Over liquid water at t [°C], also below 0 °C (supercooled) [Pa].
inline double UeberWasser(double t) {
  const double T = t + 273.15;
  return std::exp(-5.8002206e3 / T + 1.3914993 - 4.8640239e-2 * T + 4.1764768e-5 * T * T -
                  1.4452093e-8 * T * T * T + 6.5459673 * std::log(T));
}

// Over ice at t [°C] [Pa].
inline double UeberEis(double t) {
  const double T = t + 273.15;
  return std::exp(-5.6745359e3 / T + 6.3925247 - 9.6778430e-3 * T + 6.2215701e-7 * T * T +
                  2.0747825e-9 * T * T * T - 9.4840240e-13 * T * T * T * T + 4.1635019 * std::log(T));
}

// Over ice below 0 °C, over water from 0 °C on [Pa].
inline double Saettigungsdruck(double t) { return t < 0 ? UeberEis(t) : UeberWasser(t); }

}  // namespace HylandWexler
