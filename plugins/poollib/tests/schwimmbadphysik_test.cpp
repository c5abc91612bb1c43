// The pool's physics against values recomputed by hand from the formulas
// (a short Python script, not this code). Relative tolerance 1e-3 where the
// values are given to four figures; the table edges are exact.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "foundation/kern/simzeit.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/poollib/schwimmbad.h"
#include "plugins/poollib/schwimmbadphysik.h"
#include "plugins/poollib/tests/gemessenesbecken.h"

namespace {

constexpr double Rel = 1e-3;

int32_t minute(int32_t tagDesJahres, int32_t stunde, int32_t min) {
  return (tagDesJahres - 1) * MinutenProTag + stunde * 60 + min;
}

// The default outdoor pool: 10 x 3 m, 2 m deep, season 15 May to 15
// September, covered from 19:00 to 07:00 on every day, 1/12 m³ of fresh
// water a day, fresh water 8 °C in February and 10 °C in August.
SchwimmbadParameter standardbecken() {
  TSchwimmbad becken;
  becken.setzedefaultwerte(0, nullptr);
  return becken.Parameter;
}

TSimZeit zeitAm(int32_t minuteDesJahres) {
  TSimZeit z;
  z.Schritt = 6;
  SetzeMinute(minuteDesJahres, z);
  return z;
}

TEST(Schwimmbadphysik, FormulasGiveTheRecomputedValues) {
  SchwimmbadParameter p = standardbecken();
  const double wind[1] = {2.0};
  const double v = windUeberBecken(true, wind, 0, Lagefaktoren[1], Windschutzfaktoren[1]);
  const TStrahlungsaustausch s = strahlungsaustausch(0.5, 20.0, 24.0, 10.0);
  EXPECT_TRUE(s.Gueltig);
  struct Case {
    const char* name;
    double wert, erwartet;
  };
  const Case cases[] = {
      {"saettigungsdruck 20 °C [Pa]", saettigungsdruck(20), 2346.06},
      {"saettigungsdruck 25 °C [Pa]", saettigungsdruck(25), 3179.26},
      {"saettigungsdruck 0 °C [Pa]", saettigungsdruck(0), 611.0},
      {"taupunkt 5 °C outdoors", taupunkt(5, true), 3.500},
      {"taupunkt 27 °C in a hall", taupunkt(27, false), 18.721},
      {"taupunkt 0 °C taken as 0.0001", taupunkt(0, true), -1.4465},
      {"jahresgang day 225, the maximum", jahresgang(p, 225), 10.000},
      {"jahresgang day 134", jahresgang(p, 134), 9.004},
      {"jahresgang day 124", jahresgang(p, 124), 8.833},
      {"wind 2 m/s open, partly protected", v, 1.28},
      {"alphaErzwungen at 1.28 m/s", alphaErzwungen(v), 8.348},
      {"alphaErzwungen without wind", alphaErzwungen(0), 3.1},
      {"alphaFrei water 26 °C, air 18 °C, dew point 16.357 °C",
       alphaFrei(18, 26, saettigungsdruck(26), saettigungsdruck(16.357), luftstoffwerte(18)), 1.8950},
      {"dew point of the saturation pressure at 15 °C", taupunktAusDampfdruck(saettigungsdruck(15)), 15.0},
      {"dew point of air at 20 °C and 50 %", taupunktAusDampfdruck(0.5 * saettigungsdruck(20)), 9.2874},
      {"humidity ratio at 2000 Pa", feuchtegehalt(2000), 0.0129625},
      {"latent heat at 25 °C [J/kg]", verdampfungswaerme(25), 2441750},
      {"film of 7 W/(m² K) over a surface of 5", alphaAbgedeckt(7, 5), 2.91667},
      // Water 26 °C, air 18 °C at 60 %, 1 m/s: the wind's coefficient.
      {"open surface: coefficient", offeneOberflaeche(26, 18, 0.6 * saettigungsdruck(18), 1.0).Alpha, 7.2},
      {"open surface: evaporation [W/m²]", offeneOberflaeche(26, 18, 0.6 * saettigungsdruck(18), 1.0).Verdunstung,
       278.180},
      // Water 30 °C, air 15 °C at 50 %, still: free convection outweighs.
      {"still air: free coefficient", offeneOberflaeche(30, 15, 0.5 * saettigungsdruck(15), 0.0).Alpha, 3.6165},
      {"still air: evaporation [W/m²]", offeneOberflaeche(30, 15, 0.5 * saettigungsdruck(15), 0.0).Verdunstung,
       223.487},
      {"sky emissivity at dew point 10 °C", himmelsemissionsgrad(10), 0.7743},
      {"long-wave emission of water at 24 °C [W/m²]", s.Waermestrom, 66.29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.wert, c.erwartet, std::fabs(c.erwartet) * Rel);
  }
}

// The open surface evaporates per m² what the measured outdoor pool did,
// within 20 %, over the states of an outdoor pool's season: water 22 to
// 30 °C, air 15 to 30 °C at 40 to 80 %, still air to 3 m/s over the water.
// States where the air is nearly as moist as the surface (less than 20 W/m²
// by the measured pool) are left out: there a fraction of a per cent in the
// saturation pressure is the whole difference.
TEST(Schwimmbadphysik, OpenSurfaceEvaporatesAsTheMeasuredPool) {
  int verglichen = 0;
  for (double tWasser : {22.0, 26.0, 30.0})
    for (double tLuft : {15.0, 22.0, 30.0})
      for (double phi : {0.4, 0.6, 0.8})
        for (double v : {0.0, 0.5, 1.0, 2.24, 3.0}) {
          const double gemessen = GemesseneVerdunstung(tWasser, tLuft, phi, v);
          if (gemessen < 20.0) continue;
          SCOPED_TRACE(std::to_string(tWasser) + " °C water, " + std::to_string(tLuft) + " °C air at " +
                       std::to_string(phi) + ", " + std::to_string(v) + " m/s");
          const double modell = offeneOberflaeche(tWasser, tLuft, phi * saettigungsdruck(tLuft), v).Verdunstung;
          EXPECT_NEAR(modell / gemessen, 1.0, 0.2) << modell << " W/m² against " << gemessen;
          ++verglichen;
        }
  EXPECT_GT(verglichen, 120);
}

TEST(Schwimmbadphysik, BasinAreasFollowTheShape) {
  const TBeckenflaechen rechteck = beckenflaechen(0, 10.0, 3.0, 99.0, 2.0);
  EXPECT_DOUBLE_EQ(rechteck.A, 30.0);
  EXPECT_DOUBLE_EQ(rechteck.AWandBoden, 30.0 + 2.0 * (2.0 * 3.0 + 10.0 * 2.0));
  const TBeckenflaechen rund = beckenflaechen(1, 10.0, 3.0, 50.0, 1.5);
  EXPECT_DOUBLE_EQ(rund.A, 50.0);
  EXPECT_NEAR(rund.AWandBoden, 50.0 + 47.1239, 1e-4);
}

TEST(Schwimmbadphysik, SeasonIncludesItsLastDayWhole) {
  SchwimmbadParameter standard = standardbecken();
  SchwimmbadParameter winter = standardbecken();
  winter.betriebsbeginn = minute(274, 0, 0);  // 1 October
  winter.betriebsende = minute(120, 0, 0);    // 30 April
  const int32_t vorlauf = 14400;
  struct Case {
    const char* name;
    const SchwimmbadParameter& p;
    int32_t minute, vorlauf;
    bool erwartet;
  };
  const Case cases[] = {
      {"winter season: 31 December", winter, minute(365, 12, 0), 0, true},
      {"winter season: 1 January 00:00", winter, minute(1, 0, 0), 0, true},
      {"winter season: 30 April 23:54", winter, minute(120, 23, 54), 0, true},
      {"winter season: 1 May 00:00", winter, minute(121, 0, 0), 0, false},
      {"winter season: 30 September 23:54", winter, minute(273, 23, 54), 0, false},
      {"winter season: 1 October 00:00", winter, minute(274, 0, 0), 0, true},
      {"winter season: lead from 21 September", winter, minute(264, 0, 0), vorlauf, true},
      {"winter season: lead, 20 September 23:54", winter, minute(263, 23, 54), vorlauf, false},
      {"winter season: lead does not move the end", winter, minute(121, 0, 0), vorlauf, false},
      {"default: 15 September 23:54", standard, minute(258, 23, 54), 0, true},
      {"default: 16 September 00:00", standard, minute(259, 0, 0), 0, false},
      {"default: 15 May 00:00", standard, minute(135, 0, 0), 0, true},
      {"default: 14 May 23:54", standard, minute(134, 23, 54), 0, false},
      {"default: lead from 5 May 00:00", standard, minute(125, 0, 0), vorlauf, true},
      {"default: without lead not on 5 May", standard, minute(125, 0, 0), 0, false},
      {"default: lead, 4 May 23:54", standard, minute(124, 23, 54), vorlauf, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inSaison(c.p, c.minute, c.vorlauf), c.erwartet);
  }
}

TEST(Schwimmbadphysik, FreshWaterFlowsInOpenHoursOfTheSeason) {
  SchwimmbadParameter p = standardbecken();
  SchwimmbadParameter ohneAbdeckung = standardbecken();
  ohneAbdeckung.abdeckungsart = 0;  // the schedule still decides
  p.abdeckungsart = 1;
  const double offen = 9.645e-4;  // 1/12 m³ a day [kg/s]
  struct Case {
    const char* name;
    const SchwimmbadParameter& p;
    int32_t minute, vorlauf;
    double erwartet;
  };
  const Case cases[] = {
      {"open hour in season", p, minute(200, 12, 0), 0, offen},
      {"covered hour in season", p, minute(200, 3, 0), 0, 0},
      {"covered hour, pool without cover", ohneAbdeckung, minute(200, 20, 0), 0, 0},
      {"open hour, pool without cover", ohneAbdeckung, minute(200, 7, 0), 0, offen},
      {"open hour out of season", p, minute(300, 12, 0), 0, 0},
      {"open hour in the lead", p, minute(130, 12, 0), 14400, offen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSimZeit z = zeitAm(c.minute);
    EXPECT_NEAR(frischwasserStrom(c.p, z, 2, c.vorlauf), c.erwartet, c.erwartet * Rel);
  }
  // The schedule of the weekday given counts, not another day's.
  p.abdeckzeiten[4][12] = 1;
  EXPECT_EQ(abgedeckt(p, 4, 12), 1);
  EXPECT_EQ(frischwasserStrom(p, zeitAm(minute(200, 12, 30)), 4, 0), 0.0);
  EXPECT_NEAR(frischwasserStrom(p, zeitAm(minute(200, 12, 30)), 3, 0), offen, offen * Rel);
}

TEST(Schwimmbadphysik, TablesAreIndexedWithinTheirBounds) {
  struct Band {
    double t;
    size_t band;
  };
  // 10 °C belongs to the band from 10 to 20 °C.
  const Band baender[] = {{-5, 0}, {0, 0}, {0.01, 1}, {9.99, 1}, {10, 2}, {20, 2}, {20.01, 3}};
  for (const Band& b : baender) {
    SCOPED_TRACE(b.t);
    EXPECT_EQ(luftstoffwerte(b.t).Waermeleitfaehigkeit, Luftstoffwertebaender[b.band].Waermeleitfaehigkeit);
  }

  struct Absorption {
    int32_t farbe;
    double tiefe, erwartet;
  };
  // Depth class Round(2 x tiefe), half to even, within 1..4.
  const Absorption absorption[] = {
      {0, 1.25, 0.81}, {0, 1.75, 0.88}, {1, 0.2, 0.87}, {2, 0.75, 0.90},
      {3, 1.5, 0.99},  {3, 9.0, 1.00},  {0, -1.0, 0.75},
      {0, std::numeric_limits<double>::quiet_NaN(), 0.75},
  };
  for (const Absorption& a : absorption) {
    SCOPED_TRACE(a.tiefe);
    EXPECT_EQ(absorptionsgrad(a.farbe, a.tiefe), a.erwartet);
  }

  struct Hoehe {
    double grad, erwartet;
  };
  // Index Round(elevation) div 5, half to even, within 0..18.
  const Hoehe hoehen[] = {
      {-10, 0.0},   {2.5, 0.0},    {4.4, 0.0},   {4.5, 0.0},  {5.5, 0.4165},
      {7.5, 0.4165}, {12.5, 0.6521}, {47, 0.972}, {90, 0.989}, {120, 0.989},
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const Hoehe& h : hoehen) {
    SCOPED_TRACE(h.grad);
    EXPECT_EQ(eindringanteil(h.grad), h.erwartet);
  }

  // The hour index before the year's first hour takes the first, beyond the
  // last the last; a hall has its own air velocity.
  std::array<double, StundenImJahr> wind{};
  wind.front() = 3.0;
  wind.back() = 5.0;
  EXPECT_DOUBLE_EQ(windUeberBecken(true, wind.data(), -1, 1.0, 1.0), 3.0);
  EXPECT_DOUBLE_EQ(windUeberBecken(true, wind.data(), StundenImJahr, 0.4, 0.6), 5.0 * 0.4 * 0.6);
  EXPECT_DOUBLE_EQ(windUeberBecken(false, wind.data(), 0, 1.0, 1.0), 0.1);
}

TEST(Schwimmbadphysik, SingularCasesGiveNoHeatFlowInsteadOfNaN) {
  const TLuftstoffwerte luft = luftstoffwerte(18);
  // Air moister than the water's surface gives no condensation gain.
  EXPECT_EQ(verdunstungsstrom(5.0, 0.010, 0.012), 0.0);
  EXPECT_EQ(offeneOberflaeche(15, 25, saettigungsdruck(20), 1.0).Verdunstung, 0.0);
  EXPECT_EQ(alphaFrei(20, 20, saettigungsdruck(20), saettigungsdruck(15), luft), 0.0);
  EXPECT_EQ(alphaFrei(20, 25, 268000.0, saettigungsdruck(15), luft), 0.0);
  // Water a little colder than air of a far higher vapour pressure: the
  // vapour term outweighs the temperature difference, the buoyancy would be
  // negative and its root not a number.
  EXPECT_EQ(alphaFrei(20.0, 19.9, saettigungsdruck(19.9), 100000.0, luft), 0.0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const TStrahlungsaustausch s :
       {strahlungsaustausch(nan, 20, 24, 10), strahlungsaustausch(0.5, inf, 24, 10),
        strahlungsaustausch(0.5, 20, 24, nan)}) {
    EXPECT_FALSE(s.Gueltig);
    EXPECT_EQ(s.Waermestrom, 0.0);
  }
}

TEST(Schwimmbadphysik, ReferenceTemperaturesComeFromTheWeather) {
  SchwimmbadParameter p = standardbecken();
  kaltwasserAusWetter(p, 6.5, 12.5);
  erdreichAusWetter(p, 4.0, 14.0);
  EXPECT_EQ(double{p.tKaltwasserFeb}, 6.5);
  EXPECT_EQ(double{p.tKaltwasserAug}, 12.5);
  EXPECT_DOUBLE_EQ(jahresgang(p, 225), 12.5);
  EXPECT_DOUBLE_EQ(erdreichJahresgang(p, 225), 14.0);
  // Half a year from the maximum lies the minimum, the February value.
  EXPECT_NEAR(erdreichJahresgang(p, 225 - 182), 4.0, 1e-3);
}

}  // namespace
