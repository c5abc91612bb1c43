// The economy dialog on a system block set up as the worked case of the
// economy calculation (wirtschaftsbeispiel.h), in a units table with kWh and the euro: results,
// the financing test, loans, questions, the grid, defaults, fuel units,
// Cancel and the report.
#include "foundation/ui/brennstoffe/wirtpardlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <cstring>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/berichte/tests/merkendeanzeige.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/brennstoffe/wirtschaftlichkeit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/testkomponenten.h"
#include "foundation/tests/wirtschaftsbeispiel.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/qttext.h"

namespace {

// Energy in kWh of 1000 Wh and prices per kWh; power in W; the other
// quantities the dialog shows in their base units.
constexpr const char* Einheiten =
    "G\tTest\n"
    "F\tEbren\tEnergie\t9\t-3\nx\tkWh\t1000\t0\n"
    "F\tKehrwertEbren\tpro Energie\t9\t-3\nx\tkWh\t0.001\t0\n"
    "F\tPel\tLeistung\t9\t-3\nx\tW\t1\t0\n"
    "F\tPP\tAnteil\t9\t-3\nx\t%\t0.01\t0\n"
    "F\tKehrwertF\tpro FlaEche\t9\t-3\nx\tmQUU\t1\t0\n"
    "F\tEel\tStrom\t9\t-3\nx\tWh\t1\t0\n"
    "F\tLiter\tVolumen\t9\t-6\nx\tmQUUU\t1\t0\n"
    "F\tGew\tMasse\t9\t-3\nx\tkg\t1\t0\n"
    "F\tEbrenGas\tGas\t9\t-3\nx\tWh\t1\t0\n"
    "F\tKehrwertEbrenGas\tpro Gas\t9\t-3\nx\tWh\t1\t0\n"
    "F\tKehrwertEel\tpro Strom\t9\t-3\nx\tWh\t1\t0\n"
    "F\tKehrwertLiter\tpro Liter\t9\t-3\nx\tmQUUU\t1\t0\n"
    "F\tKehrwertqm\tpro Kubikmeter\t9\t-3\nx\tmQUUU\t1\t0\n"
    "F\tKehrwertGew\tpro Masse\t9\t-3\nx\tkg\t1\t0\n";

// Runs the real dialog on a block the fixture owns. The dialog writes into that block while values
// are typed, so a test types through tippe and reads the outcome from w() without pressing OK.
class WirtParDlgTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    // Units table, number format and currency are set before oeffne builds the dialog, because the
    // shown texts depend on all three.
    schreibe(pfad("units/einheiten.txt"), Einheiten);
    Pfade().Einheitenpfad = pfad("units/");
    SetzeZahlenformat(TZahlenformat::Deutsch());
    SetzeWaehrungstext("€");
    anlage.init(true, "Testanlage", nullptr, nullptr, 0, 0);
    anlage.Block = Wirtschaftsbeispiel(1000);
  }
  void TearDown() override {
    // The dialog works on the fixture's block and goes first. After it the path and the number
    // format are put back, so that later tests do not inherit them.
    dialog.reset();
    Pfade().Einheitenpfad.clear();
    SetzeZahlenformat(TZahlenformat::Englisch());
    BenutzerUmgebung::TearDown();
  }

  TWirtParDlg& oeffne() {
    // A second call builds the new dialog before the old one is destroyed, and pointers to the old
    // dialog's controls are then dangling.
    dialog = std::make_unique<TWirtParDlg>(nullptr, anlage, anlage.Block, projekt);
    dialog->FormShow();
    return *dialog;
  }
  TAdvNEdit& edit(const char* name) const { return *dialog->findChild<TAdvNEdit*>(name); }
  // Setting the text acts as a change while typing. The edit is not left by it, so whatever hangs
  // on leaving has to be triggered by emitting OnExit.
  void tippe(const char* name, const char* text) const { edit(name).Edit().setText(text); }
  std::string ergebnis(const char* name) const { return StdText(dialog->findChild<QLabel*>(name)->text()); }
  std::string seite() const {
    return StdText(dialog->findChild<QTabWidget*>("PageControl1")->currentWidget()->objectName());
  }
  TWirtschaftlichkeitsdaten& w() { return anlage.Block.Wirtschaftlichkeit; }

  TTestSystem anlage;
  Projekt projekt;
  std::unique_ptr<TWirtParDlg> dialog;
};

