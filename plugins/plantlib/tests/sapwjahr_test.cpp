// The process-heat systems with a catalogue buffer store as the program
// runs them: made through the module manager with their default components
// as the bundled examples, on the shipped weather of 45° N 8° E, through a
// whole year in 6-minute steps with hourly rows.
//
// Hand estimate:
// - the load's defaults: 20 kWh on each of the 365 days, 7,300 kWh a year,
//   supplied at 80 °C with a return of 40 °C, taken from 60 °C on. With the
//   boiler on the store's top ("A13") or on the supply ("A14") the process
//   always gets its heat, but for the few minutes at the start of a run in
//   which store and boiler warm up: "E-PW" within 2 % of 7,300 kWh;
// - the field's 6 m² at 45° N take some 1,700 kWh/m² (about 10,000 kWh);
//   the collector loop enters the store's lower part, which the process
//   return keeps near 40 °C, while the top stays near 80 °C ("A13") or at
//   what the sun gives ("A14"): the collectors work at 40 to 80 °C, an
//   efficiency of 0.2 to 0.4 and "E-Solar" 300 to 650 kWh per m² (1,800 to
//   3,900 kWh). With the boiler in series ("A14") no auxiliary heat keeps
//   the top warm, so the store stays at 40 to 70 °C, the collectors' mean
//   some 55 °C, an efficiency up to 0.4 and up to 700 kWh per m²; so for the
//   general tank of "A14.1" (1,000 l, its layers kept), which stays colder
//   at the bottom, where the field's return leaves it: up to 0.42 and
//   700 kWh per m² (4,200 kWh), with the larger tank's losses up to some
//   1,000 kWh;
// - the boiler gives what the process takes and the store loses, less the
//   solar heat: within 5 %;
// - "Deckung Ges.", solar over solar + boiler heat, between 0.2 and 0.55.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <pugixml.hpp>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sapw_2_1.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

struct TBeispiel {
  const char* klasse;
  const char* name;
  const char* schablone;
  double solarHoechstens = 650.0;  // "E-Solar" per m² of collector area [kWh]
  double nutzungsgradHoechstens = 0.4;
};
const TBeispiel Beispiele[] = {
    {"TSAPW_1", "Prozesswaerme A13", "EBS_A13.xml"},
    {"TSAPW_2", "Prozesswaerme A14", "EBS_A14.xml", 700.0},
    {"TSAPW_2_1", "Prozesswaerme A14.1", "EBS_A14.xml", 700.0, 0.42},
};

class SAPWJahr : public AnlagenJahr, public testing::WithParamInterface<TBeispiel> {
 protected:
  TSAPW_1& beispiel() {
    auto& a = static_cast<TSAPW_1&>(neueAnlage(GetParam().klasse, GetParam().name));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const std::string& kurzname) { return jahr(k, kurzname.c_str()) / 1000.0; }
  // The year in the type's energy-flow template: the widest arrow's width
  // and the template's largest one; every arrow shown.
  static std::pair<double, double> pfeilbreiten(TAbstractKomp& a) {
    pugi::xml_document d;
    EXPECT_TRUE(d.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/" + GetParam().schablone).c_str()));
    pugi::xml_node wurzel = d.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    double breiteste = 0.0;
    for (pugi::xml_node p : wurzel.child("objects").children("arrow")) {
      breiteste = std::max(breiteste, p.attribute("width").as_double());
      EXPECT_GT(p.attribute("width").as_double(), 0.0) << "arrow " << p.attribute("id").value();
    }
    return {breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double()};
  }
};

TEST_P(SAPWJahr, IsMadeWithItsFivePlacesThroughTheModuleManager) {
  TSAPW_1& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
    EXPECT_TRUE(GleichOhneGross(platz(i).getKennungPtr()->Klassenname.str(), a.Platzregeln()[i].Klassenname)) << i;
  }
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_P(SAPWJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAPW_1& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double prozess = kWh(*a.pwaerme, "E-PW");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  const double kessel = kWh(*a.kessel, "E-Kess");
  const double flaeche = 6.0;
  EXPECT_NEAR(prozess, 7300.0, 0.02 * 7300.0);
  EXPECT_GT(solar, 300.0 * flaeche);
  EXPECT_LT(solar, GetParam().solarHoechstens * flaeche);
  EXPECT_GT(quotient(a, "Nutzungsgrad"), 0.2);
  EXPECT_LT(quotient(a, "Nutzungsgrad"), GetParam().nutzungsgradHoechstens);
  EXPECT_GT(quotient(a, "Deckung Ges."), 0.2);
  EXPECT_LT(quotient(a, "Deckung Ges."), 0.55);
  EXPECT_NEAR(kessel, prozess + verluste - solar, 0.05 * kessel);
  EXPECT_NEAR(zusatz, kessel, 0.01 * kessel);
  // The system's own balance check and the balance window's, with every
  // heat flow counted once.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(double{satz.RelativeDifferenz}), 0.01);
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);
  // The energy balance's process heat, split by the boiler in series.
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_NEAR((w[55] + w[56]) / 1000.0, prozess, 1e-9 * prozess);
  const auto [breiteste, groesste] = pfeilbreiten(a);
  EXPECT_EQ(breiteste, groesste);

  EXPECT_EQ(minutenjahr(), erste);
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SAPWJahr, testing::ValuesIn(Beispiele),
                         [](const testing::TestParamInfo<TBeispiel>& i) { return std::string(i.param.klasse); });

}  // namespace
