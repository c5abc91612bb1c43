// New GUIDs: their written form, version and variant, and that they differ.
#include "foundation/kern/guid.h"

#include <regex>
#include <set>

#include <gtest/gtest.h>

TEST(Guid, RandomVersion4InUpperCaseBraces) {
  const std::regex form("\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
  std::set<std::string> gesehen;
  for (int i = 0; i < 100; ++i) {
    const std::string guid = NeueGuid();
    EXPECT_TRUE(std::regex_match(guid, form)) << guid;
    gesehen.insert(guid);
  }
  EXPECT_EQ(gesehen.size(), 100u);
}
