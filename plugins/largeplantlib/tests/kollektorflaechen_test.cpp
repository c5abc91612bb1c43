// The quick design's daily balance of the large systems B and A3: the
// cells of a storage depth on uniform days, the choice of the depth on
// hand-set cells, and a year without irradiation.
#include <gtest/gtest.h>

#include "plugins/largeplantlib/kollektorflaechen.h"

namespace {

TTagesreihen Gleichmaessig(double q, double g, double h) {
  TTagesreihen t;
  t.Bedarf.fill(q);
  t.Einstrahlung.fill(g);
  t.Ertrag.fill(h);
  return t;
}

// Q = 10, G = 5, H = 2.5 on every day: up to the load the utilisation is
// 0.7, beyond it falls; the system's utilisation 0.35 drops below 0.25
// before half the load is covered (computed independently of the code).
TEST(Kollektorflaechen, UniformDaysReachFourTargetsAtEveryDepth) {
  const TTagesreihen t = Gleichmaessig(10.0, 5.0, 2.5);
  const double deckung[] = {0.0955, 0.2068, 0.3023, 0.4017};
  const double flaeche[] = {1.2, 2.6, 3.8, 5.4};
  TFlaechentabelle tabelle;
  for (int k = 0; k < Speichertiefen; ++k) {
    SCOPED_TRACE(k);
    tabelle[k] = FuelleFlaechenzellen(t, k);
    for (int i = 0; i < AuslegungStufen; ++i) {
      const TFlaechenzelle& z = tabelle[k][i];
      EXPECT_NEAR(z.Deckung, i < 4 ? deckung[i] : 0.0, 5e-5) << i;
      EXPECT_NEAR(2.0 * z.Faktor, i < 4 ? flaeche[i] : 0.0, 1e-9) << i;
    }
  }
  const auto wahl = WaehleKollektorflaechen(tabelle);
  for (int i = 0; i < AuslegungStufen; ++i) {
    EXPECT_EQ(wahl[i].Erreichbar, i < 4) << i;
    EXPECT_NEAR(wahl[i].Flaeche, i < 4 ? flaeche[i] : 0.0, 1e-9) << i;
  }
}

// A shallower store is taken while it needs less than 5 % more area than
// the next deeper one; what the deepest does not reach is not reached.
TEST(Kollektorflaechen, TheChoiceTakesAShallowerStoreWithinFivePercent) {
  struct Fall {
    double zweiTage;
    double flaeche;
    int tage;
  };
  for (const Fall& f : {Fall{1.04, 2.08, 2}, Fall{1.06, 2.0, 3}}) {
    SCOPED_TRACE(f.zweiTage);
    TFlaechentabelle tabelle{};
    tabelle[3][2] = {0.3, 1.0};
    tabelle[2][2] = {0.3, f.zweiTage};
    tabelle[1][5] = {0.6, 1.0};  // not reached with three days
    const auto wahl = WaehleKollektorflaechen(tabelle);
    EXPECT_TRUE(wahl[2].Erreichbar);
    EXPECT_DOUBLE_EQ(wahl[2].Flaeche, f.flaeche);
    EXPECT_EQ(wahl[2].Tage, f.tage);
    EXPECT_FALSE(wahl[5].Erreichbar);
    EXPECT_EQ(wahl[5].Flaeche, 0.0);
  }
}

// A year without irradiation has no utilisation to tell: the search ends
// with no cell filled (it would not end otherwise).
TEST(Kollektorflaechen, AYearWithoutIrradiationEndsWithNoResult) {
  for (const double ertrag : {0.0, 2.5}) {
    const TFlaechenzeile z = FuelleFlaechenzellen(Gleichmaessig(10.0, 0.0, ertrag), 3);
    for (const TFlaechenzelle& c : z) EXPECT_EQ(c.Deckung, 0.0);
  }
}

}  // namespace
