// The general tank's scheme picture on Qt: where its pipes end, the coil or
// the lance, and a product's own picture.
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/speicher03.h"
#include "plugins/storagelib/speicherzeichnen.h"

namespace {

// The modes of the charging loop, the heater and the three discharges.
struct TArten {
  uint8_t Beladung, Nachheizung, WW, Hzg, PW;
};

class Speicher03Bild : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeZeichenBackend(&backend);
    m_standard = Pfade().StandardBitmapPfad;
    m_extra = Pfade().ExtraBitmapPfad;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
    Pfade().ExtraBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/extrabitmaps/";
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad = m_standard;
    Pfade().ExtraBitmapPfad = m_extra;
    SetzeZeichenBackend(nullptr);
    TestMitOrdner::TearDown();
  }
  std::unique_ptr<TSpeicher03> neu(const TArten* arten = nullptr) {
    auto s = std::make_unique<TSpeicher03>();
    s->init(true, "Pufferspeicher", nullptr, nullptr, 0, 0);
    if (arten != nullptr) {
      TSpeicher03Parameter& p = s->Parameter();
      p.Beladung.Art = arten->Beladung;
      p.Nachheizung.Art = arten->Nachheizung;
      p.EntladungWW.Art = arten->WW;
      p.EntladungHzg.Art = arten->Hzg;
      p.EntladungPW.Art = arten->PW;
    }
    return s;
  }
  static QImage bild(TSpeicher03& s, TPunkt* ecke = nullptr) {
    TPunkt ende;
    s.initpaint({10, 20}, ende, true);
    if (ecke != nullptr) *ecke = ende;
    return static_cast<TQtBild&>(*s.getBild()).Bild();
  }
  static bool weiss(const QImage& b, int x, int y) { return (b.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }
  // A pipe ends at the edge in row y: its band of white border lines and
  // four grey ones, the middle one grey.
  static bool rohr(const QImage& b, int x, int y) { return !weiss(b, x, y + 2); }

  TQtZeichenBackend backend;

 private:
  std::string m_standard, m_extra;
};

// The pipes end at the picture's edges: the charging pair on the left at
// H - 45 and H - 19, the hot water on the right at 18 and H - 19, the heater
// at 50 and 70 (answered among the connection places); the heating's ends
// (100 and H - 55) only in a run.
TEST_F(Speicher03Bild, ThePipeEndsByMode) {
  struct Fall {
    const char* name;
    TArten arten;
    bool links, warmwasser, heizer;
  };
  const Fall faelle[] = {
      {"new tank", {9, 2, 2, 1, 0}, true, true, true},
      {"no loops", {0, 0, 0, 1, 0}, false, false, false},
      {"heater 5", {9, 5, 2, 1, 0}, true, true, false},
      {"heater 6", {7, 6, 1, 1, 0}, true, true, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu(&f.arten);
    const QImage b = bild(*s);
    const int W = b.width(), H = b.height();
    EXPECT_EQ(rohr(b, 0, H - 45), f.links);
    EXPECT_EQ(rohr(b, 0, H - 19), f.links);
    EXPECT_EQ(rohr(b, W - 1, 18), f.warmwasser);
    EXPECT_EQ(rohr(b, W - 1, H - 19), f.warmwasser);
    EXPECT_EQ(rohr(b, W - 1, 50), f.heizer);
    EXPECT_EQ(rohr(b, W - 1, 70), f.heizer);
    EXPECT_FALSE(rohr(b, W - 1, 100));  // no heating connections before a run
    EXPECT_FALSE(rohr(b, W - 1, H - 55));
    // The heater's pair is answered where it leaves, for a scheme to join.
    OrvatAnschlussorte orte;
    s->geturkompdata(DatenIdAnschlussorte, &orte);
    EXPECT_EQ(orte.Nachheizung.Vorhanden, f.heizer);
    if (f.heizer) {
      EXPECT_EQ(orte.Nachheizung.Oben.X, W);
      EXPECT_EQ(orte.Nachheizung.Oben.Y, 50);
      EXPECT_EQ(orte.Nachheizung.Unten.Y, 70);
    }
  }
}

// "Dressel" draws the coil between 0.1 and 0.4, the others the lance up
// the middle of the tank.
TEST_F(Speicher03Bild, TheCoilOfDresselInPlaceOfTheLance) {
  const TArten leer = {0, 0, 0, 0, 0};
  auto koerper = neu(&leer);
  const QImage tank = bild(*koerper);
  const int H = tank.height(), mitte = tank.width() / 2;
  const int y06 = HoeheZuPixel(H, 12, 0.6), y02 = HoeheZuPixel(H, 12, 0.2);

  auto lanze = neu();
  const QImage mitLanze = bild(*lanze);
  EXPECT_NE(mitLanze.pixel(mitte, y06), tank.pixel(mitte, y06));

  auto dressel = neu();
  dressel->getKennungPtr()->Hersteller = "Dressel GmbH";
  const QImage mitWendel = bild(*dressel);
  EXPECT_EQ(mitWendel.pixel(mitte, y06), tank.pixel(mitte, y06));
  bool wendel = false;
  for (int x = mitte - 20; x < mitte + 20; ++x) wendel |= mitWendel.pixel(x, y02) != tank.pixel(x, y02);
  EXPECT_TRUE(wendel);
}

TEST_F(Speicher03Bild, AProductsOwnPictureStandsWhole) {
  auto s = neu();
  uint8_t bildnummer = 1;
  s->seturkompdata(31, &bildnummer);
  TPunkt ecke;
  const QImage b = bild(*s, &ecke);
  QImage datei(QString::fromStdString(Pfade().ExtraBitmapPfad + "omnitar.bmp"));
  ASSERT_FALSE(datei.isNull());
  EXPECT_EQ(b.convertToFormat(QImage::Format_RGB32), datei.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(ecke.X, 10 + datei.width());
  EXPECT_EQ(ecke.Y, 20 + datei.height());
}

}  // namespace
