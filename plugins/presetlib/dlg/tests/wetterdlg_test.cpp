// The weather dialog on the bundled example's weather component, opened
// through the dialog library as the windowed program opens it, on weather
// files of the test's folder: the wind tab and its checks, storing a design
// temperature, the site name, a file that cannot be loaded, and the choice
// through a stand-in for the climate-data program.
#include "plugins/presetlib/dlg/wetterdlg.h"

#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <utility>

#include <gtest/gtest.h>

#include "app/dialoge/klimadex.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/klimawahl.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/programmwarten.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/basis/wetterdateizugriff.h"
#include "plugins/presetlib/dlg/wetterdateiladendlg.h"
#include "plugins/presetlib/wetter.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

namespace fs = std::filesystem;

namespace {

// Drives the weather dialog of a real component from opening to closing, without a user. SetUp
// copies the bundled weather file into the test folder and loads it into the component. zeige then
// replaces the dialog opener, so that showdialog runs a test's checks on the visible dialog and
// presses the named button. Tests prepare and inspect the component's parameters directly through
// p(), and read reported messages from a recorded list. A derived fixture also replaces the
// program start, so the end of the external program comes exactly when a test calls beende.
const std::string MitgelieferteWetterdatei =
    std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

class WetterDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    // Bound here and released in TearDown, before the base class clears up.
    BindeKlimawahl();
    ort = pfad("wetter/Ort.wbv");
    fs::create_directories(pfad("wetter"));
    fs::copy_file(MitgelieferteWetterdatei, ort);
    lade(ort);
    // The data set's own name, which the dialog also uses as site name when nothing better is
    // known. Several tests compare against it.
    datensatz = wetter().getKennungPtr()->Hersteller.str();
    // Drops whatever the loading reported, so that each test counts only its own messages.
    meldungen.Meldungen.clear();
  }
  void TearDown() override {
    LoeseKlimawahl();
    BeispielUmgebung::TearDown();
  }
  TAbstractKomp& wetter() { return unter("Wetter"); }
  TWetterParameter& p() {
    // The component's raw parameter bytes are viewed as TWetterParameter. A write through p()
    // changes the component at once and bypasses any check, and the view holds only for a
    // component whose parameters have this layout.
    return *reinterpret_cast<TWetterParameter*>(dynamic_cast<TUrKomp&>(wetter()).Parameterbytes().data());
  }
  void lade(const std::string& datei) {
    p().Wetterdatei = datei;
    bool bereit = false;
    // Setting the path alone loads nothing; the component reads the file in this call. A failed
    // assertion leaves only this helper, not the calling function.
    wetter().vorausrechne(nullptr, bereit, nullptr);
    ASSERT_TRUE(bereit) << datei;
  }
  // Shows the weather's dialog through its showdialog, lets `pruefe` act on
  // it and closes it with the button; the result code.
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    // The opener stands in for the modal loop: it shows the dialog, runs the checks and clicks,
    // all within showdialog. The lambda refers to locals of this function, so the previous opener
    // has to be back before it returns.
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      d.show();
      auto* dialog = dynamic_cast<TWetterDlg*>(&d);
      EXPECT_NE(dialog, nullptr);
      // With a dialog of another type the checks are skipped, but the button is still pressed so
      // that the dialog gets a result.
      if (dialog != nullptr) pruefe(*dialog);
      d.findChild<QPushButton*>(knopf)->click();
      return d.result();
    });
    // A starting value that differs from the expected codes, so a result that was not written is
    // noticed.
    int32_t code = -10;
    wetter().showdialog(code, nullptr);
    SetzeDialogOeffner(alt);
    return code;
  }
  // A binary weather file with temperature and irradiance only.
  std::string ohneWind(const std::string& name) {
    TWetterKomp2 speicher;
    speicher.Standort = "Windstill";
    speicher.ErsteStunde = 1;
    speicher.LetzteStunde = StundenImJahr;
    speicher.Breite = 48;
    speicher.Laenge = -10;
    speicher.Zeitzone = -1;
    speicher.AnzahlSpalten = 2;
    // Values are stored hour by hour in the order of the column text "T;G". Hour 0 gives 5 and 0,
    // hour 12 gives 11 and 400, hour 23 gives 16.5 and 0; the irradiance is 400 from hour 7 to
    // hour 17.
    for (int h = 0; h < StundenImJahr; ++h) {
      speicher.Daten.push_back(static_cast<float>(5 + h % 24 * 0.5));
      speicher.Daten.push_back(static_cast<float>(h % 24 > 6 && h % 24 < 18 ? 400 : 0));
    }
    speicher.SchreibeWbv(pfad(name), "T;G", WbvStempel);
    return pfad(name);
  }
  size_t gemeldet(const std::string& anfang) const {
    size_t n = 0;
    // rfind with position 0 matches only at the start of the text. An empty prefix matches every
    // message, so expecting 0 for it means that nothing at all was reported.
    for (const TMeldung& m : meldungen.Meldungen) n += m.Text.rfind(anfang, 0) == 0 ? 1 : 0;
    return n;
  }
  std::string ort, datensatz;
};

