// Loading a measured file and guessing its column separator; walking the
// lines of a stream in pieces.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/messdaten/messdatei.h"
#include "app/messdaten/textzeilen.h"
#include "foundation/kern/fehler.h"
#include "foundation/tests/testordner.h"

namespace {

class Messdatei : public TestMitOrdner {};

// n lines of the text each.
std::string zeilen(int n, const std::string& zeile) {
  // Each line is closed with CR LF, so zeilen(200, "1,2,3") gives 200 lines of 7 bytes, 1400 bytes
  // in all.
  std::string text;
  for (int i = 0; i < n; ++i) text += zeile + "\r\n";
  return text;
}

}  // namespace

// The expected characters pin the order of precedence: a candidate has to show up in the sample
// lines to be chosen, '&' stands for no candidate found, and a tie between comma and semicolon
// goes to the semicolon. The cases with 200 comma lines in front would answer ',' if the guess
// looked at the start of the file instead of the later samples.
TEST_F(Messdatei, GuessesTheSeparatorFromTwoSampleLines) {
  const struct {
    const char* name;
    std::string inhalt;
    char trenner;
  } faelle[] = {
      {"no candidate in the samples", "Zeit Wert\r\n1 2\r\n3 4\r\n", '&'},
      {"semicolons in both, a comma in one", "a;b;c;d\r\n1;2;3;4,5\r\n6;7;8;9\r\n", ';'},
      {"the samples are lines 201 and 202", zeilen(200, "1,2,3") + zeilen(2, "1|2") + zeilen(5, "x"), '|'},
      {"a sample line longer than the first piece read",
       zeilen(200, "1,2,3") + "1|2\r\n1" + std::string(70000, '0') + "|2\r\n" + zeilen(3, "x"), '|'},
      {"a one-line file samples its line twice", "1;2;3", ';'},
      {"commas as often as semicolons: the later candidate", "1,2;3\n4,5;6\n", ';'},
      {"an empty file", "", '&'},
  };
  // Each case overwrites the same messung.txt, so the cases depend on the order write, then guess,
  // within one pass.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(ErmittleTrennzeichen(schreibe("messung.txt", f.inhalt)), f.trenner);
  }
  // Finding no separator is an ordinary answer: neither the empty file nor the one without
  // candidates may raise a message.
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// Tab marks the failed open, while an empty file that opens gives '&', so the two outcomes stay
// distinguishable.
TEST_F(Messdatei, AFileThatCannotBeOpenedIsToldAndGivesTab) {
  EXPECT_EQ(ErmittleTrennzeichen(pfad("fehlt.txt")), '\t');
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Datei " + pfad("fehlt.txt") + " kann nicht geoEffnet werden");
}

TEST_F(Messdatei, SplitsLinesAtAnyLineEndAndFieldsAtTheSeparator) {
  // The text mixes CR LF, LF, a bare CR and a last line without any end. It falls into "a;b;c",
  // "1;2", "", "3;4;5;6" and "7"; the empty line counts, which is why "3;4;5;6" has index 3.
  const TMessdatei datei(schreibe("messung.txt", "a;b;c\r\n1;2\n\n3;4;5;6\r7"));
  ASSERT_EQ(datei.Zeilen(), 5);
  EXPECT_EQ(datei.Zeile(0), "a;b;c");
  EXPECT_EQ(datei.Zeile(2), "");
  EXPECT_EQ(datei.Feld(1, 1, ';'), "2");
  EXPECT_EQ(datei.Feld(1, 2, ';'), "");
  EXPECT_EQ(datei.Feld(3, 3, ';'), "6");
  EXPECT_EQ(datei.Feld(3, 0, 0), "3;4;5;6");  // no separator: the whole line
  EXPECT_EQ(datei.Feld(3, 1, 0), "");
  // The count comes from the widest line, index 3 with four fields, not from the header with
  // three.
  EXPECT_EQ(datei.Spalten(';'), 4);
}

// Whatever the pieces, a stream gives the lines of the text read as a whole,
// also where a CR LF or a CR and the next line's LF fall apart.
TEST(Textzeilen, AStreamInPiecesOfAnySizeGivesTheLinesOfTheWholeText) {
  // The second text is the awkward one: in "x\r\r\ny\r" the first CR ends "x", the following CR LF
  // ends an empty line, and the last CR ends "y" without starting a fourth line. The empty text
  // gives no line at all.
  const std::string texte[] = {"a;b\r\n1;2\n\n3\r4", "x\r\r\ny\r", "\r\n\r\n", "ohne Zeilenende", "\n", ""};
  for (const std::string& text : texte) {
    std::vector<std::string> ganz;
    JedeTextzeile(text, [&](size_t anfang, size_t laenge) {
      ganz.emplace_back(text.substr(anfang, laenge));
      return true;
    });
    // Pieces of one byte tear every CR LF apart, and pieces of two to four move the tear to other
    // places, so the carrying over of a trailing CR is exercised in each position.
    for (size_t stueck = 1; stueck <= 4; ++stueck) {
      std::istringstream ein(text);
      std::vector<std::string> zeilen;
      JedeZeileDesStroms(ein, [&](std::string_view zeile) {
        zeilen.emplace_back(zeile);
        return true;
      }, stueck);
      EXPECT_EQ(zeilen, ganz) << text << " in pieces of " << stueck;
    }
  }
  // The callback answers false on the second line, so the third must never arrive; a count of 3
  // would mean the stop is lost between one piece and the next.
  std::istringstream ein("1\n2\n3\n");
  int gesehen = 0;
  JedeZeileDesStroms(ein, [&](std::string_view) { return ++gesehen < 2; }, 1);
  EXPECT_EQ(gesehen, 2);
}

TEST_F(Messdatei, LoadsUpToTwentyMegabytesAndRefusesMore) {
  const std::string datei = pfad("gross.txt");
  // Growing the file fills it with zero bytes and adds no line end, so a file of exactly the limit
  // is cheap to make and still has to load.
  std::filesystem::resize_file(schreibe("gross.txt", "1\n"), MessdateiHoechstgroesse);
  EXPECT_EQ(TMessdatei(datei).Zeilen(), 2);  // "1" and the zeros after it
  // One byte more is refused, which fixes the limit as inclusive.
  std::filesystem::resize_file(datei, MessdateiHoechstgroesse + 1);
  EXPECT_THROW(TMessdatei{datei}, QuelException);
  EXPECT_THROW(TMessdatei{pfad("fehlt.txt")}, QuelException);
}
