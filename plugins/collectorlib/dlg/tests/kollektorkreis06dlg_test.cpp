// The dialog of a new target-temperature loop in the bundled example's
// system, made through the module manager and opened through the loop's
// showdialog as the windowed program opens it.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dlg/kollektorkreis06dlg.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

class Kollektorkreis06DlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    TAbstractKomp* k = ErzeugeKomponente("Kollektorkreis06", "TKollektorkreis06");
    ASSERT_NE(k, nullptr);
    k->init(true, "", anlage->getFensterHandleRef(), anlage.get(), 0, 0);
    kreis.reset(k);
  }
  void TearDown() override {
    kreis.reset();
    BeispielUmgebung::TearDown();
  }
  TKollektorkreis06& kk() { return dynamic_cast<TKollektorkreis06&>(*kreis); }
  TKollektorkreis06Parameter& p() { return kk().Parameter(); }
  // The loop's collectors make up `flaeche` m² of reference area.
  void mitFlaeche(double flaeche) {
    auto& kollkreis = dynamic_cast<TKollkreis&>(*kk().Kollektorkreis());
    kollkreis.Parameter().Anzahl = 1.0;
    kollkreis.Parameter().Anzahl = flaeche / kollkreis.Bezugsflaeche();
    ASSERT_NEAR(kk().Bezugsflaeche(), flaeche, 1e-12);
  }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe, int32_t code = -10) {
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      auto* dialog = dynamic_cast<TKollektorkreis06Dlg*>(&d);
      if (dialog == nullptr) return 1;
      d.show();
      pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    kk().showdialog(code, nullptr);
    SetzeDialogOeffner(alt);
    return code;
  }
  static bool seiteSichtbar(TKollektorkreis06Dlg& d, QWidget* seite) {
    return d.PageControl1->isTabVisible(d.PageControl1->indexOf(seite));
  }

  TKomponentenPlatz kreis;
};

// 1 K as switch-on difference becomes the minimum of 2 K, and the
// switch-off difference of 3 K follows to 1 K below it.
TEST_F(Kollektorkreis06DlgTest, KeepsTheSwitchingDifferencesApart) {
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    d.ndtaus1->SetWert(3.0);
    verlasse(*d.ndtein, 1.0);
    EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), 2.0);
    EXPECT_DOUBLE_EQ(d.ndtaus1->GetWert(), 1.0);
  });
  ASSERT_EQ(meldungen.Nachrichten.size(), 2u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Minimum = 2");
  EXPECT_EQ(meldungen.Nachrichten[1], "Ausschaltkriterium angepaSZt!");
  EXPECT_EQ(p().DTEin, 2.0);
  EXPECT_EQ(p().DTAus, 1.0);
}

TEST_F(Kollektorkreis06DlgTest, ConvertsTheFlowWithTheReferenceArea) {
  mitFlaeche(12.5);
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    ASSERT_DOUBLE_EQ(d.Bezugsflaeche(), 12.5);
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
    d.RB_spez1_fest->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 500.0);
    EXPECT_EQ(d.npvolumenstrom->AFormelZeichen(), TFormelstring::Vpunkt);
    d.RB_spez1_Kollektor->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
    d.RB_spez2_fest->click();
    EXPECT_DOUBLE_EQ(d.nsvolumenstrom->GetWert(), 500.0);
  });
  EXPECT_EQ(p().VolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(p().Volumenstrom, 40.0);
  EXPECT_EQ(p().SekVolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(p().SekVolumenstrom, 500.0);
}

// A loop without collectors does not offer the conversion.
TEST_F(Kollektorkreis06DlgTest, OffersNoConversionWithoutReferenceArea) {
  dynamic_cast<TKollkreis&>(*kk().Kollektorkreis()).Parameter().Anzahl = 0.0;
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    EXPECT_FALSE(d.RB_spez1_fest->isEnabled());
    EXPECT_FALSE(d.RB_spez2_Kollektor->isEnabled());
  });
  EXPECT_EQ(p().VolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(p().Volumenstrom, 40.0);
}

