#include "foundation/ui/qtzeichenflaeche.h"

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
  f.Rechteck({2, 2, 7, 6});
  EXPECT_EQ(zeile(f, 2, 1, 7, Rot), ".xxxxx.");
  EXPECT_EQ(zeile(f, 3, 1, 7, Gruen), "..xxx..");
  EXPECT_EQ(spalte(f, 6, 1, 6, Rot), ".xxxx.");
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
  ziel.Zeichenflaeche().KopiereBild({4, 4, 7, 6}, quelle, FarbeWeiss);
  EXPECT_EQ(ziel.Zeichenflaeche().Pixel(5, 5), Rot);
  EXPECT_EQ(ziel.Zeichenflaeche().Pixel(4, 4), Gruen);
  // Without a transparent colour, stretched to twice the size.
  ziel.Zeichenflaeche().KopiereBild({0, 0, 6, 4}, quelle);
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
    std::unique_ptr<TBild> geladen = backend.NeuesBild(0, 0);
    ASSERT_TRUE(geladen->Laden(pfad(datei)));
    EXPECT_EQ(geladen->Breite(), 4);
    EXPECT_EQ(geladen->Hoehe(), 3);
    EXPECT_EQ(geladen->Zeichenflaeche().Pixel(2, 1), Rot);
  }
  TQtBild leer(0, 0);
  EXPECT_FALSE(leer.Laden(pfad("fehlt.png")));
  EXPECT_FALSE(leer.Laden(schreibe("kaputt.png", "kein Bild")));
  leer.Zeichenflaeche().Linie(0, 0, 5, 5);  // an empty picture draws nothing
}

TEST_F(QtBildDatei, VectorDrawingIsSavedAsSvgOfItsSize) {
  TQtVektorBackend backend;
  SetzeVektorBackend(&backend);
  std::unique_ptr<TBild> zeichnung = NeueVektorzeichnung(120, 40);
  SetzeVektorBackend(nullptr);
  ASSERT_TRUE(zeichnung);
  EXPECT_EQ(zeichnung->Breite(), 120);
  zeichnung->Zeichenflaeche().FuelleRechteck({10, 10, 30, 20}, Rot);
  EXPECT_FALSE(zeichnung->Laden(pfad("x.svg")));
  ASSERT_TRUE(zeichnung->Speichern(pfad("x.svg")));
  std::ifstream datei(pfad("x.svg"));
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
  const int32_t breite = f.TextBreite("NNN");
  EXPECT_GT(breite, 2 * f.TextBreite("N"));
  EXPECT_GE(f.TextHoehe("N"), 12);
  f.SetzePinsel({Gruen, false});
  f.Text(5, 5, "NNN");
  // The background of the text in the brush colour, the letters in black.
  EXPECT_EQ(f.Pixel(5 + breite - 1, 5 + f.TextHoehe("N") - 1), Gruen);
  int schwarz = 0;
  for (int32_t x = 5; x < 5 + breite; ++x)
    for (int32_t y = 5; y < 5 + f.TextHoehe("N"); ++y) schwarz += f.Pixel(x, y) == FarbeSchwarz;
  EXPECT_GT(schwarz, 10);
}

}  // namespace
