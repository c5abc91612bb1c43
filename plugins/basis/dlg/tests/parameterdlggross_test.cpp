/*
 * Checks the parameter dialog of a component: its result codes, the conversion in its numeric
 * edits, its result list, its library files and the picking of edits for a variation. A test
 * attaches a component with setzeKomponente and runs the dialog with zeige, whose function plays
 * the user; then it checks the code, the component's bytes and the recorded messages. Component,
 * window, paths and queued answers are shared through the fixture, so an answer must be queued
 * before the click that asks. A component without a window handle puts the dialog into library
 * mode, where other buttons and codes apply.
 */
#include "plugins/basis/dlg/parameterdlggross.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QTabWidget>
#include <cstring>
#include <deque>
#include <filesystem>

#include <cmath>

#include <gtest/gtest.h>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"

namespace fs = std::filesystem;

namespace {

class ParameterDlgTest : public DlgUmgebung {
 protected:
  // The component's identity and parameters as they are now.
  std::vector<uint8_t> stand() {
    // Copies both blocks byte by byte, identity first, so that a comparison notices a change in
    // any field without naming the fields.
    std::vector<uint8_t> bytes(sizeof(TKomponentenKennung) + sizeof(TDlgTestParameter));
    std::memcpy(bytes.data(), komponente.getKennungPtr(), sizeof(TKomponentenKennung));
    std::memcpy(bytes.data() + sizeof(TKomponentenKennung), &komponente.Parameter, sizeof(TDlgTestParameter));
    return bytes;
  }
};

// Component mode: the code tells what changed; only what the planner did
// counts, not what the form's filling and reading do.
TEST_F(ParameterDlgTest, TheResultCodeTellsWhatChanged) {
  // A null neuerName or neuerWert leaves that edit untouched. knopf is the object name of the
  // button that ends the dialog.
  struct Fall {
    const char* name;
    bool runden;
    const char* neuerName;
    const char* neuerWert;
    const char* knopf;
    int code;
  };
  // A changed parameter outranks a changed name: the name alone gives 2001, both together 1001.
  // Leaving through forward or back gives 1051 or 1050. The last row expects 1001 without any
  // input, because reading the edits already alters the value in a dialog that rounds.
  const Fall faelle[] = {
      {"nothing changed", false, nullptr, nullptr, "BtnOK", 1},
      {"only the name", false, "Neu", nullptr, "BtnOK", 2001},
      {"name and a parameter", false, "Neu", "2.5", "BtnOK", 1001},
      {"a parameter, forward", false, nullptr, "2.5", "Btnvor", 1051},
      {"a parameter, back", false, nullptr, "2.5", "Btnzurueck", 1050},
      {"select without forward button", false, nullptr, nullptr, "BtnLaden", 4001},
      {"a dialog that rounds what it reads", true, nullptr, nullptr, "BtnOK", 1001},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The component is shared by all rows; without a new init, the changes of one row would carry
    // over into the next.
    komponente.init(true, "Teil", &fenster, nullptr, 0, 0);
    TTestDlg dialog(f.runden);
    // Navigation is switched on just for the rows that click forward or back. The row with
    // BtnLaden runs without it.
    const bool navigation = std::string(f.knopf).starts_with("Btnvor") || std::string(f.knopf) == "Btnzurueck";
    dialog.setzeKomponente(&komponente, navigation);
    const int code = zeige(dialog, [&] {
      if (f.neuerName) dialog.Edit1->setText(f.neuerName);
      if (f.neuerWert) tippe(*dialog.NE_Wert, f.neuerWert);
      dialog.findChild<QPushButton*>(f.knopf)->click();
    });
    EXPECT_EQ(code, f.code);
    // A change makes the component a user's library component.
    EXPECT_EQ(komponente.getKennungPtr()->Bibliotheksstatus, f.code >= 1000 && f.code < 4000 ? 2 : 0);
  }
}

TEST_F(ParameterDlgTest, CancelAndClosingTheWindowGiveTheComponentBackAsItWas) {
  for (bool runden : {false, true}) {
    for (bool rahmen : {false, true}) {
      SCOPED_TRACE(std::string(runden ? "rounding" : "plain") + (rahmen ? ", window closed" : ", cancel"));
      komponente.init(true, "Teil", &fenster, nullptr, 0, 0);
      // Taken before setzeKomponente, so that changes made while the form is filled must be undone
      // too, not just the typed ones.
      const std::vector<uint8_t> vorher = stand();
      TTestDlg dialog(runden);
      dialog.setzeKomponente(&komponente, false);
      const int code = zeige(dialog, [&] {
        dialog.Edit1->setText("Neu");
        tippe(*dialog.NE_Wert, "9");
        // close() returns a bool and click() nothing; the cast gives both branches of the
        // conditional the type void.
        rahmen ? static_cast<void>(dialog.close()) : dialog.BtnAbbruch->click();
      });
      // Closing the window counts as Cancel, with the same code 2.
      EXPECT_EQ(code, 2);
      EXPECT_EQ(stand(), vorher);
    }
  }
}

TEST_F(ParameterDlgTest, TheResultChoiceGoesBackIntoTheRecords) {
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [&] {
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks after zeige
    // still run.
    ASSERT_EQ(dialog.ErgCheckListBox1->count(), 1);
    EXPECT_EQ(dialog.ErgCheckListBox1->item(0)->checkState(), Qt::Checked);
    dialog.ErgCheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    dialog.BtnOK->click();
  });
  // The untick reaches the record through OK; in the list alone it is just the state of an item.
  EXPECT_EQ(komponente.getErgrecListe()[0]->Ausgabe, ErgrecNichtAusgeben);
}

