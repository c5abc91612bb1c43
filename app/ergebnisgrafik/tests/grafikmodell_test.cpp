// Curves and y axes of the graph model, drawn on a surface in memory: bars
// side by side, hidden curves, points at interval middles, automatic scaling,
// ratio intervals, tidy axis ranges and the tick lattice, stacked axes and
// their line samples, merged axes, values far outside the axis, and the fonts.
#include "app/ergebnisgrafik/grafikmodell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ergebnisgrafik/tests/modellumgebung.h"

namespace {

// The lines drawn in a colour.
std::vector<TPixelflaeche::TLinie> linienIn(const TPixelflaeche& c, TFarbe farbe) {
  // Whatever is drawn in the colour counts, in drawing order, so a curve's points and its short
  // sample line on the axis land in the same list. The tests pass Kurvenfarben[k] to pick out
  // curve k.
  std::vector<TPixelflaeche::TLinie> linien;
  for (const auto& l : c.Linien)
    if (l.Farbe == farbe) linien.push_back(l);
  return linien;
}

// Bars are told apart from the rest of the drawing by their fill colour alone. The result keeps
// drawing order, which lets the caller use index i as the hour.
std::vector<TRechteck> balkenIn(const TPixelflaeche& c, TFarbe farbe) {
  std::vector<TRechteck> balken;
  for (const auto& r : c.Rechtecke)
    if (r.Farbe == farbe) balken.push_back(r.R);
  return balken;
}

TEST(Grafikmodell, VisibleBarsShareEachIntervalAndHiddenCurvesCountForNothing) {
  TFalschesFenster fenster;
  // The hidden curve gets one outlier of 1000 in an otherwise harmless series. If hidden curves
  // took part in scaling, the shared axis would jump far beyond the 2 and 3 of the visible curves.
  std::vector<float> gross(24, 1.0f);
  gross[5] = 1000.0f;
  // The last 1 of the second curve hides it. It stands between the visible ones on purpose, so
  // that a bar position taken from the list index would leave an empty slot.
  auto modell = BaueModell(&fenster, {{Konstant(24, 2.0f), 1}, {gross, 1, 1, 1}, {Konstant(24, 3.0f), 1}}, 1);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  const auto erste = balkenIn(c, Kurvenfarben[0]);
  const auto dritte = balkenIn(c, Kurvenfarben[2]);
  ASSERT_EQ(erste.size(), 24u);
  ASSERT_EQ(dritte.size(), 24u);
  EXPECT_TRUE(balkenIn(c, Kurvenfarben[1]).empty());
  const TMetaObj& o = *modell->Kurven[0];
  // Two visible curves split each 60-minute interval in halves. For i = 1 the first curve's bar
  // covers minutes 60 to 90 and the third curve's covers 90 to 120, sharing the pixel edge at 90
  // with neither gap nor overlap.
  for (size_t i = 0; i < 24; ++i) {
    const double t = 60.0 * static_cast<double>(i);
    EXPECT_EQ(erste[i].Left, o.ZeitZuPixelX(t));
    EXPECT_EQ(erste[i].Right, o.ZeitZuPixelX(t + 30));
    EXPECT_EQ(dritte[i].Left, o.ZeitZuPixelX(t + 30));
    EXPECT_EQ(dritte[i].Right, o.ZeitZuPixelX(t + 60));
  }
  // Position and number count visible curves only, so the third curve is bar 2 of 2.
  EXPECT_EQ(modell->Kurven[2]->Art.Balkenposition, 2);
  EXPECT_EQ(modell->Kurven[0]->Art.Balkenzahl, 2);
  // All three share one axis, whose range the hidden curve's 1000 does not reach.
  ASSERT_EQ(modell->YAchsen.size(), 1u);
  EXPECT_EQ(modell->YAchsen[0]->Bereich.Minimum, 0);
  EXPECT_LT(modell->YAchsen[0]->Bereich.Maximum, 10);
  // The bars stand on the time axis.
  EXPECT_EQ(erste[0].Bottom, modell->PlotY(modell->Zeitachse->Hoehe));
}

TEST(Grafikmodell, HourlySamplesOfADayArePointsAtTheHalfHours) {
  TFalschesFenster fenster;
  std::vector<float> werte(48);
  // Each value equals its index, so a point that took the wrong hour would show up as a wrong
  // height.
  for (size_t i = 0; i < werte.size(); ++i) werte[i] = static_cast<float>(i);
  auto modell = BaueModell(&fenster, {{werte}}, 1);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  const auto linien = linienIn(c, Kurvenfarben[0]);
  // The series holds 48 hours but the window shows one day, so only the first 24 samples may be
  // drawn.
  ASSERT_EQ(linien.size(), 24u);
  const TMetaObj& o = *modell->Kurven[0];
  for (size_t i = 0; i < 24; ++i) {
    // The end of line i is point i. Its time is the middle of the interval, minute 30 for the
    // first hour and minute 90 for the second, not the start of the hour.
    EXPECT_EQ(linien[i].X2, o.ZeitZuPixelX(30.0 + 60.0 * static_cast<double>(i)));
    EXPECT_EQ(linien[i].Y2, o.WertZuPixelY(static_cast<double>(i)));
  }
}

TEST(Grafikmodell, AutomaticRangesReachZeroAndNeverCollapse) {
  struct Fall {
    float wert;
    // A positive constant pulls the minimum down to 0, a negative one pulls the maximum up to 0.
    // All zeros would give a range without width, so the maximum becomes 0.001.
    double minimum, maximum;
  } const faelle[] = {{5, 0, 5}, {-4, -4, 0}, {0, 0, 0.001}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wert);
    auto modell = BaueModell(nullptr, {{Konstant(48, f.wert)}}, 1);
    TKurve& k = *modell->Kurven[0];
    // The range starts inverted, with a minimum above and a maximum below every sample used here,
    // so nothing left from building the model can pass for a computed limit.
    k.Bereich.Minimum = 9'999'999'999.0;
    k.Bereich.Maximum = -9'999'999'999.0;
    k.BestimmeMinMax();
    EXPECT_EQ(k.Bereich.Minimum, f.minimum);
    EXPECT_DOUBLE_EQ(k.Bereich.Maximum, f.maximum);
  }
}

