// The hot-water exchanger WT1 of the layered tank, step by step: the heat
// it moves, the layers it halves, its zones and its flows of 0 or below.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/storagelib/tests/testspeicher.h"

namespace {

class TFeinschrittStille : public TUrKomp {
 public:
  void fordereFeinschritt() override {}
};

constexpr double waermeJeAnteil = 0.3 * 1000 * 4180;  // a whole 300-litre tank per K [J/K]

// A 300-litre tank without losses whose exchanger runs from the bottom to
// the top, cold water entering at 10 °C.
class WarmwassertauscherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.init(true, "WT1", nullptr, &owner, 0, 0);
    s.Daemmdicke = 0;
    s.initrechne(true, nullptr);
    s.Zeit = &zeit;
    s.TUmgebung = 15;
    TWT1& w = s.WT1;
    w.UntereHoehe = 0;
    w.ObereHoehe = 1;
    w.kA = 1500;
    w.Eintritt = 10;
    w.Durchfluss = 0.05;
    w.Zonengrenze1 = 0.32;
    w.Zonengrenze2 = 0.62;
    w.Zonenfaktor1 = 0.4;
    w.Zonenfaktor2 = 0.2;
    w.Zonenfaktor3 = 0.4;
    w.Kapazitaetsverhaeltnis = 0.99;
    s.mitKorrektur[KorrekturWT1 - 1] = 1;
  }
  void rechneWT1(bool modell) {
    s.Modell_4_2 = modell;
    s.ZeigerZuruecksetzen();
    if (modell)
      s.rechneWT1Modell();
    else
      s.rechneWT1();
  }
  double waermeJ() const { return static_cast<double>(s.Energie()) * waermeJeAnteil; }

  TFeinschrittStille owner;
  TTestSpeicher s;
  TSimZeit zeit = Schrittzeit(0, 6);
};

// What the layers and the two pipe ends lose, the water gains.
TEST_F(WarmwassertauscherTest, TheWaterGainsWhatTheLayersAndThePipesLose) {
  struct Fall {
    bool modell;
    double durchfluss, rohre;
  };
  for (const Fall f : {Fall{false, 0.05, 0}, Fall{false, 0.2, 0.5}, Fall{true, 0.05, 0}, Fall{true, 0.2, 0.5}}) {
    SCOPED_TRACE(testing::Message() << f.modell << " " << f.durchfluss << " " << f.rohre);
    s.SetzeSchichten({{0.3L, 25.0L}, {0.3L, 45.0L}, {0.4L, 60.0L}});
    s.WT1.Durchfluss = f.durchfluss;
    s.WT1.VerlustUnten = s.WT1.VerlustOben = f.rohre;
    s.Anschlussverlust = 0;
    const double vorher = waermeJ();
    rechneWT1(f.modell);
    const double sekunden = 360;
    const double wasser = f.durchfluss * 4180 * (s.WT1.Austritt - 10) * sekunden;
    EXPECT_GT(s.WT1.Austritt, 10);
    EXPECT_NEAR(vorher - waermeJ(), wasser + s.Anschlussverlust * sekunden, 1e-6 * wasser);
    EXPECT_EQ(s.Anschlussverlust > 0, f.rohre > 0);
  }
}

// One step of each model through layers of 0.3, 0.3 and 0.4 at 25, 45 and
// 60 °C: the plain model halves the two lower layers twice and the upper
// one once before the water meets them; the refined one (kA with the flow
// to the power 0.2 and the layer temperature to the power 0.3, zone factors
// 0.4, 0.2, 0.4) halves down to 0.0375 and 0.05. Expected values:
// referenz/warmwassertauscher_schritt.py.
TEST_F(WarmwassertauscherTest, TheWaterLeavesAtTheTemperatureTheEquationsGive) {
  struct Fall {
    const char* name;
    bool modell;
    double austritt;
    std::vector<std::pair<double, double>> schichten;
  };
  const Fall faelle[] = {
      {"plain",
       false,
       50.5577599151705,
       {{0.075, 22.5489636023397}, {0.075, 23.0495952208944}, {0.075, 23.4479713128742}, {0.075, 23.7649778797374},
        {0.075, 40.7491863635803}, {0.075, 41.6174279421249}, {0.075, 42.308328544755}, {0.075, 42.8581106037007},
        {0.1, 56.6523195860323}, {0.1, 57.3867969004789}, {0.1, 57.9601307189138}, {0.1, 58.4076757429678}}},
      {"refined",
       true,
       52.6482710608423,
       {{0.0375, 22.9644902018227}, {0.0375, 23.1371277075925}, {0.0375, 23.2951233244237},
        {0.0375, 23.4397188734995}, {0.0375, 23.5720508535371}, {0.0375, 23.6931593734923},
        {0.0375, 23.8039963276553}, {0.0375, 23.9054328773934}, {0.0375, 41.2842532341082},
        {0.0375, 42.8549237096362}, {0.0375, 42.9696839492448}, {0.0375, 43.0783045878265},
        {0.0375, 43.1811140901955}, {0.0375, 43.2784233485037}, {0.0375, 43.3705266223676},
        {0.0375, 43.4577024286981}, {0.05, 56.4426341879531},   {0.05, 53.7728765217415},
        {0.05, 54.8837394287972},   {0.05, 55.7964343691214},   {0.05, 56.5463127283704},
        {0.05, 57.1624195224654},   {0.05, 57.6686183973206},   {0.05, 58.0845159387217}}},
  };
  s.WT1.Durchflussexponent = 0.2;
  s.WT1.Temperaturexponent = 0.3;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    s.SetzeSchichten({{0.3L, 25.0L}, {0.3L, 45.0L}, {0.4L, 60.0L}});
    rechneWT1(f.modell);
    EXPECT_NEAR(s.WT1.Austritt, f.austritt, 1e-9);
    const auto schichten = s.Schichten();
    ASSERT_EQ(schichten.size(), f.schichten.size());
    for (size_t i = 0; i < schichten.size(); ++i) {
      EXPECT_NEAR(schichten[i].first, f.schichten[i].first, 1e-15) << "layer " << i;
      EXPECT_NEAR(schichten[i].second, f.schichten[i].second, 1e-9) << "layer " << i;
    }
  }
}

