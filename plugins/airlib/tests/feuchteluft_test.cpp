// The properties of moist air: the values of the fits themselves, their
// argument errors, and the fits against the handbook tables they stand for.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/tests/hylandwexler.h"
#include "plugins/airlib/feuchteluft.h"

namespace {

using namespace FeuchteLuft;

constexpr double pNorm = 101325;  // [Pa]
constexpr double Unendlich = std::numeric_limits<double>::infinity();

// The values the fits give, worked out by hand from their coefficients.
TEST(FeuchteLuftTest, TheFitsGiveTheirValues) {
  struct Fall {
    const char* was;
    std::function<double()> wert;
    double erwartet;
    double toleranz;  // absolute
  };
  const Fall faelle[] = {
      {"h dry air 0 °C [J/kg]", [] { return EnthalpieTrockeneLuft(0); }, 278251.027, 1e-6},
      {"h vapour 0 °C [J/kg]", [] { return EnthalpieWasserdampf(0); }, 2502827.5, 0.05},
      {"h vapour 100 °C [J/kg]", [] { return EnthalpieWasserdampf(100); }, 2676359.8, 0.05},
      // The vapour's fit holds from 2 °C to 220 °C, both included.
      {"cp vapour 1.9 °C", [] { return CpWasserdampf(1.9); }, 0, 0},
      {"cp vapour 2 °C", [] { return CpWasserdampf(2); }, 1772.46, 0.005},
      {"cp vapour 20 °C", [] { return CpWasserdampf(20); }, 1792.14, 0.005},
      {"cp vapour 220 °C", [] { return CpWasserdampf(220); }, 291.906, 0.005},
      {"cp vapour 221 °C", [] { return CpWasserdampf(221); }, -1, 0},
      {"p_s 20 °C [Pa]", [] { return Saettigungsdampfdruck(20); }, 2338.724, 0.005},
      {"p_s 100 °C [Pa]", [] { return Saettigungsdampfdruck(100); }, 101427.09, 0.05},
      {"p_s over ice -20 °C [Pa]", [] { return Saettigungsdampfdruck(-20); }, 103.2695, 5e-4},
      {"x_s 10 °C", [] { return MischungsverhaeltnisAusRelFeuchte(10, pNorm, 1); }, 0.0076293, 5e-8},
      {"x 50 % 20 °C", [] { return MischungsverhaeltnisAusRelFeuchte(20, pNorm, 0.5); }, 0.0072605, 5e-8},
      {"phi of x 50 % 20 °C",
       [] { return RelativeFeuchte(20, pNorm, MischungsverhaeltnisAusRelFeuchte(20, pNorm, 0.5)); }, 0.5, 1e-12},
      // Above saturation the fraction is not cut.
      {"phi of 2 x_s 30 °C",
       [] { return RelativeFeuchte(30, pNorm, 2 * MischungsverhaeltnisAusRelFeuchte(30, pNorm, 1)); }, 1.91957, 5e-6},
      {"V of 0.1 kg/s 20 °C x 0.01 [m³/h]", [] { return VolumenstromAusMassenstrom(0.1, 20, pNorm, 0.01); }, 300.72,
       0.005},
      // Back again, the other molar-mass expression gives 0.225 % more.
      {"m of that V [kg/s]",
       [] { return MassenstromAusVolumenstrom(VolumenstromAusMassenstrom(0.1, 20, pNorm, 0.01), 20, pNorm, 0.01); },
       0.100225, 5e-7},
      {"density dry 20 °C [kg/m³]", [] { return DichteFeuchteLuft(20, pNorm, 0); }, 1.20432, 5e-6},
      {"density x 0.01 20 °C [kg/m³]", [] { return DichteFeuchteLuft(20, pNorm, 0.01); }, 1.19711, 5e-6},
      {"conductivity vapour 100 °C, in °C [W/(m K)]", [] { return WaermeleitfaehigkeitWasserdampf(100); }, 0.0251, 1e-15},
      {"conductivity x 0.01 20 °C [W/(m K)]", [] { return WaermeleitfaehigkeitFeuchteLuft(20, 0.01); }, 0.0256356,
       5e-8},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(f.wert(), f.erwartet, f.toleranz) << f.was;
}

// The quotients of the molar masses are the decimal quotients rounded once:
// plain double arithmetic on the rounded masses misses MWasser/MLuft by a
// unit in the last place.
TEST(FeuchteLuftTest, TheQuotientsOfTheMolarMassesAreRoundedOnce) {
  EXPECT_EQ(EinsDurchMLuft, 34.518467380048325854);
  EXPECT_EQ(MLuftDurchMWasser, 1.6080775785027171349);
  EXPECT_EQ(MWasserDurchMLuft, 0.62186054539178460476);
}

// Dry air is the limit of every mixture, exactly; so are no vapour and no
// humidity.
TEST(FeuchteLuftTest, WithoutVapourTheMixtureIsDryAirExactly) {
  for (double T : {-20.0, 0.0, 1.9, 20.0, 80.0}) {
    SCOPED_TRACE(T);
    EXPECT_EQ(CpFeuchteLuft(T, 0), CpTrockeneLuft(T));
    EXPECT_EQ(WaermeleitfaehigkeitFeuchteLuft(T, 0), WaermeleitfaehigkeitTrockeneLuft(T));
    EXPECT_EQ(EnthalpieFeuchteLuft(T, 0), EnthalpieTrockeneLuft(T));
    for (double p : {0.0, 50000.0, pNorm}) EXPECT_EQ(RelativeFeuchte(T, p, 0), 0.0);
  }
}

// Where the saturation pressure reaches the total pressure the air takes up
// any vapour; a pressure of 0 in the volume flow gives no number, and the
// volume flow passes a mass flow or a temperature that is none.
TEST(FeuchteLuftTest, OutsideTheirRangeTheFitsGiveInfinityOrNoNumber) {
  EXPECT_EQ(MischungsverhaeltnisAusRelFeuchte(100, pNorm, 1), Unendlich);
  EXPECT_EQ(MischungsverhaeltnisAusRelFeuchte(120, pNorm, 0.6), Unendlich);
  EXPECT_EQ(MischungsverhaeltnisAusRelFeuchte(20, 0, 0.5), Unendlich);
  EXPECT_TRUE(std::isnan(VolumenstromAusMassenstrom(0.1, 20, 0, 0.01)));
  EXPECT_TRUE(std::isnan(VolumenstromAusMassenstrom(0, 20, 0, 0)));
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(std::isnan(VolumenstromAusMassenstrom(nan, 20, pNorm, 0.01)));
  EXPECT_TRUE(std::isnan(VolumenstromAusMassenstrom(0.1, nan, pNorm, 0.01)));
}

// A negative mixing ratio is named first, a negative pressure then.
TEST(FeuchteLuftTest, ANegativeMixingRatioOrPressureIsRefused) {
  struct Fall {
    double p, x;
    const char* meldung;
  };
  const Fall faelle[] = {
      {-1, -0.001, "Mixing Ratio cannot be negative."},
      {pNorm, -0.001, "Mixing Ratio cannot be negative."},
      {-1, 0.01, "Absolute pressure cannot be negative."},
      {-1, 0, "Absolute pressure cannot be negative."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.p) + " Pa, x " + std::to_string(f.x));
    try {
      VolumenstromAusMassenstrom(0.1, 20, f.p, f.x);
      ADD_FAILURE() << "not raised";
    } catch (const QuelException& e) {
      EXPECT_EQ(std::string(e.what()), f.meldung);
      EXPECT_EQ(e.Nummer(), FehlerRechenfehler);
    }
  }
}

// The fits against independent references: the ASHRAE Handbook -
// Fundamentals, chapter "Psychrometrics" (saturation pressure over water,
// moist air at 101.325 kPa, and its enthalpy equation
// h = 1.006 t + W (2501 + 1.86 t) kJ/kg dry air), and for the conductivity
// the air table (A.4, air at 1 atm) of "Fundamentals of Heat and Mass
// Transfer". The fits differ from them by up to a few per cent; each row
// states the relative tolerance beside its reference value, so that a
// changed coefficient shows.
TEST(FeuchteLuftTest, TheFitsStayNearTheHandbookTables) {
  struct Fall {
    const char* was;
    std::function<double()> fit;
    double referenz;
    double toleranz;  // relative
  };
  // Enthalpy of moist air per kg of dry air above dry air at 0 °C [J/kg].
  const auto hUeberTrocken0 = [](double T, double x) {
    return (1 + x) * EnthalpieFeuchteLuft(T, x) - EnthalpieTrockeneLuft(0);
  };
  const Fall faelle[] = {
      // saturation pressure over water [Pa], within 2.5 %
      {"p_s 0 °C", [] { return Saettigungsdampfdruck(0); }, 611.2, 0.025},
      {"p_s 10 °C", [] { return Saettigungsdampfdruck(10); }, 1228.2, 0.025},
      {"p_s 20 °C", [] { return Saettigungsdampfdruck(20); }, 2339.2, 0.025},
      {"p_s 30 °C", [] { return Saettigungsdampfdruck(30); }, 4246.7, 0.025},
      {"p_s 50 °C", [] { return Saettigungsdampfdruck(50); }, 12351, 0.025},
      {"p_s 80 °C", [] { return Saettigungsdampfdruck(80); }, 47415, 0.025},
      {"p_s 100 °C", [] { return Saettigungsdampfdruck(100); }, 101418, 0.025},
      // saturated humidity ratio at 101.325 kPa [kg/kg], within 2 % (the
      // table's values include the enhancement factor of moist air)
      {"W_s 10 °C", [] { return MischungsverhaeltnisAusRelFeuchte(10, pNorm, 1); }, 0.007661, 0.02},
      {"W_s 20 °C", [] { return MischungsverhaeltnisAusRelFeuchte(20, pNorm, 1); }, 0.014758, 0.02},
      {"W_s 30 °C", [] { return MischungsverhaeltnisAusRelFeuchte(30, pNorm, 1); }, 0.027329, 0.02},
      // enthalpy per kg dry air above dry air at 0 °C [J/kg], within 1 %
      {"h 20 °C W 0.014548", [&] { return hUeberTrocken0(20, 0.014548); }, 57046, 0.01},
      {"h 30 °C W 0.01", [&] { return hUeberTrocken0(30, 0.01); }, 55748, 0.01},
      // dry air at 20 °C and 101.325 kPa, within 0.1 %: the ideal gas with
      // 287.042 J/(kg K), and cp the enthalpy equation's 1.006 kJ/(kg K)
      {"density dry 20 °C [kg/m³]", [] { return DichteFeuchteLuft(20, pNorm, 0); }, 1.2042, 0.001},
      {"cp dry 20 °C [J/(kg K)]", [] { return CpTrockeneLuft(20); }, 1006, 0.001},
      // vapour cp at 20 °C against the equation's mean 1.86 kJ/(kg K),
      // within 5 % (the fit is the slope of the saturated vapour's enthalpy)
      {"cp vapour 20 °C [J/(kg K)]", [] { return CpWasserdampf(20); }, 1860, 0.05},
      // conductivity of dry air [W/(m K)], within 1.5 %
      {"k dry 250 K", [] { return WaermeleitfaehigkeitTrockeneLuft(250 - T0K); }, 0.0223, 0.015},
      {"k dry 300 K", [] { return WaermeleitfaehigkeitTrockeneLuft(300 - T0K); }, 0.0263, 0.015},
      {"k dry 350 K", [] { return WaermeleitfaehigkeitTrockeneLuft(350 - T0K); }, 0.0300, 0.015},
  };
  for (const Fall& f : faelle) EXPECT_NEAR(f.fit() / f.referenz, 1.0, f.toleranz) << f.was;
}

// The saturation pressure against the Hyland-Wexler equations of the
// ASHRAE Handbook - Fundamentals (foundation/tests/hylandwexler.h), over ice
// below 0 °C and over water from 0 °C, every 5 K from -40 to 80 °C and on
// either side of 0 °C: within 0.5 %.
TEST(FeuchteLuftTest, TheSaturationPressureIsHylandWexlersOverIceAndWater) {
  std::vector<double> temperaturen = {-0.01, 0.01};
  for (int t = -40; t <= 80; t += 5) temperaturen.push_back(t);
  for (double t : temperaturen) {
    SCOPED_TRACE(t);
    EXPECT_NEAR(Saettigungsdampfdruck(t) / HylandWexler::Saettigungsdruck(t), 1.0, 0.005);
  }
  // Over ice, not over supercooled water, which lies 10 % higher at -10 °C.
  EXPECT_LT(Saettigungsdampfdruck(-10), 0.95 * HylandWexler::UeberWasser(-10));
}

}  // namespace