// The result list names each record's unit; a gas saving counts cubic
// metres, as the reports show it, not the user's litres.
TEST_F(ParameterDlgTest, TheResultListNamesAGasSavingInCubicMetres) {
  // Set before the dialog gets the component, so that the list is built with this unit.
  komponente.getErgrecListe()[0]->Einheit = 9;
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [&] {
    ASSERT_EQ(dialog.ErgCheckListBox1->count(), 1);
    const std::string text = dialog.ErgCheckListBox1->item(0)->text().toStdString();
    // Just the bracketed unit is searched for, with its text taken from the translation, so the
    // rest of the entry may change. A failure prints the whole entry.
    EXPECT_NE(text.find("[ " + Uebersetze("mQUUU") + " ]"), std::string::npos) << text;
    dialog.BtnAbbruch->click();
  });
}

TEST_F(ParameterDlgTest, LibraryModeSelectsAndCloses) {
  // Without a window handle the dialog takes itself to be in library mode.
  komponente.setFensterHandleRef(nullptr);
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, true);
  EXPECT_TRUE(dialog.Bibliotheksmodus());
  // The same button that gives 4001 in component mode gives 20 here. The forward button stays
  // hidden although navigation was asked for.
  EXPECT_EQ(zeige(dialog,
                  [&] {
                    EXPECT_TRUE(dialog.BtnOK->isHidden());
                    EXPECT_TRUE(dialog.Btnvor->isHidden());
                    dialog.BtnLaden->click();
                  }),
            20);
  // The dialog is shown a second time; closing it in library mode has its own code, 25.
  EXPECT_EQ(zeige(dialog, [&] { dialog.BtnSchliessen->click(); }), 25);
}

