// The boiler's dialog on a boiler of its own: the power modes and what they
// do to the boiler's names, the spread of each burner kind, the return
// mixing, the coupled efficiencies of the two heating-value bases, and the
// spreads that may not be 0.
#include "plugins/storagelib/dlg/dlgbrenner_mod.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "foundation/brennstoffe/brennstoffe.h"
#include "plugins/basis/brennstoffabruf.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/brennstoffspaltenbox.h"
#include "plugins/storagelib/dlg/tests/kesselumgebung.h"

namespace {

// Drives the dialog through its public widgets and handlers, and checks both what the widgets show
// and what lands in the boiler's parameter block. Each test first sets up the boiler, then calls
// zeige() to bind and show the dialog, works the controls and, where storing matters, ends with
// ok(). The boiler comes from the base fixture, so the dialog is created after the base set-up and
// destroyed before the base tear-down.
class DlgBrennerTest : public KesselUmgebung {
 protected:
  void SetUp() override {
    KesselUmgebung::SetUp();
    dialog = std::make_unique<TDlgBrenner_mod>();
  }
  void TearDown() override {
    dialog.reset();
    KesselUmgebung::TearDown();
  }
  void zeige() {
    BindeDialog(*dialog, *kessel, -10);
    dialog->show();
  }
  // OK pressed: true when the dialog took the values and closed.
  bool ok() {
    dialog->BtnOKClick();
    // Works only after zeige(): a dialog that was never shown is not visible either and would
    // count as accepted.
    return !dialog->isVisible();
  }
  TKomponentenKennung& kennung() { return *kessel->getKennungPtr(); }

