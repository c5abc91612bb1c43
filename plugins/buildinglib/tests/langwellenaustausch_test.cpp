// The long-wave exchange of a room's surfaces and window panes, its
// eliminated conductances pinned by hand: a pane of area Aw between the air
// (hc Aw), the outside (Aw / (1/U − 1/(hc + hr))) and the radiant node
// (hr Aw), each surface k joined to the radiant node by hr Ak.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/langwellenaustausch.h"

namespace {

std::map<std::pair<size_t, size_t>, double> glieder(std::span<const double> flaechen,
                                                    std::span<const TFensterscheibe> scheiben, double hr) {
  std::map<std::pair<size_t, size_t>, double> m;
  for (const TLangwellenGlied& g : Langwellenaustausch(flaechen, scheiben, hr)) {
    EXPECT_LT(g.A, g.B);
    m[{g.A, g.B}] = g.Leitwert;
  }
  return m;
}

// Surfaces alone share the radiant node: G_jk = hr Aj Ak / ΣA, nothing to the
// air or outside.
TEST(Langwellenaustausch, SurfacesSeeEachOtherByTheirAreas) {
  const double flaechen[] = {10.0, 30.0, 60.0};
  const auto m = glieder(flaechen, {}, 5.0);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR((m.at({2, 3})), 5.0 * 10 * 30 / 100, 1e-12);
  EXPECT_NEAR((m.at({2, 4})), 5.0 * 10 * 60 / 100, 1e-12);
  EXPECT_NEAR((m.at({3, 4})), 5.0 * 30 * 60 / 100, 1e-12);
}

// One surface of 10 m² and a pane of 2 m² (U 3, hc 2.5, hr 5): outside 10
// W/K, pane to surface through the radiant node 1 / (1/10 + 1/50) = 8.333
// W/K; the pane eliminated: air to outside 5 × 10 / 23.333 = 2.142857, the
// surface to outside 8.333 × 10 / 23.333 = 3.571429, air to surface
// 5 × 8.333 / 23.333 = 1.785714. With the surface at the air's temperature
// the window conducts 1 / (1/10 + 1/13.333) = 5.714 W/K, below its
// U × A of 6, since the pane's radiative film reaches the surface only in
// series with the surface's own.
TEST(Langwellenaustausch, APaneBetweenAirRadiantNodeAndOutside) {
  const double flaechen[] = {10.0};
  const TFensterscheibe scheibe[] = {{2.0, 3.0, 2.5}};
  const auto m = glieder(flaechen, scheibe, 5.0);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR((m.at({PlatzLuft, PlatzAussen})), 2.142857142857, 1e-9);
  EXPECT_NEAR((m.at({PlatzAussen, ErsteFlaeche})), 3.571428571429, 1e-9);
  EXPECT_NEAR((m.at({PlatzLuft, ErsteFlaeche})), 1.785714285714, 1e-9);
}

TEST(Langwellenaustausch, RefusesAPaneConductingBetterThanItsFilms) {
  const double flaechen[] = {10.0};
  const TFensterscheibe scheibe[] = {{2.0, 7.5, 2.5}};
  EXPECT_THROW(Langwellenaustausch(flaechen, scheibe, 5.0), EInitialization);
}

}  // namespace
