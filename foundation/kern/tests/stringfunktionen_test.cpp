#include "foundation/kern/stringfunktionen.h"

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"

namespace {

// Runs a test body under the German number format and restores the default.
struct DeutschesFormat {
  DeutschesFormat() { SetzeZahlenformat(TZahlenformat::Deutsch()); }
  ~DeutschesFormat() { SetzeZahlenformat(TZahlenformat::Englisch()); }
};

TEST(Felder, CutFieldsOfSeparatedLines) {
  EXPECT_EQ(LiesFeld("a\tb\tc", 3, '\t'), "c");
  EXPECT_EQ(LiesFeld("a\tb\tc", 4, '\t'), "");
  EXPECT_EQ(LiesFeld("a\tb\tc", 1, '\t'), "a");
  std::string text = "a;b";
  EXPECT_FALSE(SchneideFeld(text, 3, ';'));
  EXPECT_EQ(text, "");
  EXPECT_EQ(LiesFeldInt("1; 42 ;x;", 2, ';'), 42);
  EXPECT_EQ(LiesFeldInt("1; 42 ;x;", 3, ';'), 0);
  EXPECT_EQ(LiesFeldInt("1; 42 ;x;", 4, ';'), 0);
  EXPECT_EQ(LiesFeldInt("1; 42 ;x;", 9, ';'), 0);
  EXPECT_EQ(AnzahlFelder("", ';'), 1);
  EXPECT_EQ(AnzahlFelder("a;b;", ';'), 3);
  EXPECT_EQ(FeldNummer("ab;cd;ef", "d;e", ';'), 2);
  EXPECT_EQ(FeldNummer("ab;cd;ef", "x", ';'), 0);
  EXPECT_EQ(ZerlegeString("a;b;", ';'), (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(ZerlegeString("", ';'), (std::vector<std::string>{""}));
  std::string kurz = std::string(300, 'x');
  EXPECT_TRUE(SchneideFeldKurz(kurz, 10, 1, ';'));
  EXPECT_EQ(kurz.size(), 10u);
}

TEST(Felder, ReadNumberFields) {
  struct Fall {
    const char* zeile;
    int n;
    double erwartet;
  };
  const Fall faelle[] = {
      {"1;2,5;x", 2, 2.5},                       // either decimal separator
      {"1;2.5;x", 2, 2.5}, {"1;2.5;x", 3, 0.0},  // no number
      {"1;2.5.3", 2, 0.0},                       // looks like one but is none
      {"1;2.5", 5, 0.0},                         // missing field
      {"-4e2", 1, -400.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.zeile) + " field " + std::to_string(f.n));
    EXPECT_EQ(LiesFeldZahl(f.zeile, f.n, ';'), f.erwartet);
  }
}

TEST(Utf8ErsteZeichen, CountsCharactersNotBytes) {
  EXPECT_EQ(Utf8ErsteZeichen("Größe €5", 0), "");
  EXPECT_EQ(Utf8ErsteZeichen("Größe €5", 2), "Gr");
  EXPECT_EQ(Utf8ErsteZeichen("Größe €5", 3), "Grö");
  EXPECT_EQ(Utf8ErsteZeichen("Größe €5", 7), "Größe €");
  EXPECT_EQ(Utf8ErsteZeichen("Größe €5", 100), "Größe €5");
}

TEST(Utf8Grossbuchstaben, RaisesLatinOneLettersAndLeavesTheRest) {
  EXPECT_EQ(Utf8Grossbuchstaben("Gebäude über öl"), "GEBÄUDE ÜBER ÖL");
  EXPECT_EQ(Utf8Grossbuchstaben("straße ÷ é 1 x"), "STRAßE ÷ É 1 X");
  EXPECT_EQ(Utf8Grossbuchstaben("€ ÿ"), "€ ÿ");  // outside U+00E0..U+00FE
  EXPECT_EQ(Utf8Grossbuchstaben(std::string("ab\xC3")), "AB\xC3");  // a cut sequence
}

TEST(OhneSteuerzeichen, KeepsTextTabsAndLineEnds) {
  EXPECT_EQ(OhneSteuerzeichen("Name\x1b[2J\x1b]0;x\x07 ende"), "Name[2J]0;x ende");
  EXPECT_EQ(OhneSteuerzeichen("a\tb\r\nc\nd\re\x7f\x01"), "a\tb\r\nc\nde");
  EXPECT_EQ(OhneSteuerzeichen("C1 \xc2\x9b" "31m und \xc2\xa0" "Größe"), "C1 31m und \xc2\xa0" "Größe");
}

TEST(ErsetzeAlle, ReplacesIgnoringCaseAndGoesOnAfterTheReplacement) {
  struct Fall {
    const char* text;
    const char* suche;
    const char* ersatz;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"Abc abc", "ABC", "x", "x x"},
      {"a", "a", "aa", "aa"},
      {"abc", "a", "A", "Abc"},
      {"aab", "ab", "b", "ab"},  // the replacement is not searched again
      {"abc", "", "x", "abc"},
      {"x^|y", "^|", "|", "x|y"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(ErsetzeAlle(f.text, f.suche, f.ersatz), f.erwartet);
  }
  EXPECT_TRUE(GleichOhneZeichen("A-b-C", "abc", '-'));
  EXPECT_FALSE(GleichOhneZeichen("A-b-C", "abd", '-'));
}

TEST(EscapeAmpersand, DoublesEveryAmpersandForACaption) {
  EXPECT_EQ(EscapeAmpersand("Sonne & Speicher && Co"), "Sonne && Speicher &&&& Co");
  EXPECT_EQ(EscapeAmpersand("&"), "&&");
  EXPECT_EQ(EscapeAmpersand(""), "");
}

TEST(TextZuZahl, ReadsEitherSeparatorInBothFormats) {
  struct Fall {
    const char* text;
    double wert;
  };
  const Fall faelle[] = {{"", 0}, {" 5", 0}, {"1,5", 1.5}, {"1.5", 1.5}, {"1e3", 1000}, {"abc", 0}, {"-2,25", -2.25}};
  for (bool deutsch : {false, true}) {
    SetzeZahlenformat(deutsch ? TZahlenformat::Deutsch() : TZahlenformat::Englisch());
    for (const Fall& f : faelle) {
      SCOPED_TRACE(std::string(f.text) + (deutsch ? " (de)" : " (en)"));
      EXPECT_EQ(TextZuZahl(f.text), f.wert);
    }
  }
  SetzeZahlenformat(TZahlenformat::Englisch());
}

TEST(TextZuZahl, RaisesWithTheConvertedCopy) {
  DeutschesFormat de;
  try {
    TextZuZahl("1.234,5");
    FAIL() << "no exception";
  } catch (const Enub_StrToFloatError& e) {
    EXPECT_STREQ(e.what(), "1,234,5 kann nicht als Zahl interpretiert werden");
  }
  EXPECT_THROW(TextZuZahl("1,2,3"), Enub_StrToFloatError);
  EXPECT_THROW(TextZuZahl("e"), Enub_StrToFloatError);
}

TEST(LiesZahlLokal, DropsThousandsSeparatorsAndReportsTheFaultyCharacter) {
  DeutschesFormat de;
  struct Fall {
    const char* text;
    double wert;
    int position;
  };
  const Fall faelle[] = {{"1.234,5", 1234.5, 0}, {"1.5", 15, 0}, {"", 0, 0}, {"12a", 0, 3}, {" 7 ", 7, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    double wert = -1;
    int position = -1;
    LiesZahlLokal(f.text, wert, position);
    EXPECT_EQ(position, f.position);
    if (f.position == 0) {
      EXPECT_EQ(wert, f.wert);
    }
  }
  EXPECT_EQ(ValZahl("2.5"), 2.5);
  EXPECT_EQ(ValZahl("  2.5"), 2.5);
  EXPECT_EQ(ValZahl("2,5"), 0);
}

TEST(Zahltexte, WriteThousandsAndFixedWidths) {
  {
    DeutschesFormat de;
    EXPECT_EQ(ZahlMitTausendern(12, 2, 1234567.891), "1.234.567,89");
    EXPECT_EQ(ZahlMitTausendern(12, 1, -123456.5), "-123.456,5");
    EXPECT_EQ(ZahlMitTausendern(0, 0, 999), "999");
    EXPECT_EQ(ZahlMitTausendern(0, 0, 1234567890123.0), "1234.567.890.123");  // at most three groups
    EXPECT_EQ(ZahlText(2.5), "2,5");
    EXPECT_EQ(ZahlTextPunkt(2.5), "2.5");
  }
  EXPECT_EQ(ZahlMitTausendern(12, 2, 1234567.891), "1,234,567.89");
  EXPECT_EQ(ZahlRechtsbuendig(6, 41.6), "    42");
  EXPECT_EQ(ZahlText8(1.0 / 3.0), "0.33333333");
  EXPECT_EQ(ZahlText8(0), "0.00000000");
}

TEST(MonatsKuerzel, WrapsAtTwelveAndLeavesNegativeAlone) {
  std::string text = "vorher";
  MonatsKuerzel(12, text);
  EXPECT_EQ(text, "Dez");
  MonatsKuerzel(13, text);
  EXPECT_EQ(text, "Jan");
  MonatsKuerzel(3, text);
  EXPECT_EQ(text, "MaEr");
  MonatsKuerzel(-1, text);
  EXPECT_EQ(text, "MaEr");
}

TEST(KuerzePfad, KeepsWholeTrailingFoldersBehindDots) {
  const std::string pfad = "/home/planer/Projekte/Haus Meier/variante1.var";
  EXPECT_EQ(LetzterBackslash(pfad), 33);
  EXPECT_EQ(LetzterBackslash("ohne"), 0);
  EXPECT_EQ(KuerzePfad(pfad, 20, false), pfad);
  EXPECT_EQ(KuerzePfad(pfad, 100, true), pfad);
  EXPECT_EQ(KuerzePfad(pfad, 20, true), ".../variante1.var");
  EXPECT_EQ(KuerzePfad(pfad, 30, true), ".../Haus Meier/variante1.var");
  EXPECT_EQ(KuerzePfad(pfad, 5, true), "...");
  EXPECT_EQ(KuerzePfad(std::string(400, 'x'), 10, false).size(), 255u);
}

TEST(TextZeilen, SplitsAtLineEndsWithoutATrailingEmptyLine) {
  EXPECT_EQ(TextZeilen("a\r\nb\nc"), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(TextZeilen("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(TextZeilen("").empty());
}

}  // namespace
