// The legionella protection checks, stepped through days as a system steps
// them: the start check before the components, the end check after the boiler.
#include "plugins/basis/legionellen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int Schritt = 6;  // [min]

class LegionellenTest : public ::testing::Test {
 protected:
  Tlegionellendata daten = StandardLegionellendata();
  TLegionellenzustand z;
  std::vector<int> starts, enden;  // counters at which a phase started or ended

  // Steps from counter `von` to `bis` (excluded); the store's temperature
  // is given by the counter.
  void laufe(int von, int bis, const std::function<double(int)>& temperatur) {
    for (int zaehler = von; zaehler < bis; zaehler += Schritt) {
      TSimZeit zeit;
      zeit.Schritt = Schritt;
      SetzeMinute(zaehler, zeit);
      const double t = temperatur(zaehler);
      const bool lief = z.PhaseLaeuft;
      pruefeLegionellenStart(true, daten, zeit, z.TemperaturErreicht, z.Phasenbeginn, z.PhaseLaeuft, z.Erreichtzeit, t);
      if (!lief && z.PhaseLaeuft) starts.push_back(zaehler);
      if (z.PhaseLaeuft) {
        pruefeLegionellenEnde(daten, zeit, z.Phasenbeginn, z.PhaseLaeuft, z.Erreichtzeit, t);
        if (!z.PhaseLaeuft) enden.push_back(zaehler);
      }
    }
  }
  static int um(int tag, int stunde, int minute = 0) { return (tag - 1) * MinutenProTag + stunde * 60 + minute; }
};

// A store that never gets hot: a phase every day at 15:00, ended after the
// longest duration.
TEST_F(LegionellenTest, ADailyPhaseEndsAfterTwoHoursAtTheLatest) {
  laufe(um(1, 0), um(4, 0), [](int) { return 50.0; });
  EXPECT_EQ(starts, (std::vector<int>{um(1, 15), um(2, 15), um(3, 15)}));
  EXPECT_EQ(enden, (std::vector<int>{um(1, 17), um(2, 17), um(3, 17)}));
}

// Hot from 15:30 on: the phase ends once the store has been above 60 °C for
// more than the hold time of an hour.
TEST_F(LegionellenTest, APhaseEndsAfterTheHoldTime) {
  laufe(um(1, 0), um(2, 0), [](int zaehler) { return zaehler >= um(1, 15, 30) ? 61.0 : 50.0; });
  EXPECT_EQ(starts, std::vector<int>{um(1, 15)});
  EXPECT_EQ(enden, std::vector<int>{um(1, 16, 36)});
}

// A phase that ended within its start hour does not start again that day.
TEST_F(LegionellenTest, APhaseThatEndedEarlyDoesNotStartAgainThatDay) {
  daten.Haltezeit = 600;
  laufe(um(1, 0), um(2, 0), [](int) { return 65.0; });
  EXPECT_EQ(starts, std::vector<int>{um(1, 15)});
  EXPECT_EQ(enden, std::vector<int>{um(1, 15, 12)});
}

TEST_F(LegionellenTest, ADisabledWeekdayGetsNoPhase) {
  daten.Wochentage[4] = 0;  // Friday: 1 January
  laufe(um(1, 0), um(3, 0), [](int) { return 50.0; });
  EXPECT_EQ(starts, std::vector<int>{um(2, 15)});
}

// With detection on, 58 °C at 11:00 saves that day's phase; the next day's
// 15:00 lies more than 1440 minutes after it and gets its phase.
TEST_F(LegionellenTest, DetectionSavesThePhaseForADay) {
  daten.Erkennung = 1;
  laufe(um(1, 0), um(3, 0), [](int zaehler) { return zaehler == um(1, 11) ? 58.0 : 50.0; });
  EXPECT_EQ(starts, std::vector<int>{um(2, 15)});
  EXPECT_FALSE(z.TemperaturErreicht);
}

// Switched off, a running phase and a detection are dropped.
TEST_F(LegionellenTest, SwitchedOffClearsBothFlags) {
  z.PhaseLaeuft = z.TemperaturErreicht = true;
  TSimZeit zeit;
  SetzeMinute(um(1, 15), zeit);
  pruefeLegionellenStart(false, daten, zeit, z.TemperaturErreicht, z.Phasenbeginn, z.PhaseLaeuft, z.Erreichtzeit, 70);
  EXPECT_FALSE(z.PhaseLaeuft);
  EXPECT_FALSE(z.TemperaturErreicht);
  EXPECT_EQ(z.Phasenbeginn.Zaehler, TLegionellenzustand::LangeHer().Zaehler);
}

// A phase started at 23:00 on 31 December of the pre-run ends on 1 January,
// and 1 January may start its own.
TEST_F(LegionellenTest, APhaseOfTheLastPreRunHourEndsInTheYear) {
  daten.Startzeit = 23 * 60;
  laufe(-120, um(1, 23, 30), [](int) { return 50.0; });
  EXPECT_EQ(starts, (std::vector<int>{-60, um(1, 23)}));
  EXPECT_EQ(enden, std::vector<int>{60});
}

}  // namespace
