// The curve selection window on handmade result files, driven offscreen:
// the tree of the structure block with a hidden component, the lists of the
// two pages, the bound of eight curves, the previous choice, and the named
// selections of "graf.ini" with the name dialog.
#include "app/ergebnisgrafik/auswahl/grafbaumform.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <optional>

#include "app/ergebnisgrafik/auswahl/kurvenauswahlsavedlg.h"
#include "app/ergebnisgrafik/kurvenauswahl.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// The system with two maxima that are never offered, a collector, a hidden
// pump group "--" with a hidden controller, and a store; 12 columns.
std::string strukturblock(const std::string& extra = "") {
  return "Struktur Anfang\r\n\"Anlage\"\r\n:T-Koll VL\r\n:T-Koll Max\r\n:E-KK\r\n\t\"Kollektor\"\r\n\t:T-KK RL Max\r\n"
         "\t:T-KK VL\r\n\t--\r\n\t:P-Pumpe\r\n\t\t\"Regler\"\r\n\t\t:S-Regler\r\n\t\"Speicher\"\r\n\t:T-SP oben\r\n"
         "\t:T-SP mittel\r\n\t:T-SP unten\r\n\t:E-TWW\r\n\t:E-Verlust\r\n" +
         extra + "Struktur Ende\r\n";
}

const std::vector<std::string> Kurznamen = {"T-Koll VL", "T-Koll Max", "E-KK",        "T-KK RL Max",
                                            "T-KK VL",   "P-Pumpe",    "S-Regler",    "T-SP oben",
                                            "T-SP mittel", "T-SP unten", "E-TWW",     "E-Verlust"};

std::string ergebnisdatei(const std::string& block) {
  std::string lang = "Datum\tUhrzeit", kurz = "\t", einheit = "\t", zeile1 = "1/1/1998\t01:00:00",
              zeile2 = "1/1/1998\t02:00:00";
  for (const std::string& k : Kurznamen) {
    lang += "\t" + k + " lang";
    kurz += "\t" + k;
    einheit += "\tGGGC";
    zeile1 += "\t1";
    zeile2 += "\t2";
  }
  return block + lang + "\r\n" + kurz + "\r\n" + einheit + "\r\n" + zeile1 + "\r\n" + zeile2 + "\r\n";
}

std::vector<std::string> texte(const QTreeWidget& liste, int spalte) {
  std::vector<std::string> t;
  for (int i = 0; i < liste.topLevelItemCount(); ++i) t.push_back(StdText(liste.topLevelItem(i)->text(spalte)));
  return t;
}

QTreeWidgetItem* zeileMit(const QTreeWidget& liste, int spalte, const std::string& text) {
  for (int i = 0; i < liste.topLevelItemCount(); ++i)
    if (StdText(liste.topLevelItem(i)->text(spalte)) == text) return liste.topLevelItem(i);
  return nullptr;
}

class GrafBaumFormTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    SetzeZahlenformat(TZahlenformat::Englisch());
    // Temperatures in degrees Celsius.
    std::ofstream(pfad("einheiten.txt"), std::ios::binary) << "G\tTest\r\nF\tT\tTemperatur\t6\t0\r\nx\tGGGC\t1\t0\r\n";
    Pfade().Einheitenpfad = wurzel.string() + "/";
    m_vorher = SetzeDialogOeffner([this](QDialog& d) {
      if (auto* form = dynamic_cast<TGrafBaumForm*>(&d)) {
        form->FormShow();
        if (bedienen) bedienen(*form);
        return form->result();
      }
      auto& dialog = dynamic_cast<TKurvenauswahlSaveDlg&>(d);
      fragen.push_back(StdText(dialog.windowTitle()));
      farben.push_back(dialog.LPromt->styleSheet().contains(QStringLiteral("red")));
      vorschlaege.push_back(StdText(dialog.CBAuswahlLaden->currentText()));
      EXPECT_FALSE(namen.empty()) << "the name dialog asked once too often";
      if (namen.empty()) return static_cast<int>(QDialog::Rejected);
      const std::optional<std::string> antwort = namen.front();
      namen.pop_front();
      if (!antwort) return static_cast<int>(QDialog::Rejected);
      if (dialog.CBAuswahlLaden->isEditable()) dialog.CBAuswahlLaden->setEditText(QtText(*antwort));
      else dialog.CBAuswahlLaden->setCurrentIndex(dialog.CBAuswahlLaden->findText(QtText(*antwort)));
      return static_cast<int>(QDialog::Accepted);
    });
    m_vorherigeAuswahl = SetzeKurvenauswahl(&fenster);
    datei = pfad("Variante.erg");
    std::ofstream(datei, std::ios::binary) << ergebnisdatei(strukturblock());
    TDatei_inBaum kopf(vorherige);
    kopf.Dateiname = datei;
    ASSERT_TRUE(kopf.LeseDateikopf());
    spalten = kopf.Spalten;
  }
  void TearDown() override {
    SetzeKurvenauswahl(m_vorherigeAuswahl);
    SetzeDialogOeffner(m_vorher);
    Pfade().Einheitenpfad.clear();
    BenutzerUmgebung::TearDown();
  }

  // Runs the window on the file; true on OK with the chosen names in `ergebnis`.
  bool waehle() { return fenster.Waehle(datei, spalten, vorherige, ergebnis); }

  static QTreeWidget& liste(TGrafBaumForm& f, const char* name) { return *f.findChild<QTreeWidget*>(name); }
  static void seite(TGrafBaumForm& f, int index) { f.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index); }
  static void klicke(TGrafBaumForm& f, const char* knopf) { f.findChild<QPushButton*>(knopf)->click(); }

  TKurvenauswahlFenster fenster;
  std::string datei;
  std::vector<TErgSpalte> spalten;
  std::vector<std::string> vorherige, ergebnis;
  std::function<void(TGrafBaumForm&)> bedienen;
  std::deque<std::optional<std::string>> namen;  // answers of the name dialog (nullopt: Cancel)
  std::vector<std::string> fragen, vorschlaege;
  std::vector<bool> farben;  // the prompt was red

 private:
  TDialogOeffner m_vorher;
  TKurvenauswahl* m_vorherigeAuswahl = nullptr;
};

