// The fuel library and its fuel dialog on a copy of the shipped fuels
// database, driven as a user would: filters, the read-only shipped fuels,
// adding, changing and deleting own fuels.
#include "foundation/ui/brennstoffe/bibliothekform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "foundation/tests/brennstoffumgebung.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/brennstoffe/dlgneuerbrennstoff.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// Fixed, so that a test can find its own fuel again by GUID after the list was loaded anew from
// the database.
constexpr const char* EigeneGuid = "{AAAAAAAA-0000-0000-0000-000000000001}";

// Puts a hook in place of the dialog opener: when the form opens its fuel dialog, imDialog plays
// the user and the handler gets back the result the hook left behind. Nothing waits for input, so
// a whole add or change runs inside one click.
class BibliothekFormTest : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    // The lambda holds this, so TearDown has to put the previous opener back before the fixture is
    // gone.
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      ++dialoge;
      // The cast to a reference throws std::bad_cast for a dialog of another type, so a wrong
      // dialog fails the test instead of passing unnoticed.
      auto& dialog = dynamic_cast<TDlg_neuerBrennstoff&>(d);
      if (imDialog) imDialog(dialog);
      // A QDialog that was neither accepted nor rejected has the result 0, the same as Rejected,
      // so an empty hook counts as Cancel.
      return dialog.result();
    });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_vorher);
    BrennstoffUmgebung::TearDown();
  }

  static QTableWidget& grid(TBibliothekForm& f) { return *f.findChild<QTableWidget*>("AdvStringGridBibs"); }
  static void klick(QWidget& w, const char* name) { w.findChild<QPushButton*>(name)->click(); }
  static TAdvNEdit& edit(QWidget& w, const char* name) { return *w.findChild<TAdvNEdit*>(name); }
  // The row of the fuel with that name; -1 when the table has none.
  static int zeile(TBibliothekForm& f, const std::string& name) {
    // Row 0 is the header. The empty row at the end has no items, hence the null check before the
    // text is read.
    for (int z = 1; z < grid(f).rowCount(); ++z)
      if (grid(f).item(z, 0) != nullptr && StdText(grid(f).item(z, 0)->text()) == name) return z;
    return -1;
  }
  // Dereferences the item unchecked, so callers make sure first that the row exists and is filled.
  static std::string zelle(TBibliothekForm& f, int z, int s) { return StdText(grid(f).item(z, s)->text()); }

  // Writes straight through the data module. The tests call it before FormShow, so the form
  // already lists this fuel when it first fills its table.
  static void legeEigenenAn() {
    TBrennstoffObj eigener;
    eigener.Guid = EigeneGuid;
    eigener.Bezeichnung = "Eigenes Gas";
    eigener.Brennstofftyp = 1;
    eigener.EinheitId = 1;
    eigener.Hu = 36'000'000.0;
    eigener.Ho = 40'000'000.0;
    eigener.Kosten = 0.8;
    eigener.isUserDatensatz = true;
    TBrennstoffDataModule().NeuerBrennstoff(eigener);
  }
  // The result points to a record of the list. A test that reads its fields keeps the list in a
  // variable; a mere comparison with nullptr can use a temporary.
  static const TBrennstoffObj* eigener(const TBrennstoffListe& liste) { return liste.SucheGuid(EigeneGuid); }

  std::function<void(TDlg_neuerBrennstoff&)> imDialog;
  // Counts the dialogs opened, which also lets a test prove that none was.
  int dialoge = 0;

 private:
  TDialogOeffner m_vorher;
};

