#include "foundation/produkte/favoriten.h"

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

}  // namespace