TEST(Grafikmodell, TheYearViewDrawsOnePointPerCalendarMonth) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(8760, 1.0f)}}, 4);
  const TKurve& k = *modell->Kurven[0];
  int32_t index = 0;
  // In the year view the number of samples per point depends on where the point starts. January at
  // index 0 takes 31 * 24 = 744 hours, and index 744 then starts February with its own length.
  for (int32_t laenge : Monatslaengen) {
    EXPECT_EQ(k.ProPunkt(index, 0), laenge * 24);
    index += laenge * 24;
  }
  TPixelflaeche c(1200, 600);
  modell->ZeichneGrafik(c, {0, 0, 1200, 600});
  const auto linien = linienIn(c, Kurvenfarben[0]);
  ASSERT_EQ(linien.size(), 12u);
  double anfang = 0;
  for (size_t m = 0; m < 12; ++m) {
    // Month lengths in minutes. January has 31 * 1440 = 44640, so its point lies at minute 22320.
    // A fixed 30-day step would drift away from the calendar over the year.
    const double laenge = Monatslaengen[m] * 1440.0;
    EXPECT_EQ(linien[m].X2, k.ZeitZuPixelX(anfang + laenge / 2)) << m;
    anfang += laenge;
  }
}

TEST(Grafikmodell, ARatioIntervalWithoutDenominatorIsZeroOrMinusOne) {
  struct Fall {
    std::vector<float> zaehler, nenner;
    double wert;
  } const faelle[] = {{{1, 2}, {2, 2}, 0.75}, {{0, 0}, {0, 0}, 0}, {{3, 1}, {0, 0}, 0}, {{-3, 1}, {0, 0}, -1}};
  for (const Fall& f : faelle) {
    auto record = NeuerGrafikrecord(0);
    record->Kurven[0].Verhaeltnis = 1;
    record->Zeitachse.Anzahl = 2;
    record->Zeitachse.Art = 1;
    Kurvenwerte werte;
    // For a ratio curve the first series is the numerator and the second the denominator.
    werte[0] = {f.zaehler, f.nenner};
    TGrafikModell modell;
    modell.Baue(std::move(record), std::move(werte));
    double zeit = 0, wert = 0;
    int32_t index = 0;
    // Time, value and index are all passed in and updated. After two samples the index stands on
    // the next unread one, and the time is 60, the middle of the two hours from 0 to 120.
    modell.Kurven[0]->Summiere(zeit, wert, index, 2);
    EXPECT_EQ(wert, f.wert);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(zeit, 0 + 60);
  }
}

