// The fuel a solar heat saves and the efficiency the summary names for it.
// Expected values are hand calculations: 1000 W of solar heat for an hour
// is 3.6 MJ; at 0.8 on gas of 36 MJ/m³ it saves 0.125 m³.
#include "plugins/basis/einsparung.h"

#include <gtest/gtest.h>

namespace {

TSystemdaten block(uint8_t referenz, double referenznutzungsgrad, uint8_t bezugHu) {
  TSystemdaten b{};
  b.Referenzflag = referenz;
  b.Referenznutzungsgrad = referenznutzungsgrad;
  b.BezugHu = bezugHu;
  return b;
}

TBrennstoffRecord erdgas() {
  TBrennstoffRecord b{};
  b.Heizwert = 36e6;  // [J/m³]
  b.Brennwert = 40e6;
  b.CO2Emission = 6.7e-8;  // [kg/J]
  return b;
}

TEST(Einsparung, CountsTheSolarHeatOverTheChosenEfficiencyAndHeatingValue) {
  struct Fall {
    const char* name;
    TSystemdaten block;
    double heizer;      // the heater's efficiency of the step [-]
    double eta;         // expected [-]
    double heizwert;    // expected [J/m³]
  };
  const Fall faelle[] = {
      {"the heater on the lower value", block(0, 0.78, 1), 0.8, 0.8, 36e6},
      {"the heater on the upper value", block(0, 0.78, 0), 0.72, 0.72, 40e6},
      {"the reference overrides the heater", block(1, 0.78, 1), 0.8, 0.78, 36e6},
      {"a heater without efficiency leaves the reference", block(0, 0.78, 1), 0.0, 0.78, 36e6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const double eta = Einsparungsnutzungsgrad(f.block, f.heizer);
    const double heizwert = Einsparungsheizwert(f.block, erdgas());
    EXPECT_EQ(eta, f.eta);
    EXPECT_EQ(heizwert, f.heizwert);
    Ergrec einsparung{}, co2{};
    SetzeEinsparung(einsparung, co2, 1000.0, eta, heizwert, erdgas());
    EXPECT_DOUBLE_EQ(einsparung.Wert, 1000.0 / f.eta / f.heizwert);
    EXPECT_DOUBLE_EQ(co2.Wert, 1000.0 / f.eta * 6.7e-8);
  }
}

TEST(Einsparung, SavesNothingWithoutEfficiencyOrHeatingValue) {
  Ergrec einsparung{}, co2{};
  einsparung.Wert = co2.Wert = 7.0;
  SetzeEinsparung(einsparung, co2, 1000.0, 0.0, 36e6, erdgas());
  EXPECT_EQ(double{einsparung.Wert}, 0.0);
  EXPECT_EQ(double{co2.Wert}, 0.0);
  SetzeEinsparung(einsparung, co2, 1000.0, 0.8, 0.0, erdgas());
  EXPECT_EQ(double{einsparung.Wert}, 0.0);
  EXPECT_DOUBLE_EQ(co2.Wert, 1250.0 * 6.7e-8);
}

// The summary names the efficiency the year's saving stands for: a
// reference's as given; a heater's as the year's solar heat over the fuel
// energy saved, for an amount (per second, summed to m³) and for a fuel
// counted in J (summed to Wh like the heat).
TEST(Einsparung, TheSummaryNamesTheEfficiencyOfTheYearsSaving) {
  struct Fall {
    const char* name;
    TSystemdaten block;
    bool immerReferenz;
    uint8_t einheit;    // unit code of the saving record after the run
    double jahr;        // annual saving [m³ or Wh]
    double heizwert;    // [J per amount unit]
    double eta;         // expected [-]
    bool referenz;
  };
  const Fall faelle[] = {
      // 2500 kWh of solar heat over 36 MJ/m³: 250 m³ at 1.0, 400 m³ at 0.625.
      {"gas at the boiler's mean", block(0, 0.78, 1), false, 9, 400.0, 36e6, 0.625, false},
      {"the reference as given", block(1, 0.78, 1), false, 9, 400.0, 36e6, 0.78, true},
      {"a system that always counts with the reference", block(0, 0.7, 1), true, 9, 400.0, 36e6, 0.7, true},
      // 2500 kWh of heat saving 3125 kWh of electricity: 0.8.
      {"electricity counted in Wh", block(0, 0.78, 1), false, 2, 3'125'000.0, 1.0, 0.8, false},
      {"nothing saved says nothing", block(0, 0.78, 1), false, 9, 0.0, 36e6, 0.0, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Ergrec einsparung{};
    einsparung.Einheit = f.einheit;
    einsparung.Jahr = f.jahr;
    TMainInfo info{};
    TrageEinsparungEin(info, einsparung, erdgas(), 2'500'000.0, f.heizwert, f.block, f.immerReferenz);
    EXPECT_EQ(info.BrennstoffEinsparung, f.jahr);
    EXPECT_DOUBLE_EQ(info.EinsparungNutzungsgrad, f.eta);
    EXPECT_EQ(info.EinsparungHeizwert, f.heizwert);
    EXPECT_EQ(info.EinsparungReferenzanlage, f.referenz);
    EXPECT_EQ(double{info.Brennstoff.Brennwert}, 40e6);
  }
}

}  // namespace
