// The dialog of the collector field with two heat exchangers on a field made
// as the module manager makes it, owned by a stand-in system whose class
// name the test chooses: the loop speed control hidden for one system, the
// target temperature, the field's name, cancel, the flow conversions and the
// heating exchanger's labels.
#include "plugins/collectorlib/dlg/kollektorfeld2wtdlg.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/variantenfenster.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/dlg/tests/dialogumgebung.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

class TFenster : public TVariantenfenster {
 public:
  std::string Variantendatei() const override { return "Test.var"; }
  void MeldeKlimadatei(const std::string&) override {}
  void BeginneAltformatliste() override {}
  void MeldeAltformat(const std::string&) override {}
  void BeendeAltformatliste() override {}
  void UebernehmeParameterAuswahl(const TParameterAuswahl&) override {}
};

// Stands in for the owning system; only its class name matters here.
class TStellvertreter : public TStdKompNonUI {
 public:
  explicit TStellvertreter(const char* klasse) { Kennung.Klassenname = klasse; }
};

class Kollektorfeld2WTDlgTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = static_cast<TKollektorfelder2WT*>(FeldFabrik("", "TKollektorfelder2WT"));
    feld->init(true, "", &fenster, nullptr, 0, 0);
    feld->setzedefaultwerte(0, nullptr);
    feld->Parameter().MitWTHzg = 1;  // as after a run: the exchanger box is checked
    feld->setmyowner(&anlage);
    TKollektorfeld2WTKonfig konfig;
    konfig.WTOptionWW = WTOptionOhne;
    konfig.WTOptionHzg = WTOptionUnveraendert;
    feld->setparams(&konfig);
    RegistriereKollektordialoge();
  }
  void TearDown() override {
    feld->setmyowner(nullptr);
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeDialogOeffner({});
    SetzeUebersetzer({});
    EntferneKomponentendialoge();
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Opens the dialog through the field's showdialog, lets `pruefe` act on it
  // and closes it with the button; the result code.
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return ZeigeKomponentendialog<TKollektorfeld2WTDlg>(*feld, knopf, pruefe);
  }
  // The field as after a run on the stand-in loop's 10 m².
  void nachLauf() {
    ErsetzeDurchTestKreis(*feld, feld->Kollektorkreis());
    feld->initrechne(true, &flaeche);
  }
  std::vector<uint8_t> bytes() {
    const auto* b = reinterpret_cast<const uint8_t*>(&feld->Parameter());
    return {b, b + sizeof(TKollektorfeld2WTParameter)};
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TFenster fenster;
  TStellvertreter anlage{"TSAtypA_Hzg"};
  TKollektorfelder2WT* feld = nullptr;
  double flaeche = 0;
};

// Only the system class "Tsatypa_WThzg", spelt exactly so, hides the loop
// pump's speed control; its settings stay stored.
TEST_F(Kollektorfeld2WTDlgTest, HidesTheLoopSpeedControlForOneSystemOnly) {
  struct Fall {
    const char* klasse;
    bool sichtbar;
  };
  for (const Fall& f : {Fall{"Tsatypa_WThzg", false}, Fall{"TSAtypA_Hzg", true}, Fall{"TSATYPA_WTHZG", true}}) {
    SCOPED_TRACE(f.klasse);
    anlage.getKennungPtr()->Klassenname = f.klasse;
    feld->Parameter().Drehzahlgeregelt = 1;
    bool geoeffnet = false;
    zeige("BtnOK", [&](TKollektorfeld2WTDlg& d) {
      geoeffnet = true;
      EXPECT_EQ(!d.GroupBox4->isHidden(), f.sichtbar);
      EXPECT_EQ(!d.cBpdrehzahlgeregelt->isHidden(), f.sichtbar);
      EXPECT_TRUE(d.cBpdrehzahlgeregelt->isChecked());
      EXPECT_EQ(d.PageControl1->currentWidget(), d.TSKollektorkreis);
    });
    EXPECT_TRUE(geoeffnet);
    EXPECT_EQ(feld->Parameter().Drehzahlgeregelt, 1);
  }
}

// A relative target shows 0 in the absolute edit; choosing the other kind
// clears the edit of the kind left; OK stores only the chosen kind.
TEST_F(Kollektorfeld2WTDlgTest, ShowsZeroForTheTargetKindNotChosen) {
  feld->Parameter().SekDrehzahlgeregelt = 1;
  feld->Parameter().ZielAbsolut = 0;
  feld->Parameter().TZiel = 7.0;
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    EXPECT_TRUE(d.rbtssolplus->isChecked());
    EXPECT_DOUBLE_EQ(d.ntssolabs->GetWert(), 0.0);
    EXPECT_DOUBLE_EQ(d.ntssolplus->GetWert(), 7.0);
    EXPECT_TRUE(d.ntssolplus->isEnabled());
    EXPECT_FALSE(d.ntssolabs->isEnabled());
  });
  EXPECT_EQ(feld->Parameter().ZielAbsolut, 0);
  EXPECT_DOUBLE_EQ(feld->Parameter().TZiel, 7.0);
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    d.rbtssolabs->click();
    EXPECT_DOUBLE_EQ(d.ntssolplus->GetWert(), 0.0);
    d.ntssolabs->SetWert(55.0);
  });
  EXPECT_EQ(feld->Parameter().ZielAbsolut, 1);
  EXPECT_DOUBLE_EQ(feld->Parameter().TZiel, 55.0);
}

