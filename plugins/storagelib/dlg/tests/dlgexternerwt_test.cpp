// The exchanger's dialog on an exchanger of its own: the values that follow
// from a run's power, a changed kA value, the silent check of mode 777 and
// the buffer-discharge layout.
#include "plugins/storagelib/dlg/dlgexternerwt.h"

#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"

namespace {

class DlgExternerWTTest : public KesselUmgebung {
 protected:
  void zeige(TexternerWTDlg& dialog) {
    BindeDialog(dialog, *wt, -10);
    dialog.show();
  }
  // Confirms the dialog without the user, as mode 777 does.
  std::string bestaetigeStill() {
    int32_t code = 777;
    std::string fehler;
    ZeigeexternerWTDlg(*wt, code, &fehler);
    return fehler;
  }
  TexternerWTdata& p() { return wt->Parameter; }
};

TEST_F(DlgExternerWTTest, BeforeAnyRunTheStoredValuesStayInEitherMode) {
  for (uint8_t spezifisch : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(int{spezifisch});
    p().Spezifisch = spezifisch;
    p().kAWert = 1234.5;
    p().dTlog = 7.25;
    EXPECT_EQ(bestaetigeStill(), "");
    EXPECT_EQ(p().kAWert, 1234.5);
    EXPECT_EQ(p().dTlog, 7.25);
    EXPECT_EQ(p().Spezifisch, spezifisch);
  }
}

TEST_F(DlgExternerWTTest, AfterARunTheDependentValueFollowsItsPower) {
  TexternerWTStart start;
  start.PMax = 20000;
  wt->initrechne(false, &start);
  p().dTlog = 4.0;
  TexternerWTDlg dialog;
  zeige(dialog);
  EXPECT_FALSE(dialog.NkAWert->isEnabled());
  EXPECT_DOUBLE_EQ(p().kAWert, 5000.0);
  EXPECT_FALSE(dialog.L_Pmax->text().isEmpty());
}

TEST_F(DlgExternerWTTest, AChangedKAValueEmptiesManufacturerAndType) {
  p().Spezifisch = 0;
  wt->getKennungPtr()->Hersteller = "Standard";
  wt->getKennungPtr()->Typ = "WT 25";
  TexternerWTDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.EHersteller->text().toStdString(), "Standard");
  dialog.NkAWert->SetWert(2000.0);  // as the user types it in the unit shown
  dialog.NkAWert->setModified(true);
  dialog.NkAWertExit();
  EXPECT_DOUBLE_EQ(p().kAWert, 2000.0);
  EXPECT_EQ(wt->getKennungPtr()->Hersteller.str(), "");
  EXPECT_EQ(wt->getKennungPtr()->Typ.str(), "");
  EXPECT_TRUE(dialog.EHersteller->text().isEmpty());
}

TEST_F(DlgExternerWTTest, ASilentCheckThatFailsNamesTheLibraryFile) {
  p().Spezifisch = 0;
  p().kAWert = 0;  // a fixed kA must be above 0
  wt->getKennungPtr()->Dateiname = "WT_Test.kom";
  EXPECT_EQ(bestaetigeStill(), "Fehler inWT_Test.kom");
  EXPECT_EQ(p().kAWert, 0.0);
}

TEST_F(DlgExternerWTTest, AsBufferDischargeStationOnlyAFixedKAIsOffered) {
  wt->setzeMarkierung(8);
  TexternerWTStart start;
  start.imWWBereiter = 1;
  start.PMax = 10000;
  wt->initrechne(false, &start);
  TexternerWTDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Pufferspeicherentladestation");
  EXPECT_TRUE(dialog.spezifisch->isHidden());
  EXPECT_TRUE(dialog.GroupBox2->isHidden());
  EXPECT_FALSE(dialog.spezifisch->isChecked());
  dialog.BtnOKClick();
  EXPECT_EQ(p().Spezifisch, 0);
}

}  // namespace
