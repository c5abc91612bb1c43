// The dialog of the gravity loop on a loop made as the module manager makes
// it, opened through its showdialog: the switching differences' minima and
// gap, the fluid and its heat capacity, and what OK stores.
#include "plugins/collectorlib/dlg/kollschwerkraftdlg.h"

#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

// Runs each test on a fresh gravity loop: SetUp builds it, zeige opens its dialog and closes it
// with a named button, and the tests then read the stored parameters from feld.
class KollSchwerkraftDlgTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    // Installed before the component is made and handed back in TearDown, so the factory of other
    // tests is not left replaced.
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = static_cast<TKollSchwerkraft*>(FeldFabrik("", "TKollSchwerkraft"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
    feld->setzedefaultwerte(0, nullptr);
    RegistriereKollektordialoge();
  }
  // Undoes SetUp from the inside out: the component goes while its factory and the units are still
  // in place, and the base fixture is torn down last.
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // The opener stands in for the user: it shows the dialog, runs pruefe on it while it is open,
  // then clicks the button with the object name knopf. The return value is the code showdialog
  // leaves, not the bare dialog result.
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    SetzeDialogOeffner([&](QDialog& d) {
      auto* dialog = dynamic_cast<TKollSchwerkraftDlg*>(&d);
      if (dialog == nullptr) return 1;
      d.show();
      pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    // No test expects -10, so a showdialog that leaves the code untouched fails the comparisons.
    int32_t code = -10;
    feld->showdialog(code, nullptr);
    // The opener captures pruefe and knopf by reference and must not outlive this call.
    SetzeDialogOeffner({});
    return code;
  }
  // Imitates typing a value and leaving the edit: the value alone is not enough, as the modified
  // mark and editingFinished are set by hand here without any focus change.
  static void verlasse(TNEdit& edit, double wert) {
    edit.SetWert(wert);
    edit.setModified(true);
    emit edit.editingFinished();
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  // Owned by the fixture and released in TearDown.
  TKollSchwerkraft* feld = nullptr;
};

TEST_F(KollSchwerkraftDlgTest, ShowsTheLoopPageWithoutTheFieldsChoices) {
  zeige("BtnAbbruch", [](TKollSchwerkraftDlg& d) {
    EXPECT_EQ(d.objectName(), "TKollSchwerkraftDlg");
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSKollektorkreis);
    EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSSpeicheranbindung)));
    EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSRegelung)));
    EXPECT_FALSE(d.RB_spez1_fest->isVisible());
    EXPECT_FALSE(d.rbdtausspr->isVisible());
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
    EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), 8.0);
    EXPECT_DOUBLE_EQ(d.ndtaus1->GetWert(), 3.0);
  });
}

// Leaving the switching differences keeps the switch-on difference at least
// 2 K, the switch-off difference at least 1 K and 1 K below it.
TEST_F(KollSchwerkraftDlgTest, SwitchingDifferencesKeepTheirMinimaAndTheirGap) {
  struct Fall {
    double ein, aus;
    bool einVerlassen;  // else ndtaus1 was left
    double einDanach, ausDanach;
    const char* meldung;  // "" none
  };
  // The edit just left keeps its value and the other gives way. 8 and 8 have no gap: leaving
  // switch-on lowers switch-off to 7, while leaving switch-off at 7.5 raises switch-on to 8.5. In
  // the first case 1 becomes 2, and 0.5 stays because the gap of 1.5 suffices.
  const Fall faelle[] = {
      {1, 0.5, true, 2, 0.5, "Minimum = 2"},
      {8, 8, true, 8, 7, "Ausschaltkriterium angepaSZt!"},
      {8, 7.5, false, 8.5, 7.5, "Einschaltkriterium angepaSZt!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.ein) + " " + std::to_string(f.aus));
    // Cleared per case so that front() below is this case's own message.
    meldungen.Nachrichten.clear();
    zeige("BtnOK", [&](TKollSchwerkraftDlg& d) {
      d.ndtein->SetWert(f.ein);
      d.ndtaus1->SetWert(f.aus);
      // Both values are set beforehand, but just one edit is left, which decides the direction of
      // the adjustment.
      verlasse(f.einVerlassen ? *d.ndtein : *d.ndtaus1, f.einVerlassen ? f.ein : f.aus);
      EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), f.einDanach);
      EXPECT_DOUBLE_EQ(d.ndtaus1->GetWert(), f.ausDanach);
    });
    ASSERT_FALSE(meldungen.Nachrichten.empty());
    EXPECT_EQ(meldungen.Nachrichten.front(), f.meldung);
    if (f.ausDanach < 1) continue;  // OK refuses a value below its edit's minimum
    EXPECT_DOUBLE_EQ(feld->Parameter().DTEin, f.einDanach);
    EXPECT_DOUBLE_EQ(feld->Parameter().DTAus, f.ausDanach);
  }
}

TEST_F(KollSchwerkraftDlgTest, WaterAloneClearsTheGlycolAndShowsWatersHeatCapacity) {
  zeige("BtnOK", [](TKollSchwerkraftDlg& d) {
    EXPECT_TRUE(d.rbwasserglykol->isChecked());
    EXPECT_NEAR(d.nspezwkap->GetWert(), 3588, 5);  // 0.4 x 2,700 + 0.6 x 4,180, shown with four digits
    d.rbwasser->click();
    EXPECT_DOUBLE_EQ(d.nprozglyk->GetWert(), 0.0);
    EXPECT_FALSE(d.nprozglyk->isEnabled());
    EXPECT_NEAR(d.nspezwkap->GetWert(), 4180, 1e-6);
  });
  EXPECT_DOUBLE_EQ(feld->Parameter().Glykolanteil, 0.0);
  // Opens on what the first OK stored, so the water choice must come back from the component.
  zeige("BtnOK", [](TKollSchwerkraftDlg& d) {
    EXPECT_TRUE(d.rbwasser->isChecked());
    d.rbwasserglykol->click();
    EXPECT_TRUE(d.nprozglyk->isEnabled());
  });
}

// The flow is edited per m² and stored as it is; cancel keeps the block.
TEST_F(KollSchwerkraftDlgTest, OkStoresTheFlowPerAreaAndCancelKeepsTheBlock) {
  // Cancel yields 2, and the 70 entered in the dialog must not reach the parameters.
  EXPECT_EQ(zeige("BtnAbbruch", [](TKollSchwerkraftDlg& d) { verlasse(*d.npvolumenstrom, 70.0); }), 2);
  EXPECT_DOUBLE_EQ(feld->Parameter().Volumenstrom, 40.0);
  EXPECT_EQ(zeige("BtnOK", [](TKollSchwerkraftDlg& d) {
              EXPECT_EQ(d.npvolumenstrom->AFormelZeichen(), TFormelstring::spezVpunkt);
              verlasse(*d.npvolumenstrom, 70.0);
            }),
            DialogParameterGeaendert + 1);
  EXPECT_DOUBLE_EQ(feld->Parameter().Volumenstrom, 70.0);
  // With nothing edited, OK yields the plain 1 without DialogParameterGeaendert added.
  EXPECT_EQ(zeige("BtnOK", [](TKollSchwerkraftDlg&) {}), 1);
}

}  // namespace
