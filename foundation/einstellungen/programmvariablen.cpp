/*
 * Joins texts into tab-separated lines and fills the global temperature colour table, which stays
 * all zero until InitTemperaturFarben has run.
 */
#include "foundation/einstellungen/programmvariablen.h"

#include <algorithm>
#include <cmath>

TTemperaturfarben Temperaturfarbtabelle{};

std::string VerbindeMitTab(const std::vector<std::string>& texte) {
  std::string zeile;
  for (size_t i = 0; i < texte.size(); ++i) {
    if (i > 0) zeile += '\t';
    zeile += texte[i];
  }
  return zeile;
}

void InitTemperaturFarben() {
  struct Anker {
    int t;
    int r, g, b;
  };
  // From black at -20 °C through blue, yellow and red to near-white at 100 °C.
  constexpr Anker anker[] = {{-20, 0, 0, 0},      {0, 0, 121, 197},    {15, 116, 145, 242}, {30, 254, 248, 0},
                             {50, 232, 122, 65},  {70, 220, 43, 150},  {100, 255, 240, 240}};
  for (size_t i = 0; i + 1 < std::size(anker); ++i) {
    const Anker& a = anker[i];
    const Anker& e = anker[i + 1];
    for (int t = a.t; t <= e.t; ++t) {
      const auto kanal = [&](int c0, int c1) {
        // Weights both anchors by distance; at -10 °C green is 10 * 121 / 20 = 60.5, which the
        // default rounding mode takes to the even 60.
        return static_cast<uint32_t>(std::nearbyint(static_cast<double>((t - a.t) * c1 + (e.t - t) * c0) / (e.t - a.t)));
      };
      // Index 0 is -20 °C and 120 is 100 °C; red takes the lowest byte. Inner anchors are written
      // twice with the same colour.
      Temperaturfarbtabelle[static_cast<size_t>(t + 20)] = kanal(a.r, e.r) + 256 * kanal(a.g, e.g) + 65536 * kanal(a.b, e.b);
    }
  }
}