// A large layer far from the water's temperature is halved before the
// water meets it: above 0.1 and 5 K, with the refined model above 0.05 and
// 3 K. Its halves stay at its temperature until the water passes them.
TEST_F(WarmwassertauscherTest, ALargeLayerFarFromTheWaterIsHalved) {
  struct Fall {
    bool modell;
    double anteil, abstand;
    bool halbiert;
  };
  for (const Fall f : {Fall{false, 0.12, 6, true}, Fall{false, 0.1, 6, false}, Fall{false, 0.12, 5, false},
                       Fall{true, 0.06, 3.5, true}, Fall{true, 0.05, 3.5, false}, Fall{true, 0.06, 3, false}}) {
    SCOPED_TRACE(testing::Message() << f.modell << " " << f.anteil << " " << f.abstand);
    s.SetzeSchichten({{f.anteil, 40.0L}, {1 - f.anteil, 40.0L}});
    s.WT1.Eintritt = 40 - f.abstand;
    rechneWT1(f.modell);
    EXPECT_DOUBLE_EQ(s.Schichten()[0].first, f.halbiert ? f.anteil / 2 : f.anteil);
  }
}

// With the refined model each zone's factor starts where the layers' bottom
// passes the zone's lower boundary: with one factor 1 and the others 0 only
// that zone's layers give heat.
TEST_F(WarmwassertauscherTest, EachZoneTakesItsFactorWhereTheLayersPassItsBoundary) {
  for (const int zone : {1, 2, 3}) {
    SCOPED_TRACE(zone);
    s.SetzeSchichten(std::vector<TSchicht>(20, TSchicht{0.05L, 50.0L}));
    s.WT1.Zonenfaktor1 = zone == 1;
    s.WT1.Zonenfaktor2 = zone == 2;
    s.WT1.Zonenfaktor3 = zone == 3;
    rechneWT1(true);
    double unten = 0;
    for (auto [anteil, temperatur] : s.Schichten()) {
      const int zoneDerSchicht = unten > 0.62 ? 3 : (unten > 0.32 ? 2 : 1);
      EXPECT_EQ(temperatur < 50, zoneDerSchicht == zone) << "layer at " << unten;
      unten += anteil;
    }
    EXPECT_GT(s.WT1.Austritt, 10);
  }
}

// A flow of 0 leaves the outlets as they were and the tank's heat unchanged;
// a negative flow computes the outlet only (it may halve layers, which
// keeps their heat). The refined model gives both outlets 0 for either.
TEST_F(WarmwassertauscherTest, FlowsOfZeroOrBelow) {
  struct Fall {
    bool modell;
    double durchfluss;
  };
  for (const Fall f : {Fall{false, 0}, Fall{false, -0.05}, Fall{true, 0}, Fall{true, -0.05}}) {
    SCOPED_TRACE(testing::Message() << f.modell << " " << f.durchfluss);
    s.SetzeSchichten({{0.5L, 30.0L}, {0.5L, 55.0L}});
    const double vorher = waermeJ();
    s.WT1.Durchfluss = f.durchfluss;
    s.WT1.Austritt = 33;
    s.WT1.KorrigierterAustritt = 34;
    rechneWT1(f.modell);
    EXPECT_NEAR(waermeJ(), vorher, 1e-9 * vorher);
    if (f.modell) {
      EXPECT_EQ(s.WT1.Austritt, 0);
      EXPECT_EQ(s.WT1.KorrigierterAustritt, 0);
    } else if (f.durchfluss == 0) {
      EXPECT_EQ(s.WT1.Austritt, 33);
      EXPECT_EQ(s.WT1.KorrigierterAustritt, 34);
    } else {
      EXPECT_GT(s.WT1.Austritt, 30);
      EXPECT_EQ(s.WT1.KorrigierterAustritt, s.WT1.Austritt);
    }
  }
}

// In the tank's step: the exchanger runs without the refined model, with it
// unless ohneWT1 leaves it out; without mitWT1 its outlets read 0.
TEST_F(WarmwassertauscherTest, TheStepRunsTheExchangerItHas) {
  struct Fall {
    bool mit, modell, ohne;
    bool laeuft;
  };
  for (const Fall f : {Fall{true, false, false, true}, Fall{true, false, true, true}, Fall{true, true, false, true},
                       Fall{true, true, true, false}, Fall{false, false, false, false}}) {
    SCOPED_TRACE(testing::Message() << f.mit << f.modell << f.ohne);
    s.Modell_4_2 = f.modell;
    s.initrechne(true, nullptr);
    s.mitKorrektur[KorrekturWT1 - 1] = 1;
    s.mitWT1 = f.mit;
    s.ohneWT1 = f.ohne;
    s.SetzeSchichten({{0.5L, 30.0L}, {0.5L, 55.0L}});
    s.WT1.Austritt = s.WT1.KorrigierterAustritt = 33;
    const double vorher = waermeJ();
    s.rechne(zeit, nullptr);
    EXPECT_TRUE(s.getFehlerliste().empty());
    EXPECT_EQ(waermeJ() < vorher, f.laeuft);
    if (!f.laeuft) {
      EXPECT_EQ(s.WT1.Austritt, f.mit ? 33 : 0);
    }
  }
}

}  // namespace
