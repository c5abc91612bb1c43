// The dialog of the buffer systems with a fresh-water station on the
// bundled example's variant of the buffer store with fresh-water station
// and heating ("A18"), loaded through the plug-ins, with the dialog
// libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsapufferfws.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"

namespace {

class SAPufferFWSDlgTest : public AnlagenDlgUmgebung<TSAPufferFWSDLG> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAKombiPufferFWWstation"));
    ASSERT_TRUE(anlage) << "no variant of the buffer store with fresh-water station and heating";
    ASSERT_EQ(parameter().size(), sizeof(TSAKombiPufferFWWstationdata));
  }
  TSAKombiPufferFWWstation& system() { return static_cast<TSAKombiPufferFWWstation&>(*anlage); }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[KombiPufferPlatzSpeicher].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
};

// The store group shows the general tank; "AuswaEhlen" offers the buffer
// library by the store's options and its maker: nothing chosen changes
// nothing, the shipped general tank replaces the store, which the system
// binds to its role again, and the group shows its texts.
TEST_F(SAPufferFWSDlgTest, ChoosingAStoreReplacesItAndItsTexts) {
  TAbstractKomp* vorher = speicher();
  ASSERT_NE(vorher, nullptr);
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  bool flag = false;
  std::string option, firma;
  vorher->getAnzeigename(flag, option, 255);
  vorher->getFirmenkennungFilter(firma);
  EXPECT_EQ(option, "WTU=1;nh=1;puff=1;");
  const std::string datei =
      std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/Buffer_Tank/StandardPufferspeicher 1000 l.kom";

  zeige([&](TSAPufferFWSDLG& d) {
    EXPECT_FALSE(d.Auswahl->isVisible());
    EXPECT_EQ(d.Auswahl->text().toStdString(), "Auswahl Pufferspeicherentladung");
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Frischwasserstation");
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.lhersteller1->text().toStdString(), "Standard");
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Pufferspeicher 1000 l");
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Speicher");
  EXPECT_EQ(ladedialogAufruf.Filter, option + firma);
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_NE(neu, vorher);
  EXPECT_EQ(system().pufferspeicher, neu) << "bound to its role again";
}

// Each button opens the dialog of its component: the store's, the
// station's, the heat demand's and the heating circuit's.
TEST_F(SAPufferFWSDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", "TSpeicher03Dlg"},
                {"Btnwwbereitung", "TTrinkWWstationdlg"},
                {"SPHeizbedarf", "THeizwaermedlg"},
                {"SPHeizung", "THeizkreisdlg"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    std::vector<std::string> geoeffnet;
    zeige(
        [&](TSAPufferFWSDLG& d) {
          d.findChild<QAbstractButton*>(f.knopf)->click();
          d.BtnAbbruch->click();
        },
        [&](QDialog& d) {
          geoeffnet.push_back(d.objectName().toStdString());
          d.reject();
        });
    EXPECT_EQ(geoeffnet, std::vector<std::string>{f.dialog});
  }
}

// The priority box writes byte 36; the hidden connection boxes show bytes
// 8 to 12 and leave them as stored; Cancel gives the block back byte-equal.
TEST_F(SAPufferFWSDlgTest, ThePriorityIsWrittenTheConnectionsStayAndCancelLeavesTheBlock) {
  system().Parameter().HTAnbindung = 0;
  system().Parameter().WWAnbindung = 2;
  const std::vector<uint8_t> vorher = block();
  EXPECT_EQ(zeige([&](TSAPufferFWSDLG& d) {
              d.PageControl1->setCurrentWidget(d.TS_Regelung);
              EXPECT_EQ(d.CBWWVorrang->text().toStdString(), "Warmwasser- Vorrangschaltung");
              d.CBWWVorrang->click();
              d.BtnAbbruch->click();
            }),
            2);
  EXPECT_EQ(block(), vorher);

  zeige([&](TSAPufferFWSDLG& d) {
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Verschaltung)));
    EXPECT_EQ(d.cbhtanbindung->currentIndex(), 0);
    EXPECT_EQ(d.cbwwanbindung->currentIndex(), 2);
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  });
  std::vector<uint8_t> erwartet = vorher;
  erwartet[TPufferanlageDlg::OffsetWWVorrang] = 1;
  EXPECT_EQ(block(), erwartet);
}

}  // namespace
