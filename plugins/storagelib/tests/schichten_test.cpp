// Layer operations and the mixing step of the layered tank, on layer lists
// set by hand.
#include <gtest/gtest.h>

#include <memory>

#include "plugins/storagelib/tests/testspeicher.h"

namespace {

using TSchichten = std::vector<std::pair<double, double>>;

// A 1 m3 tank without losses, prepared by initrechne and then given the
// layers of each case.
class SchichtenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    speicher = std::make_unique<TTestSpeicher>();
    speicher->init(true, "Testspeicher", nullptr, nullptr, 0, 0);
    speicher->Liter = 1000;
    speicher->Daemmdicke = 0;
    speicher->initrechne(true, nullptr);
    zeit = Schrittzeit(0, 6);
    speicher->Zeit = &zeit;
  }
  void erwarte(const TSchichten& erwartet, double toleranz = 1e-12) {
    const TSchichten ist = speicher->Schichten();
    ASSERT_EQ(ist.size(), erwartet.size());
    for (size_t i = 0; i < ist.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(ist[i].first, erwartet[i].first, toleranz);
      EXPECT_NEAR(ist[i].second, erwartet[i].second, toleranz);
    }
  }

  std::unique_ptr<TTestSpeicher> speicher;
  TSimZeit zeit;
  const std::vector<TSchicht> drei = {{0.25L, 20}, {0.5L, 30}, {0.25L, 40}};
};

TEST_F(SchichtenTest, InflowsLandAtTheHeightsOfTheTankBeforeTheStep) {
  speicher->SetzeSchichten(drei);
  speicher->Einschichten(0.1L, 0.25L, 25);  // exactly at a boundary: no empty layer left
  speicher->Einschichten(0.1L, 0.5L, 35);   // the first inflow does not count
  erwarte({{0.25, 20}, {0.1, 25}, {0.25, 30}, {0.1, 35}, {0.25, 30}, {0.25, 40}});
}

TEST_F(SchichtenTest, AFoundBoundaryMixesSliversIntoTheNeighbours) {
  speicher->SetzeSchichten(drei);
  speicher->Schichtfinden(true, 0.2504L);  // 0.0004 above the bottom of layer 2
  erwarte({{0.2504, (0.25 * 20 + 0.0004 * 30) / 0.2504}, {0.4996, 30}, {0.25, 40}});

  speicher->SetzeSchichten(drei);
  speicher->Schichtfinden(true, 0.5L);  // well inside: cut in two
  erwarte({{0.25, 20}, {0.25, 30}, {0.25, 30}, {0.25, 40}});

  speicher->SetzeSchichten(drei);
  speicher->Schichtfinden(false, 0.5L);  // without the flag only the walk
  erwarte({{0.25, 20}, {0.5, 30}, {0.25, 40}});
}

TEST_F(SchichtenTest, WithdrawalsTakeTheLayersAboveTheirHeight) {
  speicher->SetzeSchichten(drei);
  speicher->TemperaturInHoehe(0.9L);  // the cursor high up: height 0 starts from the bottom anyway
  EXPECT_NEAR(static_cast<double>(speicher->Entnehmen(0, 0.3L)), (0.25 * 20 + 0.05 * 30) / 0.3, 1e-15);
  erwarte({{0.45, 30}, {0.25, 40}});

  speicher->SetzeSchichten(drei);
  speicher->ZeigerZuruecksetzen();
  EXPECT_NEAR(static_cast<double>(speicher->Entnehmen(0.5L, 0.3L)), (0.25 * 30 + 0.05 * 40) / 0.3, 1e-15);
  erwarte({{0.25, 20}, {0.25, 30}, {0.2, 40}});

  // Less than lies above the height within its layer: the rest of that part
  // stays a layer of its own.
  speicher->SetzeSchichten(drei);
  speicher->ZeigerZuruecksetzen();
  EXPECT_NEAR(static_cast<double>(speicher->Entnehmen(0.5L, 0.1L)), 30.0, 1e-12);
  erwarte({{0.25, 20}, {0.25, 30}, {0.15, 30}, {0.25, 40}});

  // More than lies above the height is refused, not taken from the dummy.
  speicher->SetzeSchichten(drei);
  speicher->ZeigerZuruecksetzen();
  EXPECT_THROW(speicher->Entnehmen(0.8L, 0.3L), QuelException);
}

