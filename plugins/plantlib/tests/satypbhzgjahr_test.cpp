// The type-B system with space heating as the program runs it: made
// through the module manager with its default components, on the shipped
// weather of 45° N 8° E, through a whole year in 6-minute steps with hourly
// rows, and through the hourly quick run.
//
// Hand estimate:
// - the default heat demand on this weather (180 days with a daily mean
//   below 14 °C, annual mean 13.6 °C, lowest hour −2.3 °C) is the type-A
//   system's with space heating: 7,000 to 11,000 kWh over some 4,800
//   heating hours (6,000 to 12,000 allowed);
// - hot water as in the type-A example, 160 l a day at 50 °C: about
//   2,470 kWh;
// - the field of six square metres gives some 2,500 to 3,500 kWh a year,
//   most of it in summer, when the heating is off: the solar store takes it
//   as in the type-B system, whose hot-water fraction lies between 0.6 and
//   0.9; here the buffer takes a share of the spring and autumn heat and
//   the boiler serves the standby store through one loop with the heating,
//   so "Deckung WW" lies between 0.5 and 0.9;
// - in the heating season the field gives a few hundred kWh to the buffer,
//   against 5,500 to 9,000 kWh of demand: "Deckung Hzg" between 0.02 and
//   0.2;
// - together (1,500 .. 2,700 + 100 .. 1,200) over 9,000 .. 14,000 kWh of
//   heat: "Deckung Ges." between 0.15 and 0.4;
// - the hourly quick run has no exchange and its boiler offers power by the
//   hour: its totals within a few hundredths of the minute run's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/satypb_hzg.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypBHzgJahr : public AnlagenJahr {
 protected:
  const TSAtypB_Hzgdata& parameter() { return static_cast<TSAtypB_Hzg&>(*m_anlage).Parameter(); }
};

TEST_F(SATypBHzgJahr, IsMadeWithItsNinePlacesThroughTheModuleManager) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb_hzg", "Typ B mit Heizung");
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb_hzg");
  EXPECT_EQ(k.Klassenindex, 4);
  EXPECT_EQ(k.Parametergroesse, 136);
  const char* klassen[] = {"TWetter",  "TWarmwasserverbraucher", "THeizwaerme", "TKollektorfelder2WT", "TWWspmon",
                           "TWWspmon", "Tbrenner_mod",           "THeizkreis",  "ThzgPuffersp"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_EQ(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]);
  }
  std::string schluessel;
  platz(BHzgPlatzPuffer).getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SATypBHzgJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb_hzg", "Typ B mit Heizung");
  const auto& p = parameter();
  // The scheme shows no circuit pipes before the first run.
  EXPECT_EQ(p.Heizkreis1vorhanden, 0);
  EXPECT_EQ(p.Heizkreis2vorhanden, 0);

  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  // The default circuit has its low-temperature circuit only.
  EXPECT_EQ(p.Heizkreis1vorhanden, 0);
  EXPECT_EQ(p.Heizkreis2vorhanden, 1);

  const double heiz = jahr(platz(BHzgPlatzHeizwaerme), "E-Heiz") / 1000;     // [kWh]
  const double ww = jahr(platz(BHzgPlatzVerbraucher), "E-WW Vorg.") / 1000;  // [kWh]
  const double solarWW = jahr(anlage, "E Solar WW") / 1000;                  // [kWh]
  const double solarHzg = jahr(anlage, "E Solar Hzg") / 1000;                // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;                  // [kWh]
  const double deckungWW = quotient(anlage, "Deckung WW");
  const double deckungHzg = quotient(anlage, "Deckung Hzg");
  const double deckungGes = quotient(anlage, "Deckung Ges.");
  RecordProperty("EHeiz_kWh", std::to_string(heiz));
  RecordProperty("EWWVorg_kWh", std::to_string(ww));
  RecordProperty("ESolarWW_kWh", std::to_string(solarWW));
  RecordProperty("ESolarHzg_kWh", std::to_string(solarHzg));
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

  TMainInfo info{};
  anlage.getmaininfo(info);
  EXPECT_NEAR(info.DeckungHzg, deckungHzg, 1e-12);
  EXPECT_EQ(info.ESolarHzg, jahr(anlage, "E Solar Hzg"));
  EXPECT_FALSE(info.Brennstoff.Name.str().empty()) << "the fuel block";

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width; without a high-temperature circuit its arrow
  // hides and the other is centred.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A4.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  const pugi::xml_node objekte = wurzel.child("objects");
  double breiteste = 0.0;
  for (pugi::xml_node pfeil : objekte.children("arrow"))
    breiteste = std::max(breiteste, pfeil.attribute("width").as_double());
  EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
  for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 69})
    EXPECT_TRUE(objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str())) << id;
  const pugi::xml_node p22 = objekte.find_child_by_attribute("arrow", "id", "22");
  const pugi::xml_node p23 = objekte.find_child_by_attribute("arrow", "id", "23");
  EXPECT_STREQ(p22.attribute("visible").value(), "0");
  EXPECT_STREQ(p23.attribute("align").value(), "center");
  EXPECT_GT(p23.attribute("width").as_double(), 0.0);
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "18").attribute("width").as_double(), 0.0);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: the stores' zone models, no exchange, the boiler
  // offering power by the hour.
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
  EXPECT_NEAR(solarStunden, solarWW + solarHzg, 0.15 * (solarWW + solarHzg));
  EXPECT_NEAR(zusatzStunden, zusatz, 0.1 * zusatz);
}

}  // namespace
