// wwrechnung.h: the relations of the hot-water consumer that need no
// component: the cold-water year, the mixing limits and the pump plan of a
// pulse-controlled circulation.
#pragma once

#include <array>
#include <cstdint>
#include <span>

constexpr double WasserWaermekapazitaet = 4180.0;  // [J/(kg K)], 1 kg per litre

// The design power of a hot-water transfer (an apartment's station, a
// fresh-water station): the daily volume [l] heated by 50 K within two
// hours [W].
constexpr double WWAuslegungsleistung(double tagesvolumenLiter) {
  return tagesvolumenLiter / 7200.0 * WasserWaermekapazitaet * 50.0;
}

// Cold-water temperature [°C] of day d (1..365): a yearly cosine with its
// peak on day 225, mean + halfAmplitude cos((d − 225) 2π/365).
double coldWaterTemperature(int32_t day, double mean, double halfAmplitude);
// The same for days 1..365 at index 0..364, so that a step looks its day up.
std::array<double, 365> coldWaterYear(double mean, double halfAmplitude);

// Mixing limit A: the largest ratio of hot water drawn to water demanded at
// the tap temperature t [°C] (set temperature plus offset) with cold water
// k [°C]. The hot water is taken to arrive `drop` below t, drop = 5 K when
// t − k exceeds 35 K, else (t − k)/7; A = (t − k)/(t − drop − k), or 1 when
// the cold water is not below t − drop.
double mixingLimitA(double t, double k);
// Mixing limit B: A for set temperatures up to 44 °C, else
// (t − k)/(40 − k), the ratio when the hot water arrives at only 40 °C.
double mixingLimitB(double setTemperature, double t, double k, double limitA);

// The hours of the year in which a pulse-controlled circulation pump runs:
// starts x seconds per start on every operating day, rounded (half to even)
// to H whole pump hours for the year. Every operating day gets H div N hours
// (N operating days, at most 24), taken in the order 5, 11, 17, 6, 12, 18,
// 7, 13, 19, 8, 14, 20, 9, 15, 21, 10, 16, 22, 23, 0, 1, 2, 3, 4; the first
// H mod N operating days get the next hour of that order as well, so the
// plan has exactly H hours (at most 24 per operating day). `stunden`
// receives 1 for the pump hours (index = hour of the year from 0); the
// result is their number.
int32_t pulsePlan(std::span<const uint8_t, 365> days, int32_t startsPerDay, int32_t secondsPerStart,
                  std::span<uint8_t, 8760> stunden);