TEST_F(ParameterDlgTest, NumericEditsConvertAndRound) {
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  double wert = 0.0425;
  // Runs the conversion with and without an offset; the factor 1000 stays the same.
  for (double offset : {273.15, 0.0}) {
    dialog.setNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(wert), 1000.0, offset, 0.0);
    double zurueck = 0.0;
    dialog.getNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(zurueck), 1000.0, offset, 0.0);
    // Compared exactly on purpose: an untouched edit must give back the stored value and not one
    // recomputed from its text, which could lose the last digits.
    EXPECT_EQ(zurueck, wert) << offset;  // untouched: exactly what it was given
    // What is typed is converted back.
    tippe(*dialog.NE_Wert, QString::number(NeditAnzeigewert(0.05, 1000.0, offset, 0.0), 'g', 12).toUtf8().data());
    dialog.getNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(zurueck), 1000.0, offset, 0.0);
    // The typed text carries 12 significant digits, so here a tolerance is needed.
    EXPECT_NEAR(zurueck, 0.05, 1e-9) << offset;
  }
  tippe(*dialog.NE_Wert, "30");
  // The message about the zero factor is expected in quality mode. The switch is global and is
  // turned off again below.
  Pfade().Qualitaetsmodus = true;
  dialog.getNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(wert), 0.0, 0.0, 10.0);
  // The last argument is subtracted before the division: 30 typed, 10 taken off and a factor of 1
  // give 20.
  EXPECT_DOUBLE_EQ(wert, 20.0);  // a factor 0 counts as 1
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Achtung!: in getNeditData(Nedit,V,f,plin,plout) ist f=0.0 wird zu 1 gesetzt");
  Pfade().Qualitaetsmodus = false;

  wert = 12.6;
  // With ROUND the edit shows the whole number, 13 for 12.6.
  dialog.setNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0, "ROUND");
  EXPECT_EQ(dialog.NE_Wert->text().toStdString(), "13");
  tippe(*dialog.NE_Wert, "5");
  dialog.setNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(wert), 1.0, 0.0, 0.0, "nicht");
  EXPECT_EQ(dialog.NE_Wert->text().toStdString(), "5");  // another mode shows nothing
  // The edit keeps where its value lies in the parameter block.
  dialog.setNeditData(*dialog.NE_Temperatur, QUEL_FELDBEZUG(komponente.Parameter.Temperatur), 1.0, 0.0, 0.0);
  EXPECT_EQ(TParameterDlggross::Position(*dialog.NE_Temperatur),
            static_cast<int32_t>(offsetof(TDlgTestParameter, Temperatur)));
}

// Quality test: the numeric edits and the result records listed in files
// named after the caption, which may hold what a file name may not.
TEST_F(ParameterDlgTest, TheParameterListNamesItsFilesAfterTheCaption) {
  // Quality mode makes the button for the parameter list visible.
  Pfade().Qualitaetsmodus = true;
  Pfade().Benutzerpfad = pfad("benutzer/");
  // The slash may not stand in a file name; the files read below carry an underscore in its place.
  komponente.getKennungPtr()->Name = "Speicher 1/2";
  TTestDlg dialog;
  // The tag is set before the component is attached and turns up in the list as TAG=4.
  TParameterDlggross::SetzeTag(*dialog.NE_Wert, 4);
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [&] {
    EXPECT_FALSE(dialog.BntParamList->isHidden());
    dialog.BntParamList->click();
    dialog.BtnAbbruch->click();
  });
  EXPECT_EQ(meldungen.Nachrichten, (std::vector<std::string>{"Wert", "Temperatur", "Anzahl EintraEge: 2"}));
  // Only the first line, up to the line break, is compared; it belongs to NE_Wert.
  const std::string liste = lies(pfad("benutzer/TODOs/Speicher 1_2_Parameter.txt"));
  EXPECT_EQ(liste.substr(0, liste.find("\r\n")),
            "DLG=ParameterDlggross|KOMP=TDlgTestKomp|LABEL=Parameter|TITEL=Wert|NAME=NE_Wert|MIN=0|MAX=0|TAG=4|"
            "Rel_D_P=8");
  // Searched up to the opening bracket, so that the unit after it does not matter.
  EXPECT_NE(lies(pfad("benutzer/TODOs/Speicher 1_2_Ergs.txt")).find("Leistung  :  P : [ "), std::string::npos);
  Pfade().Benutzerpfad.clear();
}

