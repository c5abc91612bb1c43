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
#include "plugins/largeplantlib/dlg/tests/stufenbild.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/tests/programmbilder.h"
#include "plugins/storagelib/wwbereitunghzg.h"

namespace {

constexpr size_t GAC1Feld = 3, GAC1Speicher = 4, GAC1Station = 5;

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
  const auto rohr = [&bild](int32_t x, int32_t y) { return IstRohr(bild, x, y); };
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

// The station's stores stand one on the other, the solar stage below.
TEST_F(SAGAC1DlgTest, TheStationsStoresStandOneOnTheOther) {
  TProgrammbilder bilder;
  PruefeStufenUebereinander(GemaltesSchema(*anlage), *platz(GAC1Station));
}

// As the program shows the example, set up for a run, the field's pipes
// run straight to the store's loading lance: between the field's picture
// and the store's they are two pipes, each from one of the field's ends
// to one of the store's, apart from each other.
TEST_F(SAGAC1DlgTest, TheFieldsPipesRunApartToTheStore) {
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->initrechne(false, nullptr);
  const QImage bild = [&] {
    TProgrammbilder bilder;
    return GemaltesSchema(*anlage);
  }();
  int32_t w = 0, h = 0;
  platz(GAC1Feld)->getBildgroesse(w, h);
  const int32_t links = platz(GAC1Feld)->getKennungPtr()->ZeichenX + w;
  const int32_t rechts = platz(GAC1Speicher)->getKennungPtr()->ZeichenX - 1;
  const QRect bereich(QPoint(links, 0), QPoint(rechts, bild.height() - 1));
  // The pipes' middles where they cross a column.
  const auto rohre = [&](int32_t x) {
    std::vector<QPoint> mitten;
    for (int32_t y = 0, anfang = -1; y <= bild.height(); ++y) {
      const bool rohr = y < bild.height() && !IstWeiss(bild, x, y);
      if (rohr && anfang < 0) anfang = y;
      if (!rohr && anfang >= 0) {
        mitten.emplace_back(x, (anfang + y - 1) / 2);
        anfang = -1;
      }
    }
    return mitten;
  };
  const std::vector<QPoint> feld = rohre(links), speicher = rohre(rechts);
  ASSERT_EQ(feld.size(), 2u);
  ASSERT_EQ(speicher.size(), 2u);
  EXPECT_FALSE(RohrVerbindet(bild, feld[0], feld[1], bereich)) << "the flow runs into the return";
  for (const QPoint& ende : feld)
    EXPECT_NE(RohrVerbindet(bild, ende, speicher[0], bereich), RohrVerbindet(bild, ende, speicher[1], bereich))
        << "from (" << ende.x() << ", " << ende.y() << ") to one of the store's ends";
}

}  // namespace