// The name edit shows the translated name: confirmed unchanged, the field
// keeps its stored name; a typed name is stored.
TEST_F(Kollektorfeld2WTDlgTest, KeepsTheStoredNameUnlessOneIsTyped) {
  SetzeUebersetzer([](std::string_view text) {
    if (text == "Anbindung Kollektorkreis") return std::string("Collector loop connection");
    return std::string(text);
  });
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) { EXPECT_EQ(d.Edit1->text(), "Collector loop connection"); });
  EXPECT_EQ(feld->getKennungPtr()->Name.str(), "Anbindung Kollektorkreis");
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) { d.Edit1->setText("Dachfeld"); });
  EXPECT_EQ(feld->getKennungPtr()->Name.str(), "Dachfeld");
}

// Cancel leaves the parameters and the name byte for byte as they were,
// whatever the controls showed.
TEST_F(Kollektorfeld2WTDlgTest, CancelLeavesTheFieldByteEqual) {
  feld->Parameter().TZiel = 6.25;
  const std::vector<uint8_t> vorher = bytes();
  const std::string name = feld->getKennungPtr()->Name.str();
  EXPECT_EQ(zeige("BtnAbbruch",
                  [](TKollektorfeld2WTDlg& d) {
                    d.Edit1->setText("anders");
                    d.ndtein->SetWert(12.0);
                    d.chdrehzahlgeregelt->click();
                    d.rbwasser->click();
                  }),
            2);
  EXPECT_EQ(bytes(), vorher);
  EXPECT_EQ(feld->getKennungPtr()->Name.str(), name);
}

// The flows convert between fixed and per area with the area of the last
// run; before any run the choice goes back and the flow stays.
TEST_F(Kollektorfeld2WTDlgTest, ConvertsTheFlowsOnlyWithACollectorArea) {
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    QRadioButton* fest = d.rgfestspez1->findChild<QRadioButton*>("rgfestspez1_fest");
    ASSERT_NE(fest, nullptr);
    fest->click();
    EXPECT_TRUE(d.RB_spez1_Kollektor->isChecked());
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
  });
  EXPECT_EQ(feld->Parameter().VolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(feld->Parameter().Volumenstrom, 40.0);

  nachLauf();
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    EXPECT_DOUBLE_EQ(d.Kollektorflaeche(), 10.0);
    d.RB_spez2_fest->click();
    EXPECT_DOUBLE_EQ(d.nsvolumenstrom->GetWert(), 350.0);
    d.RB_spez1_fest->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 400.0);
    d.RB_spez1_Kollektor->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
  });
  EXPECT_EQ(feld->Parameter().SekVolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(feld->Parameter().SekVolumenstrom, 350.0);
  EXPECT_EQ(feld->Parameter().VolumenstromSpezifisch, 1);
}

// The exchanger group shows the heating exchanger of place 2 (manufacturer
// as stored, type translated); without a heating exchanger the page goes.
TEST_F(Kollektorfeld2WTDlgTest, ShowsTheHeatingExchangerOrNoPage) {
  TKomponentenKennung& wt = *feld->WaermetauscherHzg()->getKennungPtr();
  wt.Hersteller = "Standard";
  wt.Typ = "Plattenwaermetauscher";
  SetzeUebersetzer([](std::string_view text) {
    if (text == "Standard") return std::string("Default");
    if (text == "Plattenwaermetauscher") return std::string("Plate exchanger");
    return std::string(text);
  });
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSSpeicheranbindung)));
    EXPECT_EQ(d.lhersteller1->text(), "Standard");
    EXPECT_EQ(d.ltyp1->text(), "Plate exchanger");
    EXPECT_TRUE(d.lkennwerte1->isHidden());
  });
  TKollektorfeld2WTKonfig konfig;
  konfig.WTOptionHzg = WTOptionOhne;
  feld->setparams(&konfig);
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSSpeicheranbindung)));
    EXPECT_FALSE(d.CBmitWT->isChecked());
  });
  EXPECT_EQ(feld->Parameter().MitWTWW, 0);
}

// The secondary pumps' speed control enables its group; the loop pump's
// box is stored on its own and leaves its group enabled.
TEST_F(Kollektorfeld2WTDlgTest, StoresBothSpeedControlsOnTheirOwn) {
  zeige("BtnOK", [](TKollektorfeld2WTDlg& d) {
    EXPECT_FALSE(d.gbdrehzahlgeregelt->isEnabled());
    d.chdrehzahlgeregelt->click();
    EXPECT_TRUE(d.gbdrehzahlgeregelt->isEnabled());
    d.cBpdrehzahlgeregelt->click();
    EXPECT_TRUE(d.GroupBox4->isEnabled());
    d.Ndpmin->SetWert(0.4);
    d.NTPsollplus->SetWert(12.0);
  });
  const TKollektorfeld2WTParameter& p = feld->Parameter();
  EXPECT_EQ(p.SekDrehzahlgeregelt, 1);
  EXPECT_EQ(p.Drehzahlgeregelt, 1);
  EXPECT_DOUBLE_EQ(p.MinVolumen, 0.4);
  EXPECT_DOUBLE_EQ(p.TSollPlus, 12.0);
}

}  // namespace