TEST_F(WirtParDlgTest, WorkedCaseShowsNetPresentValueHeatPriceAndAnnuity) {
  oeffne();
  EXPECT_EQ(ergebnis("LabelKapitalwert"), "18.839 €");
  // The block holds the price per Wh and the table gives per kWh the factor 0.001, so a stored
  // 0.00035 shows as 0.35.
  EXPECT_EQ(ergebnis("LabelWaermepreis"), "0,35 €/kWh");
  // 20,000 times an annuity factor of about 0.06415, which is what 2.5 % over 20 years gives,
  // makes 1,283 a year.
  EXPECT_EQ(ergebnis("LabelAnnuitaetInvestitionen"), "1.283 €/a");
  EXPECT_EQ(ergebnis("LabelInvestitionenSumme"), "20.000 [€]");
  EXPECT_EQ(ergebnis("LabelEinsparungSumme"), "2.000 €/a");
  auto& grid = *dialog->findChild<QTableWidget*>("GridHilfsenergie");
  ASSERT_EQ(grid.rowCount(), 1);
  EXPECT_EQ(StdText(grid.item(0, 0)->text()), "Pumpe, Kollektorkreis");
  // Column 3 holds the yearly running cost, which the dialog fills from the results; the user
  // cannot edit it.
  EXPECT_EQ(StdText(grid.item(0, 3)->text()), "15");
  EXPECT_EQ(StdText(grid.horizontalHeaderItem(3)->text()), "Betriebskosten[€/a]");
  EXPECT_EQ(edit("NEKapitalzins").Edit().text(), "2,5");
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(WirtParDlgTest, FinancingAboveTheInvestmentsIsRefusedOnItsPage) {
  oeffne();
  // 104 percent still passes and 106 does not, so the limit applied lies a little above the full
  // investment.
  tippe("NEFoerderungProzent", "104");
  EXPECT_DOUBLE_EQ(w().FoerderungProzent, 104);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  tippe("NEFoerderungProzent", "106");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Die FoErderung muSZ kleiner sein als die Investitionen!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(seite(), "TabInvestitionen");
  EXPECT_DOUBLE_EQ(w().FoerderungProzent, 106);  // the value stays

  // Allowed by itself, so no message is added here. With the loan it is 10,000 and 12,000 against
  // an investment of 20,000, and the second message blames the sum.
  tippe("NEFoerderungProzent", "50");
  tippe("NEKreditbetrag", "12000");
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text,
            "Die Summe aus FoErderung und Fremdkapital muSZ kleiner sein als die Investionen!");
  EXPECT_EQ(seite(), "TabFremdfinanzierung");
}

TEST_F(WirtParDlgTest, AnEnteredLoanRateGivesItsInterest) {
  oeffne();
  tippe("NEKreditbetrag", "10000");
  // 1,200 a year over 10 years pay back 12,000 for the 10,000 borrowed, which corresponds to an
  // interest of about 3.46 %.
  dialog->findChild<QSpinBox*>("SpinLaufzeit")->setValue(10);
  dialog->findChild<QRadioButton*>("RBRate")->click();
  EXPECT_TRUE(edit("NEKreditrate").isEnabled());
  EXPECT_FALSE(edit("NEKreditzins").isEnabled());
  tippe("NEKreditrate", "1200");
  EXPECT_EQ(edit("NEKreditzins").Edit().text(), "3,46");
  // The block keeps the unrounded interest while the edit shows two decimals, hence a tolerance of
  // half the last shown digit.
  EXPECT_NEAR(w().Kredite[0].Zins, 3.46, 0.005);
  EXPECT_EQ(w().Kredite[0].RateGegeben, 1);
  // Only the start is checked, as the amount follows after the colon.
  EXPECT_EQ(StdText(dialog->findChild<QTabBar*>("TabKredite")->tabText(0)).find("Kredit 1:"), 0u);

  // The second loan starts empty; the first keeps what was entered.
  dialog->findChild<QTabBar*>("TabKredite")->setCurrentIndex(1);
  EXPECT_EQ(edit("NEKreditbetrag").GetWert(), 0.0);
  EXPECT_DOUBLE_EQ(w().Kredite[0].Betrag, 10000);
}

