// The firm system GAC1 as the program runs it: made through the module
// manager with its default components, on the shipped weather of 45° N
// 8° E, through a whole year in 6-minute steps with hourly rows.
//
// Hand estimate: hot water 160 l a day at 50 °C, 2,468 kWh at the tap;
// the heat demand's default building asks 10,516 kWh of heating on this
// weather; with some 1,000 kWh of store losses the station delivers about
// 13,984 kWh. The field's 6 m² bring 1,500 to 3,600 kWh of solar heat
// through the store and the station (the type-A system on the same field
// delivers 2,736 kWh to hot water alone), so "Deckung Ges." lies between
// 1,500 / 13,984 = 0.107 and 3,600 / 13,984 = 0.257, within 0.1 to 0.27;
// the summer's heat goes to hot water alone, so "Deckung WW" is above it.
// Every heat flow is counted once, so both balances close within 1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/sagac1.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

class SAGAC1Jahr : public GrossanlagenJahr {
 protected:
  TSAGAC1& beispiel() {
    auto& a = static_cast<TSAGAC1&>(neueAnlage("TSAGAC1", "Firmensystem GAC1"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
};

TEST_F(SAGAC1Jahr, IsMadeWithItsPlacesThroughTheModuleManager) {
  TSAGAC1& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  erwartePlatzklassen(a, SAGAC1Plaetze, GAC1PlatzLeer);
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  const std::string text = berichtstext(a);
  EXPECT_NE(text.find("Solaranlage mit bivalenten Warmwasserspeicher zur Trinkwarmwasserbereitung."), std::string::npos)
      << text;
}

// The field supplies the solar heat once (199), the station's boiler the
// auxiliary heat (200); hot water and the station's heating circuit are
// used once (202); the system's own records repeat none of them.
TEST_F(SAGAC1Jahr, EachHeatFlowIsCountedOnce) {
  TSAGAC1& a = beispiel();
  std::multimap<int, std::string> arten;
  sammleBilanzarten(a, arten);
  EXPECT_EQ(arten.count(199), 1u);
  EXPECT_EQ(arten.find(199)->second, "kollektorfelder1: E-KK");
  EXPECT_EQ(arten.count(200), 1u);
  EXPECT_EQ(arten.find(200)->second, "Kessel: E-Kess");
  std::multimap<int, std::string> genutzt;
  for (const auto& [art, name] : arten)
    if (art == 202) genutzt.emplace(art, name);
  EXPECT_EQ(genutzt,
            (std::multimap<int, std::string>{
                {202, "Warmwasserverbraucher: E-TWW"}, {202, "Heizkreis: E-HK HT"}, {202, "Heizkreis: E-HK NT"}}));
  bool zirkulation = false;
  for (const auto& [art, name] : arten) zirkulation |= art == 201 && name == "Warmwasserverbraucher: E-Zirk";
  EXPECT_TRUE(zirkulation);
  for (const auto& e : a.getErgrecListe()) EXPECT_EQ(int{e->Bilanzkategorie}, 0) << e->Kurzname.str();
}

// A record of the wrong size is refused; so is a component of another
// class in any place, with the place named.
TEST_F(SAGAC1Jahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  TSAGAC1& a = beispiel();
  erwarteSatzUndPlatzpruefung(a, GAC1PlatzLeer);
}

TEST_F(SAGAC1Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAGAC1& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  // The field's heat into the store is no column of the file.
  EXPECT_EQ(erste.find("Koll an Puff"), std::string::npos);

  const double gesamt = quotient(a, "Deckung Ges.");
  const double deckungWW = quotient(a, "Deckung WW");
  RecordProperty("Deckung_Ges", std::to_string(gesamt));
  RecordProperty("Deckung_WW", std::to_string(deckungWW));
  RecordProperty("E_Solar_WW", std::to_string(kWh(a, "E Solar WW")));
  RecordProperty("E_Solar_Hzg", std::to_string(kWh(a, "E Solar Hzg")));
  RecordProperty("E_ZusatzHzg", std::to_string(kWh(a, "E-ZusatzHzg")));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(a, "Nutzungsgrad")));
  EXPECT_GT(gesamt, 0.1);
  EXPECT_LT(gesamt, 0.27);
  EXPECT_GT(deckungWW, gesamt);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  RecordProperty("Bilanz", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  const TBilanzpruefung pruefung = fensterbilanz(a);
  RecordProperty("Bilanzfenster", std::to_string(pruefung.RelativerFehler));
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  EXPECT_EQ(pruefung.Meldung, "");

  // The saving counts the station's solar heat to hot water and heating
  // over the efficiency the summary names, in the station's fuel.
  TMainInfo info{};
  a.getmaininfo(info);
  const double solar = info.ESolarWW + info.ESolarHzg;
  EXPECT_GT(info.BrennstoffEinsparung, 0.0);
  EXPECT_GT(info.EinsparungNutzungsgrad, 0.3);
  EXPECT_LE(info.EinsparungNutzungsgrad, 1.1);
  const double faktor = info.Brennstoff.Einheitencode == 1 ? 1.0 : 1.0 / 3600.0;
  EXPECT_NEAR(info.BrennstoffEinsparung * info.EinsparungHeizwert * faktor * info.EinsparungNutzungsgrad, solar,
              1e-3 * solar);

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

}  // namespace
