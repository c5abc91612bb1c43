// The variation's state without windows: the pick, the X values, the axis
// step, the extremes, the results table and the chart's series.
#include <gtest/gtest.h>

#include <numbers>

#include "app/variation/variationsdaten.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/testkomponenten.h"
#include "plugins/basis/wetterdaten.h"

namespace {

class VariationsdatenTest : public ::testing::Test {
 protected:
  void SetUp() override { SetzeZahlenformat(TZahlenformat::Englisch()); }
  // A depth-0 variation of `anzahl` runs over 0..10.
  static TVariationsmodell modell(int32_t anzahl) {
    TVariationsmodell m;
    m.Tiefe = 0;
    m.Slots[0].Min = 0;
    m.Slots[0].Max = 10;
    m.Slots[0].Anzahl = anzahl;
    m.Slots[0].Schritt = 10.0 / (anzahl - 1);
    m.Slots[1].Anzahl = 1;
    m.BerechneLaufwerte(0);
    return m;
  }
};

TEST_F(VariationsdatenTest, APickWithTheLimits0And10GivesThreeRunsAndTheirXValues) {
  TParameterAuswahl a;
  a.Minimum = "0";
  a.Maximum = "10";
  a.Position = 152;
  a.Name = "nanzahl";
  a.Kurztext = "Anzahl";
  a.Wert = 6;
  TVariationsParameter s;
  UebernehmeAuswahl(s, a);
  EXPECT_EQ(s.Min, 0);
  EXPECT_EQ(s.Max, 10);
  EXPECT_EQ(s.Anzahl, 3);
  EXPECT_EQ(s.DataRel, 152);
  EXPECT_EQ(s.UrsprungsWert, "6");
  EXPECT_EQ(XWerte(s), "0.00; 5.00; 10.0; ");

  a.Minimum = "kein";  // a limit that is no number counts as 0
  a.Faktor1 = 0;       // the value then reads "1"
  UebernehmeAuswahl(s, a);
  EXPECT_EQ(s.Min, 0);
  EXPECT_EQ(s.UrsprungsWert, "1");
}

TEST_F(VariationsdatenTest, TrimFloatKeepsSignificantDigits) {
  const struct {
    double wert;
    int32_t d;
    const char* text;
  } faelle[] = {{0, 1, "0"},       {0, 3, "0.00"},    {5, 3, "5.00"},     {10, 3, "10.0"}, {123, 3, "123"},
                {12345, 3, "12,300"}, {0.01234, 3, "0.0123"}, {1, 0, ""}, {1, 11, ""}};
  for (const auto& f : faelle) EXPECT_EQ(TrimFloat(f.wert, f.d), f.text) << f.wert << " " << f.d;
}

TEST_F(VariationsdatenTest, TheBottomAxisStepFollowsTheTruncatedLogarithmOfTheRange) {
  EXPECT_DOUBLE_EQ(Achsenschritt(1000), 100);
  EXPECT_DOUBLE_EQ(Achsenschritt(50), 1);
  EXPECT_DOUBLE_EQ(Achsenschritt(9.5), 0.1);
  EXPECT_DOUBLE_EQ(Achsenschritt(0.5), 0.1);
  EXPECT_EQ(Achsenschritt(0), 0);  // automatic steps
  EXPECT_EQ(Achsenschritt(-3), 0);
}

TEST_F(VariationsdatenTest, EqualMaximaNameTheFirstInScanOrderAndColourItsRow) {
  TVariationsmodell m = modell(3);
  m.Tiefe = 1;
  m.Slots[1] = m.Slots[0];
  m.Slots[1].Anzahl = 2;
  // k = 0: N 0.3 0.5 0.4; k = 1: N 0.5 0.2 0.5. Scanning k outer, the
  // maximum 0.5 is first met at i = 1, k = 0.
  const double n[2][3] = {{0.3, 0.5, 0.4}, {0.5, 0.2, 0.5}};
  for (int k = 0; k < 2; ++k)
    for (int i = 0; i < 3; ++i) m.Ergebnisse.N[i][k] = m.Ergebnisse.D[i][k] = n[k][i];
  const std::string text = m.BerechneExtrema("Anzahl", "Volumen");
  EXPECT_EQ(m.Extrema.MaxNi, 1);
  EXPECT_EQ(m.Extrema.MaxNk, 0);
  EXPECT_EQ(m.Extrema.MinNi, 1);
  EXPECT_EQ(m.Extrema.MinNk, 1);
  EXPECT_NE(text.find("Maximum Nutzungsgrad = 50 fuEr Parameter: \r\nAnzahl,Volumen = 5; 0"), std::string::npos)
      << text;
  EXPECT_EQ(m.Zellfarbe(3, 1, 0), 2);  // yellow
  EXPECT_EQ(m.Zellfarbe(3, 1, 1), 1);  // blue
  EXPECT_EQ(m.Zellfarbe(4, 1, 0), 2);
  EXPECT_EQ(m.Zellfarbe(7, 1, 0), 0);
}

TEST_F(VariationsdatenTest, TheTableHasOneRowPerRunWithTwoDecimals) {
  TVariationsmodell m = modell(3);
  m.Slots[0].Min = 12.346;
  m.Ergebnisse.N[0][0] = 0.41234;
  m.Ergebnisse.E[2][0] = 1234.5;
  const auto t = m.Tabelle("Anzahl", "");
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0][3], "Nutzungsgrad [%]");
  EXPECT_EQ(t[1][0], "1");
  EXPECT_EQ(t[1][1], "12.35");
  EXPECT_EQ(t[1][3], "41.23");
  EXPECT_EQ(t[3][5], "2");
  EXPECT_EQ(t[3][6], "0");
  EXPECT_EQ(t[3][7], "1234.50");
}

