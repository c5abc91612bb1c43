// The scheme drawing kit, drawn into pictures of the Qt drawing backend and
// checked pixel by pixel.
#include "plugins/basis/zeichenfunktionen.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/farben.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/rohrpaare.h"

namespace {

constexpr TFarbe Hellgrau = RGBFarbe(208, 216, 218);
constexpr TFarbe Mittelgrau = RGBFarbe(160, 160, 164);
constexpr TFarbe Dunkelgrau = RGBFarbe(128, 128, 128);
constexpr TFarbe Schwarz = FarbeSchwarz;

// A picture filled black, so that the white edge lines of a pipe show.
std::unique_ptr<TQtBild> schwarzesBild(int32_t breite, int32_t hoehe) {
  auto bild = std::make_unique<TQtBild>(breite, hoehe);
  bild->Zeichenflaeche().FuelleRechteck({0, 0, breite - 1, hoehe - 1}, Schwarz);
  return bild;
}

std::string zeile(TZeichenflaeche& f, int32_t y, int32_t von, int32_t bis, TFarbe farbe) {
  std::string muster;
  for (int32_t x = von; x <= bis; ++x) muster += f.Pixel(x, y) == farbe ? 'x' : '.';
  return muster;
}

// A solid pipe has white edges on both sides: its rows are white, light grey,
// light grey, white from top to bottom. The shading entries 0 to 3 alone would
// make the fourth row light grey; the white lower edge is what the schemes
// show, so the solid kind draws entries 0, 1, 4 and 5.
TEST(Zeichenfunktionen, SolidHorizontalPipeHasWhiteEdgesAroundAGreyCore) {
  auto bild = schwarzesBild(60, 30);
  TZeichenflaeche& f = bild->Zeichenflaeche();
  zeichneRohr(f, 10, 20, 50, 20, rohrVoll);
  const TFarbe erwartet[] = {FarbeWeiss, Hellgrau, Hellgrau, FarbeWeiss};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    for (int32_t x = 10; x < 50; ++x) ASSERT_EQ(f.Pixel(x, 20 + i), erwartet[i]) << "x = " << x;
    EXPECT_EQ(f.Pixel(9, 20 + i), Schwarz);
    EXPECT_EQ(f.Pixel(50, 20 + i), Schwarz);  // the end point is not drawn
  }
  EXPECT_EQ(zeile(f, 19, 9, 51, Schwarz), std::string(43, 'x'));
  EXPECT_EQ(zeile(f, 24, 9, 51, Schwarz), std::string(43, 'x'));
}

