// The sun position of the radiation processor against an independent
// calculation, and its angle helpers.
#include "plugins/solarbasis/sonnenstand.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "plugins/solarbasis/strahlprozessor.h"

namespace {

constexpr double pi = std::numbers::pi;
double rad(double grad) { return grad * pi / 180.0; }
double grad(double rad) { return rad * 180.0 / pi; }

// The sun's geometric position (no refraction) by the NOAA solar calculator,
// which follows Meeus, Astronomical Algorithms (1991), ch. 24 and 27; good
// to about 0.01° in declination and a few seconds in the equation of time
// for the years around 2000.
struct Referenzsonne {
  double deklination;  // [rad]
  double hoehe;        // [rad]
  double azimut;       // [rad], 0 south, west positive
};
Referenzsonne noaaSonne(double julianischerTag, double breite, double laengeOst) {
  const double t = (julianischerTag - 2451545.0) / 36525.0;  // Julian centuries since J2000
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360.0);
  const double m = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double c = std::sin(rad(m)) * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                   std::sin(rad(2 * m)) * (0.019993 - 0.000101 * t) + std::sin(rad(3 * m)) * 0.000289;
  const double omega = 125.04 - 1934.136 * t;
  const double laenge = l0 + c - 0.00569 - 0.00478 * std::sin(rad(omega));  // apparent longitude [°]
  const double eps0 = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0;
  const double eps = eps0 + 0.00256 * std::cos(rad(omega));
  const double deklination = std::asin(std::sin(rad(eps)) * std::sin(rad(laenge)));
  const double y = std::pow(std::tan(rad(eps / 2)), 2);
  const double zeitgleichung =
      4.0 * grad(y * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(m)) +
                 4 * e * y * std::sin(rad(m)) * std::cos(2 * rad(l0)) - 0.5 * y * y * std::sin(4 * rad(l0)) -
                 1.25 * e * e * std::sin(2 * rad(m)));  // [min]
  const double utcMinuten = std::fmod(julianischerTag + 0.5, 1.0) * 1440.0;
  const double stundenwinkel = rad((utcMinuten + zeitgleichung + 4.0 * grad(laengeOst)) / 4.0 - 180.0);
  Referenzsonne s;
  s.deklination = deklination;
  s.hoehe = std::asin(std::sin(breite) * std::sin(deklination) +
                      std::cos(breite) * std::cos(deklination) * std::cos(stundenwinkel));
  s.azimut = std::atan2(std::sin(stundenwinkel), std::cos(stundenwinkel) * std::sin(breite) -
                                                   std::tan(deklination) * std::cos(breite));
  return s;
}

TEST(Sonnenstand, MonthOfHourFollowsTheMonthLengths) {
  struct Fall {
    int32_t stunde, monat;
  };
  const Fall faelle[] = {{1, 0},     {744, 0},     {745, 1},   {1416, 1}, {1417, 2},
                         {4344, 5},  {4345, 6},    {8016, 10}, {8017, 11}, {8760, 11}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.stunde);
    EXPECT_EQ(MonatDerStunde(f.stunde), f.monat);
  }
}

