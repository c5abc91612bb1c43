// Which consumer the field for several consumers charges: both controls as
// tables of cases, the hour on lower priorities and the pause after it.
#include "plugins/collectorlib/anbindungswahl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "plugins/collectorlib/kollektorfeldersb1.h"

namespace {

// Four connections; switch-on 8 K and switch-off 3 K; priorities 1 to 4.
struct Wahl {
  TKollektorfeldSBParameter p = StandardKollektorfeldSBParameter();
  TKollektorfeldSBZustand z;

  Wahl() {
    p.Anbindung[3].Vorhanden = 1;
    for (int32_t i = 0; i < 4; ++i) {
      z.Anbindung[i].Index = i;
      z.Anbindung[i].Prioritaet = p.Anbindung[i].Prioritaet;
    }
  }
  // References [°C], requests, active flags before the choice and the loop outlet [°C].
  void setze(std::array<double, 4> referenz, std::array<uint8_t, 4> anforderung, std::array<uint8_t, 4> aktiv,
             double tAus) {
    for (size_t i = 0; i < 4; ++i) {
      z.Anbindung[i].TReferenz = referenz[i];
      z.Anbindung[i].Anforderung = anforderung[i];
      z.Anbindung[i].Aktiv = aktiv[i];
    }
    z.TAus = tAus;
  }
  // The active connection (1 to 4), 0 for none; fails when more are active.
  int32_t aktiv() const {
    int32_t gewaehlt = 0, anzahl = 0;
    for (const TAnbindungsZustand& a : z.Anbindung)
      if (a.Aktiv) {
        gewaehlt = a.Index + 1;
        ++anzahl;
      }
    EXPECT_LE(anzahl, 1);
    return gewaehlt;
  }
};

struct Fall {
  const char* name;
  std::array<double, 4> referenz;
  std::array<uint8_t, 4> anforderung;
  std::array<uint8_t, 4> aktiv;
  double tAus;
  int32_t erwartet;  // connection charged afterwards, 0 none
};

// With switch-on 8 K, references 32 and 30 °C give thresholds 40 and 38 °C.
TEST(Anbindungswahl, EnergeticControlChargesTheLowestReachableThreshold) {
  const Fall faelle[] = {
      {"thresholds 40 and 38 at 45", {32, 30, 99, 99}, {1, 1, 0, 0}, {0, 0, 0, 0}, 45.0, 2},
      {"thresholds 40 and 40: the lower number", {32, 32, 99, 99}, {1, 1, 0, 0}, {0, 0, 0, 0}, 45.0, 1},
      {"outlet 37: none", {32, 30, 99, 99}, {1, 1, 0, 0}, {0, 0, 0, 0}, 37.0, 0},
      {"a class-2 request plays no part", {32, 10, 99, 99}, {1, 2, 0, 0}, {0, 0, 0, 0}, 45.0, 1},
      {"only class 2: none", {32, 10, 99, 99}, {2, 2, 0, 0}, {0, 0, 0, 0}, 45.0, 0},
      {"charged stays on down to reference + 3", {40, 30, 99, 99}, {1, 0, 0, 0}, {1, 0, 0, 0}, 43.0, 1},
      {"charged goes off below reference + 3", {40, 30, 99, 99}, {1, 0, 0, 0}, {1, 0, 0, 0}, 42.9, 0},
      {"uncharged needs reference + 8", {40, 30, 99, 99}, {1, 0, 0, 0}, {0, 0, 0, 0}, 43.0, 0},
      {"the fourth slot is never charged", {99, 99, 99, 10}, {0, 0, 0, 1}, {0, 0, 0, 0}, 45.0, 0},
      {"nor a connection that is not there", {99, 99, 10, 99}, {0, 0, 1, 0}, {0, 0, 0, 0}, 45.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Wahl w;
    if (std::string(f.name).starts_with("nor")) w.p.Anbindung[2].Vorhanden = 0;
    w.setze(f.referenz, f.anforderung, f.aktiv, f.tAus);
    waehleEnergetisch(w.p, w.z);
    EXPECT_EQ(w.aktiv(), f.erwartet);
  }
}

TEST(Anbindungswahl, PriorityControlServesClassOneFirstInPriorityOrder) {
  const Fall faelle[] = {
      {"priority 1 reachable wins over 2", {30, 20, 99, 99}, {1, 1, 0, 0}, {0, 0, 0, 0}, 40.0, 1},
      {"priority 2 when 1 cannot be reached", {35, 20, 99, 99}, {1, 1, 0, 0}, {0, 0, 0, 0}, 40.0, 2},
      {"class 2 waits for class 1", {20, 99, 10, 99}, {2, 0, 1, 0}, {0, 0, 0, 0}, 40.0, 3},
      {"class 2 when no class 1 can be served", {20, 35, 99, 99}, {2, 1, 0, 0}, {0, 0, 0, 0}, 40.0, 1},
      {"a charged one stays on down to reference + 3", {99, 37, 99, 99}, {0, 1, 0, 0}, {0, 1, 0, 0}, 40.0, 2},
      {"nothing reachable", {35, 35, 35, 99}, {1, 2, 1, 0}, {0, 0, 0, 0}, 40.0, 0},
      {"the fourth slot is never charged", {99, 99, 99, 10}, {0, 0, 0, 1}, {0, 0, 0, 0}, 40.0, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Wahl w;
    w.setze(f.referenz, f.anforderung, f.aktiv, f.tAus);
    waehleNachPrioritaet(w.p, w.z, 6);
    EXPECT_EQ(w.aktiv(), f.erwartet);
  }
}

// A priority order set in the dialog counts, not the connection number.
TEST(Anbindungswahl, PriorityControlFollowsTheConfiguredOrder) {
  Wahl w;
  w.z.Anbindung[0].Prioritaet = 3;
  w.z.Anbindung[2].Prioritaet = 1;
  w.setze({20, 20, 20, 99}, {1, 1, 1, 0}, {0, 0, 0, 0}, 40.0);
  waehleNachPrioritaet(w.p, w.z, 6);
  EXPECT_EQ(w.aktiv(), 3);
}

// Minutes on priorities above 1 add up over interruptions; beyond 60 the
// lower connection is switched off for that step, the count restarts, and
// lower priorities wait 10 minutes while priority 1 may still start.
TEST(Anbindungswahl, LimitsLowerPrioritiesToAnHourAndPausesThem) {
  Wahl w;
  w.setze({99, 20, 99, 99}, {0, 1, 0, 0}, {0, 0, 0, 0}, 40.0);
  const auto schritt = [&](int32_t dauer) {
    w.z.Anbindung[1].Anforderung = 1;  // the system asks anew every step
    waehleNachPrioritaet(w.p, w.z, dauer);
    return w.aktiv();
  };
  ASSERT_EQ(schritt(6), 2);
  for (int i = 0; i < 5; ++i) ASSERT_EQ(schritt(6), 2);  // 30 minutes counted
  // Priority 1 takes over for a while; the count is kept.
  w.z.Anbindung[0].TReferenz = 20.0;
  w.z.Anbindung[0].Anforderung = 1;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(schritt(6), 1);
  EXPECT_EQ(w.z.MinutenNiedrig, 36) << "the step that left priority 2 counts";
  w.z.Anbindung[0].Anforderung = 0;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(schritt(6), 2);  // 36 + 24 minutes: not more than 60 yet
  EXPECT_EQ(w.z.MinutenNiedrig, 60);
  EXPECT_EQ(schritt(6), 0) << "66 minutes: switched off";
  EXPECT_EQ(w.z.MinutenNiedrig, 0);
  EXPECT_EQ(w.z.Anbindung[1].Anforderung, 0);
  EXPECT_EQ(schritt(6), 0) << "paused";
  EXPECT_EQ(schritt(6), 2) << "12 minutes after the switch-off";

  // During the pause priority 1 may start.
  Wahl v;
  v.setze({20, 20, 99, 99}, {0, 1, 0, 0}, {0, 1, 0, 0}, 40.0);
  v.z.MinutenNiedrig = 60;
  waehleNachPrioritaet(v.p, v.z, 1);
  EXPECT_EQ(v.aktiv(), 0);
  for (int32_t m = 1; m < 10; ++m) {
    v.z.Anbindung[1].Anforderung = 1;
    v.z.Anbindung[0].Anforderung = m == 5 ? 1 : 0;
    waehleNachPrioritaet(v.p, v.z, 1);
    EXPECT_EQ(v.aktiv(), m == 5 ? 1 : 0) << m;
    v.z.Anbindung[0].Aktiv = 0;
  }
  v.z.Anbindung[1].Anforderung = 1;
  waehleNachPrioritaet(v.p, v.z, 1);
  EXPECT_EQ(v.aktiv(), 2) << "10 minutes after the switch-off";
}

}  // namespace
