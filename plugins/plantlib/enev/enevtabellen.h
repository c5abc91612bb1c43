// enevtabellen.h: the correction tables of the norm method for solar
// systems and their bilinear interpolation.
#pragma once

#include <span>

// A table of values over a row axis and a column axis, each ascending;
// Werte holds the rows one after the other.
struct EnEVTabelle {
  std::span<const double> Zeilen;
  std::span<const double> Spalten;
  std::span<const double> Werte;
  double Wert(size_t zeile, size_t spalte) const { return Werte[zeile * Spalten.size() + spalte]; }
};

// Tilt and orientation factor over tilt [°] (rows) and azimuth [°]
// (columns): of hot-water systems, and of systems with heating support.
extern const EnEVTabelle EnEVf_NGA_WW;
extern const EnEVTabelle EnEVf_NGA_Kombi;
// Solar load ratio factor of systems with heating support over the solar
// load ratio [m² a/kWh] (rows) and the hot-water share [-] (columns).
extern const EnEVTabelle EnEVf_slr;
// Heating temperature factor over the mean heating temperature [°C] (rows)
// and the solar load ratio (columns).
extern const EnEVTabelle EnEVf_h_T;

// Bilinear interpolation at (zeile, spalte); beyond the first or last axis
// point the outer interval goes on linearly.
double InterpoliereBilinear(const EnEVTabelle& tabelle, double zeile, double spalte);
