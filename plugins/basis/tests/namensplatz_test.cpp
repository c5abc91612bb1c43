// Where the name lines stand in a scheme drawing: the bundled hot-water
// system's pictures and lines, measured 5 pixels a character and 12 high.
#include "plugins/basis/namensplatz.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class TMessflaeche : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  int32_t TextBreite(const std::string& text) const override {
    return 5 * static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
  int32_t TextHoehe(const std::string&) const override { return 12; }
};

TSchemaKomponente komponente(TRechteck bild, std::string erste, std::string zweite, TPunkt vorgabe) {
  return {bild, false, {std::move(erste), std::move(zweite)}, vorgabe, 11};
}

bool ueberlappen(const TRechteck& a, const TRechteck& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST(NamensplatzTest, LinesMoveOffOtherPicturesAndStayInTheDrawing) {
  std::vector<TSchemaKomponente> schema{
      komponente({10, 10, 310, 310}, "", "", {10, 310}),                                        // the system
      komponente({10, 40, 170, 150}, "Azimut: 0°", "Aufst.: 30°", {9, 135}),                    // collector loop
      komponente({10, 40, 90, 200}, "6 x Standard-Flachkollektor", "Gesamtbruttofläche: 6,00 m²", {10, 200}),
      komponente({10, 200, 110, 260}, "", "", {10, 260}),                                       // collector field
      komponente({90, 150, 190, 260}, "", "Vol : 350 l", {92, 260}),                            // store
      komponente({110, 80, 190, 150}, "50 °C", "160 Liter/Tag", {110, 142}),                    // hot-water draw
      komponente({190, 170, 250, 260}, "", "    4,2 kW", {190, 260}),                           // boiler
  };
  schema[0].Hintergrund = true;
  const TMessflaeche f;
  const std::vector<TPunkt> orte = PlatziereNamenszeilen(schema, f, 2, {0, 0, 320, 320});
  ASSERT_EQ(orte.size(), schema.size());
  const struct {
    size_t komponente;
    TPunkt ort;
  } erwartet[] = {
      {1, {9, 15}},     // above the collector
      {2, {10, 285}},   // under the field, below the store's line
      {4, {92, 260}},   // free under its picture: stays
      {5, {192, 80}},   // right of the draw-off, off the store
      {6, {190, 260}},  // stays
  };
  for (const auto& e : erwartet) {
    EXPECT_EQ(orte[e.komponente].X, e.ort.X) << e.komponente;
    EXPECT_EQ(orte[e.komponente].Y, e.ort.Y) << e.komponente;
  }
  // No line box covers a picture other than its own and the system's, nor
  // another box.
  std::vector<TRechteck> kaesten(schema.size());
  for (size_t i = 1; i < schema.size(); ++i) {
    const TSchemaKomponente& k = schema[i];
    int32_t breite = 0;
    for (const std::string& t : k.Texte) breite = std::max(breite, f.TextBreite(t));
    kaesten[i] = {orte[i].X, orte[i].Y + (k.Texte[0].empty() ? 11 : 0), orte[i].X + breite, orte[i].Y + 11 + 12};
    if (breite == 0) continue;
    EXPECT_TRUE(kaesten[i].Left >= 0 && kaesten[i].Right <= 320 && kaesten[i].Top >= 0 && kaesten[i].Bottom <= 320);
    for (size_t j = 1; j < schema.size(); ++j) {
      if (j != i) {
        EXPECT_FALSE(ueberlappen(kaesten[i], schema[j].Bild)) << i << " over " << j;
      }
      if (j < i && !schema[j].Texte[1].empty()) {
        EXPECT_FALSE(ueberlappen(kaesten[i], kaesten[j])) << i << " / " << j;
      }
    }
  }
}

// A line on a pipe the system draws in its own picture, or on the part of
// its own picture that is drawn, moves off it; a line on blank parts of
// pictures stays.
TEST(NamensplatzTest, LinesMoveOffWhatThePicturesDraw) {
  std::vector<TSchemaKomponente> schema{
      komponente({0, 0, 300, 200}, "", "", {0, 200}),                 // the system, a pipe at x 150
      komponente({100, 20, 140, 60}, "40 °C/25 °C", "", {100, 60}),    // heating, drawn at its bottom
      komponente({200, 100, 260, 160}, "50 °C", "", {200, 150}),       // blank where its line goes
      komponente({20, 120, 80, 180}, "5 kW", "", {20, 150}),           // drawn all over
  };
  schema[3].Gezeichnet = [](const TRechteck&) { return true; };
  schema[0].Hintergrund = true;
  schema[0].Gezeichnet = [](const TRechteck& r) { return r.Left <= 150 && r.Right > 150; };
  schema[1].Gezeichnet = [](const TRechteck& r) { return r.Top < 60; };
  const std::vector<TPunkt> orte = PlatziereNamenszeilen(schema, TMessflaeche(), 2, {0, 0, 300, 200});
  // "40 °C/25 °C" is 55 wide: from 100 it would cross the pipe at 150, so
  // it goes above the picture, where the pipe runs too, then to its left.
  EXPECT_EQ(orte[1].X, 100 - 2 - 55);
  EXPECT_EQ(orte[1].Y, 20);
  EXPECT_EQ(orte[2].X, 200);
  EXPECT_EQ(orte[2].Y, 150);
  EXPECT_EQ(orte[3].X, 20);  // under its own picture
  EXPECT_EQ(orte[3].Y, 182);
}

TEST(NamensplatzTest, LinesWithNoFreePlaceKeepTheirs) {
  // A line wider than the drawing fits nowhere in it.
  const std::vector<TSchemaKomponente> schema{
      komponente({0, 0, 100, 50}, "eine Bezeichnung breiter als alles", "", {0, 40}),
      komponente({0, 50, 100, 100}, "", "", {0, 100}),
  };
  const std::vector<TPunkt> orte = PlatziereNamenszeilen(schema, TMessflaeche(), 2, {0, 0, 100, 100});
  EXPECT_EQ(orte[0].X, 0);
  EXPECT_EQ(orte[0].Y, 40);
}

}  // namespace
