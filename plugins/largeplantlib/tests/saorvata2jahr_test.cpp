// The large system A2 as the program runs it: made through the module
// manager with its default components as the bundled example, on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps
// with hourly rows.
//
// Hand estimate:
// - the default heat demand on this weather is that of the other systems
//   with space heating, about 10,500 kWh (6,000 to 12,000 allowed); hot
//   water 160 l a day at 50 °C with its circulation, about 2,470 kWh;
//   together some 13,000 kWh, and some 1,000 kWh of store losses;
// - the field's 6 m² at 45° N take some 1,700 kWh/m² (about 10,350 kWh on
//   the reference area); the collector loop enters the buffer, whose
//   through-flow the heating's and the heater's returns keep at 25 to
//   45 °C for most of the year, so the collectors work at 20 to 40 %: 2,000
//   to 4,000 kWh into the buffer, less its losses in the heated room:
//   "E-Solar" between 1,500 and 3,600 kWh (the heating systems on the same
//   field deliver 3,000 to 3,400 kWh);
// - "Deckung Ges." = solar over solar + boiler heat, about 14,000 kWh:
//   1,500 / 14,000 = 0.107 to 3,600 / 14,000 = 0.257, so 0.1 to 0.27;
//   "Nutzungsgrad" = solar over the irradiation: 1,500 / 10,350 = 0.145 to
//   3,600 / 10,350 = 0.35, so 0.14 to 0.4;
// - "Deckung WW+Zirk" is the solar heat the heater takes from the buffer
//   over the hot water's and circulation's demand of some 2,500 kWh. For
//   half the year (mid-April to mid-October) the building asks for little
//   or no heating and the buffer's solar heat goes to the heater, covering
//   0.6 to 1 of those months' hot water; in the heating season the hot
//   water gets its share of the solar heat as the circuits do, the season's
//   overall fraction of some 0.1 to 0.3: 0.5 × (0.6 to 1) + 0.5 × (0.1 to
//   0.3) = 0.35 to 0.65, so 0.3 to 0.8; above "Deckung Ges.", as hot water
//   is drawn all year and heating when the sun is weakest, and in no month
//   above 1.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/saorvata2.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

class SAOrvatA2Jahr : public GrossanlagenJahr {
 protected:
  TSAOrvatA2& beispiel() {
    auto& a = static_cast<TSAOrvatA2&>(neueAnlage("TSAOrvatA2", "Katalogsystem A2"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
};

TEST_F(SAOrvatA2Jahr, IsMadeWithItsPlacesThroughTheModuleManager) {
  TSAOrvatA2& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  erwartePlatzklassen(a, SAOrvatA2Plaetze, KatalogPlatzLeer);
  EXPECT_EQ(a.getUnterkomponenten()[KatalogPlatzLeer], nullptr);
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// Each heat flow enters the program's balance once: the field supplies the
// solar heat (199), the boiler the auxiliary heat (200); the consumer's
// hot water and the circuits' heat are used (202), the circulation and
// the exchangers and stores lose (201), the stores and the boiler's water
// keep what their contents gained (203). The system's own records repeat
// none of them.
TEST_F(SAOrvatA2Jahr, EachHeatFlowIsCountedOnce) {
  TSAOrvatA2& a = beispiel();
  std::multimap<int, std::string> arten;
  sammleBilanzarten(a, arten);
  const std::multimap<int, std::string> erwartet = {
      {199, "kollektorfelder1: E-KK"},
      {200, "Kessel: E-Kess"},
      {201, "Warmwasserverbraucher: E-Zirk"},
      {201, "externerWT: " + KomponentenBezeichnung("WV-WT", "KK", 0)},
      {201, "Pufferspeicher: " + KomponentenBezeichnung("WV-SP", "P", 0)},
      {201, "externerWT: " + KomponentenBezeichnung("WV-WT", "WW", 0)},
      {201, "WWsporvat: WV-SP"},
      {202, "Warmwasserverbraucher: E-TWW"},
      {202, "Heizkreis: E-HK HT"},
      {202, "Heizkreis: E-HK NT"},
      {203, "Pufferspeicher: " + KomponentenBezeichnung("E-SP Inhalt", "P", 0)},
      {203, "Kessel: E-Kess Inhalt"},
      {203, "WWsporvat: E-SP Inhalt"},
  };
  EXPECT_EQ(arten, erwartet);
}

// A record of the wrong size is refused; so is a component of another
// class in any place, with the place named.
TEST_F(SAOrvatA2Jahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  TSAOrvatA2& a = beispiel();
  erwarteSatzUndPlatzpruefung(a, KatalogPlatzLeer);
}

TEST_F(SAOrvatA2Jahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAOrvatA2& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E-Solar");
  const double deckung = quotient(a, "Deckung Ges.");
  const double nutzung = quotient(a, "Nutzungsgrad");
  const double deckungWW = quotient(a, "Deckung WW+Zirk");
  RecordProperty("E_Solar", std::to_string(solar));
  RecordProperty("Deckung_Ges", std::to_string(deckung));
  RecordProperty("Nutzungsgrad", std::to_string(nutzung));
  RecordProperty("Deckung_WW_Zirk", std::to_string(deckungWW));
  EXPECT_GT(kWh(*a.heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(*a.heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 3600.0);
  EXPECT_GT(deckung, 0.1);
  EXPECT_LT(deckung, 0.27);
  EXPECT_GT(nutzung, 0.14);
  EXPECT_LT(nutzung, 0.4);
  EXPECT_GT(deckungWW, 0.3);
  EXPECT_LT(deckungWW, 0.8);
  EXPECT_GT(deckungWW, deckung);
  RecordProperty("Deckung_WW_Zirk_Monate", erwarteAnteilInJedemMonat(a, "Deckung WW+Zirk"));
  EXPECT_DOUBLE_EQ(kWh(a, "E-Solar-"), solar);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  EXPECT_GT(satz.Heizkreisenergie, 6000e3);
  const TBilanzpruefung pruefung = fensterbilanz(a);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // The solar heat is the field's less the buffer's losses.
  const double feld = kWh(*a.kollfeld, "E-KK");
  const double verluste = kWh(*a.pufferspeicher, KomponentenBezeichnung("WV-SP", "P", 0));
  EXPECT_NEAR(solar, feld - verluste, 0.01 * feld);

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

}  // namespace
