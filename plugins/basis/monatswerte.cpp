#include "plugins/basis/monatswerte.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

double MonatsWerte::Wert(int32_t monat) const {
  if (monat < 0 || monat >= static_cast<int32_t>(m_werte.size())) return 0.0;
  return m_werte[static_cast<size_t>(monat)];
}

double MonatsWerte::Summe() const { return std::accumulate(m_werte.begin(), m_werte.end(), 0.0); }

void MonatsWerte::setWert(int32_t monat, double wert) {
  if (monat < 0 || monat >= static_cast<int32_t>(m_werte.size())) return;
  m_werte[static_cast<size_t>(monat)] = wert;
}

double MonatsWerte::Maximum() const { return *std::max_element(m_werte.begin(), m_werte.end()); }

bool MonatsWerte::istGueltig() const {
  return std::all_of(m_werte.begin(), m_werte.end(), [](double wert) { return std::isfinite(wert); });
}