TEST(Grafikmodell, LeftAxesStackOutwardAndShowTheirCurvesBelowThePlot) {
  TFalschesFenster fenster;
  // The two curves differ in their unit index, 1 and 4, and therefore get separate axes.
  auto modell = BaueModell(&fenster, {{Konstant(48, 2.0f), 0, 1}, {Konstant(48, 3.0f), 0, 4}}, 1);
  ASSERT_EQ(modell->YAchsen.size(), 2u);
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  const TYAchse& aussen = *modell->YAchsen[0];
  const TYAchse& innen = *modell->YAchsen[1];
  EXPECT_EQ(aussen.Kurven[0], modell->Kurven[0].get());
  // The first axis in the list lies outermost. The last one touches the left edge of the plot.
  EXPECT_LT(aussen.Trefferrechteck.Right, innen.Trefferrechteck.Right);
  EXPECT_EQ(innen.Trefferrechteck.Right, modell->PlotX(0));
  // Pixel rows grow downward, so a start row greater than PlotY(0) is below the plot. Only the
  // line sample of an axis is expected there, one for each curve.
  const auto unterDemPlot = [&](TFarbe farbe) {
    const auto linien = linienIn(c, farbe);
    return std::count_if(linien.begin(), linien.end(), [&](const auto& l) { return l.Y1 > modell->PlotY(0); });
  };
  EXPECT_EQ(unterDemPlot(Kurvenfarben[0]), 1);
  EXPECT_EQ(unterDemPlot(Kurvenfarben[1]), 1);

  // One axis: no samples below the plot; two curves of one unit share it.
  auto einzeln = BaueModell(&fenster, {{Konstant(48, 2.0f), 0, 1}, {Konstant(48, 3.0f), 0, 1}}, 1);
  ASSERT_EQ(einzeln->YAchsen.size(), 1u);
  EXPECT_EQ(einzeln->Kurven[1]->Achse, einzeln->YAchsen[0].get());
  TPixelflaeche c2(1000, 600);
  einzeln->ZeichneGrafik(c2, {0, 0, 1000, 600});
  for (const auto& l : linienIn(c2, Kurvenfarben[1])) EXPECT_LE(l.Y1, einzeln->PlotY(0));
}

TEST(Grafikmodell, AxesOnTheRightLeaveThePlotStartingAtFivePercent) {
  auto modell = BaueModell(nullptr, {{Konstant(48, 2.0f)}}, 1, 0, [](Tgr_Grafikrecord& r) { r.Achsen[0].Rechts = 1; });
  TPixelflaeche c(1000, 600);
  modell->ZeichneGrafik(c, {0, 0, 1000, 600});
  // 50 is five percent of the 1000 pixels. On the other side the plot has to end early enough to
  // leave room for the axis, which begins exactly at the plot's right edge.
  EXPECT_EQ(modell->PlotX(0), 50);
  EXPECT_LT(modell->PlotX(1), 970);
  EXPECT_EQ(modell->YAchsen[0]->Trefferrechteck.Left, modell->PlotX(1));
}

