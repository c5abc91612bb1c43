// The window processor: the transmission of a glazing by the angle of
// incidence, and nothing at night.
#include "plugins/solarbasis/fensterstrahlprozessor.h"

#include <cmath>
#include <memory>
#include <utility>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double pi = std::numbers::pi;
constexpr int32_t Mittag = 4308;  // 29 June, 11:00 to 12:00
constexpr int32_t Nacht = 4296;   // 29 June, 23:00 to 24:00

class FensterTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int32_t h = 0; h < StundenImJahr; ++h) {
      (*wetter)[ReiheGlobal * StundenImJahr + h] = 800;
      (*wetter)[ReiheDirekt * StundenImJahr + h] = 600;
      (*wetter)[ReiheDiffus * StundenImJahr + h] = 200;
    }
  }
  // The noon sun: altitude and azimuth [rad].
  std::pair<double, double> sonne() {
    TStrahlprozessor horizontal;
    horizontal.initialisiere(0, &block, 45 * pi / 180, 0, 0, 0, 0);
    double g = 0, v = 0, a = 0, f1 = 0, f2 = 0;
    horizontal.berechneStunde(Mittag, g, v, a, f1, f2);
    return {horizontal.Sonnenhoehe, horizontal.Sonnenazimut};
  }
  // A window of g = 1 and n = 2 whose plane leans `abweichung` further than
  // the one facing the noon sun, turned by `drehung` from the sun's azimuth.
  void fenster(THeizkreisStrahlprozessor& p, double abweichung, double drehung = 0) {
    const auto [hoehe, azimut] = sonne();
    p.InitWindow(0, &block, 45 * pi / 180, 0, 0, pi / 2 - hoehe + abweichung, azimut + drehung, 1.0, 2.0);
  }
  std::unique_ptr<TStundenwerte> wetter = std::make_unique<TStundenwerte>();
  const TStundenwerte* block = wetter.get();
};

TEST_F(FensterTest, TransmissionFallsWithTheAngleOfIncidence) {
  struct Fall {
    const char* name;
    double abweichung;  // [rad]
    double tauBeam;
  } const faelle[] = {{"normal incidence", 0.0, 0.9}, {"cos 0.5", pi / 3, 0.675}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    THeizkreisStrahlprozessor p;
    fenster(p, f.abweichung);
    EXPECT_NEAR(p.Tau0(), 0.9, 1e-12);
    EXPECT_NEAR(p.TauDiffuse(), 0.785, 5e-4);
    double einfallend = 0, durchgelassen = 0;
    p.ComputeHour(Mittag, einfallend, durchgelassen);
    EXPECT_NEAR(p.TauBeam(), f.tauBeam, 1e-6);
    EXPECT_DOUBLE_EQ(einfallend, p.GGesamt);
    EXPECT_NEAR(durchgelassen, p.GDirekt * f.tauBeam + p.GDiffusReflex * p.TauDiffuse(), 1e-3);
  }
}

TEST_F(FensterTest, BehindThePlaneOnlyDiffuseAndAtNightNothing) {
  THeizkreisStrahlprozessor p;
  fenster(p, sonne().first, pi);  // a vertical wall facing away from the sun
  double einfallend = 0, durchgelassen = 0;
  p.ComputeHour(Mittag, einfallend, durchgelassen);
  EXPECT_EQ(p.CosEinfall, 0.0);
  EXPECT_EQ(p.TauBeam(), 0.0);
  EXPECT_GT(durchgelassen, 0.0);
  EXPECT_DOUBLE_EQ(durchgelassen, p.GDiffusReflex * p.TauDiffuse());
  p.ComputeHour(Nacht, einfallend, durchgelassen);
  EXPECT_EQ(einfallend, 0.0);
  EXPECT_EQ(durchgelassen, 0.0);
}

}  // namespace
