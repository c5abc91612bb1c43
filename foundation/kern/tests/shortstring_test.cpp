#include "foundation/kern/shortstring.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace {

TEST(ShortString, StoresWindows1252AndGivesUtf8) {
  ShortString<255> s("Wärmetauscher 5 €");
  EXPECT_EQ(s.laenge(), 17u);  // one byte per character
  EXPECT_EQ(static_cast<uint8_t>(s.Zeichen[1]), 0xE4);
  EXPECT_EQ(static_cast<uint8_t>(s.Zeichen[16]), 0x80);
  EXPECT_EQ(s.str(), "Wärmetauscher 5 €");
  EXPECT_EQ(ShortString<10>("日本").str(), "??");  // outside the character set
  EXPECT_EQ(ShortString<10>(std::string_view("a\xff" "b", 3)).str(), "a?b");  // invalid UTF-8
}

TEST(ShortString, ClampsToItsField) {
  ShortString<5> s("abcdefgh");
  EXPECT_EQ(s.str(), "abcde");
  EXPECT_EQ(s.Laenge, 5);
  s = "xy";
  EXPECT_EQ(s.str(), "xy");
  EXPECT_EQ(s.Zeichen[2], 0);  // unused bytes are cleared
  s.Laenge = 200;              // as a damaged file could give it
  EXPECT_EQ(s.str(), "xy\0\0\0"s.substr(0, 5));
  EXPECT_EQ(s.laenge(), 5u);
}

TEST(Cp1252, RoundTripsEveryByte) {
  std::string alle;
  for (int b = 1; b < 256; ++b) alle += static_cast<char>(b);
  EXPECT_EQ(Utf8ZuCp1252(Cp1252ZuUtf8(alle)), alle);
}

}  // namespace
