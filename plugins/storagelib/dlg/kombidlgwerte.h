// kombidlgwerte.h: what the combination tanks' dialogs compute, without Qt:
// the specific volume a fixed volume stands for, the pair of a fixed and a
// specific kA, the zone boundaries of the inner tank and of the hot-water
// exchanger, and the order of the collector exchanger's ends.
#pragma once

#include <optional>

// The specific values of a group of tanks: volume per m² collector area
// [m³/m²] and share of the daily draw volume [-].
struct TKombiSpezifisch {
  double proqm = 0, proz = 0;
};

// What a fixed volume V [m³] of one tank of a group of n stands for in a
// system with the collector area A [m²] and the daily draw volume C [m³].
// With both, half the volume on each basis, unrounded; with one of them the
// whole volume on it and 0 for the other, the value for one tank rounded
// (per area to 3, per draw to 2 decimals); then both times n, since the
// specific sizing makes one tank of the whole group's volume. With neither
// nothing is computed: the edits keep what they show.
std::optional<TKombiSpezifisch> KombiSpezifischeWerte(double V, double n, double A, double C);

// A heat exchanger's kA given fixed [W/K] or per litre of tank [W/K per l]:
// the one not chosen follows the chosen one for a tank of V m³. A volume
// of 0 leaves both as they are.
struct TKAPaar {
  double fest = 0, spez = 0;
};
TKAPaar KombiKAAbgleich(bool festGewaehlt, TKAPaar ka, double V);

// The inner tank's zone boundaries (shares of the tank height): zone 2
// keeps at least 0.2 above the lower boundary when that one is moved, and
// the lower boundary at least 0.1 below the upper one when that one is.
// Each answers the value of the other boundary.
double InnentankOberGrenze(double z12, double z23);
double InnentankUnterGrenze(double z12, double z23);

// The share left to the middle zone by the bottom and top zone.
double MittlererAnteil(double unten, double oben);

// The collector exchanger's flow end lies above its return end.
inline bool KollektorWTGeordnet(double hVorlauf, double hRuecklauf) { return hVorlauf > hRuecklauf; }
