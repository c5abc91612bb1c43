// The hot-water tank dialog: the volume, kA and height computations on their
// own, and the dialog on tanks of each kind in component and library mode.
#include "plugins/storagelib/dlg/wwspeicherdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/storagelib/dlg/wwspeicherdlgwerte.h"
#include "plugins/storagelib/hzgpuffersp.h"
#include "plugins/storagelib/wwspbiv.h"
#include "plugins/storagelib/wwspmon.h"

namespace {

TEST(WWSpeicherDlgWerte, VolumeFollowsItsSpecificValuesAndBack) {
  TWWVolumenlage spezifisch;
  spezifisch.Spezifisch = spezifisch.C = spezifisch.D = true;
  spezifisch.A = 5;
  spezifisch.W = 0.2;
  // 0.04 x 5 + 0.6 x 0.2 = 0.32 m³: 320 litres round down to 300.
  EXPECT_NEAR(RechneVolumen(spezifisch, {0, 0.04, 0.6}).V, 0.3, 1e-12);

  TWWVolumenlage fest;
  fest.C = fest.D = true;
  fest.A = 5;
  fest.W = 0.15;
  fest.hWToRL = 0.6;
  EXPECT_DOUBLE_EQ(SolarAnteil(0.6), 0.55);
  EXPECT_DOUBLE_EQ(SolarAnteil(0.05), 0.5);
  // Backwards from 0.3 m³: the solar share of 0.55 leaves 0.165 m³ for 5 m² of collector, 0.033
  // each, and the other 0.135 m³ over W = 0.15 gives 0.9.
  const TWWVolumen v = RechneVolumen(fest, {0.3, 0, 0});
  EXPECT_DOUBLE_EQ(v.a, 0.033);
  EXPECT_DOUBLE_EQ(v.w, 0.9);
  EXPECT_DOUBLE_EQ(v.V, 0.3);

  fest.D = false;
  fest.A = 0;  // no collector area: the per-area value stays
  EXPECT_DOUBLE_EQ(RechneVolumen(fest, {0.3, 0.07, 0.5}).a, 0.07);
  // The volume comes in m³ and counts in litres: 1200 / 300 = 4, and 4 x 300 = 1200 on the way
  // back. A volume of 0 gives 0 instead of a division by zero.
  EXPECT_DOUBLE_EQ(ProLiter(1200, 0.3), 4);
  EXPECT_DOUBLE_EQ(AusProLiter(4, 0.3), 1200);
  EXPECT_DOUBLE_EQ(ProLiter(1200, 0), 0);
}

TEST(WWSpeicherDlgWerte, ExchangerHeightsMustBeInOrder) {
  struct Fall {
    bool bivalent, C, D, X, B;
    TWWHoehen h;
    bool geordnet;
  };
  // Heights stand in the order lower return, lower flow, upper return, upper flow, and must rise
  // from one to the next. C brings the lower pair into the check, D the upper one; in the fifth
  // case D alone is set, so 0.7 above 0.6 decides.
  const Fall faelle[] = {
      {true, true, true, false, false, {0.05, 0.5, 0.6, 0.95}, true},
      {true, true, true, false, false, {0.05, 0.5, 0.4, 0.95}, false},  // upper return below lower flow
      {true, true, true, true, false, {0.05, 0.5, 0.4, 0.3}, true},     // heated by the rod: lower pair only
      {false, true, false, false, false, {0.5, 0.05, 0.9, 0.1}, false},
      {false, false, true, false, false, {0.9, 0.1, 0.7, 0.6}, false},
      {false, false, true, false, true, {0.9, 0.1, 0.7, 0.6}, true},    // a burner has no upper exchanger
  };
  for (size_t i = 0; i < std::size(faelle); ++i) {
    const Fall& f = faelle[i];
    EXPECT_EQ(HoehenGeordnet(f.bivalent, f.C, f.D, f.X, f.B, f.h), f.geordnet) << i;
  }
  // An all lower-case name still counts as monovalent; a class the library has no kind for gives
  // 0.
  EXPECT_EQ(WWSpeicherBibliotheksart("twwspmon"), 1);
  EXPECT_EQ(WWSpeicherBibliotheksart("THVspbiv"), 2);
  EXPECT_EQ(WWSpeicherBibliotheksart("ThzgPuffersp"), 3);
  EXPECT_EQ(WWSpeicherBibliotheksart("TSpeicher03"), 0);
}

// SetUp() makes the dialog, neu() the tank, and zeigeDialog() binds the two, so neu() has to come
// before zeigeDialog().
class WWSpeicherDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek/");
    dialog = std::make_unique<TStdWWSpeicherDlg>();
  }
  void TearDown() override {
    // The dialog goes first, since it's bound to the tank.
    dialog.reset();
    speicher.reset();
    DlgUmgebung::TearDown();
  }
  // A tank of the class; with `imSystem` it belongs to a variant window.
  template <typename T>
  TStdWWSpeicher& neu(bool imSystem) {
    speicher = std::make_unique<T>();
    // The window given here is what tells a tank of a system from one of the library; without it
    // the dialog opens in library mode.
    speicher->init(true, "Speicher", imSystem ? &fenster : nullptr, nullptr, 0, 0);
    return *speicher;
  }
  void zeigeDialog() {
    BindeDialog(*dialog, *speicher, 0);
    // show() instead of a modal run, so that the test goes on and can press the buttons itself.
    dialog->show();
  }
  bool seiteSichtbar(QWidget* seite) const {
    return dialog->PageControl1->isTabVisible(dialog->PageControl1->indexOf(seite));
  }

  std::unique_ptr<TStdWWSpeicher> speicher;
  std::unique_ptr<TStdWWSpeicherDlg> dialog;
};

