// The collector's live picture drawn on Qt: between a full initrechne and
// nachrechne its face's three bands show the colours of its three cells,
// the band at the inlet the first cell; the rest of the class picture stays.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/einstellungen/programmvariablen.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/collectorlib/dlg/tests/bildumgebung.h"

namespace {

QRgb pixel(const QImage& bild, TPunkt p) { return bild.pixel(p.X, p.Y) & 0xFFFFFF; }

QRgb qtFarbe(TFarbe f) {
  return static_cast<QRgb>(RotVon(f)) << 16 | static_cast<QRgb>(GruenVon(f)) << 8 | BlauVon(f);
}

// The middle of a band's four corners.
TPunkt mitte(const std::vector<TPunkt>& ecken) {
  TPunkt m;
  for (const TPunkt& e : ecken) {
    m.X += e.X;
    m.Y += e.Y;
  }
  return {m.X / 4, m.Y / 4};
}

class KollektorLaufbildTest : public KollektorBildUmgebung {
 protected:
  void SetUp() override {
    KollektorBildUmgebung::SetUp();
    InitTemperaturFarben();
    kollektor = NeueKomponente<TFlachKollektor>("TFlachKollektor", "Flachkollektor");
    bool bereit = true;
    kollektor->vorausrechne(tabelle.get(), bereit, nullptr);  // no site: a dark sky
    TPunkt ecke;
    kollektor->initpaint({0, 0}, ecke, true);
    kollektor->resize({0, 0}, 1.0);
    ASSERT_NE(kollektor->getBild(), nullptr);
  }
  void TearDown() override {
    TAbstractKomp* k = kollektor;
    GibKomponenteFrei(k);
    KollektorBildUmgebung::TearDown();
  }
  // A one-minute step with the pump pushing `anteil` of the array's
  // capacity through it, water entering at `ein`.
  void schritt(int32_t minute, double anteil, double ein) {
    const TKollektorLaufwerte& w = kollektor->Laufwerte();
    TKollektorSchritt z;
    z.Kapazitaetsstrom = anteil * (w.KapazitaetRohre + w.KapazitaetKollektoren) / 60.0;
    z.TEin = ein;
    z.TAussen = z.TInnen = 20.0;
    kollektor->rechne(Zeitpunkt(minute, 1), &z);
  }
  // The live picture on a white canvas of the class picture's size.
  QImage live() {
    TQtBild leinwand(kollektor->getBild()->Breite(), kollektor->getBild()->Hoehe());
    leinwand.Zeichenflaeche().FuelleRechteck({0, 0, leinwand.Breite() - 1, leinwand.Hoehe() - 1}, 0xFFFFFF);
    kollektor->paintsimul(&leinwand.Zeichenflaeche());
    return leinwand.Bild();
  }
  const QImage& klassenbild() { return static_cast<TQtBild*>(kollektor->getBild())->Bild(); }

  std::unique_ptr<TEinstrahlungsTabelle> tabelle = std::make_unique<TEinstrahlungsTabelle>();
  TKollkreisDurchfluss durchfluss;
  TRohrdaten rohre = HandRohre(&durchfluss);
  TFlachKollektor* kollektor = nullptr;
};

TEST_F(KollektorLaufbildTest, PaintsTheCellsFromInletToOutletOnlyDuringARun) {
  // Before the run nothing is drawn.
  EXPECT_EQ(pixel(live(), mitte(KollektorBaender()[1])), 0xFFFFFFu);

  kollektor->initrechne(true, &rohre);
  // Water at 20, then at 60 and 90 °C, each pushing a third of the array
  // on: the first cell holds the hottest, the last the coolest.
  schritt(0, 2.0, 20.0);
  schritt(1, 1.0 / 3.0, 60.0);
  schritt(2, 1.0 / 3.0, 90.0);
  const TZellen& t = kollektor->Zellen();
  ASSERT_GT(t.T1, t.T2 + 20);
  ASSERT_GT(t.T2, t.T3 + 20);
  const QImage gemalt = live();
  const auto baender = KollektorBaender();
  EXPECT_EQ(pixel(gemalt, mitte(baender[0])), qtFarbe(Temperaturfarbe(t.T1)));
  EXPECT_EQ(pixel(gemalt, mitte(baender[1])), qtFarbe(Temperaturfarbe(t.T2)));
  EXPECT_EQ(pixel(gemalt, mitte(baender[2])), qtFarbe(Temperaturfarbe(t.T3)));
  // The corner of the face where its lower edge begins, and the pipes below
  // the face, as the class picture has them.
  EXPECT_EQ(baender[2][1].X, 57);
  EXPECT_EQ(baender[2][1].Y, 100);
  for (const TPunkt p : {TPunkt{10, 150}, TPunkt{71, 150}, TPunkt{40, 130}})
    EXPECT_EQ(pixel(gemalt, p), pixel(klassenbild(), p)) << p.X << "," << p.Y;

  // A frost below 0 °C shows as 0 °C.
  schritt(3, 5.0, -15.0);
  EXPECT_LT(kollektor->Zellen().T3, 0.0);
  EXPECT_EQ(pixel(live(), mitte(baender[2])), qtFarbe(Temperaturfarbe(0.0)));

  // After the run the class picture is left alone again.
  kollektor->nachrechne(0);
  EXPECT_EQ(pixel(live(), mitte(baender[1])), 0xFFFFFFu);
}

}  // namespace
