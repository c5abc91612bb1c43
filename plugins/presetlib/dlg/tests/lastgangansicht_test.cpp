// The load-profile editor without windows: chart geometry, bars and ticks,
// normalising a view and reading pasted values.
#include "plugins/presetlib/dlg/lastgangansicht.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/kern/zahlenformat.h"

namespace {

// The expected values stand in the order left edge, baseline, width, height. For 308 x 272 the
// left edge is 30.8 rounded to 31, and the baseline is 272 - 27 = 245, counted from the top.
TEST(LastgangAnsicht, ChartGeometryOfThePaintBox) {
  struct Fall {
    int w, h;
    TDiagrammGeometrie g;
  };
  for (const Fall& f : {Fall{308, 272, {31, 245, 262, 204}},
                        // 25 / 10 = 2.5 and 45 / 10 = 4.5 round to the even neighbour
                        Fall{25, 45, {2, 41, 22, 35}}}) {
    SCOPED_TRACE(std::to_string(f.w) + " x " + std::to_string(f.h));
    const TDiagrammGeometrie g = BerechneGeometrie(f.w, f.h);
    EXPECT_EQ(g.Links, f.g.Links);
    EXPECT_EQ(g.Grundlinie, f.g.Grundlinie);
    EXPECT_EQ(g.Breite, f.g.Breite);
    EXPECT_EQ(g.Hoehe, f.g.Hoehe);
  }
}

// The largest value, 100, takes the full height of 204 pixels, so 50 gets 102. Y is the top edge
// of a bar and grows downwards, hence the baseline minus the height.
TEST(LastgangAnsicht, BarsFillTheirSlotsUpToTheLargestValue) {
  const TDiagrammGeometrie g = BerechneGeometrie(308, 272);
  const std::vector<double> werte = {50, 100, 0, 25, 75, 100, 10};
  const std::vector<TBalken> b = Balken(g, werte);
  ASSERT_EQ(b.size(), 7u);
  EXPECT_EQ(b[0].X, 31);
  EXPECT_EQ(b[1].X, 31 + 37);  // slot round(262 / 7) = 37
  EXPECT_EQ(b[1].Hoehe, 204);
  EXPECT_EQ(b[1].Y, 245 - 204);
  EXPECT_EQ(b[0].Hoehe, 102);
  EXPECT_EQ(b[2].Hoehe, 0);
  // Values below 1 are drawn against a scale of 1.
  EXPECT_EQ(Balken(g, std::vector<double>{0.5})[0].Hoehe, 102);
}

// A scale of 100 gives the ticks 0, 25, 50, 75 and 100, which lie 204 / 4 = 51 pixels apart. A
// scale of 1 gives 0, 0.5 and 1.
TEST(LastgangAnsicht, TicksStepByAQuarterOfTheScale) {
  const TDiagrammGeometrie g = BerechneGeometrie(308, 272);
  const std::vector<TSkalenstrich> s = Skalenstriche(g, 100.0);
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].Y, 245);
  EXPECT_EQ(s[1].Y, 245 - 51);
  EXPECT_DOUBLE_EQ(s[4].Wert, 100.0);
  // At most 2: half steps of the scale.
  EXPECT_EQ(Skalenstriche(g, 1.0).size(), 3u);
  // A chart too small for a tick step draws none instead of looping.
  EXPECT_TRUE(Skalenstriche(BerechneGeometrie(1, 1), 1.0).empty());
}

// A peak of 50 gives the factor 2, so 25.5 becomes 51. When every value rounds to 0 the result is
// false: the first value is set to 100 and the others are multiplied by 100, so 0.004 becomes 0.4.
TEST(LastgangAnsicht, NormalisingScalesTheLargestValueTo100) {
  struct Fall {
    const char* name;
    std::vector<double> vorher, nachher;
    bool gueltig;
  };
  const std::vector<Fall> faelle = {
      {"already normalised", {10, 100, 40}, {10, 100, 40}, true},
      {"peak 50 doubles", {10, 50, 25.5}, {20, 100, 51}, true},
      {"all round to 0", {0.004, 0.004, 0.004}, {100, 0.4, 0.4}, false},
      {"all zero", {0, 0}, {100, 0}, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Normiere changes the values in place, so it works on a copy.
    std::vector<double> w = f.vorher;
    EXPECT_EQ(Normiere(w), f.gueltig);
    for (size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], f.nachher[i], 1e-9) << i;
  }
}

// Each place holds its own index, which makes the layout readable: 7 x 24 hours from 0, the 7 days
// of the week from 168 and the 12 months from 175. Day 5 starts at 5 * 24 = 120.
TEST(LastgangAnsicht, TheViewsAddressTheirPartOfTheProfile) {
  TLastgangProfil p;
  for (size_t i = 0; i < p.Werte.size(); ++i) p.Werte[i] = static_cast<double>(i);
  EXPECT_EQ(WerteDerAnsicht(p, TLastgangAnsicht::Tag, 5)[0], 120.0);
  EXPECT_EQ(WerteDerAnsicht(p, TLastgangAnsicht::Tag, 5).size(), 24u);
  EXPECT_EQ(WerteDerAnsicht(p, TLastgangAnsicht::Woche, 5)[6], 174.0);
  EXPECT_EQ(WerteDerAnsicht(p, TLastgangAnsicht::Jahr, 0).size(), 12u);
  EXPECT_EQ(WerteDerAnsicht(p, TLastgangAnsicht::Jahr, 0)[11], 186.0);  // the factor stays out
}

TEST(LastgangAnsicht, PastedLinesFillTheViewUpToTheFirstThatIsNoNumber) {
  // The number format is shared by the whole program. It is put back at the end, since later tests
  // would otherwise read numbers with a decimal comma.
  const TZahlenformat vorher = Zahlenformat();
  TZahlenformat deutsch = vorher;
  deutsch.Dezimaltrenner = ',';
  deutsch.Tausendertrenner = '.';
  SetzeZahlenformat(deutsch);
  struct Fall {
    const char* text;
    TEinfuegen ergebnis;
    std::vector<double> werte;
  };
  // The number of lines is checked first, and a wrong number changes nothing. With the right
  // number, values are written up to the first line that is no number. An empty line in the middle
  // counts as such a line, while a line break at the end adds none.
  const std::vector<Fall> faelle = {
      {"1,5\r\n2\r\n3\r\n", TEinfuegen::Vollstaendig, {1.5, 2, 3}},
      {"1\n2\n3", TEinfuegen::Vollstaendig, {1, 2, 3}},
      {"10\n20\nabc\n", TEinfuegen::KeineZahl, {10, 20, 9}},
      {"10\n\n30\n", TEinfuegen::KeineZahl, {10, 8, 9}},
      {"1\n2\n", TEinfuegen::FalscheAnzahl, {7, 8, 9}},
      {"", TEinfuegen::FalscheAnzahl, {7, 8, 9}},
      {"1\n2\n3\n4\n", TEinfuegen::FalscheAnzahl, {7, 8, 9}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    // The start values differ from the pasted ones, so a place that was not written can be
    // recognised.
    std::vector<double> w = {7, 8, 9};
    EXPECT_EQ(FuegeWerteEin(f.text, w), f.ergebnis);
    EXPECT_EQ(w, f.werte);
  }
  SetzeZahlenformat(vorher);
}

}  // namespace
