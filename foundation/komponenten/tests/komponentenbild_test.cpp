// The overview drawing of a component with the pictures of its places.
#include "foundation/komponenten/komponentenbild.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "foundation/komponenten/farben.h"
#include "foundation/tests/testkomponenten.h"

namespace {

// A picture that only has a size.
class TGroessenbild : public TBild {
 public:
  TGroessenbild(int32_t breite, int32_t hoehe) : m_breite(breite), m_hoehe(hoehe) {}
  int32_t Breite() const override { return m_breite; }
  int32_t Hoehe() const override { return m_hoehe; }
  TZeichenflaeche& Zeichenflaeche() override { throw std::logic_error("not drawn on"); }
  bool Laden(const std::string&) override { return false; }
  bool Speichern(const std::string&) const override { return false; }

 private:
  int32_t m_breite, m_hoehe;
};

struct TZeichnung {
  TPunkt Punkt, Rahmen;
  double Zoom = 0;
  bool Sichtbar = false;
};

// A component with a picture (none when its size is 0) that notes how it is
// asked to draw itself.
class TBildKomp : public TTestKomp {
 public:
  TBild* getBild() override { return m_bild.get(); }
  void setBild(std::unique_ptr<TBild> bild) override { m_bild = std::move(bild); }
  void zeichne(TZeichenflaeche*, TPunkt punkt, bool, TPunkt rahmen, double zoom) override {
    Zeichnungen.push_back({punkt, rahmen, zoom, getSichtbar()});
  }
  std::vector<TZeichnung> Zeichnungen;
};

TBildKomp* bildKomp(int32_t x, int32_t y, int32_t breite, int32_t hoehe, TAbstractKomp* owner = nullptr) {
  auto* k = new TBildKomp;
  ++Pfade().Urkompindex;  // counted as the factory counts, since freeing counts down
  k->init(true, "Bild", nullptr, owner, 0, 0);
  k->getKennungPtr()->ZeichenX = x;
  k->getKennungPtr()->ZeichenY = y;
  if (breite > 0) k->setBild(std::make_unique<TGroessenbild>(breite, hoehe));
  return k;
}

class TRechteckFlaeche : public TZeichenflaeche {
 public:
  void SetzeSchrift(const std::string&, int32_t, bool) override {}
  void Text(int32_t, int32_t, const std::string&) override {}
  void FuelleRechteck(const TRechteck& r, TFarbe farbe) override {
    Gefuellt = r;
    Farbe = farbe;
  }
  std::optional<TRechteck> Gefuellt;
  TFarbe Farbe = 0;
};

bool gleich(const TRechteck& a, const TRechteck& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

TEST(Komponentenbild, TheFrameHoldsAllPicturesAndTheDrawingIsScaledToTheHeight) {
  TKomponentenPlatz system(bildKomp(0, 0, 100, 50));
  auto& s = static_cast<TBildKomp&>(*system);
  s.Haenge(nullptr);  // an empty place counts for nothing
  s.Haenge(bildKomp(80, 40, 40, 20, &s));
  s.Haenge(bildKomp(500, 500, 0, 0, &s));  // nor does a component without picture

  int32_t breite = 0;
  const TRechteck rahmen = BerechneSchemaRahmen(s, breite);
  EXPECT_TRUE(gleich(rahmen, {0, 0, 120, 60}));
  EXPECT_EQ(breite, 100);

  TRechteckFlaeche flaeche;
  ZeichneAnlagenschema(s, flaeche, 80, rahmen, breite);
  ASSERT_TRUE(flaeche.Gefuellt.has_value());
  EXPECT_TRUE(gleich(*flaeche.Gefuellt, {5, 5, 135, 75}));
  EXPECT_EQ(flaeche.Farbe, FarbeWeiss);
  ASSERT_EQ(s.Zeichnungen.size(), 1u);
  EXPECT_EQ(s.Zeichnungen[0].Punkt.X, 10);
  EXPECT_EQ(s.Zeichnungen[0].Punkt.Y, 10);
  EXPECT_EQ(s.Zeichnungen[0].Rahmen.Y, 60);
  EXPECT_EQ(s.Zeichnungen[0].Zoom, -60.0);  // fitted to the height less 20
  // The width is the component's own picture's, scaled: not the frame's.
  EXPECT_EQ(breite, 100);

  // At half the height the scale is a half: 100 * 0.5.
  ZeichneKomponentenbild(s, flaeche, 50, breite);
  EXPECT_EQ(breite, 50);
  EXPECT_TRUE(gleich(*flaeche.Gefuellt, {5, 5, 75, 45}));
}

TEST(Komponentenbild, NothingIsDrawnWithoutPicturesOnBothLevelsAndAHiddenComponentIsShownForTheDrawing) {
  TKomponentenPlatz allein(bildKomp(0, 0, 100, 50));
  TRechteckFlaeche flaeche;
  int32_t breite = 0;
  ZeichneKomponentenbild(*allein, flaeche, 80, breite);
  EXPECT_EQ(breite, 100);
  EXPECT_FALSE(flaeche.Gefuellt.has_value());
  EXPECT_TRUE(static_cast<TBildKomp&>(*allein).Zeichnungen.empty());

  // No picture of its own: the frame starts at the first picture of a place.
  TKomponentenPlatz ohneBild(bildKomp(0, 0, 0, 0));
  auto& o = static_cast<TBildKomp&>(*ohneBild);
  o.Haenge(bildKomp(80, 40, 40, 20, &o));
  const TRechteck rahmen = BerechneSchemaRahmen(o, breite);
  EXPECT_TRUE(gleich(rahmen, {80, 40, 120, 60}));
  EXPECT_EQ(breite, 0);
  ZeichneAnlagenschema(o, flaeche, 80, rahmen, breite);
  EXPECT_FALSE(flaeche.Gefuellt.has_value());

  TKomponentenPlatz versteckt(bildKomp(0, 0, 100, 50));
  auto& v = static_cast<TBildKomp&>(*versteckt);
  v.Haenge(bildKomp(80, 40, 40, 20, &v));
  v.setSichtbar(false);
  ZeichneKomponentenbild(v, flaeche, 80, breite);
  ASSERT_EQ(v.Zeichnungen.size(), 1u);
  EXPECT_TRUE(v.Zeichnungen[0].Sichtbar);
  EXPECT_FALSE(v.getSichtbar());

  // A strip no higher than its margins draws nothing.
  v.Zeichnungen.clear();
  ZeichneKomponentenbild(v, flaeche, 20, breite);
  EXPECT_TRUE(v.Zeichnungen.empty());
}

}  // namespace
