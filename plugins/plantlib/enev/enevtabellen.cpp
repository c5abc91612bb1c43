#include "plugins/plantlib/enev/enevtabellen.h"

#include <array>

namespace {

constexpr std::array<double, 7> Neigungen = {0, 15, 30, 45, 60, 75, 90};
constexpr std::array<double, 9> Azimute = {-90, -60, -40, -20, 0, 20, 40, 60, 90};

// clang-format off
constexpr std::array<double, 63> f_NGA_WW = {
    0.81,  0.81,  0.81,  0.81,  0.81,  0.81,  0.81,  0.81,  0.81,
    0.799, 0.855, 0.883, 0.902, 0.911, 0.909, 0.895, 0.872, 0.813,
    0.787, 0.881, 0.927, 0.962, 0.976, 0.972, 0.952, 0.913, 0.83,
    0.763, 0.881, 0.94,  0.981, 1.0,   0.997, 0.971, 0.926, 0.82,
    0.718, 0.848, 0.909, 0.953, 0.978, 0.977, 0.952, 0.905, 0.786,
    0.646, 0.777, 0.805, 0.865, 0.887, 0.89,  0.883, 0.846, 0.724,
    0.542, 0.655, 0.682, 0.692, 0.706, 0.725, 0.749, 0.736, 0.631};

constexpr std::array<double, 63> f_NGA_Kombi = {
    0.66, 0.66, 0.66, 0.66, 0.66, 0.66, 0.66, 0.66, 0.66,
    0.66, 0.73, 0.76, 0.79, 0.81, 0.8,  0.78, 0.75, 0.68,
    0.65, 0.78, 0.85, 0.9,  0.93, 0.92, 0.88, 0.82, 0.7,
    0.64, 0.81, 0.9,  0.97, 1.0,  0.98, 0.94, 0.86, 0.7,
    0.62, 0.8,  0.91, 0.99, 1.02, 1.01, 0.95, 0.86, 0.68,
    0.56, 0.76, 0.87, 0.95, 0.99, 0.98, 0.92, 0.82, 0.64,
    0.49, 0.67, 0.76, 0.83, 0.86, 0.86, 0.82, 0.75, 0.57};

constexpr std::array<double, 14> Lastverhaeltnisse = {0.00025, 0.0005, 0.00075, 0.001,  0.00125, 0.0015, 0.00175,
                                                      0.002,   0.0025, 0.003,   0.0035, 0.004,   0.0045, 0.005};
constexpr std::array<double, 4> WWAnteile = {0.1, 0.2, 0.3, 0.5};

// The cell (0.00175, 0.5) is the norm's own value, not one between its
// neighbours.
constexpr std::array<double, 56> f_slr = {
    1.569, 1.751, 1.957, 2.213,
    1.312, 1.466, 1.634, 1.852,
    1.162, 1.3,   1.446, 1.642,
    1.056, 1.182, 1.312, 1.492,
    0.973, 1.091, 1.208, 1.376,
    0.906, 1.016, 1.124, 1.281,
    0.849, 0.953, 1.052, 1.021,
    0.799, 0.898, 0.99,  1.132,
    0.717, 0.807, 0.886, 1.016,
    0.649, 0.732, 0.801, 0.921,
    0.592, 0.669, 0.73,  0.841,
    0.543, 0.614, 0.667, 0.771,
    0.499, 0.566, 0.613, 0.71,
    0.46,  0.522, 0.564, 0.655};

constexpr std::array<double, 7> Heiztemperaturen = {20, 30, 40, 50, 60, 70, 80};
constexpr std::array<double, 5> Lastverhaeltnisse_h_T = {0.00035, 0.0006, 0.001, 0.004, 0.006};

constexpr std::array<double, 35> f_h_T = {
    1.034, 1.05,  1.076, 1.09,  1.104,
    1.017, 1.025, 1.038, 1.045, 1.052,
    1.0,   1.0,   1.0,   1.0,   1.0,
    0.983, 0.975, 0.962, 0.955, 0.948,
    0.966, 0.95,  0.924, 0.91,  0.896,
    0.949, 0.925, 0.886, 0.865, 0.844,
    0.932, 0.9,   0.848, 0.82,  0.792};
// clang-format on

// The upper point k of the interval that holds `wert` (or the outer one
// beyond the axis) and the fraction of the way from point k - 1 to k.
struct Intervall {
  size_t oben;
  double anteil;
};

Intervall Suche(std::span<const double> achse, double wert) {
  size_t k = 1;
  while (wert > achse[k] && k + 1 < achse.size()) ++k;
  return {k, (wert - achse[k - 1]) / (achse[k] - achse[k - 1])};
}

}  // namespace

constinit const EnEVTabelle EnEVf_NGA_WW{Neigungen, Azimute, f_NGA_WW};
constinit const EnEVTabelle EnEVf_NGA_Kombi{Neigungen, Azimute, f_NGA_Kombi};
constinit const EnEVTabelle EnEVf_slr{Lastverhaeltnisse, WWAnteile, f_slr};
constinit const EnEVTabelle EnEVf_h_T{Heiztemperaturen, Lastverhaeltnisse_h_T, f_h_T};

double InterpoliereBilinear(const EnEVTabelle& tabelle, double zeile, double spalte) {
  const Intervall z = Suche(tabelle.Zeilen, zeile);
  const Intervall s = Suche(tabelle.Spalten, spalte);
  const double u = z.anteil;
  const double v = s.anteil;
  return (1 - u) * (1 - v) * tabelle.Wert(z.oben - 1, s.oben - 1) + (1 - u) * v * tabelle.Wert(z.oben - 1, s.oben) +
         u * v * tabelle.Wert(z.oben, s.oben) + u * (1 - v) * tabelle.Wert(z.oben, s.oben - 1);
}
