/*
 * Checks that a picture's kind is read from its bytes and that the picture store measures and
 * draws by the same rule, whatever the file is called. The samples are encoded in memory, written
 * to the fixture's folder, and then given to one store, which is asked for the size first and then
 * paints onto a white square. Each sample is 40 by 20, so one expected size and one pair of probe
 * pixels fit them all.
 */
#include "app/renderer/berichtbilder.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace {

// A red picture of the given size in the format ("PNG", "BMP", "JPEG").
QByteArray rasterbild(const char* format, int breite = 40, int hoehe = 20) {
  QImage bild(breite, hoehe, QImage::Format_RGB32);
  bild.fill(Qt::red);
  QByteArray daten;
  QBuffer puffer(&daten);
  puffer.open(QIODevice::WriteOnly);
  bild.save(&puffer, format);
  return daten;
}

// The declaration and the comment stand before the svg element, so recognition has to look past
// the first bytes.
const char* const Svg =
    "<?xml version=\"1.0\"?>\n<!-- scheme -->\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#0000ff\"/></svg>";

TEST(Bildart, NachInhaltNichtNachName) {
  EXPECT_EQ(ErkenneBildart(rasterbild("PNG")), TBildart::Png);
  EXPECT_EQ(ErkenneBildart(rasterbild("BMP")), TBildart::Bmp);
  EXPECT_EQ(ErkenneBildart(rasterbild("JPEG")), TBildart::Jpeg);
  EXPECT_EQ(ErkenneBildart(QByteArray(Svg)), TBildart::Svg);
  EXPECT_EQ(ErkenneBildart(QByteArray("BM")), TBildart::Keins);  // too short for a bitmap head
  EXPECT_EQ(ErkenneBildart(QByteArray("Hallo <svg")), TBildart::Keins);
  EXPECT_EQ(ErkenneBildart(QByteArray()), TBildart::Keins);
}

using Bildspeicher = TestMitOrdner;

TEST_F(Bildspeicher, ZeichnetWasErKenntUndSonstNichts) {
  const QByteArray png = rasterbild("PNG");
  const std::string dateien[] = {
      schreibe("bild.png", png.toStdString()),
      schreibe("anlage.emf", png.toStdString()),  // PNG data under another name
      schreibe("schema.svg", Svg),
      schreibe("foto.jpg", rasterbild("JPEG").toStdString()),
      schreibe("karte.bmp", rasterbild("BMP").toStdString()),
  };
  TBildspeicher speicher;
  for (const std::string& datei : dateien) {
    EXPECT_EQ(speicher.Groesse(datei), QSizeF(40, 20)) << datei;
    QImage flaeche(100, 100, QImage::Format_RGB32);
    flaeche.fill(Qt::white);
    {
      // The inner scope ends the painter before the pixels are read back.
      QPainter maler(&flaeche);
      speicher.Zeichne(maler, datei, QRectF(0, 0, 100, 100), false);
    }
    // Proportions kept: 100 x 50 at the top, nothing below.
    EXPECT_NE(flaeche.pixelColor(50, 25), QColor(Qt::white)) << datei;
    EXPECT_EQ(flaeche.pixelColor(50, 75), QColor(Qt::white)) << datei;
  }
  // Unreadable input gives an empty size and no exception. The last file holds the PNG signature
  // and nothing after it, so a matching head alone yields no size.
  for (const std::string& nichts : {std::string(), std::string("-"), pfad("fehlt.png"),
                                    schreibe("text.png", "kein Bild"), schreibe("kaputt.png", "\x89PNG\r\n\x1a\n")})
    EXPECT_TRUE(speicher.Groesse(nichts).isEmpty()) << nichts;
}

}  // namespace