TEST_F(WirtParDlgTest, ChangingASimulatedValueAsksFirst) {
  oeffne();
  meldungen.Antworten = {mrNo};
  tippe("NESolarertrag", "5000");
  // The block counts in Wh and the edit shows kWh, so the typed 5000 stands for 5,000,000 and the
  // stored 4,000,000 shows as 4000.
  EXPECT_DOUBLE_EQ(w().Solarertrag, 4'000'000);  // not taken before the answer
  // The question comes when the edit is left, which the test has to signal itself.
  emit edit("NESolarertrag").OnExit();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text.find("Wollen Sie wirklich den solaren Ertrag aEndern?"), 0u);
  EXPECT_EQ(w().ErtragGeaendert, 0);
  // After No the edit is filled from the block again and drops the typed number.
  EXPECT_DOUBLE_EQ(edit("NESolarertrag").GetWert(), 4'000'000);

  meldungen.Antworten = {mrYes};
  tippe("NESolarertrag", "5000");
  emit edit("NESolarertrag").OnExit();
  EXPECT_EQ(w().ErtragGeaendert, 1);
  EXPECT_DOUBLE_EQ(w().Solarertrag, 5'000'000);
  const std::string label = edit("NESolarertrag").AAEinheitenlabeltext();
  // The suffix is 12 characters long, counting its leading space.
  EXPECT_EQ(label.substr(label.size() - 12), " (geaEndert)");
}

TEST_F(WirtParDlgTest, ALetterInTheGridIsRefusedAndTheGridRefilled) {
  oeffne();
  auto& grid = *dialog->findChild<QTableWidget*>("GridHilfsenergie");
  grid.item(0, 2)->setText("100");
  EXPECT_DOUBLE_EQ(w().Hilfsenergie[0].Leistung, 100);
  // 100 W over 1000 hours are 100 kWh and cost 30 € at 0.30 € per kWh, twice the 15 € of the
  // worked case.
  EXPECT_EQ(StdText(grid.item(0, 3)->text()), "30");
  grid.item(0, 1)->setText("x");
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "nee nee");
  // The item is fetched again, because refilling the grid replaces its items.
  EXPECT_EQ(StdText(grid.item(0, 1)->text()), "1000");
  EXPECT_DOUBLE_EQ(w().Hilfsenergie[0].Stunden, 1000);
}

TEST_F(WirtParDlgTest, DefaultsComeFromAnEmptyProgramIni) {
  w() = {};
  // A zeroed Art would count as a slot in use; a negative one marks the slot as empty, so the grid
  // starts without rows.
  for (THilfsenergie& h : w().Hilfsenergie) h.Art = -1;
  anlage.Block.Brennstoff2.Kosten = 0.07;
  oeffne();
  dialog->findChild<QPushButton*>("BtnStandardwerte")->click();
  EXPECT_EQ(double{w().Lebensdauer}, 20);
  EXPECT_EQ(double{w().Kapitalzins}, 2.5);
  EXPECT_EQ(double{w().PreissteigerungEnergie}, 3);
  EXPECT_EQ(double{w().PreissteigerungBetrieb}, 1.5);
  EXPECT_EQ(double{w().InvestitionSpezifisch}, 2000);
  EXPECT_EQ(double{w().Strompreis}, 0.3);
  // The fuel price is taken from the Kosten of the block's fuel, set to 0.07 above.
  EXPECT_EQ(double{w().Brennstoffpreis}, 0.07);
  EXPECT_EQ(edit("NELebensdauer").GetWert(), 20);
}

