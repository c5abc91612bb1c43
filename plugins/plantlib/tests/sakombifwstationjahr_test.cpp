// The combination-store system with fresh-water station as the program
// runs it: made through the module manager with its default components as
// the bundled example (a collector field of 6 m², the default combination
// store with internal hot-water exchanger, the station's default consumer),
// on the shipped weather of 45° N 8° E, through a whole year in 6-minute
// steps with hourly rows, and its hourly quick run.
//
// Hand estimate: the combination-store system's, whose store, boiler,
// heating and field it shares; the station's consumer draws what the
// combination-store system's consumer draws:
// - the default heat demand about 10,500 kWh (6,000 to 12,000 allowed);
// - "E-Solar" 250 to 770 kWh per m², 1,500 to 4,600 kWh;
// - "Deckung Ges." between 0.08 and 0.35;
// - what the boiler gives is what the loads take and the store loses, less
//   the solar heat.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/anlagen/assistentdaten.h"
#include "foundation/einstellungen/ordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombifwstation.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombiFWStationJahr : public AnlagenJahr {
 protected:
  TSAKombiFWStation& beispiel() {
    auto& a = static_cast<TSAKombiFWStation&>(neueAnlage("TSAKombiFWStation", "Kombispeicher mit Frischwasserstation"));
    a.setzedefaultwerte(0, nullptr);
    return a;
  }
  double kWh(TAbstractKomp& k, const char* kurzname) { return jahr(k, kurzname) / 1000.0; }
};

TEST_F(SAKombiFWStationJahr, RunsAPlausibleYearThatBalancesAndRepeatsItself) {
  TSAKombiFWStation& a = beispiel();
  ASSERT_EQ(a.getUnterkomponenten().size(), 7u);
  for (size_t i = 0; i < 7; ++i) ASSERT_NE(a.getUnterkomponenten()[i], nullptr) << i;
  TAbstractKomp& station = platz(KombiPlatzVerbraucher);
  EXPECT_EQ(station.getKennungPtr()->Klassenname.str(), "TWWstation");
  ASSERT_FALSE(station.getUnterkomponenten().empty());
  TAbstractKomp& verbraucher = *station.getUnterkomponenten().front();

  const std::string erste = minutenjahr();
  keineMeldungen();
  EXPECT_EQ(zeilen(erste), 8760u);

  TAbstractKomp& heizwaerme = platz(KombiPlatzHeizwaerme);
  const double solar = kWh(a, "E-Solar"), zusatz = kWh(a, "E-ZusatzHzg");
  const double deckung = quotient(a, "Deckung Ges.");
  EXPECT_GT(kWh(heizwaerme, "E-Heiz"), 6000.0);
  EXPECT_LT(kWh(heizwaerme, "E-Heiz"), 12000.0);
  EXPECT_GT(solar, 1500.0);
  EXPECT_LT(solar, 4600.0);
  EXPECT_GT(deckung, 0.08);
  EXPECT_LT(deckung, 0.35);
  EXPECT_GT(kWh(verbraucher, "E-TWW"), 1000.0) << "the station's consumer draws the hot water";
  TAbstractKomp& heizkreis = platz(KombiPlatzHeizkreis);
  const double heizung = kWh(heizkreis, "E-HK HT") + kWh(heizkreis, "E-HK NT");
  const double warmwasser = kWh(verbraucher, "E-TWW") + kWh(verbraucher, "E-Zirk");
  const double verluste = kWh(platz(KombiPlatzSpeicher), "WV-SP");
  const double kessel = kWh(platz(KombiPlatzKessel), "E-Kess");
  EXPECT_NEAR(kessel, heizung + warmwasser + verluste - solar, 0.05 * kessel);

  // The system's own balance check, and the balance window's with every
  // heat flow counted once.
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_LT(std::fabs(satz.RelativeDifferenz), 0.01);

  TBilanzTabelle tabelle;
  tabelle.InitTabelle(a.getKennungPtr()->Name.str(), EinheitenDatei());
  const TBilanzpruefung pruefung = PruefeEnergiebilanz(a, tabelle);
  EXPECT_EQ(pruefung.Meldung, "");
  EXPECT_LT(std::fabs(pruefung.RelativerFehler), 1.0);

  // A second run starts with the boiler off, so it gives the first's rows.
  EXPECT_EQ(minutenjahr(), erste);

  // The hourly quick run comes close to the minute run (2,985 against
  // 3,454 kWh of solar heat and 10,406 against 10,045 kWh of boiler heat
  // when this test was written).
  const Kurzbilanz summe = stundenjahr();
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);

  // The quick design reaches the draw through the station: it collects
  // the station's consumer's day and hands the assistant's back to it.
  auto assi = std::make_unique<TQUEL_assiData>();
  a.TSSchnellauslegung(1, assi.get());
  EXPECT_EQ(assi->SpeicherVorhanden, 1);
  EXPECT_EQ(assi->VerbraucherGefuellt, 1);
  EXPECT_GT(double{assi->WWBedarfTag}, 0.0);
  EXPECT_EQ(assi->Merkmale.str(), a.getKennungPtr()->Optionen.str());
  assi->Variantenname = "Ausgelegt";
  assi->WWBedarfTag = 321.0;
  assi->SpeicherBehalten = 1;
  assi->KesselBehalten = 1;
  a.TSSchnellauslegung(2, assi.get());
  EXPECT_EQ(a.getKennungPtr()->Name.str(), "Ausgelegt");
  auto zurueck = std::make_unique<TQUEL_assiData>();
  verbraucher.TSSchnellauslegung(1, zurueck.get());
  EXPECT_EQ(double{zurueck->WWBedarfTag}, 321.0);
}

}  // namespace
