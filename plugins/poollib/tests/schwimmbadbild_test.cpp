// The pool in the scheme, drawn through the Qt drawing backend with the
// program's own pictures: the hall over an indoor pool and the water in the
// colour of its temperature while a run is shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/komponenten/farben.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/poollib/tests/beckenumgebung.h"

namespace {

class SchwimmbadBild : public ::testing::Test {
 protected:
  void SetUp() override {
    SetzeZeichenBackend(&m_backend);
    m_bildpfad = Pfade().StandardBitmapPfad;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
    InitTemperaturFarben();
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad = m_bildpfad;
    SetzeZeichenBackend(nullptr);
  }

  TBild& bild(TSchwimmbad& becken) {
    TPunkt ecke;
    becken.initpaint({0, 0}, ecke, false);
    TBild* b = becken.getBild();
    if (b == nullptr) throw std::runtime_error("kein Bild");
    return *b;
  }

 private:
  TQtZeichenBackend m_backend;
  std::string m_bildpfad;
};

TEST_F(SchwimmbadBild, AnIndoorPoolHasTheHallOverItsPicture) {
  TBeckenumgebung freibad, halle;
  halle.Becken.Parameter.freibad = 0;
  TZeichenflaeche& aussen = bild(freibad.Becken).Zeichenflaeche();
  TZeichenflaeche& innen = bild(halle.Becken).Zeichenflaeche();
  EXPECT_EQ(freibad.Becken.getBild()->Breite(), 120);
  EXPECT_EQ(freibad.Becken.getBild()->Hoehe(), 80);
  EXPECT_EQ(halle.Becken.getKennungPtr()->Name.str(), "Hallenbad");
  EXPECT_EQ(freibad.Becken.getKennungPtr()->Name.str(), "Schwimmbad");
  // The roof's ridge and a pillar are the hall's; the water is the same.
  for (const TPunkt p : {TPunkt{60, 5}, TPunkt{2, 34}}) {
    SCOPED_TRACE(p.X);
    EXPECT_EQ(aussen.Pixel(p.X, p.Y), FarbeWeiss);
    EXPECT_NE(innen.Pixel(p.X, p.Y), FarbeWeiss);
  }
  for (int32_t x = 7; x < 112; x += 13) EXPECT_EQ(innen.Pixel(x, 60), aussen.Pixel(x, 60)) << x;
}

TEST_F(SchwimmbadBild, TheWaterShowsItsTemperatureInsideTheBasin) {
  for (const bool freibad : {true, false}) {
    SCOPED_TRACE(freibad);
    TBeckenumgebung u;
    u.Becken.Parameter.freibad = freibad ? 1 : 0;
    TBild& klassenbild = bild(u.Becken);
    u.Becken.resize({0, 0}, 1.0);
    u.starte();
    u.schritt(minuteAm(200, 12));
    TQtBild szene(120, 80);
    TZeichenflaeche& f = szene.Zeichenflaeche();

    u.K.tBecken = 25.0;
    u.Becken.paintsimul(&f);
    const TFarbe wasser = Temperaturfarbe(25.0);
    for (const TPunkt p : {TPunkt{7, 40}, TPunkt{111, 40}, TPunkt{7, 71}, TPunkt{111, 71}, TPunkt{60, 55}})
      EXPECT_EQ(f.Pixel(p.X, p.Y), wasser) << p.X << ", " << p.Y;
    for (const TPunkt p : {TPunkt{6, 55}, TPunkt{112, 55}, TPunkt{60, 39}, TPunkt{60, 72}})
      EXPECT_NE(f.Pixel(p.X, p.Y), wasser) << p.X << ", " << p.Y;
    EXPECT_NE(f.Pixel(60, 55), Temperaturfarbe(26.0));

    // An empty pool shows its picture as it is.
    u.K.tBecken = 0;
    u.Becken.paintsimul(&f);
    EXPECT_EQ(f.Pixel(60, 55), klassenbild.Zeichenflaeche().Pixel(60, 55));
  }
}

// A surface that fails to take the picture.
class TDefekteFlaeche : public TTestFlaeche {
 public:
  void KopiereBild(const TRechteck&, TBild&, std::optional<TFarbe>) override {
    ++Versuche;
    throw std::runtime_error("kein Speicher");
  }
  int Versuche = 0;
};

TEST_F(SchwimmbadBild, ADrawingFaultNeverStopsTheRun) {
  TBeckenumgebung u;
  bild(u.Becken);
  u.starte();
  u.schritt(minuteAm(200, 12));
  TDefekteFlaeche defekt;
  EXPECT_NO_THROW(u.Becken.paintsimul(&defekt));
  EXPECT_NO_THROW(u.Becken.paintsimul(&defekt));
  EXPECT_EQ(defekt.Versuche, 2);
  // The run goes on.
  const double vorher = u.K.tBecken;
  u.schritt(minuteAm(200, 12, 6));
  EXPECT_NE(u.K.tBecken, vorher);
}

}  // namespace
