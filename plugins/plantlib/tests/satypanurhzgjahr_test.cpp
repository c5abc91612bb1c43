// The solar system for space-heating support as the program runs it: made
// through the module manager with its default components, on the shipped
// weather of 45° N 8° E, through a whole year in 6-minute steps with hourly
// rows.
//
// Hand estimate:
// - the default heat demand on this weather (180 days with a daily mean
//   below 14 °C, annual mean 13.6 °C, lowest hour −2.3 °C) is that of the
//   other systems with space heating: 7,000 to 11,000 kWh over some 4,800
//   heating hours (6,000 to 12,000 allowed);
// - the field of six square metres gives some 2,500 to 3,500 kWh in a year
//   with a load, most of it in summer; without hot water the buffer is full
//   and the collectors idle from May to September. In the heating season
//   some 500 kWh/m² reach the field; the buffer takes the circuits' return
//   at 25 to 35 °C, so the field works at 30 to 60 % and gives some 300 to
//   2,000 kWh against 6,000 to 12,000 kWh of demand: "Deckung Ges." between
//   0.03 and 0.2;
// - every kWh the circuits take passes the buffer and the boiler, so the
//   circuits' heat is the solar heat and the boiler's together, less what
//   the buffer lost.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/satypa_nurhzg.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypANurHzgJahr : public AnlagenJahr {
 protected:
  TSAtypA_Nur_Hzg& neueHeizungsanlage() {
    return static_cast<TSAtypA_Nur_Hzg&>(neueAnlage("TSAtypA_Nur_Hzg", "Nur Heizung"));
  }
};

TEST_F(SATypANurHzgJahr, IsMadeWithItsSixPlacesThroughTheModuleManager) {
  TSAtypA_Nur_Hzg& anlage = neueHeizungsanlage();
  const char* klassen[] = {"TWetter", "THeizwaerme", "TKollektorfelder1", "Tbrenner_mod", "THeizkreis",
                           "ThzgPuffersp"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_EQ(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]);
  }
  std::string schluessel;
  platz(NurHzgPlatzPuffer).getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  Ladeinfo zeilen;
  anlage.getladeinfoZeile(zeilen);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "A8");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A component of another class is refused in every place, naming the
// place; the place keeps its component.
TEST_F(SATypANurHzgJahr, RefusesAComponentOfAnotherClassInItsPlaces) {
  TSAtypA_Nur_Hzg& anlage = neueHeizungsanlage();
  const std::string datei = std::string(::testing::TempDir()) + "nurhzg_wetter.kom";
  SpeichereKomponentendatei(platz(NurHzgPlatzWetter), datei);
  for (size_t i = 1; i < 6; ++i) {
    SCOPED_TRACE(i);
    TAbstractKomp* vorher = anlage.getUnterkomponenten()[i].get();
    TAbstractKomp* k = vorher;
    try {
      anlage.ersetzeAusDatei(k, datei, false);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      const std::string text = "Platz " + std::to_string(i + 1) + " von \"TSAtypA_Nur_Hzg\"";
      EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
    }
    EXPECT_EQ(anlage.getUnterkomponenten()[i].get(), vorher);
  }
}

TEST_F(SATypANurHzgJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAtypA_Nur_Hzg& anlage = neueHeizungsanlage();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);
  // The default circuit has its low-temperature circuit only.
  EXPECT_EQ(anlage.Parameter().HeizkreisflagA, 0);
  EXPECT_EQ(anlage.Parameter().HeizkreisflagB, 1);

  const double heiz = jahr(platz(NurHzgPlatzHeizwaerme), "E-Heiz") / 1000;  // [kWh]
  const double solar = jahr(anlage, "E Solar Hzg") / 1000;                    // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;                   // [kWh]
  const double kreise = (jahr(platz(NurHzgPlatzHeizkreis), "E-HK HT") + jahr(platz(NurHzgPlatzHeizkreis), "E-HK NT")) /
                        1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung Ges.");
  RecordProperty("EHeiz_kWh", std::to_string(heiz));
  RecordProperty("ESolarHzg_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("DeckungGes", std::to_string(deckung));
  EXPECT_GT(heiz, 6000.0);
  EXPECT_LT(heiz, 12000.0);
  EXPECT_GT(deckung, 0.03);
  EXPECT_LT(deckung, 0.2);
  EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
  EXPECT_NEAR(kreise, solar + zusatz, 0.03 * kreise) << "the circuits take what buffer and boiler give";

  TMainInfo info{};
  info.EHeizstab = -1.0;
  anlage.getmaininfo(info);
  EXPECT_NEAR(info.DeckungGes, deckung, 1e-12);
  EXPECT_EQ(info.ESolarHzg, jahr(anlage, "E Solar Hzg"));
  EXPECT_GT(info.BrennstoffEinsparung, 0.0);
  EXPECT_FALSE(info.Brennstoff.Name.str().empty());
  EXPECT_TRUE(info.WWohne);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width; there is no circulation arrow; without
  // a high-temperature circuit its arrow hides and the other is centred.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A8.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
  for (const char* id : {"1", "2", "3", "4", "5", "6", "10", "18", "19", "20", "21", "22", "23", "69"})
    EXPECT_TRUE(pfeil(id)) << id;
  EXPECT_STREQ(pfeil("22").attribute("visible").value(), "0");
  EXPECT_STREQ(pfeil("23").attribute("align").value(), "center");
  EXPECT_GT(pfeil("23").attribute("width").as_double(), 0.0);
  EXPECT_GT(pfeil("20").attribute("width").as_double(), 0.0);
  EXPECT_GT(pfeil("21").attribute("width").as_double(), 0.0);
  EXPECT_FALSE(pfeil("9")) << "no circulation";

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // Without an hourly model the quick run is refused with its message.
  try {
    PruefeStundenmodell(anlage);
    ADD_FAILURE() << "the quick run is not refused";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("kein Stundenmodell"), std::string::npos) << e.what();
  }
}

}  // namespace
