// The buffer-store system with three connections as the program runs it:
// made through the module manager with its default components as the
// bundled example (one loop of six 1 m² collectors), on the shipped weather
// of 45° N 8° E, through a whole year in 6-minute steps with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C, about 2,470 kWh, with the circulation;
// - six square metres at 45° N take some 10,000 kWh a year; the collector
//   loop charges the solar store, which only preheats the returns of
//   station, circulation and heating (20 to 45 °C) on their way to the
//   boiler store: the collectors work cool all year, and in summer the
//   solar store is limited by the returns it takes, so the loop gives
//   1,500 to 4,600 kWh ("E-SK", 250 to 770 kWh per m²) and the consumers
//   draw that less the solar store's losses and what it keeps: "E-Solar"
//   at most "E-SK" and at least half of it;
// - solar over solar + boiler heat (some 14,000 kWh with both stores'
//   losses): "Deckung Ges." between 0.05 and 0.35.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAPufferspeicher3Jahr : public AnlagenJahr {
 protected:
  // The example's variant: the defaults, and one loop of the six a new
  // circuit holds.
  TSAPufferspeicher3anbindungen& beispiel() {
    auto& a = static_cast<TSAPufferspeicher3anbindungen&>(
        neueAnlage("TSAPufferspeicher3anbindungen", "Pufferspeicher mit drei Anbindungen"));
    a.setzedefaultwerte(0, nullptr);
    for (int i = 0; i < 6; ++i) a.kollektorkreisentfernen();
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
  // The system's own balance check, with the heat the collector loop gave,
  // and the balance window's, every heat flow counted once (both stores'
  // losses and contents among them): each below 1 %.
  void erwarteBilanz(TSAPufferspeicher3anbindungen& a) {
    Bilanzpruefsatz satz{};
    a.bilanzpruefen(&satz);
    RecordProperty("Bilanz", std::to_string(satz.RelativeDifferenz));
    EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
    const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
    RecordProperty("Bilanzfenster", std::to_string(pruefung.RelativerFehler));
    EXPECT_EQ(pruefung.Meldung, "");
    EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  }
};

TEST_F(SAPufferspeicher3Jahr, IsMadeWithItsNinePlacesThroughTheModuleManager) {
  TSAPufferspeicher3anbindungen& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SAPufferspeicher3Plaetze[i].Klassenname))
        << i;
  }
  std::string solar, kesselseite;
  a.pufferspeicher->getDetailschluessel(solar);
  a.KesselPufferSpeicher->getDetailschluessel(kesselseite);
  EXPECT_EQ(solar, "S");
  EXPECT_EQ(kesselseite, "P");
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "C5");
  ASSERT_NE(a.getkollektorkreis1_obj(), nullptr);
  EXPECT_EQ(a.getkollektorkreis2_obj(), nullptr);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SAPufferspeicher3Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPufferspeicher3anbindungen& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), sk = kWh(a, "E-SK"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  const double teile = kWh(a, "E-SolarHzg") + kWh(a, "E-SolarTWW") + kWh(a, "E-SolarZirk");
  const double kessel = kWh(*a.kessel, "E-Kess");
  RecordProperty("E-Solar", std::to_string(solar));
  RecordProperty("E-SK", std::to_string(sk));
  RecordProperty("Deckung", std::to_string(deckung));

  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(sk, 1500.0);
  EXPECT_LT(sk, 4600.0);
  EXPECT_LE(solar, sk);
  EXPECT_GT(solar, 0.5 * sk);
  EXPECT_NEAR(teile, solar, 1e-6 * solar);
  EXPECT_GT(deckung, 0.05);
  EXPECT_LT(deckung, 0.35);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);
  erwarteBilanz(a);

  // The energy-balance record: the solar store's losses in entry 7.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[7], jahr(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "S", 0).c_str()));
  EXPECT_DOUBLE_EQ(w[10], kessel * 1000.0);
  // "C5" has no energy-flow template, so neither picture nor report part;
  // its record fills the buffer systems' template all the same.
  TEnergyBalanceSchema programmschema("");
  programmschema.Schablonenordner = std::string(QUEL_PROGRAMM_DIR) + "/Reports/";
  programmschema.LadeAnlagenschablone(a, TMainInfo{});
  EXPECT_FALSE(programmschema.HatDokument());
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A12.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  erwarteVollenPfeil(wurzel);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

// With a circulation at the consumer (the example has none) the station
// leaves it to the exchanger, which takes the circulation's heat from the
// boiler store's top and returns its water into the solar store.
TEST_F(SAPufferspeicher3Jahr, TheCirculationRunsThroughTheExchanger) {
  constexpr size_t VerbraucherZirkulation = 24;  // the consumer's block: a circulation loop exists
  TSAPufferspeicher3anbindungen& a = beispiel();
  TAbstractKomp& verbraucher = *a.FWstation->getUnterkomponenten().front();
  dynamic_cast<TUrKomp&>(verbraucher).Parameterbytes()[VerbraucherZirkulation] = 1;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  const double zirkulation = kWh(verbraucher, "E-Zirk"), tauscher = kWh(*a.WT_zirk, "E-WT");
  RecordProperty("E-Zirk", std::to_string(zirkulation));
  RecordProperty("E-SolarZirk", std::to_string(kWh(a, "E-SolarZirk")));
  EXPECT_GT(zirkulation, 300.0);
  EXPECT_NEAR(tauscher, zirkulation, 0.01 * zirkulation);
  EXPECT_GT(kWh(a, "E-SolarZirk"), 0.0);
  EXPECT_LT(kWh(a, "E-SolarZirk"), zirkulation);
  erwarteBilanz(a);
}

}  // namespace
