// The weather picker's rows: one country's lines, formatted and sorted, the
// countries to choose, the country the settings take when none matches,
// and the jump by a typed character.
#include "plugins/presetlib/dlg/wetterliste.h"

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"
#include "plugins/wetterdateien/wetterverwaltung.h"

namespace {

// The catalogue line has 18 fields split by tabs: the place is field 0, the country code 2, the
// irradiation 5, the file name 16 and its folder 17. "/alt" in field 15 differs from the folder on
// purpose, so a path built from the wrong field would show.
std::string zeile(const std::string& ort, const std::string& land, const std::string& einstrahlung) {
  return ort + "\t-\t" + land + "\t\t-\t" + einstrahlung + "\t9.46\t-\t-12\t8\t45\t200\t-\tPVGIS\t0\t/alt\t" + ort +
         ".wbv\t/w/" + land;
}

class WetterlisteTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    // Only two codes get a name. "CHE", used by the Basel line, stays unlisted and so falls under
    // " andere".
    verwaltung = std::make_unique<TWetterverwaltung>(schreibe("laender.deu", "DEU=Deutschland\nITA=Italien\n"));
    verwaltung->LadeLaender();
  }
  std::unique_ptr<TWetterverwaltung> verwaltung;
  const std::vector<std::string> zeilen = {zeile("berlin", "DEU", "1050.4"), zeile("Aachen", "DEU", "1100"),
                                           zeile("Bozen", "ITA", "1400"), zeile("Basel", "CHE", "x"),
                                           zeile("Bremen", "DEU", "1020")};
};

TEST_F(WetterlisteTest, OneCountrysRowsSortedWithTheirCellsFormatted) {
  // The code is given in lower case while the lines carry "DEU": the match must ignore case.
  const TWetterliste l = FuelleWetterliste(zeilen, *verwaltung, "deu", WetterSpalteStandort);
  ASSERT_EQ(l.Zeilen.size(), 3u);
  EXPECT_EQ(l.Zeilen[0][0], "Aachen");
  EXPECT_EQ(l.Zeilen[1][0], "berlin");
  // Column 5 is rounded to whole numbers (1050.4 to 1050), column 6 to one decimal (9.46 to 9.5).
  EXPECT_EQ(l.Zeilen[1][5], "1050");
  EXPECT_EQ(l.Zeilen[1][6], "9.5");
  EXPECT_EQ(l.Zeilen[1][7], "");  // "-" is no number, and no fault
  EXPECT_EQ(l.Zeilen[1][WetterSpalteLand], "Deutschland");
  EXPECT_EQ(WetterDateiDerZeile(l.Zeilen[1]), "/w/DEU/berlin.wbv");
  EXPECT_FALSE(l.Zahlenfehler);
  // Column 7 counts as empty because all three German lines hold "-" there.
  EXPECT_TRUE(l.SpalteLeer[7]);
  EXPECT_FALSE(l.SpalteLeer[5]);
  // The leading blank sorts " andere" before the named countries.
  EXPECT_EQ(l.Laender, (std::vector<std::string>{" andere", "Deutschland", "Italien"}));
  EXPECT_EQ(l.Land, "Deutschland");
  EXPECT_FALSE(l.NeuerLaendercode);

  // Bremen in row 2 starts with the same letter, but the first hit, berlin in row 1, is taken.
  EXPECT_EQ(SpringeZuZeichen(l, WetterSpalteStandort, 'b'), 1);
  EXPECT_EQ(SpringeZuZeichen(l, WetterSpalteStandort, 'Z'), -1);
  const TWetterliste nachZahl = FuelleWetterliste(zeilen, *verwaltung, "DEU", 5);
  EXPECT_EQ(nachZahl.Zeilen[0][0], "Bremen");
}

TEST_F(WetterlisteTest, AnUnlistedCodeIsListedUnderOtherAndABadNumberIsTold) {
  for (const char* code : {"", "CHE"}) {
    SCOPED_TRACE(code);
    const TWetterliste l = FuelleWetterliste(zeilen, *verwaltung, code, WetterSpalteStandort);
    EXPECT_EQ(l.Land, " andere");
    ASSERT_EQ(l.Zeilen.size(), 1u);
    EXPECT_EQ(l.Zeilen[0][0], "Basel");
    EXPECT_EQ(l.Zeilen[0][WetterSpalteLand], "");
    EXPECT_EQ(l.Zeilen[0][5], "");
    // "x" blanks the cell just as "-" does, but it also raises the fault flag.
    EXPECT_TRUE(l.Zahlenfehler);
  }
}

TEST_F(WetterlisteTest, WithoutALineOfTheCountryTheSettingsTakeTheLastLinesCountry) {
  const std::vector<std::string> ohneDeutschland = {zeile("Bozen", "ITA", "1400"), zeile("Meran", "ITA", "1300")};
  const TWetterliste l = FuelleWetterliste(ohneDeutschland, *verwaltung, "DEU", WetterSpalteStandort);
  EXPECT_TRUE(l.Zeilen.empty());
  ASSERT_TRUE(l.NeuerLaendercode);
  EXPECT_EQ(*l.NeuerLaendercode, "ITA");
  EXPECT_EQ(l.Land, "Italien");  // the first and only country offered
  const TWetterliste unbekannt =
      FuelleWetterliste({zeile("Basel", "CHE", "1")}, *verwaltung, "DEU", WetterSpalteStandort);
  // The optional is set but holds an empty code, since CHE has no entry in the country file. That
  // differs from no value, which means the settings stay as they are.
  EXPECT_EQ(unbekannt.NeuerLaendercode, std::optional<std::string>(""));
}

}  // namespace
