// The routing of a solar circuit between store and pool, and the smoothing
// of its return, against values worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/poollib/solarziel.h"

namespace {

using ZS = TSolarziel;

TSolarzielLage zielLage(bool offen, bool will, double tk, double ts, double tp, bool vorrang = true, int32_t minute = 0) {
  TSolarzielLage l;
  l.SpeicherOffen = offen;
  l.PoolWill = will;
  l.Speichervorrang = vorrang;
  l.TKollektor = tk;
  l.TSpeicher = ts;
  l.TPool = tp;
  l.Minute = minute;
  return l;
}

// One decision from a state whose pool period began at minute 500, the
// store-mode flag as given; the period's start after it.
struct TZielFall {
  const char* Was;
  TSolarzielLage Lage;
  uint8_t Speichermodus;
  ZS Ziel;
  int32_t Umschaltung;
};

TEST(Solarziel, RoutesByStorePriorityTemperaturesAndWishes) {
  const TZielFall faelle[] = {
      {"neither accepts", zielLage(false, false, 80, 40, 20, true, 600), 1, ZS::Ruhe, 500},
      {"neither accepts, no priority", zielLage(false, false, 80, 40, 20, false, 600), 1, ZS::Ruhe, 500},
      {"store open, collectors 2.5 K above it, pool wanting", zielLage(true, true, 42.5, 40, 20, true, 600), 0,
       ZS::Speicher, 500},
      {"store open, collectors just 2 K above it, pool not wanting", zielLage(true, false, 42, 40, 20, true, 600), 0,
       ZS::Speicher, 500},
      {"store open, collectors cold, pool not wanting", zielLage(true, false, 30, 40, 20, true, 600), 0, ZS::Speicher,
       500},
      {"store closed, pool not wanting", zielLage(false, false, 30, 40, 20, true, 600), 0, ZS::Ruhe, 500},
      {"collectors below the pool, pool wanting", zielLage(true, true, 25, 40, 25, true, 600), 1, ZS::Schwimmbad, 500},
      {"pool after the store: the period begins", zielLage(false, true, 30, 40, 25, true, 600), 1, ZS::Schwimmbad, 600},
      {"pool charging within the hour", zielLage(false, true, 30, 40, 25, true, 560), 0, ZS::Schwimmbad, 500},
      {"61 minutes of pool charging: idle", zielLage(false, true, 30, 40, 25, true, 561), 0, ZS::Ruhe, 500},
      {"72 minutes: still idle", zielLage(false, true, 30, 40, 25, true, 572), 0, ZS::Ruhe, 500},
      {"73 minutes: a new period", zielLage(false, true, 30, 40, 25, true, 573), 0, ZS::Schwimmbad, 573},
      {"no priority: the pool whenever it wants", zielLage(true, true, 80, 40, 20, false, 600), 1, ZS::Schwimmbad, 500},
      {"no priority: the store otherwise", zielLage(true, false, 80, 40, 20, false, 600), 0, ZS::Speicher, 500},
      {"no priority: no period", zielLage(false, true, 30, 40, 25, false, 700), 0, ZS::Schwimmbad, 500},
  };
  for (const TZielFall& f : faelle) {
    SCOPED_TRACE(f.Was);
    TSolarzielZustand z;
    z.LetzteUmschaltung = 500;
    z.Speichermodus = f.Speichermodus;
    EXPECT_EQ(bestimmeSolarziel(f.Lage, z), f.Ziel);
    EXPECT_EQ(z.LetzteUmschaltung, f.Umschaltung);
  }
  // The timer compares minutes of the year: a period begun late in December
  // lies above "now" in January, so pool charging goes on without a pause
  // until a store step starts a new period.
  TSolarzielZustand z;
  z.LetzteUmschaltung = 525500;
  z.Speichermodus = 0;
  for (int32_t minute : {0, 61, 600, 5000}) {
    SCOPED_TRACE(minute);
    EXPECT_EQ(bestimmeSolarziel(zielLage(false, true, 30, 40, 25, true, minute), z), ZS::Schwimmbad);
    EXPECT_EQ(z.LetzteUmschaltung, 525500);
  }
}

// Pool charging without pause from a store step at minute 1000, one-minute
// steps, the caller keeping the store-mode flag: pool for 60 minutes, idle
// from 61 to 72, pool again from 73 in a new period; a store step then
// starts the next period anew.
TEST(Solarziel, InterruptsPoolChargingAfterAnHourAndAStoreStepRestartsThePeriod) {
  TSolarzielZustand z;
  StarteSolarziel(z);
  const auto schritt = [&z](int32_t minute, bool speicherWarm) {
    const ZS ziel = bestimmeSolarziel(zielLage(true, true, speicherWarm ? 50 : 30, 40, 25, true, minute), z);
    z.Speichermodus = ziel == ZS::Speicher ? 1 : 0;
    return ziel;
  };
  for (int32_t t = 1000; t <= 1060; ++t) ASSERT_EQ(schritt(t, false), ZS::Schwimmbad) << t;
  for (int32_t t = 1061; t <= 1072; ++t) ASSERT_EQ(schritt(t, false), ZS::Ruhe) << t;
  EXPECT_EQ(schritt(1073, false), ZS::Schwimmbad);
  EXPECT_EQ(z.LetzteUmschaltung, 1073);
  EXPECT_EQ(schritt(1100, true), ZS::Speicher);
  EXPECT_EQ(schritt(1101, false), ZS::Schwimmbad);
  EXPECT_EQ(z.LetzteUmschaltung, 1101);
  EXPECT_EQ(schritt(1161, false), ZS::Schwimmbad);
  EXPECT_EQ(schritt(1162, false), ZS::Ruhe);
}

// A 6-minute step at 0.1 kg/s: C = 6 x 0.1 x 60 x 4180 / 3600 = 41.8; a
// return 4 K above its target sums 167.2, d = 6 x (-4) / 4 = -6.
TEST(Solarziel, SmoothsTheReturnAgainstItsTarget) {
  TSolarzielZustand z;
  TGeglaetteterRuecklauf r = glaetteRuecklauf(z, 0.0, 30.0, 26.0, 6);
  EXPECT_EQ(r.Temperatur, 26.0) << "no flow: the target";
  EXPECT_FALSE(r.Feinschritt);
  EXPECT_EQ(z.SummeSpeicher, 0.0L);

  // The pool's sum is its own: a pool step leaves the store's alone.
  r = glaetteRuecklaufSB(z, 0.1, 20.0, 26.0, 6);
  EXPECT_NEAR(r.Temperatur, 35.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(z.SummeSB), -6.0 * 41.8, 1e-9);
  EXPECT_EQ(z.SummeSpeicher, 0.0L);

  r = glaetteRuecklauf(z, 0.1, 30.0, 26.0, 6);
  EXPECT_NEAR(r.Temperatur, 20.0, 1e-12);
  EXPECT_FALSE(r.Feinschritt);
  EXPECT_NEAR(static_cast<double>(z.SummeSpeicher), 167.2, 1e-9);
  // The sum remembers: a return on its target keeps the correction.
  r = glaetteRuecklauf(z, 0.1, 26.0, 26.0, 6);
  EXPECT_NEAR(r.Temperatur, 20.0, 1e-12);

  // 14 K off: d = 6 x (-14) / 4 = -21, held at 20 K, and one-minute steps asked.
  TSolarzielZustand frisch;
  r = glaetteRuecklauf(frisch, 0.1, 40.0, 26.0, 6);
  EXPECT_NEAR(r.Temperatur, 6.0, 1e-12);
  EXPECT_TRUE(r.Feinschritt);
  r = glaetteRuecklaufSB(frisch, 0.1, 10.0, 26.0, 6);
  EXPECT_NEAR(r.Temperatur, 46.0, 1e-12);
  EXPECT_TRUE(r.Feinschritt);
  // Exactly 10 K asks for nothing; in a one-minute step d = (-10) / 4.
  TSolarzielZustand minute;
  r = glaetteRuecklauf(minute, 0.1, 36.0, 26.0, 1);
  EXPECT_NEAR(r.Temperatur, 23.5, 1e-12);
  EXPECT_FALSE(r.Feinschritt);
}

}  // namespace
