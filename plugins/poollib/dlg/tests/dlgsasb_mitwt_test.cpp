// The pool-system dialog on the bundled example "Schwimmbad B6", loaded
// through the plug-ins with the dialog libraries of the program folder, and
// on a stand-in pool system with boiler and external heat exchanger whose
// class and auxiliary-heating byte the test chooses (the system with heat
// exchanger as its dialog sees it).
#include "plugins/poollib/dlg/dlgsasb_mitwt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/brennstoffe.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/basis/tests/attrappe.h"
#include "plugins/basis/tests/testanlage.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/poollib/dlg/dlgsasb_ohnewt.h"

namespace {

// A pool system with weather, collector field, pool, boiler and external
// heat exchanger (stand-ins), a 40-byte parameter block with the
// auxiliary-heating byte, opening the pool-system dialog.
class TPoolanlageStandin : public TTestAnlage {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TTestAnlage::init(voll, name, fenster, owner, x, y);
    Parameterblock = Parameter.data();
    Kennung.Parametergroesse = static_cast<int32_t>(Parameter.size());
  }
  void showdialog(int32_t& code, void* daten) override {
    OeffneKomponentendialog("TSASB_mitWTDlg", *this, code, daten);
  }
  void haenge(TAbstractKomp* k, const std::string& name) {
    ++Pfade().Urkompindex;
    k->init(true, name, nullptr, this, 0, 0);
    fuegeUnterkomponenteHinzu(k);
    setzekomponenten();
  }
  std::array<uint8_t, 40> Parameter{};
};

class SASBmitWTDlgTest : public AnlagenDlgUmgebung<TSASB_mitWTDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel("Tsasb_ohneWT");
    ASSERT_TRUE(anlage) << "no example of the pool system";
  }
  TStdSA& system() { return dynamic_cast<TStdSA&>(*anlage); }
  // The stand-in under that class; `nachheizung` is its byte 10.
  TPoolanlageStandin& standin(const char* klasse, bool nachheizung) {
    auto* a = new TPoolanlageStandin;
    anlage.reset(a);
    a->init(true, "Becken mit Kessel", &fenster, nullptr, 0, 0);
    a->getKennungPtr()->Klassenname = klasse;
    a->Parameter[TSASB_mitWTDlg::NachheizungByte] = nachheizung ? 1 : 0;
    auto* wetter = new TAttrappe("Wetter", "TWetter", {});
    a->haenge(wetter, "Standard");
    wetter->getKennungPtr()->Typ = "Testwetter 45 N";
    a->haenge(new TAttrappe("kollektorfelderSB1", "TKollektorfelderSB1", {}), "");
    a->haenge(new TAttrappe("Schwimmbad", "TSchwimmbad", {}), "Schwimmbad");
    auto* kessel = new TAttrappe("Kessel", "Tbrenner_mod", {});
    a->haenge(kessel, "Kessel im Keller mit Speicherladung");
    kessel->getKennungPtr()->Hersteller = "Kesselbau";
    kessel->getKennungPtr()->Typ = "Brennwertkessel/Gas/Wandgeraet 24 kW";
    a->haenge(new TAttrappe("externerWT", "TexternerWt", {}), "Schwimmbadladekreis WaErmetauscher");
    return *a;
  }
  TAbstractKomp* platz(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
};

TEST_F(SASBmitWTDlgTest, TheTableOpensBothDialogsByName) {
  std::vector<std::string> namen;
  SetzeDialogOeffner([&](QDialog& d) {
    namen.push_back(d.objectName().toStdString());
    return 2;
  });
  for (const char* dialog : {"TSAsb_ohneWTDlg", "TSASB_mitWTDlg"}) {
    int32_t code = -10;
    EXPECT_TRUE(OeffneKomponentendialog(dialog, *anlage, code, nullptr)) << dialog;
    EXPECT_EQ(code, 2);
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"TSAsb_ohneWTDlg", "TSASB_mitWTDlg"}));
}