TEST_F(BibliothekFormTest, FiltersShowAllFuelsOneTypeOrOnlyTheUsersOwn) {
  const auto liste = LadeBrennstoffliste();
  int typ3 = 0;
  // The comparison adds 1 or 0. Counting in the loaded list keeps the expectation right when the
  // shipped fuels change.
  for (int i = 0; i < liste->Anzahl(); ++i) typ3 += liste->GetBrennstoff(i)->Brennstofftyp == 3;
  ASSERT_GT(typ3, 0);

  TBibliothekForm f;
  f.FormShow();
  auto& filter = *f.findChild<QComboBox*>("cbBrennstoffart");
  EXPECT_EQ(StdText(filter.itemText(0)), "Alle Anzeigen");
  EXPECT_EQ(filter.currentIndex(), 0);
  EXPECT_EQ(grid(f).rowCount(), liste->Anzahl() + 2);  // header, fuels, one empty row
  EXPECT_EQ(zelle(f, 0, 0), "Name / Bezeichnung");
  EXPECT_EQ(zelle(f, 0, 6), "Preis je Einheit");

  // Entry 0 of the box shows all fuels, so entry 3 stands for Brennstofftyp 3. The handler is
  // called by hand after the index is set.
  filter.setCurrentIndex(3);
  f.cbBrennstoffartChange();
  EXPECT_EQ(filter.currentIndex(), 3);
  // An assertion that stops the test, because the loop below reads cells that a shorter table
  // would not have.
  ASSERT_EQ(grid(f).rowCount(), typ3 + 2);
  for (int z = 1; z <= typ3; ++z) EXPECT_EQ(zelle(f, z, 1), "FernwaErme");

  // Back to "Alle Anzeigen": the box stays there, and so does the next
  // refill that reads it.
  filter.setCurrentIndex(0);
  f.cbBrennstoffartChange();
  EXPECT_EQ(filter.currentIndex(), 0);
  EXPECT_EQ(grid(f).rowCount(), liste->Anzahl() + 2);
  // The shipped database holds no fuel of the user's, so only the header and the empty row remain,
  // and that row has no items.
  f.findChild<QCheckBox*>("HTMLEigene")->click();
  EXPECT_EQ(filter.currentIndex(), 0);
  EXPECT_EQ(grid(f).rowCount(), 2);
  EXPECT_EQ(grid(f).item(1, 0), nullptr);
}

TEST_F(BibliothekFormTest, ShippedFuelsCannotBeEditedOrDeleted) {
  // The bytes of the whole file are compared at the end, so any write would show, not only a
  // changed fuel.
  const std::string vorher = lies(Brennstoffdatenbankdatei());
  TBibliothekForm f;
  f.FormShow();
  grid(f).setCurrentCell(1, 0);
  EXPECT_FALSE(f.findChild<QPushButton*>("HTMLButtonAuswahlLoeschen")->isEnabled());

  klick(f, "HTMLButtonBearbeiten");
  f.HTMLButtonAuswahlLoeschenClick();  // the button's handler refuses as well
  f.AdvStringGridBibsKeyDown(Qt::Key_Delete);
  // Three attempts give two messages: the edit button and the delete handler each report, while
  // the Delete key on a shipped fuel does nothing and says nothing.
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Nur selbsterzeugte DatensaEtze koEnnen bearbeitet werden");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Nur selbsterzeugte DatensaEtze koEnnen geloEscht werden");
  EXPECT_EQ(dialoge, 0);
  EXPECT_EQ(lies(Brennstoffdatenbankdatei()), vorher);
}

TEST_F(BibliothekFormTest, NewKWhFuelIsStoredPerJouleAndShownPerKWh) {
  // The German format makes the comma the decimal separator, both for the typed "0,2" and for the
  // price in the grid.
  SetzeZahlenformat(TZahlenformat::Deutsch());
  TBibliothekForm f;
  f.FormShow();
  imDialog = [](TDlg_neuerBrennstoff& d) {
    EXPECT_EQ(StdText(d.windowTitle()), "Neuer EnergietraEger");
    d.findChild<QLineEdit*>("etyp")->setText("Eigener Strom");
    // The box counts from 0 and the unit ids from 1, so index 5 picks unit id 6, the kWh.
    d.findChild<QComboBox*>("CBBSEinheit")->setCurrentIndex(5);
    EXPECT_TRUE(edit(d, "AdvNHeizwert").isHidden());
    EXPECT_EQ(edit(d, "AdvNKosten").AAEinheitenlabeltext(), "€/kWh");
    edit(d, "AdvNKosten").Edit().setText("0,2");
    klick(d, "HTMLButtonSpeichern");
  };
  klick(f, "HTMLButtonNeu");
  EXPECT_TRUE(meldungen.Meldungen.empty());  // a new record is not questioned

  const auto liste = LadeBrennstoffliste();
  const TBrennstoffObj* neu = nullptr;
  for (int i = 0; i < liste->Anzahl(); ++i)
    if (liste->GetBrennstoff(i)->Bezeichnung == "Eigener Strom") neu = liste->GetBrennstoff(i);
  ASSERT_NE(neu, nullptr);
  EXPECT_TRUE(neu->isUserDatensatz);
  EXPECT_EQ(neu->Einheit(), "kWh");
  // 0.2 € per kWh divided by 3,600,000 J per kWh gives 5.5556e-8 € per J.
  EXPECT_NEAR(neu->Kosten, 5.5556e-8, 1e-12);
  // A fuel counted in an energy unit needs no heating value: both are stored as 1 and the grid
  // shows a dash instead.
  EXPECT_EQ(neu->Hu, 1.0);
  EXPECT_EQ(neu->Ho, 1.0);
  // 36 characters of the GUID with its hyphens, plus the two braces.
  EXPECT_EQ(neu->Guid.size(), 38u);
  EXPECT_EQ(neu->Guid.front(), '{');

  const int z = zeile(f, "Eigener Strom");
  // zeile gives -1 for a missing fuel, which must not reach zelle.
  ASSERT_GT(z, 0);
  EXPECT_EQ(zelle(f, z, 3), "-");
  EXPECT_EQ(zelle(f, z, 6), "0,2 €/kWh");
}

