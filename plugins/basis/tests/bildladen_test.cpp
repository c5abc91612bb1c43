// Picture files through the Qt drawing backend: each version of a file is
// decoded once, every load hands out a copy of its own.
#include "plugins/basis/bildladen.h"

#include <QImage>
#include <string>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace {

class Bildladen : public TestMitOrdner {
protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    SetzeZeichenBackend(&m_backend);
  }
  void TearDown() override {
    SetzeZeichenBackend(nullptr);
    TestMitOrdner::TearDown();
  }
  void schreibe(const std::string& datei, int breite, QRgb farbe) {
    QImage bild(breite, 2, QImage::Format_RGB32);
    bild.fill(farbe);
    ASSERT_TRUE(bild.save(QString::fromStdString(datei), "BMP"));
  }
  static QRgb farbe(TBild& bild) { return static_cast<TQtBild&>(bild).Bild().pixel(0, 0) & 0xFFFFFF; }
  TQtZeichenBackend m_backend;
};

// A copy drawn on leaves the next load as the file is; a file written anew
// is read anew; a file that is not there gives no picture.
TEST_F(Bildladen, HandsOutCopiesOfTheFilesVersion) {
  const std::string datei = pfad("bild.bmp");
  schreibe(datei, 3, 0xFF0000);
  std::unique_ptr<TBild> erste = LadeBilddatei(datei);
  ASSERT_TRUE(erste);
  EXPECT_EQ(erste->Breite(), 3);
  EXPECT_EQ(farbe(*erste), 0xFF0000u);
  erste->Zeichenflaeche().FuelleRechteck({0, 0, 2, 1}, RGBFarbe(0, 0, 255));
  std::unique_ptr<TBild> zweite = LadeBilddatei(datei);
  EXPECT_EQ(farbe(*zweite), 0xFF0000u);

  schreibe(datei, 4, 0x00FF00);
  std::unique_ptr<TBild> neu = LadeBilddatei(datei);
  ASSERT_TRUE(neu);
  EXPECT_EQ(neu->Breite(), 4);
  EXPECT_EQ(farbe(*neu), 0x00FF00u);

  EXPECT_EQ(LadeBilddatei(pfad("fehlt.bmp")), nullptr);
}

}  // namespace
