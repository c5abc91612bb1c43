// The schemes of the air systems on the bundled examples, drawn with the
// program's pictures: with hot water the water pipes between the circuit's
// duct exchanger, the air-to-water exchanger and the store run on at the
// middle of each part's stubs; without hot water there is no duct
// exchanger.
#include <QImage>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "plugins/airlib/dlg/dlgsaair1.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/tests/programmbilder.h"

namespace {

class LuftschemaTest : public AnlagenDlgUmgebung<TDlgSAAir1> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    m_bilder.emplace();
    anlage = typenbeispiel(std::string("TSAAirTWW"));
    ASSERT_TRUE(anlage);
  }
  void TearDown() override {
    m_bilder.reset();
    AnlagenDlgUmgebung::TearDown();
  }
  QImage gemalt() { return GemaltesSchema(*anlage); }
  TAbstractKomp* teil(const std::string& klasse) {
    for (const TKomponentenPlatz& p : anlage->getUnterkomponenten())
      if (p && p->getKennungPtr()->Klassenname.str() == klasse) return p.get();
    return nullptr;
  }

 private:
  std::optional<TProgrammbilder> m_bilder;
};

// The middle of what is drawn in column x over the background near row y
// (the colour eight rows above), or none.
std::optional<double> mitte(const QImage& b, int32_t x, int32_t y) {
  const QRgb grund = b.pixel(x, y - 8);
  int32_t summe = 0, n = 0;
  for (int32_t r = y - 6; r <= y + 6; ++r)
    if (b.pixel(x, r) != grund) summe += r, ++n;
  if (n == 0) return std::nullopt;
  return static_cast<double>(summe) / n;
}

// Each stub's pipe runs on level with the stub's middle: the duct
// exchanger's at the circuit picture's right edge (190 and 250 below its
// top) into the air-to-water exchanger's left stubs, the exchanger's right
// stubs on (60 and 84 below its top).
TEST_F(LuftschemaTest, TheWaterPipesRunOnAtTheirStubsMiddle) {
  const QImage b = gemalt();
  TAbstractKomp* kreis = teil("QuelarAirCircuit");
  TAbstractKomp* wt = teil("TexternerWT");
  ASSERT_NE(kreis, nullptr);
  ASSERT_NE(wt, nullptr);
  const auto ort = [](TAbstractKomp* k) { return TPunkt{k->getKennungPtr()->ZeichenX, k->getKennungPtr()->ZeichenY}; };
  const auto breite = [](TAbstractKomp* k) { return k->getBild()->Breite(); };
  const TPunkt k = ort(kreis), w = ort(wt);
  struct Fall {
    const char* name;
    int32_t stummel, rohr, y;  // the stub's last column, the pipe's first, the stub's height
  };
  const int32_t kreisRand = k.X + breite(kreis), wtRechts = w.X + breite(wt);
  const Fall faelle[] = {
      {"duct exchanger, flow", kreisRand - 1, kreisRand, k.Y + 190},
      {"duct exchanger, return", kreisRand - 1, kreisRand, k.Y + 250},
      {"exchanger's left, flow", w.X, w.X - 1, w.Y + ExternerWTRohrObenY},
      {"exchanger's left, return", w.X, w.X - 1, w.Y + ExternerWTRohrUntenY},
      {"exchanger's right, flow", wtRechts - 1, wtRechts, w.Y + ExternerWTRohrObenY},
      {"exchanger's right, return", wtRechts - 1, wtRechts, w.Y + ExternerWTRohrUntenY},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::optional<double> stummel = mitte(b, f.stummel, f.y), rohr = mitte(b, f.rohr, f.y);
    ASSERT_TRUE(stummel);
    ASSERT_TRUE(rohr);
    EXPECT_NEAR(*rohr, *stummel, 0.5);
  }
}

// The air system without hot water, set up for a run as the program shows
// it: the circuit's picture has no duct exchanger, so no water stub ends
// at its right edge.
TEST_F(LuftschemaTest, WithoutHotWaterNoWaterStubEndsAtTheCircuitsEdge) {
  anlage = typenbeispiel(std::string("TSAAir1"));
  ASSERT_TRUE(anlage);
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->initrechne(false, nullptr);
  const QImage b = gemalt();
  TAbstractKomp* kreis = teil("QuelarAirCircuit");
  ASSERT_NE(kreis, nullptr);
  const TPunkt k{kreis->getKennungPtr()->ZeichenX, kreis->getKennungPtr()->ZeichenY};
  const int32_t rand = k.X + kreis->getBild()->Breite() - 1;
  for (const int32_t y : {190, 250}) EXPECT_FALSE(mitte(b, rand, k.Y + y)) << "a stub at row " << y;
}

// The heating pipes start at the boiler's stubs (drawn on its right where
// its picture has none) and end at the radiator's: each leg rises through
// the room to its stub, and the boiler's stubs' middles are the pipes'.
TEST_F(LuftschemaTest, TheHeatingPipesRunFromTheBoilersStubsToTheRadiatorsStubs) {
  for (const char* klasse : {"TSAAirTWW", "TSAAir1"}) {
    SCOPED_TRACE(klasse);
    anlage = typenbeispiel(std::string(klasse));
    ASSERT_TRUE(anlage);
    bool bereit = true;
    anlage->vorausrechne(nullptr, bereit, nullptr);
    anlage->initrechne(false, nullptr);
    const QImage b = gemalt();
    TAbstractKomp* kessel = teil("Tbrenner_mod");
    TAbstractKomp* haus = teil("TBuilding");
    ASSERT_NE(kessel, nullptr);
    ASSERT_NE(haus, nullptr);
    const TPunkt k{kessel->getKennungPtr()->ZeichenX, kessel->getKennungPtr()->ZeichenY};
    const TPunkt g{haus->getKennungPtr()->ZeichenX, haus->getKennungPtr()->ZeichenY};
    const bool rechts = k.X > g.X;
    // Beyond the stub (12 pixels at the picture's edge) the pipe runs on
    // level with it: 6 high, its middles 15 and 75 below the boiler's top.
    const int32_t stummel = rechts ? k.X + 5 : k.X + kessel->getBild()->Breite() + 5;
    const int32_t rohr = rechts ? k.X - 3 : k.X + kessel->getBild()->Breite() + 14;
    for (int32_t y : {15, 75}) {
      const std::optional<double> s = mitte(b, stummel, k.Y + y), r = mitte(b, rohr, k.Y + y);
      ASSERT_TRUE(s) << y;
      ASSERT_TRUE(r) << y;
      EXPECT_NEAR(*r, *s, 0.5) << y;
    }
    // The radiator's flow stub is 8 to 16 pixels right of the building's
    // left edge, 17 and 18 below the heating slice's top, the return stub 45
    // to 52 and 31 to 32; between them and the floor (41) the room is empty
    // but for the return's leg and, from a boiler on the left, the flow's.
    // From a boiler on the right the flow comes over the radiator (its top
    // 14 below the slice's) down to its stub.
    const int32_t scheibe = haus->getBild()->Hoehe() - 47;
    EXPECT_FALSE(IstWeiss(b, g.X + 9, g.Y + scheibe + (rechts ? 12 : 26))) << "the flow's leg at its stub";
    EXPECT_EQ(IstWeiss(b, g.X + 9, g.Y + scheibe + 26), rechts) << "the room under the flow's stub";
    EXPECT_FALSE(IstWeiss(b, g.X + 50, g.Y + scheibe + 37)) << "the return's leg under its stub";
    EXPECT_TRUE(IstWeiss(b, g.X + 30, g.Y + scheibe + 39)) << "the room under the radiator";
  }
}

}  // namespace
