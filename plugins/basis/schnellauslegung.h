// schnellauslegung.h: the quick design of collector area and storage from
// daily values, by which the design assistant gets sizing proposals before
// it runs any hourly simulation.
//
// Per day i the collector field of area factor a collects G = I·a on the
// plane (I: irradiation per m² [kWh/(m² d)]) and delivers Q = A·u·a (A:
// absorbed irradiation per m²), where the utilisation u = 0.7 - 0.2·(r - 1),
// held in [0.3, 0.7], falls as the supply ratio r = G / (W + H) rises above
// the demand (r = 0.3 on a day without demand). W = 1.1 × hot-water demand
// (10 % distribution losses), H = 1.02 × heating demand (2 % losses). A store
// of k days carries a day's surplus on by up to k days; what the demand of a
// day does not take is lost. The area factor grows in steps of 0.1 while the
// field uses at least 25 % of what it collects; each pass is filed under the
// target step of its total solar fraction D.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/anlagen/assistentdaten.h"

constexpr int AuslegungMaxSpeichertage = 3;

// What the passes reached: per storage days k = 0..3 and step s = 1..10 (at
// index s - 1) the total fraction nearest to s / 10 and the area factor at
// which it was first reached; 0 where nothing was filed.
struct TAuslegungstabellen {
  std::array<std::array<double, AuslegungStufen>, AuslegungMaxSpeichertage + 1> Deckung{};
  std::array<std::array<double, AuslegungStufen>, AuslegungMaxSpeichertage + 1> Flaechenfaktor{};
  double SummeHeizbedarf = 0.0;  // the year's heating demand with its losses [kWh]
};

// The target step 1..10 a total fraction is filed under: 10·D - 0.5 rounded
// half to even, so step s takes the fractions from s/10 up to (s+1)/10
// (0.30 lies on the boundary and goes to step 2).
int32_t Deckungsstufe(double deckung);

// Runs the passes over the design block's four daily series.
TAuslegungstabellen SchaetzeDeckung(const TQUEL_assiData& daten);

// Files the result into the design block. For each step the fewest storage
// days m whose area stays below 1.05 times the area with one day more
// (compared only with the next k; three days when only those reach it):
// the reachable flag when three days reach it, the area table 2 × the area
// factor of m (left alone when no storage days reach the step), and, unless
// the year's heating demand is negative, m in both storage tables (-1 when
// no storage days reach it).
void UebertrageAuslegung(const TAuslegungstabellen& tabellen, TQUEL_assiData& daten);

// Both steps: the base part of the quick design in mode 3.
void Schnellauslegung(TQUEL_assiData& daten);
