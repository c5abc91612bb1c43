// The dialog of the firm system GAC1 on the bundled example's variant
// ("Firmensystem GAC1"), loaded through the plug-ins, with the dialog
// libraries of the program folder.
#include "plugins/largeplantlib/dlg/dlgsagac1.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

constexpr size_t GAC1Speicher = 4;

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

}  // namespace