TEST_F(WWSpeicherDlgTest, HeatingBufferInTheLibraryShowsNoAuxiliaryHeating) {
  neu<THzgPufferSp>(false);
  zeigeDialog();
  EXPECT_EQ(dialog->Bibliotheksart(), 3);
  for (QWidget* w : std::initializer_list<QWidget*>{dialog->gbSolTemp, dialog->gbNH, dialog->chzirkulation,
                                                    dialog->NVolumenspez_proz, dialog->gbwtanschlussnh,
                                                    dialog->gbNachheizung})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_TRUE(seiteSichtbar(dialog->TabSheet3));
  EXPECT_FALSE(dialog->gbKF->isHidden());
  EXPECT_FALSE(dialog->gbUmlenkventil->isHidden());
  EXPECT_FALSE(seiteSichtbar(dialog->TSHeizstab));
}

TEST_F(WWSpeicherDlgTest, ATankWithoutConnectionsHasAFixedVolume) {
  neu<TWWspbiv>(true).setzeRolle({});
  // Stored as specific on purpose: with no connections the dialog must fall back to the fixed
  // volume and hide the choice, whatever the record says.
  speicher->Parameter().VolumenSpezifisch = 1;
  zeigeDialog();
  EXPECT_TRUE(dialog->rbfest->isChecked());
  EXPECT_TRUE(dialog->rbfest->isHidden());
  EXPECT_TRUE(dialog->rbspezifisch->isHidden());
  EXPECT_FALSE(seiteSichtbar(dialog->TabSheet3));
}

TEST_F(WWSpeicherDlgTest, RefusesExchangerHeightsOutOfOrder) {
  neu<TWWspbiv>(true);
  zeigeDialog();
  // Starts from the first page, so that the jump to the page with the heights can be seen.
  dialog->PageControl1->setCurrentIndex(0);
  dialog->nHWToRL->SetWert(0.4);  // below the lower flow at 0.5
  dialog->BtnOKClick();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet5);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "UEberpruEfen Sie die AnschluSZhoEhen der WaErmetauscher!");
  dialog->nHWToRL->SetWert(0.6);
  dialog->BtnOKClick();
  EXPECT_FALSE(dialog->isVisible());
}

