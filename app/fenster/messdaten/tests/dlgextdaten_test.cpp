// The measured-data wizard driven as a user would, offscreen: the page flow,
// loading the measured file, keeping the corrections of the edit table, the
// edit page's questions and checks, descriptions and work states, closing,
// and the graph.
#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QStyledItemDelegate>
#include <filesystem>
#include <functional>
#include <cmath>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "app/ergebnisgrafik/fenster/grafikform.h"
#include "app/ergebnisgrafik/grafikmodell.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/messdaten/bearbeitungstabelle.h"
#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/messdaten/bearbeitungsstand.h"
#include "app/messdaten/messdatenbeschreibung.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/ui/dialogoeffner.h"

namespace {

constexpr int Temperatur = 0, Strahlung = 1;  // rows of the catalogue's list

// Fixture for driving the wizard without a user. Dialogs it opens go to the handler installed in
// SetUp, which answers them by object name from `antworten`; message boxes are recorded in
// `meldungen`, with replies taken from `meldungen.Antworten`. A test therefore sets the answer
// before the click that needs it and checks the recorded messages afterwards. `bisSeite` does the
// routine way to a page, so a test only acts on the page it is about.
class Messdatenassistent : public BenutzerUmgebung {
 protected:
  // Opener, number format and import path are process-wide, so what is set here is taken back in
  // TearDown. The German format must be in force before a wizard is built, as the tests expect
  // decimal commas and dates such as 15.03.2003.
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    SetzeZahlenformat(TZahlenformat::Deutsch());
    Pfade().Importpfad = pfad("import") + "/";
    katalog = pfad("programm/QUELimport.ini");
    SchreibeImportvorgaben(katalog);
    // The handler captures `this`, so it must not stay installed longer than the fixture lives;
    // TearDown puts the former opener back.
    m_oeffner = SetzeDialogOeffner([this](QDialog& dialog) {
      const auto antwort = antworten.find(dialog.objectName().toStdString());
      // An unexpected dialog fails the test and is rejected at once, so the run goes on instead of
      // waiting for input nobody gives.
      if (antwort == antworten.end()) {
        ADD_FAILURE() << "a dialog without an answer: " << dialog.objectName().toStdString();
        return static_cast<int>(QDialog::Rejected);
      }
      return antwort->second(dialog);
    });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_oeffner);
    SetzeZahlenformat(TZahlenformat::Englisch());
    Pfade().Importpfad.clear();
    BenutzerUmgebung::TearDown();
  }

  // A measured file of hourly values from 1 January on: two header lines,
  // then "time;temperature;irradiance" with decimal commas; the temperature
  // of hour h is h / 10.
  std::string messdatei(const std::string& relativ, int stunden = 48) {
    std::string text = "Zeit;T;G\r\n-;GGGC;W/mQUU\r\n";
    // The decimal comma is put together from h / 10 and h % 10, independent of any number format.
    // Hour 13 gives "13;1,3;113": temperature 1.3, irradiance 100 + 13.
    for (int h = 0; h < stunden; ++h)
      text += std::to_string(h) + ";" + std::to_string(h / 10) + "," + std::to_string(h % 10) + ";" +
              std::to_string(100 + h) + "\r\n";
    schreibe(pfad(relativ), text);
    return pfad(relativ);
  }

  std::unique_ptr<TDlgExtDaten> assistent() {
    auto a = std::make_unique<TDlgExtDaten>(nullptr, katalog);
    // Shown even offscreen, because isVisible() is false for each child of a hidden window and the
    // visibility checks would then say nothing.
    a->show();
    return a;
  }
  // Ticks temperature and irradiance, loads the file, sets its two header
  // lines and the columns 2 and 3, and goes on to the page.
  std::unique_ptr<TDlgExtDaten> bisSeite(int seite, const std::string& datei) {
    // Goes forward one page at a time and fills in a page right after reaching it. The settings of
    // the target page are thus made too: stopping at Format already has the first line set,
    // stopping at Spalten both columns.
    auto a = assistent();
    hake(*a, Temperatur, true);
    hake(*a, Strahlung, true);
    EXPECT_TRUE(a->Weiter());
    a->LadeMessdatei(datei);
    while (a->Seite() < seite) {
      // A refused step leaves the page as it is, so without the break this loop would never end.
      // The wizard is returned even then; callers that depend on the page check Seite()
      // themselves.
      if (!a->Weiter()) {
        ADD_FAILURE() << "stopped before page " << seite;
        break;
      }
      if (a->Seite() == TDlgExtDaten::Format) kontrolle<QSpinBox>(*a, "SEErsteZeile")->setValue(3);
      if (a->Seite() != TDlgExtDaten::Spalten) continue;
      auto* reiter = kontrolle<QTabBar>(*a, "TCDatensaetze");
      // The spin box sets the column of the dataset whose tab is current, so the tab is switched
      // first. Tab 0 (temperature) gets column 2 and tab 1 (irradiance) column 3; column 1 holds
      // the time.
      for (int k = 0; k < 2; ++k) {
        reiter->setCurrentIndex(k);
        kontrolle<QSpinBox>(*a, "SESpalte")->setValue(k + 2);
      }
      // Back to the first tab, so that a test which returns to this page changes the temperature.
      reiter->setCurrentIndex(0);
    }
    return a;
  }
  // `zeile` must be a row of the list, since item() returns nullptr for any other.
  static void hake(TDlgExtDaten& a, int zeile, bool an) {
    a.findChild<QListWidget*>("CLBDatensaetze")->item(zeile)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
  }
  // Finds a control by object name and type. A missing one is reported but still returned as
  // nullptr, as EXPECT does not leave the function. The default type covers push buttons and radio
  // buttons alike.
  template <class T = QAbstractButton>
  static T* kontrolle(const QWidget& a, const char* name) {
    T* k = a.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name;
    return k;
  }
  // Reads the text the edit table displays. Columns 0 and 1 are date and time, the datasets start
  // at column 2; with hourly values from 1 January the row equals the hour h of the file.
  static QString zelle(TDlgExtDaten& a, int zeile, int spalte) {
    return a.Bearbeitungsmodell().index(zeile, spalte).data().toString();
  }
  // The file dialog of that name answers the path.
  void antworteDatei(const char* name, const std::string& datei) {
    // The path is captured by value because the answer runs only when the dialog opens. The cast
    // requires that `name` belongs to a QFileDialog. Tests give the path without its ending and
    // expect the saved file to have it.
    antworten[name] = [datei](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(datei));
      return static_cast<int>(QDialog::Accepted);
    };
  }
  // Counts the messages containing the text since the test began, each at most once. As nothing is
  // cleared in between, an unchanged count after a further step shows that the message did not
  // come again.
  size_t gesagt(const std::string& text) const {
    size_t anzahl = 0;
    for (const TMeldung& m : meldungen.Meldungen) anzahl += m.Text.find(text) != std::string::npos ? 1 : 0;
    return anzahl;
  }

  std::string katalog;
  std::map<std::string, std::function<int(QDialog&)>> antworten;

 private:
  // The opener in force before SetUp, put back by TearDown.
  TDialogOeffner m_oeffner;
};

