// mischtemperatur.h: the temperature of flows mixed without losses, as the
// system types mix their branches.
//
// In a namespace of their own: storagelib's mischung.h has a function of the
// same name and parameter types for its layers (volumes first), and two such
// functions must never meet in one program under one symbol.
#pragma once

namespace Mischung {

// Below this mass sum nothing flows, and the mix is 0.
constexpr double KeinDurchfluss = 1e-7;

// (T1 m1 + T2 m2) / (m1 + m2) [°C] of two flows (masses or mass flows in one
// unit); 0 when m1 + m2 is at most 1e-7.
inline double Mischtemperatur(double T1, double m1, double T2, double m2) {
  const double summe = m1 + m2;
  return summe <= KeinDurchfluss ? 0.0 : (T1 * m1 + T2 * m2) / summe;
}

// The same for three flows.
inline double Mischtemperatur3(double T1, double m1, double T2, double m2, double T3, double m3) {
  const double summe = m1 + m2 + m3;
  return summe <= KeinDurchfluss ? 0.0 : (T1 * m1 + T2 * m2 + T3 * m3) / summe;
}

}  // namespace Mischung