// A sub-component whose dialog answers from a list.
class TUnterKomp : public TDlgTestKomp {
 public:
  // Static, because the factory makes objects the test has no pointer to. Each opened dialog takes
  // one entry from the front, so a case must list as many answers as dialogs open.
  static inline std::deque<int32_t> Antworten;
  static inline std::vector<std::string> Geoeffnet;  // the names of the components whose dialog opened
  // The code is also an input: the dialog is expected to be called with -20. Any other value adds
  // a suffix to the recorded name, which makes the comparison of the names fail.
  void showdialog(int32_t& code, void*) override {
    Geoeffnet.push_back(Kennung.Name.str() + (code == -20 ? "" : " mit falschem Modus"));
    code = Antworten.front();
    Antworten.pop_front();
  }
};

// Makes a TUnterKomp for the class name TDlgTestKomp, so that a replacement loaded from a file
// answers from the same list. Other classes get null.
TAbstractKomp* unterFabrik(const std::string&, const std::string& klasse) {
  return klasse == "TDlgTestKomp" ? new TUnterKomp : nullptr;
}

// A sub-component's dialog may ask for its replacement from a library file;
// what it changed marks the dialog changed.
TEST_F(ParameterDlgTest, ASubComponentsDialogMayReplaceIt) {
  const TKomponentenFabrik vorherigeFabrik = SetzeKomponentenFabrik(unterFabrik);
  TUnterKomp ersatz;
  ersatz.init(true, "Ersatz", nullptr, nullptr, 0, 0);
  // The replacement is written to a file first; the first case hands its path to the load dialog.
  SpeichereKomponentendatei(ersatz, pfad("ersatz.kom"));
  SetzeLadedialog(&fakeLadedialog);
  ladedialogAufruf = {};
  // datei is what the load dialog answers; an empty text means that nothing was chosen.
  struct Fall {
    const char* name;
    std::deque<int32_t> antworten;
    std::string datei;
    std::vector<std::string> geoeffnet;
    std::string unterkomponente;
    int code;
  };
  // In the first case 4001 asks for a replacement, the file is loaded, the dialog of "Ersatz"
  // opens and its 1001 marks the outer dialog changed. With 4002 and no file, "Unter" stays and
  // the code is 1. A change to just the identity of the sub-component, 2001, still counts as a
  // changed parameter outside: 1001.
  const Fall faelle[] = {
      {"replaced, then changed", {4001, 1001}, pfad("ersatz.kom"), {"Unter", "Ersatz"}, "Ersatz", 1001},
      {"replacement chosen nowhere", {4002}, "", {"Unter"}, "Unter", 1},
      {"only the identity", {2001}, "", {"Unter"}, "Unter", 1001},
      {"cancelled", {2}, "", {"Unter"}, "Unter", 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    komponente.init(true, "Teil", &fenster, nullptr, 0, 0);
    auto* unter = new TUnterKomp;
    unter->init(true, "Unter", &fenster, &komponente, 0, 0);
    // From here on the component's list holds the object. It may be replaced while the dialog
    // runs, so unter is not used after that.
    komponente.Haenge(unter);
    TUnterKomp::Antworten = f.antworten;
    TUnterKomp::Geoeffnet.clear();
    ladedialogAufruf.Antwort = f.datei;
    TTestDlg dialog;
    dialog.setzeKomponente(&komponente, false);
    TAbstractKomp* platz = unter;
    EXPECT_EQ(zeige(dialog,
                    [&] {
                      dialog.zeigeKomponentendialog(platz);
                      dialog.BtnOK->click();
                    }),
              f.code);
    EXPECT_EQ(TUnterKomp::Geoeffnet, f.geoeffnet);
    // platz must follow the replacement and point to the object now in the list.
    EXPECT_EQ(platz, komponente.getUnterkomponenten()[0].get());
    EXPECT_EQ(platz->getKennungPtr()->Name.str(), f.unterkomponente);
  }
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Test");
  EXPECT_EQ(ladedialogAufruf.Klasse, "TDlgTestKomp");
  EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  // The load dialog and the factory are global and are set back for the following tests.
  SetzeLadedialog(nullptr);
  SetzeKomponentenFabrik(vorherigeFabrik);
}

// Runs the dialog in library mode on files in the folder "bibliothek".
class BibliothekTest : public ParameterDlgTest {
 protected:
  void SetUp() override {
    ParameterDlgTest::SetUp();
    komponente.setFensterHandleRef(nullptr);  // library mode
  }
  std::string datei(const char* name) { return pfad(std::string("bibliothek/") + name); }
};

TEST_F(BibliothekTest, SavingWritesANewFileNamedByManufacturerAndType) {
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.Btnspeichern->text().toStdString(), "&Speichern");
    dialog.Btnspeichern->click();
  });
  ASSERT_TRUE(fs::is_regular_file(datei("A_Bx_y.kom")));
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_EQ(meldungen.Meldungen.back().Text, "Die Datei wird unter dem Dateinamen A_Bx_y.kom gespeichert");
  // Saving enters the file name and status 2 into the component. From then on the button offers to
  // update.
  EXPECT_EQ(komponente.getKennungPtr()->Dateiname.str(), "A_Bx_y.kom");
  EXPECT_EQ(komponente.getKennungPtr()->Bibliotheksstatus, 2);
  EXPECT_EQ(dialog.Btnspeichern->text().toStdString(), "&Aktualisieren");

  // The file holds the component.
  TKomponentenpuffer puffer;
  LiesKomponentendatei(datei("A_Bx_y.kom"), puffer);
  TDlgTestKomp geladen;
  // An empty component is initialised first and then filled from the buffer.
  geladen.init(false, "", nullptr, nullptr, 0, 0);
  geladen.laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.Parameter, &komponente.Parameter, sizeof(TDlgTestParameter)), 0);
  // The identity must match as well, so the file name and the status have to be entered before the
  // file is written.
  EXPECT_EQ(std::memcmp(geladen.getKennungPtr(), komponente.getKennungPtr(), sizeof(TKomponentenKennung)), 0);

  // Saving again asks first; No leaves the file as it was.
  const std::string vorher = lies(datei("A_Bx_y.kom"));
  // Changed so that an unwanted write would show in the file.
  komponente.Parameter.Wert = 99.0;
  meldungen.Antworten = {mrNo};
  dialog.Btnspeichern->click();
  EXPECT_EQ(meldungen.Meldungen.back().Text,
            "MoEchten Sie wirklich die Bibliotheksdatei uEberschreiben?\r\n\r\n(Um eine neue Bibliotheksdatei "
            "anzulegen,\r\nmuEssen Sie Hersteller,Typ oder Bezeichung aEndern)");
  EXPECT_EQ(lies(datei("A_Bx_y.kom")), vorher);
  dialog.close();

  // A second component of that manufacturer and type gets a free name.
  TDlgTestKomp zweite;
  zweite.init(true, "Zweite", nullptr, nullptr, 0, 0);
  // The lambda is called at once: it fetches the management record of the first component, so that
  // the second has the same manufacturer and type but no file of its own yet.
  zweite.setVerwaltungsrec([&] {
    TVerwaltungsrec v{};
    komponente.getVerwaltungsrec(v);
    return v;
  }());
  TTestDlg zweiterDialog;
  zweiterDialog.setzeKomponente(&zweite, false);
  zeige(zweiterDialog, [&] { zweiterDialog.Btnspeichern->click(); });
  // A_Bx_y.kom is taken, so a 1 is put behind the name. The existing file is not offered for
  // overwriting.
  EXPECT_EQ(zweite.getKennungPtr()->Dateiname.str(), "A_Bx_y1.kom");
  EXPECT_TRUE(fs::is_regular_file(datei("A_Bx_y1.kom")));
}

