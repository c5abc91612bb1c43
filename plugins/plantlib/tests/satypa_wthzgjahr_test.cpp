// The type-A system with space heating through a heat exchanger as the
// program runs it: made through the module manager with its default
// components, on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows, and through the hourly quick run.
//
// Hand estimate:
// - the default heat demand on this weather (180 days with a daily mean
//   below 14 °C) is that of the other systems with space heating: 7,000 to
//   11,000 kWh over some 4,800 heating hours (6,000 to 12,000 allowed);
// - hot water as in the type-A example, 160 l a day at 50 °C: about
//   2,470 kWh;
// - the field of six square metres gives some 2,500 to 3,500 kWh a year,
//   most of it in summer to the hot-water store, whose fraction in the
//   type-A system lies between 0.65 and 0.95; the buffer takes a share of
//   the spring and autumn heat: "Deckung WW" between 0.5 and 0.9;
// - the buffer gives the heating a few hundred kWh (its return passes only
//   while the buffer is warmer than it) against 5,500 to 9,000 kWh of
//   demand: "Deckung Hzg" between 0.02 and 0.2;
// - together (1,500 .. 2,700 + 100 .. 1,200) over 9,000 .. 14,000 kWh of
//   heat: "Deckung Ges." between 0.15 and 0.4;
// - the hourly quick run gives each hour of the field to one side and steps
//   the buffer in six-minute passes with that hour's flow, its boiler
//   offering power by the hour: its total fraction within a few hundredths
//   of the minute run's; the buffer gets less of the field's hours, so its
//   heat to the heating is only roughly the minute run's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/satypa_wthzg.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypAWTHzgJahr : public AnlagenJahr {
 protected:
  TSAtypA_WTHzg& anlage() { return static_cast<TSAtypA_WTHzg&>(*m_anlage); }
  static TSAtypA_WTHzg& anlage(TAbstractKomp& k) { return static_cast<TSAtypA_WTHzg&>(k); }
};

