// komfortjahr.h: what the comparison of a reference building with a
// building with phase-change material reads of each building's rooms, hour
// by hour from its hourly buffer: the mean operative temperature, the
// highest hourly operative temperature of a room, and the hours in which a
// room is warmer than the adaptive comfort limit.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "plugins/buildinglib/vergleichsgebaeude.h"

// The upper limit of the operative temperature by the adaptive comfort
// model of EN 15251:2007 (Annex A.2), category II, the normal level of
// expectation for new and renovated buildings:
//   θ_max = 0.33 θ_rm + 18.8 + 3  [°C]
// with θ_rm the running mean of the outside temperature [°C], valid for
// θ_rm from 10 to 30 °C; beyond that range the limit at its end (25.1 and
// 31.7 °C).
double Komfortgrenze(double gleitend);

// A room in the hourly buffer: the slot of its operative temperature and
// how many rooms it stands for.
struct TPufferraum {
  size_t Index = 0;
  double Anzahl = 0.0;
};
// A building's rooms in its hourly buffer.
struct TPufferraeume {
  std::array<TPufferraum, TStundenpuffer::Gruppen * TStundenpuffer::Raeume> Raum{};
  size_t Zahl = 0;
};
// The rooms of the building's groups in use: each group's first rooms
// (TGebaeude::Raumzahl), each counting as often as its group stands for.
TPufferraeume PufferraeumeVon(const TGebaeude& gebaeude);

// The evaluated hours of one building, month by month (0 = January).
struct TKomfortjahr {
  std::array<int32_t, 12> Stunden{};         // hours evaluated
  std::array<double, 12> Temperatursumme{};  // Σ of the hours' mean operative temperature [°C h]
  std::array<double, 12> Hoechste{};         // highest hourly operative temperature of a room [°C]
  std::array<int32_t, 12> UeberKomfort{};    // hours in which a room was above the limit

  // One complete hour of `puffer` in month `monat`, read in the rooms
  // `raeume`: their mean weighted by how many rooms each stands for, the
  // warmest of them, and that against the limit of the running mean at the
  // buffer's index 0. A building without rooms leaves the hour out.
  void Stunde(const TStundenpuffer& puffer, const TPufferraeume& raeume, int32_t monat);

  // The mean operative temperature of a month, of the year (-1) [°C]; 0
  // without an hour.
  double Mittel(int32_t monat) const;
  // The highest hourly operative temperature of a month, of the year (-1)
  // [°C]; 0 without an hour.
  double Spitze(int32_t monat) const;
  // The hours above the comfort limit of a month, of the year (-1).
  int32_t StundenUeberKomfort(int32_t monat) const;
};