TEST_F(Messdatenassistent, FirstPagesLetOnlyAChosenDatasetAndAnExistingFileThrough) {
  // Sections of the catalogue beyond the ten written stay and are listed too.
  std::string weitere;
  // Two sections on top of the ten make twelve entries, one more than a description can hold,
  // which the refusal below needs.
  for (int i = 1; i <= 2; ++i) weitere += "[Extra" + std::to_string(i) + "]\nEinheit=5\nHeader=X\n";
  schreibe(katalog, lies(katalog) + weitere);
  auto a = assistent();
  auto* liste = kontrolle<QListWidget>(*a, "CLBDatensaetze");
  ASSERT_EQ(liste->count(), 12);
  EXPECT_FALSE(kontrolle(*a, "BtnZurueck")->isEnabled());
  EXPECT_FALSE(kontrolle(*a, "BtnWeiter")->isEnabled());
  hake(*a, Strahlung, true);
  EXPECT_TRUE(kontrolle(*a, "BtnWeiter")->isEnabled());
  hake(*a, Strahlung, false);
  EXPECT_FALSE(kontrolle(*a, "BtnWeiter")->isEnabled());

  // The description holds eleven datasets: a twelfth tick is refused.
  for (int i = 0; i < 12; ++i) hake(*a, i, true);
  // The ticks are set from row 0 upwards, so rows 0 to 10 fill the eleven places and row 11 is the
  // one taken back.
  EXPECT_EQ(liste->item(11)->checkState(), Qt::Unchecked);
  EXPECT_EQ(gesagt("hoEchstens 11"), 1u);

  ASSERT_TRUE(a->Weiter());
  EXPECT_EQ(int32_t{a->Beschreibung().AnzahlDatensaetze}, 11);
  // Datasets follow the order of the list: row 1, the irradiance, becomes index 1.
  EXPECT_EQ(a->Beschreibung().Datensaetze[1].Name.str(), "Globalstrahlung (Hor)");
  EXPECT_TRUE(kontrolle(*a, "BtnZurueck")->isEnabled());
  // Without a measured file the step is refused with a message and the wizard stays on its second
  // page.
  EXPECT_FALSE(a->Weiter());
  EXPECT_EQ(a->Seite(), TDlgExtDaten::Messdatei);
  EXPECT_EQ(gesagt("Bitte WaEhlen Sie eine Datei aus."), 1u);
}

