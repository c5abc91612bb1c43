// Irradiance on tilted planes and what the collector processors make of it.
#include "plugins/solarbasis/strahlprozessor.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

#include "plugins/solarbasis/sonnenstand.h"

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }

struct Stunde {
  double gesamt = -1, verschattet = -1, absorbiert = -1, faktor1 = -1, faktor2 = -1;
};

// A weather block whose every hour has the same horizontal irradiance.
class StrahlprozessorTest : public ::testing::Test {
protected:
  void setzeWetter(double gh, double bh, double dh) {
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      (*wetter)[ReiheGlobal * StundenImJahr + h] = gh;
      (*wetter)[ReiheDirekt * StundenImJahr + h] = bh;
      (*wetter)[ReiheDiffus * StundenImJahr + h] = dh;
    }
  }
  static Stunde rechne(TStrahlprozessor& p, int32_t h) {
    Stunde s;
    p.berechneStunde(h, s.gesamt, s.verschattet, s.absorbiert, s.faktor1, s.faktor2);
    return s;
  }

  std::unique_ptr<TStundenwerte> wetter = std::make_unique<TStundenwerte>();
  const TStundenwerte* block = wetter.get();
};

TEST_F(StrahlprozessorTest, ReferenceHourAgreesWithASecondImplementation) {
  // Hour 4308 is 29 June (day 180), 11:00 to 12:00. The expected values come
  // from an implementation of the same model written apart from this one.
  setzeWetter(800, 600, 200);
  TStrahlprozessor p;
  p.initialisiere(0, &block, rad(45), rad(8), -1.0 + 8.0 / 15.0, rad(45), 0.0);
  const Stunde s = rechne(p, 4308);
  EXPECT_NEAR(p.SinHoehe, 0.905738, 1e-6);
  EXPECT_NEAR(p.CosEinfall, 0.886297, 1e-6);
  EXPECT_NEAR(p.Rb, 0.978536, 1e-6);
  EXPECT_NEAR(600.0 / p.SinHoehe / (1.0 + 0.033 * std::cos(2 * pi * 180 / 365)) / 1367.0, 0.501118, 1e-6);  // Ai
  EXPECT_NEAR(p.GDiffusReflex, 108.596, 1e-3);
  EXPECT_NEAR(p.GDirekt, 685.194, 1e-3);
  EXPECT_NEAR(p.GGesamt, 793.790, 1e-3);
  EXPECT_DOUBLE_EQ(s.gesamt, p.GGesamt);
}

TEST(Strahlprozessor, BranchFollowsSineOfAltitude) {
  struct Fall {
    double sinHoehe;
    SkyCase fall;
  };
  const Fall faelle[] = {
      {-0.5, SkyCase::night},          {-0.0500001, SkyCase::night}, {-0.05, SkyCase::nearHorizon},
      {0.0, SkyCase::nearHorizon},     {0.0799999, SkyCase::nearHorizon}, {0.08, SkyCase::day},
      {1.0, SkyCase::day},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.sinHoehe);
    EXPECT_EQ(skyCase(f.sinHoehe), f.fall);
  }
}

TEST_F(StrahlprozessorTest, HorizontalPlaneGetsWhatTheWeatherGives) {
  // Flat, the plane sees beam and diffuse as they are by day (Rb = 1, and
  // the circumsolar part moves from one to the other), only the diffuse
  // with the sun at the horizon, and nothing at night. The beam of 100 W/m²
  // stays below the extraterrestrial value, which is at least 1367 × 0.08.
  setzeWetter(250, 100, 150);
  TStrahlprozessor p;
  p.initialisiere(0, &block, rad(48), 0.0, 0.3, 0.0, 0.0);
  int faelle[3] = {};
  for (int32_t h = 1; h <= StundenImJahr; ++h) {
    SCOPED_TRACE(h);
    const Stunde s = rechne(p, h);
    const SkyCase fall = skyCase(p.SinHoehe);
    ++faelle[static_cast<int>(fall)];
    if (fall == SkyCase::day) {
      EXPECT_NEAR(p.Rb, 1.0, 1e-12);
      EXPECT_NEAR(s.gesamt, 250.0, 1e-9);
    } else {
      EXPECT_EQ(p.GDirekt, 0.0);
      EXPECT_EQ(p.Sonnenhoehe, 0.0);
      EXPECT_EQ(p.Sonnenazimut, 0.0);
      EXPECT_EQ(s.gesamt, fall == SkyCase::night ? 0.0 : 150.0);
    }
  }
  EXPECT_GT(faelle[static_cast<int>(SkyCase::night)], 3000);
  EXPECT_GT(faelle[static_cast<int>(SkyCase::nearHorizon)], 100);
  EXPECT_GT(faelle[static_cast<int>(SkyCase::day)], 3000);
}

