// The firm system GAC2 as the program runs it: made through the module
// manager with its default components as the bundled example, on the
// shipped weather, through a whole year in 6-minute steps with hourly
// rows, beside the large system A2 with the same field and loads.
//
// Hand estimate: the loads, the field and the boiler are A2's; the store
// holds the same solar heat and the boiler heats what leaves it, so the
// share of the solar heat in all the heat differs from A2's only by how
// the stores stratify and lose: within 0.1 of A2's "Deckung Ges." (A2's
// bands give 0.1 to 0.27). "Deckung WW+Zirk" is the heat the store's
// hot-water outlet hands the heater over the hot water delivered and the
// circulation, some 2,500 kWh; the store's share of the hot water differs
// from A2's buffer's only as they stratify: within 0.15 of A2's, in no
// month above 1.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/sagac2.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

class SAGAC2Jahr : public GrossanlagenJahr {
 protected:
  TSAGAC2& beispiel() {
    auto& a = static_cast<TSAGAC2&>(neueAnlage("TSAGAC2", "Firmensystem GAC2"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
};

// The field supplies the solar heat once (199) and the boiler the
// auxiliary heat (200); hot water and the circuits' heat are used once
// (202); the system's own records repeat none of them.
TEST_F(SAGAC2Jahr, EachHeatFlowIsCountedOnce) {
  TSAGAC2& a = beispiel();
  std::multimap<int, std::string> arten;
  sammleBilanzarten(a, arten);
  EXPECT_EQ(arten.count(199), 1u);
  EXPECT_EQ(arten.find(199)->second, "kollektorfelder1: E-KK");
  EXPECT_EQ(arten.count(200), 1u);
  EXPECT_EQ(arten.find(200)->second, "Kessel: E-Kess");
  std::multimap<int, std::string> genutzt;
  for (const auto& [art, name] : arten)
    if (art == 202) genutzt.emplace(art, name);
  EXPECT_EQ(genutzt, (std::multimap<int, std::string>{{202, "Warmwasserverbraucher: E-TWW"},
                                                       {202, "Heizkreis: E-HK HT"},
                                                       {202, "Heizkreis: E-HK NT"}}));
  // The heat the store's outlet correction holds back from the boiler, which
  // takes the store's corrected outlets of the same step, is a content.
  for (const auto& e : a.getErgrecListe())
    EXPECT_EQ(int{e->Bilanzkategorie}, e->Kurzname.str() == "E-SP Korrektur" ? 203 : 0) << e->Kurzname.str();
}

// A record of the wrong size is refused; so is a component of another
// class in any place, with the place named.
TEST_F(SAGAC2Jahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  TSAGAC2& a = beispiel();
  erwarteSatzUndPlatzpruefung(a, KatalogPlatzLeer);
}

TEST_F(SAGAC2Jahr, RunsAYearCloseToA2sThatBalancesAndRepeatsItself) {
  neueAnlage("TSAOrvatA2", "Katalogsystem A2").setzedefaultwerte(0, nullptr);
  minutenjahr();
  const double deckungA2 = quotient(*m_anlage, "Deckung Ges.");
  const double deckungWWA2 = quotient(*m_anlage, "Deckung WW+Zirk");

  TSAGAC2& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  EXPECT_TRUE(GleichOhneGross(a.pufferspeicher->getKennungPtr()->Klassenname.str(), "Tspeicher03"));
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double deckung = quotient(a, "Deckung Ges.");
  const double deckungWW = quotient(a, "Deckung WW+Zirk");
  RecordProperty("Deckung_Ges", std::to_string(deckung));
  RecordProperty("Deckung_Ges_A2", std::to_string(deckungA2));
  RecordProperty("E_Solar", std::to_string(jahr(a, "E-Solar") / 1000.0));
  RecordProperty("Deckung_WW_Zirk", std::to_string(deckungWW));
  EXPECT_NEAR(deckung, deckungA2, 0.1);
  EXPECT_NEAR(deckungWW, deckungWWA2, 0.15);
  RecordProperty("Deckung_WW_Zirk_Monate", erwarteAnteilInJedemMonat(a, "Deckung WW+Zirk"));

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  const TBilanzpruefung pruefung = fensterbilanz(a);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  erwarteGleichenLauf(erste, minutenjahr());
}

}  // namespace