TEST_F(BibliothekTest, AnOwnLibraryFileIsUpdatedAfterTheQuestion) {
  // File name and status 2 together make this the user's own file, so the button offers to update
  // from the start.
  komponente.getKennungPtr()->Dateiname = "eigen.kom";
  komponente.getKennungPtr()->Bibliotheksstatus = 2;
  schreibe(datei("eigen.kom"), "alt");
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  meldungen.Antworten = {mrYes};
  zeige(dialog, [&] {
    EXPECT_EQ(dialog.Btnspeichern->text().toStdString(), "&Aktualisieren");
    dialog.Btnspeichern->click();
  });
  EXPECT_NE(lies(datei("eigen.kom")), "alt");
}

TEST_F(BibliothekTest, DeletingRemovesTheChosenFileAfterTheQuestion) {
  schreibe(datei("weg.kom"), "x");
  SetzeLadedialog(&fakeLadedialog);
  ladedialogAufruf = {};
  ladedialogAufruf.Antwort = datei("weg.kom");
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  // The answers are used in order: No for the first click, which leaves the file, and Yes for the
  // second, which removes it.
  meldungen.Antworten = {mrNo, mrYes};
  zeige(dialog, [&] {
    dialog.BtnDelete->click();
    EXPECT_TRUE(fs::exists(datei("weg.kom")));
    dialog.BtnDelete->click();
  });
  EXPECT_FALSE(fs::exists(datei("weg.kom")));
  EXPECT_EQ(meldungen.Meldungen.back().Text, "Soll die ausgewaEhlte Datei\r\n wirklich geloEscht werden?");
  // The load dialog must open in the library folder and be limited to the group and class of the
  // component.
  EXPECT_EQ(ladedialogAufruf.Ordner, pfad("bibliothek/"));
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Test");
  EXPECT_EQ(ladedialogAufruf.Klasse, "TDlgTestKomp");
  SetzeLadedialog(nullptr);
}

