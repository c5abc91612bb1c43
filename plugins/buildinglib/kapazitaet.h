// kapazitaet.h: the heat capacity of a network node, constant or following
// the enthalpy curve of a phase-change material.
#pragma once

#include <cmath>
#include <string>

class TPCM;

class Tcapacity {
public:
  // `curve` is not owned and must outlive the capacity; it is read only
  // when `constant` is false. mass [kg], capacity [J/K].
  void Init(bool constant, const TPCM* curve, double mass, double capacity);
  double GetCapacity() const { return m_capacity; }
  // The constant capacity, or the mass times the least specific heat of the
  // curve [J/K].
  double SmallestCapacity() const;
  // Temperature change [K] that the energy `Q` [J] causes at `T` [°C]; 0 for
  // an energy of at most 1e-10 J either way.
  double TemperatureChange(double T, double Q) const {
    if (m_constant) return ConstantChange(Q, m_capacity);
    if (std::fabs(Q) <= 1e-10) return 0.0;
    return pcmTemperatureChange(T, Q);
  }
  // TemperatureChange of a constant capacity C [J/K], whatever the
  // temperature.
  static double ConstantChange(double Q, double C) { return std::fabs(Q) <= 1e-10 ? 0.0 : Q / C; }
  bool IsConstant() const { return m_constant; }
  // For the listing: the constant capacity as a whole number, or the
  // apparent capacities of 1 kJ per kg from 15 °C to 30 °C in steps of 0.5 K.
  std::string Describe() const;

private:
  double pcmTemperatureChange(double T, double Q) const;

  const TPCM* m_curve = nullptr;
  double m_mass = 0.0;      // [kg]
  double m_capacity = 0.0;  // [J/K]
  bool m_constant = false;
};