TEST_F(BibliothekFormTest, JouleShowsThePricePerMJAndAnotherUnitBringsTheHeatingValuesBack) {
  legeEigenenAn();
  TBibliothekForm f;
  f.FormShow();
  imDialog = [](TDlg_neuerBrennstoff& d) {
    EXPECT_EQ(StdText(d.windowTitle()), "Bearbeite EnergietraEger");
    auto& einheit = *d.findChild<QComboBox*>("CBBSEinheit");
    einheit.setCurrentIndex(3);
    EXPECT_TRUE(edit(d, "AdvNHeizwert").isHidden());
    EXPECT_TRUE(edit(d, "AdvNBrennwert").isHidden());
    EXPECT_EQ(edit(d, "AdvNKosten").AAEinheitenlabeltext(), "€/MJ");
    // Going on to kg and back to J shows that the fields follow each change of the unit, not just
    // the first.
    einheit.setCurrentIndex(2);
    EXPECT_FALSE(edit(d, "AdvNHeizwert").isHidden());
    EXPECT_FALSE(edit(d, "AdvNBrennwert").isHidden());
    EXPECT_EQ(edit(d, "AdvNHeizwert").AAEinheitenlabeltext(), "kJ/kg");
    einheit.setCurrentIndex(3);
    // This test sets no German format, so the price is typed with a decimal point.
    edit(d, "AdvNKosten").Edit().setText("0.05");
    d.BitBtn1Click();  // Enter saves without the question
  };
  grid(f).setCurrentCell(zeile(f, "Eigenes Gas"), 0);
  klick(f, "HTMLButtonBearbeiten");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  const auto liste = LadeBrennstoffliste();
  ASSERT_NE(eigener(*liste), nullptr);
  EXPECT_EQ(eigener(*liste)->Einheit(), "J");
  // 0.05 € per MJ divided by 1,000,000 J per MJ gives 5e-8 € per J.
  EXPECT_NEAR(eigener(*liste)->Kosten, 0.05e-6, 1e-15);
  EXPECT_EQ(eigener(*liste)->Hu, 1.0);
  const int z = zeile(f, "Eigenes Gas");
  EXPECT_EQ(zelle(f, z, 3), "-");
  EXPECT_EQ(zelle(f, z, 4), "-");
  EXPECT_EQ(zelle(f, z, 6), "0.05 €/MJ");
}

TEST_F(BibliothekFormTest, NoToTheChangeQuestionKeepsTheRecord) {
  legeEigenenAn();
  const std::string vorher = lies(Brennstoffdatenbankdatei());
  TBibliothekForm f;
  f.FormShow();
  imDialog = [](TDlg_neuerBrennstoff& d) {
    d.findChild<QLineEdit*>("etyp")->setText("umbenannt");
    klick(d, "HTMLButtonSpeichern");
  };
  // Answers the coming question in advance, since no user is there to press a button.
  meldungen.Antworten = {mrNo};
  grid(f).setCurrentCell(zeile(f, "Eigenes Gas"), 0);
  // A double click on the row opens the same dialog as the edit button.
  f.AdvStringGridBibsDblClick();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Wollen Sie den bestehenden Datensatz wirklich veraEndern?");
  EXPECT_EQ(lies(Brennstoffdatenbankdatei()), vorher);
  EXPECT_GT(zeile(f, "Eigenes Gas"), 0);
}

