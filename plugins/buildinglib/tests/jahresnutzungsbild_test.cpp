#include "plugins/buildinglib/jahresnutzungsbild.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "foundation/berichte/tests/pixelbild.h"

namespace {

// The black lines that close January to November.
constexpr std::array<int32_t, 11> Monatslinien = {31, 60, 92, 123, 155, 186, 218, 250, 281, 313, 344};

}  // namespace

// Day d of the year has week type d mod 4, so every line shows which day it
// drew; the picture is one pixel higher than the strip to show its bottom.
TEST(Jahresstreifen, DrawsOneLineADayInItsColourWithBlackLinesBetweenTheMonths) {
  TJahreskalender kalender{};
  for (int32_t t = 0; t < KalenderTage; ++t) kalender[static_cast<size_t>(t)] = static_cast<uint8_t>((t + 1) % 4);
  TPixelBild bild(JahresstreifenBreite + 1, JahresstreifenHoehe + 1);
  ZeichneJahresstreifen(bild, kalender);

  EXPECT_EQ(JahresstreifenBreite, 376);
  const std::set<int32_t> linien(Monatslinien.begin(), Monatslinien.end());
  int32_t tag = 1;
  for (int32_t x = 0; x < JahresstreifenBreite; ++x) {
    const TFarbe soll = linien.count(x) ? 0 : Wochentypfarbe(static_cast<uint8_t>(tag++ % 4));
    ASSERT_EQ(bild.Pixel(x, 0), soll) << x;
    ASSERT_EQ(bild.Pixel(x, JahresstreifenHoehe - 1), soll) << x;
    ASSERT_EQ(bild.Pixel(x, JahresstreifenHoehe), 0xFFFFFFu) << x;
  }
  EXPECT_EQ(tag, 366);
  EXPECT_EQ(bild.Pixel(JahresstreifenBreite, 0), 0xFFFFFFu);
  EXPECT_EQ(Wochentypfarbe(0), 0xC0C0C0u);
  EXPECT_EQ(Wochentypfarbe(1), 0x9370DBu);  // #DB7093 as red + 256 green + 65536 blue
  EXPECT_EQ(Wochentypfarbe(2), 0xAAE8EEu);
  EXPECT_EQ(Wochentypfarbe(3), 0xAAB220u);
  EXPECT_EQ(Wochentypfarbe(9), 0xC0C0C0u);
  EXPECT_EQ(bild.Stift().Farbe, TStift{}.Farbe);
}

TEST(Jahresstreifen, LabelsEachMonthHalfwayDownNearItsMiddle) {
  TJahreskalender kalender{};
  TPixelBild bild(JahresstreifenBreite, JahresstreifenHoehe);
  ZeichneJahresstreifen(bild, kalender);
  ASSERT_EQ(bild.Texte.size(), 12u);
  const std::array<int32_t, 12> links = {4, 35, 65, 97, 128, 160, 191, 223, 255, 286, 318, 349};
  for (size_t m = 0; m < 12; ++m) {
    EXPECT_EQ(bild.Texte[m].X, links[m]) << m;
    EXPECT_EQ(bild.Texte[m].Y, 15) << m;
  }
  EXPECT_EQ(bild.Texte[0].Text, "Jan");
  EXPECT_EQ(bild.Texte[2].Text, "MaEr");
  EXPECT_EQ(bild.Texte[11].Text, "Dez");
}

TEST(Jahresstreifen, AClickFindsTheMonthWhoseClosingLineIsAtOrRightOfIt) {
  struct Fall {
    int32_t X, Monat;
  };
  for (const Fall f : {Fall{0, 1}, Fall{31, 1}, Fall{32, 2}, Fall{40, 2}, Fall{60, 2}, Fall{61, 3}, Fall{344, 11},
                       Fall{345, 12}, Fall{375, 12}, Fall{500, 12}, Fall{-3, 1}})
    EXPECT_EQ(MonatImJahresstreifen(f.X), f.Monat) << f.X;
}