TEST_F(Messdatenassistent, MeasuredFilesUpTo20MBLoad) {
  const std::string zeile = "1;2\r\n";
  // The text has exactly the permitted size. It is filled with whole lines of five bytes; a
  // remainder shorter than a line stays blank. The second file is one byte longer, so the two lie
  // on either side of the limit.
  std::string text(MessdateiHoechstgroesse, ' ');
  for (size_t i = 0; i + zeile.size() <= text.size(); i += zeile.size()) text.replace(i, zeile.size(), zeile);
  schreibe(pfad("gross.csv"), text);
  schreibe(pfad("zu gross.csv"), text + "\n");
  auto a = assistent();
  auto* name = kontrolle<QLabel>(*a, "LblDateiname");
  a->LadeMessdatei(pfad("zu gross.csv"));
  EXPECT_EQ(gesagt("Dateien groEsser 20 MB koEnnen zur Zeit nicht geladen werden"), 1u);
  // A refused file leaves the label at its initial prompt.
  EXPECT_EQ(name->text().toStdString(), "Bitte auswaEhlen");
  a->LadeMessdatei(pfad("gross.csv"));
  EXPECT_EQ(name->text().toStdString(), pfad("gross.csv"));
  EXPECT_EQ(a->Beschreibung().Trennzeichen, ';');
  // Still only the message about the oversized file: the one of exactly the limit loaded without a
  // word.
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);

  // Choosing a file that does not exist reports it and also empties the path in the description,
  // although another file had been loaded before.
  a->LadeMessdatei(pfad("weg.csv"));
  EXPECT_EQ(gesagt("Die Messwertdatei " + pfad("weg.csv") + " existiert nicht mehr."), 1u);
  EXPECT_EQ(a->Beschreibung().Messdatei.str(), "");
  // The file still loaded, chosen again, is the measured file again.
  a->LadeMessdatei(pfad("gross.csv"));
  EXPECT_EQ(name->text().toStdString(), pfad("gross.csv"));
  EXPECT_EQ(a->Beschreibung().Messdatei.str(), pfad("gross.csv"));
}

