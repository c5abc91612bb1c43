// The dialog of the buffer systems with a fresh-water station on the
// bundled examples' variants of the buffer-store system with fresh-water
// station ("A12", its catalogue buffer) and of the buffer store with
// fresh-water station and heating ("A18", the general tank), loaded through
// the plug-ins, with the dialog libraries of the program folder. The test
// reaches the systems through the component interface and their block's
// bytes only, as the dialog does (their classes live in the plug-in).
#include "plugins/plantlib/dlg/dlgsapufferfws.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/plantlib/sapufferfwwstation.h"

namespace {

// An example the dialog edits: its system's class, the store's place and
// class group, the store's own dialog and the option text the system gives
// the store; the library file the choice answers (empty: a copy of the
// example's store saved into the test's library as type `typ`) and the
// maker it shows (empty: the example's store's); the library's filter for
// a store of Marbeck.
struct TBeispiel {
  const char* name;
  const char* klasse;
  size_t speicherplatz;
  const char* speichergruppe;
  const char* speicherdialog;
  const char* speicheroption;
  const char* bibliotheksdatei;
  const char* hersteller;
  const char* typ;
  const char* filterMarbeck;
};

void PrintTo(const TBeispiel& b, std::ostream* aus) { *aus << b.name; }

const TBeispiel Beispiele[] = {
    {"A12", "TSAPufferFWWStation", FWSPlatzSpeicher, "Pufferspeicher", "TOrvatSpeicherDlg", "WTO=0;WTU=0", "", "",
     "Katalogpuffer 800 l", "WTO=0;WTU=0;FA=Marbeck;"},
    {"A18", "TSAKombiPufferFWWstation", KombiPufferPlatzSpeicher, "Speicher", "TSpeicher03Dlg", "WTU=1;nh=1;puff=1;",
     "/Database/Components/Buffer_Tank/StandardPufferspeicher 1000 l.kom", "Standard", "Pufferspeicher 1000 l",
     "WTU=1;nh=1;puff=1;FA=Marbeck;"},
    {"A17", "TSAKombispeicherFWWstation", KombiPufferPlatzSpeicher, "Speicher", "TSpeicher03Dlg", "WTU=1;nh=1;puff=0;",
     "/Database/Components/Buffer_Tank/StandardPufferspeicher 1000 l RL-Anhebung.kom", "Standard",
     "Pufferspeicher 1000 l RL-Anhebung", "WTU=1;nh=1;puff=0;FA=Marbeck;"},
};

class SAPufferFWSDlgTest : public AnlagenDlgUmgebung<TSAPufferFWSDLG>,
                           public testing::WithParamInterface<TBeispiel> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(GetParam().klasse));
    ASSERT_TRUE(anlage) << "no variant of " << GetParam().klasse;
    ASSERT_EQ(parameter().size(), 48u);
    ASSERT_NE(speicher(), nullptr);
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[GetParam().speicherplatz].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  void setzeWort(size_t offset, int16_t wert) { std::memcpy(parameter().data() + offset, &wert, sizeof wert); }
  static std::string anzeigename(TAbstractKomp& k) {
    bool flag = false;
    std::string option;
    k.getAnzeigename(flag, option, 255);
    return option;
  }
  // The library file the choice answers.
  std::string bibliotheksdatei() {
    if (*GetParam().bibliotheksdatei != '\0') return std::string(QUEL_PROGRAMM_DIR) + GetParam().bibliotheksdatei;
    const std::string datei = pfad("Buffer_Tank/Katalogpuffer.kom");
    speichereAls(*speicher(), datei, "Neuer Puffer", GetParam().typ);
    return datei;
  }
};

