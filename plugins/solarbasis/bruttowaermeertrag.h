// bruttowaermeertrag.h: the gross heat yields of a collector array, month by
// month, as the collector loop computes them for its dialog: the irradiation
// on the collector plane and, for a list of fixed differences ΔTm between
// the mean collector temperature and the ambient, the heat the collectors
// would deliver.
#pragma once

#include <array>
#include <string>
#include <vector>

// The temperature differences ΔTm [K] of a yield table, in the caller's order.
using TDeltaTm = std::vector<double>;

class TBruttoHeatYield {
public:
  // Takes the texts and numbers and a copy of the ΔTm list; the sums and
  // yields start at nothing, for the loop to fill.
  TBruttoHeatYield(std::string standort, TDeltaTm deltaTm, double neigung, double azimut, double anzahl,
                   std::string kollektor);

  std::string Standort;                     // site name of the weather data
  std::string Kollektor;                    // collector type as the loop dialog shows it
  double Anzahl = 0;                        // number of collectors
  double Azimut = 0;                        // azimuth of the plane [°]
  double Neigung = 0;                       // tilt [°]
  std::array<double, 12> SummeAbsorbiert{};   // absorbed irradiation per month [Wh/m²]
  std::array<double, 12> SummeVerschattet{};  // irradiation on the plane after shading per month [Wh/m²]
  // Per month (January first) one yield per entry of DeltaTm [Wh/m²].
  std::array<std::vector<double>, 12> Ertraege;
  TDeltaTm DeltaTm;
};

// The table of the yield dialog: rows of 14 cells, column 0 the row label,
// columns 1 to 12 the months, column 13 the year. Row 0 holds the heading of
// the irradiation in column 1 (it spans the month columns), row 1 the month
// and year headings, row 2 the irradiation after shading [kWh/m²], row 3
// nothing, rows 4 and 5 the headings of the yields (again in column 1, shown
// bold), and from row 6 one row per ΔTm with its yields [kWh/m²].
//
// Monthly values are rounded to whole kWh/m², halves to even. The year of
// the irradiation is the rounded sum of the unrounded months, so it may
// differ by one from the sum of the shown months; the year of a yield row is
// the sum of its shown months. A negative yield shows, and counts, as 0; a
// yield the loop left out counts as 0.
using TErtragstabelle = std::vector<std::array<std::string, 14>>;
TErtragstabelle Ertragstabelle(const TBruttoHeatYield& ertrag);