// The example's pool system: its own dialog, without boiler and exchanger,
// the weather's type beside its button, and what OK takes over.
TEST_F(SASBmitWTDlgTest, NameAndPlantRoomTemperatureBecomeTheSystems) {
  const std::string wettertyp = platz(0)->getKennungPtr()->Typ.str();
  struct Fall {
    const char* name;
    double temperatur;
  };
  for (const Fall& f : {Fall{"Freibad Süd", 14.5}, Fall{"Im Frost", -5.0}, Fall{"Null", 0.0}}) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(zeige([&](TSASB_mitWTDlg& d) {
                EXPECT_EQ(d.objectName().toStdString(), "TSAsb_ohneWTDlg");
                EXPECT_TRUE(d.gbLaden2->isHidden());
                EXPECT_TRUE(d.gbWaermetauscher->isHidden());
                EXPECT_FALSE(d.gbSchwimmbad->isHidden());
                EXPECT_EQ(d.lwetter->text().toStdString(), wettertyp);
                EXPECT_EQ(d.PageControl1->currentIndex(), 0);
                EXPECT_EQ(d.PageControl1->tabText(1).toStdString(), "Komponenten");
                d.Edit1->setText(QString::fromStdString(f.name));
                verlasse(*d.numgebungstemphzg, f.temperatur);
                d.BtnOK->click();
              }) % DialogParameterGeaendert,
              1);
    EXPECT_EQ(anlage->getKennungPtr()->Name.str(), f.name);
    double temperatur = 0;
    std::memcpy(&temperatur, parameter().data(), sizeof temperatur);
    EXPECT_DOUBLE_EQ(temperatur, f.temperatur);
  }
}

// A system without a heat generator of its own counts its savings against
// the reference heater: the box is ticked and fixed (a stored "no" stays
// until OK), otherwise the panel follows the box.
TEST_F(SASBmitWTDlgTest, TheReferenceIsFixedWithoutAuxiliaryHeating) {
  struct Fall {
    const char* name;
    const char* klasse;  // nullptr: the example's pool system
    bool nachheizung, fest, gruppen;
  };
  for (const Fall& f : {Fall{"B6", nullptr, false, true, false},
                        Fall{"B6.1 without auxiliary heating", "Tsasb_mitWT", false, true, false},
                        Fall{"B6.2 with auxiliary heating", "TSASB_MITWT", true, false, true},
                        Fall{"another pool system", "TSAsb_anders", true, true, true}}) {
    SCOPED_TRACE(f.name);
    if (f.klasse != nullptr) standin(f.klasse, f.nachheizung);
    system().Systemdatenblock().Referenzflag = 0;
    for (const bool ok : {false, true}) {
      zeige([&](TSASB_mitWTDlg& d) {
        EXPECT_EQ(!d.gbLaden2->isHidden(), f.gruppen);
        EXPECT_EQ(!d.gbWaermetauscher->isHidden(), f.gruppen);
        EXPECT_EQ(d.CBReferenzgewaehlt->isChecked(), f.fest);
        EXPECT_EQ(d.CBReferenzgewaehlt->isEnabled(), !f.fest);
        for (int klick = 0; klick < 3; ++klick) {
          EXPECT_EQ(d.NReferenznutzungsgrad->isEnabled(), d.CBReferenzgewaehlt->isChecked());
          EXPECT_EQ(d.ColumnComboBox1->isEnabled(), d.CBReferenzgewaehlt->isChecked());
          d.CBReferenzgewaehlt->click();  // a disabled box ignores it
        }
        (ok ? d.BtnOK : d.BtnAbbruch)->click();
      });
      // Three clicks leave a free box ticked too.
      EXPECT_EQ(system().Systemdatenblock().Referenzflag, ok ? 1 : 0) << (ok ? "OK" : "cancel");
    }
  }
}

// The fuel list holds the database's fuels; the one chosen lands in the
// system block as the fuel record, all of it. Untouched, the block stays.
TEST_F(SASBmitWTDlgTest, TheChosenFuelLandsInTheSystemBlock) {
  static_assert(sizeof(TBrennstoffRecord) == 2367);
  TSystemdaten& s = system().Systemdatenblock();
  const TBrennstoffRecord vorher = s.Referenzbrennstoff;
  const auto datenbank = LadeBrennstoffliste();
  ASSERT_GT(datenbank->Anzahl(), 1);
  TBrennstoffRecord erwartet = vorher;
  std::string gewaehlt;
  for (const bool waehlen : {false, true}) {
    zeige([&](TSASB_mitWTDlg& d) {
      auto& box = static_cast<TBrennstoffSpaltenbox&>(*d.ColumnComboBox1);
      std::set<std::string> guids;
      for (int i = 0; i < box.count(); ++i) {
        box.setCurrentIndex(i);
        guids.insert(box.Brennstoff()->Guid);
      }
      for (int i = 0; i < datenbank->Anzahl(); ++i) EXPECT_TRUE(guids.count(datenbank->Objekt(i)->Guid)) << i;
      // The last fuel of the database other than the kept one.
      int neu = box.count() - 1;
      box.setCurrentIndex(neu);
      if (box.Brennstoff()->Guid == vorher.Guid.str()) box.setCurrentIndex(--neu);
      if (waehlen) {
        emit box.activated(neu);
        UebertrageBrennstoff(*box.Brennstoff(), erwartet);
        gewaehlt = box.Brennstoff()->Guid;
      }
      d.BtnOK->click();
    });
    SCOPED_TRACE(waehlen ? "chosen" : "untouched");
    EXPECT_EQ(std::memcmp(&s.Referenzbrennstoff, waehlen ? &erwartet : &vorher, sizeof vorher), 0);
  }
  EXPECT_EQ(s.Referenzbrennstoff.Guid.str(), gewaehlt);
  EXPECT_NE(gewaehlt, vorher.Guid.str());
}