TEST(Zeichenfunktionen, KindsSetTheirLinesAndShading) {
  struct Fall {
    const char* name;
    int32_t art;
    std::vector<TFarbe> spalte;  // colours of x = 10, y = 20 downwards
  };
  const Fall faelle[] = {
      {"kind 0: four lines, white edge and grey", rohrGrau, {FarbeWeiss, Hellgrau, Hellgrau, Hellgrau, Schwarz}},
      {"kind 3: darker shading", rohrSchraeg, {FarbeWeiss, Mittelgrau, Dunkelgrau, Dunkelgrau, Schwarz}},
      {"kind 10: ten lines",
       rohrBreit,
       {FarbeWeiss, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Hellgrau, Schwarz}},
      {"kind 2: two dotted lines", rohrGepunktet, {Hellgrau, Hellgrau, Schwarz}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto bild = schwarzesBild(60, 40);
    TZeichenflaeche& f = bild->Zeichenflaeche();
    zeichneRohr(f, 10, 20, 50, 20, fall.art);
    for (size_t i = 0; i < fall.spalte.size(); ++i)
      EXPECT_EQ(f.Pixel(10, 20 + static_cast<int32_t>(i)), fall.spalte[i]) << i;
  }
  // The dotted lines leave every other pixel out.
  auto bild = schwarzesBild(60, 40);
  zeichneRohr(bild->Zeichenflaeche(), 10, 20, 20, 20, rohrGepunktet);
  EXPECT_EQ(zeile(bild->Zeichenflaeche(), 20, 10, 20, Hellgrau), "x.x.x.x.x..");
}

TEST(Zeichenfunktionen, VerticalPipeAndLShapesNestTheirLines) {
  auto bild = schwarzesBild(80, 80);
  TZeichenflaeche& f = bild->Zeichenflaeche();
  zeichneRohr(f, 10, 5, 10, 30, rohrGrau);
  EXPECT_EQ(zeile(f, 6, 9, 14, Schwarz), "x....x");
  EXPECT_EQ(f.Pixel(10, 6), FarbeWeiss);
  EXPECT_EQ(f.Pixel(10, 30), Schwarz);

  // Down and right: the outer (left) line turns lowest, at y2 + 3.
  zeichneRohr(f, 40, 40, 70, 60, rohrVoll);
  EXPECT_EQ(f.Pixel(40, 63), FarbeWeiss);  // corner of line 0
  EXPECT_EQ(f.Pixel(43, 60), FarbeWeiss);  // corner of line 3
  EXPECT_EQ(f.Pixel(41, 62), Hellgrau);
  EXPECT_EQ(f.Pixel(40, 64), Schwarz);
  EXPECT_EQ(f.Pixel(69, 60), FarbeWeiss);
  EXPECT_EQ(f.Pixel(70, 60), Schwarz);
  // The caller's pen is as before.
  EXPECT_EQ(f.Stift().Farbe, TStift{}.Farbe);
}

TEST(Zeichenfunktionen, DetourPipeRunsAlongTheGivenX) {
  auto bild = schwarzesBild(80, 80);
  TZeichenflaeche& f = bild->Zeichenflaeche();
  // Ends given right to left: drawn from the end of smaller x.
  zeichneRohrUmweg(f, 60, 50, 10, 10, rohrGrau, 0, 40);
  EXPECT_EQ(f.Pixel(10, 10), FarbeWeiss);  // first run at y 10..13
  EXPECT_EQ(f.Pixel(39, 10), FarbeWeiss);
  EXPECT_EQ(f.Pixel(40, 30), FarbeWeiss);  // down along x = 40 (line 0)
  EXPECT_EQ(f.Pixel(37, 30), Hellgrau);    // line 3 at x = 37
  EXPECT_EQ(f.Pixel(59, 50), FarbeWeiss);  // on to the far end
  EXPECT_EQ(f.Pixel(60, 50), Schwarz);
  // Neither straight nor with a detour: nothing.
  auto leer = schwarzesBild(20, 20);
  zeichneRohrUmweg(leer->Zeichenflaeche(), 1, 1, 10, 10, rohrGrau, 0, 0);
  for (int32_t y = 0; y < 20; ++y) EXPECT_EQ(zeile(leer->Zeichenflaeche(), y, 0, 19, Schwarz), std::string(20, 'x'));
}

// Whichever way a detour's leg turns, the pipe's grey core runs through its
// corners: no edge line of the pipe cuts it.
TEST(Zeichenfunktionen, DetourPipesKeepTheirCoreThroughEveryCorner) {
  struct Fall {
    const char* name;
    int32_t x1, y1, x2, y2, umwegY, umwegX;
    std::vector<std::pair<int32_t, int32_t>> kern;  // points of the grey core by the corners
  };
  const Fall faelle[] = {
      {"right, up along x = 40, right", 10, 50, 70, 10, 0, 40, {{37, 51}, {37, 52}, {38, 45}, {39, 45}, {45, 11}, {45, 12}}},
      {"right, down along x = 40, right", 10, 10, 70, 50, 0, 40, {{38, 11}, {38, 12}, {38, 30}, {39, 30}, {45, 51}, {45, 52}}},
      {"down, right along y = 40, down", 10, 10, 50, 70, 40, 0, {{11, 30}, {12, 30}, {30, 41}, {30, 42}, {51, 43}, {52, 43}}},
      {"down, left along y = 40, down", 50, 10, 10, 70, 40, 0, {{51, 30}, {52, 30}, {30, 41}, {30, 42}, {11, 45}, {12, 45}}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    auto bild = schwarzesBild(80, 80);
    TZeichenflaeche& f = bild->Zeichenflaeche();
    zeichneRohrUmweg(f, fall.x1, fall.y1, fall.x2, fall.y2, rohrVoll, fall.umwegY, fall.umwegX);
    for (const auto& [x, y] : fall.kern) EXPECT_EQ(f.Pixel(x, y), Hellgrau) << x << "," << y;
  }
}

TEST(Zeichenfunktionen, TransparentCopySkipsTheTopLeftColour) {
  TQtBild quelle(4, 4);
  auto ziel = schwarzesBild(10, 10);
  kopiereBildTransparent(quelle, *ziel, 2, 2);  // one colour: nothing
  EXPECT_EQ(ziel->Zeichenflaeche().Pixel(3, 3), Schwarz);
  quelle.Zeichenflaeche().SetzePixel(2, 1, FarbeRot);
  kopiereBildTransparent(quelle, *ziel, 2, 2);
  EXPECT_EQ(ziel->Zeichenflaeche().Pixel(4, 3), FarbeRot);
  EXPECT_EQ(ziel->Zeichenflaeche().Pixel(2, 2), Schwarz);
}

TEST(Zeichenfunktionen, PipePairsEndAtTheirXMovedByTheOffset) {
  // With the offset Q = (5, 0) both pairs end 5 pixels left of their x.
  auto bild = schwarzesBild(120, 160);
  zeichneZweiRohrpaare(*bild, {15, 0}, {5, 0}, 60, 100);
  TZeichenflaeche& f = bild->Zeichenflaeche();
  const struct { int32_t y, ende; } paare[] = {{41, 55}, {15, 55}, {101, 95}, {75, 95}};
  for (const auto& p : paare) {
    SCOPED_TRACE(p.y);
    EXPECT_EQ(f.Pixel(10, p.y), FarbeWeiss);
    EXPECT_EQ(f.Pixel(p.ende - 1, p.y), FarbeWeiss);
    EXPECT_EQ(f.Pixel(p.ende, p.y), Schwarz);
  }
  // Right of P: the second return starts beside P like the others.
  auto rechts = schwarzesBild(200, 200);
  zeichneAnschlussrohreRechts(*rechts, false, true, {20, 100}, {150, 150});
  EXPECT_EQ(rechts->Zeichenflaeche().Pixel(67, 80), FarbeWeiss);
}

TEST(Zeichenfunktionen, ThreePipePairsPutTheThirdBelowTheTwoPairs) {
  // The top pair runs to xC, the middle one to xB, the third, 60 pixels
  // lower, to xA; each ends 5 pixels left of its x (the offset Q).
  auto bild = schwarzesBild(140, 200);
  zeichneDreiRohrpaare(*bild, {15, 0}, {5, 0}, 120, 80, 50);
  TZeichenflaeche& f = bild->Zeichenflaeche();
  const struct { int32_t y, ende; } paare[] = {{41, 45}, {15, 45}, {101, 75}, {75, 75}, {161, 115}, {135, 115}};
  for (const auto& p : paare) {
    SCOPED_TRACE(p.y);
    EXPECT_EQ(f.Pixel(10, p.y), FarbeWeiss);
    EXPECT_EQ(f.Pixel(p.ende - 1, p.y), FarbeWeiss);
    EXPECT_EQ(f.Pixel(p.ende, p.y), Schwarz);
  }
  EXPECT_EQ(f.Pixel(10, 190), Schwarz);  // nothing below the third pair
}

TEST(Zeichenfunktionen, SketchesDrawOnTheButtonFace) {
  TQtBild bild(84, 84);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  const TPinsel pinsel{RGBFarbe(1, 2, 3), false};
  f.SetzePinsel(pinsel);
  zeichneNeigungswinkel(f, 84, 84, 30.0 * std::numbers::pi / 180.0);
  EXPECT_EQ(f.Pinsel().Farbe, pinsel.Farbe);
  EXPECT_EQ(f.Pixel(1, 1), FarbeButtonflaeche);
  EXPECT_EQ(f.Pixel(40, 75), Schwarz);  // the ground line, 4 wide at y 75
  // Inside the plate: 20 pixels up the slope and 3 off it, away from the ground.
  const double s = std::sin(std::numbers::pi / 6), c = std::cos(std::numbers::pi / 6);
  EXPECT_EQ(f.Pixel(8 + static_cast<int32_t>(20 * c - 3 * s), 73 - static_cast<int32_t>(20 * s + 3 * c)), FarbeBlau);

  zeichneAusrichtung(f, 84, 84, 0.0);  // south: the arrow points down
  EXPECT_EQ(f.Pixel(42, 42 + 15), FarbeRot);
  EXPECT_EQ(f.Pixel(42, 42 - 10), FarbeGrau);
}

}  // namespace
