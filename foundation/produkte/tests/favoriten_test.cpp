#include "foundation/produkte/favoriten.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace {

using Favoriten = TestMitOrdner;

TEST_F(Favoriten, ReadsOneIdALineAddsOnceAndWritesThemBack) {
  TFavoriten f;
  f.ReadFromFile(schreibe("fav.config", "a\r\n\n  b  \na\n"));
  EXPECT_EQ(f.GetFavorites(), (std::vector<std::string>{"a", "b"}));
  f.Add("b");
  f.Add("c");
  f.Remove("a");
  EXPECT_TRUE(f.Contains("c"));
  EXPECT_FALSE(f.Contains("a"));
  f.WriteToFile(pfad("neu.config"));
  TFavoriten zurueck;
  zurueck.ReadFromFile(pfad("neu.config"));
  EXPECT_EQ(zurueck.GetFavorites(), (std::vector<std::string>{"b", "c"}));
  zurueck.ReadFromFile(pfad("fehlt.config"));
  EXPECT_TRUE(zurueck.GetFavorites().empty());
}

// A FIFO in the file's place is passed over without waiting for a writer,
// and a file far larger than a list of favourites is not read.
TEST_F(Favoriten, AFileThatIsNoListGivesAnEmptyListAtOnce) {
  ASSERT_EQ(::mkfifo(pfad("fifo.config").c_str(), 0600), 0);
  const std::string gross = schreibe("gross.config", std::string((size_t{4} << 20) + 1, 'a'));
  for (const std::string& datei : {pfad("fifo.config"), gross}) {
    SCOPED_TRACE(datei);
    TFavoriten f;
    f.Add("alt");
    f.ReadFromFile(datei);
    EXPECT_TRUE(f.GetFavorites().empty());
  }
}

}  // namespace
