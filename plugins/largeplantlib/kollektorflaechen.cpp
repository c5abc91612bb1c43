// The quick design of the large systems B and A3 by a daily balance.
#include "plugins/largeplantlib/kollektorflaechen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double Lastzuschlag = 1.1;            // load = 1.1 x demand
constexpr double Faktorschritt = 0.1;
constexpr double MaxFaktor = 100.0;
constexpr double MinSystemnutzung = 0.25;
constexpr double NutzungOhneLast = 0.3;          // a day without demand counts with this ratio r
constexpr double MaxNutzung = 0.7, MinNutzung = 0.3;
constexpr double Tiefenschwelle = 1.05;          // a shallower store may need this much more area
constexpr double FlaecheProFaktor = 2.0;         // [m²]

}  // namespace

TFlaechenzeile FuelleFlaechenzellen(const TTagesreihen& t, int tiefe) {
  TFlaechenzeile zellen{};
  std::array<double, AuslegungTage> last{}, nutzbar{};
  double summeLast = 0.0;
  for (int d = 0; d < AuslegungTage; ++d) {
    last[d] = Lastzuschlag * t.Bedarf[d];
    summeLast += last[d];
  }
  double x = 0.0;
  while (x <= MaxFaktor) {
    x += Faktorschritt;
    double summeEinstrahlung = 0.0;
    for (int d = 0; d < AuslegungTage; ++d) {
      const double y = t.Einstrahlung[d] * x;
      const double r = last[d] > 0.0 ? y / last[d] : NutzungOhneLast;
      const double eta = std::clamp(MaxNutzung - 0.4 * (r - 1.0) / 2.0, MinNutzung, MaxNutzung);
      nutzbar[d] = t.Ertrag[d] * eta * x;
      summeEinstrahlung += y;
    }
    if (!(summeEinstrahlung > 0.0)) break;
    for (int n = 0; n < tiefe; ++n)
      for (int d = AuslegungTage - 1; d >= 1; --d)
        if (nutzbar[d - 1] > last[d - 1]) {
          nutzbar[d] += nutzbar[d - 1] - last[d - 1];
          nutzbar[d - 1] = last[d - 1];
        }
    double genutzt = 0.0;
    for (int d = 0; d < AuslegungTage; ++d) genutzt += std::min(last[d], nutzbar[d]);
    if (genutzt / summeEinstrahlung < MinSystemnutzung) break;
    const double f = summeLast > 0.0 ? genutzt / summeLast : 0.0;
    const int i = std::clamp(static_cast<int>(std::nearbyint(10.0 * f - 0.5)), 1, AuslegungStufen);
    TFlaechenzelle& z = zellen[i - 1];
    const double ziel = i / 10.0;
    if (std::fabs(f - ziel) < std::fabs(z.Deckung - ziel)) z = {f, x};
  }
  return zellen;
}

std::array<TFlaechenwahl, AuslegungStufen> WaehleKollektorflaechen(const TFlaechentabelle& tabelle) {
  std::array<TFlaechenwahl, AuslegungStufen> wahl{};
  for (int i = 0; i < AuslegungStufen; ++i) {
    const TFlaechenzelle* beste = nullptr;
    int tage = 0;
    for (int k = Speichertiefen - 1; k >= 0; --k) {
      const TFlaechenzelle& z = tabelle[k][i];
      if (!(z.Deckung > 0.0)) continue;
      if (k == Speichertiefen - 1 || (beste != nullptr && z.Faktor < Tiefenschwelle * tabelle[k + 1][i].Faktor)) {
        beste = &z;
        tage = k;
      }
    }
    if (beste != nullptr) wahl[i] = {true, tage, FlaecheProFaktor * beste->Faktor};
  }
  return wahl;
}

void BestimmeKollektorflaechen(TQUEL_assiData& assi) {
  // The record's series are packed; they are read once into aligned ones.
  TTagesreihen tage;
  std::memcpy(tage.Bedarf.data(), assi.WWBedarf, sizeof tage.Bedarf);
  std::memcpy(tage.Einstrahlung.data(), assi.Einstrahlung, sizeof tage.Einstrahlung);
  std::memcpy(tage.Ertrag.data(), assi.Absorbiert, sizeof tage.Ertrag);
  TFlaechentabelle tabelle;
  for (int k = 0; k < Speichertiefen; ++k) tabelle[k] = FuelleFlaechenzellen(tage, k);
  const std::array<TFlaechenwahl, AuslegungStufen> wahl = WaehleKollektorflaechen(tabelle);
  for (int i = 0; i < AuslegungStufen; ++i) {
    assi.Erreichbar[i] = wahl[i].Erreichbar ? 1 : 0;
    assi.Flaeche[i] = wahl[i].Flaeche;
    assi.Speicher1[i] = wahl[i].Tage;
  }
}