// In station mode the station box replaces the flow and the pages of the
// exchanger and the control; "Vorschlag" takes the larger station only above
// 20 m².
TEST_F(Kollektorkreis06DlgTest, ProposesTheStationByTheReferenceArea) {
  kk().seturkompdata(DatenIdSolarstation, nullptr);
  struct Fall {
    double flaeche;
    uint8_t station;
  };
  for (const Fall f : {Fall{20.0, 0}, Fall{20.5, 1}}) {
    SCOPED_TRACE(f.flaeche);
    mitFlaeche(f.flaeche);
    zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
      EXPECT_FALSE(d.GBSolarstation->isHidden());
      EXPECT_TRUE(d.GBVolumenstrom->isHidden());
      EXPECT_FALSE(seiteSichtbar(d, d.TSNetzanbindung));
      EXPECT_FALSE(seiteSichtbar(d, d.TSRegelung));
      d.AdvGlowButton1->click();
    });
    EXPECT_EQ(p().Station, f.station);
  }
}

// Without station mode the station box is hidden; without exchanger the
// page of the exchanger too; the top-charging box stays hidden and keeps
// the stored flag.
TEST_F(Kollektorkreis06DlgTest, ShowsThePagesOfTheWayOfWorking) {
  p().Toplade = 1;
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    EXPECT_TRUE(d.GBSolarstation->isHidden());
    EXPECT_TRUE(seiteSichtbar(d, d.TSNetzanbindung));
    EXPECT_TRUE(d.cbtopladefunktion->isHidden());
    EXPECT_TRUE(d.Panventrixtopladeregelung->isHidden());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), "Kollektorkreis WaErmetauscher");
  });
  EXPECT_EQ(p().Toplade, 1);
  kk().seturkompdata(DatenIdKreisOhneWT, nullptr);
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) { EXPECT_FALSE(seiteSichtbar(d, d.TSNetzanbindung)); });
}

// The manufacturer's control variant has no speed-controlled pump.
TEST_F(Kollektorkreis06DlgTest, TheManufacturersControlStoresAPumpWithoutSpeedControl) {
  p().Drehzahlgeregelt = 1;
  kk().seturkompdata(DatenIdHerstellerregelung, nullptr);
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    EXPECT_TRUE(d.cBdrehzahlgeregelt->isHidden());
    EXPECT_FALSE(d.cBdrehzahlgeregelt->isChecked());
    EXPECT_TRUE(d.gbRegelung->isHidden());
  });
  EXPECT_EQ(p().Drehzahlgeregelt, 0);
}

TEST_F(Kollektorkreis06DlgTest, SpeedControlEnablesItsGroupAndTheTargetChoice) {
  p().Drehzahlgeregelt = 0;
  p().ZielAbsolut = 1;
  zeige("BtnOK", [](TKollektorkreis06Dlg& d) {
    EXPECT_FALSE(d.nsminvol->isEnabled());
    d.cBdrehzahlgeregelt->click();
    EXPECT_TRUE(d.nsminvol->isEnabled());
    EXPECT_TRUE(d.ntssolabs->isEnabled());
    EXPECT_FALSE(d.ntssolplus->isEnabled());
    d.rbtssolplus->click();
    EXPECT_TRUE(d.ntssolplus->isEnabled());
    EXPECT_FALSE(d.ntssolabs->isEnabled());
  });
  EXPECT_EQ(p().Drehzahlgeregelt, 1);
  EXPECT_EQ(p().ZielAbsolut, 0);
}

// showdialog's code -99 opens the dialog for the parameter variation.
TEST_F(Kollektorkreis06DlgTest, OpensForTheVariationWithCodeMinus99) {
  bool variation = false;
  zeige("BtnAbbruch", [&](TKollektorkreis06Dlg& d) { variation = d.Variationsmodus(); }, -99);
  EXPECT_TRUE(variation);
  zeige("BtnAbbruch", [&](TKollektorkreis06Dlg& d) { variation = d.Variationsmodus(); });
  EXPECT_FALSE(variation);
}

}  // namespace
