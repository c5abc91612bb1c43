// The combination tanks' scheme pictures on Qt: the tank-in-tank store's
// inner tank with the collector coil over it, the circulation symbols of
// both tanks, the manufacturer's own pictures and the picture of the report.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/speicherzeichnen.h"
#include "plugins/storagelib/tests/berichtszeilen.h"

namespace {

template <typename TTank>
class Kombibildumgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    SetzeZeichenBackend(&backend);
    Pfade().StandardBitmapPfad = bilder + "standardbitmaps/";
    tank.init(true, "Kombi", nullptr, nullptr, 0, 0);
    tank.setzedefaultwerte(0, nullptr);
    auslegung.Kollektorflaeche = 10;
    auslegung.Tagesverbrauch = 0.2;
  }
  void TearDown() override {
    Pfade().StandardBitmapPfad.clear();
    Pfade().ExtraBitmapPfad.clear();
    SetzeZeichenBackend(nullptr);
    BrennstoffUmgebung::TearDown();
  }
  const QImage& gezeichnet(bool flag = true) {
    tank.initrechne(true, &auslegung);
    tank.setBild(nullptr);
    TPunkt ende;
    tank.initpaint({0, 0}, ende, flag);
    if (tank.getBild() == nullptr) throw std::runtime_error("kein Bild");
    return static_cast<TQtBild&>(*tank.getBild()).Bild();
  }
  int y(double h) const { return HoeheZuPixel(170, 12, h); }
  static bool grau(QRgb f) {
    const int r = qRed(f), g = qGreen(f), b = qBlue(f);
    return std::abs(r - g) < 8 && std::abs(g - b) < 8 && r < 235;
  }
  static bool blaeulich(QRgb f) { return qBlue(f) > qRed(f) + 30; }

  const std::string bilder = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/";
  TQtZeichenBackend backend;
  TTank tank;
  TKombiAuslegung auslegung;
};

using Kombibild = Kombibildumgebung<TKombiSpTank>;

// The inner tank over the whole height, the collector coil over it between
// its two connections only.
TEST_F(Kombibild, TheCoilLiesOverTheInnerTankBetweenItsConnections) {
  const QImage& b = gezeichnet();
  ASSERT_EQ(b.width(), 110);
  ASSERT_EQ(b.height(), 170);
  const int mitte = b.width() / 2;
  const TKombiParameter& p = tank.TankParameter().Kombi;
  int spule = 0;
  for (int z = y(p.HWTuVL); z <= y(p.HWTuRL); ++z) spule += grau(b.pixel(mitte, z));
  EXPECT_GT(spule, 4);
  for (int z = y(0.85); z < y(p.HWTuVL) - 2; ++z) {
    EXPECT_FALSE(grau(b.pixel(mitte, z))) << z;
    EXPECT_TRUE(blaeulich(b.pixel(mitte, z))) << z;  // the inner tank
  }
  for (const std::string& m : meldungen.Nachrichten) EXPECT_EQ(m.find(".bmp"), std::string::npos) << m;
}