TEST_F(GrafBaumFormTest, TheTreeLeavesOutHiddenComponentsAndTheListsFollowThePage) {
  bedienen = [](TGrafBaumForm& f) {
    QTreeWidget& baum = liste(f, "GrafTreeView");
    QTreeWidgetItem* wurzel = baum.topLevelItem(0);
    EXPECT_EQ(StdText(wurzel->text(0)), "Ergebnisse");
    ASSERT_EQ(wurzel->childCount(), 1);
    QTreeWidgetItem* anlage = wurzel->child(0);
    EXPECT_EQ(StdText(anlage->text(0)), "Anlage");
    EXPECT_EQ(baum.currentItem(), anlage);
    ASSERT_EQ(anlage->childCount(), 2);  // no "--" and not its controller
    EXPECT_EQ(StdText(anlage->child(0)->text(0)), "Kollektor");
    EXPECT_EQ(StdText(anlage->child(1)->text(0)), "Speicher");

    // The system's own columns without its maximum; the store's columns are
    // its own although the hidden group's came before them.
    EXPECT_EQ(texte(liste(f, "ListView1"), 1), (std::vector<std::string>{"E-KK", "T-Koll VL"}));
    baum.setCurrentItem(anlage->child(1));
    EXPECT_EQ(texte(liste(f, "ListView1"), 1),
              (std::vector<std::string>{"E-TWW", "E-Verlust", "T-SP mittel", "T-SP oben", "T-SP unten"}));
    EXPECT_EQ(texte(liste(f, "ListView1"), 0).front(), "E-TWW lang");
    EXPECT_EQ(texte(liste(f, "ListView1"), 2).front(), "GGGC");
    baum.setCurrentItem(anlage->child(0));
    EXPECT_EQ(texte(liste(f, "ListView1"), 1), (std::vector<std::string>{"T-KK VL"}));
    baum.setCurrentItem(wurzel);
    EXPECT_EQ(liste(f, "ListView1").topLevelItemCount(), 0);

    // The second page lists every column but the maxima; a second click on a
    // header reverses the order.
    seite(f, 1);
    QTreeWidget& alle = liste(f, "ListView3");
    EXPECT_EQ(alle.topLevelItemCount(), 10);
    EXPECT_EQ(zeileMit(alle, 1, "T-Koll Max"), nullptr);
    EXPECT_EQ(zeileMit(alle, 1, "T-KK RL Max"), nullptr);
    EXPECT_NE(zeileMit(alle, 1, "P-Pumpe"), nullptr);
    f.Sortiere(1);
    EXPECT_EQ(texte(alle, 1).front(), "E-KK");
    f.Sortiere(1);
    EXPECT_EQ(texte(alle, 1).front(), "T-SP unten");
  };
  EXPECT_FALSE(waehle());
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(GrafBaumFormTest, OneResultLineTooManyIsAnInvalidHeadAndShowsNoGraph) {
  std::ofstream(datei, std::ios::binary) << ergebnisdatei(strukturblock("\t:zuviel\r\n"));
  bedienen = [](TGrafBaumForm&) { ADD_FAILURE() << "the window was shown"; };
  std::vector<std::string> auswahl;
  TDatei_inBaum leser(auswahl);
  TGrafikablage ziel;
  TErgebnisgrafikZiel* vorher = SetzeErgebnisgrafikZiel(&ziel);
  EXPECT_FALSE(leser.ZeigeErgebnisgrafik(datei));
  SetzeErgebnisgrafikZiel(vorher);
  EXPECT_FALSE(ziel.Record);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Dateiheader unguEltig");
}

TEST_F(GrafBaumFormTest, AtMostEightAndAtLeastOneCurveAndOkGivesTheShortNamesInColumnOrder) {
  vorherige = {"t-sp oben", "E-KK", "fehlt"};
  bedienen = [this](TGrafBaumForm& f) {
    // The previous choice stands ticked in column order.
    EXPECT_EQ(texte(liste(f, "ListView2"), 0), (std::vector<std::string>{"E-KK", "T-SP oben"}));
    klicke(f, "BtnAuswahlZurueck");
    EXPECT_EQ(liste(f, "ListView2").topLevelItemCount(), 0);
    klicke(f, "BtnOk");
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Es muSZ mindestens 1 Kurve ausgewaEhlt werden ");
    EXPECT_NE(f.result(), QDialog::Accepted);

    seite(f, 1);
    QTreeWidget& alle = liste(f, "ListView3");
    for (int i = 0; i < 9; ++i) f.SchalteZeile(alle.topLevelItem(i));
    EXPECT_EQ(liste(f, "ListView4").topLevelItemCount(), 9);
    klicke(f, "BtnOk");
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Es koEnnen maximal 8 Kurven ausgewaEhlt werden ");
    EXPECT_NE(f.result(), QDialog::Accepted);

    // Unticking in the selection list unticks the result row as well.
    QTreeWidget& auswahl = liste(f, "ListView4");
    QTreeWidgetItem* erste = auswahl.topLevelItem(0);
    const std::string name = StdText(erste->text(0));
    f.SchalteZeile(erste);
    EXPECT_EQ(auswahl.topLevelItemCount(), 8);
    EXPECT_EQ(zeileMit(alle, 1, name)->checkState(0), Qt::Unchecked);
    klicke(f, "BtnOk");
  };
  ASSERT_TRUE(waehle());
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
  // The first nine rows by long name are all but "T-SP unten"; the first of
  // the selection list, "T-Koll VL", was unticked; the names come in column
  // order.
  EXPECT_EQ(ergebnis, (std::vector<std::string>{"E-KK", "T-KK VL", "P-Pumpe", "S-Regler", "T-SP oben",
                                                "T-SP mittel", "E-TWW", "E-Verlust"}));
  EXPECT_EQ(GewaehlteKurznamen(spalten), ergebnis);
}

TEST_F(GrafBaumFormTest, SelectionsAreSavedLoadedAndDeletedInGrafIni) {
  const std::string ini = GrafIniDatei();
  TIniDatei(ini).SchreibeString("Alt", "K0", "x");
  vorherige = {"E-KK", "T-SP oben"};
  bedienen = [&](TGrafBaumForm& f) {
    QComboBox& laden = *f.findChild<QComboBox*>("CBAuswahlLaden");
    EXPECT_EQ(laden.count(), 1);

    // A name with "]" is refused (the prompt turns red) until a good one comes.
    namen = {"Som]mer", "Sommer"};
    klicke(f, "BTnAuswahlspeichern");
    EXPECT_EQ(farben, (std::vector<bool>{false, true}));
    EXPECT_EQ(IniLiesInteger(ini, "Sommer", "count", 0), 2);
    EXPECT_EQ(IniLiesString(ini, "Sommer", "K0", ""), "E-KK");
    EXPECT_EQ(IniLiesString(ini, "Sommer", "K1", ""), "T-SP oben");
    EXPECT_EQ(StdText(laden.currentText()), "Sommer");

    // The same name asks before overwriting; Cancel keeps the saved one.
    fragen.clear();
    f.SchalteZeile(zeileMit(liste(f, "ListView2"), 0, "E-KK"));
    namen = {"Sommer", std::nullopt};
    klicke(f, "BTnAuswahlspeichern");
    EXPECT_EQ(fragen, (std::vector<std::string>{"Kurvenauswahl speichern", "Kurvenauswahl uEberschreiben"}));
    EXPECT_EQ(IniLiesInteger(ini, "Sommer", "count", 0), 2);

    // Loading clears the current selection first.
    TIniDatei(ini).SchreibeInteger("Winter", "count", 1);
    TIniDatei(ini).SchreibeString("Winter", "K0", "E-TWW");
    f.LadeAuswahlliste();
    laden.setCurrentIndex(laden.findText(QStringLiteral("Winter")));
    f.CBAuswahlLadenChange();
    EXPECT_EQ(texte(liste(f, "ListView2"), 0), (std::vector<std::string>{"E-TWW"}));
    EXPECT_EQ(StdText(laden.currentText()), "Winter");

    // Deleting asks (a drop-down list only) and erases the section on Yes.
    namen = {"Alt"};
    meldungen.Antworten = {mrNo};
    klicke(f, "BtnAuswahlloeschen");
    EXPECT_TRUE(IniSektionVorhanden(ini, "Alt"));
    namen = {"Alt"};
    meldungen.Antworten = {mrYes};
    klicke(f, "BtnAuswahlloeschen");
    EXPECT_FALSE(IniSektionVorhanden(ini, "Alt"));
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Soll die Auswahl Alt wirklich geloEscht werden?");
    EXPECT_EQ(laden.count(), 2);
    klicke(f, "BtnOk");
  };
  ASSERT_TRUE(waehle());
  EXPECT_EQ(ergebnis, (std::vector<std::string>{"E-TWW"}));
  EXPECT_TRUE(namen.empty());
}

}  // namespace
