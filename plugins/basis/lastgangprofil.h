// lastgangprofil.h: the one layout of time profiles, shared by the load
// profiles of the loads and the use profiles of the building, and the weight
// it gives an hour of the year.
//
// 188 doubles: 7 rows of 24 hourly weights (row k = day kind k, 0 Monday ..
// 6 Sunday), 7 weekday weights, 12 month weights and a factor that is stored
// and carried along. Weights are percentages used only relative to each
// other. The layout is stored raw as a component's parameter block.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"

constexpr int32_t LastgangStunden = 0;     // index of row 0, hour 0
constexpr int32_t LastgangWochentage = 168;
constexpr int32_t LastgangMonate = 175;
constexpr int32_t LastgangFaktor = 187;
constexpr int32_t LastgangWerte = 188;

struct TLastgangProfil {
  std::array<double, LastgangWerte> Werte{};

  double Stunde(int32_t tagesart, int32_t stunde) const { return Werte[static_cast<size_t>(tagesart * 24 + stunde)]; }
  double Wochentag(int32_t tagesart) const { return Werte[static_cast<size_t>(LastgangWochentage + tagesart)]; }
  // Month 1..12.
  double Monat(int32_t monat) const { return Werte[static_cast<size_t>(LastgangMonate + monat - 1)]; }

  // 1 / the sum of a row's 24 hourly weights; 0 when that sum is not
  // positive, so such a day kind draws nothing.
  double Zeilengewicht(int32_t tagesart) const {
    double summe = 0;
    for (int32_t h = 0; h < 24; ++h) summe += Stunde(tagesart, h);
    return summe > 0 ? 1.0 / summe : 0.0;
  }
  // The weight of an hour: month % x weekday % x hour % / the row's sum.
  // The hourly values thus only shape the day; the weekday and month weights
  // spread the quantity over the week and the year.
  double Gewicht(int32_t monat, int32_t tagesart, int32_t stunde) const {
    return Monat(monat) * Wochentag(tagesart) * Stunde(tagesart, stunde) * Zeilengewicht(tagesart);
  }
};

QUEL_GROESSE(TLastgangProfil, 1504);
