// The boiler's and the exchanger's scheme pictures drawn on Qt with the
// program's pictures: the backup-heater picture over the boiler, the live
// strips and colour bands in the colours of their temperatures.
#include <gtest/gtest.h>

#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"
#include "plugins/storagelib/kesselsaetze.h"
#include "plugins/storagelib/kesselzuordnung.h"

namespace {

QRgb pixel(const QImage& bild, int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; }

// The colour of the temperature scale as Qt reads it back (the scale keeps
// red in the low byte).
QRgb skalenfarbe(int grad) {
  const TFarbe f = Temperaturfarbtabelle[static_cast<size_t>(grad + 20)];
  return static_cast<QRgb>(RotVon(f)) << 16 | static_cast<QRgb>(GruenVon(f)) << 8 | BlauVon(f);
}

class KesselbildTest : public KesselUmgebung {
 protected:
  void SetUp() override {
    KesselUmgebung::SetUp();
    SetzeZeichenBackend(&backend);
    InitTemperaturFarben();
  }
  void TearDown() override {
    kessel.reset();
    wt.reset();
    SetzeZeichenBackend(nullptr);
    KesselUmgebung::TearDown();
  }
  static const QImage& bild(TAbstractKomp& k) { return static_cast<TQtBild*>(k.getBild())->Bild(); }
  static QImage datei(const std::string& name) {
    return QImage(QString::fromStdString(Pfade().StandardBitmapPfad + name)).convertToFormat(QImage::Format_RGB32);
  }
  // Draws the component at (0, 0) at scale 1 and its live picture on a
  // canvas of its size.
  static QImage live(TAbstractKomp& k) {
    k.resize({0, 0}, 1.0);
    TQtBild leinwand(k.getBild()->Breite(), k.getBild()->Hoehe());
    k.paintsimul(&leinwand.Zeichenflaeche());
    return leinwand.Bild();
  }