// A height past its soft limit is asked about once on OK, however many
// checks look at it; "No" keeps the value and closes.
TEST_F(WWSpeicherDlgTest, AHeightPastItsLimitIsAskedAboutOnce) {
  neu<TWWspbiv>(true);
  zeigeDialog();
  // SetWert() takes the displayed unit, so the inner maximum is converted by Angezeigt() before a
  // step of 0.01 takes it past the limit.
  dialog->nHWToVL->SetWert(dialog->nHWToVL->Kern().Angezeigt(dialog->nHWToVL->Kern().Maximum()) + 0.01);
  // Two answers wait although one question is expected, so a repeated question shows up in the
  // count below.
  meldungen.Antworten = {mrNo, mrNo};
  dialog->BtnOKClick();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WWSpeicherDlgTest, AHeatingRodThatIsNotAllowedStaysSo) {
  // Besides off and on there is the value 2, a rod that isn't allowed; OK must hand it back
  // unchanged rather than turn it into a yes or no.
  neu<TWWspbiv>(true).Parameter().HStabVorhanden = 2;
  zeigeDialog();
  EXPECT_FALSE(seiteSichtbar(dialog->TSHeizstab));
  dialog->BtnOKClick();
  EXPECT_EQ(speicher->Parameter().HStabVorhanden, 2);
}

TEST_F(WWSpeicherDlgTest, SpecificVolumeIsOneStoreOfNoProduct) {
  neu<TWWspbiv>(true);
  speicher->Parameter().AnzahlSpeicher = 3;
  speicher->getKennungPtr()->Hersteller = "Sol";
  speicher->getKennungPtr()->Typ = "X";
  zeigeDialog();
  EXPECT_EQ(dialog->Nanzahlspeicher->GetWert(), 3);
  dialog->rbspezifisch->click();
  EXPECT_EQ(dialog->Nanzahlspeicher->GetWert(), 1);
  EXPECT_TRUE(dialog->eHersteller->text().isEmpty());
  EXPECT_TRUE(dialog->eTyp->text().isEmpty());
  EXPECT_TRUE(dialog->NVolumenspez_proqm->isEnabled());
  EXPECT_FALSE(dialog->NVolumenfest->isEnabled());
}

TEST_F(WWSpeicherDlgTest, MonovalentStoresGoToTheirOwnLibraryFolder) {
  neu<TWWspmon>(false);
  zeigeDialog();
  EXPECT_EQ(dialog->Bibliotheksordner(), pfad("bibliothek/") + "Mono_DHW_Tank/");
  EXPECT_EQ(dialog->Bibliotheksart(), 1);
}

TEST_F(WWSpeicherDlgTest, CancelLeavesTheStoreAsItWasAndOkReportsTheBurnerHeight) {
  neu<TWWspbiv>(true).Parameter().BrennerHoehe = 0.5;  // no burner: the dialog shows 0.1
  // Copies taken before the dialog is bound, so that a write during opening would show in the
  // comparison as well.
  const TWWSpeicherParameter vorher = speicher->Parameter();
  const TKomponentenKennung kennung = *speicher->getKennungPtr();
  zeigeDialog();
  dialog->BtnAbbruchClick();
  EXPECT_EQ(std::memcmp(&vorher, &speicher->Parameter(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kennung, speicher->getKennungPtr(), sizeof kennung), 0);

  dialog = std::make_unique<TStdWWSpeicherDlg>();
  zeigeDialog();
  dialog->BtnOKClick();
  // Nothing was typed, yet the result carries the change flag on top of OK: showing 0.1 for a tank
  // without a burner alters the stored 0.5.
  EXPECT_EQ(dialog->result(), DialogParameterGeaendert + DialogOK);
  EXPECT_DOUBLE_EQ(speicher->Parameter().BrennerHoehe, 0.1);
}

TEST_F(WWSpeicherDlgTest, CheckModeConfirmsWithoutAWindowLeft) {
  neu<TWWspbiv>(true);
  int32_t code = TStdWWSpeicher::PruefModus;
  ZeigeStdWWSpeicherDlg(*speicher, code, nullptr);
  // The remainder strips the change flag, which may be added to the code, and leaves the button.
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == "TStdWWSpeicherDlg");
}

}  // namespace
