// Years of the tank-in-tank combination tank in the test system with the
// stand-ins of its store: the heat that entered (collector, boiler) equals
// the heat that left (heating, hot water, circulation), the losses and the
// change of content of the outer water and the inner zones; repeated
// minutes leave no trace and a second run gives the same year. And the
// hourly quick run of the same tank, whose parts and zones close their
// balance every hour.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plugins/storagelib/tests/kombijahrtest.h"

namespace {

class KombiJahr : public TKombiJahrTest<TJahreskombi> {
 protected:
  // Two years in quality mode (see zweiLaeufe), with the content of the
  // inner zones; the run keeps the stored block as it was.
  TKombibilanz zweiJahre() {
    std::vector<uint8_t> block(sizeof(TKombiTankParameter));
    std::memcpy(block.data(), &tank->TankParameter(), block.size());
    const TKombibilanz b = zweiLaeufe(
        524160, [&] { return tank->Volumen + tank->Innentank.Volumen(); }, [] {});
    EXPECT_GT(b.Kollektor, 1e9);
    EXPECT_GT(b.Kessel, 1e8);
    EXPECT_GT(b.Warmwasser, 3e9);
    EXPECT_GT(b.Zirkulation, 1e8);
    EXPECT_EQ(std::memcmp(block.data(), &tank->TankParameter(), block.size()), 0);
    return b;
  }
};

// Return raising in six-minute steps; the corrected outlets ask for
// one-minute passes, which are computed and discarded without a trace.
TEST_F(KombiJahr, SixMinuteStepsWithReturnRaisingKeepTheBalance) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, false);
  zweiJahre();
  EXPECT_GT(tank->Aufrufe, 2 * 87600);
}

// The refined model in one-minute steps, the collector charging the inner
// tank and the boiler heating it through its exchanger.
TEST_F(KombiJahr, TheRefinedModelInOneMinuteStepsKeepsTheBalance) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, true);
  anlage->Minutenmodus = true;
  zweiJahre();
  EXPECT_TRUE(tank->mitTankWT);
  EXPECT_TRUE(tank->Tankladung);
  EXPECT_EQ(tank->Aufrufe, 2 * 525600);
}

// The hourly run of the year tank: the four parts and the inner zones take
// in the collector heat and the backup and give the hot water, the heating,
// the circulation and the losses, each hour.
TEST_F(KombiJahr, TheHourlyRunClosesItsBalanceEveryHour) {
  RichteJahreskombiEin(*tank, betrieb->Auslegung, false);
  const TInnentank& innen = tank->Innentank;
  const auto inhalt = [&] {  // [J]
    double summe = 1000 * (innen.V1 * innen.T1 + innen.V2 * innen.T2 + innen.V34 * tank->T34Stuendlich());
    for (const auto& t : tank->Tankmodell()) summe += t.Inhalt * t.Temperatur;
    return summe * 4180;
  };
  PruefeStundenjahr(*betrieb, *tank, inhalt, [&] { return tank->Tankmodell()[0].Temperatur; });
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