TEST_F(Messdatenassistent, APathTheDescriptionCannotHoldIsUsedButNotSavedInIt) {
  const std::string ordner = std::string(100, 'd') + "/";
  // Fills the path up to 256 characters, the 4 being ".csv". If pfad(ordner) has 140 characters,
  // `rest` is 112 and 140 + 112 + 4 = 256. The folder's path must stay below 252 characters, or
  // the unsigned subtraction wraps around.
  const size_t rest = 256 - pfad(ordner).size() - 4;
  const std::string lang = messdatei(ordner + std::string(rest, 'x') + ".csv");
  ASSERT_EQ(lang.size(), 256u);
  auto a = bisSeite(TDlgExtDaten::Ergebnis, lang);
  ASSERT_EQ(a->Seite(), TDlgExtDaten::Ergebnis);
  // The long path works for loading and all pages up to the result; only saving the description is
  // refused, and no file is left behind.
  EXPECT_EQ(kontrolle<QLabel>(*a, "LblDateiname")->text().toStdString(), lang);
  antworteDatei("SaveDialogMd", pfad("import/Definitions/lang"));
  kontrolle(*a, "BtnBeschreibungSpeichern")->click();
  EXPECT_EQ(gesagt("ist zu lang"), 1u);
  EXPECT_FALSE(std::filesystem::exists(pfad("import/Definitions/lang.md")));
}

TEST_F(Messdatenassistent, FormatPageSplitsTheRawTableAsChosen) {
  auto a = bisSeite(TDlgExtDaten::Format, messdatei("mess.csv"));
  const QAbstractItemModel* roh = kontrolle<QTableView>(*a, "SGRohdaten")->model();
  const auto klicke = [&](const char* name) { kontrolle(*a, name)->click(); };
  EXPECT_EQ(roh->columnCount(), 4);  // "Nr" and three fields
  EXPECT_TRUE(kontrolle(*a, "RBSemikolon")->isChecked());
  EXPECT_EQ(kontrolle<QSpinBox>(*a, "SEAsciiCode")->value(), ';');

  klicke("RBFesteBreite");
  EXPECT_EQ(a->Beschreibung().MitTrennzeichen, 0);
  // With fixed width and no breaks set, a line is one field, so only "Nr" and that field remain.
  // Row 2 is the first data line, below the two header lines.
  EXPECT_EQ(roh->columnCount(), 2);
  EXPECT_EQ(roh->index(2, 1).data().toString(), "0;0,0;100");

  // "Zeichen:" with an empty field splits nothing; a typed character does.
  kontrolle<QLineEdit>(*a, "EZeichen")->clear();
  klicke("RBZeichen");
  EXPECT_TRUE(kontrolle(*a, "RBTrennzeichen")->isChecked());
  EXPECT_EQ(roh->columnCount(), 2);
  kontrolle<QLineEdit>(*a, "EZeichen")->setFocus();
  // A real key press, because setText() does not emit textEdited() as typing does.
  QTest::keyClick(kontrolle<QLineEdit>(*a, "EZeichen"), ',');
  EXPECT_EQ(a->Beschreibung().Trennzeichen, ',');
  // Split at the comma, "0;0,0;100" falls into "0;0" and "0;100"; column 1 shows the first part.
  EXPECT_EQ(roh->index(2, 1).data().toString(), "0;0");
  // Changing the code selects its radio button by itself, and the semicolon brings back the three
  // fields.
  kontrolle<QSpinBox>(*a, "SEAsciiCode")->setValue(';');
  EXPECT_TRUE(kontrolle(*a, "RBAsciiCode")->isChecked());
  EXPECT_EQ(roh->columnCount(), 4);

  // "anderes:" left empty falls back to "Komma".
  klicke("RBPunkt");
  // The point is chosen first, so that the comma found at the end can only come from the fallback.
  EXPECT_EQ(a->Beschreibung().Dezimaltrenner, '.');
  klicke("RBAnderes");
  // Emitted by hand, as nobody presses Enter or leaves the field here.
  emit kontrolle<QLineEdit>(*a, "EAnderes")->editingFinished();
  EXPECT_TRUE(kontrolle(*a, "RBKomma")->isChecked());
  EXPECT_EQ(a->Beschreibung().Dezimaltrenner, ',');
}

