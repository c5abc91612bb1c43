// The search and replace dialogs on the wizard's edit table: the order of
// the hits under each option, the messages at the end of a search, and
// replacing through the undo history.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/fenster/messdaten/bearbeitungstabelle.h"
#include "app/fenster/messdaten/suchdialoge.h"
#include "app/fenster/messdaten/zellsuche.h"
#include "foundation/kern/meldungen.h"

namespace {

// An hourly table of 2003 with two dataset columns (model columns 2 and 3)
// and a few texts in it.
class Suchdialoge : public ::testing::Test {
 protected:
  // Both dialogs share one view and one model, so a hit or replacement of either shows in the same
  // table. Binding the history lets a test undo a run of replacements.
  void SetUp() override {
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
    TJahrestabelle tabelle(2003, 60, 2);
    // Row, dataset column and text. Dataset column 0 is model column 2, so "X1" stands in row 3 of
    // model column 3.
    for (auto [zeile, spalte, text] : std::vector<std::tuple<int, int, const char*>>{
             {2, 0, "x1"}, {5, 0, "ax1"}, {3, 1, "X1"}, {7, 1, "1.5"}})
      tabelle.Setze(zeile, spalte, text);
    modell.SetzeTabelle(std::move(tabelle), TZahlenformat::Deutsch());
    ansicht.setModel(&modell);
    suchen.Binde(&ansicht);
    ersetzen.Binde(&ansicht);
    ersetzen.BindeVerlauf(&modell.Verlauf());
  }
  void TearDown() override { SetzeMeldungsAusgabe(m_vorher); }

  // setChecked() changes the state without emitting clicked(), whereas `klicke` acts like the
  // user's click, which a disabled button ignores.
  static void setze(QWidget& dialog, const char* name, bool an) {
    dialog.findChild<QAbstractButton*>(name)->setChecked(an);
  }
  static void klicke(QWidget& dialog, const char* name) { dialog.findChild<QAbstractButton*>(name)->click(); }
  static void texte(QWidget& dialog, const QString& such, const QString& ersatz = {}) {
    dialog.findChild<QComboBox*>("CBSuchtext")->setEditText(such);
    // Only the replace dialog has this list; for the search dialog the replacement text is
    // dropped.
    if (auto* feld = dialog.findChild<QComboBox*>("CBErsatztext")) feld->setEditText(ersatz);
  }
  QString zelle(int zeile, int spalte) const { return modell.index(zeile, spalte).data().toString(); }
  std::string letzteMeldung() const { return meldungen.Meldungen.empty() ? "" : meldungen.Meldungen.back().Text; }

  // Members are destroyed in reverse order, so the dialogs go before the view they are bound to,
  // and the view before its model.
  TAufzeichnendeMeldungen meldungen;
  TBearbeitungstabelle modell;
  QTableView ansicht;
  TMyAsgFindDlg suchen{nullptr};
  TMyAsgReplaceDialog ersetzen{nullptr};

