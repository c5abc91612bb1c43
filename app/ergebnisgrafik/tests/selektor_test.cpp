// The hit test on a picture the model drew: curves by the colour of their
// pixels, strict hit rectangles, axes before curves, the first of two curves
// of one colour, and an empty spot that clears the selection and the style
// buttons; then the popup and the dialog of what is selected.
#include "app/ergebnisgrafik/selektor.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/ergebnisgrafik/tests/modellumgebung.h"

namespace {

// The fixture ties together a fake window, the model and the surface the model is drawn on. Tests
// take a point from the drawn pixels or from an axis's hit rectangle and pass it to the model's
// Selektor. They then read the selection, the Ausgewaehlt flags and what the window recorded. A
// picture has to be drawn before a curve can be hit by its colour.
class SelektorTest : public ::testing::Test {
 protected:
  // Draws first and then hands the picture to the window, whose Bildflaeche() returns it. The
  // window keeps a bare pointer; `bild` owns the surface.
  void baue(std::vector<TTestkurve> kurven) {
    modell = BaueModell(&fenster, kurven, 1);
    bild = std::make_unique<TPixelflaeche>(1000, 600);
    modell->ZeichneGrafik(*bild, {0, 0, 1000, 600});
    fenster.bild = bild.get();
  }
  // A pixel of the colour strictly inside the plot.
  std::optional<TPunkt> pixelIn(TFarbe farbe) const {
    // PlotY(1) is the top edge because pixel rows count downwards. The scan skips the plot's
    // border and returns the topmost match, and in that row the leftmost.
    for (int32_t y = modell->PlotY(1) + 1; y < modell->PlotY(0); ++y)
      for (int32_t x = modell->PlotX(0) + 1; x < modell->PlotX(1); ++x)
        if (bild->Pixel(x, y) == farbe) return TPunkt{x, y};
    return std::nullopt;
  }
  // Finds a white point with no line close by. It tests 13 pixels on a diagonal, which crosses
  // horizontal and vertical lines alike. Starting 10 pixels inside keeps the diagonal's upper left
  // end within the plot.
  TPunkt leer() const {
    for (int32_t y = modell->PlotY(1) + 10; y < modell->PlotY(0); ++y)
      for (int32_t x = modell->PlotX(0) + 10; x < modell->PlotX(1); ++x) {
        bool frei = true;
        for (int32_t i = -6; i <= 6 && frei; ++i) frei = bild->Pixel(x + i, y + i) == 0xFFFFFF;
        if (frei) return {x, y};
      }
    return {};
  }

