// The dialog of the solar store system with heat-transfer stations on the
// bundled example variant "Wohnungsstationen", loaded through the plug-ins,
// with the dialog libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsatypa_spanisch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/inidatei.h"
#include "foundation/ui/nedit.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/satypa_spanisch.h"

namespace {

class SATypASpanischDlgTest : public AnlagenDlgUmgebung<TSATypA_spanischDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung<TSATypA_spanischDlg>::SetUp();
    anlage = typenbeispiel("TSA_spanisch");
    ASSERT_TRUE(anlage);
    ASSERT_EQ(anlage->getKennungPtr()->Klassenname.str(), "TSA_spanisch");
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[SpPlatzSpeicher].get(); }
};

// The store group is captioned "Speicher", the station label is empty, the
// circulation box unticked and disabled even when ticked before; the
// boiler's group is not there; the room reads as the store's.
TEST_F(SATypASpanischDlgTest, ShowsTheStoreGroupTheStationsAndNoCirculation) {
  zeige([&](TSATypA_spanischDlg& d) {
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Speicher");
    EXPECT_TRUE(d.l_nameTWWEtagenstation->text().isEmpty());
    EXPECT_FALSE(d.CBZirkulation->isChecked());
    EXPECT_FALSE(d.CBZirkulation->isEnabled());
    EXPECT_FALSE(d.gbLaden2->isVisibleTo(&d));
    EXPECT_EQ(d.GbWWundZirk->title().toStdString(), "Warmwasseraufbereitung und Zirkulation");
    EXPECT_EQ(d.numgebungstemphzg->ALabTxt()->text().toStdString(), "Umgebungstemperatur Speicher");
    // A designation longer than the group's 30 characters is cut, not
    // dropped.
    const std::string name = speicher()->getKennungPtr()->Name.str();
    ASSERT_GT(name.size(), 30u);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), name.substr(0, 30));
    d.CBZirkulation->setChecked(true);
    d.setdata();
    EXPECT_FALSE(d.CBZirkulation->isChecked());
    d.BtnAbbruch->click();
  });
}

// The hot-water button opens the stations' group dialog and empties the
// label after it.
TEST_F(SATypASpanischDlgTest, TheStationsButtonOpensTheGroupDialog) {
  std::string geoeffnet;
  zeige(
      [&](TSATypA_spanischDlg& d) {
        d.l_nameTWWEtagenstation->setText("alt");
        d.SPWWVerbrauch->click();
        EXPECT_TRUE(d.l_nameTWWEtagenstation->text().isEmpty());
        d.BtnOK->click();
      },
      [&](QDialog& d) {
        geoeffnet = d.objectName().toStdString();
        d.reject();
      });
  EXPECT_EQ(geoeffnet, "T_DLG_WUES_TWW_Etagen");
}

// The store comes from the monovalent folder with the store's own filters;
// a cancelled choice keeps it, a chosen file replaces it and shows at once.
TEST_F(SATypASpanischDlgTest, ChoosesTheStoreFromTheMonovalentFolder) {
  TAbstractKomp* vorher = speicher();
  const std::string datei = pfad("Mono_DHW_Tank/neu.kom");
  std::filesystem::create_directories(pfad("Mono_DHW_Tank"));
  const std::string alterTyp = vorher->getKennungPtr()->Typ.str();
  vorher->getKennungPtr()->Typ = "Neuer Typ";
  SpeichereKomponentendatei(*vorher, datei);
  vorher->getKennungPtr()->Typ = alterTyp;

  zeige([&](TSATypA_spanischDlg& d) {
    d.btnauswaehlen1->click();  // nothing chosen
    EXPECT_EQ(speicher(), vorher);
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Neuer Typ");
    d.BtnOK->click();
  });
  EXPECT_TRUE(ladedialogAufruf.Ordner.ends_with("Mono_DHW_Tank/")) << ladedialogAufruf.Ordner;
  EXPECT_NE(ladedialogAufruf.Filter.find("WTU=1;WTO=0;Brenner=0"), std::string::npos) << ladedialogAufruf.Filter;
  ASSERT_NE(speicher(), nullptr);
  EXPECT_NE(speicher(), vorher);
  EXPECT_EQ(speicher()->getKennungPtr()->Typ.str(), "Neuer Typ");
}

}  // namespace