  std::unique_ptr<TDlgBrenner_mod> dialog;
};

TEST_F(DlgBrennerTest, OnlyTheUsersSwitchOfThePowerModeRenamesOrEmpties) {
  kennung().Name = "Mein Kessel";
  kennung().Hersteller = "Nordlicht";
  kennung().Typ = "NL Oel 30";
  kessel->Parameter.LeistungSpezifisch = 0;
  zeige();
  EXPECT_TRUE(dialog->CBfest->isChecked());
  EXPECT_TRUE(dialog->Nnennleistung->isEnabled());
  EXPECT_FALSE(dialog->Edit1->isEnabled());
  EXPECT_EQ(kennung().Name.str(), "Mein Kessel");

  dialog->CBspezifisch->click();
  // The switch writes to the boiler at once; OK has not been pressed here.
  EXPECT_EQ(kessel->Parameter.LeistungSpezifisch, 1);
  EXPECT_EQ(kennung().Hersteller.str(), "");
  EXPECT_EQ(kennung().Typ.str(), "");
  EXPECT_EQ(kennung().Name.str(), "Mein Kessel");
  EXPECT_FALSE(dialog->Nnennleistung->isEnabled());

  // The first switch emptied both fields, so they are refilled to show that switching back leaves
  // them alone and replaces only the name.
  kennung().Hersteller = "Nordlicht";
  kennung().Typ = "NL Oel 30";
  dialog->CBfest->click();
  EXPECT_EQ(kessel->Parameter.LeistungSpezifisch, 0);
  EXPECT_EQ(kennung().Name.str(), "Zusatzheizung");
  EXPECT_EQ(kennung().Hersteller.str(), "Nordlicht");
  EXPECT_EQ(kennung().Typ.str(), "NL Oel 30");
  EXPECT_EQ(dialog->Ehersteller->text().toStdString(), "Nordlicht");
}

TEST_F(DlgBrennerTest, TheNominalSpreadComesFromTheEditOfTheBurnerKind) {
  struct Fall {
    const char* Art;
    QRadioButton* TDlgBrenner_mod::*Knopf;
    TNEdit* TDlgBrenner_mod::*Edit;
  };
  const Fall faelle[] = {{"einstufig", &TDlgBrenner_mod::rbeinstufig, &TDlgBrenner_mod::Nnennspreiz1},
                         {"zweistufig", &TDlgBrenner_mod::rbzweistufig, &TDlgBrenner_mod::Nnennspreiz2},
                         {"modulierend", &TDlgBrenner_mod::rbmodulierend, &TDlgBrenner_mod::Nnennspreiz3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.Art);
    // The dialog is new in each round but the boiler is the same, so every round starts from what
    // the one before stored.
    dialog = std::make_unique<TDlgBrenner_mod>();
    zeige();
    (dialog.get()->*f.Knopf)->click();
    // Only the edit under test gets 12; a spread read from one of the other two would come out as
    // 25.
    for (TNEdit* e : {dialog->Nnennspreiz1, dialog->Nnennspreiz2, dialog->Nnennspreiz3})
      e->setText(e == dialog.get()->*f.Edit ? "12" : "25");
    ASSERT_TRUE(ok());
    EXPECT_DOUBLE_EQ(kessel->Parameter.NennSpreizung, 12.0);
  }
  // The boiler has been through all three kinds, so a flag left over from an earlier round would
  // show in the sum.
  EXPECT_EQ(kessel->Parameter.Modulierend, 1);
  EXPECT_EQ(kessel->Parameter.Einstufig + kessel->Parameter.Zweistufig, 0);
}

TEST_F(DlgBrennerTest, AChangedMinimumReturnTemperatureIsStored) {
  zeige();
  EXPECT_FALSE(dialog->NRuecklauftemp->isEnabled());
  dialog->Checkruecklauf->click();
  EXPECT_TRUE(dialog->NRuecklauftemp->isEnabled());
  dialog->NRuecklauftemp->setText("55");
  ASSERT_TRUE(ok());
  EXPECT_EQ(kessel->Parameter.Ruecklaufbeimischung, 1);
  EXPECT_DOUBLE_EQ(kessel->Parameter.TMinRuecklauf, 55.0);
}

TEST_F(DlgBrennerTest, TheOtherBasisFollowsAnEfficiencyAndANewFuelKeepsTheUpperOnes) {
  // A fuel of the database whose stored upper heating value is 1.1 times
  // its lower one: kept as the boiler's own fuel, the last line.
  TBrennstoffRecord& b = kessel->Parameter.Brennstoff;
  // b refers to the boiler's own record, so the fuel must be in place before zeige() fills the
  // dialog.
  ASSERT_TRUE(HoleBrennstoffNachIndex(0, b));
  b.Brennwert = 1.1 * b.Heizwert;
  zeige();
  ASSERT_GT(dialog->ColumnComboBox1->count(), 1);
  ASSERT_EQ(dialog->ColumnComboBox1->currentIndex(), dialog->ColumnComboBox1->count() - 1);
  EXPECT_TRUE(dialog->NRL40->isEnabled());
  EXPECT_FALSE(dialog->NRL40_ho->isEnabled());
  EXPECT_TRUE(dialog->NRL40_ho->isHidden());

  dialog->NRL40->SetWert(1.0);
  dialog->WirkungsgradonChange();
  // The same heat over a heating value 1.1 times as large: 1.0 / 1.1 = 0.909.
  EXPECT_NEAR(dialog->NRL40_ho->GetWert(), 0.909, 5e-4);

  // Another fuel: the upper-basis values stay, the lower ones follow.
  const double ho = dialog->NRL40_ho->GetWert();
  // Needs the count above 1 checked earlier: with a single line, index 0 would be the boiler's own
  // fuel again.
  dialog->ColumnComboBox1->setCurrentIndex(0);
  dialog->ColumnComboBox1Change();
  const TBrennstoffObj* neu = dialog->ColumnComboBox1->Brennstoff();
  ASSERT_NE(neu, nullptr);
  EXPECT_DOUBLE_EQ(dialog->NRL40_ho->GetWert(), ho);
  // The conversion run backwards with the new fuel's ratio; at a ratio of 1.1, 0.909 would give
  // 1.0.
  EXPECT_NEAR(dialog->NRL40->GetWert(), ho * neu->Ho / neu->Hu, 5e-4);
  ASSERT_TRUE(ok());
  EXPECT_EQ(kessel->Parameter.Brennstoff.Name.str(), neu->Bezeichnung);
}

TEST_F(DlgBrennerTest, ASpreadOfZeroIsRefused) {
  zeige();
  const double vorher = kessel->Parameter.NennSpreizung;
  // Selects the burner kind whose spread is read from Nnennspreiz3, so the 0 is the value OK
  // checks.
  dialog->rbmodulierend->click();
  dialog->Nnennspreiz3->setText("0");
  EXPECT_FALSE(ok());
  EXPECT_FALSE(meldungen.Meldungen.empty());
  // A refused OK leaves the stored spread as it was.
  EXPECT_EQ(kessel->Parameter.NennSpreizung, vorher);
}

}  // namespace