TEST_F(StrahlprozessorTest, BeamAboveTheExtraterrestrialValueLeavesNoNegativeDiffuse) {
  // 1500 W/m² of beam exceeds the 1197 W/m² outside the atmosphere at the
  // reference hour: the anisotropy index stops at 1, the whole diffuse sky
  // counts as circumsolar and only the ground reflection stays isotropic:
  // (1 − cos 45°) × 0.2 × 800 / 2 = 23.431 W/m².
  setzeWetter(800, 1500, 200);
  TStrahlprozessor p;
  p.initialisiere(0, &block, rad(45), rad(8), -1.0 + 8.0 / 15.0, rad(45), 0.0);
  rechne(p, 4308);
  EXPECT_NEAR(p.GDiffusReflex, 23.431, 1e-3);
  EXPECT_NEAR(p.GDirekt, (1500.0 + 200.0) * p.Rb, 1e-9);
}

TEST_F(StrahlprozessorTest, TiltedSouthPlaneIsAFlatPlaneCloserToTheEquator) {
  // A south-facing plane of tilt β at latitude φ sees the sun as a
  // horizontal surface at φ − β does (Duffie & Beckman, eq. 1.6.7a).
  setzeWetter(500, 300, 200);
  TStrahlprozessor geneigt, flach;
  geneigt.initialisiere(0, &block, rad(45), 0.0, 0.2, rad(30), 0.0);
  flach.initialisiere(0, &block, rad(15), 0.0, 0.2, 0.0, 0.0);
  int verglichen = 0;
  for (int32_t h = 1; h <= StundenImJahr; ++h) {
    rechne(geneigt, h);
    rechne(flach, h);
    if (geneigt.CosEinfall == 0.0 || skyCase(flach.SinHoehe) != SkyCase::day) continue;
    EXPECT_NEAR(geneigt.CosEinfall, flach.SinHoehe, 1e-9) << "Stunde " << h;
    ++verglichen;
  }
  EXPECT_GT(verglichen, 3000);
}