TEST(Sonnenstand, AngleFromSineTakesTheQuadrantOfTheCosine) {
  struct Fall {
    const char* name;
    double c, s, winkel;
  };
  const Fall faelle[] = {
      {"first quadrant", 1, 0.5, pi / 6},
      {"second quadrant", -1, 0.5, 5 * pi / 6},
      {"third quadrant", -1, -0.5, -5 * pi / 6},
      {"fourth quadrant", 1, -0.5, -pi / 6},
      {"cosine 0 counts as positive", 0, 0.5, pi / 6},
      {"sine 1 whatever the cosine", -1, 1, pi / 2},
      {"sine beyond -1", 1, -1.5, -pi / 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_NEAR(WinkelAusSinus(f.c, f.s), f.winkel, 1e-12);
  }
}

TEST(Sonnenstand, CooperDeclinationAtEquinoxAndSolstices) {
  // 0.4092797 × sin(2π (284 + n)/365): sin 2π = 0 on day 81; on days 172
  // and 355 the sine is ±0.9999915 (hand calculation).
  EXPECT_NEAR(solarDeclination(81), 0.0, 1e-12);
  EXPECT_NEAR(solarDeclination(172), 0.40927591, 1e-8);
  EXPECT_NEAR(solarDeclination(355), -0.40927591, 1e-8);
}

// A year of hours at two sites, the clock in the sites' standard time, the
// calendar that of 2019 (a common year, like the simulation's; 1 January
// 2019 0:00 UTC is Julian day 2458484.5). The processor places the sun in
// the middle of each hour.
class SonnenstandJahr : public ::testing::TestWithParam<int> {};

struct Ort {
  const char* name;
  double breite, laengeOst, zeitzone;  // [°], [°], [h east of UTC]
};
constexpr Ort Orte[] = {{"45 N 8 E, UTC+1", 45.0, 8.0, 1.0}, {"36.1 N 79.95 W, UTC-5", 36.1, -79.95, -5.0}};

TEST_P(SonnenstandJahr, AltitudeAgreesWithAnIndependentCalculation) {
  const Ort& ort = Orte[GetParam()];
  SCOPED_TRACE(ort.name);
  auto wetter = std::make_unique<TStundenwerte>();
  const TStundenwerte* block = wetter.get();
  const double zeitkorrektur = (ort.laengeOst - 15.0 * ort.zeitzone) / 15.0;  // [h]
  TStrahlprozessor prozessor;
  prozessor.initialisiere(0, &block, rad(ort.breite), rad(ort.laengeOst), zeitkorrektur, 0.0, 0.0);

  double groessterFehler = 0.0, groessterFehlerMitDeklination = 0.0, groessterAzimutfehler = 0.0;
  int tagesstunden = 0;
  for (int32_t h = 1; h <= StundenImJahr; ++h) {
    double gesamt = 0, verschattet = 0, absorbiert = 0, f1 = 0, f2 = 0;
    prozessor.berechneStunde(h, gesamt, verschattet, absorbiert, f1, f2);
    if (skyCase(prozessor.SinHoehe) != SkyCase::day) continue;
    ++tagesstunden;
    const double jd = 2458484.5 + (h - 0.5 - ort.zeitzone) / 24.0;
    const Referenzsonne referenz = noaaSonne(jd, rad(ort.breite), rad(ort.laengeOst));
    groessterFehler = std::max(groessterFehler, std::abs(grad(prozessor.Sonnenhoehe - referenz.hoehe)));

    // The same hour angle with the reference declination: what is left is
    // the equation of time and any error of time or sign.
    const int32_t tag = (h - 1) / 24 + 1;
    const double omega = hourAngle((h - 1) % 24, false, zeitkorrektur, equationOfTime(tag));
    const SunPosition sonne = sunPosition(rad(ort.breite), referenz.deklination, omega);
    groessterFehlerMitDeklination =
        std::max(groessterFehlerMitDeklination, std::abs(grad(sonne.altitude - referenz.hoehe)));
    if (sonne.altitude < rad(60))  // the azimuth turns fast near the zenith
      groessterAzimutfehler = std::max(groessterAzimutfehler, std::abs(grad(sonne.azimuth - referenz.azimut)));
  }
  EXPECT_GT(tagesstunden, 4000);
  EXPECT_LE(groessterFehler, 1.25);
  EXPECT_LT(groessterFehlerMitDeklination, 0.15);
  EXPECT_LT(groessterAzimutfehler, 0.3);
}

INSTANTIATE_TEST_SUITE_P(ZweiOrte, SonnenstandJahr, ::testing::Values(0, 1));

// The midnight sun at 71.3° N 156.8° W, whose clock (UTC-9) runs almost an
// hour and a half ahead of solar time: at 0:30 on 21 June the hour angle is
// about -195°, the sun stands low in the north-north-west (+166.5°), not in
// the south-east.
TEST(Sonnenstand, TheAzimuthPastMidnightLiesInTheNorth) {
  auto wetter = std::make_unique<TStundenwerte>();
  const TStundenwerte* block = wetter.get();
  const double breite = 71.3, laengeOst = -156.8, zeitzone = -9.0;
  TStrahlprozessor prozessor;
  prozessor.initialisiere(0, &block, rad(breite), rad(laengeOst), (laengeOst - 15.0 * zeitzone) / 15.0, 0.0, 0.0);
  const int32_t stunde = 171 * 24 + 1;  // 21 June, 0:00 to 1:00
  double gesamt = 0, verschattet = 0, absorbiert = 0, f1 = 0, f2 = 0;
  prozessor.berechneStunde(stunde, gesamt, verschattet, absorbiert, f1, f2);
  ASSERT_EQ(skyCase(prozessor.SinHoehe), SkyCase::day);
  EXPECT_NEAR(grad(prozessor.Sonnenazimut), 166.5, 1.0);
  const double jd = 2458484.5 + (stunde - 0.5 - zeitzone) / 24.0;
  EXPECT_NEAR(grad(prozessor.Sonnenazimut), grad(noaaSonne(jd, rad(breite), rad(laengeOst)).azimut), 1.0);
  // Any turn of the hour angle gives the same sun.
  const double omega = hourAngle(0, false, (laengeOst - 15.0 * zeitzone) / 15.0, equationOfTime(172));
  EXPECT_NEAR(grad(sunPosition(rad(breite), solarDeclination(172), omega + 2 * pi).azimuth),
              grad(prozessor.Sonnenazimut), 1e-9);
}

}  // namespace
