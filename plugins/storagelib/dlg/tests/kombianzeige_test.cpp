// The live display of a tank-in-tank combination tank after a simulated
// day: the outer layers by their heights and the inner tank's four zones
// over them, each as wide as its diameter factor.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/kern/meldungen.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/schichtanzeige.h"
#include "plugins/storagelib/tests/kombijahr.h"

namespace {

class TAngezeigterKombi : public TOffenerKombiSpTank {
 public:
  using TOffenerKombiSpTank::m_bereich;
};

class KombiAnzeige : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    SetzeZeichenBackend(&backend);
    vorher = SetzeMeldungsAusgabe(&meldungen);
    SimuliereMaitag(betrieb, tank);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    SetzeZeichenBackend(nullptr);
    BrennstoffUmgebung::TearDown();
  }
  static TFarbe farbe(const QImage& bild, int x, int y) { return FarbeAusQt(QColor(bild.pixel(x, y))); }

  TQtZeichenBackend backend;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TKombibetrieb betrieb;
  TAngezeigterKombi tank;
};

TEST_F(KombiAnzeige, TheInnerZonesLieOverTheLayers) {
  const TInnentank& t = tank.Innentank;
  ASSERT_TRUE(tank.mitTankInTank);
  constexpr int W = 100, H = 200;
  TQtBild bild(W, H);
  bild.Zeichenflaeche().SetzePinsel({RGBFarbe(255, 255, 255), false});
  bild.Zeichenflaeche().Rechteck({0, 0, W, H});
  ZeichneInnentank(bild.Zeichenflaeche(), W, H, t);
  const QImage& p = bild.Bild();
  const auto zeile = [&](double grenze) { return static_cast<int>(std::nearbyint(H * (1 - grenze))); };
  const double z34 = t.Z3 + (t.Z4 - t.Z3) * t.Z;
  struct Zone {
    double temperatur, faktor, unten, oben;
  };
  const Zone zonen[] = {
      {t.T1, t.d1, t.Z1, t.Z2}, {t.T2, t.d2, t.Z2, t.Z3}, {t.T3, t.d3, t.Z3, z34}, {t.T4, t.d3, z34, t.Z4}};
  for (const Zone& z : zonen) {
    SCOPED_TRACE(z.temperatur);
    const int w = static_cast<int>(std::nearbyint(W * z.faktor));
    const int links = (W - w) / 2, rechts = links + w - 1;
    const int mitte = (zeile(z.unten) + zeile(z.oben)) / 2;
    EXPECT_EQ(farbe(p, W / 2, mitte), Schichtfarbe(z.temperatur));
    // Outlined at its edges (the right and bottom ones are the last column
    // and row inside, as for the bars), nothing drawn beside it.
    EXPECT_EQ(farbe(p, links, mitte), RGBFarbe(0, 0, 0));
    EXPECT_EQ(farbe(p, rechts - 1, mitte), RGBFarbe(0, 0, 0));
    EXPECT_EQ(farbe(p, links - 1, mitte), RGBFarbe(255, 255, 255));
    EXPECT_EQ(farbe(p, rechts, mitte), RGBFarbe(255, 255, 255));
  }
  // The top and bottom edges at the rows of the inner tank's ends.
  EXPECT_EQ(farbe(p, W / 2, zeile(t.Z4)), RGBFarbe(0, 0, 0));
  EXPECT_EQ(farbe(p, W / 2, zeile(t.Z4) - 1), RGBFarbe(255, 255, 255));
  EXPECT_EQ(farbe(p, W / 2, zeile(t.Z1) - 1), RGBFarbe(0, 0, 0));
  EXPECT_EQ(farbe(p, W / 2, zeile(t.Z1)), RGBFarbe(255, 255, 255));
  // The day left the zones apart.
  EXPECT_GT(std::fabs(t.T4 - t.T1), 2);
}

// On the scheme: the inner tank in the middle of the bars, the outer layers
// beside it.
TEST_F(KombiAnzeige, TheSchemeShowsTheInnerTankInTheBars) {
  tank.m_bereich = {0, 0, 100, 200};
  TQtBild schema(200, 200);
  tank.paintsimul(&schema.Zeichenflaeche());
  const QImage& p = schema.Bild();
  // The bars span columns 28 to 75 and rows 20 to 192; in the middle of the
  // larger of the two top zones its colour.
  const TInnentank& t = tank.Innentank;
  const double z34 = t.Z3 + (t.Z4 - t.Z3) * t.Z;
  const bool vier = t.Z4 - z34 > z34 - t.Z3;
  const double mitte = vier ? (z34 + t.Z4) / 2 : (t.Z3 + z34) / 2;
  const int y = 20 + static_cast<int>(std::nearbyint(172 * (1 - mitte)));
  EXPECT_EQ(farbe(p, 52, y), Schichtfarbe(vier ? t.T4 : t.T3));
  EXPECT_NE(farbe(p, 30, y), RGBFarbe(255, 255, 255));
  EXPECT_EQ(farbe(p, 10, y), RGBFarbe(255, 255, 255));  // the tank wall stays free
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

}  // namespace