TEST_F(Messdatenassistent, CorrectionsStayUntilTheDatasetIsPlacedAgain) {
  const std::string datei = messdatei("mess.csv");
  auto a = bisSeite(TDlgExtDaten::Bearbeitung, datei);
  ASSERT_EQ(a->Seite(), TDlgExtDaten::Bearbeitung);
  // Hour 13 is "1,3" and 100 + 13 = 113. The file ends with hour 47, so row 48 is the first empty
  // one.
  EXPECT_EQ(zelle(*a, 13, 2), "1,3");
  EXPECT_EQ(zelle(*a, 13, 3), "113");
  EXPECT_EQ(zelle(*a, 48, 2), "");
  ASSERT_TRUE(a->Bearbeitungsmodell().FuegeEin(a->Bearbeitungsmodell().index(13, 2), "9,5"));

  // Goes back to a page, makes a change there and returns to the edit page with all other settings
  // kept. ASSERT_TRUE only leaves this lambda, so the cell checks after a call run even when a
  // step was refused.
  const auto zurueckUndWeiter = [&](int seite, const std::function<void()>& aendern) {
    while (a->Seite() > seite) a->Zurueck();
    aendern();
    while (a->Seite() < TDlgExtDaten::Bearbeitung) ASSERT_TRUE(a->Weiter());
  };
  // Loading the same file again is no new placing of the data: the correction stays.
  zurueckUndWeiter(TDlgExtDaten::Messdatei, [&] { a->LadeMessdatei(datei); });
  EXPECT_EQ(zelle(*a, 13, 2), "9,5");
  zurueckUndWeiter(TDlgExtDaten::Spalten, [&] {
    kontrolle<QDoubleSpinBox>(*a, "NEKorrekturfaktor")->setValue(2);
    kontrolle<QDoubleSpinBox>(*a, "NEOffset")->setValue(0.5);
  });
  // Factor and offset do not touch the table's texts, so the correction survives them as well.
  EXPECT_EQ(zelle(*a, 13, 2), "9,5");
  EXPECT_EQ(double{a->Beschreibung().Datensaetze[0].Korrekturfaktor}, 2);
  zurueckUndWeiter(TDlgExtDaten::Spalten, [&] { kontrolle<QSpinBox>(*a, "SESpalte")->setValue(3); });
  // Another column places the dataset anew and drops the correction. The cell now shows the
  // irradiance of hour 13 as it stands in the file, without the factor 2 and offset 0.5 set
  // before.
  EXPECT_EQ(zelle(*a, 13, 2), "113");
}

