// The gravity loop through a year of the test system on the shipped weather
// with a store held at 20 °C: the store receives what the loop handed on
// ("E-KK"), the loop's own balance closes, circulation starts announced and
// in one-minute steps, and a second run gives the same year.
#include <gtest/gtest.h>

#include "plugins/collectorlib/kollschwerkraft.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"

namespace {

using TSchwerkraftTreiber = TFeldTreiber<TKollSchwerkraft, ZeileKollSchwerkraft>;

class KollSchwerkraftJahrTest : public FeldJahrUmgebung {
 protected:
  void SetUp() override {
    FeldJahrUmgebung::SetUp();
    mitGeliefertemWetter();
    treiber = anlage->Neu<TSchwerkraftTreiber>("Treiber");
  }
  double energieKK() { return jahr(treiber->Feld, "E-KK"); }

  TSchwerkraftTreiber* treiber = nullptr;
};

TEST_F(KollSchwerkraftJahrTest, DeliversTheLoopsHeatToTheStore) {
  rechneJahr(*treiber->Feld);
  const double e = energieKK();
  const TSchwerkraftTreiber::TSummen& s = treiber->Summen;
  // Six collectors of 1 m² at a store of 20 °C turn a good share of the
  // irradiation into heat, a gravity loop somewhat less than a pumped one.
  EXPECT_GT(e, 0.2 * s.Einstrahlung);
  EXPECT_LT(e, 0.7 * s.Einstrahlung);
  EXPECT_NEAR(s.Speicherwaerme, e, 1e-9 * e);
  EXPECT_GT(s.Pumpenschritte, 5000);
  EXPECT_GT(s.Startschritte, 200);
  EXPECT_GT(s.Minutenschritte, 1000) << "switching refines the steps";
  EXPECT_NEAR(kreisbilanz(treiber->Feld, treiber->Feld->Kollektorkreis()), 0.0, 1e-3 * e);
  EXPECT_EQ(treiber->Flaeche, 6.0);
  erwarteKreiswerte(*treiber, 20.0);
  // Buoyancy drives the loop: no pump energy however long it ran.
  EXPECT_GT(treiber->Summen.Laufminuten, 0.0);
  EXPECT_EQ(jahr(treiber->Feld->Kollektorkreis(), "E-Pumpe"), 0.0);

  rechneJahr(*treiber->Feld);
  EXPECT_EQ(energieKK(), e);
  EXPECT_EQ(treiber->Summen.Speicherwaerme, s.Speicherwaerme);
}

}  // namespace
