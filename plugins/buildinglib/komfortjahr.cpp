// The comparison's hourly reading of a building's rooms.
#include "plugins/buildinglib/komfortjahr.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace {

// EN 15251:2007, Annex A.2, category II.
constexpr double Steigung = 0.33;
constexpr double Grundwert = 18.8;          // [°C]
constexpr double KategorieII = 3.0;         // [K]
constexpr double GleitendVon = 10.0;        // [°C]
constexpr double GleitendBis = 30.0;        // [°C]

}  // namespace

double Komfortgrenze(double gleitend) {
  return Steigung * std::clamp(gleitend, GleitendVon, GleitendBis) + Grundwert + KategorieII;
}

TPufferraeume PufferraeumeVon(const TGebaeude& gebaeude) {
  TPufferraeume raeume;
  for (int g = 0; g <= gebaeude.LetzterGruppenindex(); ++g) {
    if (gebaeude.Gruppe(g) == nullptr) continue;
    for (int32_t r = 0; r < gebaeude.Raumzahl(g) && raeume.Zahl < raeume.Raum.size(); ++r)
      raeume.Raum[raeume.Zahl++] = {TStundenpuffer::Operativ(static_cast<size_t>(g), static_cast<size_t>(r)),
                                   static_cast<double>(gebaeude.Anzahl(g))};
  }
  return raeume;
}

void TKomfortjahr::Stunde(const TStundenpuffer& puffer, const TPufferraeume& raeume, int32_t monat) {
  if (raeume.Zahl == 0) return;
  double summe = 0.0, anzahl = 0.0;
  double hoechste = puffer.Werte[raeume.Raum[0].Index];
  for (size_t i = 0; i < raeume.Zahl; ++i) {
    const TPufferraum& r = raeume.Raum[i];
    const double t = puffer.Werte[r.Index];
    summe += r.Anzahl * t;
    anzahl += r.Anzahl;
    hoechste = std::max(hoechste, t);
  }
  if (!(anzahl > 0.0)) return;
  const auto m = static_cast<size_t>(monat);
  Hoechste[m] = Stunden[m] == 0 ? hoechste : std::max(Hoechste[m], hoechste);
  ++Stunden[m];
  Temperatursumme[m] += summe / anzahl;
  if (hoechste > Komfortgrenze(puffer.Werte[0])) ++UeberKomfort[m];
}

double TKomfortjahr::Mittel(int32_t monat) const {
  if (monat >= 0) {
    const auto m = static_cast<size_t>(monat);
    return Stunden[m] > 0 ? Temperatursumme[m] / Stunden[m] : 0.0;
  }
  const int32_t stunden = std::accumulate(Stunden.begin(), Stunden.end(), 0);
  return stunden > 0 ? std::accumulate(Temperatursumme.begin(), Temperatursumme.end(), 0.0) / stunden : 0.0;
}

double TKomfortjahr::Spitze(int32_t monat) const {
  if (monat >= 0) return Hoechste[static_cast<size_t>(monat)];
  double spitze = 0.0;
  bool gefunden = false;
  for (size_t m = 0; m < 12; ++m) {
    if (Stunden[m] == 0) continue;
    spitze = gefunden ? std::max(spitze, Hoechste[m]) : Hoechste[m];
    gefunden = true;
  }
  return spitze;
}

int32_t TKomfortjahr::StundenUeberKomfort(int32_t monat) const {
  if (monat >= 0) return UeberKomfort[static_cast<size_t>(monat)];
  return std::accumulate(UeberKomfort.begin(), UeberKomfort.end(), 0);
}
