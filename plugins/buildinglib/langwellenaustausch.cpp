#include "plugins/buildinglib/langwellenaustausch.h"

#include "plugins/buildinglib/gebaeudefehler.h"

std::vector<TLangwellenGlied> Langwellenaustausch(std::span<const TInnenflaeche> flaechen,
                                                  std::span<const TFensterscheibe> scheiben, double hStrahlung) {
  // The conductance matrix (a Laplacian: L[a][b] = −G between a and b, the
  // diagonal the sum of a place's conductances) of the places, then the
  // surfaces, the panes and the radiant node.
  const size_t orte = ErsteFlaeche + flaechen.size();
  const size_t ersteScheibe = orte + flaechen.size();
  const size_t strahlung = ersteScheibe + scheiben.size();
  const size_t n = strahlung + 1;
  std::vector<double> L(n * n, 0.0);
  const auto glied = [&](size_t a, size_t b, double g) {
    L[a * n + b] -= g;
    L[b * n + a] -= g;
    L[a * n + a] += g;
    L[b * n + b] += g;
  };
  for (size_t k = 0; k < flaechen.size(); ++k) {
    const TInnenflaeche& f = flaechen[k];
    const size_t flaeche = orte + k;
    glied(flaeche, ErsteFlaeche + k, f.Schicht);
    glied(flaeche, PlatzLuft, f.Luft);
    glied(flaeche, strahlung, hStrahlung * f.Flaeche);
  }
  for (size_t s = 0; s < scheiben.size(); ++s) {
    const TFensterscheibe& f = scheiben[s];
    const double innen = f.hKonvektion + hStrahlung;
    if (!(f.U < innen))
      throw EInitialization("Ein Fenster mit U = %.4g W/(m² K) leitet besser als seine inneren Übergänge mit "
                            "%.4g W/(m² K) allein.",
                            {f.U, innen});
    const size_t p = ersteScheibe + s;
    glied(p, PlatzAussen, f.Flaeche / (1.0 / f.U - 1.0 / innen));
    glied(p, PlatzLuft, f.hKonvektion * f.Flaeche);
    glied(p, strahlung, hStrahlung * f.Flaeche);
  }
  // Eliminating a place without capacity e joins each two of its neighbours
  // a, b by G_ae G_eb / Σ G_e: L[a][b] −= L[a][e] L[e][b] / L[e][e].
  for (size_t e = n; e-- > orte;) {
    const double d = L[e * n + e];
    if (d <= 0.0) continue;  // joined to nothing
    for (size_t a = 0; a < e; ++a) {
      const double lae = L[a * n + e];
      if (lae == 0.0) continue;
      for (size_t b = 0; b < e; ++b) L[a * n + b] -= lae * L[e * n + b] / d;
    }
  }
  std::vector<TLangwellenGlied> glieder;
  for (size_t a = 0; a < orte; ++a)
    for (size_t b = a + 1; b < orte; ++b)
      if (-L[a * n + b] > 0.0) glieder.push_back({a, b, -L[a * n + b]});
  return glieder;
}
