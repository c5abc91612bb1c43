#include "plugins/buildinglib/pcmkurve.h"

namespace {

constexpr double ErsterPunkt = -50.0;  // [°C]
constexpr double LetzterPunkt = 100.0; // [°C]
constexpr int MaxUebergaenge = 100;

}  // namespace

void TPCM::AddPoint(double c, double T) {
  if (m_temperatures.empty()) {
    m_temperatures.push_back(ErsterPunkt);
    m_enthalpies.push_back(0.0);
    m_specificHeats.push_back(0.0);
  }
  m_enthalpies.push_back((T - m_temperatures.back()) * c);
  m_temperatures.push_back(T);
  keepLastSpecificHeat();
}

void TPCM::Close() {
  const size_t n = m_temperatures.size();
  if (n < 2) return;
  const double vorher = m_temperatures[n - 2];
  m_enthalpies[n - 1] = (LetzterPunkt - vorher) * m_enthalpies[n - 1] / (m_temperatures[n - 1] - vorher);
  m_temperatures[n - 1] = LetzterPunkt;
  keepLastSpecificHeat();
}

// Its energy over its span: not a number for a point given twice, whose
// segment spans nothing.
void TPCM::keepLastSpecificHeat() {
  const size_t n = m_temperatures.size();
  m_specificHeats.resize(n);
  m_specificHeats[n - 1] = m_enthalpies[n - 1] / (m_temperatures[n - 1] - m_temperatures[n - 2]);
}

double TPCM::SmallestSpecificHeat() const {
  double kleinste = 0.0;
  bool erste = true;
  for (size_t i = 1; i < m_temperatures.size(); ++i) {
    if (!(m_temperatures[i] > m_temperatures[i - 1])) continue;  // a point given twice spans nothing
    const double c = m_specificHeats[i];
    if (erste || c < kleinste) kleinste = c;
    erste = false;
  }
  return kleinste;
}

// Walks from the segment holding T towards the energy's sign: g is the
// temperature span still open in the current segment and h the energy that
// span takes (both negative when cooling). A packet larger than h crosses
// into the next segment with all of its span behind it.
double TPCM::TemperatureChange(double q, double T) const {
  if (q == 0.0) return 0.0;
  const size_t n = m_temperatures.size();
  size_t i = 0;
  while (i + 1 < n && !(m_temperatures[i] < T && T <= m_temperatures[i + 1])) ++i;
  if (i + 1 >= n) return 0.0;

  double g = q > 0.0 ? m_temperatures[i + 1] - T : m_temperatures[i] - T;
  double h = m_specificHeats[i + 1] * g;
  double summe = 0.0;
  for (int uebergaenge = 0;; ++uebergaenge) {
    if (q > 0.0 ? q <= h : q >= h) return summe + g * q / h;
    if (uebergaenge == MaxUebergaenge) return Ueberlauf;
    summe += g;
    q -= h;
    if (q > 0.0) {
      ++i;
      if (i + 1 == n) return summe + q / m_specificHeats[n - 1];  // past the last point
      h = m_enthalpies[i + 1];
      g = m_temperatures[i + 1] - m_temperatures[i];
    } else {
      if (i == 0) return summe + q / m_specificHeats[1];  // below the first point
      h = -m_enthalpies[i];
      g = m_temperatures[i - 1] - m_temperatures[i];
      --i;
    }
  }
}

TPCM& TPCMList::GetOrCreate(std::string_view identifier) {
  for (auto& [name, kurve] : m_kurven) {
    if (name == identifier) return *kurve;
  }
  m_kurven.emplace_back(std::string(identifier), std::make_unique<TPCM>());
  return *m_kurven.back().second;
}