TEST_F(VariationsdatenTest, TheChartHasATriplePerValueOfTheSecondParameter) {
  TVariationsmodell m = modell(3);
  TDiagramm d = m.Diagramm("", {true, true, true}, "Anzahl");
  ASSERT_EQ(d.Reihen.size(), 3u);
  EXPECT_EQ(d.Reihen[0].Titel, "Nutzungsgrad");
  EXPECT_EQ(d.Reihen[1].Titel, "Deckung");
  EXPECT_EQ(d.Reihen[2].Titel, "Zusatz-Energie");
  EXPECT_TRUE(d.Reihen[2].RechteAchse);
  EXPECT_EQ(d.Reihen[0].Punkte.size(), 3u);
  EXPECT_DOUBLE_EQ(d.Reihen[0].Punkte[1].X, 5);
  EXPECT_DOUBLE_EQ(d.XAchse.Schritt, 1);

  m.Tiefe = 1;
  m.Slots[1].Min = 100;
  m.Slots[1].Max = 300;
  m.Slots[1].Anzahl = 3;
  m.Slots[1].Schritt = 100;
  d = m.Diagramm("Volumen", {true, false, true}, "Anzahl");
  ASSERT_EQ(d.Reihen.size(), 6u);  // D unticked: no D series
  EXPECT_EQ(d.Reihen[0].Titel, "N (Volumen=100)");
  EXPECT_EQ(d.Reihen[1].Titel, "E (Volumen=100)");
  EXPECT_EQ(d.Reihen[5].Titel, "E (Volumen=300)");
}

TEST_F(VariationsdatenTest, RunsGoSecondParameterOuterWithTheAzimuthOffset) {
  TVariationsmodell m = modell(3);
  m.Tiefe = 1;
  m.Slots[0].ParameterName = "nazimut";
  m.Slots[1].Min = 1;
  m.Slots[1].Max = 2;
  m.Slots[1].Anzahl = 2;
  m.Slots[1].Schritt = 1;
  m.BerechneLaufwerte(3.0);
  const auto a = m.Auftraege(3.0);
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[1].I, 1);
  EXPECT_EQ(a[1].K, 0);
  EXPECT_EQ(a[3].K, 1);
  ASSERT_EQ(a[4].Werte.size(), 2u);
  EXPECT_DOUBLE_EQ(a[4].Werte[0].second, 2);      // the second parameter, no azimuth
  EXPECT_DOUBLE_EQ(a[4].Werte[1].second, 5 + 3);  // the first, an azimuth
}

// A weather component whose site lies at the latitude given.
class TWetterAttrappe : public TTestKomp {
 public:
  const char* Klasse() const override { return "TWetter"; }
  void getparams(TSatz daten) override {
    if (auto* w = empfangeSatz<TWetterDaten>(daten)) w->Breitengrad = Breite;
  }
  double Breite = 0.8;
};

TEST_F(VariationsdatenTest, AnAzimuthGetsPiSouthOfTheEquatorOnly) {
  MitTestFabrik fabrik;
  TKomponentenPlatz anlage(NeueTestKomponente<TTestSystem>("Anlage"));
  auto* wetter = new TWetterAttrappe;
  ++Pfade().Urkompindex;
  wetter->init(true, "Wetter", nullptr, anlage.get(), 0, 0);
  static_cast<TTestSystem&>(*anlage).Haenge(wetter);
  EXPECT_EQ(AzimutVersatz(anlage.get()), 0.0);  // north
  wetter->Breite = -0.6;
  EXPECT_DOUBLE_EQ(AzimutVersatz(anlage.get()), std::numbers::pi);
  EXPECT_EQ(AzimutVersatz(nullptr), 0.0);

  TVariationsParameter azimut, neigung;
  azimut.ParameterName = "nazimut";
  neigung.ParameterName = "nneigung";
  EXPECT_DOUBLE_EQ(MitVersatz(azimut, 0.25, std::numbers::pi), 0.25 + std::numbers::pi);
  EXPECT_DOUBLE_EQ(MitVersatz(neigung, 0.25, std::numbers::pi), 0.25);
}

}  // namespace
