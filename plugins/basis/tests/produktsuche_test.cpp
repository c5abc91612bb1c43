/*
 * Checks the product search in its two stages: the typed text is first turned into a pattern, then
 * the pattern is held against a table cell. A pattern is either a comparison with a number or a
 * chain of words between asterisks.
 */
#include "plugins/basis/produktsuche.h"

#include <gtest/gtest.h>

#include "foundation/kern/zahlenformat.h"

namespace {

TEST(Produktsuche, NormalisesTheSearchText) {
  const struct {
    const char* text;
    // An operator counts only with a blank after it: "> 2" stays a comparison, ">2" becomes the
    // word pattern "*>2*".
    const char* muster;
  } faelle[] = {
      {"flat 2", "*flat*2*"}, {"> 2", "> 2"},  {">= 2.5", ">= 2.5"}, {"<= 1", "<= 1"}, {"= 3", "= 3"},
      {"^a^b", "*ab*"},       {"flat", "*flat*"}, {"", ""},           {"  ", ""},      {">2", "*>2*"},
  };
  for (const auto& f : faelle) EXPECT_EQ(NormalisiereSuchtext(f.text), f.muster) << f.text;
}

TEST(Produktsuche, MatchesWordsInOrderAndComparesNumbers) {
  // Numbers in cells are read in the program's number format, so it is set before the comparisons.
  SetzeZahlenformat(TZahlenformat::Englisch());
  const struct {
    const char* muster;
    const char* zelle;
    bool passt;
  } faelle[] = {
      {"> 2", "2.5", true},         {"> 2", "2", false},          {"> 2", "1.8", false},
      {"> 2", "", false},           {"> 2", "viel", false},       {"<= 2", "2", true},
      {"= 2.15", "2.15", true},     {"*flat*2*", "Flat Plate 20", true}, {"*flat*2*", "2 flat", false},
      {"*hf*", "HF 2.3 Classic", true}, {"*xy*", "HF 2.3", false},  {"", "irgendwas", true},
  };
  for (const auto& f : faelle) EXPECT_EQ(PasstZuSuchmuster(f.muster, f.zelle), f.passt) << f.muster << " " << f.zelle;
  TZahlenformat deutsch = TZahlenformat::Englisch();
  deutsch.Dezimaltrenner = ',';
  deutsch.Tausendertrenner = '.';
  SetzeZahlenformat(deutsch);
  EXPECT_TRUE(PasstZuSuchmuster("> 2", "2,5"));
  SetzeZahlenformat(TZahlenformat::Englisch());
}

}  // namespace
