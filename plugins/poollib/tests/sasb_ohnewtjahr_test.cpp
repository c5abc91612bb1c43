// The pool system whose water flows through the collectors as the program
// runs it and as the example project holds it ("Schwimmbad B6"): made
// through the module manager with its default collector field (6 m²) and
// the default outdoor pool (30 m², 2 m deep, 22 °C set, season 15 May to 15
// September with a 10-day lead), on the shipped weather of 45° N 8° E,
// through a whole year in 6-minute steps with hourly rows.
//
// Estimate from the pool's formulas on that year's hours with a stand-in
// for the default loop (6 m², eta0 0.8, a1 3.5 W/(m² K)) taking the pool's
// water: about 3,400 kWh into the pool, which raises the mean in-season
// temperature from about 23 °C (the pool alone) to about 25 °C. The field's
// irradiation counts all year, the pool's solar heat only while it takes
// the stream, so the annual system efficiency is well below the loop's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/stdsa.h"
#include "plugins/plantlib/tests/anlagenjahr.h"
#include "plugins/poollib/schwimmbadparameter.h"

namespace {

constexpr size_t PlatzFeld = 1, PlatzBecken = 2;

class SAsbOhneWTJahr : public AnlagenJahr {
 protected:
  TStdSA& neueB6() { return static_cast<TStdSA&>(neueAnlage("Tsasb_ohneWT", "Schwimmbad B6")); }
  // A double of the pool's parameter block, read and written as bytes.
  uint8_t* poolbytes(size_t versatz) {
    return dynamic_cast<TUrKomp&>(platz(PlatzBecken)).Parameterbytes().data() + versatz;
  }
  double poolwert(size_t versatz) {
    double w = 0;
    std::memcpy(&w, poolbytes(versatz), sizeof w);
    return w;
  }
  void setzePoolwert(size_t versatz, double w) { std::memcpy(poolbytes(versatz), &w, sizeof w); }
};

TEST_F(SAsbOhneWTJahr, IsMadeWithWeatherFieldAndPool) {
  TStdSA& anlage = neueB6();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "Tsasb_ohneWT");
  EXPECT_EQ(int32_t{k.Klassenindex}, 1);
  EXPECT_EQ(int32_t{k.AnzahlUnterkomponenten}, 3);
  const char* klassen[] = {"TWetter", "TKollektorfelder1", "TSchwimmbad"};
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr);
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), klassen[i]));
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A component of another class in any place is refused with the place named.
TEST_F(SAsbOhneWTJahr, RefusesAWrongClassInAnyPlace) {
  TStdSA& anlage = neueB6();
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    erwarteFremdeKlasseAbgelehnt(anlage, i);
  }
}

// A minute computed again in one-minute passes, as the year loop does when
// a component asks for finer steps, gives the state of the minute computed
// only so: the system's, the field's and the pool's records are restored.
TEST_F(SAsbOhneWTJahr, ARepeatedMinuteGivesTheSameState) {
  TStdSA& anlage = neueB6();
  const std::vector<double> einmal = mittag(anlage, false);
  const std::vector<double> wiederholt = mittag(anlage, true);
  EXPECT_EQ(wiederholt, einmal);
}

TEST_F(SAsbOhneWTJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  // The pool alone: the same system whose pool never takes the stream.
  neueB6();
  setzePoolwert(offsetof(SchwimmbadParameter, tMax), -100.0);
  minutenjahr();
  const double tAllein = quotient(platz(PlatzBecken), "T-SB mittl.");
  EXPECT_EQ(jahr(*m_anlage, "E-SB Solar"), 0.0);
  RecordProperty("TSB_allein", std::to_string(tAllein));

  TStdSA& anlage = neueB6();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = jahr(anlage, "E-SB Solar") / 1000;  // [kWh]
  const double tMittel = quotient(platz(PlatzBecken), "T-SB mittl.");
  const double ueber20 = poolwert(offsetof(SchwimmbadParameter, anteilUeber20));
  const double nutzungsgrad = quotient(anlage, "Nutzungsgrad");
  RecordProperty("ESBSolar_kWh", std::to_string(solar));
  RecordProperty("TSB_mittel", std::to_string(tMittel));
  RecordProperty("SBTempueber20", std::to_string(ueber20));
  RecordProperty("Nutzungsgrad", std::to_string(nutzungsgrad));
  RecordProperty("EKK_kWh", std::to_string(jahr(platz(PlatzFeld), "E-KK") / 1000));
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4500.0);
  // Only in the season with its lead (5 May to 15 September).
  const Ergrec& e = *anlage.findeErgrecKurz("E-SB Solar");
  for (int m : {0, 1, 2, 3, 9, 10, 11}) EXPECT_EQ(double{e.Monat[m]}, 0.0) << "month " << m + 1;
  for (int m : {5, 6, 7}) EXPECT_GT(double{e.Monat[m]}, 0.0) << "month " << m + 1;
  EXPECT_GT(tMittel, 23.5);
  EXPECT_LT(tMittel, 27.0);
  EXPECT_GT(tMittel, tAllein) << "the collectors warm the pool";
  EXPECT_GE(ueber20, 0.85);
  EXPECT_GT(nutzungsgrad, 0.1);
  EXPECT_LT(nutzungsgrad, 0.5);

  // The check measures what it names: the field's heat against what the
  // stream brought into the pool.
  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << double{satz.EnergieEin} << " Wh, out " << double{satz.EnergieAus} << " Wh";

  auto info = std::make_unique<TMainInfo>();
  anlage.getmaininfo(*info);
  EXPECT_NEAR(info->Nutzungsgrad, nutzungsgrad, 1e-12);
  EXPECT_GT(info->BrennstoffEinsparung, 0.0);
  EXPECT_TRUE(info->WWohne);
  EXPECT_TRUE(info->Nachheizungohne);

  // The energy-flow picture through the shipped template: the largest
  // arrow gets the full width, the boiler and its arrows are hidden.
  TEnergiebilanz w{};
  anlage.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_DOUBLE_EQ(w[3], w[38] + w[5] + w[4]);
  auto doc = std::make_unique<pugi::xml_document>();
  ASSERT_TRUE(doc->load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B6.xml").c_str()));
  pugi::xml_node wurzel = doc->document_element();
  anlage.FillEnergieSchema(wurzel, *info);
  erwarteVollenPfeil(wurzel);
  const auto sichtbar = [&](const char* art, const char* id) {
    return wurzel.child("objects").find_child_by_attribute(art, "id", id).attribute("visible").as_int();
  };
  EXPECT_EQ(sichtbar("graphic", "5"), 0);
  EXPECT_EQ(sichtbar("arrow", "10"), 0);
  EXPECT_EQ(sichtbar("arrow", "42"), 0);
  EXPECT_EQ(sichtbar("arrow", "39"), 1);
  EXPECT_EQ(sichtbar("graphic", "10"), 1);

  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";
  if (zweite != erste) {
    size_t i = 0;
    while (i < erste.size() && erste[i] == zweite[i]) ++i;
    const size_t a = erste.rfind('\n', i);
    ADD_FAILURE() << erste.substr(0, erste.find('\n')) << "\n" << erste.substr(a, 400) << "\n----\n" << zweite.substr(a, 400);
  }

  // Without an hourly model of the pool the hourly quick run is refused.
  EXPECT_THROW(PruefeStundenmodell(anlage), std::runtime_error);
}

}  // namespace
