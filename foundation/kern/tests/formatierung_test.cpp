#include "foundation/kern/formatierung.h"

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"

namespace {

class FormatTest : public ::testing::Test {
protected:
  void SetUp() override { SetzeZahlenformat(TZahlenformat::Deutsch()); }
  void TearDown() override { SetzeZahlenformat(TZahlenformat::Englisch()); }
};

TEST_F(FormatTest, FormatsEachSpecifierInTheUsersNumberFormat) {
  struct Fall {
    const char* format;
    std::vector<TFormatArg> args;
    const char* erwartet;
  };
  const std::vector<Fall> faelle = {
      {"%s kann nicht als Zahl interpretiert werden", {"1,234,5"}, "1,234,5 kann nicht als Zahl interpretiert werden"},
      {"%d/%d", {3, -42}, "3/-42"},
      {"%5d|%-5d|%.3d", {7, 7, 7}, "    7|7    |007"},
      {"%x", {255}, "FF"},
      {"%f", {1.5}, "1,50"},
      {"%.1f", {-0.04}, "0,0"},
      {"%n", {1234567.891}, "1.234.567,89"},
      {"%.0n", {-1234.0}, "-1.234"},
      {"%e", {12345.678}, "1,23456780000000E+004"},
      {"%.3e", {0.00012}, "1,20E-004"},
      {"%g", {0.5}, "0,5"},
      {"%.3s|%%", {"abcdef"}, "abc|%"},
      {"%1:s %0:s %s", {"a", "b"}, "b a b"},
      {"%f", {3}, "3,00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.format);
    EXPECT_EQ(Format(f.format, f.args), f.erwartet);
  }
}

TEST_F(FormatTest, RejectsMissingOrMismatchedArguments) {
  EXPECT_THROW(Format("%s %s", {"a"}), std::invalid_argument);
  EXPECT_THROW(Format("%d", {"a"}), std::invalid_argument);
  EXPECT_THROW(Format("%s", {1}), std::invalid_argument);
  EXPECT_THROW(Format("%q", {1}), std::invalid_argument);
  EXPECT_THROW(Format("50%", {}), std::invalid_argument);
}

TEST_F(FormatTest, ATranslationFitsWhenTheOriginalsArgumentsFillIt) {
  const struct {
    const char* vorlage;
    const char* uebersetzung;
    bool passt;
  } faelle[] = {
      {"Datei %s fehlt", "File %s missing", true},
      {"%s: %d Zeilen", "%1:d lines in %0:s", true},
      {"%d von %d", "%d", true},  // an argument left out
      {"%.2f kWh", "%n kWh", true},
      {"%s: %d Zeilen", "%d lines in %s", false},
      {"Datei %s fehlt", "File %s missing: %s", false},
      {"%d Zeilen", "%s lines", false},
      {"%s", "%2:s", false},
      {"%s", "%q", false},
      {"%s", "50%", false},
      {"Anteil 50 %", "share 50 %", true},  // no format text: never formatted
      {"ohne Argument", "with %s", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.vorlage) + " -> " + f.uebersetzung);
    EXPECT_EQ(UebersetzungPasstZuFormat(f.vorlage, f.uebersetzung), f.passt);
  }
}

}  // namespace
