// The dialog of the bundled example's collector field, opened through the
// field's showdialog as the windowed program opens it.
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dlg/kollektorfelddlg.h"
#include "plugins/collectorlib/kollektorfelder1.h"

namespace {

class KollektorfeldDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    // As the variant window leaves a system after loading it: configured
    // for a run (the example's system takes the field without heat exchanger).
    bool bereit = true;
    anlage->vorausrechne(nullptr, bereit, nullptr);
  }
  TKollektorfelder1& feld() { return dynamic_cast<TKollektorfelder1&>(unter("kollektorfelder1")); }
  TKollektorfeldParameter& p() { return feld().Parameter(); }
  std::vector<uint8_t> bytes() {
    const auto* b = reinterpret_cast<const uint8_t*>(&p());
    return {b, b + sizeof(TKollektorfeldParameter)};
  }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return zeigeDialog<TKollektorfeldDlg>(feld(), knopf, pruefe);
  }
  // The dialog on the field with another exchanger option than the
  // example's system gave it.
  template <typename Pruefe>
  int32_t zeigeMitOption(int32_t option, const char* knopf, Pruefe pruefe) {
    TKollektorfeldDlg dialog;
    dialog.SetzeWTOption(option);
    BindeDialog(dialog, feld(), -10);
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      d.show();
      pruefe(dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    const int32_t code = ZeigeModal(dialog);
    SetzeDialogOeffner(alt);
    return code;
  }
  // The field as after a run on `flaeche` m² of collectors.
  void nachLauf(double flaeche) {
    bool bereit = true;
    feld().vorausrechne(nullptr, bereit, nullptr);
    feld().initrechne(true, &m_flaeche);
    m_flaeche = flaeche;
  }

 private:
  double m_flaeche = 0;
};

// Leaving the switching differences keeps the switch-on difference at least
// 2 K, the switch-off difference at least 1 K and 1 K below it.
TEST_F(KollektorfeldDlgTest, SwitchingDifferencesKeepTheirMinimaAndTheirGap) {
  struct Fall {
    double ein, aus;
    bool einVerlassen;  // else ndtaus1 was left
    double einDanach, ausDanach;
    const char* meldung;  // "" none
  };
  const Fall faelle[] = {
      {1, 0.5, true, 2, 0.5, "Minimum = 2"},
      {8, 8, true, 8, 7, "Ausschaltkriterium angepaSZt!"},
      {8, 7, false, 8, 7, ""},
      {8, 7.5, false, 8.5, 7.5, "Einschaltkriterium angepaSZt!"},
      {8, 0.5, false, 8, 1, "Minimum = 1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.ein) + " " + std::to_string(f.aus));
    meldungen.Nachrichten.clear();
    zeige("BtnAbbruch", [&](TKollektorfeldDlg& d) {
      d.ndtein->SetWert(f.ein);
      d.ndtaus1->SetWert(f.aus);
      verlasse(f.einVerlassen ? *d.ndtein : *d.ndtaus1, f.einVerlassen ? f.ein : f.aus);
      EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), f.einDanach);
      EXPECT_DOUBLE_EQ(d.ndtaus1->GetWert(), f.ausDanach);
    });
    if (*f.meldung == 0) {
      EXPECT_TRUE(meldungen.Nachrichten.empty());
    } else {
      ASSERT_FALSE(meldungen.Nachrichten.empty());
      EXPECT_EQ(meldungen.Nachrichten.front(), f.meldung);
    }
  }
}

// The example's system has no heat exchanger: the store page is hidden and
// the box is stored off; a fixed heat exchanger stores it on.
TEST_F(KollektorfeldDlgTest, TheExchangerOptionSetsTheBoxAndThePage) {
  ASSERT_EQ(feld().WTOption(), WTOptionOhne);
  p().MitWT = 1;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSSpeicheranbindung)));
    EXPECT_FALSE(d.CBmitWT->isChecked());
  });
  EXPECT_EQ(p().MitWT, 0);
  zeigeMitOption(WTOptionMit, "BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSSpeicheranbindung)));
    EXPECT_TRUE(d.CBmitWT->isChecked());
    EXPECT_FALSE(d.CBmitWT->isEnabled());
  });
  EXPECT_EQ(p().MitWT, 1);
}

// Cancel puts back what showing the dialog stored (the box from the
// option); OK without an edit reports changed parameters, because the
// stored bytes differ from those before the opening.
TEST_F(KollektorfeldDlgTest, CancelIsByteEqualAndOkReportsWhatShowingChanged) {
  p().MitWT = 1;
  const std::vector<uint8_t> vorher = bytes();
  EXPECT_EQ(zeige("BtnAbbruch", [](TKollektorfeldDlg&) {}), 2);
  EXPECT_EQ(bytes(), vorher);
  EXPECT_EQ(zeige("BtnOK", [](TKollektorfeldDlg&) {}), DialogParameterGeaendert + 1);
  EXPECT_EQ(p().MitWT, 0);
  // Opened again unchanged: nothing to report.
  EXPECT_EQ(zeige("BtnOK", [](TKollektorfeldDlg&) {}), 1);
}

