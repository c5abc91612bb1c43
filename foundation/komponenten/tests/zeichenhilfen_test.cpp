// Texts shortened to a width on a surface whose characters are all 10
// pixels wide, and picture files drawn from the images folder.
#include "foundation/komponenten/zeichenhilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/testordner.h"

namespace {

// Ten pixels per character (a UTF-8 sequence counts once); records the
// pictures copied onto it.
class TFesteBreite : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck&, TFarbe) override {}
  int32_t TextBreite(const std::string& text) const override {
    return 10 * static_cast<int32_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  }
  void KopiereBild(const TRechteck& r, TBild&, std::optional<TFarbe>) override { Kopiert.push_back(r); }
  std::vector<TRechteck> Kopiert;
};

class TDateibild : public TBild {
 public:
  int32_t Breite() const override { return 1; }
  int32_t Hoehe() const override { return 1; }
  TZeichenflaeche& Zeichenflaeche() override { return Flaeche; }
  bool Laden(const std::string& datei) override { return std::filesystem::is_regular_file(datei); }
  bool Speichern(const std::string&) const override { return false; }
  TFesteBreite Flaeche;
};

class TDateiBackend : public TZeichenBackend {
 public:
  TDateiBackend() { SetzeZeichenBackend(this); }
  ~TDateiBackend() override { SetzeZeichenBackend(nullptr); }
  std::unique_ptr<TBild> NeuesBild(int32_t, int32_t) override { return std::make_unique<TDateibild>(); }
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

class ZeichneBilddateiTest : public TestMitOrdner {};

TEST_F(ZeichneBilddateiTest, APictureOfTheImagesFolderIsStretchedIntoTheRectangle) {
  TDateiBackend backend;
  const std::string vorher = Pfade().Bilderpfad;
  Pfade().Bilderpfad = pfad("") + "/";
  schreibe("logo.bmp", "BM");
  TDateibild ziel;
  zeichneBilddatei(ziel, "logo.bmp", {200, 0, 251, 74});
  zeichneBilddatei(ziel, "fehlt.bmp", {0, 0, 10, 10});
  Pfade().Bilderpfad = vorher;
  ASSERT_EQ(ziel.Flaeche.Kopiert.size(), 1u);
  EXPECT_EQ(ziel.Flaeche.Kopiert[0].Left, 200);
  EXPECT_EQ(ziel.Flaeche.Kopiert[0].Right, 251);
  EXPECT_EQ(ziel.Flaeche.Kopiert[0].Bottom, 74);
}

}  // namespace
