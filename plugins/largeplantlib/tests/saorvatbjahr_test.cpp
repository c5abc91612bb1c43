// The large systems B and A3 as the program runs them: made through the
// module manager with their default components as the bundled examples,
// on the shipped weather of 45° N 8° E, through a whole year in 6-minute
// steps with hourly rows.
//
// Hand estimate:
// - hot water 160 l a day at 50 °C with its circulation, about 2,470 kWh
//   at the tap, some 3,000 kWh with the circulation;
// - the field's 6 m² take some 10,350 kWh on the reference area; the type-A
//   system on the same field and load delivers 2,736 kWh ("Deckung WW"
//   0.890), the two-store type B 2,496 kWh (0.885). Here the heat passes
//   the buffer, the preparer's exchanger and its store: each adds losses
//   and a warmer collector return, so "E Solar WW" 1,200 to 2,500 kWh and
//   "Deckung WW" (solar over solar + the preparer's boiler) 0.45 to 0.85,
//   below type A's;
// - "Nutzungsgrad" = solar over the irradiation: 1,200 / 10,350 = 0.12 to
//   2,500 / 10,350 = 0.24.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/largeplantlib/saorvatb.h"
#include "plugins/largeplantlib/tests/grossanlagenjahr.h"

namespace {

class SAOrvatBJahr : public GrossanlagenJahr {
 protected:
  TSAOrvatB& beispiel(const char* klasse = "TSAOrvatB", const char* name = "Katalogsystem B") {
    auto& a = static_cast<TSAOrvatB&>(neueAnlage(klasse, name));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
};

TEST_F(SAOrvatBJahr, IsMadeWithItsPlacesThroughTheModuleManager) {
  TSAOrvatB& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 6u);
  erwartePlatzklassen(a, SAOrvatBPlaetze, OrvatBPlatzLeer);
  std::string schluessel;
  a.pufferspeicher->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // The report names the catalogue.
  const std::string text = berichtstext(a);
  EXPECT_NE(text.find("Solaranlage nach dem Orvat-Systemkatalog"), std::string::npos) << text;
}

// Each heat flow enters the program's balance once: the field supplies the
// solar heat (199), the preparer's boiler the auxiliary heat (200); the
// consumer's hot water is used (202), the circulation, the exchangers and
// the stores lose (201), the stores and the boiler's water keep what their
// contents gained (203). The system's own records repeat none of them.
TEST_F(SAOrvatBJahr, EachHeatFlowIsCountedOnce) {
  TSAOrvatB& a = beispiel();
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
      {203, "Pufferspeicher: " + KomponentenBezeichnung("E-SP Inhalt", "P", 0)},
      {203, "WWsporvat: E-SP Inhalt"},
      {203, "Kessel: E-Kess Inhalt"},
  };
  EXPECT_EQ(arten, erwartet);
}

// A record of the wrong size is refused; so is a component of another
// class in any place, with the place named.
TEST_F(SAOrvatBJahr, RefusesAWrongRecordAndAWrongClassInAnyPlace) {
  for (const char* klasse : {"TSAOrvatB", "TSAOrvatA3"}) {
    SCOPED_TRACE(klasse);
    TSAOrvatB& a = beispiel(klasse);
    erwarteSatzUndPlatzpruefung(a, OrvatBPlatzLeer);
  }
}

TEST_F(SAOrvatBJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAOrvatB& a = beispiel();
  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  const double solar = kWh(a, "E Solar WW");
  const double deckung = quotient(a, "Deckung WW");
  const double nutzung = quotient(a, "Nutzungsgrad");
  RecordProperty("E_Solar_WW", std::to_string(solar));
  RecordProperty("Deckung_WW", std::to_string(deckung));
  RecordProperty("Nutzungsgrad", std::to_string(nutzung));
  RecordProperty("E_ZusatzHzg", std::to_string(kWh(a, "E-ZusatzHzg")));
  EXPECT_GT(solar, 1200.0);
  EXPECT_LT(solar, 2500.0);
  EXPECT_GT(deckung, 0.45);
  EXPECT_LT(deckung, 0.85);
  EXPECT_GT(nutzung, 0.12);
  EXPECT_LT(nutzung, 0.24);

  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  RecordProperty("Bilanz", std::to_string(satz.RelativeDifferenz));
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);
  const TBilanzpruefung pruefung = fensterbilanz(a);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  erwarteGleichenLauf(erste, minutenjahr());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);

  // A3 with the same parameters runs the same year.
  beispiel("TSAOrvatA3", "Katalogsystem A3");
  const std::string a3 = minutenjahr();
  keineMeldungen();
  erwarteGleichenLauf(zeilenteil(erste), zeilenteil(a3));
}

}  // namespace