TEST_F(SASBmitWTDlgTest, TheHeatingValueChoiceIsTheSystemBlocks) {
  TSystemdaten& s = system().Systemdatenblock();
  for (const uint8_t hu : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{hu});
    s.BezugHu = hu;
    zeige([&](TSASB_mitWTDlg& d) {
      EXPECT_EQ(d.huhoauswahl->findChild<QRadioButton*>("RB_BezugHu")->isChecked(), hu == 1);
      d.huhoauswahl->findChild<QRadioButton*>(hu == 1 ? "RB_BezugHo" : "RB_BezugHu")->click();
      d.BtnOK->click();
    });
    EXPECT_EQ(s.BezugHu, hu == 1 ? 0 : 1);
  }
}

// The boiler's texts, a shipped boiler chosen in its place, and a choice
// given up that changes nothing.
TEST_F(SASBmitWTDlgTest, ChoosingAShippedBoilerReplacesTheBoiler) {
  standin("Tsasb_mitWT", true);
  TAbstractKomp* vorher = platz(3);
  const std::string datei = std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/Boiler/StandardGaskessel  - 30.kom";
  ASSERT_TRUE(std::filesystem::is_regular_file(datei)) << datei;
  zeige([&](TSASB_mitWTDlg& d) {
    EXPECT_EQ(d.lhersteller2->text().toStdString(), "Kesselbau");
    // 36 and 35 characters cut to 30: a path keeps its last folders, a
    // name its first characters.
    EXPECT_EQ(d.ltyp2->text().toStdString(), ".../Gas/Wandgeraet 24 kW");
    EXPECT_EQ(d.lbezeichner2->text().toStdString(), "Kessel im Keller mit Speicherl");
    d.PageControl1->setCurrentIndex(1);
    EXPECT_FALSE(d.findChild<QLabel*>("lkennwerte2")->isVisible());

    ladedialogAufruf.Antwort.clear();  // given up
    d.btnauswaehlen2->click();
    EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Boiler/");
    EXPECT_EQ(ladedialogAufruf.Gruppe, "Kessel");
    EXPECT_EQ(platz(3), vorher);
    EXPECT_EQ(d.lbezeichner2->text().toStdString(), "Kessel im Keller mit Speicherl");

    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen2->click();
    EXPECT_EQ(d.lhersteller2->text().toStdString(), "Standard");
    EXPECT_EQ(d.ltyp2->text().toStdString(), "Gaskessel  - 30");
    EXPECT_EQ(d.lbezeichner2->text().toStdString(), platz(3)->getKennungPtr()->Name.str());
    d.BtnOK->click();
  });
  ASSERT_NE(platz(3), vorher);
  const TKomponentenKennung& neu = *platz(3)->getKennungPtr();
  EXPECT_EQ(neu.Klassengruppe.str(), "Kessel");
  EXPECT_EQ(neu.Typ.str(), "Gaskessel  - 30");
  EXPECT_EQ(neu.Hersteller.str(), "Standard");
}

// "Parameter" opens the component's own dialog through the dialog opener.
TEST_F(SASBmitWTDlgTest, ParameterOpensTheComponentsDialogs) {
  EXPECT_EQ(oeffnetDialoge("Button1"), std::vector<std::string>{"TSchwimmbadDlg"});
  EXPECT_EQ(oeffnetDialoge("BtnKollektorfeld").size(), 1u);
  standin("Tsasb_mitWT", true);
  for (const char* knopf : {"Button1", "BtnKollektorfeld", "BtnParameter2", "Button2", "SPWetter"}) {
    SCOPED_TRACE(knopf);
    EXPECT_EQ(oeffnetDialoge(knopf), std::vector<std::string>{"stdkompdlg"});
  }
}

}  // namespace