TEST_F(StrahlprozessorTest, RejectsHoursOutsideTheYearAndAMissingWeatherBlock) {
  setzeWetter(0, 0, 0);
  TStrahlprozessor p;
  const TStundenwerte* keiner = nullptr;
  EXPECT_THROW(p.initialisiere(0, &keiner, 0, 0, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(p.initialisiere(0, nullptr, 0, 0, 0, 0, 0), std::invalid_argument);
  p.initialisiere(0, &block, rad(45), 0, 0, 0, 0);
  EXPECT_THROW(rechne(p, 0), std::out_of_range);
  EXPECT_THROW(rechne(p, StundenImJahr + 1), std::out_of_range);
  EXPECT_NO_THROW(rechne(p, StundenImJahr));
}

// The collector processors: a shading made of distinct values per month and
// per hour shows that each hour reads its own.
class KollektorStrahlprozessorTest : public StrahlprozessorTest {
protected:
  void SetUp() override {
    setzeWetter(800, 600, 200);
    for (size_t m = 0; m < 12; ++m) diffus[m] = (m + 1) / 20.0;
    direkt.fill(1.0);
  }
  std::array<double, 12> diffus{};
  TStundenreihe direkt{};
};

TEST_F(KollektorStrahlprozessorTest, FlatPlateShadesAndAbsorbsHourByHour) {
  direkt[4308 - 1] = 0.25;
  TFlachStrahlprozessor p;
  p.initialisiere(0, &block, rad(45), rad(8), -1.0 + 8.0 / 15.0, rad(45), 0.0, diffus, 0.9, &direkt, 0.0, 0.8);
  struct Fall {
    int32_t stunde;
    double fd, fb;  // June, 29 June 11:00 with its own beam factor; January; December
  } const faelle[] = {{4308, 0.30, 0.25}, {4309, 0.30, 1.0}, {180, 0.05, 1.0}, {8700, 0.60, 1.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stunde);
    const Stunde s = rechne(p, f.stunde);
    ASSERT_EQ(skyCase(p.SinHoehe), SkyCase::day);
    EXPECT_NEAR(s.gesamt, p.GGesamt, 1e-12);
    EXPECT_NEAR(s.verschattet, f.fd * p.GDiffusReflex + f.fb * p.GDirekt, 1e-9);
    // b0 = 0: the beam passes the cover at every angle.
    EXPECT_NEAR(s.absorbiert, 0.8 * (f.fd * p.GDiffusReflex * 0.9 + f.fb * p.GDirekt), 1e-9);
    EXPECT_EQ(s.faktor1, 1.0);
    EXPECT_EQ(s.faktor2, 1.0);
  }

  // At night nothing, all five results.
  const Stunde nacht = rechne(p, 1);
  EXPECT_EQ(nacht.gesamt, 0.0);
  EXPECT_EQ(nacht.verschattet, 0.0);
  EXPECT_EQ(nacht.absorbiert, 0.0);
  EXPECT_EQ(nacht.faktor1, 0.0);
  EXPECT_EQ(nacht.faktor2, 0.0);

  // Without beam on the plane the factors say so.
  direkt[4308 - 1] = 0.0;
  const Stunde verdeckt = rechne(p, 4308);
  EXPECT_EQ(verdeckt.faktor1, 1.0);
  EXPECT_EQ(verdeckt.faktor2, 0.0);
  EXPECT_NEAR(verdeckt.absorbiert, 0.8 * 0.30 * p.GDiffusReflex * 0.9, 1e-9);
}

TEST_F(KollektorStrahlprozessorTest, FlatPlateIncidenceFactorNeverTurnsNegative) {
  // b0 from K50 = 0.9 makes K = 0.9 at 50° and more below it; a b0 of 5
  // would drive K far below zero at oblique incidence unless held at 0.
  struct Fall {
    double b0;
    bool k50;
  } const faelle[] = {{0.1 / (1.0 / std::cos(rad(50)) - 1.0), true}, {5.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.b0);
    TFlachStrahlprozessor p;
    p.initialisiere(0, &block, rad(45), 0.0, 0.0, rad(60), rad(-70), diffus, 0.9, &direkt, f.b0, 0.8);
    int nullen = 0;
    for (int32_t h = 1; h <= StundenImJahr; ++h) {
      const Stunde s = rechne(p, h);
      ASSERT_GE(s.faktor2, 0.0);
      ASSERT_LE(s.faktor2, 1.0);
      ASSERT_GE(s.absorbiert, 0.0);
      if (p.CosEinfall == 0.0) continue;
      if (s.faktor2 == 0.0) ++nullen;
      if (f.k50) {
        ASSERT_EQ(s.faktor2 >= 0.9, p.CosEinfall >= std::cos(rad(50))) << "Stunde " << h;
      }
    }
    EXPECT_GT(nullen, 0);  // near grazing incidence (cos θ from 0.08) both reach 0
  }
}

TEST_F(KollektorStrahlprozessorTest, TubeTablesAreReadAtTheProjectedAngles) {
  // Solar noon of 21 June (day 172) at 45° N: the clock placed at the start
  // of the hour and shifted by the equation of time, so that ω = 0 at
  // 12:00. The sun stands due south at 90° − 45° + 23.45° = 68.45°.
  // South plane, tilt 30°: the sun lies in the plane through the normal and
  // the slope line, 45° − 30° − 23.45° = −8.45° from the normal, so the
  // sideways angle is 0° (index 0) and the one along the slope 8.45°
  // (index 2). East plane: along the slope the angle is the tilt, 30°
  // (index 6); sideways 90° − arctan(tan 68.45° × cos 30°) = 24.5° (index 5).
  std::array<double, 19> quer{}, laengs{};
  for (size_t i = 0; i < 19; ++i) {
    quer[i] = 100.0 - i;
    laengs[i] = 100.0 - 3.0 * i;
  }
  const int32_t mittag = 171 * 24 + 13;
  const double zeitkorrektur = -equationOfTime(172) / 60.0;
  struct Fall {
    const char* name;
    double azimut;
    bool roehrenLaengs;
    double faktor1, faktor2;
  } const faelle[] = {
      {"south plane, tubes along the slope", 0.0, true, 1.00, 0.94},
      {"south plane, tubes across", 0.0, false, 0.98, 1.00},
      {"east plane, tubes along the slope", rad(-90), true, 0.95, 0.82},
      {"east plane, tubes across", rad(-90), false, 0.94, 0.85},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TRoehrenStrahlprozessor p;
    p.initialisiere(1, &block, rad(45), 0.0, zeitkorrektur, rad(30), f.azimut, diffus, 0.9, &direkt, quer, laengs,
                    f.roehrenLaengs, 0.7);
    const Stunde s = rechne(p, mittag);
    EXPECT_NEAR(p.Sonnenazimut, 0.0, 1e-9);
    EXPECT_NEAR(p.Sonnenhoehe, rad(90 - 45) + solarDeclination(172), 1e-9);
    EXPECT_DOUBLE_EQ(s.faktor1, f.faktor1);
    EXPECT_DOUBLE_EQ(s.faktor2, f.faktor2);
    const double fd = 0.30;  // June
    EXPECT_NEAR(s.absorbiert, 0.7 * (fd * p.GDiffusReflex * 0.9 + p.GDirekt * f.faktor1 * f.faktor2), 1e-9);
  }
}

}  // namespace