  // Declared before the model, which holds its address, so that it is destroyed after it.
  TFalschesFenster fenster;
  std::unique_ptr<TGrafikModell> modell;
  std::unique_ptr<TPixelflaeche> bild;
};

TEST_F(SelektorTest, AClickOnACurvesPixelSelectsItAndAnEmptySpotClearsTheSelection) {
  std::vector<float> steigend(24);
  for (size_t i = 0; i < steigend.size(); ++i) steigend[i] = static_cast<float>(i);
  baue({{Konstant(24, 2.0f)}, {steigend}});
  const auto blau = pixelIn(Kurvenfarben[1]);
  ASSERT_TRUE(blau);
  modell->Selektor.Waehle(*blau);
  EXPECT_EQ(modell->Selektor.Auswahl, modell->Kurven[1].get());
  EXPECT_EQ(modell->Kurven[1]->Ausgewaehlt, 1);
  // The order is size, bold, line, grid: a curve offers bold and line style only.
  EXPECT_EQ(fenster.knoepfe, (std::array<bool, 4>{false, true, true, false}));
  // Counted before the context menu, so the single redraw expected at the end covers both calls:
  // the menu on the curve already selected adds none.
  const int vorher = fenster.neuzeichnen;

  modell->Selektor.Kontextmenue(*blau);
  ASSERT_EQ(fenster.popups.size(), 1u);
  EXPECT_EQ(fenster.popups[0].first, TGrafikFenster::TPopup::Kurve);

  modell->Selektor.Waehle(leer());
  EXPECT_EQ(modell->Selektor.Auswahl, nullptr);
  EXPECT_EQ(modell->Kurven[1]->Ausgewaehlt, 0);
  EXPECT_EQ(fenster.knoepfe, (std::array<bool, 4>{false, false, false, false}));
  EXPECT_EQ(fenster.neuzeichnen, vorher + 1);
}

TEST_F(SelektorTest, HitRectanglesAreStrictAndAxesComeBeforeCurves) {
  baue({{Konstant(24, 2.0f)}});
  const TYAchse& achse = *modell->YAchsen[0];
  const TRechteck r = achse.Trefferrechteck;
  const int32_t mitte = (r.Top + r.Bottom) / 2;
  // The left edge itself is no hit, the next pixel is.
  modell->Selektor.Waehle({r.Left, mitte});
  EXPECT_EQ(modell->Selektor.Auswahl, nullptr);
  modell->Selektor.Waehle({r.Left + 1, mitte});
  EXPECT_EQ(modell->Selektor.Auswahl, modell->YAchsen[0].get());
  EXPECT_EQ(fenster.knoepfe, (std::array<bool, 4>{true, true, false, true}));

  // An axis whose rectangle reaches over a curve's pixel wins.
  const auto rot = pixelIn(Kurvenfarben[0]);
  ASSERT_TRUE(rot);
  // Set by hand to reach five pixels to each side of the red pixel, so that axis and curve compete
  // for one point.
  modell->YAchsen[0]->Trefferrechteck = {rot->X - 5, rot->Y - 5, rot->X + 5, rot->Y + 5};
  modell->Selektor.Waehle(*rot);
  EXPECT_EQ(modell->Selektor.Auswahl, modell->YAchsen[0].get());
  EXPECT_EQ(modell->LetzteYAchse, 0);
  // The time axis before the y axes.
  modell->Zeitachse->Trefferrechteck = modell->YAchsen[0]->Trefferrechteck;
  // The point now lies in the time axis's rectangle, in the y axis's and on the curve. The earlier
  // selection must also lose its mark.
  modell->Selektor.Waehle(*rot);
  EXPECT_EQ(modell->Selektor.Auswahl, modell->Zeitachse);
  EXPECT_EQ(modell->YAchsen[0]->Ausgewaehlt, 0);
}

TEST_F(SelektorTest, OfTwoCurvesOfOneColourTheFirstIsSelected) {
  std::vector<float> steigend(24);
  for (size_t i = 0; i < steigend.size(); ++i) steigend[i] = static_cast<float>(i);
  // Built without baue() because the second curve's colour has to change between building and
  // drawing.
  modell = BaueModell(&fenster, {{Konstant(24, 2.0f)}, {steigend}}, 1);
  modell->Kurven[1]->Farbe = Kurvenfarben[0];
  bild = std::make_unique<TPixelflaeche>(1000, 600);
  modell->ZeichneGrafik(*bild, {0, 0, 1000, 600});
  fenster.bild = bild.get();
  // A pixel of the rising line, far from the flat one.
  const int32_t x = modell->Kurven[1]->ZeitZuPixelX(20 * 60 + 30);
  // Minute 1230 is the middle of the hour of sample 20, whose value is 20. The pixel belongs to
  // the second curve, yet colour alone decides, so the first is selected.
  const int32_t y = modell->Kurven[1]->WertZuPixelY(20);
  ASSERT_EQ(bild->Pixel(x, y), Kurvenfarben[0]);
  modell->Selektor.Waehle({x, y});
  EXPECT_EQ(modell->Selektor.Auswahl, modell->Kurven[0].get());
}

TEST_F(SelektorTest, ADoubleClickOpensTheAxisDialogWhoseCrossingAllAxesFollow) {
  // Unit indices 1 (kWh) and 4 (kW) differ, so each curve gets its own y axis.
  baue({{Konstant(24, 2.0f), 0, 1}, {Konstant(24, 5.0f), 0, 4}});
  ASSERT_EQ(modell->YAchsen.size(), 2u);
  TYAchse& zweite = *modell->YAchsen[1];
  const TRechteck r = zweite.Trefferrechteck;
  modell->Selektor.Waehle({r.Left + 1, (r.Top + r.Bottom) / 2});
  ASSERT_EQ(modell->Selektor.Auswahl, &zweite);
  // Stands in for the user's input; returning true means OK.
  fenster.dialog = [](TEinheitensatz&, TAchsensatz& b) {
    b.Automatisch = 0;
    b.Minimum = -10;
    b.Maximum = 10;
    b.Schnittpunkt = 0;
    b.Anker = 1;
    return true;
  };
  modell->Selektor.Bearbeite();
  EXPECT_EQ(zweite.Bereich.Anker, 1);
  EXPECT_EQ(modell->YAchsen[0]->Bereich.Anker, 0);
  EXPECT_EQ(zweite.Ausgewaehlt, 0);
  // The crossing 0 lies halfway between -10 and 10: (0 + 10) / 20 = 0.5. The first axis keeps its
  // own scale but must cross at the same height.
  EXPECT_DOUBLE_EQ(modell->Zeitachse->Hoehe, 0.5);
  const TYAchse& erste = *modell->YAchsen[0];
  EXPECT_DOUBLE_EQ(erste.WertZuRel(erste.Bereich.Schnittpunkt), 0.5);
  EXPECT_EQ(modell->Kurven[1]->Bereich.Minimum, -10);
}

}  // namespace