 private:
  TMeldungsAusgabe* m_vorher = nullptr;
};

// The hits (column, row) in the order a search finds them until it finds no more.
std::vector<QPoint> Treffer(const QAbstractItemModel& modell, const QString& text, const TSuchoptionen& optionen,
                            QPoint aktuell = {2, 3}) {
  std::vector<QPoint> treffer;
  QPoint letzter(-1, -1);
  // Each hit is the starting point of the next search, as in the dialogs; (-1, -1) starts at the
  // beginning. `aktuell` only matters for searches limited to the current row or column; its
  // default is column 2, row 3.
  while (const auto naechster = SucheZelle(modell, text, optionen, letzter, aktuell)) {
    treffer.push_back(*naechster);
    letzter = *naechster;
    // Ends a search that keeps finding cells, so that such an error fails the comparison instead
    // of hanging the test.
    if (treffer.size() > 10) break;
  }
  return treffer;
}

TEST_F(Suchdialoge, FindsCellsInTheOrderTheOptionsGive) {
  struct Fall {
    const char* name;
    const char* text;
    TSuchoptionen optionen;
    std::vector<QPoint> erwartet;
  };
  // Starts from the default options and changes one, so each case shows the effect of a single
  // option.
  const auto mit = [](auto aendern) {
    TSuchoptionen o;
    aendern(o);
    return o;
  };
  // Three cells match "x1" by default: (2, 2), (2, 5) and (3, 3), given as column, row. Down the
  // columns, column 2 comes before column 3; along the rows the order is row 2, 3, 5. "Whole cell"
  // drops "ax1" but keeps "X1", as case is still ignored.
  const Fall faelle[] = {
      {"down the columns, case ignored", "x1", {}, {{2, 2}, {2, 5}, {3, 3}}},
      {"case counts", "x1", mit([](auto& o) { o.GrossKlein = true; }), {{2, 2}, {2, 5}}},
      {"whole cell", "x1", mit([](auto& o) { o.GanzeZelle = true; }), {{2, 2}, {3, 3}}},
      {"start of cell", "a", mit([](auto& o) { o.Wortanfang = true; }), {{2, 5}}},
      {"along the rows", "x1", mit([](auto& o) { o.Zeilenweise = true; }), {{2, 2}, {3, 3}, {2, 5}}},
      {"backward up the columns", "x1", mit([](auto& o) { o.Rueckwaerts = true; }), {{3, 3}, {2, 5}, {2, 2}}},
      {"current row only", "x1", mit([](auto& o) { o.Bereich = TSuchoptionen::AktuelleZeile; }), {{3, 3}}},
      {"current column only", "x1", mit([](auto& o) { o.Bereich = TSuchoptionen::AktuelleSpalte; }),
       {{2, 2}, {2, 5}}},
      {"date and time columns are not searched", "2003", {}, {}},
      {"empty text finds nothing", "", {}, {}},
  };
  for (const Fall& f : faelle) {
    // Names the case in a failure message, as all of them share one comparison.
    SCOPED_TRACE(f.name);
    EXPECT_EQ(Treffer(modell, f.text, f.optionen), f.erwartet);
  }
}

TEST_F(Suchdialoge, SearchSaysWhyItFoundNothingAndStartsAgainAfterwards) {
  texte(suchen, "zz");
  klicke(suchen, "BtnOK");
  // This wording belongs to a search from the beginning that finds nothing; when hits came before,
  // the other message appears, as checked further down.
  EXPECT_EQ(letzteMeldung(), "Keine weitere Textstelle gefunden \n\"zz\"");

  texte(suchen, "x1");
  for (QPoint erwartet : {QPoint(2, 2), QPoint(2, 5), QPoint(3, 3)}) {
    klicke(suchen, "BtnOK");
    EXPECT_EQ(suchen.LetzterTreffer(), erwartet);
    // Hits are (column, row) but index() takes (row, column), hence y before x.
    EXPECT_EQ(ansicht.currentIndex(), modell.index(erwartet.y(), erwartet.x()));
  }
  const size_t vorher = meldungen.Meldungen.size();
  klicke(suchen, "BtnOK");
  ASSERT_EQ(meldungen.Meldungen.size(), vorher + 1);
  EXPECT_EQ(letzteMeldung(), "Gesuchten Text nicht gefunden \n\"x1\"");
  klicke(suchen, "BtnOK");
  // The failed search cleared the last hit, so the next click begins with the first cell again.
  EXPECT_EQ(suchen.LetzterTreffer(), QPoint(2, 2));
  // Repeated searches add a text to the list only once.
  EXPECT_EQ(suchen.findChild<QComboBox*>("CBSuchtext")->count(), 2);  // "zz" and "x1"

  // A new search text starts at the beginning again.
  texte(suchen, "ax1");
  klicke(suchen, "BtnOK");
  EXPECT_EQ(suchen.LetzterTreffer(), QPoint(2, 5));
}

TEST_F(Suchdialoge, ReplacementRespectsCaseGoesOnAndCanBeUndone) {
  texte(ersetzen, "x1", "7");
  klicke(ersetzen, "BtnAlleErsetzen");
  // "X1" was found with case ignored but holds no "x1": it stays.
  EXPECT_EQ(zelle(2, 2), "7");
  // Only the matching part is exchanged: "ax1" becomes "a7".
  EXPECT_EQ(zelle(5, 2), "a7");
  EXPECT_EQ(zelle(3, 3), "X1");
  EXPECT_EQ(letzteMeldung(), "Gesuchten Text nicht gefunden \n\"x1\"");
  // The run is one step to undo.
  EXPECT_EQ(modell.Verlauf().count(), 1);
  modell.Verlauf().undo();
  EXPECT_EQ(zelle(2, 2), "x1");
  EXPECT_EQ(zelle(5, 2), "ax1");
  modell.Verlauf().redo();
  EXPECT_EQ(zelle(2, 2), "7");
}

TEST_F(Suchdialoge, ReplaceAllAsksNothingAndConfirmationAsksPerHit) {
  setze(ersetzen, "CBMitBestaetigung", true);
  texte(ersetzen, "x1", "y");
  klicke(ersetzen, "BtnAlleErsetzen");
  // "Alle ersetzen" takes the tick away itself and so asks nothing.
  EXPECT_FALSE(ersetzen.findChild<QCheckBox*>("CBMitBestaetigung")->isChecked());
  for (const TMeldung& m : meldungen.Meldungen) EXPECT_EQ(m.Text.find("Dieses Vorkommen"), std::string::npos);
  EXPECT_EQ(zelle(2, 2), "y");

  // With confirmation: No leaves the first hit, Yes replaces the second, Cancel ends the run.
  modell.Verlauf().undo();
  meldungen.Meldungen.clear();
  setze(ersetzen, "CBMitBestaetigung", true);
  texte(ersetzen, "x1", "z");
  // The replies meet the hits in search order: No for "x1" in (2, 2), Yes for "ax1" in (2, 5),
  // which becomes "az", Cancel for "X1" in (3, 3). Cancelling ends the run without a closing
  // message, so exactly three are recorded.
  meldungen.Antworten = {mrNo, mrYes, mrCancel};
  klicke(ersetzen, "BtnOK");
  ASSERT_EQ(meldungen.Meldungen.size(), 3u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Dieses Vorkommen ersetzen?");
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, mbYesNoCancel);
  EXPECT_EQ(zelle(2, 2), "x1");
  EXPECT_EQ(zelle(5, 2), "az");
  EXPECT_EQ(zelle(3, 3), "X1");
  // The undo above set the index to 0, and the new run takes the place of the undone one. count()
  // would be 1 even if nothing had been recorded; index() shows that it was.
  EXPECT_EQ(modell.Verlauf().index(), 1);  // the cancelled run is one step as well
}

TEST_F(Suchdialoge, DirectionBoxesActAsOneChoiceWithinTheRange) {
  const auto an = [&](const char* name) { return suchen.findChild<QCheckBox*>(name)->isChecked(); };
  const auto frei = [&](const char* name) { return suchen.findChild<QCheckBox*>(name)->isEnabled(); };
  EXPECT_TRUE(an("CBVorwaertsObenUnten"));
  klicke(suchen, "CBRueckwaertsRechtsLinks");
  EXPECT_TRUE(an("CBRueckwaertsRechtsLinks"));
  EXPECT_FALSE(an("CBVorwaertsObenUnten"));
  klicke(suchen, "CBRueckwaertsRechtsLinks");  // clicking the ticked box keeps it ticked
  EXPECT_TRUE(an("CBRueckwaertsRechtsLinks"));

  klicke(suchen, "RBAktuelleSpalte");
  EXPECT_FALSE(frei("CBVorwaertsLinksRechts"));
  EXPECT_FALSE(frei("CBRueckwaertsRechtsLinks"));
  // Within one column only the vertical directions make sense. The ticked one was horizontal and
  // is now disabled, so the choice moves to the forward vertical one, though the search ran
  // backward before.
  EXPECT_TRUE(an("CBVorwaertsObenUnten"));
  EXPECT_FALSE(an("CBRueckwaertsRechtsLinks"));

  klicke(suchen, "RBAktuelleZeile");
  EXPECT_FALSE(frei("CBVorwaertsObenUnten"));
  EXPECT_TRUE(frei("CBVorwaertsLinksRechts"));
  // The same the other way round: within one row the choice moves to left to right.
  EXPECT_TRUE(an("CBVorwaertsLinksRechts"));
  // The whole table permits all four directions again.
  klicke(suchen, "RBAlleZellen");
  for (const char* name : {"CBVorwaertsObenUnten", "CBVorwaertsLinksRechts", "CBRueckwaertsUntenOben",
                           "CBRueckwaertsRechtsLinks"})
    EXPECT_TRUE(frei(name)) << name;
}

}  // namespace
