// The air heating system as the program makes it, the bundled example
// "Luftkollektoranlage": made through the module manager with its default
// components (two air collectors of 1.809 m² at 45° south, 300 m³/h,
// outdoor air, the default building of 405 m³, a gas boiler) on the
// shipped weather of 45° N 8° E, through a whole year in one-minute steps
// with hourly rows, and its energy-flow template.
//
// Hand estimate:
// - an hourly quasi-steady model of the collector row on this weather (fan
//   on 6 K above 20 °C room air) gives 1,116 kWh on the 180 days of a
//   heating season, 1,117 kWh on the other days outside the summer window
//   (days 150 to 244) and 1,434 kWh inside it, against 6,010 kWh of
//   irradiation on the reference area;
// - the default building heats from day 244 to day 151 (273 days, all of
//   the year outside the summer window) and takes the collector air
//   whenever its ventilated rooms are below 24 °C, which in its heating
//   period they nearly always are: "E Lufthzg" about 1,116 + 1,117 = 2,233
//   kWh less the warm afternoons, so 1,500 to 2,500 kWh, and all of it in
//   the heating period ("Deckung Ges." numerator); in the summer window
//   the rooms are above 24 °C and take next to nothing;
// - "Nutzungsgrad" = that over the irradiation of some 6,000 kWh: 0.25 to
//   0.42;
// - the fan runs on sunny hours of the heating period: some 1,000 of its
//   1,800 daylight hours (600 to 2,200 allowed);
// - the building's heat demand over its heating period: 62,100 K h below
//   20 °C times 190 W/K to the outside plus 28.4 W/K to the ground at
//   10 °C is 13,660 kWh, less 3,180 kWh of internal gains (3 W/m² on
//   162 m²) and 40 to 70 % of the some 9,000 kWh of sun through its
//   windows: 4,200 to 7,000 kWh, the night set-back taking some of it: 3,000
//   to 7,000 kWh; "Deckung Ges." = the solar air heat over it: 1,500 / 7,000
//   = 0.21 to 2,500 / 3,000 = 0.83, so 0.2 to 0.85.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/ordner.h"
#include "plugins/airlib/luftanlage.h"
#include "plugins/airlib/tests/luftanlagenjahr.h"
#include "plugins/basis/bilanzpruefsatz.h"

namespace {

class SAAir1Jahr : public LuftanlagenJahr {};

// The solar air heat enters the program's balance once, as the system's
// "E Solar Hzg" (the circuit's and the collector's enthalpy gains carry no
// kind), and leaves once, as the system's "E Lufthzg": the building counts
// only the heat of its heating water (its boiler heat), not its collector
// air. The boiler supplies that heat and keeps what its water gained.
TEST_F(SAAir1Jahr, EachHeatFlowIsCountedOnce) {
  TAbstractKomp& a = beispiel("TSAAir1", "Luftkollektoranlage");
  std::multimap<int, std::string> arten;
  sammleBilanzarten(a, arten);
  const std::multimap<int, std::string> erwartet = {
      {199, "Solaranlagen: E Solar Hzg"},
      {200, "Kessel: E-Kess"},
      {202, "Solaranlagen: E Lufthzg"},
      {202, "BuildingModels: E-Hzg"},
      {203, "Kessel: E-Kess Inhalt"},
  };
  EXPECT_EQ(arten, erwartet);
}

TEST_F(SAAir1Jahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  TAbstractKomp& a = beispiel("TSAAir1", "Luftkollektoranlage");
  double falscherSatz = 0;
  EXPECT_THROW(a.getparams(&falscherSatz), QuelException);
  for (size_t i = 0; i < SAAir1Plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    erwarteFremdeKlasseAbgelehnt(a, i);
  }
}

TEST_F(SAAir1Jahr, RunsAPlausibleYearInMinuteStepsThatBalancesAndRepeatsItself) {
  TAbstractKomp& a = beispiel("TSAAir1", "Luftkollektoranlage");
  int32_t zeitschritt = 6;
  a.geturkompdata(DatenIdZeitschritt, &zeitschritt);
  EXPECT_EQ(zeitschritt, 1);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);

  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& kreis = platz(LuftPlatzKreis);
  const double luft = kWh(a, "E Lufthzg");
  const double heizperiode = jahr(a, "Deckung Ges.") * 8.76;  // the mean power of the year [W] as kWh
  const double nutzung = quotient(a, "Nutzungsgrad");
  const double deckung = quotient(a, "Deckung Ges.");
  const double ventilator = jahr(kreis, "Vent.") * 8760.0;  // [h]
  RecordProperty("E_Lufthzg", std::to_string(luft));
  RecordProperty("Heizperiode", std::to_string(heizperiode));
  RecordProperty("Nutzungsgrad", std::to_string(nutzung));
  RecordProperty("Deckung_Ges", std::to_string(deckung));
  RecordProperty("Ventilatorstunden", std::to_string(ventilator));
  EXPECT_GT(luft, 1500.0);
  EXPECT_LT(luft, 2500.0);
  EXPECT_GT(heizperiode, 1500.0);
  EXPECT_LE(heizperiode, luft * 1.0001);
  EXPECT_GT(nutzung, 0.25);
  EXPECT_LT(nutzung, 0.42);
  EXPECT_GT(ventilator, 600.0);
  EXPECT_LT(ventilator, 2200.0);
  EXPECT_GT(deckung, 0.2);
  EXPECT_LT(deckung, 0.85);
  EXPECT_DOUBLE_EQ(kWh(a, "E Solar Hzg"), luft);
  EXPECT_DOUBLE_EQ(kWh(a, "E-Solar"), luft);
  EXPECT_NEAR(luft, kWh(platz(LuftPlatzGebaeude), "E-Luko"), 1e-6);

  // The balance check: the air's enthalpy gain against the building's
  // collector heat, which counts with a fixed heat capacity of air.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.02);
  EXPECT_GT(satz.Solarwaerme, 0.0);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 2.0);

  erwarteGleichenLauf(erste, minutenjahr());
}

// The year in the shipped template as the variant window loads it: the
// widest arrow is the largest flow, and the collector's balance closes.
TEST_F(SAAir1Jahr, TheYearFillsItsEnergyFlowTemplate) {
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("LK")), "EBS_LK.xml");
  TAbstractKomp& a = beispiel("TSAAir1", "Luftkollektoranlage");
  minutenjahr();
  keineMeldungen();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double groesste = *std::max_element(w.begin(), w.end());
  EXPECT_EQ(groesste, w[68]);  // the gross irradiation
  TEnergyBalanceSchema schema("");
  ladeSchablone(schema, a);
  ASSERT_TRUE(schema.HatDokument());
  EXPECT_EQ(ids(schema, "arrow"), (std::multiset<int>{1, 2, 3, 4, 5, 6, 10, 21, 66, 68, 69}));
  EXPECT_EQ(ids(schema, "graphic"), (std::multiset<int>{9, 19, 20, 21}));
  erwarteVollenPfeil(schema.Dokument().document_element());
  const std::vector<TSchemabilanz> bilanzen = schema.PruefeBilanzen();
  ASSERT_EQ(bilanzen.size(), 1u);
  EXPECT_LT(std::fabs(bilanzen[0].second.Wert), 0.01 * groesste) << bilanzen[0].first;
}

}  // namespace