TEST_F(SATypAWTHzgJahr, IsMadeWithItsEightPlacesThroughTheModuleManager) {
  TAbstractKomp& a = neueAnlage("Tsatypa_WThzg", "Heizung ueber WT");
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa_WThzg");
  EXPECT_EQ(k.Klassenindex, 7);
  EXPECT_EQ(k.Parametergroesse, 48);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  ASSERT_EQ(a.getUnterkomponenten().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), SATypAWTHzgPlaetze[i].Klassenname));
  }
  // The buffer's results carry its detail key; both tanks' loading lists
  // offer the tanks that fit.
  std::string schluessel;
  platz(HzgPlatzPuffer).getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  bool flag = false;
  std::string anzeige;
  platz(HzgPlatzPuffer).getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTO=0;WTU=0"), std::string::npos) << anzeige;
  platz(HzgPlatzSpeicher).getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTU=1;WTO=1"), std::string::npos) << anzeige;
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SATypAWTHzgJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& a = neueAnlage("Tsatypa_WThzg", "Heizung ueber WT");
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double heiz = jahr(platz(HzgPlatzHeizwaerme), "E-Heiz") / 1000;     // [kWh]
  const double ww = jahr(platz(HzgPlatzVerbraucher), "E-WW Vorg.") / 1000;  // [kWh]
  const double solarWW = jahr(a, "E Solar WW") / 1000;                        // [kWh]
  const double solarHzg = jahr(a, "E Solar Hzg") / 1000;                      // [kWh]
  const double kesselHzg = jahr(a, "E-Kess Hzg") / 1000;                      // [kWh]
  const double zusatz = jahr(a, "E-ZusatzHzg") / 1000;                        // [kWh]
  const double deckungWW = quotient(a, "Deckung WW");
  const double deckungHzg = quotient(a, "Deckung Hzg");
  const double deckungGes = quotient(a, "Deckung Ges.");
  RecordProperty("EHeiz_kWh", std::to_string(heiz));
  RecordProperty("EWWVorg_kWh", std::to_string(ww));
  RecordProperty("ESolarWW_kWh", std::to_string(solarWW));
  RecordProperty("ESolarHzg_kWh", std::to_string(solarHzg));
  RecordProperty("EKessHzg_kWh", std::to_string(kesselHzg));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("DeckungWW", std::to_string(deckungWW));
  RecordProperty("DeckungHzg", std::to_string(deckungHzg));
  RecordProperty("DeckungGes", std::to_string(deckungGes));

  EXPECT_GT(heiz, 6000.0);
  EXPECT_LT(heiz, 12000.0);
  EXPECT_NEAR(ww, 2470.0, 250.0);
  EXPECT_GT(deckungWW, 0.5);
  EXPECT_LT(deckungWW, 0.9);
  EXPECT_GT(deckungHzg, 0.02);
  EXPECT_LT(deckungHzg, 0.2);
  EXPECT_GT(deckungGes, 0.15);
  EXPECT_LT(deckungGes, 0.4);
  // The fraction counts the heat the boiler handed on, the auxiliary heat
  // what its burner put in: they differ by what the boiler's water holds at
  // the end of the year.
  EXPECT_NEAR(deckungGes, (solarWW + solarHzg) / (solarWW + solarHzg + zusatz), 1e-5);
  // The heat the circuits asked for came from the buffer and the boiler.
  EXPECT_NEAR(solarHzg + kesselHzg, heiz, 0.1 * heiz);

  TMainInfo info{};
  a.getmaininfo(info);
  EXPECT_NEAR(info.DeckungHzg, deckungHzg, 1e-12);
  EXPECT_EQ(info.ESolarHzg, jahr(a, "E Solar Hzg"));
  EXPECT_FALSE(info.Brennstoff.Name.str().empty()) << "the fuel block";
  EXPECT_GT(info.ESpeicherverluste, 0.0);

  Bilanzpruefsatz satz;
  a.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_GT(satz.Heizkreisenergie, 0.9 * heiz * 1000) << "the circuits delivered the demand";

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width; without a high-temperature circuit its arrow
  // hides and the other is centred.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A3.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  a.FillEnergieSchema(wurzel, info);
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
  EXPECT_STREQ(pfeil("22").attribute("visible").value(), "0");
  EXPECT_STREQ(pfeil("23").attribute("align").value(), "center");
  for (const char* id : {"18", "20", "21", "23"}) EXPECT_GT(pfeil(id).attribute("width").as_double(), 0.0) << id;

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: both services, the buffer by the hour.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double solarWWStunden = stunden[2] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungGes", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarWWStunden));
  RecordProperty("Stunden_ESolarHzg_kWh", std::to_string(solarStunden - solarWWStunden));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  RecordProperty("Stunden_EZusatzWW_kWh", std::to_string(stunden[5] / 1000));
  EXPECT_NEAR(deckungStunden, deckungGes, 0.05);
  EXPECT_NEAR(solarWWStunden, solarWW, 0.15 * solarWW);
  EXPECT_NEAR(solarStunden - solarWWStunden, solarHzg, 0.45 * solarHzg);
  EXPECT_NEAR(zusatzStunden, zusatz, 0.1 * zusatz);
}

// A component of another class is refused in every place, naming the
// place; the place keeps its component.
TEST_F(SATypAWTHzgJahr, RefusesAComponentOfAnotherClassInEveryPlace) {
  TStdSA& a = anlage(neueAnlage("Tsatypa_WThzg", "Heizung ueber WT"));
  const std::string verbraucher = std::string(::testing::TempDir()) + "verbraucher.kom";
  const std::string kessel = std::string(::testing::TempDir()) + "kessel.kom";
  SpeichereKomponentendatei(platz(HzgPlatzVerbraucher), verbraucher);
  SpeichereKomponentendatei(platz(HzgPlatzKessel), kessel);
  for (size_t i = 0; i < SATypAWTHzgPlaetze.size(); ++i) {
    SCOPED_TRACE(i);
    TAbstractKomp* vorher = a.getUnterkomponenten()[i].get();
    TAbstractKomp* k = vorher;
    try {
      a.ersetzeAusDatei(k, i == HzgPlatzVerbraucher ? kessel : verbraucher, false);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      const std::string text = "Platz " + std::to_string(i + 1) + " von \"Tsatypa_WThzg\"";
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
    EXPECT_EQ(a.getUnterkomponenten()[i].get(), vorher);
  }
}

// A minute computed again after a discarded pass gives what the first
// attempt gives: the exchange records and the boiler's request are
// registered with the step-state store.
TEST_F(SATypAWTHzgJahr, ARepeatedMinuteStartsFromTheFirstAttemptsState) {
  neueAnlage("Tsatypa_WThzg", "Heizung ueber WT");
  TStdSA& a = anlage();
  const std::vector<double> einmal = mittag(a, false);
  const std::vector<double> wiederholt = mittag(a, true);
  EXPECT_EQ(wiederholt, einmal);
}

}  // namespace