TEST_F(Messdatenassistent, EditPageAsksBeforeShortIntervalsAndChecksWhatIsTyped) {
  auto a = bisSeite(TDlgExtDaten::Bearbeitung, messdatei("mess.csv"));
  TBearbeitungstabelle& modell = a->Bearbeitungsmodell();
  auto* intervall = kontrolle<QComboBox>(*a, "CBMessintervall");
  // The reply must be there before the index changes, since the question comes up inside
  // setCurrentIndex(). No puts both the box and the description back to the hourly interval.
  meldungen.Antworten = {mrNo};
  intervall->setCurrentIndex(5);  // 10 minutes
  EXPECT_EQ(gesagt("Soll die Anzeige auf dieses Messintervall umgestellt werden?"), 1u);
  EXPECT_EQ(intervall->currentIndex(), 0);
  EXPECT_EQ(int32_t{a->Beschreibung().Messintervall}, 0);
  // 365 days of 24 hours: 2003 is no leap year. Quarter hours give four times as many rows, 35040.
  EXPECT_EQ(modell.rowCount(), 8760);
  intervall->setCurrentIndex(3);  // 15 minutes: no question
  EXPECT_EQ(gesagt("Soll die Anzeige"), 1u);
  EXPECT_EQ(modell.rowCount(), 4 * 8760);
  // Back to hourly values, which the row numbers below rely on.
  intervall->setCurrentIndex(0);

  // The start date: a text that is no date is ignored; a date moves the values.
  auto* beginn = kontrolle<QLineEdit>(*a, "EMessbeginn");
  EXPECT_EQ(beginn->text(), "01.01.2003");
  beginn->setText("32.13.x");
  // setText() does not emit editingFinished(), so the end of the input is signalled by hand.
  emit beginn->editingFinished();
  EXPECT_EQ(beginn->text(), "01.01.2003");
  beginn->setText("15.3.2003");
  emit beginn->editingFinished();
  EXPECT_EQ(beginn->text(), "15.03.2003");
  // 73 days lie before 15 March, so its first hour is row 73 * 24 = 1752. The value of hour 13
  // moves from row 13 to row 1765.
  const int maerz15 = (31 + 28 + 14) * 24;
  EXPECT_EQ(zelle(*a, maerz15 - 1, 2), "");
  EXPECT_EQ(zelle(*a, maerz15 + 13, 2), "1,3");
  EXPECT_EQ(zelle(*a, maerz15, 0), "15.03.2003");
  // 48 hourly values from 15 March 00:00 end on 17 March 00:00.
  EXPECT_NE(kontrolle<QLabel>(*a, "LblMessende")->text().indexOf("17.03.2003 00:00"), -1);

  // Typed and pasted values must be numbers in the user's format; a paste is one step to undo.
  const QModelIndex start = modell.index(maerz15, 2);
  EXPECT_FALSE(modell.FuegeEin(start, "abc"));
  // The point is not the decimal separator of the German format, so "1.5" is refused as a whole.
  EXPECT_FALSE(modell.FuegeEin(start, "1.5"));
  EXPECT_EQ(zelle(*a, maerz15, 2), "0,0");
  QLineEdit editor;
  editor.setText("kein Wert");
  // Typing reaches the model through the delegate, not through FuegeEin, so this way is checked
  // separately.
  a->findChild<QTableView*>("SGBearbeitung")->itemDelegate()->setModelData(&editor, &modell, start);
  EXPECT_EQ(zelle(*a, maerz15, 2), "0,0");
  // Refused input leaves no step in the history.
  EXPECT_FALSE(kontrolle(*a, "BtnRueckgaengig")->isEnabled());
  // Tabs separate columns and line ends rows: "7,5" and "8" go into the start row, "-1" and "2e3"
  // into the next. Texts are kept as entered, so "2e3" does not become 2000.
  ASSERT_TRUE(modell.FuegeEin(start, "7,5\t8\r\n-1\t2e3\r\n"));
  EXPECT_EQ(zelle(*a, maerz15, 3), "8");
  EXPECT_EQ(zelle(*a, maerz15 + 1, 3), "2e3");
  EXPECT_TRUE(kontrolle(*a, "BtnRueckgaengig")->isEnabled());
  kontrolle(*a, "BtnRueckgaengig")->click();
  EXPECT_EQ(zelle(*a, maerz15, 2), "0,0");
  EXPECT_EQ(zelle(*a, maerz15 + 1, 3), "101");
  kontrolle(*a, "BtnWiderrufen")->click();
  EXPECT_EQ(zelle(*a, maerz15, 2), "7,5");
  // A step forward that fails keeps the history; every step to another page empties it.
  modell.Tabelle().Setze(maerz15 + 2, 0, "1e999");  // as a work state may hold it
  EXPECT_FALSE(a->Weiter());
  EXPECT_EQ(a->Seite(), TDlgExtDaten::Bearbeitung);
  EXPECT_TRUE(modell.Verlauf().canUndo());
  a->Zurueck();
  EXPECT_FALSE(modell.Verlauf().canUndo());
}