// Values with more digits than the edits show: what the user leaves alone
// comes back exactly, what the user types is taken.
TEST_F(BibliothekFormTest, UntouchedValuesKeepTheStoredValueExactly) {
  const auto einheiten = TBrennstoffDataModule().Einheiten();
  const auto typen = TBrennstoffDataModule().Brennstofftypen();
  struct Fall {
    int32_t EinheitId;  // 3 "kg"; 6 "kWh", priced per kWh
    const char* Getippt;  // typed into the price edit; nullptr: left alone
    double Kosten;
  };
  // The second price is 0.123456789 € per kWh in € per J, about 3.43e-8. Taken back through the
  // rounded text of the edit it would lose its last digits.
  const Fall faelle[] = {{3, nullptr, 0.123456789}, {6, nullptr, 0.123456789 / 3'600'000.0}, {3, "0.5", 0.5}};
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.EinheitId);
    TBrennstoffObj b;
    b.Bezeichnung = "Genau";
    b.Brennstofftyp = 4;
    b.EinheitId = fall.EinheitId;
    b.Hu = 36'123'456.789;
    b.Ho = 40'000'001.5;
    b.CO2Emission = 2.345678e-7;
    // Uses the same division as the table of cases, so both doubles have the same bits and can be
    // compared with EXPECT_EQ.
    b.Kosten = 0.123456789 / (fall.EinheitId == 6 ? 3'600'000.0 : 1.0);
    // The dialog writes its result into b, so the copy has to be made before it is built.
    const TBrennstoffObj vorher = b;
    TDlg_neuerBrennstoff dialog(nullptr, *einheiten, *typen, b);
    dialog.FormShow();
    if (fall.Getippt != nullptr) edit(dialog, "AdvNKosten").Edit().setText(fall.Getippt);
    dialog.BitBtn1Click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(b.Kosten, fall.Kosten);
    EXPECT_EQ(b.CO2Emission, vorher.CO2Emission);
    // For kWh the heating values are left out of the comparison, because an energy unit stores 1
    // for both.
    if (fall.EinheitId != 6) {
      EXPECT_EQ(b.Hu, vorher.Hu);
      EXPECT_EQ(b.Ho, vorher.Ho);
    }
  }
}

TEST_F(BibliothekFormTest, DeleteKeyRemovesAnOwnFuelWithoutAQuestionTheButtonAsks) {
  legeEigenenAn();
  TBibliothekForm f;
  f.FormShow();
  grid(f).setCurrentCell(zeile(f, "Eigenes Gas"), 0);
  EXPECT_TRUE(f.findChild<QPushButton*>("HTMLButtonAuswahlLoeschen")->isEnabled());
  meldungen.Antworten = {mrNo};
  klick(f, "HTMLButtonAuswahlLoeschen");
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(eigener(*LadeBrennstoffliste()), nullptr);

  // The key goes to the grid as a real event, so the way from the grid to the form's key handler
  // is tested too. The count of messages stays at 1: the key asks nothing.
  QTest::keyClick(&grid(f), Qt::Key_Delete);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(eigener(*LadeBrennstoffliste()), nullptr);
  EXPECT_EQ(zeile(f, "Eigenes Gas"), -1);
}

TEST_F(BibliothekFormTest, NewOnAnEmptyDatabaseStartsFromTheFirstUnitAndType) {
  // Emptied before the form loads its list, so there is no fuel a new one could start from.
  aendereDatenbank("DELETE FROM primaerenergietabelle");
  TBibliothekForm f;
  f.FormShow();
  EXPECT_EQ(grid(f).rowCount(), 2);
  imDialog = [](TDlg_neuerBrennstoff& d) {
    // Index 0, not -1: both boxes need a valid choice even without a fuel to copy.
    EXPECT_EQ(d.findChild<QComboBox*>("CBBSEinheit")->currentIndex(), 0);
    EXPECT_EQ(d.findChild<QComboBox*>("CBBSArt")->currentIndex(), 0);
    d.reject();
  };
  klick(f, "HTMLButtonNeu");
  EXPECT_EQ(dialoge, 1);
  EXPECT_EQ(LadeBrennstoffliste()->Anzahl(), 0);
}

}  // namespace
