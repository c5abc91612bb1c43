// A collector loop through a whole year of the test system: the energy
// balance of the array closes on every step, refined minutes included, and
// the annual irradiation adds up to the hourly table.
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/kern/meldungen.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

class KollektorjahrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    vorherigeFabrik = SetzeKomponentenFabrik(&KollektorFabrik);
    interpolieren = Pfade().InterpoliereStrahlung;
    Pfade().InterpoliereStrahlung = true;
    // The model checks its own balance every step and would say so.
    qualitaet = Pfade().Qualitaetsmodus;
    Pfade().Qualitaetsmodus = true;
    anlage = NeueTestAnlage();
    anlage->Neu<TTestWetter>("Wetter");
    feld = anlage->Neu<TTestKollektorfeld>("Feld");
  }
  void TearDown() override {
    TAbstractKomp* a = anlage;
    GibKomponenteFrei(a);
    Pfade().InterpoliereStrahlung = interpolieren;
    Pfade().Qualitaetsmodus = qualitaet;
    SetzeKomponentenFabrik(vorherigeFabrik);
    SetzeMeldungsAusgabe(vorher);
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TKomponentenFabrik vorherigeFabrik = nullptr;
  bool interpolieren = false, qualitaet = false;
  TTestAnlage* anlage = nullptr;
  TTestKollektorfeld* feld = nullptr;
};

TEST_F(KollektorjahrTest, ClosesTheEnergyBalanceOnEveryStepOfAYear) {
  anlage->initrechne(true, nullptr);
  std::ostringstream strom;
  bool stopp = false;
  TSimulationsLauf lauf;
  lauf.Stopp = &stopp;
  lauf.Ergebnisse = &strom;
  anlage->simuliere(lauf);

  EXPECT_LT(feld->GroessterBilanzfehler, 1e-9);
  EXPECT_GE(feld->Schritte, 87600);
  EXPECT_GT(feld->Pumpenschritte, 10000);
  EXPECT_GT(feld->Minutenschritte, 0) << "no step was refined";
  EXPECT_TRUE(feld->Kreis->getFehlerliste().empty());
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // Each hour's irradiance is held through the hour, so the year's energy on
  // the reference area is the table's annual sum times 6 m² [Wh].
  const Ergrec* bezug = feld->Kreis->findeErgrecKurz("G Bezug, Versch.");
  EXPECT_NEAR(bezug->Jahr, feld->Kreis->Tabelle().SummeGVerschattet * 6.0, 1e-6 * bezug->Jahr);
  EXPECT_GT(feld->Kreis->Tabelle().SummeGAbsorbiert, 0.5 * feld->Kreis->Tabelle().SummeGGeneigt);
  EXPECT_LE(feld->Kreis->Tabelle().SummeGAbsorbiert, feld->Kreis->Tabelle().SummeGVerschattet);
}

}  // namespace
