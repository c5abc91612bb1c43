/*
 * Checks the Qt drawing surface pixel by pixel: what lines, shapes, copies, hatches and text
 * touch, and how pictures and vector drawings are saved and loaded. The tests draw through the
 * TZeichenflaeche that a picture hands out and read the result back with Pixel, often as a pattern
 * string made by zeile or spalte. Pen, brush and font are state of the surface and stay in force
 * until they are set again. The file tests work in a folder of their own from TestMitOrdner.
 */
#include "foundation/ui/qtzeichenflaeche.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/komponenten/farben.h"
#include "foundation/ui/qtsvgzeichnung.h"
#include "foundation/tests/testordner.h"

namespace {

constexpr TFarbe Rot = RGBFarbe(255, 0, 0);
constexpr TFarbe Gruen = RGBFarbe(0, 128, 0);

// The pixels of one row from x = von to x = bis (both included), 'x' where
// the colour is `farbe`, '.' elsewhere.
std::string zeile(TZeichenflaeche& f, int32_t y, int32_t von, int32_t bis, TFarbe farbe) {
  std::string muster;
  for (int32_t x = von; x <= bis; ++x) muster += f.Pixel(x, y) == farbe ? 'x' : '.';
  return muster;
}

// The same for a column, read from top to bottom, both ends included.
std::string spalte(TZeichenflaeche& f, int32_t x, int32_t von, int32_t bis, TFarbe farbe) {
  std::string muster;
  for (int32_t y = von; y <= bis; ++y) muster += f.Pixel(x, y) == farbe ? 'x' : '.';
  return muster;
}

TEST(QtZeichenflaeche, LinesLeaveOutTheirEndPoint) {
  TQtBild bild(20, 20);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  EXPECT_EQ(f.Pixel(3, 3), FarbeWeiss);  // new pictures are white
  f.SetzeStift({Rot, 1, TStiftArt::Durchgezogen});
  // From x = 2 to 8 the pixels 2 to 7 are set; the next line runs upwards from y = 8 and leaves
  // out y = 2. Equal end points set nothing.
  f.Linie(2, 5, 8, 5);
  f.Linie(10, 8, 10, 2);
  f.Linie(4, 4, 4, 4);
  EXPECT_EQ(zeile(f, 5, 1, 9, Rot), ".xxxxxx..");
  EXPECT_EQ(spalte(f, 10, 1, 9, Rot), "..xxxxxx.");
  EXPECT_EQ(f.Pixel(4, 4), FarbeWeiss);
}

TEST(QtZeichenflaeche, ShapesLieInsideTheirBoxAndFillsIncludeTheirEdges) {
  TQtBild bild(20, 20);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  f.SetzeStift({Rot, 1, TStiftArt::Durchgezogen});
  f.SetzePinsel({Gruen, false});
  // Right and bottom are exclusive here: the outline covers x = 2 to 6 and y = 2 to 5, with the
  // brush filling x = 3 to 5 inside it.
  f.Rechteck({2, 2, 7, 6});
  EXPECT_EQ(zeile(f, 2, 1, 7, Rot), ".xxxxx.");
  EXPECT_EQ(zeile(f, 3, 1, 7, Gruen), "..xxx..");
  EXPECT_EQ(spalte(f, 6, 1, 6, Rot), ".xxxx.");
  // FuelleRechteck includes right and bottom, so 10 to 12 gives three pixels where Rechteck would
  // give two.
  f.FuelleRechteck({10, 10, 12, 12}, Gruen);
  EXPECT_EQ(zeile(f, 12, 9, 13, Gruen), ".xxx.");
  f.SetzePixel(15, 15, Rot);
  EXPECT_EQ(f.Pixel(15, 15), Rot);
  EXPECT_EQ(f.Pixel(-1, 0), 0u);  // outside: black
}

TEST(QtZeichenflaeche, TransparentCopyLeavesOutOneColour) {
  TQtBild quelle(3, 2), ziel(10, 10);
  quelle.Zeichenflaeche().SetzePixel(1, 1, Rot);
  ziel.Zeichenflaeche().FuelleRechteck({0, 0, 9, 9}, Gruen);
  // The 3 x 2 source fits the target box exactly, so its red pixel (1, 1) lands on (5, 5); its
  // white pixels are skipped and the green stays.
  ziel.Zeichenflaeche().KopiereBild({4, 4, 7, 6}, quelle, FarbeWeiss);
  EXPECT_EQ(ziel.Zeichenflaeche().Pixel(5, 5), Rot);
  EXPECT_EQ(ziel.Zeichenflaeche().Pixel(4, 4), Gruen);
  // Without a transparent colour, stretched to twice the size.
  ziel.Zeichenflaeche().KopiereBild({0, 0, 6, 4}, quelle);
  // At double size the source pixel (1, 1) covers x = 2 to 3 and y = 2 to 3.
  EXPECT_EQ(zeile(ziel.Zeichenflaeche(), 3, 0, 6, Rot), "..xx...");
  EXPECT_EQ(ziel.Zeichenflaeche().Pixel(0, 0), FarbeWeiss);
}

using QtBildDatei = TestMitOrdner;

TEST_F(QtBildDatei, SavesAndLoadsByExtension) {
  TQtBild bild(4, 3);
  bild.Zeichenflaeche().SetzePixel(2, 1, Rot);
  ASSERT_TRUE(bild.Speichern(pfad("bild.png")));
  ASSERT_TRUE(bild.Speichern(pfad("bild.bmp")));
  for (const char* datei : {"bild.png", "bild.bmp"}) {
    SCOPED_TRACE(datei);
    TQtZeichenBackend backend;
    // Starts at 0 x 0, so the size checked below comes from the file.
    std::unique_ptr<TBild> geladen = backend.NeuesBild(0, 0);
    ASSERT_TRUE(geladen->Laden(pfad(datei)));
    EXPECT_EQ(geladen->Breite(), 4);
    EXPECT_EQ(geladen->Hoehe(), 3);
    EXPECT_EQ(geladen->Zeichenflaeche().Pixel(2, 1), Rot);
  }
  // A link planted at the picture's name is refused, not written through.
  schreibe("draussen.txt", "fremd");
  std::filesystem::create_symlink(pfad("draussen.txt"), pfad("verweis.png"));
  EXPECT_FALSE(bild.Speichern(pfad("verweis.png")));
  EXPECT_TRUE(std::filesystem::is_symlink(pfad("verweis.png")));
  // Still the five bytes of "fremd".
  EXPECT_EQ(std::filesystem::file_size(pfad("draussen.txt")), 5u);
  TQtBild leer(0, 0);
  EXPECT_FALSE(leer.Laden(pfad("fehlt.png")));
  EXPECT_FALSE(leer.Laden(schreibe("kaputt.png", "kein Bild")));
  leer.Zeichenflaeche().Linie(0, 0, 5, 5);  // an empty picture draws nothing
}

TEST_F(QtBildDatei, VectorDrawingIsSavedAsSvgOfItsSize) {
  TQtVektorBackend backend;
  SetzeVektorBackend(&backend);
  std::unique_ptr<TBild> zeichnung = NeueVektorzeichnung(120, 40);
  // The backend is needed while the drawing is created, not afterwards: the drawing is painted and
  // saved below with none installed.
  SetzeVektorBackend(nullptr);
  ASSERT_TRUE(zeichnung);
  EXPECT_EQ(zeichnung->Breite(), 120);
  zeichnung->Zeichenflaeche().FuelleRechteck({10, 10, 30, 20}, Rot);
  EXPECT_FALSE(zeichnung->Laden(pfad("x.svg")));
  ASSERT_TRUE(zeichnung->Speichern(pfad("x.svg")));
  std::ifstream datei(pfad("x.svg"));
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string svg((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
  EXPECT_NE(svg.find("width=\"120\" height=\"40\""), std::string::npos);
  EXPECT_NE(svg.find("#ff0000"), std::string::npos);
  EXPECT_FALSE(zeichnung->Speichern(pfad("fehlt/x.svg")));
  EXPECT_EQ(NeueVektorzeichnung(10, 10), nullptr);  // no backend, no drawing
}

TEST(QtZeichenflaeche, MeasuresAndWritesText) {
  TQtBild bild(60, 30);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  f.SetzeSchrift("", -12, true);
  // Measured after SetzeSchrift, since the width depends on the font in force.
  const int32_t breite = f.TextBreite("NNN");
  EXPECT_GT(breite, 2 * f.TextBreite("N"));
  EXPECT_GE(f.TextHoehe("N"), 12);
  f.SetzePinsel({Gruen, false});
  f.Text(5, 5, "NNN");
  // The background of the text in the brush colour, the letters in black.
  EXPECT_EQ(f.Pixel(5 + breite - 1, 5 + f.TextHoehe("N") - 1), Gruen);
  // Counts pure black pixels; the bound is low because the shape of the letters depends on the
  // font the platform supplies.
  int schwarz = 0;
  for (int32_t x = 5; x < 5 + breite; ++x)
    for (int32_t y = 5; y < 5 + f.TextHoehe("N"); ++y) schwarz += f.Pixel(x, y) == FarbeSchwarz;
  EXPECT_GT(schwarz, 10);
}

TEST(QtZeichenflaeche, ThinPatternedLinesFollowTheirPattern) {
  // The patterns repeat: 1 on, 1 off; 18 on, 6 off; 9 on, 6 off, 3 on, 6 off. Thirty pixels show
  // more than one full period of each.
  struct Fall {
    TStiftArt art;
    const char* muster;  // pixels 0 to 29 of a line from x = 0 to 40
  } faelle[] = {
      {TStiftArt::Gepunktet, "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x."},
      {TStiftArt::Gestrichelt, "xxxxxxxxxxxxxxxxxx......xxxxxx"},
      {TStiftArt::StrichPunkt, "xxxxxxxxx......xxx......xxxxxx"},
  };
  for (const Fall& fall : faelle) {
    TQtBild bild(40, 3);
    TZeichenflaeche& f = bild.Zeichenflaeche();
    f.SetzeStift({Rot, 1, fall.art});
    f.Linie(0, 1, 40, 1);
    EXPECT_EQ(zeile(f, 1, 0, 29, Rot), fall.muster);
  }
}

TEST(QtZeichenflaeche, HatchedBrushesDrawTheirDiagonalsOnly) {
  struct Fall {
    TPinselArt art;
    bool fallend, steigend;  // lines running down to the right, up to the right
  } faelle[] = {
      {TPinselArt::VorwaertsDiagonal, true, false},
      {TPinselArt::RueckwaertsDiagonal, false, true},
      {TPinselArt::DiagonalKreuz, true, true},
  };
  for (const Fall& fall : faelle) {
    TQtBild bild(40, 40);
    TZeichenflaeche& f = bild.Zeichenflaeche();
    f.SetzeStift({Rot, 0});
    f.SetzePinsel({Gruen, false, fall.art});
    f.Rechteck({0, 0, 40, 40});
    // Some pixel of the inner row 20 starts a diagonal of five set pixels.
    bool fallend = false, steigend = false;
    int gesetzt = 0;
    // The scan keeps off the edges: x + k reaches 33 at most and the rows run from 16 to 24,
    // inside the 40 x 40 picture.
    for (int32_t x = 10; x < 30; ++x) {
      if (f.Pixel(x, 20) != Gruen) continue;
      ++gesetzt;
      bool f1 = true, s1 = true;
      for (int32_t k = 1; k < 5; ++k) {
        f1 = f1 && f.Pixel(x + k, 20 + k) == Gruen;
        s1 = s1 && f.Pixel(x + k, 20 - k) == Gruen;
      }
      fallend = fallend || f1;
      steigend = steigend || s1;
    }
    EXPECT_EQ(fallend, fall.fallend);
    EXPECT_EQ(steigend, fall.steigend);
    EXPECT_LT(gesetzt, 10);  // the background between the lines stays white
  }
}

TEST(QtZeichenflaeche, NotXorPenErasesWhatItDrewBefore) {
  TQtBild bild(20, 20);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  f.FuelleRechteck({0, 0, 19, 9}, Gruen);
  // The pen writes NOT (pen XOR pixel) per channel: black (0) over white (255) gives 0, and over
  // that 0 gives 255 again. Drawing the same outline twice thus restores the background.
  f.SetzeStift({FarbeSchwarz, 1, TStiftArt::Durchgezogen, TStiftModus::NichtXor});
  f.SetzePinsel({FarbeWeiss, true});
  f.Rechteck({2, 5, 15, 15});
  EXPECT_EQ(f.Pixel(8, 14), FarbeSchwarz);  // black on white stays black
  EXPECT_NE(f.Pixel(8, 5), Gruen);
  f.Rechteck({2, 5, 15, 15});
  EXPECT_EQ(f.Pixel(8, 14), FarbeWeiss);
  EXPECT_EQ(f.Pixel(8, 5), Gruen);
  f.SetzeStift({FarbeSchwarz, 1});
  f.Linie(0, 18, 5, 18);
  EXPECT_EQ(f.Pixel(2, 18), FarbeSchwarz);  // the copying pen again
}

TEST(QtZeichenflaeche, TurnedTextRunsUpwardsFromItsPoint) {
  TQtBild bild(40, 80);
  TZeichenflaeche& f = bild.Zeichenflaeche();
  f.SetzeSchrift("", -12, false);
  f.SetzeSchriftGedreht(true);
  // Setting the font again must not drop the rotation.
  f.SetzeSchrift("", -12, false);
  EXPECT_TRUE(f.SchriftGedreht());
  const int32_t breite = f.TextBreite("NNNN");
  f.Text(10, 70, "NNNN");
  int innen = 0, aussen = 0;
  for (int32_t x = 0; x < 40; ++x)
    for (int32_t y = 0; y < 80; ++y) {
      if (f.Pixel(x, y) == FarbeWeiss) continue;
      // The text box turned by a quarter: the height runs right from x = 10, the width upwards
      // from y = 70, with that row included.
      const bool drin = x >= 10 && x < 10 + f.TextHoehe("N") && y <= 70 && y > 70 - breite;
      (drin ? innen : aussen) += 1;
    }
  EXPECT_GT(innen, 20);
  EXPECT_EQ(aussen, 0);
}

}  // namespace
