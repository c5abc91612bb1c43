// The long-wave exchange of a room's surfaces and window panes, its
// eliminated conductances pinned by hand: each surface k lies between its
// layer's centre (the half layer), the air (its convective film) and the
// radiant node (hr Ak); a pane of area Aw between the air (hc Aw), the
// outside (Aw / (1/U − 1/(hc + hr))) and the radiant node (hr Aw).
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "plugins/buildinglib/gebaeudefehler.h"
#include "plugins/buildinglib/langwellenaustausch.h"

namespace {

std::map<std::pair<size_t, size_t>, double> glieder(std::span<const TInnenflaeche> flaechen,
                                                    std::span<const TFensterscheibe> scheiben, double hr) {
  std::map<std::pair<size_t, size_t>, double> m;
  for (const TLangwellenGlied& g : Langwellenaustausch(flaechen, scheiben, hr)) {
    EXPECT_LT(g.A, g.B);
    m[{g.A, g.B}] = g.Leitwert;
  }
  return m;
}

// Two surfaces of 10 m² (films 25 W/K, half layers 100 W/K, hr 5): the
// radiant node joins them by 50 × 50 / 100 = 25 W/K. With both layers at
// one temperature nothing crosses between them and each surface sits at
// 100 / 125 of its layer above the air: 100 × 25 / 125 = 20 W/K from each
// layer to the air. With the layers at +1 and −1 the surfaces take ±x with
// 100 (1 − x) = 25 x + 25 × 2x, x = 4/7: 100 × 3/7 = 42.857 W leave the
// first layer, 20 of them to the air and 2 × 80/7 to the other layer, so
// the layers see each other by 80/7 = 11.428571 W/K.
TEST(Langwellenaustausch, SurfacesSeeEachOtherThroughTheirHalfLayers) {
  const TInnenflaeche flaechen[] = {{10.0, 25.0, 100.0}, {10.0, 25.0, 100.0}};
  const auto m = glieder(flaechen, {}, 5.0);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR((m.at({PlatzLuft, ErsteFlaeche})), 20.0, 1e-12);
  EXPECT_NEAR((m.at({PlatzLuft, ErsteFlaeche + 1})), 20.0, 1e-12);
  EXPECT_NEAR((m.at({ErsteFlaeche, ErsteFlaeche + 1})), 80.0 / 7.0, 1e-12);
}

// Surfaces without film whose half layers conduct without limit share the
// radiant node alone: G_jk = hr Aj Ak / ΣA, nothing to the air or outside.
TEST(Langwellenaustausch, SurfacesAloneSeeEachOtherByTheirAreas) {
  const TInnenflaeche flaechen[] = {{10.0, 0.0, 1e12}, {30.0, 0.0, 1e12}, {60.0, 0.0, 1e12}};
  const auto m = glieder(flaechen, {}, 5.0);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR((m.at({ErsteFlaeche, ErsteFlaeche + 1})), 5.0 * 10 * 30 / 100, 1e-6);
  EXPECT_NEAR((m.at({ErsteFlaeche, ErsteFlaeche + 2})), 5.0 * 10 * 60 / 100, 1e-6);
  EXPECT_NEAR((m.at({ErsteFlaeche + 1, ErsteFlaeche + 2})), 5.0 * 30 * 60 / 100, 1e-6);
}

// One surface of 10 m² (film 25 W/K, half layer 100 W/K) and a pane of 2 m²
// (U 3, hc 2.5, hr 5): pane to air 5, to outside 2 / (1/3 − 1/7.5) = 10 W/K,
// pane to surface through the radiant node 50 × 10 / 60 = 25/3 W/K. The
// pane eliminated: air to outside 5 × 10 / (70/3) = 15/7, surface to air
// (25/3) × 5 / (70/3) = 25/14, surface to outside (25/3) × 10 / (70/3) =
// 25/7. The surface, then joined to its layer (100), the air (25 + 25/14 =
// 375/14) and the outside (25/7), in all 1825/14 W/K, eliminated: layer to
// air 100 × (375/14) / (1825/14) = 20.547945, layer to outside 100 ×
// (50/14) / (1825/14) = 2.739726, and air to outside 15/7 + (375/14) ×
// (50/14) / (1825/14) = 2.876712 W/K.
TEST(Langwellenaustausch, APaneBetweenAirRadiantNodeAndOutside) {
  const TInnenflaeche flaeche[] = {{10.0, 25.0, 100.0}};
  const TFensterscheibe scheibe[] = {{2.0, 3.0, 2.5}};
  const auto m = glieder(flaeche, scheibe, 5.0);
  ASSERT_EQ(m.size(), 3u);
  EXPECT_NEAR((m.at({PlatzLuft, PlatzAussen})), 2.876712328767, 1e-9);
  EXPECT_NEAR((m.at({PlatzAussen, ErsteFlaeche})), 2.739726027397, 1e-9);
  EXPECT_NEAR((m.at({PlatzLuft, ErsteFlaeche})), 20.547945205479, 1e-9);
}

TEST(Langwellenaustausch, RefusesAPaneConductingBetterThanItsFilms) {
  const TInnenflaeche flaeche[] = {{10.0, 25.0, 100.0}};
  const TFensterscheibe scheibe[] = {{2.0, 7.5, 2.5}};
  EXPECT_THROW(Langwellenaustausch(flaeche, scheibe, 5.0), EInitialization);
}

}  // namespace