// The circulation symbol at the top of zone 2, only with circulation and
// the standard model.
TEST_F(Kombibild, TheCirculationSymbolNeedsCirculationAndTheStandardModel) {
  struct Fall {
    uint8_t zirkulation, modell;
    bool symbol;
  };
  for (const Fall f : {Fall{1, 0, true}, Fall{1, 1, false}, Fall{0, 0, false}}) {
    SCOPED_TRACE(testing::Message() << int{f.zirkulation} << int{f.modell});
    auslegung.mitZirkulation = f.zirkulation;
    tank.TankParameter().Kombi.Modell_4_2 = f.modell;
    const QImage& b = gezeichnet();
    const int zeile = y(tank.TankParameter().HKoZ23);
    bool gezeichnetLinks = false;
    // Left of the insulation.
    for (int x = 0; x < 22; ++x) gezeichnetLinks |= (b.pixel(x, zeile) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_EQ(gezeichnetLinks, f.symbol);
  }
}

// The manufacturer's store stands as its picture file is, without the
// parts the store draws on its class picture.
TEST_F(Kombibild, AManufacturersStoreShowsItsOwnPicture) {
  Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
  tank.getKennungPtr()->Hersteller = "Pelko";
  tank.getKennungPtr()->AlternativesBild = 1;
  tank.TankParameter().Kombi.Hzgpuffer = 1;
  auslegung.mitHeizung = 1;
  const QImage bild = gezeichnet().convertToFormat(QImage::Format_RGB32);
  const QImage datei =
      QImage(QString::fromStdString(bilder + "extrabitmaps/pelko_a5_4_speicher.bmp")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(datei.isNull());
  EXPECT_EQ(bild, datei);
}

TEST_F(Kombibild, TheReportShowsThePicture) {
  std::filesystem::create_directories(pfad("temp"));
  Pfade().Temppfad = pfad("temp");
  gezeichnet();
  const std::vector<std::string> z = berichtszeilen(tank);
  ASSERT_FALSE(z.empty());
  const size_t bild = z[0].find(" Bild ");
  ASSERT_NE(bild, std::string::npos) << z[0];
  const std::string datei = z[0].substr(bild + 6, z[0].find(" leer1") - bild - 6);
  EXPECT_TRUE(std::filesystem::is_regular_file(datei)) << datei;
  Pfade().Temppfad.clear();
}

// The exchanger tank: the circulation symbol and its pipe on the cold-water
// row, right of the tank wall, where the circulation return joins the
// drinking water at the exchanger's inlet; only with circulation, only when
// the tank draws its parts, and never on a product's own picture.
class KombiWTbild : public Kombibildumgebung<TKombiSpWT> {
 protected:
  // The pixels that differ from the picture without circulation.
  std::vector<QPoint> zirkulationspunkte(bool flag = true) {
    auslegung.mitZirkulation = 0;
    const QImage ohne = gezeichnet(flag).convertToFormat(QImage::Format_RGB32);
    auslegung.mitZirkulation = 1;
    const QImage mit = gezeichnet(flag).convertToFormat(QImage::Format_RGB32);
    std::vector<QPoint> punkte;
    for (int zy = 0; zy < mit.height(); ++zy)
      for (int zx = 0; zx < mit.width(); ++zx)
        if (mit.pixel(zx, zy) != ohne.pixel(zx, zy)) punkte.emplace_back(zx, zy);
    return punkte;
  }
};

TEST_F(KombiWTbild, TheCirculationSymbolLiesOnTheColdWaterRow) {
  // The cold-water inlet well above the bottom, so that its row stands apart
  // from the picture's bottom connections.
  tank.WTParameter().Kombi.HKW = 0.3;
  const std::vector<QPoint> punkte = zirkulationspunkte();
  ASSERT_GT(punkte.size(), 20u);
  const int zeile = y(0.3);
  bool aufDerZeile = false;
  for (const QPoint& q : punkte) {
    EXPECT_GE(q.x(), 70) << q.x() << "," << q.y();
    EXPECT_GE(q.y(), zeile - 2) << q.x() << "," << q.y();
    EXPECT_LT(q.y(), zeile - 2 + 12) << q.x() << "," << q.y();
    aufDerZeile |= q.y() == zeile;
  }
  EXPECT_TRUE(aufDerZeile);
  for (const std::string& m : meldungen.Nachrichten) EXPECT_EQ(m.find(".bmp"), std::string::npos) << m;
}

TEST_F(KombiWTbild, NoSymbolWithoutTheTanksPartsOrOnAProductsPicture) {
  EXPECT_TRUE(zirkulationspunkte(false).empty());
  Pfade().ExtraBitmapPfad = bilder + "extrabitmaps/";
  tank.getKennungPtr()->Hersteller = "Pelko";
  tank.getKennungPtr()->AlternativesBild = 1;
  EXPECT_TRUE(zirkulationspunkte().empty());
}

}  // namespace