TEST_F(Messdatenassistent, DescriptionFindsItsMovedFileAndWorkStateReturnsToTheEditPage) {
  // The file lies in a folder below the import path, while the description written below names
  // "frueher/mess.csv", where there is none.
  const std::string verschoben = messdatei("import/measurement data/mess.csv");
  TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  b.Trennzeichen = ';';
  b.Kopfzeilen = 2;
  b.Dezimaltrenner = ',';
  // The start is counted in days, so 0.5 adds twelve hours; loading keeps the whole day only.
  b.Messbeginn += 0.5;  // a time of day is dropped
  b.AnzahlDatensaetze = 2;
  b.Datensaetze[0].Name = "Aussentemperatur";
  b.Datensaetze[0].Spalte = 2;
  b.Datensaetze[1].Name = "Globalstrahlung (Hor)";
  b.Datensaetze[1].Spalte = 3;
  SchreibeMessdatenbeschreibung(pfad("alt.md"), b, pfad("frueher/mess.csv"));

  auto a = assistent();
  a->LadeBeschreibung(pfad("alt.md"));
  EXPECT_EQ(kontrolle<QLabel>(*a, "LblDateiname")->text().toStdString(), verschoben);
  auto* liste = kontrolle<QListWidget>(*a, "CLBDatensaetze");
  // The ticks come from the dataset names in the description, so exactly these two rows are set.
  for (int i = 0; i < liste->count(); ++i)
    EXPECT_EQ(liste->item(i)->checkState() == Qt::Checked, i == Temperatur || i == Strahlung) << i;
  EXPECT_EQ(double{a->Beschreibung().Messbeginn}, std::floor(b.Messbeginn));

  // Walked to the edit page, corrected and saved as a work state ...
  while (a->Seite() < TDlgExtDaten::Bearbeitung) ASSERT_TRUE(a->Weiter());
  EXPECT_EQ(zelle(*a, 1, 2), "0,1");  // the header lines were left out
  ASSERT_TRUE(a->Bearbeitungsmodell().FuegeEin(a->Bearbeitungsmodell().index(1, 2), "-4"));
  antworteDatei("SaveDialogMtp", pfad("import/Import Data/stand"));
  kontrolle(*a, "BtnBearbeitungsstandSpeichern")->click();
  ASSERT_TRUE(std::filesystem::exists(pfad("import/Import Data/stand.mtp")));

  // ... which a new wizard opens on the edit page with the correction.
  auto neu = assistent();
  neu->LadeBearbeitungsstand(pfad("import/Import Data/stand.mtp"));
  EXPECT_EQ(neu->Seite(), TDlgExtDaten::Bearbeitung);
  EXPECT_EQ(zelle(*neu, 1, 2), "-4");
  // The stored columns match those of the restored wizard, so the corrections are taken over
  // without a message.
  EXPECT_EQ(gesagt("Korrekturen"), 0u);
  // A window left with updates switched off would no longer repaint, so loading must end with them
  // on.
  EXPECT_TRUE(neu->updatesEnabled());

  // A description whose measured file is nowhere sets nothing beyond its record.
  std::filesystem::remove(verschoben);
  auto ohne = assistent();
  ohne->LadeBeschreibung(pfad("alt.md"));
  EXPECT_EQ(kontrolle<QListWidget>(*ohne, "CLBDatensaetze")->item(Temperatur)->checkState(), Qt::Unchecked);
  EXPECT_FALSE(kontrolle(*ohne, "BtnWeiter")->isEnabled());
}