TEST(Grafikmodell, AZeroStepAndAValueFarOutsideTheAxisDrawWithoutHangingOrOverflow) {
  std::vector<float> werte = Konstant(48, 0.5f);
  werte[3] = 1e12f;
  werte[4] = -1e12f;
  auto modell = BaueModell(nullptr, {{werte}}, 1, 0, [](Tgr_Grafikrecord& r) {
    // The range is 0 to 1 and everything else is zero, including the tick step and the automatic
    // scaling. A tick loop that advanced by this step would never end, and the outliers cannot
    // widen the axis.
    r.Achsen[0] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  });
  TPixelflaeche c(800, 600);
  modell->ZeichneGrafik(c, {0, 0, 800, 600});
  const TKurve& k = *modell->Kurven[0];
  // Pixel positions are limited to a million either way. On an axis of 0 to 1 the value 1e12 would
  // otherwise give a row far outside a 32-bit integer. Large values go negative because rows grow
  // downward.
  EXPECT_EQ(k.WertZuPixelY(1e12), -1'000'000);
  EXPECT_EQ(k.WertZuPixelY(-1e12), 1'000'000);
  const auto linien = linienIn(c, Kurvenfarben[0]);
  EXPECT_EQ(linien.size(), 24u);
  EXPECT_EQ(linien[3].Y2, modell->PlotY(1));  // the line ends at the plot's top
  // An axis of zero width maps every value onto its bottom.
  TAchsensatz leer{};
  modell->Kurven[0]->Bereich = leer;
  EXPECT_EQ(k.WertZuRel(5), 0.0);
}

TEST(Grafikmodell, FahrenheitKeepsItsOffsetInTheFollowingSlot) {
  TEinheitensatz e;
  e.Namen = {"GGGC", "GGGF"};
  // Unit 1 uses factor 0.5555 and reads the next slot, 32, as its offset. Stored 100 is shown as
  // 100 / 0.5555 + 32, about 212.02, and entering 212 stores 180 * 0.5555 = 99.99.
  e.Faktoren = {1, 0.5555, 32};
  e.Einheitenindex = 1;
  EXPECT_DOUBLE_EQ(e.Angezeigt(0), 32);
  EXPECT_DOUBLE_EQ(e.Angezeigt(100), 100 / 0.5555 + 32);
  EXPECT_DOUBLE_EQ(e.Gespeichert(212), (212 - 32) * 0.5555);
  e.Einheitenindex = 0;
  // Unit 0 must not take the 0.5555 in the slot after its own factor for an offset.
  EXPECT_DOUBLE_EQ(e.Angezeigt(0), 0);
}

TEST(Grafikmodell, FontsFollowTheDrawingWidth) {
  TGrafikModell modell;
  modell.ErzeugeSchriften(600);
  for (int32_t k = 0; k < 4; ++k) {
    // Fonts lie in pairs, regular at the even index and bold after it. A width of 600 gives 600 /
    // 60 + 1 = 11 for the first pair, and each further pair is one larger, up to 14.
    EXPECT_EQ(modell.Schriften[static_cast<size_t>(k * 2)].Hoehe, 11 + k);
    EXPECT_FALSE(modell.Schriften[static_cast<size_t>(k * 2)].Fett);
    EXPECT_TRUE(modell.Schriften[static_cast<size_t>(k * 2 + 1)].Fett);
  }
}

