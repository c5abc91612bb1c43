/*
 * Sizes a system by trial: for each storage length it enlarges the area factor step by step and
 * notes which factor comes nearest to each tenth of coverage. SchaetzeDeckung collects these
 * tables without changing its input, and UebertrageAuslegung then picks one storage length per
 * coverage step and writes it into the data.
 */
#include "plugins/basis/schnellauslegung.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Flaechenschritt = 0.1;     // growth of the area factor per pass [-]
constexpr double MindestNutzung = 0.25;     // passes end below this utilisation [-]
constexpr double WWVerlustfaktor = 1.1;     // hot-water demand plus 10 % losses
constexpr double HeizVerlustfaktor = 1.02;  // heating demand plus 2 % losses

using TTagesreihe = std::array<double, AuslegungTage>;

// The delivered energy of one pass after k sweeps of storage carry-over.
void tragUeber(TTagesreihe& q, const TTagesreihe& bedarf, int k) {
  // Days run backwards, so a surplus moves on by just one day per sweep and k sweeps carry it at
  // most k days. A surplus on the last day stays there.
  for (int sweep = 0; sweep < k; ++sweep)
    for (int i = AuslegungTage - 1; i >= 1; --i) {
      if (q[i - 1] <= bedarf[i - 1]) continue;
      q[i] += q[i - 1] - bedarf[i - 1];
      q[i - 1] = bedarf[i - 1];
    }
}

}  // namespace

int32_t Deckungsstufe(double deckung) {
  const double stufe = std::nearbyint(10.0 * deckung - 0.5);
  // The negated test also catches a coverage that is no number. A coverage of 0.37 gives 3.2,
  // hence step 3; 0.04 gives step 1.
  if (!(stufe >= 1.0)) return 1;
  return stufe >= AuslegungStufen ? AuslegungStufen : static_cast<int32_t>(stufe);
}

TAuslegungstabellen SchaetzeDeckung(const TQUEL_assiData& d) {
  TAuslegungstabellen t;
  TTagesreihe w, h, bedarf, q;
  double summeW = 0.0, summeH = 0.0;
  for (int i = 0; i < AuslegungTage; ++i) {
    w[i] = WWVerlustfaktor * d.WWBedarf[i];
    h[i] = HeizVerlustfaktor * d.Heizbedarf[i];
    bedarf[i] = w[i] + h[i];
    summeW += w[i];
    summeH += h[i];
  }
  const double summeBedarf = summeW + summeH;
  t.SummeHeizbedarf = summeH;

  for (int k = 0; k <= AuslegungMaxSpeichertage; ++k) {
    double a = 0.0;
    // The usable energy cannot exceed the demand while the irradiation sum grows with the area, so
    // the utilisation finally drops below its limit.
    for (;;) {
      a += Flaechenschritt;
      double summeG = 0.0;
      for (int i = 0; i < AuslegungTage; ++i) {
        const double g = d.Einstrahlung[i] * a;
        const double r = bedarf[i] > 0.0 ? g / bedarf[i] : 0.3;
        // The efficiency falls as irradiation outgrows demand: r = 2 gives 0.5, and from r = 3 it
        // stays at 0.3. A day without demand gets the upper limit 0.7.
        const double u = std::clamp(0.7 - 0.2 * (r - 1.0), 0.3, 0.7);
        q[i] = d.Absorbiert[i] * u * a;
        summeG += g;
      }
      tragUeber(q, bedarf, k);
      double nutzbar = 0.0;
      for (int i = 0; i < AuslegungTage; ++i) {
        const double qw = std::min(q[i], w[i]);
        nutzbar += qw + std::min(q[i] - qw, h[i]);
      }
      const double nutzung = nutzbar / summeG;  // no number without irradiation
      // Written so that a utilisation that is no number ends the passes too.
      if (!(nutzung >= MindestNutzung)) break;
      const double deckung = summeBedarf > 0.0 ? nutzbar / summeBedarf : 0.0;
      const int32_t s = Deckungsstufe(deckung) - 1;
      const double ziel = (s + 1) / 10.0;
      // Strictly nearer only: on a tie the earlier, smaller area stays.
      if (std::fabs(deckung - ziel) < std::fabs(t.Deckung[k][s] - ziel)) {
        t.Deckung[k][s] = deckung;
        t.Flaechenfaktor[k][s] = a;
      }
    }
  }
  return t;
}

void UebertrageAuslegung(const TAuslegungstabellen& t, TQUEL_assiData& d) {
  for (int s = 0; s < AuslegungStufen; ++s) {
    int m = -1;
    for (int k = AuslegungMaxSpeichertage; k >= 0; --k) {
      if (!(t.Deckung[k][s] > 0.0)) continue;
      if (k == AuslegungMaxSpeichertage) {
        m = k;
        d.Erreichbar[s] = 1;
        continue;
      }
      const double mehrTage = t.Flaechenfaktor[k + 1][s];
      // Less storage is preferred while it costs under 5 % more area than the next longer storage:
      // 4.1 against 4.0 passes, 1.1 against 1.0 does not.
      if (mehrTage != 0.0 && t.Flaechenfaktor[k][s] / mehrTage < 1.05) m = k;
    }
    // If no storage length was chosen, m is still -1: the area keeps its former value, while both
    // storage fields receive -1.
    if (m >= 0) d.Flaeche[s] = 2.0 * t.Flaechenfaktor[m][s];
    if (t.SummeHeizbedarf >= 0.0) d.Speicher1[s] = d.Speicher2[s] = m;
  }
}

void Schnellauslegung(TQUEL_assiData& d) { UebertrageAuslegung(SchaetzeDeckung(d), d); }
