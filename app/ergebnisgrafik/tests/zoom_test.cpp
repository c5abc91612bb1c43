// Zooming into a dragged frame: the span chooses the calendar view and the
// steps its window keeps to; the y axes take the values under the frame;
// zooming back puts back view, window and ranges step by step.
#include "app/ergebnisgrafik/zoom.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/ergebnisgrafik/tests/modellumgebung.h"

namespace {

// Minutes in a day; the times and window widths below are in minutes.
constexpr double Tag = 1440;

// The rows expect both ends to go to the nearest step of the chosen view, not outwards. With
// hours, 370 becomes 360 and 1075 becomes 1080, a width of 720. With days, day 1 plus 700 minutes
// goes to day 1 and day 4 plus 100 to day 4, three days. If both ends meet, one step remains:
// minutes 100 and 110 both go to 120, and the width is 60.
TEST(Zoomfenster, TheSpanChoosesTheViewAndTheStepsOfItsWindow) {
  TZeitachsensatz stunden;
  stunden.Datenschritt = 60;
  stunden.Anzahl = 8760;
  stunden.Endzeit = 525600;
  // Daily values cover the same year, 365 * 1440 = 525600, but allow no day view, so even half a
  // day opens the week view with one whole day.
  TZeitachsensatz tage = stunden;
  tage.Datenschritt = 1440;
  tage.Anzahl = 365;
  TZeitachsensatz zahlen;  // a plain axis of 100 samples 10 apart
  zahlen.Datenschritt = 10;
  zahlen.Anzahl = 100;
  zahlen.Endzeit = 1000;
  zahlen.Art = 1;
  struct Fall {
    const char* name;
    // A reference, so the axes above have to outlive the table.
    const TZeitachsensatz& z;
    bool kalender;
    double von, bis;
    TZoomfenster erwartet;
  } const faelle[] = {
      {"halber Tag", stunden, true, 370, 1075, {1, 360, 720}},
      {"rueckwaerts gezogen", stunden, true, 1075, 370, {1, 360, 720}},
      {"weniger als ein Schritt", stunden, true, 5 * Tag + 100, 5 * Tag + 110, {1, 5 * Tag + 120, 60}},
      {"drei Tage", stunden, true, Tag + 700, 4 * Tag + 100, {2, Tag, 3 * Tag}},
      {"sieben Wochen", stunden, true, 10 * Tag, 60 * Tag, {3, 0, 59 * Tag}},
      {"zehn Monate", stunden, true, 3 * Tag, 300 * Tag, {4, 0, 304 * Tag}},
      {"ueber das Ende hinaus", stunden, true, 340 * Tag, 400 * Tag, {2, 340 * Tag, 25 * Tag}},
      {"Tageswerte ohne Tagesansicht", tage, true, 360, 1080, {2, 0, Tag}},
      {"einfache Achse", zahlen, false, 33, 77, {1, 30, 50}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TZoomfenster z = Zoomfenster(f.z, f.kalender, f.von, f.bis);
    EXPECT_EQ(z.Art, f.erwartet.Art);
    EXPECT_DOUBLE_EQ(z.Anfang, f.erwartet.Anfang);
    EXPECT_DOUBLE_EQ(z.Breite, f.erwartet.Breite);
  }
}

class ZoomTest : public ::testing::Test {
 protected:
  // The samples rise from 0 to 23 each day, so a frame can cut through their values. Drawing once
  // here lays out the plot before tests turn times and heights into pixels.
  void SetUp() override {
    std::vector<float> werte;
    for (int i = 0; i < 8760; ++i) werte.push_back(static_cast<float>(i % 24));
    modell = BaueModell(&fenster, {{werte}}, 4);
    zeichne();
  }
  TPixelflaeche zeichne() {
    TPixelflaeche c(1200, 600);
    modell->ZeichneGrafik(c, {0, 0, 1200, 600});
    return c;
  }
  // Minute `t` and plot height `f` (0 bottom, 1 top) as a pixel of the current window. After a
  // zoom the same minute lies elsewhere, so take points anew.
  TPunkt bei(double t, double f) const { return {modell->Metaobjekt->ZeitZuPixelX(t), modell->PlotY(f)}; }
  TFalschesFenster fenster;
  std::unique_ptr<TGrafikModell> modell;
};

TEST_F(ZoomTest, AFrameOverThreeDaysShowsThemInTheWeekViewWithTheValuesUnderIt) {
  const TXAchse* jahr = modell->Zeitachse;
  const TAchsensatz vorher = modell->YAchsen[0]->Bereich;
  ASSERT_EQ(vorher.Automatisch, 1);
  const TPunkt a = bei(40 * Tag, 0.9), b = bei(43 * Tag, 0.3);
  // The year shows monthly sums of kWh, the week hourly ones.
  const double stunden = 60.0 / 43200;
  // Read before zooming, since that changes the axis. A monthly step of 43200 minutes holds 720
  // hourly ones, so an energy sum shrinks to 1/720 when the step becomes an hour.
  const double oben = modell->YAchsen[0]->PixelYZuWert(a.Y) * stunden;
  const double unten = modell->YAchsen[0]->PixelYZuWert(b.Y) * stunden;
  ASSERT_TRUE(Zoome(*modell, a, b));
  ASSERT_EQ(modell->Zeitachse, modell->Wochenachse.get());
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Z.Fensteranfang, 40 * Tag);
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Z.Fensterbreite, 3 * Tag);
  const TAchsensatz& y = modell->YAchsen[0]->Bereich;
  EXPECT_EQ(y.Automatisch, 0);
  EXPECT_DOUBLE_EQ(y.Maximum, oben);
  EXPECT_EQ(modell->Kurven[0]->Bereich.Maximum, oben);
  // The time axis stays at the bottom: the range reaches down to the tick
  // under the frame, and the axes cross there. The drawing keeps the range.
  EXPECT_LE(y.Minimum, unten);
  // Together with the neighbouring checks this pins one tick: with an interval of 5, a lower edge
  // at 12 would give 10.
  EXPECT_GT(y.Minimum, unten - y.Hauptintervall);
  EXPECT_DOUBLE_EQ(std::remainder(y.Minimum, y.Hauptintervall), 0.0);
  EXPECT_DOUBLE_EQ(y.Schnittpunkt, y.Minimum);
  // A copy, because `y` refers to the live range and would follow any change the drawing made.
  const double bis = y.Minimum;
  zeichne();
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Hoehe, 0.0);
  EXPECT_DOUBLE_EQ(y.Minimum, bis);
  EXPECT_DOUBLE_EQ(y.Maximum, oben);

  // A second zoom keeps the hourly step and takes the values as they are.
  const TPunkt c = bei(41 * Tag + 360, 0.8), d = bei(41 * Tag + 1080, 0.2);
  // No factor here: week and day views both use the hourly step.
  const double hoch = modell->YAchsen[0]->PixelYZuWert(c.Y);
  ASSERT_TRUE(Zoome(*modell, c, d));
  EXPECT_EQ(modell->Zeitachse, modell->Tagesachse.get());
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Z.Fensteranfang, 41 * Tag + 360);
  EXPECT_DOUBLE_EQ(modell->YAchsen[0]->Bereich.Maximum, hoch);

  // Back step by step.
  ASSERT_TRUE(ZoomZurueck(*modell));
  EXPECT_EQ(modell->Zeitachse, modell->Wochenachse.get());
  EXPECT_DOUBLE_EQ(modell->YAchsen[0]->Bereich.Maximum, oben);
  ASSERT_TRUE(ZoomZurueck(*modell));
  EXPECT_EQ(modell->Zeitachse, jahr);
  // The zoom had narrowed this axis to three days; going back restores the width of the view being
  // left, too.
  EXPECT_EQ(modell->Wochenachse->Z.Fensterbreite, 7 * Tag);
  EXPECT_EQ(modell->YAchsen[0]->Bereich.Automatisch, 1);
  EXPECT_EQ(modell->YAchsen[0]->Bereich.Maximum, vorher.Maximum);
  // Two zooms were made, so a third step back finds nothing to restore.
  EXPECT_FALSE(ZoomZurueck(*modell));
}

