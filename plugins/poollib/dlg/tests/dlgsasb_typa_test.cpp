// The dialog of the hot-water and pool system on the system made through
// the plug-in and on a stand-in system with weather, consumer, collector
// field, store, boiler, pool and external heat exchanger and a 48-byte
// parameter block, loaded with the dialog libraries of the program folder.
#include "plugins/poollib/dlg/dlgsasb_typa.h"

#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/basis/tests/attrappe.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

constexpr size_t VorrangByte = offsetof(TSASB_typAdata, WWVorrang);

class TB1Standin : public TTestAnlage {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestAnlage::init(voll, name, fenster, owner, x, y);
    Parameterblock = Parameter.data();
    Kennung.Parametergroesse = static_cast<int32_t>(Parameter.size());
    Kennung.Klassenname = "TSASB_typA";
  }
  void showdialog(int32_t& code, void* daten) override { OeffneKomponentendialog("TSASB_TypADlg", *this, code, daten); }
  void haenge(TAbstractKomp* k, const std::string& name) {
    ++Pfade().Urkompindex;
    if (k != nullptr) k->init(true, name, nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(k);
    setzekomponenten();
  }
  std::array<uint8_t, 48> Parameter{};
};

class SASBTypADlgTest : public AnlagenDlgUmgebung<TSASB_TypADlg> {
 protected:
  // The stand-in; `nachheizung` is its byte 10, `tauscher` whether the
  // exchanger's place holds one.
  TB1Standin& standin(bool nachheizung, bool tauscher = true) {
    auto* a = new TB1Standin;
    anlage.reset(a);
    a->init(true, "Warmwasser und Becken", &fenster, nullptr, 0, 0);
    a->Parameter[TSASB_TypADlg::NachheizungByte] = nachheizung ? 1 : 0;
    a->haenge(new TAttrappe("Wetter", "TWetter", {}), "Standard");
    a->haenge(new TAttrappe("Warmwasserverbraucher", "TWarmwasserverbraucher", {}), "Warmwasserverbrauch");
    a->haenge(new TAttrappe("kollektorfelderSB1", "TKollektorfelderSB1", {}), "");
    a->haenge(new TAttrappe("WWspbiv", "TWWspbiv", {}), "Bivalenter WW-Speicher");
    a->haenge(new TAttrappe("Kessel", "Tbrenner_mod", {}), "Kessel");
    a->haenge(new TAttrappe("Schwimmbad", "TSchwimmbad", {}), "Schwimmbad");
    a->haenge(tauscher ? new TAttrappe("externerWT", "TexternerWt", {}) : nullptr,
              "Schwimmbadladekreis WaErmetauscher");
    return *a;
  }
  // The system of the bundled example "Warmwasser und Schwimmbad B1" as
  // loaded, or (`beispiel` false) as the plug-in makes it; its auxiliary
  // heating as given.
  void b1(bool nachheizung, bool beispiel = true) {
    if (beispiel) {
      anlage = typenbeispiel("TSASB_typA");
    } else {
      anlage.reset(ErzeugeKomponente("Solaranlagen", "TSASB_typA"));
      if (anlage) anlage->init(true, "Warmwasser und Schwimmbad B1", &fenster, nullptr, 0, 0);
    }
    ASSERT_TRUE(anlage);
    ASSERT_EQ(anlage->getKennungPtr()->Name.str(), "Warmwasser und Schwimmbad B1");
    parameter()[TSASB_TypADlg::NachheizungByte] = nachheizung ? 1 : 0;
  }
};

// The example's system and the plug-in's new one: the pool's and the
// exchanger's own dialogs behind "Parameter", the exchanger's group only
// with auxiliary heating, and the hidden priority as stored after OK.
TEST_F(SASBTypADlgTest, TheSystemOpensItsPoolAndExchanger) {
  for (const bool beispiel : {true, false}) {
    SCOPED_TRACE(beispiel ? "example" : "new");
    b1(true, beispiel);
    EXPECT_EQ(oeffnetDialoge("Button1"), std::vector<std::string>{"TSchwimmbadDlg"});
    EXPECT_EQ(oeffnetDialoge("Button2"), std::vector<std::string>{"TexternerWTDlg"});
    EXPECT_EQ(oeffnetDialoge("BtnKollektorkreis1").size(), 1u);
  }
  for (const bool nachheizung : {false, true}) {
    for (const uint8_t vorrang : {uint8_t{0}, uint8_t{1}}) {
      SCOPED_TRACE(std::to_string(vorrang) + (nachheizung ? " with auxiliary heating" : ""));
      b1(nachheizung);
      parameter()[VorrangByte] = vorrang;
      EXPECT_EQ(zeige([&](TSASB_TypADlg& d) {
                  EXPECT_EQ(d.objectName().toStdString(), "TSASB_TypADlg");
                  EXPECT_EQ(!d.GroupBox1->isHidden(), nachheizung);
                  EXPECT_FALSE(d.GbSchwimmbad->isHidden());
                  EXPECT_TRUE(d.CBWWVorrang->isHidden());
                  d.BtnOK->click();
                }) % DialogParameterGeaendert,
                1);
      EXPECT_EQ(static_cast<int>(parameter()[VorrangByte]), static_cast<int>(vorrang));
    }
  }
}

