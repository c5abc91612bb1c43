// The solar circuit in the scheme, drawn on Qt: one or two loops side by
// side, three or more as the shipped picture with their number, the
// connection pipe of the last loop, the exchanger beside the loops, and
// which part a click selects.
#include <gtest/gtest.h>

#include <functional>

#include "plugins/collectorlib/dlg/tests/bildumgebung.h"

namespace {

class TSichtbarerSolarkreis : public TSolarkreis {
 public:
  using TSolarkreis::m_beschriftung;
  using TSolarkreis::m_beschriftungswerte;
};

class SolarkreisBildTest : public KollektorBildUmgebung {
 protected:
  void SetUp() override {
    KollektorBildUmgebung::SetUp();
    sk = new TSichtbarerSolarkreis;
    ++Pfade().Urkompindex;
    sk->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = sk;
    GibKomponenteFrei(k);
    KollektorBildUmgebung::TearDown();
  }
  void behalteKreise(int32_t anzahl) {
    for (int32_t index = 5; index >= anzahl; --index) sk->KollektorkreisEntfernen(index);
  }
  static const QImage& bild(TAbstractKomp* k) { return static_cast<TQtBild*>(k->getBild())->Bild(); }

  TSichtbarerSolarkreis* sk = nullptr;
};

TEST_F(SolarkreisBildTest, EinZweiOderMehrKreise) {
  struct Fall {
    int32_t kreise;
    int breite;
    bool einzeln;
    std::string beschriftung;
    int hoehe;
  };
  for (const Fall& f : {Fall{1, 1, true, "", 260}, Fall{2, 2, true, "", 260},
                        Fall{3, 460, false, "3 Kollektorkreise", 475}, Fall{6, 460, false, "6 Kollektorkreise", 475}}) {
    SCOPED_TRACE(f.kreise);
    sk->init(true, "", nullptr, nullptr, 0, 0);
    behalteKreise(f.kreise);
    TPunkt ende;
    sk->initpaint({50, 20}, ende, true);
    ASSERT_NE(sk->getBild(), nullptr);
    EXPECT_EQ(bild(sk).width(), f.breite);
    EXPECT_EQ(bild(sk).height(), f.hoehe);
    EXPECT_EQ(sk->m_beschriftung, f.beschriftung);
    for (int32_t i = 0; i < f.kreise; ++i) {
      TKollektorkreis06* kreis = sk->Kreis(static_cast<size_t>(i) + 1);
      EXPECT_EQ(kreis->getSichtbar(), f.einzeln);
      EXPECT_TRUE(kreis->ImSolarkreis());
      EXPECT_EQ(kreis->getKennungPtr()->ZeichenX, f.einzeln ? 50 + 120 * i : 50);
    }
    if (!f.einzeln) {
      EXPECT_EQ(sk->m_beschriftungswerte, (std::array<int32_t, 3>{180, -70, 16}));
      // The shipped picture, not an empty one.
      bool gezeichnet = false;
      for (int y = 0; y < 475 && !gezeichnet; y += 5)
        for (int x = 0; x < 460 && !gezeichnet; x += 5) gezeichnet = (bild(sk).pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
      EXPECT_TRUE(gezeichnet);
      // Its joined pipes leave at the right edge where the single loops'
      // would: what follows the circuit meets them either way.
      EXPECT_NE(bild(sk).pixel(459, SolarkreisVorlaufY + 1) & 0xFFFFFF, 0xFFFFFFu);
      EXPECT_NE(bild(sk).pixel(459, SolarkreisRuecklaufY + 1) & 0xFFFFFF, 0xFFFFFFu);
      EXPECT_EQ(ende.X, 50 + 460 - 10);
    }
    EXPECT_EQ(ende.Y, 20 + SolarkreisBildhoehe);
  }
}

// Drawing mode 2 adds the connection pipe down the right of the last loop.
// The exchanger stands at the end of the loops' pipes, its primary
// connections on them; the extent ends 10 pixels left of the exchanger's
// right edge (of the pipes' end without one), where the store follows.
TEST_F(SolarkreisBildTest, AnschlussrohrUndWaermetauscher) {
  behalteKreise(2);
  sk->seturkompdata(DatenIdMitAnschlussrohr, nullptr);
  TPunkt ende;
  sk->initpaint({0, 0}, ende, true);
  const QImage& letzter = bild(sk->Kreis(2));
  EXPECT_NE(letzter.pixel(letzter.width() - 29, letzter.height() - 5) & 0xFFFFFF, 0xFFFFFFu);
  const QImage& erster = bild(sk->Kreis(1));
  EXPECT_EQ(erster.pixel(erster.width() - 29, erster.height() - 5) & 0xFFFFFF, 0xFFFFFFu);
  const TKomponentenKennung& kreis2 = *sk->Kreis(2)->getKennungPtr();
  const int32_t rechts = kreis2.ZeichenX + bild(sk->Kreis(2)).width();
  EXPECT_EQ(ende.X, rechts - 10);
  EXPECT_EQ(ende.Y, SolarkreisBildhoehe);

  sk->WaermetauscherAnlegen();
  sk->initpaint({0, 0}, ende, true);
  const TKomponentenKennung& wt = *sk->Waermetauscher()->getKennungPtr();
  const QImage& wtBild = bild(sk->Waermetauscher());
  EXPECT_EQ(wt.ZeichenX, rechts);
  EXPECT_EQ(ende.X, rechts + wtBild.width() - 10);
  EXPECT_EQ(ende.Y, SolarkreisBildhoehe);
  // Both pipes of the last loop end at its right edge on the exchanger's
  // pipes at its left edge (a pipe's grey core lies one pixel below its
  // height).
  const QImage& kreisBild = bild(sk->Kreis(2));
  for (int32_t y : {SolarkreisVorlaufY + 1, SolarkreisRuecklaufY + 1}) {
    SCOPED_TRACE(y);
    EXPECT_NE(kreisBild.pixel(kreisBild.width() - 1, y - kreis2.ZeichenY) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(wtBild.pixel(0, y - wt.ZeichenY) & 0xFFFFFF, 0xFFFFFFu);
  }
}

// Without exchanger a click selects the loop's part it hits, never the
// circuit; with one the circuit takes part as any component.
TEST_F(SolarkreisBildTest, KlickWaehltDenKreis) {
  behalteKreise(2);
  TPunkt ende;
  sk->initpaint({0, 0}, ende, true);
  sk->resize({0, 0}, 1.0);
  const TKomponentenKennung& k2 = *sk->Kreis(2)->getKennungPtr();
  TAbstractKomp* gefunden = nullptr;
  EXPECT_TRUE(sk->isSelected({k2.ZeichenX + 5, k2.ZeichenY + 5}, gefunden));
  EXPECT_EQ(gefunden, sk->Kreis(2));
  gefunden = nullptr;
  EXPECT_FALSE(sk->isSelected({2000, 2000}, gefunden));
  EXPECT_EQ(gefunden, nullptr);
}

// During a run the loops' collectors show their live face, but not behind
// the picture of three or more loops, which hides the loops.
TEST_F(SolarkreisBildTest, HiddenLoopsShowNoLiveCollectors) {
  for (const auto& [kreise, sichtbar] : {std::pair{2, true}, {3, false}}) {
    SCOPED_TRACE(kreise);
    sk->init(true, "", nullptr, nullptr, 0, 0);
    behalteKreise(kreise);
    TPunkt ende;
    sk->initpaint({0, 0}, ende, true);
    sk->resize({0, 0}, 1.0);
    TKollkreisDurchfluss durchfluss;
    TRohrdaten rohre = HandRohre(&durchfluss);
    int kollektoren = 0;
    const std::function<void(TAbstractKomp&)> bereite = [&](TAbstractKomp& k) {
      if (auto* kollektor = dynamic_cast<TStdKollektor*>(&k)) {
        kollektor->initrechne(true, &rohre);
        ++kollektoren;
      }
      for (TKomponentenPlatz& platz : k.getUnterkomponenten())
        if (platz) bereite(*platz);
    };
    bereite(*sk);
    EXPECT_EQ(kollektoren, kreise);
    TQtBild leinwand(600, 600);
    leinwand.Zeichenflaeche().FuelleRechteck({0, 0, 599, 599}, 0xFFFFFF);
    sk->paintsimul(&leinwand.Zeichenflaeche());
    const QImage gemalt = leinwand.Bild();
    bool bemalt = false;
    for (int y = 0; y < gemalt.height() && !bemalt; ++y)
      for (int x = 0; x < gemalt.width() && !bemalt; ++x) bemalt = (gemalt.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_EQ(bemalt, sichtbar);
  }
}

}  // namespace
