// gegenstromwt.h: the counterflow heat exchanger by the effectiveness-NTU
// method, and the search for the secondary flow that brings the primary
// outlet to a target temperature.
//
// Side 1 and side 2 carry water (4180 J/(kg K)); flows in [kg/s],
// temperatures in [°C], kA in [W/K], heat in [W] from side 2 to side 1.
#pragma once

#include <bit>
#include <cstdint>

// Effectiveness of a counterflow exchanger (Incropera & DeWitt, Fundamentals
// of Heat and Mass Transfer, table 11.3):
//   e = (1 - exp(-N (1 - w))) / (1 - w exp(-N (1 - w)))   for w != 1
//   e = N / (N + 1)                                         for w == 1
// with N the number of transfer units of the reference side [-] and w its
// capacity flow over that of the other side [-]. For w > 1 the value tends to
// 1 / w as N grows; the form used here stays finite for any N >= 0.
double GegenstromEffektivitaet(double n, double w);

// The effectiveness last asked for and its value: an exchanger whose flows
// and kA stay from step to step gets it again without the exponentials.
// The numbers are compared by their bits, so the value is the very one
// GegenstromEffektivitaet would give (also for -0 and NaN).
class TGegenstromMerker {
 public:
  double operator()(double n, double w) {
    const uint64_t bn = std::bit_cast<uint64_t>(n), bw = std::bit_cast<uint64_t>(w);
    if (!m_gueltig || bn != m_n || bw != m_w) {
      m_n = bn;
      m_w = bw;
      m_e = GegenstromEffektivitaet(n, w);
      m_gueltig = true;
    }
    return m_e;
  }

 private:
  uint64_t m_n = 0, m_w = 0;
  double m_e = 0;
  bool m_gueltig = false;
};

struct TGegenstromErgebnis {
  double Austritt1 = 0;  // outlet of side 1 [°C]
  double Austritt2 = 0;  // outlet of side 2 [°C]
  double Waerme = 0;     // heat from side 2 to side 1 [W]; < 0 when side 2 is the colder
};

// Outlets and heat of a counterflow exchanger between side 1 (inlet t1, flow
// m1) and side 2 (inlet t2, flow m2). Either flow 0 or below exchanges
// nothing: the outlets are the inlets and the heat is 0.
TGegenstromErgebnis GegenstromWT(double t1, double t2, double m1, double m2, double kA);

struct TZieltemperaturErgebnis {
  double Durchfluss2 = 0;  // flow of side 2 found [kg/s]
  double Austritt1 = 0;    // [°C]
  double Austritt2 = 0;    // [°C]
  double Waerme = 0;       // [W]
};

// The flow of side 2 between `unten` and `oben` (the one that gives the
// higher outlet 1) for which outlet 1 lies within 1 K of `ziel`, found by
// regula falsi in at most 100 steps. When even the lower flow brings outlet 1
// above ziel - 1, the lower flow is taken; when even the upper flow leaves it
// below ziel + 1, the upper one. A side-1 flow of 1e-9 kg/s or less gives
// flow 0, the inlets as outlets and no heat.
TZieltemperaturErgebnis WTZieltemperatur(double t1, double t2, double m1, double oben, double unten, double kA,
                                         double ziel);
