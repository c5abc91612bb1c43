#include "plugins/buildinglib/einstrahlungsliste.h"

#include <numbers>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

constexpr double Grad = std::numbers::pi / 180.0;

}  // namespace

void TEinstrahlungsListe::SetLocation(const TWetterDaten& wetter) {
  m_zeitbezug = wetter.Zeitbezug;
  m_stundenwerte = wetter.Stundenwerte;
  m_breitengrad = wetter.Breitengrad;
  m_laengengrad = wetter.Laengengrad;
  m_zeitverschiebung = wetter.Zeitverschiebung;
  m_letzteStunde = -1;
  ++m_stand;
  m_ausrichtungen.clear();
  m_prozessoren.clear();
  m_einfallend.clear();
  m_durchgelassen.clear();
}

int32_t TEinstrahlungsListe::IndexOf(int32_t azimut, int32_t neigung) {
  for (size_t i = 0; i < m_ausrichtungen.size(); ++i)
    if (m_ausrichtungen[i].Azimut == azimut && m_ausrichtungen[i].Neigung == neigung) return static_cast<int32_t>(i);
  THeizkreisStrahlprozessor prozessor;
  prozessor.InitWindow(m_zeitbezug, m_stundenwerte, m_breitengrad, m_laengengrad, m_zeitverschiebung,
                       neigung * Grad, azimut * Grad, 1.0, 2.0);
  m_ausrichtungen.push_back({azimut, neigung});
  m_prozessoren.push_back(prozessor);
  m_einfallend.push_back(0);
  m_durchgelassen.push_back(0);
  ++m_stand;
  return Count() - 1;
}

void TEinstrahlungsListe::Advance(int32_t minute) {
  const int32_t stunde = MinuteImJahr(minute) / 60 + 1;
  if (stunde == m_letzteStunde) return;
  m_letzteStunde = stunde;
  ++m_stand;
  for (size_t i = 0; i < m_prozessoren.size(); ++i) {
    THeizkreisStrahlprozessor& p = m_prozessoren[i];
    p.ComputeHour(stunde, m_einfallend[i], m_durchgelassen[i]);
    // At night every irradiance on the plane is 0, and so is this.
    if (m_winkel.Direkt != nullptr)
      m_durchgelassen[i] =
          p.Tau0() * ((p.CosEinfall > 0.0 ? m_winkel.Direkt(p.CosEinfall) : 0.0) * p.GDirekt +
                      m_winkel.Diffus * p.GDiffusReflex);
  }
}

void TEinstrahlungsListe::GetValues(int32_t index, double& einfallend, double& durchgelassen) const {
  if (index < 0 || index >= Count())
    throw ECalculation("Der Ausrichtungsindex %d liegt nicht in der Liste der %d Ausrichtungen.", {index, Count()});
  einfallend = m_einfallend[static_cast<size_t>(index)];
  durchgelassen = m_durchgelassen[static_cast<size_t>(index)];
}
