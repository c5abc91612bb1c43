// The comparison's hourly reading of a building's rooms: the adaptive
// comfort limit and the hours read into the months and the year.
#include "plugins/buildinglib/komfortjahr.h"

#include <gtest/gtest.h>

namespace {

// EN 15251:2007, Annex A.2, category II: 0.33 θ_rm + 18.8 + 3 °C for a
// running mean of 10 to 30 °C, the ends' limits beyond: 0.33 × 10 + 21.8 =
// 25.1, 0.33 × 20 + 21.8 = 28.4, 0.33 × 30 + 21.8 = 31.7.
TEST(Komfortgrenze, FollowsTheRunningMeanBetweenTenAndThirtyDegrees) {
  const struct {
    double gleitend, grenze;
  } faelle[] = {{-5.0, 25.1}, {10.0, 25.1}, {15.0, 26.75}, {20.0, 28.4}, {30.0, 31.7}, {35.0, 31.7}};
  for (const auto& f : faelle) EXPECT_NEAR(Komfortgrenze(f.gleitend), f.grenze, 1e-12) << f.gleitend;
}

// Three rooms, the second standing for two: an hour at 22, 26 and 24 °C has
// the mean (22 + 2 × 26 + 24) / 4 = 24.5 °C and 26 °C at most, which a
// running mean of 20 °C (limit 28.4 °C) finds comfortable and one of 12 °C
// (limit 25.76 °C) does not. A second hour in January and one in July: the
// months apart, the year over all three hours.
TEST(Komfortjahr, ReadsTheHoursIntoTheMonthsAndTheYear) {
  TPufferraeume raeume;
  raeume.Raum[0] = {TStundenpuffer::Operativ(0, 0), 1.0};
  raeume.Raum[1] = {TStundenpuffer::Operativ(0, 1), 2.0};
  raeume.Raum[2] = {TStundenpuffer::Operativ(1, 0), 1.0};
  raeume.Zahl = 3;
  const auto stunde = [&](double gleitend, double t0, double t1, double t2) {
    TStundenpuffer p;
    p.Werte[0] = gleitend;
    p.Werte[TStundenpuffer::Operativ(0, 0)] = t0;
    p.Werte[TStundenpuffer::Operativ(0, 1)] = t1;
    p.Werte[TStundenpuffer::Operativ(1, 0)] = t2;
    p.Werte[TStundenpuffer::Operativ(2, 0)] = 99.0;  // no room of the building
    return p;
  };
  TKomfortjahr jahr;
  jahr.Stunde(stunde(20.0, 22.0, 26.0, 24.0), raeume, 0);
  EXPECT_DOUBLE_EQ(jahr.Mittel(0), 24.5);
  EXPECT_EQ(jahr.Spitze(0), 26.0);
  EXPECT_EQ(jahr.StundenUeberKomfort(0), 0);
  jahr.Stunde(stunde(12.0, 22.0, 26.0, 24.0), raeume, 0);
  EXPECT_EQ(jahr.StundenUeberKomfort(0), 1);
  jahr.Stunde(stunde(25.0, 30.0, 27.0, 33.0), raeume, 6);  // limit 30.05 °C
  EXPECT_DOUBLE_EQ(jahr.Mittel(6), 29.25);
  EXPECT_EQ(jahr.Spitze(6), 33.0);
  EXPECT_EQ(jahr.StundenUeberKomfort(6), 1);

  EXPECT_DOUBLE_EQ(jahr.Mittel(-1), (24.5 + 24.5 + 29.25) / 3.0);
  EXPECT_EQ(jahr.Spitze(-1), 33.0);
  EXPECT_EQ(jahr.StundenUeberKomfort(-1), 2);
  EXPECT_EQ(jahr.Mittel(3), 0.0);
  EXPECT_EQ(jahr.Spitze(3), 0.0);

  // A building without rooms reads no hour.
  TKomfortjahr leer;
  leer.Stunde(stunde(20.0, 22.0, 26.0, 24.0), TPufferraeume{}, 0);
  EXPECT_EQ(leer.Stunden[0], 0);
}

}  // namespace
