// Texts shortened to a width on a surface whose characters are all 10
// pixels wide.
#include "foundation/komponenten/zeichenhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Ten pixels per character (a UTF-8 sequence counts once).
class TFesteBreite : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  int32_t TextBreite(const std::string& text) const override {
    return 10 * static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
  void KopiereBild(const TRechteck&, TBild&, std::optional<TFarbe>) override {}
};

TEST(ZeichenhilfenTest, TextsShortenedToAWidth) {
  const TFesteBreite f;
  const struct {
    const char* text;
    int32_t breite;
    bool vorn;
    const char* erwartet;
  } aufBreite[] = {
      {"Kessel", 60, false, "Kessel"}, {"Kessel", 45, false, "Kess"}, {"Kessel", 45, true, "ssel"},
      {"Wärme", 30, false, "Wär"},     {"Kessel", 5, false, ""},      {"", 0, false, ""},
  };
  for (const auto& f1 : aufBreite)
    EXPECT_EQ(kuerzeTextAufBreite(f1.text, f, f1.breite, f1.vorn), f1.erwartet) << f1.text << " " << f1.breite;

  const struct {
    const char* text;
    int32_t breite;
    const char* erwartet;
  } mitPunkten[] = {
      // Fits: unchanged, even when the dots would not fit beside it.
      {"Verluste Verrohrung", 190, "Verluste Verrohrung"},
      // Cut before the last blanks until it fits beside the dots.
      {"Verluste Verrohrung außerhalb", 250, "Verluste Verrohrung..."},
      // A cut that would leave less than half of the text: characters instead.
      {"Verluste Verrohrung außerhalb", 200, "Verluste Verrohru..."},
      // No blank: character by character.
      {"Einstrahlungsverluste", 100, "Einstra..."},
      // Not even the dots fit.
      {"Speicher", 20, "..."},
  };
  for (const auto& f2 : mitPunkten)
    EXPECT_EQ(kuerzeTextMitPunkten(f2.text, f, f2.breite, " "), f2.erwartet) << f2.text << " " << f2.breite;
}

}  // namespace
