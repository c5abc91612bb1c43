// The air system with hot water as the program makes it, the bundled
// example "Luftkollektoranlage mit Warmwasser": the air heating system's
// collectors, building and boiler with the standard consumer (160 l a day
// at 50 °C, no circulation) and bivalent store, through a whole year
// in one-minute steps with hourly rows, beside the air heating system's.
//
// Hand estimate (the collector side as in saair1jahr_test.cpp):
// - the building takes the collector air in heating mode as without hot
//   water; the store gets it when the building does not, mostly in the
//   summer window (1,434 kWh on the collectors then) and on the mild
//   hours of the heating period, while the store is below 60 °C;
// - the consumer's hot water, some 2,470 kWh a year and
//   some 640 kWh in the summer window, with the store's losses: "E Solar
//   WW" between 300 and 1,300 kWh (a store that gets air collector heat at
//   some 20 to 45 °C in the loop, no more than the draw and the losses
//   take);
// - "Deckung WW" = that over the hot-water demand of some 2,470 kWh: 0.1 to
//   0.55, below the type-A example's 0.890 with water collectors;
// - "E Lufthzg" not above the air heating system's: air that heats the
//   store does not heat the building.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/ordner.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/airlib/tests/luftanlagenjahr.h"
#include "plugins/basis/bilanzpruefsatz.h"

namespace {

class SAAirTWWJahr : public LuftanlagenJahr {
 protected:
  TAbstractKomp& beispiel() { return LuftanlagenJahr::beispiel("TSAAirTWW", "Luftkollektoranlage mit Warmwasser"); }
};

// The solar air heat enters once, as the system's "E Solar Hzg" and "E
// Solar WW", and leaves as the system's "E Lufthzg" and through the store
// as the consumer's hot water; the exchanger's heat into the store carries
// no kind, the heat it could not pass is a loss. The store's element would
// supply its heat.
TEST_F(SAAirTWWJahr, EachHeatFlowIsCountedOnce) {
  TAbstractKomp& a = beispiel();
  std::multimap<int, std::string> arten;
  sammleBilanzarten(a, arten);
  const std::multimap<int, std::string> erwartet = {
      {199, "Solaranlagen: E Solar Hzg"},
      {199, "Solaranlagen: E Solar WW"},
      {200, "Kessel: E-Kess"},
      {200, "WWspbiv: E-el HS"},
      {201, "Warmwasserverbraucher: E-Zirk"},
      {201, "WWspbiv: WV-SP"},
      {201, "externerWT: WV-WT"},
      {202, "Solaranlagen: E Lufthzg"},
      {202, "BuildingModels: E-Hzg"},
      {202, "Warmwasserverbraucher: E-TWW"},
      {203, "Kessel: E-Kess Inhalt"},
      {203, "WWspbiv: E-SP Inhalt"},
  };
  EXPECT_EQ(arten, erwartet);
}

TEST_F(SAAirTWWJahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  TAbstractKomp& a = beispiel();
  double falscherSatz = 0;
  EXPECT_THROW(a.getparams(&falscherSatz), QuelException);
  for (size_t i = 0; i < SAAirTWWPlaetze.size(); ++i) {
    SCOPED_TRACE(i);
    if (i == LuftPlatzSpeicher)
      erwarteFremdeKlasseAbgelehnt(a, i, "Kessel", "Tbrenner_mod");
    else
      erwarteFremdeKlasseAbgelehnt(a, i);
  }
}

TEST_F(SAAirTWWJahr, RunsAPlausibleYearInMinuteStepsThatBalancesAndRepeatsItself) {
  TAbstractKomp& luft = LuftanlagenJahr::beispiel("TSAAir1", "Luftkollektoranlage");
  minutenjahr();
  const double ohneWarmwasser = kWh(luft, "E Lufthzg");

  TAbstractKomp& a = beispiel();
  int32_t zeitschritt = 6;
  a.geturkompdata(DatenIdZeitschritt, &zeitschritt);
  EXPECT_EQ(zeitschritt, 1);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double lufthzg = kWh(a, "E Lufthzg");
  const double solarWW = kWh(a, "E Solar WW");
  const double deckungWW = quotient(a, "Deckung WW");
  RecordProperty("E_Lufthzg", std::to_string(lufthzg));
  RecordProperty("E_Solar_WW", std::to_string(solarWW));
  RecordProperty("Deckung_WW", std::to_string(deckungWW));
  EXPECT_LE(lufthzg, ohneWarmwasser);
  EXPECT_GT(solarWW, 300.0);
  EXPECT_LT(solarWW, 1300.0);
  EXPECT_GT(deckungWW, 0.1);
  EXPECT_LT(deckungWW, 0.55);
  EXPECT_DOUBLE_EQ(kWh(a, "E-Solar"), lufthzg + solarWW);
  // The store got the air's heat through the exchanger.
  EXPECT_NEAR(kWh(platz(LuftPlatzWT), "E-WT"), solarWW, 0.05 * solarWW);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.02);
  EXPECT_GT(satz.WWEnergie, 0.0);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 2.0);

  erwarteGleichenLauf(erste, minutenjahr());
}

// The year in the shipped template: the widest arrow is the largest flow,
// the circulation's arrow shows only when the consumer lost heat in it (the
// example has no circulation), and the collector's and the store's
// balances close.
TEST_F(SAAirTWWJahr, TheYearFillsItsEnergyFlowTemplate) {
  EXPECT_EQ(EBSSchablonendatei(AnlagentypNummer("LK-TWW")), "EBS_LK-TWW.xml");
  TAbstractKomp& a = beispiel();
  minutenjahr();
  keineMeldungen();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const double groesste = *std::max_element(w.begin(), w.end());
  TEnergyBalanceSchema schema("");
  ladeSchablone(schema, a);
  ASSERT_TRUE(schema.HatDokument());
  EXPECT_EQ(ids(schema, "arrow"), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 21, 66, 68, 69}));
  EXPECT_EQ(ids(schema, "graphic"), (std::multiset<int>{3, 4, 9, 19, 20, 21}));
  erwarteVollenPfeil(schema.Dokument().document_element());
  EXPECT_STREQ(schema.Objekte().find_child_by_attribute("arrow", "id", "9").attribute("visible").value(),
               w[8] != 0.0 ? "1" : "0");
  for (const TSchemabilanz& b : schema.PruefeBilanzen()) EXPECT_LT(std::fabs(b.second.Wert), 0.01 * groesste) << b.first;
}

}  // namespace