TEST_F(WetterDlgTest, AFileWithoutWindShowsTheWindTabWhoseSpeedsAreCheckedFrom0To50) {
  const std::string windstill = ohneWind("wetter/Windstill.wbv");
  // The site equals the old data set's name, so the dialog may replace it when another file is
  // taken over.
  p().Standort = datensatz;
  const int32_t code = zeige("BtnOK", [&](TWetterDlg& d) {
    const int tab = d.PageControl1->indexOf(d.TSWinddaten);
    EXPECT_FALSE(d.PageControl1->isTabVisible(tab));  // the example's file has a wind column
    d.UebernimmWetterdatei(windstill);
    EXPECT_TRUE(d.PageControl1->isTabVisible(tab));
    EXPECT_EQ(gemeldet("Der ausgewaEhlte Wetterdatensatz enthaElt keine Winddaten."), 1u);
    EXPECT_EQ(d.EStandort->text().toStdString(), "Windstill");  // the site was the old data set's name

    QTableWidget& grid = *d.Eingabegrid;
    // Rows 1 to 12 are the months and row 13 is the year, so row r belongs to WindMonat[r - 1].
    EXPECT_EQ(grid.item(13, 0)->text().toStdString(), "Jahr");
    struct Fall {
      const char* text;
      bool angenommen;
      const char* meldung;
    };
    for (const Fall& f : {Fall{"50", true, ""},
                          Fall{"50.1", false, "Der eingegebene Wert 50.1 liegt ausswerhalb der zulaEssigen Werte"},
                          Fall{"abc", false, "'abc' ist kein guEltiger Gleitkommawert"}, Fall{"-0.5", false, "Der"}}) {
      SCOPED_TRACE(f.text);
      meldungen.Meldungen.clear();
      // Reset before each case, so that a refused text is recognised by the 2 left in the
      // parameter and put back into the cell.
      p().WindMonat[0] = 2.0;
      // Setting the cell's text starts the same check as typing. 50 is the upper limit and still
      // accepted, while 50.1 is refused.
      grid.item(1, 1)->setText(QString::fromLatin1(f.text));
      EXPECT_EQ(p().WindMonat[0], f.angenommen ? 50.0 : 2.0);
      EXPECT_EQ(gemeldet(f.meldung), f.angenommen ? 0u : 1u);
      if (!f.angenommen) {
        EXPECT_EQ(grid.item(1, 1)->text().toStdString(), "2");
      }
    }
    // A paste from the clipboard: each line checked as if typed.
    meldungen.Meldungen.clear();
    // Pasted from row 2 on, the lines reach rows 2, 3 and 4. 1.5 becomes WindMonat[1], "abc" is
    // refused and leaves its month alone, and 3 becomes WindMonat[3]: one bad line does not stop
    // the rest.
    QApplication::clipboard()->setText("1.5\nabc\n3\n");
    grid.setCurrentCell(2, 1);
    QTest::keyClick(&grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(p().WindMonat[1], 1.5);
    EXPECT_EQ(p().WindMonat[3], 3.0);
    EXPECT_EQ(gemeldet("'abc' ist kein"), 1u);
    grid.item(3, 1)->setText("3");
    EXPECT_EQ(p().WindMonat[2], 3.0);
    // The year's row shows the mean of the twelve months with two decimals, and it follows the
    // edit made just above.
    double summe = 0;
    for (double w : p().WindMonat) summe += w;
    EXPECT_EQ(grid.item(13, 1)->text().toStdString(), ZahlFest(summe / 12, 2, '.'));
  });
  EXPECT_EQ(code, DialogParameterGeaendert + 1);
  EXPECT_EQ(p().Wetterdatei.str(), windstill);
  EXPECT_EQ(wetter().getKennungPtr()->Dateiname.str(), "Windstill.wbv");
}

// The bundled file lies at 8° east; its lowest hour stays on show whatever
// design temperature is entered below it.
TEST_F(WetterDlgTest, TheSiteNamesItsSideAndTheLowestTemperatureStaysApartFromTheDesignOne) {
  // Starts with the design temperature taken from the file's lowest hour, so the switch to an
  // entered value happens inside the dialog.
  p().NormTempAusMinimum = 1;
  auto* z = dynamic_cast<TWetterdateiZugriff*>(&wetter());
  ASSERT_NE(z, nullptr);
  const double tiefste = z->MinimaleTemperatur();
  ASSERT_LT(tiefste, 20.0);
  const std::string tiefsteText = WertMitEinheit("T", -1, tiefste);
  zeige("BtnAbbruch", [&](TWetterDlg& d) {
    EXPECT_EQ(d.lLaengengrad->text().toStdString(), "8.0 GGG Ost");
    EXPECT_EQ(d.LBreitengrad->text().toStdString(), "45.0 GGG");
    EXPECT_EQ(d.Ltiefsttemp->text().toStdString(), tiefsteText);
    d.RB_NAeingabe->click();
    d.AdvNnorm_aussentemp->Edit().setText("-30");
    // Switching to the file's value and back must bring the entered -30 back, not the file's
    // minimum.
    d.RB_NAausDatei->click();
    d.RB_NAeingabe->click();
    EXPECT_EQ(p().Normaussentemperatur, -30.0);
    EXPECT_EQ(d.Ltiefsttemp->text().toStdString(), tiefsteText);
  });
}

TEST_F(WetterDlgTest, OnlyAnEnteredTemperatureOfABinaryFileCanBeStored) {
  struct Fall {
    const char* datei;
    uint8_t ausMinimum;
    bool knopf;
  };
  // The test loads none of these paths, since only the ending and the flag matter. The third case
  // has a binary file's ending in capitals, but its temperature comes from the minimum, so there
  // is nothing entered to store.
  for (const Fall& f : {Fall{"/w/Ort.dat", 0, false}, Fall{"/w/Ort.wbv", 0, true}, Fall{"/w/Ort.WBV", 1, false}}) {
    SCOPED_TRACE(f.datei);
    p().Wetterdatei = f.datei;
    p().NormTempAusMinimum = f.ausMinimum;
    zeige("BtnAbbruch", [&](TWetterDlg& d) {
      // isVisible is true only for a widget whose window is shown, which zeige has done before
      // these checks run.
      EXPECT_EQ(d.Button1->isVisible(), f.knopf);
      EXPECT_EQ(d.AdvNnorm_aussentemp->isVisible(), f.ausMinimum == 0);
      EXPECT_EQ(d.RB_NAausDatei->isChecked(), f.ausMinimum != 0);
    });
  }
}

TEST_F(WetterDlgTest, StoringTheDesignTemperatureChangesOnlyThatFieldAndAReadOnlyFileNothing) {
  p().NormTempAusMinimum = 1;
  // The complete bytes before the change, for the comparison after the dialog has closed.
  const std::string vorher = lies(ort);
  zeige("BtnOK", [&](TWetterDlg& d) {
    d.RB_NAeingabe->click();
    EXPECT_EQ(p().NormTempAusMinimum, 0);
    ASSERT_TRUE(d.Button1->isVisible());
    d.AdvNnorm_aussentemp->Edit().setText("-14.5");
    d.Button1->click();
    EXPECT_TRUE(meldungen.Meldungen.empty());
    EXPECT_EQ(p().Normaussentemperatur, -14.5);

    ::chmod(ort.c_str(), 0444);
    // Read after the successful store, so the refused one is compared with a file that already
    // holds -14.5.
    const std::string geschrieben = lies(ort);
    d.AdvNnorm_aussentemp->Edit().setText("-3");
    d.Button1->click();
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(ort), std::string::npos) << meldungen.Meldungen[0].Text;
    EXPECT_EQ(lies(ort), geschrieben);
    // The failed store leaves the parameter at -14.5 although the field now shows -3.
    EXPECT_EQ(p().Normaussentemperatur, -14.5);
  });
  std::string nachher = lies(ort);
  ASSERT_EQ(nachher.size(), vorher.size());
  double temperatur = 0;
  // The temperature is copied out of the header by its offset, because the string's bytes need not
  // be aligned for a double.
  std::memcpy(&temperatur, nachher.data() + offsetof(TWbvKopf, Auslegungstemperatur), sizeof temperatur);
  EXPECT_EQ(temperatur, -14.5);
  // The old bytes are put back over the one field that may differ. If the two contents are then
  // equal, no other byte was changed.
  std::memcpy(nachher.data() + offsetof(TWbvKopf, Auslegungstemperatur),
              vorher.data() + offsetof(TWbvKopf, Auslegungstemperatur), sizeof temperatur);
  EXPECT_EQ(nachher, vorher);  // nothing else of the file
  auto* z = dynamic_cast<TWetterdateiZugriff*>(&wetter());
  ASSERT_NE(z, nullptr);
  EXPECT_TRUE(z->DateiHatAuslegungstemperatur());
}