// Two layers inserted at once land as two insertions would, also when the
// list has room for one only.
TEST(Schichtliste, TwoLayersGoInAsTwoInsertionsWould) {
  TSchichtliste liste;
  for (double t : {1.0, 2.0, 3.0}) liste.Anhaengen({0.1, t});
  liste.Einfuegen(1, {0.2, 10}, {0.3, 11});
  ASSERT_EQ(liste.Anzahl(), 5);
  const double erwartet[] = {1, 10, 11, 2, 3};
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(liste[i].Temperatur, erwartet[i]) << i;

  while (liste.Anzahl() < TSchichtliste::Kapazitaet - 1) liste.Anhaengen({0.1, 4});
  EXPECT_THROW(liste.Einfuegen(1, {0.2, 12}, {0.3, 13}), QuelException);
  ASSERT_EQ(liste.Anzahl(), TSchichtliste::Kapazitaet);
  EXPECT_EQ(liste[1].Temperatur, 13.0);
  EXPECT_EQ(liste[2].Temperatur, 10.0);
  EXPECT_THROW(liste.Einfuegen(1, {0.2, 12}, {0.3, 13}), QuelException);
  EXPECT_EQ(liste.Anzahl(), TSchichtliste::Kapazitaet);
}

// A layer made several lands as that many insertions of it would, also when
// the list runs out of room on the way.
TEST(Schichtliste, LayerMadeSeveralAsInsertionsWould) {
  const auto liste = [](int32_t laenge) {
    TSchichtliste l;
    for (int32_t i = 0; i < laenge; ++i) l.Anhaengen({0.1 * (i + 1), static_cast<double>(i)});
    return l;
  };
  for (const int32_t laenge : {4, TSchichtliste::Kapazitaet - 2}) {
    TSchichtliste einzeln = liste(laenge), aufEinmal = liste(laenge);
    const auto einfuegen = [](TSchichtliste& l) {
      const TSchicht kopie = l[1];
      for (int32_t k = 1; k < 4; ++k) l.Einfuegen(2, kopie);
    };
    const bool voll = laenge + 3 > TSchichtliste::Kapazitaet;
    if (voll) {
      EXPECT_THROW(einfuegen(einzeln), QuelException);
      EXPECT_THROW(aufEinmal.Vervielfache(1, 4), QuelException);
    } else {
      einfuegen(einzeln);
      aufEinmal.Vervielfache(1, 4);
    }
    ASSERT_EQ(aufEinmal.Anzahl(), einzeln.Anzahl()) << laenge;
    for (int32_t i = 0; i < einzeln.Anzahl(); ++i) {
      EXPECT_EQ(aufEinmal[i].Anteil, einzeln[i].Anteil) << laenge << " " << i;
      EXPECT_EQ(aufEinmal[i].Temperatur, einzeln[i].Temperatur) << laenge << " " << i;
    }
  }
}

TEST_F(SchichtenTest, TemperatureAtHeightsAndTheTop) {
  speicher->SetzeSchichten(drei);
  speicher->ZeigerZuruecksetzen();
  EXPECT_EQ(speicher->TemperaturInHoehe(0), 20);
  EXPECT_EQ(speicher->TemperaturInHoehe(0.25L), 30);  // a boundary belongs to the layer above
  EXPECT_EQ(speicher->TemperaturInHoehe(1.0L), 40);
  speicher->ZeigerZuruecksetzen();
  EXPECT_EQ(speicher->TemperaturInHoehe(1.5L), 40);
}

// The slice of 0.1 is taken from the bottom (layer 1 keeps 0.15); the walk
// then counts heights of the tank before, from 0.1 + 0.15 = 0.25 on.
TEST_F(SchichtenTest, AWarmSliceRisesToTheFirstLayerAsWarmOrToItsLimit) {
  // 30 °C up to 0.75 passes the limit 0.6: the slice goes in at 0.6, in the
  // middle of that layer.
  speicher->SetzeSchichten(drei);
  speicher->Umschichten(0, 50, 0.1L, 0.6L, 0);
  erwarte({{0.15, 20}, {0.35, 30}, {0.1, 50}, {0.15, 30}, {0.25, 40}});

  // 40 °C is the first layer at least as warm, its top at 1.0 not above the
  // limit: the slice lies on it.
  speicher->SetzeSchichten(drei);
  speicher->Umschichten(0, 35, 0.1L, 1.0L, 0);
  erwarte({{0.15, 20}, {0.5, 30}, {0.25, 40}, {0.1, 35}});

  // 30 °C is already as warm as the slice, its top at 0.75 below the limit.
  speicher->SetzeSchichten(drei);
  speicher->Umschichten(0, 30, 0.1L, 0.8L, 0);
  erwarte({{0.15, 20}, {0.5, 30}, {0.1, 30}, {0.25, 40}});
}