TEST_F(ZoomTest, TheValuesBeyondTheZoomedRangeEndAtThePlot) {
  // The frame spans only the plot heights 0.4 to 0.7, so samples lie above and below the new
  // range.
  ASSERT_TRUE(Zoome(*modell, bei(40 * Tag, 0.7), bei(43 * Tag, 0.4)));
  for (uint8_t darstellung : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(darstellung));
    modell->Kurven[0]->Art.Darstellung = darstellung;
    const TPixelflaeche c = zeichne();
    const TRechteck plot{modell->PlotX(0), modell->PlotY(1), modell->PlotX(1), modell->PlotY(0)};
    int striche = 0;
    for (const auto& l : c.Linien) {
      if (l.Farbe != Kurvenfarben[0]) continue;
      ++striche;
      // With both ends inside the rectangle, the whole straight line is inside.
      EXPECT_TRUE(plot.Enthaelt({l.X1, l.Y1}) && plot.Enthaelt({l.X2, l.Y2}));
    }
    int balken = 0;
    for (const auto& r : c.Rechtecke) {
      if (r.Farbe != Kurvenfarben[0]) continue;
      ++balken;
      EXPECT_TRUE(plot.Enthaelt({r.R.Left, r.R.Top}) && plot.Enthaelt({r.R.Right, r.R.Bottom}));
    }
    // Makes sure the loops had something to check; a drawing without the curve would otherwise
    // pass.
    EXPECT_GT(darstellung == 0 ? striche : balken, 10);
  }
}

TEST_F(ZoomTest, AClickIsNoZoom) {
  const int vorher = fenster.neuzeichnen;
  // Same minute at both corners: tall enough, but without width.
  EXPECT_FALSE(Zoome(*modell, bei(40 * Tag, 0.9), bei(40 * Tag, 0.3)));
  const TPunkt a = bei(40 * Tag, 0.5);
  // Wide enough, but one pixel short of the least height. Either side too small refuses the zoom,
  // and then view, saved states and redraw count stay as they were.
  EXPECT_FALSE(Zoome(*modell, a, {a.X + MinZoomPixel + 10, a.Y + MinZoomPixel - 1}));
  EXPECT_EQ(modell->Zeitachse, modell->Jahresachse.get());
  EXPECT_TRUE(modell->Zoomstaende.empty());
  EXPECT_EQ(fenster.neuzeichnen, vorher);
}

}  // namespace
