// The combi-buffer system as the program runs it: made through the module
// manager with its default components (a collector field of 6 m², the
// default combination store with internal hot-water exchanger), on the
// shipped weather of 45° N 8° E, through a whole year in 6-minute steps
// with hourly rows, and its hourly quick run.
//
// Hand estimate, as for the combination-store system on the same weather
// and loads: heat demand about 10,500 kWh (6,000 to 12,000 allowed), hot
// water about 2,470 kWh; "E-Solar" 250 to 770 kWh per m² (1,500 to 4,600
// kWh); "Deckung Ges." 0.08 to 0.35. All boiler heat goes into the store
// ("NH -> Kombisp" equals "E-ZusatzHzg") and all heating heat leaves it
// ("Kombisp -> Heizkreis" is the circuits' heat).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/bilanz/bilanztabelle.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/ordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/plantlib/sakombipuffer.h"
#include "plugins/plantlib/tests/anlagenjahr.h"

namespace {

class SAKombipufferJahr : public AnlagenJahr {
 protected:
  TSAKombipuffer& beispiel() {
    auto& a = static_cast<TSAKombipuffer&>(neueAnlage("Tsakombipuffer", "Kombipuffer"));
    a.setzedefaultwerte(0, nullptr);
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
  EXPECT_NEAR(kWh(a, "Kombisp -> Heizkreis"), heizung, 0.02 * heizung);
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
  // some 11 % lower, its boiler heat some 3 % higher (2,985 against 3,356
  // kWh and 10,406 against 10,058 kWh when this test was written); the
  // hour is that of the combination-store system, whose store the boiler
  // also reheats by the hour.
  EXPECT_NEAR(summe[1] / 1000.0, solar, 0.2 * solar);
  EXPECT_NEAR(summe[4] / 1000.0, zusatz, 0.1 * zusatz);
}

}  // namespace