TEST_F(WetterDlgTest, AnEmptySiteIsTheProjectsPlaceElseTheDataSetsName) {
  struct Fall {
    const char* projektdaten;  // nullptr: no file
    std::string standort;
  };
  // A filled e018 gives "Bozen"; an empty one and a missing project file both fall back to the
  // data set's name.
  for (const Fall& f : {Fall{"e017=39100\r\ne018=Bozen\r\n", "Bozen"}, Fall{"e018=\r\n", datensatz},
                        Fall{nullptr, datensatz}}) {
    SCOPED_TRACE(f.standort);
    const std::string datei = projektordner + "projectdata.prj";
    // Removes what the previous case wrote, which the case without a file depends on. Removing a
    // file that is not there is no error.
    fs::remove(datei);
    if (f.projektdaten != nullptr) schreibe(datei, f.projektdaten);
    p().Standort = "";
    zeige("BtnAbbruch", [&](TWetterDlg& d) { EXPECT_EQ(d.EStandort->text().toStdString(), f.standort); });
    EXPECT_EQ(p().Standort.str(), "");  // cancelled
  }
}

TEST_F(WetterDlgTest, AFileThatCannotBeLoadedIsReportedAndThePreviousOneLoadedAgain) {
  // 900 equal bytes that do not form a weather file.
  schreibe(pfad("wetter/Kaputt.wbv"), std::string(900, 'x'));
  zeige("BtnAbbruch", [&](TWetterDlg& d) {
    d.UebernimmWetterdatei(pfad("wetter/Kaputt.wbv"));
    EXPECT_FALSE(meldungen.Meldungen.empty());
    EXPECT_EQ(p().Wetterdatei.str(), ort);
    TWetterDaten daten;
    wetter().getparams(&daten);
    // Stundenwerte points to a pointer, so the outer one is checked before it is followed.
    ASSERT_NE(daten.Stundenwerte, nullptr);
    EXPECT_NE(*daten.Stundenwerte, nullptr);  // the hourly values of the previous file
    EXPECT_EQ(d.lbezeichner->text().toStdString(), datensatz);
  });
}

