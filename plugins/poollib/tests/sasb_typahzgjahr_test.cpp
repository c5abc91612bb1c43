// The hot-water, heating and pool system as the program runs it and as the
// example project holds it ("Warmwasser, Heizung und Schwimmbad B3"): made
// through the module manager with its default consumer, heat demand,
// collector field (6 m²), bivalent store, boiler, heating circuits, heating
// buffer, outdoor pool without auxiliary heating and heat exchanger, on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps
// with hourly rows.
//
// The bands: the heating-only example puts 1,944 kWh of its 6 m² into a
// default heat demand of 10,516 kWh (0.185); here the field serves hot
// water first, then the buffer, then the pool, so the heating gets less and
// the pool the summer's surplus.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/tests/poolsaison.h"

namespace {

constexpr size_t PlatzHeizwaerme = 2, PlatzFeld = 3, PlatzHeizkreis = 6, PlatzBecken = 8;

class SASBTypAHzgJahr : public AnlagenJahr {
 protected:
  TStdSA& neueB3() {
    return static_cast<TStdSA&>(neueAnlage("TSASB_typAhzg", "Warmwasser, Heizung und Schwimmbad B3"));
  }
};

TEST_F(SASBTypAHzgJahr, IsMadeWithItsTenPlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB3();
  const char* klassen[] = {"TWetter",      "TWarmwasserverbraucher", "THeizwaerme",   "TKollektorfelderSB1",
                           "TWWspbiv",     "Tbrenner_mod",           "THeizkreis",    "Thzgpuffersp",
                           "TSchwimmbad",  "TexternerWt"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "B3");
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    if (i == 4)
      erwarteFremdeKlasseAbgelehnt(anlage, i, "Kessel", "Tbrenner_mod");
    else
      erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

TEST_F(SASBTypAHzgJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB3();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SASBTypAHzgJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TStdSA& anlage = neueB3();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckungWW = quotient(anlage, "Deckung WW");
  const double deckungHzg = quotient(anlage, "Deckung Hzg");
  const double solarWW = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
  const double solarHzg = jahr(anlage, "E Solar Hzg") / 1000;  // [kWh]
  const double solarSB = jahr(anlage, "E-SB Solar") / 1000;    // [kWh]
  const double tPool = quotient(platz(PlatzBecken), "T-SB mittl.");
  RecordProperty("DeckungWW", std::to_string(deckungWW));
  RecordProperty("DeckungHzg", std::to_string(deckungHzg));
  RecordProperty("DeckungSB", std::to_string(quotient(anlage, "Deckung-SB")));
  RecordProperty("DeckungGes", std::to_string(quotient(anlage, "Deckung Ges.")));
  RecordProperty("ESolarWW_kWh", std::to_string(solarWW));
  RecordProperty("ESolarHzg_kWh", std::to_string(solarHzg));
  RecordProperty("ESBSolar_kWh", std::to_string(solarSB));
  RecordProperty("EHeiz_kWh", std::to_string(jahr(platz(PlatzHeizwaerme), "E-Heiz") / 1000));
  RecordProperty("EKKWW_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK WW") / 1000));
  RecordProperty("EKKHzg_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK Hzg") / 1000));
  RecordProperty("EKKSB_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SB") / 1000));
  RecordProperty("TSB_mittel", std::to_string(tPool));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
  EXPECT_GE(deckungHzg, 0.02);
  EXPECT_LE(deckungHzg, 0.3);
  EXPECT_GE(deckungWW, 0.7);
  EXPECT_LE(deckungWW, 0.9);
  EXPECT_GE(solarSB, 200.0);
  EXPECT_LE(solarSB, 2500.0);
  ErwarteNurInDerSaison(anlage, platz(PlatzBecken), "E-SB Solar");
  EXPECT_EQ(jahr(anlage, "E-Kess SB"), 0.0) << "the example's pool has no auxiliary heating";
  EXPECT_GT(jahr(platz(PlatzHeizkreis), "E-HK HT") + jahr(platz(PlatzHeizkreis), "E-HK NT"), 0.0);

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungWW, deckungWW, 1e-12);
  EXPECT_NEAR(info->DeckungHzg, deckungHzg, 1e-12);
  EXPECT_FALSE(info->TrennungWW_hzg_nichtmgl) << "the report shows the hot-water fraction";
  EXPECT_FALSE(info->DeckungBezogenAufWW);
  EXPECT_TRUE(info->Nachheizungohne);
  EXPECT_FALSE(info->mitDeckungSB);

  // The example's circuits: only the high-temperature one.
  auto doc = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B3.xml").c_str()));
  pugi::xml_node wurzel = doc->document_element();
  anlage.FillEnergieSchema(wurzel, *info);
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](const char* id) { return objekte.find_child_by_attribute("arrow", "id", id); };
  EXPECT_EQ(pfeil("42").attribute("visible").as_int(), 0);
  const bool nurHT = jahr(platz(PlatzHeizkreis), "E-HK NT") == 0.0;
  RecordProperty("NurHT", nurHT ? "1" : "0");
  if (nurHT) {
    EXPECT_EQ(pfeil("23").attribute("visible").as_int(), 0);
    EXPECT_EQ(std::string(pfeil("22").attribute("align").as_string()), "center");
  }

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
