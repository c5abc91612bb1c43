// Years of the exchanger combination tank in the test system with the
// stand-ins of its store: the heat that entered (collector, boiler) equals
// the heat that left (heating, hot water, circulation), the losses and the
// change of content; repeated minutes leave no trace and a second run gives
// the same year. Weeks with the external hot-water exchanger, and the hourly
// quick run, whose parts close their balance every hour.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "plugins/storagelib/tests/kombijahrtest.h"

namespace {

constexpr int32_t JahresEnde = 524160;
constexpr int32_t WochenEnde = 6 * 1440;

class KombiWTJahr : public TKombiJahrTest<TJahresKombiWT> {
 protected:
  // Two runs in quality mode (see zweiLaeufe); the run changes the block
  // only by the share of zone 2 it derives, so the second run leaves it as
  // the first did.
  TKombibilanz zweiLaeufe(int32_t ende) {
    std::vector<uint8_t> block(sizeof(TKombiWTParameter));
    const TKombibilanz b = TKombiJahrTest::zweiLaeufe(
        ende, [&] { return tank->Volumen; }, [&] { std::memcpy(block.data(), &tank->WTParameter(), block.size()); });
    EXPECT_EQ(std::memcmp(block.data(), &tank->WTParameter(), block.size()), 0);
    return b;
  }
};

// The immersed exchanger with circulation, heating and boiler in six-minute
// steps; the corrected outlets ask for one-minute passes, which are computed
// and discarded without a trace.
TEST_F(KombiWTJahr, SixMinuteStepsKeepTheBalance) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, false);
  const TKombibilanz b = zweiLaeufe(JahresEnde);
  EXPECT_GT(b.Warmwasser, 3e9);
  EXPECT_GT(b.Zirkulation, 1e8);
  EXPECT_GT(tank->Aufrufe, 2 * 87600);
}

TEST_F(KombiWTJahr, TheRefinedModelInOneMinuteStepsKeepsTheBalance) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, true);
  const TKombibilanz b = zweiLaeufe(JahresEnde);
  EXPECT_GT(b.Warmwasser, 3e9);
  EXPECT_EQ(tank->Aufrufe, 2 * 525600);
}

// A week each with the external exchanger: the drinking water through the
// tank, and the exchanger that seeks its tank-side flow.
TEST_F(KombiWTJahr, AWeekWithTheExternalExchanger) {
  for (const double tau : {0.99, 0.001}) {
    SCOPED_TRACE(tau);
    tank->Aufrufe = 0;
    RichteJahresWTEin(*tank, betrieb->Auslegung, false);
    TKombiParameter& p = tank->WTParameter().Kombi;
    p.WTWWExtern = 1;
    p.TauWWWT = tau;
    p.KoKAfest = 3000;
    zweiLaeufe(WochenEnde);
  }
}

// The hourly run of the year tank: the four parts take in the collector
// heat and the backup and give the hot water, the heating, the circulation
// and the losses, each hour.
TEST_F(KombiWTJahr, TheHourlyRunClosesItsBalanceEveryHour) {
  RichteJahresWTEin(*tank, betrieb->Auslegung, false);
  const auto inhalt = [&] {  // [J]
    double summe = 0;
    for (const auto& t : tank->Zonenmodell()) summe += t.Inhalt * t.Temperatur;
    return summe * 4180;
  };
  PruefeStundenjahr(*betrieb, *tank, inhalt, [&] { return tank->Zonenmodell()[0].Temperatur; });
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
