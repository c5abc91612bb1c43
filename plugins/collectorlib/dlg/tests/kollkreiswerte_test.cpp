// What the loop dialog derives from its fields: orientation and azimuth in
// both hemispheres, pipe sizing from the flow, insulation from the fraction.
#include "plugins/collectorlib/dlg/kollkreiswerte.h"

#include <numbers>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }

// The azimuth the dialog stores for an orientation typed in, and what it
// then shows again: orientation, and the azimuth with the site's offset.
struct Ausrichtungsfall {
  bool nord;
  double ausrichtung;    // typed [°]
  double gezeigt;        // shown azimuth [°]
  double gespeichert;    // stored azimuth [°]
};

TEST(Kollkreiswerte, OrientationAndAzimuthGoRoundInBothHemispheres) {
  const Ausrichtungsfall faelle[] = {
      {true, 180, 0, 0},       // south
      {true, 90, -90, -90},    // east
      {true, 270, 90, 90},     // west
      {true, 0, -180, -180},   // north
      {false, 270, -90, 90},   // west seen from the south: the plane faces west
      {false, 90, 90, -90},    // east
      {false, 0, 0, -180},     // towards the equator
      {false, 210, -150, 30},  // south-west: turned back by the full circle, not mirrored
      {false, 330, -30, 150},
  };
  for (const Ausrichtungsfall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.ausrichtung) + (f.nord ? " N" : " S"));
    const double gezeigt = AusrichtungZuAzimut(f.ausrichtung, f.nord);
    EXPECT_DOUBLE_EQ(gezeigt, f.gezeigt);
    const double gespeichert = NormiereAzimut(rad(gezeigt) - AzimutSpeicherversatz(gezeigt, f.nord));
    EXPECT_NEAR(gespeichert, rad(f.gespeichert), 1e-12);
    // Shown again from the stored value.
    EXPECT_NEAR(AzimutZuAusrichtung(gespeichert), f.gespeichert + 180.0, 1e-9);
    EXPECT_NEAR((gespeichert + AzimutAnzeigeversatz(gespeichert, f.nord)) * 180.0 / pi, gezeigt, 1e-9);
  }
}

TEST(Kollkreiswerte, SouthernSiteShowsAStoredAzimuthHalfACircleOn) {
  EXPECT_NEAR((rad(30) + AzimutAnzeigeversatz(rad(30), false)) * 180 / pi, -150.0, 1e-9);
  EXPECT_NEAR((rad(-30) + AzimutAnzeigeversatz(rad(-30), false)) * 180 / pi, 150.0, 1e-9);
  EXPECT_DOUBLE_EQ(AzimutAnzeigeversatz(rad(30), true), 0.0);
  EXPECT_DOUBLE_EQ(AzimutZuAusrichtung(0.0), 180.0);
}

TEST(Kollkreiswerte, AnAzimuthWithinTheCircleStaysByteForByte) {
  for (double a : {0.1234567, -3.0, pi, -pi, 1e-300}) EXPECT_EQ(NormiereAzimut(a), a);
  EXPECT_NEAR(NormiereAzimut(rad(-270)), rad(90), 1e-12);
  EXPECT_NEAR(NormiereAzimut(rad(270)), rad(-90), 1e-12);
}

TEST(Kollkreiswerte, PipesAreSizedForTheFlowAndTheVelocityFollowsAFixedDiameter) {
  const auto d = SpezifischeDurchmesser(0.1, 0.5);
  ASSERT_TRUE(d.has_value());
  EXPECT_DOUBLE_EQ(d->Sammelleitung, 0.018);
  EXPECT_DOUBLE_EQ(d->Zwischen, 0.015);
  const auto v = Fliessgeschwindigkeit(0.1, 0.018);
  ASSERT_TRUE(v.has_value());
  EXPECT_NEAR(*v, 0.393, 5e-4);
}

// Before the first run the owner's flow is 0: nothing is sized for a
// made-up flow, and no velocity is derived.
TEST(Kollkreiswerte, WithoutAFlowNothingIsSized) {
  EXPECT_FALSE(SpezifischeDurchmesser(0.0, 0.5).has_value());
  EXPECT_FALSE(SpezifischeDurchmesser(0.1, 0.0).has_value());
  EXPECT_FALSE(Fliessgeschwindigkeit(0.0, 0.018).has_value());
  EXPECT_FALSE(Fliessgeschwindigkeit(0.1, 0.0).has_value());
}

TEST(Kollkreiswerte, InsulationFollowsTheDiametersAtTheNextStep) {
  const TDaemmstaerken s = SpezifischeDaemmung(1.0, 0.018, 0.015);
  EXPECT_DOUBLE_EQ(s.Innen, 0.02);
  EXPECT_DOUBLE_EQ(s.Aussen, 0.02);
  EXPECT_DOUBLE_EQ(s.Zwischen, 0.02);
  const TDaemmstaerken d = SpezifischeDaemmung(1.5, 0.028, 0.018);
  EXPECT_DOUBLE_EQ(d.Innen, 0.05);
  EXPECT_DOUBLE_EQ(d.Zwischen, 0.03);
}

TEST(Kollkreiswerte, ALongTextGetsAHint) {
  EXPECT_FALSE(BrauchtHinweis(std::string(46, 'x')));
  EXPECT_TRUE(BrauchtHinweis(std::string(47, 'x')));
  // Characters, not bytes.
  std::string umlaute;
  for (int i = 0; i < 46; ++i) umlaute += "\xC3\xA4";
  EXPECT_FALSE(BrauchtHinweis(umlaute));
}

}  // namespace
