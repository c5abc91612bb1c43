// The hot-water and pool system as the program runs it and as the example
// project holds it ("Warmwasser und Schwimmbad B1"): made through the
// module manager with its default consumer, collector field (6 m²),
// bivalent store, boiler, outdoor pool without auxiliary heating and heat
// exchanger, on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows.
//
// The bands against the shipped type-A example on the same loop, consumer
// and weather (hot-water fraction 0.890, 2,736 kWh of solar heat to hot
// water): the store has priority, so the system keeps most of that yield
// and the pool takes the summer's surplus.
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

constexpr size_t PlatzFeld = 2, PlatzBecken = 5;

class SASBTypAJahr : public AnlagenJahr {
 protected:
  TStdSA& neueB1() { return static_cast<TStdSA&>(neueAnlage("TSASB_typA", "Warmwasser und Schwimmbad B1")); }
};

TEST_F(SASBTypAJahr, IsMadeWithItsSevenPlacesAndRefusesAWrongClassInAny) {
  TStdSA& anlage = neueB1();
  const char* klassen[] = {"TWetter",      "TWarmwasserverbraucher", "TKollektorfelderSB1", "TWWspbiv",
                           "Tbrenner_mod", "TSchwimmbad",            "TexternerWt"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  Ladeinfo info;
  anlage.getladeinfoZeile(info);
  EXPECT_EQ(anlage.getKennungPtr()->Typ.str(), "B1");
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    if (i == 3)
      erwarteFremdeKlasseAbgelehnt(anlage, i, "Kessel", "Tbrenner_mod");
    else
      erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

TEST_F(SASBTypAJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB1();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SASBTypAJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TStdSA& anlage = neueB1();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckungWW = quotient(anlage, "Deckung WW");
  const double solarWW = jahr(anlage, "E Solar WW") / 1000;  // [kWh]
  const double solarSB = jahr(anlage, "E-SB Solar") / 1000;  // [kWh]
  const double tPool = quotient(platz(PlatzBecken), "T-SB mittl.");
  RecordProperty("DeckungWW", std::to_string(deckungWW));
  RecordProperty("ESolarWW_kWh", std::to_string(solarWW));
  RecordProperty("ESBSolar_kWh", std::to_string(solarSB));
  RecordProperty("EKKSP_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SP") / 1000));
  RecordProperty("EKKSB_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK->SB") / 1000));
  RecordProperty("TSB_mittel", std::to_string(tPool));
  RecordProperty("Nutzungsgrad", std::to_string(quotient(anlage, "Nutzungsgrad")));
  EXPECT_GE(deckungWW, 0.80);
  EXPECT_LE(deckungWW, 0.90);
  EXPECT_GE(solarWW, 2200.0);
  EXPECT_LE(solarWW, 2800.0);
  EXPECT_GE(solarSB, 300.0);
  EXPECT_LE(solarSB, 2500.0);
  EXPECT_GT(solarWW + solarSB, 2736.0) << "the pool adds to type A's hot-water yield";
  ErwarteNurInDerSaison(anlage, platz(PlatzBecken), "E-SB Solar");
  // The pool alone on that field keeps 23 °C in its season; the surplus
  // warms it by less than 2 K more.
  EXPECT_GE(tPool, 23.0);
  EXPECT_LE(tPool, 25.0);
  EXPECT_EQ(jahr(anlage, "Nachheizung an Schwimmbad"), 0.0) << "the example's pool has no auxiliary heating";

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->DeckungWW, deckungWW, 1e-12);
  EXPECT_TRUE(info->Nachheizungohne);
  EXPECT_FALSE(info->mitDeckungSB);

  auto doc = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B1.xml").c_str()));
  pugi::xml_node wurzel = doc->document_element();
  anlage.FillEnergieSchema(wurzel, *info);
  erwarteVollenPfeil(wurzel);
  EXPECT_EQ(wurzel.child("objects").find_child_by_attribute("arrow", "id", "42").attribute("visible").as_int(), 0);

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