TEST_F(BibliothekTest, PrintingWithoutAPrinterSaysSo) {
  TTestDlg dialog;
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [&] { dialog.BtnprintClick(); });
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Meldungen.back().Text.starts_with("Kein Standarddrucker vorhanden."));
}

// The variation list marks the edits it releases; a released edit picked in
// variation mode goes to the component's window after a question.
class VariationTest : public ParameterDlgTest {
 protected:
  // The list is written before any dialog exists. Its columns are separated by tabs, and an x in
  // the last one releases the edit: NE_Wert has it, NE_Temperatur is listed without it.
  void SetUp() override {
    ParameterDlgTest::SetUp();
    Pfade().Parametervariation = true;
    Pfade().Variationsdatei = pfad("quelExpert/ParamVarDatei.sol");
    schreibe(Pfade().Variationsdatei,
             "1\tDLG=\tKOMP=\tLABEL=\tTITEL=\tNAME=NE_Wert\t\t\t\t\tx\n"
             "2\tDLG=\tKOMP=\tLABEL=\tTITEL=\tNAME=NE_Temperatur\t\t\t\t\t\n");
  }
  // Sends just the release of the left button straight to the edit, which is enough for a pick. No
  // button is given as still held, as is usual for a release.
  void klicke(QWidget& edit) {
    QMouseEvent los(QEvent::MouseButtonRelease, QPointF(2, 2), edit.mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&edit, &los);
  }
};