// The refined lance's slice: taken from its start height, it settles where
// the tank is as warm, never below the minimum height, at most at the top.
TEST_F(SchichtenTest, ABoundedSliceSettlesBetweenItsLimits) {
  // As Umschichten when no minimum holds it.
  speicher->SetzeSchichten(drei);
  speicher->UmschichtenBegrenzt(-1, 50, 0.1, 0.6, 0, 0);
  erwarte({{0.15, 20}, {0.35, 30}, {0.1, 50}, {0.15, 30}, {0.25, 40}});

  // A cold slice still rises to the minimum height: above the layer whose
  // top (0.75 in the tank before) first reaches 0.5.
  speicher->SetzeSchichten(drei);
  speicher->UmschichtenBegrenzt(-1, 10, 0.1, 1.0, 0.5, 0);
  erwarte({{0.15, 20}, {0.5, 30}, {0.1, 10}, {0.25, 40}});

  // Taken from 0.3 and warmer than every layer below 0.9: it re-enters at
  // its upper end, 0.8 to 0.9 of the tank.
  speicher->SetzeSchichten(drei);
  speicher->UmschichtenBegrenzt(-1, 50, 0.1, 0.9, 0, 0.3);
  erwarte({{0.25, 20}, {0.05, 30}, {0.35, 30}, {0.15, 40}, {0.1, 50}, {0.1, 40}});
}

TEST_F(SchichtenTest, TheMeanOfASliceFromAHeight) {
  speicher->SetzeSchichten({{0.2, 10}, {0.3, 20}, {0.5, 40}});
  struct Fall {
    double ab, anteil, erwartet;
  };
  for (const Fall f : {Fall{0, 0.2, 10}, Fall{-1, 0.5, 16}, Fall{0.1, 0.2, 15}, Fall{0.25, 0.1, 20},
                       Fall{0.4, 0.2, 30}}) {
    SCOPED_TRACE(testing::Message() << f.ab << " " << f.anteil);
    EXPECT_NEAR(speicher->MittlereTemperatur(f.ab, f.anteil), f.erwartet, 1e-12);
  }
  EXPECT_EQ(speicher->Schichten().size(), 3u);  // nothing split
}

