/*
 * Converts a horizon of 361 elevations into the points where its slope changes, and rebuilds the
 * values from such points. Both directions share the caller's values and one point list, so edits
 * to the list reach the horizon only through HorizontAusEcken. The rebuild runs upwards in
 * azimuth, each value resting on the one before.
 */
#include "plugins/solarbasis/horizontecken.h"

#include <algorithm>
#include <cmath>

double RundeStellen(int n, double v) {
  const double faktor = std::pow(10.0, n);
  return std::round(v * faktor) / faktor;
}

TEcken::TEcken(THorizontwerte horizont) : m_horizont(horizont) { EckenAusHorizont(); }

void TEcken::EckenAusHorizont() {
  m_punkte.clear();
  m_punkte.push_back({wert(-180), -180});
  double steigung = RundeStellen(4, wert(-179) - wert(-180));
  // steigung is the slope left of a, t the one right of it. A flat line that rises 0.5 per degree
  // from azimuth 20 on gets a point at 20.
  for (int a = -179; a <= 177; ++a) {
    const double t = RundeStellen(4, wert(a + 1) - wert(a));
    if (t != steigung) {
      m_punkte.push_back({wert(a), static_cast<double>(a)});
      steigung = t;
    }
  }
  m_punkte.push_back({wert(-180), 180});
}

void TEcken::HorizontAusEcken() {
  if (m_punkte.empty()) {
    std::fill(m_horizont.begin(), m_horizont.end(), 0.0);
    return;
  }
  // Adds the slope to each value from azimuth von + 1 to bis.
  const auto fuelle = [this](int von, int bis, double steigung) {
    // wert(von) must already hold its value; the limits keep j − 1 from falling below −180.
    for (int j = std::max(von + 1, -179); j <= std::min(bis, 180); ++j) wert(j) = wert(j - 1) + steigung;
  };
  const auto ganz = [](double azimut) { return static_cast<int>(std::lround(azimut)); };

  const TEckpunkt& erster = m_punkte.front();
  if (ganz(erster.Azimut) == -180) {
    wert(-180) = erster.Hoehe;
  } else {
    wert(-180) = 0;
    // A first point 10° high at azimuth −80 gives 10 / 100 = 0.1 per degree.
    fuelle(-180, ganz(erster.Azimut), RundeStellen(6, erster.Hoehe / (erster.Azimut + 180)));
  }
  for (size_t k = 0; k + 1 < m_punkte.size(); ++k) {
    const TEckpunkt& p = m_punkte[k];
    const TEckpunkt& q = m_punkte[k + 1];
    // Two points at one whole degree are a vertical edge: from there on the
    // line goes on from the later one, as the slopes after it assume.
    if (ganz(q.Azimut) == ganz(p.Azimut)) {
      if (ganz(q.Azimut) >= -180 && ganz(q.Azimut) <= 180) wert(ganz(q.Azimut)) = q.Hoehe;
      continue;
    }
    fuelle(ganz(p.Azimut), ganz(q.Azimut), RundeStellen(6, (q.Hoehe - p.Hoehe) / (q.Azimut - p.Azimut)));
  }
  const TEckpunkt& letzter = m_punkte.back();
  // The slope is taken backwards from 180°: 10° at azimuth 80 with 0 at −180° gives 10 / −100 =
  // −0.1 per degree.
  if (ganz(letzter.Azimut) != 180)
    fuelle(ganz(letzter.Azimut), 180, RundeStellen(6, (letzter.Hoehe - wert(-180)) / (letzter.Azimut - 180)));
}

void SortiereEcken(std::vector<TEckpunkt>& punkte) {
  std::stable_sort(punkte.begin(), punkte.end(),
                   [](const TEckpunkt& a, const TEckpunkt& b) { return a.Azimut < b.Azimut; });
}