TEST_F(VariationTest, TheListMarksTheEditsItReleases) {
  // A new dialog for each tag, because the tag is changed on the edit itself.
  for (int32_t tag : {4, 0, 5}) {
    TTestDlg dialog;
    TParameterDlggross::SetzeTag(*dialog.NE_Wert, tag);
    TParameterDlggross::SetzeTag(*dialog.NE_Temperatur, tag);
    dialog.setzeKomponente(&komponente, false);
    zeige(dialog, [] {});
    // The mark is an addition of 200 that keeps the old tag readable: 4 becomes 204, 0 becomes 200
    // and 5 becomes 205.
    EXPECT_EQ(TParameterDlggross::Tag(*dialog.NE_Wert), 200 + tag);
    EXPECT_EQ(TParameterDlggross::Tag(*dialog.NE_Temperatur), tag);  // listed but not marked
  }
  // Without the file no edit is marked.
  Pfade().Variationsdatei = pfad("fehlt.sol");
  TTestDlg dialog;
  TParameterDlggross::SetzeTag(*dialog.NE_Wert, 4);
  dialog.setzeKomponente(&komponente, false);
  zeige(dialog, [] {});
  EXPECT_EQ(TParameterDlggross::Tag(*dialog.NE_Wert), 4);
}

TEST_F(VariationTest, APickedEditGoesToTheWindow) {
  TTestDlg dialog;
  TParameterDlggross::SetzeTag(*dialog.NE_Wert, 4);
  TParameterDlggross::SetzeTag(*dialog.NE_Temperatur, 4);
  // The limits are handed over as the texts given here and also appear in the question.
  dialog.NE_Wert->SetAMinimum("0.5");
  dialog.NE_Wert->SetAMaximum("2");
  dialog.setzeKomponente(&komponente, false);
  dialog.setzeVariationsmodus(true);
  zeige(dialog, [&] {
    // One answer is enough for two clicks: NE_Wert asks, while NE_Temperatur is refused with a
    // plain message.
    meldungen.Antworten = {mrOk};
    klicke(*dialog.NE_Wert);
    klicke(*dialog.NE_Temperatur);
  });
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Wollen Sie den Parameter : \" Wert \" zur Variation auswaEhlen ? \r\nBei BestaEtigung, passen Sie im "
            "Dialog der Variationsrechnung noch den Variationsbereich an. \r\nDie Voreinstellungen sind drei "
            "StuEtzstellen zwischen Minimum =0.5 und Maximum=2.\r\n");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Dieser Parameter ist fuEr die Parametervariation nicht freigegeben!");
  ASSERT_EQ(fenster.Auswahlen.size(), 1u);
  const TParameterAuswahl& a = fenster.Auswahlen[0];
  EXPECT_EQ(a.Name, "NE_Wert");
  // The window gets the position in the parameter block, so it can find the value without the
  // dialog.
  EXPECT_EQ(a.Position, static_cast<int32_t>(offsetof(TDlgTestParameter, Wert)));
  EXPECT_DOUBLE_EQ(a.Wert, 1.2345);
  EXPECT_EQ(a.Minimum, "0.5");
  EXPECT_EQ(a.Maximum, "2");
  EXPECT_DOUBLE_EQ(a.Faktor2, 1.0);

  // Cancelled, and Shift+D as the other way to pick: nothing handed over.
  meldungen.Antworten = {mrCancel};
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_D, Qt::ShiftModifier, "D");
  // The key goes through the same question as the click. Its message is the third, and the number
  // of selections stays at 1.
  QApplication::sendEvent(dialog.NE_Wert, &taste);
  EXPECT_EQ(meldungen.Meldungen.size(), 3u);
  EXPECT_EQ(fenster.Auswahlen.size(), 1u);

  // A value the edit shows converted (an angle stored in radians, shown in
  // degrees) hands its factor over, so that the variation stores what the
  // dialog would.
  dialog.setNeditData(*dialog.NE_Wert, QUEL_FELDBEZUG(komponente.Parameter.Wert), 180.0 / M_PI, 0.0, 0.0);
  meldungen.Antworten = {mrOk};
  zeige(dialog, [&] { klicke(*dialog.NE_Wert); });
  ASSERT_EQ(fenster.Auswahlen.size(), 2u);
  EXPECT_DOUBLE_EQ(fenster.Auswahlen[1].Faktor2, 180.0 / M_PI);
  EXPECT_DOUBLE_EQ(fenster.Auswahlen[1].Wert, 1.2345 * 180.0 / M_PI);
}

}  // namespace