// Expected layers are hand-made: a split gives equal layers of the old one's
// temperature, a merge the share-weighted mean. With Schichtleitung above
// 0.001 conduction also acts, so those cases check count and shares only.
TEST_F(SchichtenTest, MixingSplitsMergesAndKeepsTheEnergy) {
  const double z = 0.049999999;  // the nominal size as initrechne sets it
  struct Fall {
    const char* name;
    double leitung;
    std::vector<TSchicht> schichten;
    size_t anzahl;
    TSchichten anfang;  // the first layers expected
    bool mitTemperatur;
  };
  const Fall faelle[] = {
      {"three nominal sizes split into three",
       0.2,
       {{0.15, 40}, {0.85, 60}},  // whole multiples of the round size 0.05
       3 + 17,
       {{0.05, 0}, {0.05, 0}, {0.05, 0}},
       false},
      {"2.2 nominal sizes stay one layer",
       0.2,
       {{2.2 * z, 40}, {1 - 2.2 * z, 60}},
       1 + 17,
       {{0.1099999978, 0}},
       false},
      {"two small layers 0.5 K apart merge",
       0,
       {{0.02L, 40}, {0.02L, 40.5L}, {0.96L, 60}},
       2,
       {{0.04, 40.25}, {0.96, 60}},
       true},
      {"an inversion merges", 0, {{0.06L, 50}, {0.06L, 49.5L}, {0.88L, 60}}, 2, {{0.12, 49.75}, {0.88, 60}}, true},
      {"a sliver below 0.001 merges", 0, {{0.0005L, 30}, {0.9995L, 50}}, 1, {{1.0, 49.99}}, true},
      {"a small layer far colder stays", 0, {{0.03L, 20}, {0.97L, 60}}, 2, {{0.03, 20}, {0.97, 60}}, true},
      {"a small layer takes in a large one less than 5 K warmer", 0, {{0.03L, 40}, {0.97L, 42}}, 1, {{1.0, 41.94}},
       true},
      {"a large layer keeps a small one less than 5 K warmer", 0, {{0.96L, 40}, {0.04L, 42}}, 2,
       {{0.96, 40}, {0.04, 42}}, true},
      {"without Schichtleitung nothing splits or conducts",
       0,
       {{0.5L, 40}, {0.5L, 60}},
       2,
       {{0.5, 40}, {0.5, 60}},
       true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    speicher->Schichtleitung = f.leitung;
    speicher->SetzeSchichten(f.schichten);
    const long double vorher = speicher->Energie();
    speicher->Mischen();
    const TSchichten ist = speicher->Schichten();
    ASSERT_EQ(ist.size(), f.anzahl);
    for (size_t i = 0; i < f.anfang.size(); ++i) {
      EXPECT_NEAR(ist[i].first, f.anfang[i].first, 1e-12);
      if (f.mitTemperatur) {
        EXPECT_NEAR(ist[i].second, f.anfang[i].second, 1e-12);
      }
    }
    EXPECT_NEAR(static_cast<double>(speicher->Energie()), static_cast<double>(vorher),
                1e-14 * static_cast<double>(vorher));
    EXPECT_NEAR(speicher->Mitteltemperatur, static_cast<double>(vorher), 1e-12);
  }
}

// Each pair of neighbours, from the top down, moves half its difference
// times Schichtleitung (0.2) into the smaller layer and the same energy out
// of the larger one; the lower pair sees what the upper one left. A nominal
// size of the whole tank keeps the layers from being split.
//   upper pair 40 | 60 (0.5 | 0.25): d = 2 K, 40 + 2 x 0.25 / 0.5 = 41, 60 - 2 = 58;
//   lower pair 20 | 41 (0.25 | 0.5): d = 2.1 K, 20 + 2.1 = 22.1, 41 - 2.1 x 0.25 / 0.5 = 39.95.
TEST_F(SchichtenTest, ConductionMovesHalfTheDifferenceTimesTheCoefficient) {
  speicher->Schichtleitung = 0.2;
  speicher->Nennschichtdicke = 1.0;
  speicher->SetzeSchichten({{0.25L, 20}, {0.5L, 40}, {0.25L, 60}});
  speicher->Mischen();
  erwarte({{0.25, 22.1}, {0.5, 39.95}, {0.25, 58}});
}

TEST_F(SchichtenTest, SensorsReadTheLayerHoldingTheirHeight) {
  speicher->AnzahlFuehler = 4;
  speicher->Fuehlertabelle.Hoehe = {0.1, 0.25, 0.75, 1.0};
  speicher->SetzeSchichten({{0.3L, 20}, {0.3L, 30}, {0.4L, 40}});  // shares that need not add to exactly 1
  speicher->Mischen();
  EXPECT_EQ(speicher->Fuehlertabelle.Temperatur[0], 20);
  EXPECT_EQ(speicher->Fuehlertabelle.Temperatur[1], 20);
  EXPECT_EQ(speicher->Fuehlertabelle.Temperatur[2], 40);
  EXPECT_EQ(speicher->Fuehlertabelle.Temperatur[3], 40);  // the top layer reaches the top
}

TEST_F(SchichtenTest, LayersThatDoNotAddUpAreAnError) {
  speicher->SetzeSchichten({{0.5L, 40}, {0.4L, 60}});
  EXPECT_THROW(speicher->Mischen(), QuelException);
}

TEST_F(SchichtenTest, TheLossesTakenAreTheLossesReported) {
  speicher->Daemmdicke = 0.05;
  speicher->initrechne(true, nullptr);
  speicher->Zeit = &zeit;
  speicher->TUmgebung = 15;
  speicher->SetzeSchichten({{0.2L, 30}, {0.5L, 45}, {0.3L, 60}});
  const long double vorher = speicher->Energie();
  speicher->Mischen();
  const double verlorenJ = static_cast<double>((vorher - speicher->Energie()) * speicher->Volumen * 1000 * 4180);
  EXPECT_GT(speicher->Verlustleistung, 0);
  EXPECT_NEAR(verlorenJ, speicher->Verlustleistung * 6 * 60, 1e-9 * verlorenJ);
}

}  // namespace