TEST_F(KollektorfeldDlgTest, ARelativeTargetShowsADefaultAbsoluteOneAndStoresOnlyItself) {
  p().Drehzahlgeregelt = 1;
  p().ZielAbsolut = 0;
  p().TZiel = 12.0;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_TRUE(d.rbtssolplus->isChecked());
    EXPECT_DOUBLE_EQ(d.ntssolabs->GetWert(), 60.0);
    EXPECT_FALSE(d.ntssolabs->isEnabled());
    EXPECT_TRUE(d.ntssolplus->isEnabled());
  });
  EXPECT_EQ(p().ZielAbsolut, 0);
  EXPECT_DOUBLE_EQ(p().TZiel, 12.0);
}

TEST_F(KollektorfeldDlgTest, WithoutSpeedControlMatchedFlowAndSensorSwitchingGoOff) {
  p().Drehzahlgeregelt = 1;
  p().MatchedFlowAngeboten = 1;
  p().MatchedFlow = 1;
  p().Fuehlerumschaltung = 1;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_TRUE(d.cbMatchflow->isChecked());
    EXPECT_TRUE(d.AdvNSWDT->isEnabled());
    d.cBdrehzahlgeregelt->click();
    EXPECT_FALSE(d.cbMatchflow->isChecked());
    EXPECT_FALSE(d.AdvNSWDT->isEnabled());
    EXPECT_FALSE(d.gbdrehzahlgeregelt->isEnabled());
  });
  EXPECT_EQ(p().Drehzahlgeregelt, 0);
  EXPECT_EQ(p().MatchedFlow, 0);
  EXPECT_EQ(p().Fuehlerumschaltung, 0);
  EXPECT_EQ(p().MatchedFlowAngeboten, 1);  // never the dialog's
}

TEST_F(KollektorfeldDlgTest, SensorSwitchingStoredOffStaysHidden) {
  p().Drehzahlgeregelt = 1;
  p().Fuehlerumschaltung = 0;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_TRUE(d.CBFuehlerumschaltung->isHidden());
    EXPECT_TRUE(d.PanFuehlerumschaltung->isHidden());
  });
  EXPECT_EQ(p().Fuehlerumschaltung, 0);
}

TEST_F(KollektorfeldDlgTest, TheSystemTSAPW3StoresAPumpWithoutSpeedControl) {
  p().Drehzahlgeregelt = 1;
  TKomponentenKennung& anlage = *feld().getmyowner()->getKennungPtr();
  const std::string klasse = anlage.Klassenname.str();
  anlage.Klassenname = "TSAPW_3";
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_TRUE(d.cBdrehzahlgeregelt->isHidden());
    EXPECT_TRUE(d.gbdrehzahlgeregelt->isHidden());
  });
  anlage.Klassenname = klasse;
  EXPECT_EQ(p().Drehzahlgeregelt, 0);
}

TEST_F(KollektorfeldDlgTest, TheLoopFlowConvertsWithTheCollectorAreaOfTheLastRun) {
  p().Volumenstrom = 40.0;
  p().VolumenstromSpezifisch = 1;
  nachLauf(10.0);
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    ASSERT_DOUBLE_EQ(d.Kollektorflaeche(), 10.0);
    d.RB_spez1_fest->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 400.0);
    EXPECT_EQ(d.npvolumenstrom->AFormelZeichen(), TFormelstring::Vpunkt);
    d.RB_spez1_Kollektor->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
    d.RB_spez1_fest->click();
  });
  EXPECT_EQ(p().VolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(p().Volumenstrom, 400.0);
}

// Before the first run the area is 0: the choice goes back and the flow
// stays as it was.
TEST_F(KollektorfeldDlgTest, BeforeTheFirstRunTheFlowIsNotConverted) {
  p().Volumenstrom = 40.0;
  p().VolumenstromSpezifisch = 1;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    ASSERT_DOUBLE_EQ(d.Kollektorflaeche(), 0.0);
    d.RB_spez1_fest->click();
    EXPECT_TRUE(d.RB_spez1_Kollektor->isChecked());
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
  });
  EXPECT_EQ(p().VolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(p().Volumenstrom, 40.0);
}

TEST_F(KollektorfeldDlgTest, WaterAloneClearsTheGlycolAndShowsWatersHeatCapacity) {
  p().Glykolanteil = 0.4;
  zeige("BtnOK", [](TKollektorfeldDlg& d) {
    EXPECT_NEAR(d.nspezwkap->GetWert(), 0.4 * 2700 + 0.6 * 4180, 5);  // shown with four digits
    d.rbwasser->click();
    EXPECT_FALSE(d.nprozglyk->isEnabled());
    EXPECT_NEAR(d.nspezwkap->GetWert(), 4180, 1e-6);
  });
  EXPECT_DOUBLE_EQ(p().Glykolanteil, 0.0);
}

}  // namespace
