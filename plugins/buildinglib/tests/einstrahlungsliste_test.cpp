// The orientation list: one processor per orientation, values once per hour
// and the same as a window processor of that plane gives on its own.
#include "plugins/buildinglib/einstrahlungsliste.h"

#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "foundation/kern/simzeit.h"
#include "plugins/buildinglib/gebaeudefehler.h"

namespace {

constexpr double Grad = std::numbers::pi / 180.0;
constexpr int32_t Mittag = 4308;                     // 29 June, 11:00 to 12:00
constexpr int32_t MittagMinute = (Mittag - 1) * 60;  // its first minute

class EinstrahlungslisteTest : public ::testing::Test {
protected:
  void SetUp() override {
    fuelle(800, 600, 200);
    wetter.Breitengrad = 48 * Grad;
    wetter.Laengengrad = 9 * Grad;
    wetter.Zeitverschiebung = 0.4;
    wetter.Stundenwerte = &block;
  }
  void fuelle(double global, double direkt, double diffus) {
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      (*werte)[ReiheGlobal * StundenImJahr + h] = global;
      (*werte)[ReiheDirekt * StundenImJahr + h] = direkt;
      (*werte)[ReiheDiffus * StundenImJahr + h] = diffus;
    }
  }
  // The hour of a window processor of its own on that plane, g = 1, n = 2.
  void direkt(int32_t azimut, int32_t neigung, int32_t stunde, double& einfallend, double& durchgelassen) const {
    THeizkreisStrahlprozessor p;
    p.InitWindow(wetter.Zeitbezug, wetter.Stundenwerte, wetter.Breitengrad, wetter.Laengengrad,
                 wetter.Zeitverschiebung, neigung * Grad, azimut * Grad, 1.0, 2.0);
    p.ComputeHour(stunde, einfallend, durchgelassen);
  }

  std::unique_ptr<TStundenwerte> werte = std::make_unique<TStundenwerte>();
  const TStundenwerte* block = werte.get();
  TWetterDaten wetter;
  TEinstrahlungsListe liste;
};

TEST_F(EinstrahlungslisteTest, OneProcessorPerOrientation) {
  liste.SetLocation(wetter);
  const int32_t ost = liste.IndexOf(90, 0);
  const int32_t sued = liste.IndexOf(0, 90);
  EXPECT_EQ(ost, 0);
  EXPECT_EQ(sued, 1);
  EXPECT_EQ(liste.IndexOf(90, 0), ost);
  EXPECT_EQ(liste.IndexOf(0, 90), sued);
  // Would be one number as azimuth × 100 + tilt, but face different ways.
  EXPECT_NE(liste.IndexOf(1, 80), liste.IndexOf(0, 180));
  EXPECT_EQ(liste.Count(), 4);
}

TEST_F(EinstrahlungslisteTest, ValuesAreThoseOfTheProcessorForTheHour) {
  wetter.Zeitbezug = 1;
  liste.SetLocation(wetter);
  struct Fall {
    int32_t azimut, neigung;
  } const faelle[] = {{0, 90}, {90, 90}, {-45, 30}, {0, 0}, {180, 90}};
  for (const Fall& f : faelle) liste.IndexOf(f.azimut, f.neigung);
  liste.Advance(MittagMinute + 59);
  for (int32_t i = 0; i < liste.Count(); ++i) {
    const Fall& f = faelle[i];
    SCOPED_TRACE(testing::Message() << "azimuth " << f.azimut << ", tilt " << f.neigung);
    double einfallend = -1, durchgelassen = -1, e = 0, d = 0;
    liste.GetValues(i, einfallend, durchgelassen);
    direkt(f.azimut, f.neigung, Mittag, e, d);
    EXPECT_GT(einfallend, 0);
    EXPECT_EQ(einfallend, e);
    EXPECT_EQ(durchgelassen, d);
  }
}

// A glazing's own angle dependence in place of the window law: 0.9 of the
// beam on the plane times its share at that angle, and of the diffuse and
// reflected light times its diffuse share.
TEST_F(EinstrahlungslisteTest, AGlazingsAngleDependenceReplacesTheWindowLaw) {
  liste.SetLocation(wetter);
  liste.SetzeWinkelabhaengigkeit({[](double c) { return c * c; }, 0.5});
  const int32_t sued = liste.IndexOf(0, 90);
  liste.Advance(MittagMinute);
  double einfallend = 0, durchgelassen = 0;
  liste.GetValues(sued, einfallend, durchgelassen);
  THeizkreisStrahlprozessor p;
  p.InitWindow(wetter.Zeitbezug, wetter.Stundenwerte, wetter.Breitengrad, wetter.Laengengrad, wetter.Zeitverschiebung,
               90 * Grad, 0.0, 1.0, 2.0);
  double e = 0, d = 0;
  p.ComputeHour(Mittag, e, d);
  ASSERT_GT(p.CosEinfall, 0.0);
  ASSERT_GT(p.GDiffusReflex, 0.0);
  EXPECT_EQ(einfallend, e);
  EXPECT_NEAR(durchgelassen, 0.9 * (p.CosEinfall * p.CosEinfall * p.GDirekt + 0.5 * p.GDiffusReflex), 1e-9);
  EXPECT_NE(durchgelassen, d);
}

TEST_F(EinstrahlungslisteTest, AdvanceComputesOncePerHour) {
  liste.SetLocation(wetter);
  const int32_t sued = liste.IndexOf(0, 90);
  double e1 = 0, d1 = 0, e = 0, d = 0;
  liste.Advance(MittagMinute);
  liste.GetValues(sued, e1, d1);
  fuelle(400, 300, 100);  // the block changes, the hour does not
  liste.Advance(MittagMinute + 30);
  liste.GetValues(sued, e, d);
  EXPECT_EQ(e, e1);
  EXPECT_EQ(d, d1);
  liste.Advance(MittagMinute + 60);  // the next hour reads the new block
  liste.GetValues(sued, e, d);
  double ed = 0, dd = 0;
  direkt(0, 90, Mittag + 1, ed, dd);
  EXPECT_LT(e, e1);
  EXPECT_EQ(e, ed);
  EXPECT_EQ(d, dd);
  // The same hour a year earlier, as the pre-run counts it.
  liste.Advance(MittagMinute + 60 - MinutenProJahr);
  liste.GetValues(sued, e, d);
  EXPECT_EQ(e, ed);
}

TEST_F(EinstrahlungslisteTest, SetLocationForgetsEveryOrientation) {
  liste.SetLocation(wetter);
  liste.IndexOf(0, 90);
  liste.IndexOf(90, 90);
  liste.Advance(MittagMinute);
  wetter.Breitengrad = -30 * Grad;
  liste.SetLocation(wetter);
  EXPECT_EQ(liste.Count(), 0);
  double e = 0, d = 0;
  EXPECT_THROW(liste.GetValues(0, e, d), ECalculation);
  EXPECT_THROW(liste.GetValues(-1, e, d), ECalculation);
  // The first orientation after the move is at index 0 again and computed
  // at the new site, also for the hour computed before.
  ASSERT_EQ(liste.IndexOf(90, 90), 0);
  liste.Advance(MittagMinute);
  double ed = 0, dd = 0;
  liste.GetValues(0, e, d);
  direkt(90, 90, Mittag, ed, dd);
  EXPECT_GT(e, 0);
  EXPECT_EQ(e, ed);
  EXPECT_EQ(d, dd);
}

}  // namespace