TEST(Grafikmodell, LegendValuesAndTheTableFollowTheVisibleWindow) {
  std::vector<float> werte(48, 1.0f);
  werte[5] = 9.0f;
  werte[30] = 20.0f;  // the next day, outside the window
  auto modell = BaueModell(nullptr, {{werte}}, 1);
  TKurve& k = *modell->Kurven[0];
  struct Fall {
    uint8_t wertart;
    int32_t einheit;
    double legendenwert;
  } const faelle[] = {
      {1, 1, 32},          // kWh are summed
      {1, 4, 32.0 / 24},   // kW are averaged over the samples
      {3, 0, 32000},       // the total in Wh
      {2, 1, 5},           // the hour whose interval holds the largest value
      {0, 1, 32},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.wertart));
    k.Art.Wertart = f.wertart;
    k.Einheiten.Einheitenindex = f.einheit;
    k.BerechneLegendenwert();
    EXPECT_DOUBLE_EQ(k.Legendenwert, f.legendenwert);
  }
  // The loop leaves value kind 0 behind, so kind and unit are set again before the table is
  // filled.
  k.Art.Wertart = 1;
  k.Einheiten.Einheitenindex = 1;
  k.Art.Bezeichnung = "&Kollektor";
  modell->BereiteZeichnenVor();
  std::vector<std::string> spalte;
  k.FuelleTabellenspalte(spalte);
  // Three heading rows, name, total and a blank, come before the 24 hours. Hour 5 is therefore in
  // row 3 + 5. The ampersand of the name is dropped.
  ASSERT_EQ(spalte.size(), 3u + 24u);
  EXPECT_EQ(spalte[0], "Kollektor");
  EXPECT_EQ(spalte[1], "32.0 [kWh]");
  EXPECT_EQ(spalte[2], "");
  EXPECT_EQ(spalte[3 + 5], "9.00");

  std::vector<TTabellenspalte> zeiten;
  modell->Zeitachse->FuelleTabelle(zeiten);
  // Date and time columns use the same three heading rows, which keeps each time beside its value:
  // row 3 is 00:00 and row 4 is 01:00.
  ASSERT_EQ(zeiten.size(), 2u);
  EXPECT_EQ(zeiten[1][1], "Tageswert");
  EXPECT_EQ(zeiten[0][2], "Datum :");
  EXPECT_EQ(zeiten[1][2], "Uhrzeit");
  EXPECT_EQ(zeiten[0][3], "1/1/1998");
  EXPECT_EQ(zeiten[1][3], "00:00");
  EXPECT_EQ(zeiten[1][4], "01:00");
}

TEST(Grafikmodell, ACurveMovesOntoAnAxisOfItsOwnAndBack) {
  TFalschesFenster fenster;
  auto modell = BaueModell(&fenster, {{Konstant(48, 2.0f)}, {Konstant(48, 3.0f)}}, 1);
  ASSERT_EQ(modell->YAchsen.size(), 1u);
  TKurve& zweite = *modell->Kurven[1];
  // Stands in for the range dialog: it changes the maximum and returns true for OK.
  fenster.dialog = [](TEinheitensatz&, TAchsensatz& b) {
    b.Maximum = 50;
    return true;
  };
  EXPECT_TRUE(modell->EigeneAchse(zweite));
  ASSERT_EQ(modell->YAchsen.size(), 2u);
  // The new axis is put in front of the existing one, so the old axis is now YAchsen[1].
  EXPECT_EQ(modell->YAchsen[0].get(), zweite.Achse);
  EXPECT_EQ(zweite.Bereich.Maximum, 50);
  // The flag also changes on the curve that was not moved, since it no longer shares its axis.
  // Merging clears it again.
  EXPECT_EQ(modell->Kurven[0]->Art.EigeneAchse, 1);  // alone on the old axis
  modell->GemeinsameAchse(zweite);
  ASSERT_EQ(modell->YAchsen.size(), 1u);
  EXPECT_EQ(zweite.Achse, modell->Kurven[0]->Achse);
  EXPECT_EQ(modell->Kurven[0]->Art.EigeneAchse, 0);
}

}  // namespace
