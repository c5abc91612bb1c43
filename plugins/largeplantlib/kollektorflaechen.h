// kollektorflaechen.h: the quick design of the large systems B and A3 by a
// daily balance: for storage depths of 0 to 3 days the collector area that
// reaches each of the ten target solar fractions (10 % ... 100 %), and per
// target the depth whose area to take.
//
// The days hold the heat demand Q [kWh/d], the irradiation G and the
// collector yield H per m² of collector [kWh/(m² d)]. An area factor x (in
// steps of 0.1) gives a day's irradiation Y = G x and the usable yield
// U = H x times a utilisation that falls from 0.7 as Y outgrows the load
// 1.1 Q (0.3 to 0.7); what a day cannot use moves on through the store for
// as many days as it holds; the used part M = min(load, U). The search of
// a depth ends when the system's utilisation sum M / sum Y falls below
// 0.25; the area is twice the factor.
#pragma once

#include <array>

#include "foundation/anlagen/assistentdaten.h"

// The storage depths searched [days].
inline constexpr int Speichertiefen = 4;

// What a depth found for a target fraction: the fraction reached nearest
// to it (0: none) and the area factor that reached it.
struct TFlaechenzelle {
  double Deckung = 0;
  double Faktor = 0;
};
// A depth's cells, target fraction i (i x 10 %) at index i - 1.
using TFlaechenzeile = std::array<TFlaechenzelle, AuslegungStufen>;
// The depths' rows, depth k days at index k.
using TFlaechentabelle = std::array<TFlaechenzeile, Speichertiefen>;

// The daily series of a design, day 0 the first of January.
struct TTagesreihen {
  std::array<double, AuslegungTage> Bedarf;        // Q
  std::array<double, AuslegungTage> Einstrahlung;  // G
  std::array<double, AuslegungTage> Ertrag;        // H
};

// The cells of storage depth `tage` from cells at zero. A fraction f falls
// into the cell i = round(10 f − 0.5) (a half to the even neighbour,
// limited to 1..10) when it lies nearer i / 10 than the fraction the cell
// holds. The search also ends when the irradiation sums to nothing (no
// utilisation can be told) and after an area factor of 100.
TFlaechenzeile FuelleFlaechenzellen(const TTagesreihen& tage, int tiefe);

// A target fraction's choice: reachable when the deepest store reached
// it; then the depth whose area to take and the area [m²].
struct TFlaechenwahl {
  bool Erreichbar = false;
  int Tage = 0;
  double Flaeche = 0;
};
// From the deepest store down a shallower one is taken while its area
// factor stays below 1.05 times that of the next deeper one.
std::array<TFlaechenwahl, AuslegungStufen> WaehleKollektorflaechen(const TFlaechentabelle& tabelle);

// Both on the design record's hot-water demand, irradiation and absorbed
// yield: per target its flag, its area and, as its first store's value,
// the storage days of the depth chosen (0 for a target not reached).
void BestimmeKollektorflaechen(TQUEL_assiData& assi);
