// The collector fields' scheme pictures drawn on Qt: their size, the pump
// symbols from the program's pictures without a heat exchanger, and the
// controller symbol of a speed-controlled pump.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "plugins/collectorlib/dlg/tests/bildumgebung.h"
#include "plugins/storagelib/externerwtsaetze.h"

namespace {

class KollektorfeldbildTest : public KollektorBildUmgebung {
 protected:
  void SetUp() override {
    KollektorBildUmgebung::SetUp();
    feld = static_cast<TKollektorfelder1*>(FeldFabrik("", "TKollektorfelder1"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    KollektorBildUmgebung::TearDown();
  }
  // Configures the exchanger and draws the picture at (100, 300).
  const QImage& zeichne(int32_t wtOption, bool drehzahlgeregelt) {
    TKollektorfeldKonfig konfig;
    konfig.WTOption = wtOption;
    feld->setparams(&konfig);
    feld->Parameter().Drehzahlgeregelt = drehzahlgeregelt ? 1 : 0;
    ausdehnung = {};
    feld->initpaint({100, 300}, ausdehnung, true);
    return static_cast<TQtBild*>(feld->getBild())->Bild();
  }

  TKollektorfelder1* feld = nullptr;
  TPunkt ausdehnung;
};

QRgb pixel(const QImage& bild, int x, int y) { return bild.pixel(x, y) & 0xFFFFFF; }

TEST_F(KollektorfeldbildTest, WithoutExchangerShowsThePumpBelowTheLoop) {
  const QImage& bild = zeichne(WTOptionOhne, false);
  EXPECT_EQ(bild.width(), 110);
  EXPECT_EQ(bild.height(), 60);
  EXPECT_EQ(feld->getKennungPtr()->ZeichenX, 100);
  EXPECT_EQ(feld->getKennungPtr()->ZeichenY, 300);
  EXPECT_EQ(ausdehnung.X, 180);  // at least x + 80
  EXPECT_EQ(ausdehnung.Y, 60);   // grown by the picture's height

  // The pump symbol's wedge, copied at (2, 1) without its white ground.
  QImage pumpe(QString::fromStdString(Pfade().StandardBitmapPfad + PumpenBild));
  ASSERT_FALSE(pumpe.isNull());
  EXPECT_EQ(pixel(bild, 2 + 7, 1 + 8), pixel(pumpe, 7, 8));
  EXPECT_EQ(pixel(pumpe, 7, 8), 0u);
  EXPECT_EQ(pixel(bild, 9, 0), 0xD0D8DAu);  // the pipe's grey core above the pump
  // No controller symbol.
  EXPECT_EQ(pixel(bild, 25, 10), 0xFFFFFFu);
}

TEST_F(KollektorfeldbildTest, ASpeedControlledPumpGetsTheControllerSymbol) {
  const QImage& bild = zeichne(WTOptionOhne, true);
  EXPECT_EQ(pixel(bild, 28, 10), 0x808080u);  // the grey inside
  for (auto [x, y] : {std::pair{25, 5}, {18, 10}, {32, 10}, {25, 14}}) EXPECT_EQ(pixel(bild, x, y), 0u) << x << "," << y;
  EXPECT_EQ(pixel(bild, 33, 10), 0xFFFFFFu);  // the frame ends before x 33
  // The wedge: from (18, 5) to (23, 10) and back to (18, 15).
  EXPECT_EQ(pixel(bild, 23, 10), 0u);
  EXPECT_EQ(pixel(bild, 20, 7), 0u);
}

// With the exchanger (the exchanger's picture at x + 80) the loop's pipes
// run on to its connections.
TEST_F(KollektorfeldbildTest, WithExchangerIsWiderAndReachesDownFromItsOrigin) {
  const QImage& bild = zeichne(WTOptionMit, false);
  EXPECT_EQ(bild.width(), 160);
  EXPECT_EQ(bild.height(), 86);  // down to the exchanger's lower pipe
  EXPECT_EQ(ausdehnung.Y, 360);
  EXPECT_EQ(feld->Waermetauscher()->getKennungPtr()->ZeichenX, 180);
  EXPECT_EQ(feld->Waermetauscher()->getKennungPtr()->ZeichenY, 300);
  // The loop's pipes reach the exchanger's left edge on its pipes' rows.
  for (int y : {ExternerWTRohrObenY - 1, ExternerWTRohrUntenY - 1}) EXPECT_EQ(pixel(bild, 79, y), 0xD0D8DAu) << y;
  EXPECT_EQ(feld->Kollektorkreis()->getKennungPtr()->ZeichenY, 140);
  // No pump symbol: the pipe's core there.
  EXPECT_NE(pixel(bild, 9, 9), 0u);
}

// The field with two heat exchangers draws on its class picture (80 x 120):
// four pipes, the pump pointing left where an exchanger is missing (hot
// water at (49, 33), heating at (49, 93)), the exchangers beside it.
TEST_F(KollektorfeldbildTest, TheFieldWithTwoExchangersShowsThePumpsOfMissingExchangers) {
  struct Fall {
    const char* name;
    int32_t optionHzg;
    bool drehzahlgeregelt;
  };
  QImage pumpe(QString::fromStdString(Pfade().StandardBitmapPfad + PumpenBildLinks));
  ASSERT_FALSE(pumpe.isNull());
  ASSERT_EQ(pixel(pumpe, 4, 7), 0u);  // the wedge
  for (const Fall& f : {Fall{"direct charges", WTOptionOhne, true}, Fall{"heating exchanger", WTOptionUnveraendert, false}}) {
    SCOPED_TRACE(f.name);
    auto* f2 = static_cast<TKollektorfelder2WT*>(FeldFabrik("", "TKollektorfelder2WT"));
    f2->init(true, "", nullptr, nullptr, 0, 0);
    f2->setzedefaultwerte(0, nullptr);
    f2->Parameter().Drehzahlgeregelt = f.drehzahlgeregelt;
    TKollektorfeld2WTKonfig konfig;
    konfig.WTOptionWW = WTOptionOhne;
    konfig.WTOptionHzg = f.optionHzg;
    f2->setparams(&konfig);
    TPunkt ende;
    f2->initpaint({100, 300}, ende, true);
    const QImage& bild = static_cast<TQtBild*>(f2->getBild())->Bild();
    EXPECT_EQ(bild.width(), 80);
    EXPECT_EQ(bild.height(), 120);
    EXPECT_EQ(ende.X, 180);
    EXPECT_EQ(ende.Y, 420);
    EXPECT_EQ(f2->Kollektorkreis()->getKennungPtr()->ZeichenY, 140);
    for (auto [x, y] : {std::pair{9, 60}, {70, 50}}) EXPECT_EQ(pixel(bild, x, y), 0xD0D8DAu) << x << "," << y;
    EXPECT_EQ(pixel(bild, 49 + 4, 33 + 7), 0u) << "hot-water pump";
    const bool mitWT = f2->WaermetauscherHzg() != nullptr;
    EXPECT_EQ(pixel(bild, 49 + 4, 93 + 7) == 0u, !mitWT) << "heating pump";
    if (mitWT) {
      EXPECT_EQ(f2->WaermetauscherHzg()->getKennungPtr()->ZeichenX, 180);
      EXPECT_EQ(f2->WaermetauscherHzg()->getKennungPtr()->ZeichenY, 360);
    }
    EXPECT_EQ(pixel(bild, 28, 10) == 0x808080u, f.drehzahlgeregelt) << "controller symbol";
    TAbstractKomp* k = f2;
    GibKomponenteFrei(k);
  }
}

// The field for several consumers: a band of 60 pixels per present consumer,
// in slot order without gaps, with its two pipes, the pump pointing left for
// a direct charge (at (70, 60 band + 33)), the consumer's exchanger beside
// it, the loop above. A consumer with its own exchanger runs its pipes down
// to the exchanger's primary connections (60 and 84 pixels below its top),
// so the picture reaches below that band.
TEST_F(KollektorfeldbildTest, TheFieldForSeveralConsumersHasABandPerConsumer) {
  QImage pumpe(QString::fromStdString(Pfade().StandardBitmapPfad + PumpenBildLinks));
  ASSERT_FALSE(pumpe.isNull());
  // The present slots; the last one charges through its exchanger.
  for (const std::vector<size_t>& vorhanden : std::vector<std::vector<size_t>>{{0}, {0, 1, 2}, {0, 2}}) {
    const size_t anzahl = vorhanden.size();
    SCOPED_TRACE(anzahl);
    auto* sb = static_cast<TKollektorfelderSB1*>(FeldFabrik("", "TKollektorfelderSB1"));
    sb->init(true, "", nullptr, nullptr, 0, 0);
    sb->setzedefaultwerte(0, nullptr);
    std::array<TAnbindungsKonfig, AnzahlAnbindungen> anbindungen{};
    for (TAnbindungsKonfig& a : anbindungen) a.WTOption = WTOptionOhne;
    for (const size_t i : vorhanden) anbindungen[i].Vorhanden = 1;
    anbindungen[vorhanden.back()].WTOption = WTOptionMit;
    TKollektorfeldSBKonfig konfig;
    konfig.Anbindungen = &anbindungen;
    sb->setparams(&konfig);
    TPunkt ende;
    sb->initpaint({100, 300}, ende, true);
    const QImage& bild = static_cast<TQtBild*>(sb->getBild())->Bild();
    const int32_t hoehe = 60 * static_cast<int32_t>(anzahl);
    EXPECT_EQ(bild.width(), 120);
    EXPECT_EQ(bild.height(), hoehe - 60 + 84 + 4);
    EXPECT_EQ(ende.Y, 300 + hoehe);
    EXPECT_EQ(sb->Kollektorkreis()->getKennungPtr()->ZeichenY, 140);
    TAbstractKomp* wt = sb->Waermetauscher(vorhanden.back());
    ASSERT_NE(wt, nullptr);
    EXPECT_EQ(wt->getKennungPtr()->ZeichenX, 175);
    EXPECT_EQ(wt->getKennungPtr()->ZeichenY, 300 + 60 * static_cast<int32_t>(anzahl - 1));
    EXPECT_GT(ende.X, 175) << "the exchanger's right edge";
    for (size_t band = 0; band < anzahl; ++band) {
      const int y = 60 * static_cast<int>(band);
      const int unten = band + 1 < anzahl ? 41 : 84 - 2;  // the last band's exchanger
      EXPECT_EQ(pixel(bild, 100, y + unten + 1), 0xD0D8DAu) << "the lower pipe of band " << band;
      if (band + 1 < anzahl) {
        EXPECT_EQ(pixel(bild, 70 + 4, y + 33 + 7), pixel(pumpe, 4, 7)) << "pump " << band;
      }
    }
    TAbstractKomp* k = sb;
    GibKomponenteFrei(k);
  }
}

}  // namespace

namespace {

// The gravity loop's picture: its class picture from the program's pictures,
// 110 wide, the extent grown by its height; the loop 160 pixels above it.
TEST_F(KollektorBildUmgebung, GravityLoopShowsItsPictureBelowTheLoop) {
  TKomponentenPlatz feld(FeldFabrik("", "TKollSchwerkraft"));
  feld->init(true, "", nullptr, nullptr, 0, 0);
  TPunkt ausdehnung;
  feld->initpaint({100, 300}, ausdehnung, true);
  const QImage& bild = static_cast<TQtBild*>(feld->getBild())->Bild();
  EXPECT_EQ(bild.width(), 110);
  EXPECT_EQ(bild.height(), 60);
  EXPECT_EQ(ausdehnung.X, 180);
  EXPECT_EQ(ausdehnung.Y, 60);
  TAbstractKomp& kreis = *static_cast<TKollSchwerkraft&>(*feld).Kollektorkreis();
  EXPECT_EQ(kreis.getKennungPtr()->ZeichenX, 100);
  EXPECT_EQ(kreis.getKennungPtr()->ZeichenY, 140);
  // The class picture's arrow on the warm pipe, no pump symbol on it.
  QImage datei(QString::fromStdString(Pfade().StandardBitmapPfad + "KollSchwerkraft.bmp"));
  ASSERT_FALSE(datei.isNull());
  EXPECT_EQ(pixel(bild, 71, 24), pixel(datei, 71, 24));
  EXPECT_NE(pixel(bild, 71, 24), 0xFFFFFFu);
  EXPECT_NE(pixel(bild, 9, 9), 0u);
}

}  // namespace
