// The hot-water heater's picture on Qt: its size and where its exchanger
// and tank are drawn.
#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"
#include "plugins/storagelib/wwbereiter.h"

namespace {

class WWBereiterBild : public KesselUmgebung {
 protected:
  void SetUp() override {
    KesselUmgebung::SetUp();
    SetzeZeichenBackend(&backend);
    m_fabrik = SetzeKomponentenFabrik(&BereiterFabrik);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    SetzeZeichenBackend(nullptr);
    KesselUmgebung::TearDown();
  }
  TQtZeichenBackend backend;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TPunkt ursprung(TAbstractKomp& k) { return {k.getKennungPtr()->ZeichenX, k.getKennungPtr()->ZeichenY}; }

// The exchanger at the bottom left, 60 pixels above the picture's lower
// edge; the tank beside the exchanger's corner, 110 above it.
TEST_F(WWBereiterBild, ExchangerAndTankSitWhereTheLayoutPutsThem) {
  TWWbereiter b;
  b.init(true, "", nullptr, nullptr, 0, 0);
  const TPunkt o{100, 200};
  TPunkt ende{};
  b.initpaint(o, ende, false);
  const QImage& bild = static_cast<TQtBild&>(*b.getBild()).Bild();
  EXPECT_EQ(bild.width(), 170);
  EXPECT_EQ(bild.height(), 110);
  EXPECT_EQ(ende.X, o.X + 170);
  EXPECT_EQ(ende.Y, o.Y + 110);
  TAbstractKomp& wt = *b.Waermetauscher();
  EXPECT_EQ(ursprung(wt).X, o.X);
  EXPECT_EQ(ursprung(wt).Y, o.Y + 50);
  int32_t breite = 0, hoehe = 0;
  wt.getBildgroesse(breite, hoehe);
  ASSERT_GT(breite, 0);
  EXPECT_EQ(ursprung(*b.Speicher()).X, o.X + breite);
  EXPECT_EQ(ursprung(*b.Speicher()).Y, o.Y + 50 + hoehe - 110);
  // A white picture of its own.
  EXPECT_EQ(bild.pixel(85, 55) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
