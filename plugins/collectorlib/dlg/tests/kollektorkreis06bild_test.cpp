// The target-temperature loop's scheme picture drawn on Qt: on its own the
// picture the tool drew for the class, inside a solar circuit the part below
// the collector loop with the exchanger or the pump, the frame of its control
// and the pipes on to the next loop.
#include <gtest/gtest.h>

#include "plugins/collectorlib/dlg/tests/bildumgebung.h"

namespace {

class Kollektorkreis06BildTest : public KollektorBildUmgebung {};

bool weiss(const QImage& bild, int x, int y) { return (bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; }

TEST_F(Kollektorkreis06BildTest, DrawsItsPartAloneOrInASolarCircuit) {
  struct Fall {
    const char* name;
    bool imSolarkreis, mitWT, geregelt, letzter;
    int breite, hoehe;
    int zeichenY;
    bool rahmen, rohrRechts;  // the frame at the pump; a pipe at the right edge
    bool rohrLinks;           // a pipe at the left edge, from the loop before
  };
  const Fall faelle[] = {
      {"alone", false, true, false, false, 200, 260, 300, false, true, false},
      {"with exchanger", true, true, false, false, 160, 100, 460, false, false, true},
      {"with pump", true, false, false, false, 120, 100, 460, false, true, true},
      {"speed-controlled pump", true, false, true, false, 120, 100, 460, true, true, true},
      {"first loop of the picture", true, false, false, true, 120, 100, 460, false, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto* kreis = static_cast<TKollektorkreis06*>(FeldFabrik("", "TKollektorkreis06"));
    kreis->init(true, "", nullptr, nullptr, 0, 0);
    if (!f.mitWT) kreis->seturkompdata(DatenIdKreisOhneWT, nullptr);
    kreis->setzeImSolarkreis(f.imSolarkreis);
    kreis->setzeLetzterKreis(f.letzter);
    kreis->Parameter().Drehzahlgeregelt = f.geregelt;
    TPunkt ende;
    kreis->initpaint({100, 300}, ende, true);
    ASSERT_NE(kreis->getBild(), nullptr);
    const QImage& bild = static_cast<TQtBild*>(kreis->getBild())->Bild();
    EXPECT_EQ(bild.width(), f.breite);
    EXPECT_EQ(bild.height(), f.hoehe);
    EXPECT_EQ(kreis->getKennungPtr()->ZeichenY, f.zeichenY);
    if (f.imSolarkreis) {
      EXPECT_EQ(ende.X, 100 + f.breite);
      EXPECT_EQ(ende.Y, 300 + 160 + 100);
      EXPECT_EQ(!weiss(bild, 22, 75), f.rahmen);  // the frame's left edge
      // The flow pipe's core, at the circuit's flow height.
      const int kern = SolarkreisVorlaufY - 160 + 1;
      EXPECT_EQ(!weiss(bild, f.breite - 2, kern), f.rohrRechts);
      EXPECT_EQ(!weiss(bild, 1, kern), f.rohrLinks);
    } else {
      EXPECT_FALSE(weiss(bild, 71, 150));  // the flow pipe down from the loop
    }
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
  }
}

}  // namespace