TEST_F(WetterDlgTest, WithoutTheClimateProgramThePickerOfTheWeatherFolderChoosesTheFile) {
  Pfade().Wetterpfad = pfad("wetter/");
  const std::string windstill = ohneWind("wetter/Windstill.wbv");
  TDateiLadenParams parameter;
  ASSERT_TRUE(InitKlimaConfig(parameter));
  // The picker shows only the rows of the selected country, so the country of the wanted file is
  // set beforehand, read from its own catalogue line.
  IniSchreibeString(parameter.Einstellungsdatei, "LaenderFilter", "SelectedCountry",
                    LiesFeld(TWetterKomp2().KatalogZeileWetterdatei(windstill), 3, '\t'));
  p().Standort = datensatz;
  bool gewaehlt = false;
  // One opener serves both dialogs. The click on btnauswaehlen in the weather dialog opens the
  // picker, which calls this function again from within and ends in the first branch.
  const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
    if (auto* picker = dynamic_cast<TWetter_DateiladenDlg*>(&d)) {
      for (int z = 0; z < picker->Grid->rowCount(); ++z)
        if (picker->Grid->item(z, 16)->text() == "Windstill.wbv") picker->Grid->setCurrentCell(z, 0);
      gewaehlt = picker->GewaehlteDatei() == windstill;
      // The cast makes both return statements yield int, which a lambda with a deduced return type
      // requires.
      return int(QDialog::Accepted);
    }
    d.show();
    d.findChild<QPushButton*>("btnauswaehlen")->click();
    d.findChild<QPushButton*>("BtnOK")->click();
    return d.result();
  });
  int32_t code = -10;
  wetter().showdialog(code, nullptr);
  SetzeDialogOeffner(alt);
  EXPECT_TRUE(gewaehlt);
  EXPECT_EQ(code, DialogParameterGeaendert + 1);
  EXPECT_EQ(p().Wetterdatei.str(), windstill);
  // The site was the old data set's name, so it changes along with the file.
  EXPECT_EQ(p().Standort.str(), "Windstill");
}

