#include "plugins/buildinglib/jahresnutzungsbild.h"

#include <array>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/kern/stringfunktionen.h"

namespace {

// The x of the black line that closes month m (0 to 11); December's lies one
// right of the strip.
constexpr int32_t Monatsende(int32_t m) {
  int32_t x = 0;
  for (int32_t i = 0; i <= m; ++i) x += Monatslaengen[static_cast<size_t>(i)] + 1;
  return x - 1;
}

}  // namespace

TFarbe Wochentypfarbe(uint8_t wochentyp) {
  switch (wochentyp) {
    case 1:
      return RGBFarbe(0xDB, 0x70, 0x93);
    case 2:
      return RGBFarbe(0xEE, 0xE8, 0xAA);
    case 3:
      return RGBFarbe(0x20, 0xB2, 0xAA);
    default:
      return RGBFarbe(0xC0, 0xC0, 0xC0);
  }
}

void ZeichneJahresstreifen(TZeichenflaeche& flaeche, std::span<const uint8_t, KalenderTage> kalender, int32_t hoehe) {
  TStilGesichert stil(flaeche);
  TStift stift;
  int32_t x = 0;
  size_t tag = 0;
  for (int32_t m = 0; m < 12; ++m) {
    for (int32_t t = 0; t < Monatslaengen[static_cast<size_t>(m)]; ++t, ++x, ++tag) {
      stift.Farbe = Wochentypfarbe(kalender[tag]);
      flaeche.SetzeStift(stift);
      flaeche.Linie(x, 0, x, hoehe);
    }
    if (m < 11) {
      stift.Farbe = 0;
      flaeche.SetzeStift(stift);
      flaeche.Linie(x, 0, x, hoehe);
      ++x;
    }
  }
  flaeche.SetzePinsel({.Leer = true});
  flaeche.SetzeSchriftfarbe(0);
  for (int32_t m = 0; m < 12; ++m) {
    std::string name;
    MonatsKuerzel(m + 1, name);
    const int32_t e = Monatsende(m) + 1;
    flaeche.Text(e - (Monatslaengen[static_cast<size_t>(m)] + 25) / 2, hoehe / 2 - 5, name);
  }
}

int32_t MonatImJahresstreifen(int32_t x) {
  for (int32_t m = 0; m < 11; ++m)
    if (Monatsende(m) >= x) return m + 1;
  return 12;
}