  TQtZeichenBackend backend;
};

TEST_F(KesselbildTest, TheBackupHeaterPictureCoversTheBoilerUnlessAProductBringsItsOwn) {
  TPunkt ecke;
  kessel->Parameter.Nachheizungstyp = 6;
  kessel->initpaint({10, 20}, ecke, true);
  const QImage oel = datei(Nachheizungsbild(6));
  ASSERT_FALSE(oel.isNull());
  EXPECT_EQ(bild(*kessel).convertToFormat(QImage::Format_RGB32), oel);
  EXPECT_EQ(ecke.X, 10 + oel.width());
  EXPECT_EQ(ecke.Y, 20 + oel.height());

  // A product of the database without a picture of its own keeps the
  // standard picture with its backup heater.
  auto repository = kesselrepository();
  auto produkt = repository->GetProductByNameAndCompanyName("Aurelia Combi 20", "Aurelia Thermal Inc.");
  ASSERT_TRUE(produkt);
  TBoilerMapping::MapProduct(*produkt, *repository, *kessel);
  kessel->initpaint({0, 0}, ecke, true);
  EXPECT_EQ(kessel->getKennungPtr()->AlternativesBild, 0);
  EXPECT_EQ(bild(*kessel).convertToFormat(QImage::Format_RGB32), datei(Nachheizungsbild(5)));

  // A product's own picture stands alone, looked up by its file name only.
  produkt->SetPropertyValue("PictureFilename", std::string("C:\\Bilder\\waermetauscher_mit_fuehler.bmp"));
  TBoilerMapping::MapProduct(*produkt, *repository, *kessel);
  EXPECT_EQ(kessel->getKennungPtr()->AlternativerBildname.str(), "waermetauscher_mit_fuehler.bmp");
  kessel->initpaint({0, 0}, ecke, true);
  EXPECT_EQ(bild(*kessel).convertToFormat(QImage::Format_RGB32),
            QImage(QString::fromStdString(Pfade().ExtraBitmapPfad + "waermetauscher_mit_fuehler.bmp"))
                .convertToFormat(QImage::Format_RGB32));
}

TEST_F(KesselbildTest, FiringBoilerShowsItsStripsInTheColoursOfTheHeldTemperatures) {
  TPunkt ecke;
  kessel->initpaint({0, 0}, ecke, true);
  TKesselAuslegung auslegung;
  auslegung.Leistung2 = 10000;
  kessel->initrechne(true, &auslegung);
  TKesselSchritt schritt;
  schritt.TVorlauf = 120;   // above the scale: drawn as 100 °C
  schritt.TRuecklauf = -5;  // below it: drawn as 0 °C
  schritt.Anforderung = 1;  // no flow and no set temperature: both stay as they are
  TSimZeit zeit{};
  zeit.Schritt = 6;
  zeit.TagDesJahres = 100;
  kessel->rechne(zeit, &schritt);
  const int h = kessel->getBild()->Hoehe();
  QImage gemalt = live(*kessel);
  EXPECT_EQ(pixel(gemalt, 5, 2), skalenfarbe(100));
  EXPECT_EQ(pixel(gemalt, 5, h / 2 - 1), skalenfarbe(100));
  EXPECT_EQ(pixel(gemalt, 5, h / 2), skalenfarbe(0));
  EXPECT_EQ(pixel(gemalt, 9, h - 1), skalenfarbe(0));
  EXPECT_EQ(pixel(gemalt, 10, h - 1), pixel(bild(*kessel), 10, h - 1));  // the strip is 10 pixels wide

  // Without demand the burner does not fire: the picture as it is.
  schritt.Anforderung = 0;
  kessel->rechne(zeit, &schritt);
  gemalt = live(*kessel);
  EXPECT_EQ(pixel(gemalt, 5, 2), pixel(bild(*kessel), 5, 2));
  kessel->nachrechne(0);
}

TEST_F(KesselbildTest, BandsSpanSevenTenthsOfThePictureInTheLargestCountThatDividesIt) {
  struct Fall {
    int32_t Hoehe, Anzahl, Bandhoehe;
  };
  // 77 = 7 x 11; 70 = 5 x 14; 71 is prime: two bands of 35.
  for (const Fall f : {Fall{110, 11, 7}, Fall{100, 14, 5}, Fall{101, 2, 35}}) {
    const TFarbbaender b = LegeFarbbaenderFest(80, f.Hoehe);
    EXPECT_EQ(b.Anzahl, f.Anzahl) << f.Hoehe;
    EXPECT_EQ(b.Hoehe, f.Bandhoehe) << f.Hoehe;
    EXPECT_EQ(b.Breite, 10);
  }
}

TEST_F(KesselbildTest, ExchangerPaintsItsSidesFromInletToOutletWhileThePrimarySideFlows) {
  TPunkt ecke;
  wt->initpaint({0, 0}, ecke, true);
  ASSERT_EQ(wt->getBild()->Hoehe(), 110);
  TexternerWTStart start;
  start.PMax = 35000;
  wt->initrechne(true, &start);
  TexternerWTSchritt s;
  s.WpPrimaer = 4180 * 0.1;
  s.WpSekundaer = 4180 * 0.1;
  s.SollTemp = 60;
  s.TPrimEin = 70;
  s.TSekEin = 10;
  TSimZeit zeit{};
  zeit.Schritt = 6;
  wt->rechne(zeit, &s);
  const QImage gemalt = live(*wt);
  // Eleven bands of 7 pixels from y 9, ten pixels wide from x 32.
  EXPECT_EQ(pixel(gemalt, 32, 9), skalenfarbe(70));
  EXPECT_EQ(pixel(gemalt, 41, 9 + 10 * 7 + 6), skalenfarbe(static_cast<int>(std::nearbyint(s.TPrimAus))));
  EXPECT_EQ(pixel(gemalt, 42, 9), skalenfarbe(static_cast<int>(std::nearbyint(s.TSekAus))));
  EXPECT_EQ(pixel(gemalt, 51, 9 + 10 * 7), skalenfarbe(10));

  s.WpPrimaer = 0;
  wt->rechne(zeit, &s);
  EXPECT_EQ(pixel(live(*wt), 32, 9), pixel(bild(*wt), 32, 9));
}

}  // namespace