// A stand-in for the climate-data program: installed as an executable file,
// started it keeps running until the test ends it with `beende`, which
// answers through the shared settings file as the program does.
class KlimadexWetterDlgTest : public WetterDlgTest {
 protected:
  void SetUp() override {
    WetterDlgTest::SetUp();
    // Nothing is launched. The callback for the program's end is kept, and true reports a
    // successful start. The lambda holds this, so TearDown must remove it before the fixture is
    // gone.
    m_vorherigerStart = SetzeProgrammstart([this](const std::vector<std::string>&, TProgrammende fertig) {
      m_laeuft = std::move(fertig);
      return true;
    });
  }
  void TearDown() override {
    SetzeProgrammstart(m_vorherigerStart);
    WetterDlgTest::TearDown();
  }
  void programm() {
    // Only the file and its entry in the settings matter here; the script itself is not run,
    // because the start is replaced.
    const std::string datei = pfad("klimadex");
    schreibe(datei, "#!/bin/sh\n");
    ::chmod(datei.c_str(), 0700);
    IniSchreibeString(Klimadex::EinstellungsDatei(), "KlimadexModul", "exepath", datei);
  }
  // The program ends having chosen `gewaehlt` ("" for none).
  void beende(const std::string& gewaehlt) {
    // Fails unless the dialog has started the program before, as the callback is stored only then.
    ASSERT_TRUE(m_laeuft);
    if (!gewaehlt.empty()) {
      IniSchreibeString(Klimadex::EinstellungsDatei(), "KlimadexModul", "LastSelectionOk", "true");
      IniSchreibeString(Klimadex::EinstellungsDatei(), "KlimadexModul", "SelectedLocation", gewaehlt);
    }
    // The member is emptied before the callback runs, so each start is ended once. The 0 is the
    // exit code handed to the dialog.
    std::exchange(m_laeuft, {})(0);
  }

 private:
  TProgrammstart m_vorherigerStart;
  // Empty while no program runs.
  TProgrammende m_laeuft;  // the running program's end
};

TEST_F(KlimadexWetterDlgTest, WithoutTheProgramTheDialogSaysSoAndOffersThePicker) {
  zeige("BtnAbbruch", [&](TWetterDlg& d) {
    EXPECT_TRUE(d.btnauswaehlen->isVisible());
    d.BT_StarteKlimadex->click();
    // programm() was not called, so no executable is registered. The dialog reports this and must
    // stay usable instead of waiting for an end that never comes.
    EXPECT_EQ(gemeldet("Es wurden keine Klimadaten installiert!\r\nBitte installieren Sie das Programm neu."), 1u);
    EXPECT_TRUE(d.isEnabled());
  });
}

TEST_F(KlimadexWetterDlgTest, AChosenFileIsTakenOverWhenTheProgramEndsAndNoneChangesNothing) {
  const std::string windstill = ohneWind("wetter/Windstill.wbv");
  // The round without a choice comes first, while the component still holds the original file; the
  // second then replaces it.
  for (const std::string& gewaehlt : {std::string(), windstill}) {
    SCOPED_TRACE(gewaehlt);
    programm();
    zeige("BtnOK", [&](TWetterDlg& d) {
      EXPECT_FALSE(d.btnauswaehlen->isVisible());
      d.BT_StarteKlimadex->click();
      EXPECT_FALSE(d.isEnabled());  // while the program runs
      // The end callback runs inside this call, so the dialog must be enabled again as soon as it
      // returns.
      beende(gewaehlt);
      EXPECT_TRUE(d.isEnabled());
      EXPECT_FALSE(d.KlimadexLaeuft());
    });
    EXPECT_EQ(p().Wetterdatei.str(), gewaehlt.empty() ? ort : windstill);
  }
}

}  // namespace