// The store group shows the store's identity; "AuswaEhlen" offers the
// buffer library by the store's options and its maker: nothing chosen
// changes neither the store nor the labels, the library's store replaces
// it, which the system binds to its role again, and the group shows its
// texts.
TEST_P(SAPufferFWSDlgTest, ChoosingAStoreReplacesItAndItsTexts) {
  const TBeispiel& b = GetParam();
  TAbstractKomp* vorher = speicher();
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  EXPECT_EQ(alt.Klassengruppe.str(), b.speichergruppe);
  std::string firma;
  vorher->getFirmenkennungFilter(firma);
  EXPECT_EQ(anzeigename(*vorher), b.speicheroption);
  const std::string datei = bibliotheksdatei();
  const std::string hersteller = *b.hersteller != '\0' ? b.hersteller : alt.Hersteller.str();

  zeige([&](TSAPufferFWSDLG& d) {
    EXPECT_FALSE(d.Auswahl->isVisible());
    EXPECT_EQ(d.Auswahl->text().toStdString(), "Auswahl Pufferspeicherentladung");
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Frischwasserstation");
    EXPECT_FALSE(alt.Name.str().empty());
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisible());
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_NE(speicher(), vorher);
    EXPECT_EQ(d.lhersteller1->text().toStdString(), hersteller);
    EXPECT_EQ(d.ltyp1->text().toStdString(), b.typ);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher()->getKennungPtr()->Name.str());
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, b.speichergruppe);
  EXPECT_EQ(ladedialogAufruf.Filter, b.speicheroption + firma);
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_NE(neu, vorher);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), b.typ);
  EXPECT_EQ(anzeigename(*neu), b.speicheroption) << "bound to its role again";
}

// A store with a maker of its own: its "FA=" filter follows the option
// text as a field of its own.
TEST_P(SAPufferFWSDlgTest, TheStoresMakerIsAFieldOfItsOwnInTheFilter) {
  speicher()->wendeAnNachName(GetParam().speichergruppe, "Marbeck International KG");
  zeige([&](TSAPufferFWSDLG& d) {
    d.btnauswaehlen1->click();
    d.BtnAbbruch->click();
  });
  EXPECT_EQ(ladedialogAufruf.Filter, GetParam().filterMarbeck);
}

// Each button opens the dialog of its component: the store's own, the
// station's, the heat demand's and the heating circuit's.
TEST_P(SAPufferFWSDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", GetParam().speicherdialog},
                {"Btnwwbereitung", "TTrinkWWstationdlg"},
                {"SPHeizbedarf", "THeizwaermedlg"},
                {"SPHeizung", "THeizkreisdlg"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }
}

// The catalogue buffer's reheating adopts the system's set point. Prepared
// as the variant window prepares a loaded variant, its page "Reg.
// Nachheizung" names the hot water's set temperature that the station works
// to (the example's consumer draws at 50 °C), not 0 °C.
TEST_P(SAPufferFWSDlgTest, TheCatalogueBuffersReheatingNamesTheHotWatersSetPoint) {
  if (std::string(GetParam().speicherdialog) != "TOrvatSpeicherDlg") GTEST_SKIP() << "no catalogue buffer";
  bool bereit = true;
  anlage->vorausrechne(nullptr, bereit, nullptr);
  anlage->initrechne(false, nullptr);
  std::string text;
  zeige(
      [](TSAPufferFWSDLG& d) {
        d.BtnParameter1->click();
        d.BtnAbbruch->click();
      },
      [&](QDialog& d) {
        if (auto* label = d.findChild<QLabel*>("Lbwarmwassertemp")) text = label->text().toStdString();
        d.reject();
      });
  EXPECT_EQ(text, "   WW-Temperatur : " + WertMitEinheit("T", -1, 50.0));
}

// The priority box writes byte 36; the hidden connection boxes show bytes
// 8 to 12 and leave them as stored; Cancel gives the block back byte-equal.
TEST_P(SAPufferFWSDlgTest, ThePriorityIsWrittenTheConnectionsStayAndCancelLeavesTheBlock) {
  // None of them the code the systems compute with.
  setzeWort(TPufferanlageDlg::OffsetHTAnbindung, 0);
  setzeWort(TPufferanlageDlg::OffsetNTAnbindung, 1);
  setzeWort(TPufferanlageDlg::OffsetWWAnbindung, 2);
  parameter()[TPufferanlageDlg::OffsetWWVorrang] = 0;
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
    EXPECT_EQ(d.cbntanbindung->currentIndex(), 1);
    EXPECT_EQ(d.cbwwanbindung->currentIndex(), 2);
    EXPECT_FALSE(d.CBWWVorrang->isChecked());
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  });
  std::vector<uint8_t> erwartet = vorher;
  erwartet[TPufferanlageDlg::OffsetWWVorrang] = 1;
  EXPECT_EQ(block(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SAPufferFWSDlgTest, testing::ValuesIn(Beispiele),
                         [](const testing::TestParamInfo<TBeispiel>& info) { return std::string(info.param.name); });

}  // namespace