TEST_F(WirtParDlgTest, FuelSavingsFollowTheFuelUnit) {
  anlage.Block.Brennstoff2.Mengeneinheit = "l";
  w().Brennstoffeinsparung = 1234.56789;
  oeffne();
  // The table shows volume in cubic metres, so 1234.56789 litres appear as about 1.2346.
  EXPECT_NEAR(edit("NEBrennstoffeinsparung").GetWert(), 1.23456789, 1e-6);
  dialog->OKClick();
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(double{w().Brennstoffeinsparung}, 1234.56789);

  // Any other unit: neither savings nor price are taken back.
  anlage.Block.Brennstoff2.Mengeneinheit = "Sack";
  // Confirmed in advance, so that it is the unknown unit, and not a missing confirmation, that
  // keeps the typed savings out.
  w().BrennstoffeinsparungGeaendert = 1;
  oeffne();
  tippe("NEBrennstoffeinsparung", "1");
  tippe("NEBrennstoffpreis", "9");
  dialog->OKClick();
  EXPECT_EQ(double{w().Brennstoffeinsparung}, 1234.56789);
  // 2 is the price the worked case starts with; the typed 9 is dropped.
  EXPECT_EQ(double{w().Brennstoffpreis}, 2);
  EXPECT_DOUBLE_EQ(w().Einsparung, 0);
}

// The run stores the electric savings in kWh; the shipped table shows
// electric energy from J. 250 kWh at 0.3 per kWh save 75 a year.
TEST_F(WirtParDlgTest, ElectricSavingsShowInKWhAndAreTakenBackInKWh) {
  std::filesystem::copy_file(std::string(QUEL_EINHEITENTABELLEN) + "/QuelDefaultEinheiten.txt",
                             pfad("units/einheiten.txt"), std::filesystem::copy_options::overwrite_existing);
  anlage.Block.Stromeinsparung = 250.123456789;
  oeffne();
  // The edit rounds to two decimals, which is why the stored digits must not be read back from its
  // text.
  EXPECT_EQ(edit("NEStromeinsparung").Edit().text(), "250,12");
  EXPECT_EQ(edit("NEStromeinsparung").AAEinheitenlabeltext(), "kWh/a");
  EXPECT_EQ(ergebnis("LabelStromeinsparwert"), "75 €/a");

  meldungen.Antworten = {mrYes};
  tippe("NEStromeinsparung", "300");
  emit edit("NEStromeinsparung").OnExit();
  EXPECT_EQ(anlage.Block.StromeinsparungGeaendert, 1);
  EXPECT_DOUBLE_EQ(anlage.Block.Stromeinsparung, 300);
  EXPECT_EQ(ergebnis("LabelStromeinsparwert"), "90 €/a");

  // Left alone, the stored value stays to the last digit.
  anlage.Block.Stromeinsparung = 250.123456789;
  // The mark for a change by hand is still set from above, so here only the unchanged text
  // protects the stored value.
  oeffne();
  dialog->OKClick();
  EXPECT_EQ(double{anlage.Block.Stromeinsparung}, 250.123456789);
}

TEST_F(WirtParDlgTest, CancelLeavesTheBlockByteEqualAndOKRefusesAnInvalidValue) {
  // Calculated before the copy is taken, so that the results are part of the comparison at the
  // end.
  berechne(anlage.Block);
  const TSystemdaten vorher = anlage.Block;
  oeffne();
  // The life, the grid cell and the default values each reach the block by a different way, and
  // Cancel has to undo them all.
  tippe("NELebensdauer", "30");
  dialog->findChild<QTableWidget*>("GridHilfsenergie")->item(0, 2)->setText("70");
  dialog->StandardwerteClick();
  tippe("NEKapitalzins", "abc");
  dialog->OKClick();
  EXPECT_EQ(dialog->result(), 0);  // refused: the edit said why
  EXPECT_FALSE(meldungen.Meldungen.empty());
  dialog->findChild<QPushButton*>("BtnCancel")->click();
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  // Compares the whole block, results included, and not just the values that were changed.
  EXPECT_EQ(std::memcmp(&vorher, &anlage.Block, sizeof vorher), 0);
}

TEST_F(WirtParDlgTest, TheReportShowsTheNetPresentValue) {
  TMerkendeAnzeige anzeige;
  TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
  std::filesystem::create_directories(pfad("programm/Reports"));
  oeffne();
  dialog->findChild<QPushButton*>("BtnPraesentationsbericht")->click();
  // The recording display is a local variable, so the previous one is put back before it ends.
  SetzeBerichtanzeige(vorher);
  ASSERT_EQ(anzeige.Auftraege.size(), 1u);
  EXPECT_NE(anzeige.Xml.find("Kapitalwert:"), std::string::npos);
  EXPECT_NE(anzeige.Layout.find("Economy.lst"), std::string::npos);
}

}  // namespace
