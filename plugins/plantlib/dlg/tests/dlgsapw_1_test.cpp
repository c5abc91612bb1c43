// The dialog of the process-heat systems with a buffer store on the bundled
// examples' variants ("A13" and "A14" on their catalogue buffer, "A14.1"
// on the general tank),
// loaded through the plug-ins, with the dialog libraries of the program
// folder. The test reaches the systems through the component interface
// and their block's bytes only, as the dialog does.
#include "plugins/plantlib/dlg/dlgsapw_1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/ui/nedit.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

// An example the dialog edits: its system's class, the store's place and
// class group, the store's own dialog and the option text the system
// gives the store.
struct TBeispiel {
  const char* name;
  const char* klasse;
  size_t speicherplatz;
  const char* speichergruppe;
  const char* speicherdialog;
  const char* speicheroption;
};

void PrintTo(const TBeispiel& b, std::ostream* aus) { *aus << b.name; }

const TBeispiel Beispiele[] = {
    {"A13", "TSAPW_1", 2, "Pufferspeicher", "TOrvatSpeicherDlg", "WTO=0;WTU=0"},
    {"A14", "TSAPW_2", 2, "Pufferspeicher", "TOrvatSpeicherDlg", "WTO=0;WTU=0"},
    {"A14.1", "TSAPW_2_1", 2, "Speicher", "TSpeicher03Dlg", "WTU=0;nh=0"},
};

class SAPW1DlgTest : public AnlagenDlgUmgebung<TSAPW_1DLG>, public testing::WithParamInterface<TBeispiel> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(GetParam().klasse));
    ASSERT_TRUE(anlage) << "no variant of " << GetParam().klasse;
    ASSERT_EQ(parameter().size(), 40u);
    ASSERT_NE(speicher(), nullptr);
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[GetParam().speicherplatz].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  static std::string anzeigename(TAbstractKomp& k) {
    bool flag = false;
    std::string option;
    k.getAnzeigename(flag, option, 255);
    return option;
  }
};

// The groups the process-heat systems show and hide; the store's texts
// whole; "AuswaEhlen" offers the buffer library without a filter: nothing
// chosen changes nothing, the library's store replaces it, which the
// system binds to its role again, and the group shows its texts.
TEST_P(SAPW1DlgTest, ChoosingAStoreReplacesItAndItsTexts) {
  const TBeispiel& b = GetParam();
  TAbstractKomp* vorher = speicher();
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  EXPECT_EQ(alt.Klassengruppe.str(), b.speichergruppe);
  const std::string datei = pfad("Buffer_Tank/Anderer Puffer.kom");
  const std::string typ = "Katalogpuffer mit einem langen Typtext, der ganz zu sehen ist";
  speichereAls(*vorher, datei, "Neuer Puffer", typ);

  zeige([&](TSAPW_1DLG& d) {
    EXPECT_FALSE(d.GbWWundZirk->isVisible());
    EXPECT_TRUE(d.GroupBox1->isVisible());
    EXPECT_EQ(d.GroupBox1->title().toStdString(), "ProzesswaErme");
    EXPECT_FALSE(d.Auswahl->isVisible());
    EXPECT_EQ(d.Auswahl->text().toStdString(), "Auswahl Pufferspeicherentladung");
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
    EXPECT_EQ(d.GroupBox2->title().toStdString(), "ProzesswaErme");
    EXPECT_FALSE(alt.Name.str().empty());
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisible());
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_NE(speicher(), vorher);
    EXPECT_EQ(d.ltyp1->text().toStdString(), typ);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Neuer Puffer");
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, b.speichergruppe);
  EXPECT_EQ(ladedialogAufruf.Filter, "");
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), typ);
  EXPECT_EQ(anzeigename(*neu), b.speicheroption) << "bound to its role again";
}

// Each button opens the dialog of its component: the store's own and,
// both of them, the process load's.
TEST_P(SAPW1DlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", GetParam().speicherdialog},
                {"SPProzesswaerme", "TProzesswaermeDLG"},
                {"BtnProzesswaerme", "TProzesswaermeDLG"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }
}

// The room temperature is the base's edit on the block's first double;
// Cancel gives the block back byte-equal, OK writes the edit.
TEST_P(SAPW1DlgTest, CancelLeavesTheBlockAndOKTakesTheRoomTemperature) {
  const std::vector<uint8_t> vorher = block();
  EXPECT_EQ(zeige([&](TSAPW_1DLG& d) {
              d.numgebungstemphzg->setText(QStringLiteral("14"));
              d.BtnAbbruch->click();
            }),
            2);
  EXPECT_EQ(block(), vorher);
  zeige([&](TSAPW_1DLG& d) {
    d.numgebungstemphzg->setText(QStringLiteral("14"));
    d.BtnOK->click();
  });
  std::vector<uint8_t> erwartet = vorher;
  const double raum = 14.0;
  std::memcpy(erwartet.data(), &raum, sizeof raum);
  EXPECT_EQ(block(), erwartet);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SAPW1DlgTest, testing::ValuesIn(Beispiele),
                         [](const testing::TestParamInfo<TBeispiel>& info) { return std::string(info.param.klasse); });

}  // namespace
