// Test reference years: the FORMAT descriptor, both header variants, the
// computed global irradiance and the faults of header and data lines.
#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "plugins/wetterdateien/tests/wettertestdaten.h"

namespace {

// Each expected pair is the field's first column, counted from 1, and its width. X items move the
// column on without giving a field, and the digits after the point in F5.1 or E10.3 don't affect
// the width.
TEST(LeseFortranFormat, GivesStartAndWidthOfEveryField) {
  struct Fall {
    const char* text;
    TIntegerTuples felder;
  };
  // In the first case I2 takes columns 1-2, 1X skips 3, the next I2 takes 4-5, 3X skips 6-8 and
  // F5.1 takes 9-13. The group then runs twice: skip 14, read 15-18, skip 19, read 20-23.
  const Fall faelle[] = {
      {"(I2,1X,I2,3X,F5.1,2(1X,I4))", {{1, 2}, {4, 2}, {9, 5}, {15, 4}, {20, 4}}},
      {"3I2", {{1, 2}, {3, 2}, {5, 2}}},
      {"2X,I3", {{3, 3}}},
      {"format (a5, 0i2)", {{1, 5}, {6, 2}}},  // a count of 0 counts as 1
      {"FORMAT(E10.3,D8.2)", {{1, 10}, {11, 8}}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    int32_t position = 1;
    EXPECT_EQ(LeseFortranFormat(f.text, position), f.felder);
  }
  // Nested groups, unknown items, a missing width and counts beyond a data
  // line are refused instead of being guessed at.
  for (const char* text : {"(2(I1,2(I2)))", "(T5)", "(I,I2)", "(256I1)", "(1000X,I2)", "(2(I1)", "(200(2I1))"}) {
    SCOPED_TRACE(text);
    int32_t position = 1;
    // In "(200(2I1))" neither count reaches the 256 refused in "(256I1)", but together they would
    // give 400 fields, so the product has to be limited too.
    EXPECT_THROW(LeseFortranFormat(text, position), QuelException);
  }
}

TEST(KlammernAusgeglichen, NoPrefixClosesMoreThanItOpens) {
  EXPECT_TRUE(KlammernAusgeglichen("(a,(b))"));
  // A parenthesis left open passes here; LeseFortranFormat is what refuses it, as with "(2(I1)"
  // above.
  EXPECT_TRUE(KlammernAusgeglichen("((a)"));
  EXPECT_TRUE(KlammernAusgeglichen(""));
  EXPECT_FALSE(KlammernAusgeglichen("(a))"));
  // The totals match, but the first character already closes more than was opened.
  EXPECT_FALSE(KlammernAusgeglichen(")("));
}

using Testreferenzjahr = WetterTest;

TEST_F(Testreferenzjahr, ReadsTheDwdVariantWithGlobalIrradianceAsSum) {
  TWetterKomp2 speicher;
  ASSERT_EQ(speicher.LeseTry(schreibe("hamburg.try", TryDatei().text()), "T;G;WGS", false), WetterGelesen);
  EXPECT_EQ(speicher.Standort.str(), "Hamburg Fuhlsbuettel");
  EXPECT_EQ(speicher.Breite, -53.63);  // "S..." in word 3
  EXPECT_EQ(speicher.Laenge, -9.99);   // east of Greenwich
  EXPECT_EQ(speicher.Zeitzone, -1);
  EXPECT_EQ(speicher.Sonnenzeit, 0);
  EXPECT_EQ(speicher.ErsteStunde, 1);
  EXPECT_EQ(speicher.LetzteStunde, 8760);
  ASSERT_EQ(speicher.AnzahlDatensaetze(), 8760);
  // Hours count from 1, and the three values follow the requested order T;G;WGS.
  EXPECT_EQ(std::vector<float>(speicher.GibStunde(250), speicher.GibStunde(250) + 3),
            (std::vector<float>{2.5f, 120, 3}));
}

TEST_F(Testreferenzjahr, ReadsTheKlimaregionVariantsHeader) {
  const std::string datei = schreibe("wuerzburg.try",
                                     "TRY Klimaregion Wuerzburg 2004\n"
                                     "GEOGR BREITE 49.77 N GEOGR LAENGE 9.97 E\n");
  TWetterKomp2 speicher;
  // The file has neither a FORMAT line nor data, so this call must succeed on the header lines
  // alone.
  ASSERT_EQ(speicher.LeseTry(datei, "nil", true), WetterGelesen);
  EXPECT_EQ(speicher.Standort.str(), "WUERZBURG");
  EXPECT_EQ(speicher.Breite, 49.77);
  EXPECT_EQ(speicher.Laenge, -9.97);
}

TEST_F(Testreferenzjahr, DataLinesAreReadOrRefusedAsTheirFieldsAre) {
  struct Fall {
    const char* name;
    std::function<void(int, std::string&)> aendere;  // changes hour 2
    int stunden;
    int32_t ergebnis;
    float tStunde2;
  };
  // The offsets count from 0 and each replacement is six characters long, so the later fields keep
  // their place. A blank T is read as 0, but a blank GDiff fails the computed G with 20.
  const Fall faelle[] = {
      {"blank T is 0", [](int, std::string& z) { z.replace(66, 6, "      "); }, 8760, 0, 0},
      {"letters in T", [](int, std::string& z) { z.replace(66, 6, "   abc"); }, 8760, 20, 0},
      {"blank GDiff", [](int, std::string& z) { z.replace(84, 6, "      "); }, 8760, 20, 0.02f},
      {"line ends before GDiff", [](int, std::string& z) { z.resize(80); }, 8760, 1, 0.02f},
      {"the file ends early", [](int, std::string&) {}, 8759, 1, 0.02f},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TryDatei datei;
    datei.stunden = f.stunden;
    datei.aendere = [&f](int h, std::string& zeile) {
      if (h == 2) f.aendere(h, zeile);
    };
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.LeseTry(schreibe("fehler.try", datei.text()), "T;G", false), f.ergebnis);
    ASSERT_GE(speicher.AnzahlDatensaetze(), 2);
    // A failure in G leaves the T of the same hour stored: 0.02 stays although the call returns 20
    // or 1.
    EXPECT_EQ(speicher.GibStunde(2)[0], f.tStunde2);
  }
}

TEST_F(Testreferenzjahr, RefusesHeadersThatLackWhatIsNeeded) {
  struct Fall {
    const char* name;
    std::string alt, neu;  // replaced in the header
    const char* spalten;
    int32_t ergebnis;
  };
  // "FORMAT)(" fails the parenthesis check and gives 2, while "14F6.1,T3" is balanced and fails
  // only in the parser, which gives 20.
  const Fall faelle[] = {
      {"neither marker", "DWDTRY-FORMAT V1", "TRY 2010", "T", 2},
      {"no coordinates line", "LAGE", "POSITION", "T", 25},
      {"latitude no number", "53.63", "53,63", "T", 25},
      {"coordinates line too short", " Grad Ost", "", "T", 20},
      {"site line too short", "Ort: Hamburg Fuhlsbuettel", "Hamburg", "T", 20},
      {"a column not in the list", "", "", "T;XYZ", 2},
      {"a column without a field", "14F6.1", "10F6.1", "T;GEGSTR", 20},
      {"no FORMAT line", "  FORMAT(", "  FORM(", "T", 25},
      {"a parenthesis closed first", "FORMAT(", "FORMAT)(", "T", 2},
      {"an item the parser does not know", "14F6.1", "14F6.1,T3", "T", 20},
      {"no empty line before the data", "   )\n\n", "   )\n", "T", 25},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TryDatei datei;
    // Three hours are enough, as the refusal must come from the header; running out of hour lines
    // would give 1, which no case expects.
    datei.stunden = 3;
    if (!f.alt.empty()) {
      const size_t stelle = datei.kopf.find(f.alt);
      // Without this check, a text no longer found in the header would make replace throw.
      ASSERT_NE(stelle, std::string::npos);
      datei.kopf.replace(stelle, f.alt.size(), f.neu);
    }
    if (std::string(f.name) == "no empty line before the data") datei.stunden = 0;
    TWetterKomp2 speicher;
    EXPECT_EQ(speicher.LeseTry(schreibe("kopf.try", datei.text()), f.spalten, false), f.ergebnis);
  }
  TWetterKomp2 speicher;
  // A missing ".try" file gives the same code as a missing column, unlike ".wet", where it gives
  // WetterNichtLesbar.
  EXPECT_EQ(speicher.LeseTry(pfad("fehlt.try"), "T", false), WetterSpalteFehlt);
}

}  // namespace
