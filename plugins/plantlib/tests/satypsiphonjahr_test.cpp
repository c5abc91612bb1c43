// The thermosiphon system as the program runs it: created through the
// module manager from the built plug-ins with its default components (the
// gravity loop with two collectors, the store in the attic, the heater
// after it), on the shipped weather of 45° N 8° E, through a whole year in
// 6-minute steps with hourly rows, and through the hourly quick run.
//
// Hand estimate of the defaults: two flat-plate collectors of 1 m² at 30°
// facing south, 160 l a day at 50 °C, a bivalent store of 0.3 m³ with 5 cm
// of insulation in an attic of 5 °C in February and 25 °C in August, the
// once-through heater lifting the drawn water to 50 °C:
// - hot-water demand as the type-A system's: about 2,450 kWh a year;
// - irradiation on the plane: about 1,700 kWh/(m² a), 3,400 kWh on the
//   field. The field is small for its draw (80 l per m² and day), and the
//   heater after the store leaves the store to the sun alone, so the store
//   stays near the cold water: with 15 to 25 K between collector and air at
//   some 600 W/m² a flat plate works at 0.8 − 3.5 × 20 / 600 ≈ 0.65 while
//   it runs, on some 70 % of the irradiation: 0.4 to 0.55 over the year,
//   1,400 to 1,900 kWh from the loop;
// - store losses: 0.8 W/(m² K) over some 2.5 m² and its connections,
//   2.5 to 3 W/K at 10 to 20 K over the attic: 200 to 500 kWh;
// - the solar heat is what the store hands the draw (the heater tops it
//   up): the loop's heat less the losses, 900 to 1,700 kWh.
// So "Deckung WW" between 0.35 and 0.7 and the solar heat between 900 and
// 1,700 kWh.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SATypSiphonJahr : public AnlagenJahr {};

TEST_F(SATypSiphonJahr, TheExampleRunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TAbstractKomp& anlage = neueAnlage("TsaTypSiphon", "Thermosiphon");
  ASSERT_EQ(anlage.getUnterkomponenten().size(), 5u);
  for (size_t i = 0; i < 5; ++i) ASSERT_NE(anlage.getUnterkomponenten()[i], nullptr) << i;
  EXPECT_TRUE(static_cast<TStdSA&>(anlage).istThermosiphon());

  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TMainInfo info{};
  anlage.getmaininfo(info);
  const double solar = jahr(anlage, "E Solar WW") / 1000;    // [kWh]
  const double zusatz = jahr(anlage, "E-ZusatzHzg") / 1000;  // [kWh]
  const double deckung = quotient(anlage, "Deckung WW");
  const double kreis = jahr(platz(2), "E-KK") / 1000;          // [kWh]
  const double verluste = jahr(platz(3), "WV-SP") / 1000;      // [kWh]
  const double bedarf = jahr(platz(1), "E-WW Vorg.") / 1000;   // [kWh]
  RecordProperty("DeckungWW", std::to_string(deckung));
  RecordProperty("ESolarWW_kWh", std::to_string(solar));
  RecordProperty("EZusatz_kWh", std::to_string(zusatz));
  RecordProperty("EKK_kWh", std::to_string(kreis));
  RecordProperty("Speicherverluste_kWh", std::to_string(verluste));
  EXPECT_GT(deckung, 0.35);
  EXPECT_LT(deckung, 0.7);
  EXPECT_GT(solar, 900.0);
  EXPECT_LT(solar, 1700.0);
  EXPECT_GT(verluste, 200.0);
  EXPECT_LT(verluste, 500.0);
  EXPECT_NEAR(bedarf, 2450.0, 250.0);
  EXPECT_LT(solar, kreis) << "the store loses part of the loop's heat";
  EXPECT_NEAR(deckung, solar / (solar + zusatz), 1e-9);
  EXPECT_TRUE(info.thermosyphonanlage);
  EXPECT_NEAR(info.DeckungWW, deckung, 1e-12);
  EXPECT_GT(info.BrennstoffEinsparung, 0.0);
  EXPECT_EQ(info.ESolarWW, solar * 1000);
  EXPECT_GT(info.Energiebilanz[34], 0.0) << "the heater's heat with scheme A7";

  Bilanzpruefsatz satz;
  anlage.bilanzpruefen(&satz);
  RecordProperty("Bilanz_relativ", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01)
      << "in " << satz.EnergieEin << " Wh, out " << satz.EnergieAus << " Wh";
  EXPECT_GT(satz.EnergieEin, 1e6);

  // The energy-flow picture of the shipped schema.
  pugi::xml_document schema;
  ASSERT_TRUE(schema.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A7.xml").c_str()));
  pugi::xml_node wurzel = schema.document_element();
  anlage.FillEnergieSchema(wurzel, info);
  erwarteVollenPfeil(wurzel);
  const pugi::xml_node objekte = wurzel.child("objects");
  EXPECT_STREQ(objekte.find_child_by_attribute("graphic", "id", "9").attribute("visible").value(), "1");
  EXPECT_GT(objekte.find_child_by_attribute("arrow", "id", "35").attribute("width").as_double(), 0.0);

  // The same system again gives the same file to the byte.
  const std::string zweite = minutenjahr();
  EXPECT_TRUE(zweite == erste) << "the second run differs";

  // The hourly quick run: the minute step in passes of six minutes without
  // refinement, so its solar fraction comes within a few hundredths.
  double kreisStunden = 0.0;  // [Wh]: the hour's mean power over one hour
  const Kurzbilanz stunden = stundenjahr([&] { kreisStunden += platz(2).findeErgrecKurz("E-KK")->Wert; });
  kreisStunden /= 1000;
  const double solarStunden = stunden[1] / 1000, zusatzStunden = stunden[4] / 1000;
  const double deckungStunden = solarStunden / (solarStunden + zusatzStunden);
  RecordProperty("Stunden_DeckungWW", std::to_string(deckungStunden));
  RecordProperty("Stunden_ESolarWW_kWh", std::to_string(solarStunden));
  RecordProperty("Stunden_EZusatz_kWh", std::to_string(zusatzStunden));
  RecordProperty("Stunden_EKK_kWh", std::to_string(kreisStunden));
  EXPECT_GT(solarStunden, 0.0) << "the hour's solar heat reaches the totals";
  EXPECT_NEAR(deckungStunden, deckung, 0.03);
  EXPECT_NEAR(kreisStunden, kreis, 0.02 * kreis) << "the loop's hourly result is the hour's mean";
}

// A minute the year loop computes again after a pass that asked for fine
// steps gives what a single pass gives: the store, heater, loop and
// consumer records start from the first attempt's state.
TEST_F(SATypSiphonJahr, ARepeatedMinuteGivesTheFirstAttemptsState) {
  auto& einmal = static_cast<TStdSA&>(neueAnlage("TsaTypSiphon", "Thermosiphon"));
  const std::vector<double> einfach = mittag(einmal, false);
  GibKomponenteFrei(m_anlage);
  auto& zweimal = static_cast<TStdSA&>(neueAnlage("TsaTypSiphon", "Thermosiphon"));
  EXPECT_EQ(mittag(zweimal, true), einfach);
}

}  // namespace