TEST_F(SASBTypADlgTest, TheTableOpensTheDialogByName) {
  standin(false);
  std::vector<std::string> namen;
  SetzeDialogOeffner([&](QDialog& d) {
    namen.push_back(d.objectName().toStdString());
    return 2;
  });
  for (const char* dialog : {"TSASB_TypADlg", "TSATypADlg", "TSASB_mitWTDlg"}) {
    int32_t code = -10;
    EXPECT_TRUE(OeffneKomponentendialog(dialog, *anlage, code, nullptr)) << dialog;
    EXPECT_EQ(code, 2) << dialog;
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"TSASB_TypADlg", "TSATypADlg", "TSASB_mitWTDlg"}));
}

// The pool's group always, the exchanger's only with the pool's auxiliary
// heating; both on the components page with the type-A dialog's groups.
TEST_F(SASBTypADlgTest, TheExchangersGroupFollowsTheAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    standin(nachheizung);
    zeige([&](TSASB_TypADlg& d) {
      const int komponenten = d.PageControl1->indexOf(d.TabKomponenten);
      EXPECT_EQ(d.PageControl1->tabText(komponenten).toStdString(), "Komponenten");
      for (QWidget* gruppe : {static_cast<QWidget*>(d.GbSchwimmbad), static_cast<QWidget*>(d.GroupBox1),
                              static_cast<QWidget*>(d.gbLaden1), static_cast<QWidget*>(d.gbLaden2),
                              static_cast<QWidget*>(d.gbkollektorfeld)})
        EXPECT_TRUE(d.TabKomponenten->isAncestorOf(gruppe)) << gruppe->objectName().toStdString();
      EXPECT_EQ(d.GbSchwimmbad->title().toStdString(), "Schwimmbad");
      // The msgid; the German catalogue gives it its umlauts on screen.
      EXPECT_EQ(d.GroupBox1->title().toStdString(), "Externer WaErmeuEbertrager (NH-SB)");
      EXPECT_FALSE(d.GbSchwimmbad->isHidden());
      EXPECT_EQ(!d.GroupBox1->isHidden(), nachheizung);
      EXPECT_TRUE(d.CBWWVorrang->isHidden());
      // The new groups keep the type-A dialog's bold store caption.
      EXPECT_TRUE(d.gbLaden1->font().bold());
      d.BtnAbbruch->click();
    });
  }
}

// "Parameter" opens the pool's and the exchanger's own dialogs; without an
// exchanger its button opens nothing.
TEST_F(SASBTypADlgTest, ParameterOpensTheComponentsDialogs) {
  standin(true);
  for (const char* knopf : {"Button1", "Button2", "BtnKollektorkreis1", "BtnParameter2", "BtnParameter1"}) {
    SCOPED_TRACE(knopf);
    EXPECT_EQ(oeffnetDialoge(knopf), std::vector<std::string>{"stdkompdlg"});
  }
  standin(true, false);
  EXPECT_TRUE(oeffnetDialoge("Button2").empty());
  EXPECT_EQ(oeffnetDialoge("Button1"), std::vector<std::string>{"stdkompdlg"});
}

// The hidden hot-water priority keeps any stored byte through OK, and the
// auxiliary-heating byte stays as it was.
TEST_F(SASBTypADlgTest, OKKeepsTheHiddenPriorityAndTheAuxiliaryHeating) {
  for (const uint8_t vorrang : {uint8_t{0}, uint8_t{1}, uint8_t{7}}) {
    for (const bool nachheizung : {false, true}) {
      SCOPED_TRACE(std::to_string(vorrang) + (nachheizung ? " with auxiliary heating" : ""));
      TB1Standin& a = standin(nachheizung);
      a.Parameter[VorrangByte] = vorrang;
      zeige([&](TSASB_TypADlg& d) {
        EXPECT_EQ(d.CBWWVorrang->isChecked(), vorrang != 0);
        d.BtnOK->click();
      });
      EXPECT_EQ(static_cast<int>(a.Parameter[VorrangByte]), static_cast<int>(vorrang));
      EXPECT_EQ(a.Parameter[TSASB_TypADlg::NachheizungByte] != 0, nachheizung);
    }
  }
}

}  // namespace
