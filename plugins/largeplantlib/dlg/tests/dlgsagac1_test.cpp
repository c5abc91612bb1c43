// The dialog of the firm system GAC1 on the bundled example's variant
// ("Firmensystem GAC1"), loaded through the plug-ins, with the dialog
// libraries of the program folder.
#include "plugins/largeplantlib/dlg/dlgsagac1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/tests/programmbilder.h"
#include "plugins/storagelib/wwbereitunghzg.h"

namespace {

constexpr size_t GAC1Speicher = 4, GAC1Station = 5;

class SAGAC1DlgTest : public AnlagenDlgUmgebung<TSAGAC1Dlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAGAC1"));
    ASSERT_TRUE(anlage) << "no variant of the firm system GAC1";
  }
  TAbstractKomp* platz(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
};

// B's form with the store's identity; the preparer's box hidden.
TEST_F(SAGAC1DlgTest, TheFormShowsTheStoreWithoutThePreparersBox) {
  const TKomponentenKennung speicher = *platz(GAC1Speicher)->getKennungPtr();
  EXPECT_EQ(zeige([&](TSAGAC1Dlg& d) {
              EXPECT_TRUE(d.GbHeizung->isHidden());
              EXPECT_EQ(d.lhersteller1->text().toStdString(), speicher.Hersteller.str());
              EXPECT_EQ(d.ltyp1->text().toStdString(), speicher.Typ.str());
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher.Name.str());
              EXPECT_TRUE(d.cbwwbereitung->isHidden());
              EXPECT_FALSE(d.Btnwwbereitung->isHidden());
              d.BtnAbbruch->click();
            }) % 1000,
            2);
}

// "AuswaEhlen" offers the firm's stores with the store's option text; the
// chosen store takes the place and is bound to its role again.
TEST_F(SAGAC1DlgTest, ChoosingAStoreFiltersByTheFirmAndRebindsIt) {
  TAbstractKomp* vorher = platz(GAC1Speicher);
  const std::string datei = pfad("Buffer_Tank/Farnhold 1500.kom");
  speichereAls(*vorher, datei, "Neuer Speicher", "Farnhold 1500 l");
  zeige([&](TSAGAC1Dlg& d) {
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Farnhold 1500 l");
    d.BtnOK->click();
  });
  EXPECT_EQ(ladedialogAufruf.Filter.rfind("FA=Farnhold;", 0), 0u) << ladedialogAufruf.Filter;
  EXPECT_NE(ladedialogAufruf.Filter.find("FA=Farnhold;WTU=1;"), std::string::npos) << ladedialogAufruf.Filter;
  TAbstractKomp* neu = platz(GAC1Speicher);
  ASSERT_NE(neu, vorher);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), "Farnhold 1500 l");
  bool flag = false;
  std::string option;
  neu->getAnzeigename(flag, option, 255);
  EXPECT_EQ(option, "FA=Farnhold;WTU=1;") << "bound to its role again";
}

// The store's button opens the general store's dialog, the station's the
// station's.
TEST_F(SAGAC1DlgTest, TheButtonsOpenTheStoresAndTheStationsDialogs) {
  EXPECT_EQ(oeffnetDialoge("BtnParameter1"), std::vector<std::string>{"TSpeicher03Dlg"});
  EXPECT_EQ(oeffnetDialoge("Btnwwbereitung"), std::vector<std::string>{"TWWBereitungHzgDlg"});
}

// The station's hot water leaves its stand-by store (the upper one) at the
// picture's top right corner, as a catalogue tank's does, and rises from
// there over to the consumer's pipe: drawn with the program's pictures,
// the pixels just above the corner and just below the consumer's picture
// at its pipe are a pipe's.
TEST_F(SAGAC1DlgTest, TheStandByStoresHotWaterRisesIntoTheConsumersPipe) {
  const QImage bild = [&] {
    TProgrammbilder bilder;
    return GemaltesSchema(*anlage);
  }();
  const auto rohr = [&bild](int32_t x, int32_t y) {
    for (int32_t dx = -1; dx <= 1; ++dx)
      if (bild.valid(x + dx, y) && (bild.pixel(x + dx, y) & 0xFFFFFF) != 0xFFFFFF) return true;
    return false;
  };
  TAbstractKomp* tank = platz(GAC1Station)->getUnterkomponenten()[TwwbereiterundHzg::PlatzKesselstufe].get();
  ASSERT_NE(tank, nullptr);
  int32_t w = 0, h = 0;
  tank->getBildgroesse(w, h);
  const TKomponentenKennung& t = *tank->getKennungPtr();
  EXPECT_TRUE(rohr(t.ZeichenX + w - SchemaRohrmitte, t.ZeichenY - 2)) << "above the store's outlet";
  const TKomponentenKennung& v = *platz(1)->getKennungPtr();
  EXPECT_TRUE(rohr(v.ZeichenX + SchemaVerbraucherAnschluss.X, v.ZeichenY + SchemaVerbraucherAnschluss.Y + 1))
      << "below the consumer's pipe";
}

}  // namespace
