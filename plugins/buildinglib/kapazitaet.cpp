#include "plugins/buildinglib/kapazitaet.h"

#include <cmath>

#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"
#include "plugins/buildinglib/pcmkurve.h"

void Tcapacity::Init(bool constant, const TPCM* curve, double mass, double capacity) {
  m_constant = constant;
  m_curve = curve;
  m_mass = mass;
  m_capacity = capacity;
}

double Tcapacity::pcmTemperatureChange(double T, double Q) const { return m_curve->TemperatureChange(Q / m_mass, T); }

double Tcapacity::SmallestCapacity() const {
  return m_constant ? m_capacity : m_mass * m_curve->SmallestSpecificHeat();
}

std::string Tcapacity::Describe() const {
  if (m_constant) return ZahlFest(std::nearbyint(m_capacity), 0, '.');
  std::string text = _("PCM-KapazitaEt von 15°C 0 bis 30°C in 0,5 K-Schritten [J/K]");
  const std::string fehler = _("PCM-Fehler");
  const double E = 1000.0 * m_mass;  // [J]
  for (int i = 0; i <= 30; ++i) {
    const double dT = TemperatureChange(15.0 + i / 2.0, E);
    text += '\t';
    text += dT <= 0.0 ? fehler : ZahlFest(std::nearbyint(E / dT), 0, '.');
  }
  return text;
}
