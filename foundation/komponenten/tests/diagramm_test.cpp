// The chart layer on a surface in memory: axis ranges of bars, stacks and
// lines, aligned zero lines, and what a drawing puts where.
#include "foundation/komponenten/diagramm.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/tests/pixelflaeche.h"
#include "foundation/tests/testordner.h"

namespace {

constexpr TFarbe Rot = RGBFarbe(255, 0, 0), Blau = RGBFarbe(0, 0, 255), Gruen = RGBFarbe(0, 160, 0);

TDiagrammreihe testreihe(TReihenart art, TFarbe farbe, std::vector<double> werte, bool rechts = false) {
  TDiagrammreihe r;
  r.Art = art;
  r.Farbe = farbe;
  r.Titel = "Reihe " + std::to_string(farbe);
  r.RechteAchse = rechts;
  for (size_t i = 0; i < werte.size(); ++i) r.Punkte.push_back({static_cast<double>(i), werte[i]});
  return r;
}

TEST(Diagramm, AutomaticAxesFitBarsFromZeroStacksByTotalAndLinesAsTheyAre) {
  TDiagramm d;
  d.Reihen = {testreihe(TReihenart::Balken, Rot, {30, 45}), testreihe(TReihenart::Balken, Blau, {40, -10})};
  TAchsenbereich b = d.BereichLinks();
  EXPECT_TRUE(b.Benutzt);
  EXPECT_FALSE(d.BereichRechts().Benutzt);
  EXPECT_LE(b.Minimum, -10);
  EXPECT_GE(b.Maximum, 45);
  EXPECT_LT(b.Maximum, 70);
  d.BalkenGestapelt = true;  // 30 + 40 stand on each other; -10 hangs below zero
  b = d.BereichLinks();
  EXPECT_GE(b.Maximum, 70);
  EXPECT_LE(b.Minimum, -10);
  EXPECT_GT(b.Schritt, 0);

  TDiagramm linien;
  linien.Reihen = {testreihe(TReihenart::Linie, Rot, {52, 88})};
  b = linien.BereichLinks();
  EXPECT_GT(b.Minimum, 0);  // lines do not reach down to zero
  EXPECT_LE(b.Minimum, 52);
  EXPECT_GE(b.Maximum, 88);

  TDiagramm null;  // all zero still gives a range around the zero line
  null.Reihen = {testreihe(TReihenart::Balken, Rot, {0, 0})};
  b = null.BereichLinks();
  EXPECT_EQ(b.Minimum, 0);
  EXPECT_GT(b.Maximum, 0);
}

TEST(Diagramm, ZeroLinesAreAlignedByExtendingOneMinimum) {
  struct Fall {
    TAchsenbereich links, rechts;
    double linksMin, rechtsMin;
  } const faelle[] = {
      {{-10, 100, 10, true}, {0, 4, 1, true}, -10, -0.4},  // the right one follows the left
      {{0, 100, 10, true}, {-2, 4, 1, true}, -50, -2},     // the left one follows the right
      {{-10, 100, 10, true}, {-2, 4, 1, true}, -50, -2},   // the deeper ratio wins
      {{-10, 0, 10, true}, {-2, 4, 1, true}, -10, -2},     // no positive maximum: unchanged
  };
  for (const Fall& f : faelle) {
    TAchsenbereich l = f.links, r = f.rechts;
    RichteNullinienAus(l, r);
    EXPECT_DOUBLE_EQ(l.Minimum, f.linksMin);
    EXPECT_DOUBLE_EQ(r.Minimum, f.rechtsMin);
  }
  // A chart asks for it with both axes in use.
  TDiagramm d;
  d.NullinienAusrichten = true;
  d.Links.Automatisch = d.Rechts.Automatisch = false;
  d.Links.Minimum = -30, d.Links.Maximum = 60;
  d.Rechts.Minimum = 0, d.Rechts.Maximum = 2;
  d.Reihen = {testreihe(TReihenart::Balken, Rot, {50, -20}), testreihe(TReihenart::Balken, Blau, {1, 2}, true)};
  EXPECT_DOUBLE_EQ(d.BereichRechts().Minimum, -1);
  EXPECT_DOUBLE_EQ(d.BereichLinks().Minimum, -30);
}

// The rows (from the top, above `bis`) where a column holds the colour.
std::vector<int32_t> zeilenMit(const TPixelflaeche& f, int32_t x, TFarbe farbe, int32_t bis = 1 << 20) {
  std::vector<int32_t> y;
  for (int32_t i = 0; i < std::min(f.Hoehe, bis); ++i)
    if (f.Pixel(x, i) == farbe) y.push_back(i);
  return y;
}

TEST(Diagramm, BarsStandSideBySideAtTheirHeightsWithLabelsAndLegend) {
  TDiagramm d;
  d.Titel = "Titel";
  d.Links.Titel = "[ kWh ]";
  d.XAchse.Kategorien = {"Jan", "Feb"};
  d.Legende.Spalten = 1;
  d.Reihen = {testreihe(TReihenart::Balken, Rot, {40, 80}), testreihe(TReihenart::Balken, Blau, {20, 0}),
              testreihe(TReihenart::Linie, Gruen, {10, 10})};
  d.Reihen[2].InLegende = false;
  TPixelflaeche f(400, 300);
  d.Zeichne(f, {0, 0, 399, 299});

  const auto texte = f.Textliste();
  for (const char* t : {"Titel", "[ kWh ]", "Jan", "Feb", "0", "Reihe 255", "Reihe 16711680"})
    EXPECT_NE(std::find(texte.begin(), texte.end(), t), texte.end()) << t;
  EXPECT_EQ(std::find(texte.begin(), texte.end(), "Reihe " + std::to_string(Gruen)), texte.end());

  // Red left of blue in each category; February's red bar twice as tall as
  // January's. The legend's symbols lie below row 245.
  constexpr int32_t Plotende = 245;
  int32_t rotJan = -1, blauJan = -1, rotFeb = -1;
  for (int32_t x = 0; x < f.Breite; ++x) {
    const bool rot = !zeilenMit(f, x, Rot, Plotende).empty(), blau = !zeilenMit(f, x, Blau, Plotende).empty();
    if (rot && rotJan < 0) rotJan = x;
    if (blau && blauJan < 0) blauJan = x;
    if (rot && x > f.Breite / 2 && rotFeb < 0) rotFeb = x;
  }
  ASSERT_GE(rotJan, 0);
  ASSERT_GE(blauJan, 0);
  ASSERT_GE(rotFeb, 0);
  EXPECT_LT(rotJan, blauJan);
  const auto jan = zeilenMit(f, rotJan + 1, Rot, Plotende), feb = zeilenMit(f, rotFeb + 1, Rot, Plotende);
  ASSERT_FALSE(jan.empty());
  EXPECT_EQ(jan.back(), feb.back());  // both from the zero line
  EXPECT_NEAR(static_cast<double>(feb.size()), 2.0 * static_cast<double>(jan.size()), 2.0);
  EXPECT_FALSE(f.Linien.empty());  // the line series and the axes
}

TEST(Diagramm, AreasOnADateAxisStackAndTheMonthsLabelIt) {
  TDiagramm d;
  d.XAchse.Art = TXAchsenart::Jahrestage;
  d.Reihen = {testreihe(TReihenart::Flaeche, Rot, {}), testreihe(TReihenart::Flaeche, Blau, {})};
  for (double tag : {0.0, 365.0}) {
    d.Reihen[0].Punkte.push_back({tag, 10});
    d.Reihen[1].Punkte.push_back({tag, 30});
  }
  EXPECT_GE(d.BereichLinks().Maximum, 40);  // the stack's top
  TPixelflaeche f(500, 300);
  d.Zeichne(f, {0, 0, 499, 299});
  const auto texte = f.Textliste();
  for (const char* monat : {"Jan", "Jun", "Dez"}) EXPECT_NE(std::find(texte.begin(), texte.end(), monat), texte.end());
  // Blue lies above red in the middle of the year.
  const auto rot = zeilenMit(f, 250, Rot), blau = zeilenMit(f, 250, Blau);
  ASSERT_FALSE(rot.empty());
  ASSERT_FALSE(blau.empty());
  EXPECT_LT(blau.back(), rot.front());
  EXPECT_NEAR(static_cast<double>(blau.size()), 3.0 * static_cast<double>(rot.size()), 3.0);
}

// The bars of a category take the share Balkenbreite of its width together,
// side by side; the left axis's numbers may have a font height of their own
// while every other text keeps the chart's.
TEST(Diagramm, BarWidthAndTheLeftAxisNumbersFont) {
  TDiagramm d;
  d.XAchse.Kategorien = {"A"};
  d.Legende.Sichtbar = false;
  d.Reihen = {testreihe(TReihenart::Balken, Rot, {50}), testreihe(TReihenart::Balken, Blau, {50})};
  const auto breite = [&](double anteil) {
    d.Balkenbreite = anteil;
    TPixelflaeche f(400, 300);
    d.Zeichne(f, {0, 0, 399, 299});
    int32_t spalten = 0;
    for (int32_t x = 0; x < f.Breite; ++x) spalten += f.Pixel(x, 200) == Rot || f.Pixel(x, 200) == Blau ? 1 : 0;
    return spalten;
  };
  const int32_t standard = breite(0.7), breit = breite(0.8);
  ASSERT_GT(standard, 100);
  EXPECT_NEAR(static_cast<double>(breit) / standard, 0.8 / 0.7, 0.02);

  d.Links.Beschriftungshoehe = 8;
  TPixelflaeche f(400, 300);
  d.Zeichne(f, {0, 0, 399, 299});
  int32_t zahlen = 0;
  for (const TPixelflaeche::TText& t : f.Texte) {
    const bool zahl = t.Text.find_first_not_of("0123456789,.") == std::string::npos;
    EXPECT_EQ(t.Schrifthoehe, zahl ? -8 : -d.Schrifthoehe) << t.Text;
    zahlen += zahl ? 1 : 0;
  }
  EXPECT_GE(zahlen, 3);
}

}  // namespace
