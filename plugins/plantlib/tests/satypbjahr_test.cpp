// The type-B system as the program runs it: made through the module
// manager with its default components, on the shipped weather of 45° N
// 8° E, through a whole year in 6-minute steps with hourly rows, and
// through the hourly quick run.
//
// Hand estimate beside the type-A system's (the same six collectors of
// 1 m² at 30° facing south, 160 l a day at 50 °C, about 2,450 kWh of hot
// water; type A: "Deckung WW" about 0.89, "E Solar WW" about 2,750 kWh):
// - the standby store is kept at the set temperature by the boiler all
//   year, so its losses (0.7 to 2 W/K at some 35 K above the room, 200 to
//   600 kWh) are the boiler's, and the solar store loses another 100 to
//   400 kWh at its lower mean temperature: 300 to 1,000 kWh together;
// - the draw takes from the solar store what reaches the standby store's
//   bottom: in summer the solar store runs above the standby store's set
//   temperature, so it carries the whole demand and the standby store's
//   losses with it; in winter only the preheat of the cold water. So the
//   solar heat to hot water is at most demand plus standby losses, some
//   2,800 kWh, and at least the summer half of it: 1,500 to 2,700 kWh;
// - its solar fraction counts the boiler's heat for the standby store's
//   losses in winter: (1,500 .. 2,700) / (2,450 + 300 .. 600) lies between
//   0.6 and 0.9, below the type-A system's, whose one store needs no
//   boiler heat at all in summer.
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
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypBJahr : public AnlagenJahr {
 protected:
  void keineMeldungen() {
    for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
    TFehlerliste fehler;
    m_anlage->sammleFehler(&fehler);
    for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  }
  // A result of the solar store, whose names carry its detail key.
  double solarJahr(const std::string& kurzname) {
    TAbstractKomp& s = platz(4);
    std::string schluessel;
    s.getDetailschluessel(schluessel);
    return jahr(s, KomponentenBezeichnung(kurzname, schluessel, s.getDetailindex()).c_str());
  }
};

TEST_F(SATypBJahr, IsMadeWithItsSixPlacesThroughTheModuleManager) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb", "Typ B");
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsatypb");
  EXPECT_EQ(k.Klassenindex, 3);
  EXPECT_EQ(k.Parametergroesse, 120);
  EXPECT_EQ(k.AnzahlUnterkomponenten, 6);
  const char* klassen[] = {"TWetter", "TWarmwasserverbraucher", "TKollektorfelder1", "TWWspmon", "TWWspmon",
                           "Tbrenner_mod"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_EQ(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]);
  }
  EXPECT_EQ(platz(3).getKennungPtr()->Name.str(), "WW-Bereitschaftsspeicher");
  EXPECT_EQ(platz(4).getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
  std::string schluessel;
  platz(4).getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "S");
  bool flag = false;
  std::string anzeige;
  platz(3).getAnzeigename(flag, anzeige, 255);
  EXPECT_NE(anzeige.find("WTU=1;WTO=0;Brenner=0"), std::string::npos) << anzeige;
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(SATypBJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& anlage = neueAnlage("Tsatypb", "Typ B");
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TMainInfo info{};
  anlage.getmaininfo(info);
  const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung WW");
  const double kk = jahr(platz(2), "E-KK") / 1000;             // [kWh]
  const double vBereitschaft = jahr(platz(3), "WV-SP") / 1000;  // [kWh]
  const double vSolar = solarJahr("WV-SP") / 1000;             // [kWh]
  const double bedarf = jahr(platz(1), "E-WW Vorg.") / 1000;   // [kWh]
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("EKK_kWh", std::to_string(kk));
  RecordProperty("WV_Bereitschaft_kWh", std::to_string(vBereitschaft));
  RecordProperty("WV_Solar_kWh", std::to_string(vSolar));
  RecordProperty("EWWVorg_kWh", std::to_string(bedarf));

  EXPECT_GT(deckung, 0.6);
  EXPECT_LT(deckung, 0.9);
  EXPECT_LT(deckung, 0.89) << "below the type-A system's";
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 2700.0);
  EXPECT_GT(vBereitschaft + vSolar, 300.0);
  EXPECT_LT(vBereitschaft + vSolar, 1000.0);
  EXPECT_NEAR(bedarf, 2450.0, 250.0);
  EXPECT_NEAR(jahr(platz(1), "E-TWW") / 1000, bedarf, 0.02 * bedarf) << "the stores delivered the draw";
  EXPECT_LT(solar, kk) << "the solar store loses some of the loop's heat";
  EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_EQ(info.ESolarWW, jahr(anlage, "E Solar WW"));
  EXPECT_NEAR(info.ESpeicherverluste / 1000, vBereitschaft + vSolar, 1e-9);
  EXPECT_FALSE(info.WWSp2ohne);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_NEAR(satz.Speicherverluste[1] / 1000, vSolar, 1e-9);

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width, the element's arrow hides.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A2.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  const pugi::xml_node objekte = wurzel.child("objects");
  double breiteste = 0.0;
  for (pugi::xml_node pfeil : objekte.children("arrow"))
    breiteste = std::max(breiteste, pfeil.attribute("width").as_double());
  EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
  for (int id : {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 69})
    EXPECT_TRUE(objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str())) << id;
  EXPECT_STREQ(objekte.find_child_by_attribute("arrow", "id", "13").attribute("visible").value(), "0");
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "16").attribute("width").as_double(), 0.0);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: zone models of both stores, no exchange.
  const Kurzbilanz stunden = stundenjahr();
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarStunden));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  EXPECT_NEAR(deckungStunden, deckung, 0.08);
  EXPECT_NEAR(solarStunden, solar, 0.15 * solar);
}

}  // namespace