TEST_F(Messdatenassistent, DatasetsKeepTheSettingsStoredUnderTheirNames) {
  messdatei("mess.csv");
  // Stored against the order of the list, the correction in the first slot's column.
  TMessdatenbeschreibung b = NeueMessdatenbeschreibung();
  b.Trennzeichen = ';';
  b.Kopfzeilen = 2;
  b.Dezimaltrenner = ',';
  b.AnzahlDatensaetze = 2;
  b.Datensaetze[0].Name = "Globalstrahlung (Hor)";
  b.Datensaetze[0].Spalte = 3;
  b.Datensaetze[0].Korrekturfaktor = 2;
  b.Datensaetze[1].Name = "Aussentemperatur";
  b.Datensaetze[1].Spalte = 2;
  TJahrestabelle tabelle(2003, 60, 2);
  // Row 1 of the first data column, which in the stored order belongs to the irradiance.
  tabelle.Setze(1, 0, "-4");
  SchreibeBearbeitungsstand(pfad("stand.mtp"), b, pfad("mess.csv"), tabelle);

  auto a = assistent();
  a->LadeBearbeitungsstand(pfad("stand.mtp"));
  ASSERT_EQ(a->Seite(), TDlgExtDaten::Bearbeitung);
  // A reference into the wizard, not a copy: the checks at the end of the test see the state after
  // the later steps.
  const TMessdatenbeschreibung& jetzt = a->Beschreibung();
  // The slots follow the list, the settings follow the names: temperature moves to slot 0 with
  // column 2 and factor 1, irradiance to slot 1 with column 3 and factor 2.
  EXPECT_EQ(jetzt.Datensaetze[0].Name.str(), "Aussentemperatur");
  EXPECT_EQ(int32_t{jetzt.Datensaetze[0].Spalte}, 2);
  EXPECT_EQ(double{jetzt.Datensaetze[0].Korrekturfaktor}, 1);
  EXPECT_EQ(int32_t{jetzt.Datensaetze[1].Spalte}, 3);
  EXPECT_EQ(double{jetzt.Datensaetze[1].Korrekturfaktor}, 2);
  // The stored columns no longer fit: said, and the placed values stay.
  EXPECT_EQ(gesagt("Ihre Korrekturen werden nicht uEbernommen."), 1u);
  // Hour 1 as in the file, "0,1" and 101, not the stored "-4".
  EXPECT_EQ(zelle(*a, 1, 2), "0,1");
  EXPECT_EQ(zelle(*a, 1, 3), "101");

  // An entry no longer ticked leaves its slot new.
  while (a->Seite() > TDlgExtDaten::Definition) a->Zurueck();
  hake(*a, Strahlung, false);
  ASSERT_TRUE(a->Weiter());
  EXPECT_EQ(int32_t{jetzt.AnzahlDatensaetze}, 1);
  // The freed slot loses its name, and its column goes back from 3 to 1.
  EXPECT_TRUE(jetzt.Datensaetze[1].Name.leer());
  EXPECT_EQ(int32_t{jetzt.Datensaetze[1].Spalte}, 1);
}

TEST_F(Messdatenassistent, ResultPageSavesAsksBeforeLosingResultsAndDrawsTheGraph) {
  auto a = bisSeite(TDlgExtDaten::Ergebnis, messdatei("mess.csv"));
  ASSERT_EQ(a->Seite(), TDlgExtDaten::Ergebnis);
  // On the last page the button for the next page closes the wizard instead.
  EXPECT_EQ(kontrolle(*a, "BtnWeiter")->text().toStdString(), "&OK");
  ASSERT_EQ(a->Stundenwerte().size(), 2u);
  // The results are numbers: "1,3" of hour 13 has become 1.3.
  EXPECT_DOUBLE_EQ(a->Stundenwerte()[0][13], 1.3);
  EXPECT_FALSE(kontrolle<QLabel>(*a, "LblSchaltjahr")->isVisible());

  kontrolle(*a, "BtnGrafik")->click();
  TGrafikForm* grafik = a->Grafikfenster();
  ASSERT_NE(grafik, nullptr);
  EXPECT_EQ(grafik->windowTitle().toStdString(), "Grafik zu den Messwerten");
  EXPECT_EQ(grafik->Modell().Kurven.size(), 2u);

  // Closing with unsaved results asks; Cancel stays.
  meldungen.Antworten = {mrCancel};
  kontrolle(*a, "BtnAbbrechen")->click();
  EXPECT_EQ(gesagt("Sollen die aufbereiteten Messdaten gespeichert werden?"), 1u);
  EXPECT_TRUE(a->isVisible());

  antworteDatei("SaveDialogMes", pfad("import/Import Data/ergebnis"));
  kontrolle(*a, "BtnMessdatenSpeichern")->click();
  EXPECT_TRUE(std::filesystem::exists(pfad("import/Import Data/ergebnis.mes")));
  // Saving settled the question, so OK closes at once; the count of 1 below is still the question
  // from before.
  kontrolle(*a, "BtnWeiter")->click();
  EXPECT_EQ(gesagt("Sollen die aufbereiteten"), 1u);
  EXPECT_FALSE(a->isVisible());
}

}  // namespace
