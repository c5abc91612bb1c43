// The combi-buffer system as the program runs it and as the bundled
// example is: made through the module manager with its default components
// (a collector field of 6 m²) and the shipped library's combination buffer
// with internal hot-water exchanger as its store, on the shipped weather
// of 45° N 8° E, through a whole year in 6-minute steps with hourly rows,
// and its hourly quick run.
//
// Hand estimate, as for the combination-store system on the same weather
// and loads: heat demand about 10,500 kWh (6,000 to 12,000 allowed), hot
// water about 2,470 kWh; "E-Solar" 250 to 770 kWh per m² (1,500 to 4,600
// kWh); "Deckung Ges." 0.08 to 0.35. All boiler heat goes into the store
// ("NH -> Kombisp" equals "E-ZusatzHzg") and all heating heat leaves it
// ("Kombisp -> Heizkreis" is the circuits' heat, which take the store's
// corrected heating outlet).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/maininfo.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombipufferJahr : public AnlagenJahr {
 protected:
  TSAKombipuffer& beispiel() {
    auto& a = static_cast<TSAKombipuffer&>(neueAnlage("Tsakombipuffer", "Kombipuffer"));
    a.setzedefaultwerte(0, nullptr);
    TAbstractKomp* speicher = &platz(KombiPlatzSpeicher);
    a.ersetzeAusDatei(speicher,
                      std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/" + UnterOrdner().KombispeicherOrdner +
                          "StandardKombipuffer interner WT.kom",
                      false);
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
};

TEST_F(SAKombipufferJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombipuffer& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& heizwaerme = platz(KombiPlatzHeizwaerme);
  TAbstractKomp& heizkreis = platz(KombiPlatzHeizkreis);
  TAbstractKomp& verbraucher = platz(KombiPlatzVerbraucher);
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  const double heizung = kWh(heizkreis, "E-HK HT") + kWh(heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(platz(KombiPlatzSpeicher), "WV-SP");
  EXPECT_GT(kWh(heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_EQ(kWh(a, "NH -> Kombisp"), zusatz);
  EXPECT_NEAR(kWh(a, "Kombisp -> Heizkreis"), heizung, 0.002 * heizung);
  // What the boiler gave the store is what the loads take and the store
  // loses, less the solar heat.
  EXPECT_NEAR(zusatz, heizung + warmwasser + verluste - solar, 0.05 * zusatz);

  // The system's own balance check.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  // The balance window's check: every heat flow counted once.
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // A second run starts from rest, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);

  const Kurzbilanz summe = stundenjahr();
  // The hourly quick run comes close to the minute run: its solar heat
  // some 11 % lower, its boiler heat some 4 % higher (2,985 against 3,349
  // kWh and 10,406 against 10,020 kWh when this test was written); the
  // hour is that of the combination-store system, whose store the boiler
  // also reheats by the hour.
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
}

// The year's energy flows in the template of "A5.5": the largest flow
// exactly as wide as the template allows; the boiler's arrow to the
// heating hidden, its arrow to the store and the store's to the heating
// shown.
TEST_F(SAKombipufferJahr, TheEnergyFlowTemplateShowsTheYearsFlows) {
  TSAKombipuffer& a = beispiel();
  minutenjahr();
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const auto groesste = std::max_element(w.begin(), w.end()) - w.begin();
  ASSERT_GT(w[10], 0.0);
  ASSERT_GT(w[23], 0.0);
  a.getKennungPtr()->Typ = "A5.5";
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_A5.xml").c_str()));
  pugi::xml_node wurzel = d.document_element();
  a.FillEnergieSchema(wurzel, TMainInfo{});
  const pugi::xml_node objekte = wurzel.child("objects");
  const auto pfeil = [&](int id) { return objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str()); };
  EXPECT_DOUBLE_EQ(pfeil(static_cast<int>(groesste) + 1).attribute("width").as_double(),
                   wurzel.child("head").attribute("maxarrowwidth").as_double());
  EXPECT_EQ(pfeil(21).attribute("visible").as_int(), 0);
  for (int id : {11, 24}) EXPECT_EQ(pfeil(id).attribute("visible").as_int(), 1) << id;
}

}  // namespace
