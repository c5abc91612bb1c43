// The year table's cells: short texts in place, longer ones in the column's
// store, each cell keeping its text through any rewrite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/messdaten/jahrestabelle.h"

namespace {

TEST(Jahrestabelle, ACellKeepsEveryTextAcrossTheInPlaceLimitAndItsRewrites) {
  TJahrestabelle tabelle(2004, 60, 2);
  ASSERT_EQ(tabelle.Zeilen(), 8784);
  tabelle.Setze(1, 0, "Nachbar mit langem Text");
  tabelle.Setze(3, 0, "1,5");
  // One cell written over and over: in place, long, longer, shorter long, in place again.
  const std::vector<std::string> texte = {"1234567", "12345678", "ein Text, länger als fünfzehn Zeichen",
                                          "kürzer!!", "", "x", std::string(70000, 'y'), "-12,3456"};
  for (const std::string& text : texte) {
    tabelle.Setze(2, 0, text);
    ASSERT_EQ(tabelle.Text(2, 0), text);
    EXPECT_EQ(tabelle.Text(1, 0), "Nachbar mit langem Text");
    EXPECT_EQ(tabelle.Text(3, 0), "1,5");
    EXPECT_EQ(tabelle.Text(2, 1), "");
  }
  const TJahrestabelle kopie = tabelle;
  tabelle.Setze(2, 0, "geändert und lang");
  tabelle.Leere(0);
  for (int32_t z = 0; z < tabelle.Zeilen(); ++z) ASSERT_EQ(tabelle.Text(z, 0), "") << z;
  EXPECT_EQ(kopie.Text(1, 0), "Nachbar mit langem Text");
  EXPECT_EQ(kopie.Text(2, 0), "-12,3456");
}

}  // namespace
