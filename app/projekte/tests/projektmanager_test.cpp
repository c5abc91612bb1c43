// Projects: names, the recent list, the two project files and adopting a
// folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <vector>

#include "app/projekte/tests/variantenumgebung.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/inidatei.h"

namespace fs = std::filesystem;

namespace {

// Project handling is run against real folders and files below the test's own paths. The manager
// holds the current project and the recent list, which it stores in the program's ini file at
// once, while the readers of the two project files fill a Projekt that has nothing but its folder
// set. Most tests therefore write files or call the manager, then look at the files themselves or
// read them into a fresh Projekt. Saving goes the other way, from the current project and the list
// of open variants into project.ini and projectdata.prj.
class ProjektManagerTest : public VariantenUmgebung {
 protected:
  void SetUp() override {
    VariantenUmgebung::SetUp();
    // Created after the base has set up the paths, because the constructor already works on them:
    // it reads the stored recent list and removes folders left by a killed import.
    manager = std::make_unique<ProjektManager>(Pfade().Projektpfad);
  }
  void TearDown() override {
    // Released before the base tears down the environment the manager was built on.
    manager.reset();
    VariantenUmgebung::TearDown();
  }
  // A folder of the projects folder that holds both project files.
  std::string legeProjektAn(const std::string& name) const {
    const std::string ordner = pfad("Projekte/" + name);
    // Empty files are enough, since a folder counts as a project by the presence of both files and
    // not by their content.
    schreibe(ordner + "/project.ini", "");
    schreibe(ordner + "/projectdata.prj", "");
    return ordner;
  }
  std::string iniDatei() const { return imProjekt("project.ini"); }

  std::unique_ptr<ProjektManager> manager;
};

TEST_F(ProjektManagerTest, NewProjectTakesTheFirstFreeNumber) {
  // The fixture's own project folder goes first, so that the numbers 1 and 3 are the ones taken
  // and the gap at 2 has to be found.
  fs::remove_all(projekt.Ordner);
  fs::create_directories(pfad("Projekte/Projekt 1"));
  fs::create_directories(pfad("Projekte/Projekt 3"));
  const auto neu = manager->NeuesProjekt();
  EXPECT_EQ(neu->Name, "Projekt 2");
  EXPECT_EQ(neu->Ordner, pfad("Projekte/Projekt 2"));
  EXPECT_FALSE(fs::exists(neu->Ordner));  // made by the caller
  // The numbers are counted for each base name: no folder "Haus 1" exists, so Haus starts at 1
  // although Projekt is already at 2.
  EXPECT_EQ(manager->NeuerProjektname("Haus"), "Haus 1");
}

TEST_F(ProjektManagerTest, RecentListKeepsTenDistinctFoldersNewestFirst) {
  // Eleven folders for ten places, so the last call has to push out P0.
  for (int i = 0; i <= 10; ++i) manager->FuegeLetztesProjektHinzu(pfad("Projekte/P" + std::to_string(i)));
  ASSERT_EQ(manager->LetzteProjekte().size(), 10u);
  EXPECT_EQ(manager->LetzteProjekte().front(), pfad("Projekte/P10"));
  EXPECT_EQ(manager->LetzteProjekte().back(), pfad("Projekte/P1"));  // P0, the oldest, dropped

  // The same folder in other letters and with a trailing '/' moves to the head.
  manager->FuegeLetztesProjektHinzu(pfad("PROJEKTE/p5/"));
  // Still ten: the old entry is replaced and nothing drops off the end. The spelling given last is
  // the one kept, which the next two checks show.
  ASSERT_EQ(manager->LetzteProjekte().size(), 10u);
  EXPECT_EQ(manager->LetzteProjekte().front(), pfad("PROJEKTE/p5/"));
  EXPECT_EQ(std::count(manager->LetzteProjekte().begin(), manager->LetzteProjekte().end(), pfad("Projekte/P5")), 0);

  // Stored at once under the positions as keys; a new manager reads it back.
  EXPECT_EQ(IniLiesString(ProgrammIniDatei(), "LetzteProjekte", "0", ""), pfad("PROJEKTE/p5/"));
  EXPECT_EQ(ProjektManager(Pfade().Projektpfad).LetzteProjekte(), manager->LetzteProjekte());

  // Removal ignores upper and lower case as well: the entry was added as Projekte/P10.
  manager->EntferneLetztesProjekt(pfad("projekte/P10"));
  EXPECT_EQ(manager->LetzteProjekte().size(), 9u);
  manager->LoescheLetzteProjekte();
  // Clearing takes the whole section out of the file, not just its keys.
  EXPECT_FALSE(IniSektionVorhanden(ProgrammIniDatei(), "LetzteProjekte"));
}

TEST_F(ProjektManagerTest, OnlyFoldersWithBothFilesAreProjects) {
  const std::string echt = legeProjektAn("Echt");
  schreibe(pfad("Projekte/Halb/project.ini"), "");
  schreibe(pfad("Projekte/datei.txt"), "");
  EXPECT_TRUE(ProjektManager::IstProjektVerzeichnis(echt));
  EXPECT_FALSE(ProjektManager::IstProjektVerzeichnis(pfad("Projekte/Halb")));
  // Halb lacks the data file and datei.txt is no folder, so neither is listed.
  EXPECT_EQ(manager->ProjektVerzeichnisse(), std::vector<std::string>{echt});
  EXPECT_TRUE(manager->HatProjekte());

  manager->FuegeLetztesProjektHinzu(echt);
  manager->FuegeLetztesProjektHinzu(pfad("Projekte/Halb"));
  EXPECT_EQ(manager->GueltigeLetzteProjekte(), std::vector<std::string>{echt});
  // Asking for the valid projects also drops the others from the list itself, so this check has to
  // come after that call.
  EXPECT_EQ(manager->LetzteProjekte(), std::vector<std::string>{echt});  // the removal is kept
}

// A killed import leaves the copy's temporary folder, with both project
// files, in the projects folder: it is never listed, and the next start
// removes it. A folder whose name only looks alike is a project.
TEST_F(ProjektManagerTest, AFolderAKilledImportLeftIsNoProjectAndTheNextStartRemovesIt) {
  const std::string echt = legeProjektAn("Echt");
  // This name and the next differ in what follows ".quelneu-": a single character here, six there.
  // Only the longer form is taken for a temporary folder, so a user's project with a similar name
  // is not deleted.
  const std::string aehnlich = legeProjektAn("Haus.quelneu-1");
  const std::string rest = legeProjektAn("Haus.quelneu-a1B2c3");
  // The temporary folder still exists at this point; the listing leaves it out by its name.
  EXPECT_EQ(manager->ProjektVerzeichnisse(), (std::vector<std::string>{echt, aehnlich}));
  // Building a second manager stands for the next start. The fixture's manager cannot do the
  // cleaning, as it was built before these folders existed.
  const ProjektManager beimNaechstenStart(Pfade().Projektpfad);
  EXPECT_FALSE(fs::exists(rest));
  EXPECT_TRUE(fs::exists(echt));
  EXPECT_TRUE(fs::exists(aehnlich));
}

TEST_F(ProjektManagerTest, StartProjectIsTheMostRecentOneThatIsStillAProject) {
  // With no project in the folder the name is empty.
  EXPECT_EQ(manager->StartProjektname(), "");
  legeProjektAn("A");
  const std::string b = legeProjektAn("B");
  EXPECT_EQ(manager->StartProjektname(), "A");  // nothing recent: the first listed
  manager->FuegeLetztesProjektHinzu(b);
  const std::string fremd = pfad("anderswo/C");  // a project outside the projects folder
  schreibe(fremd + "/project.ini", "");
  schreibe(fremd + "/projectdata.prj", "");
  manager->FuegeLetztesProjektHinzu(fremd);
  manager->FuegeLetztesProjektHinzu(pfad("Projekte/Weg"));  // gone
  // From the newest on, Weg does not exist and C lies outside the projects folder, so both are
  // passed over and B is taken. The name alone is returned, which would not be enough to find a
  // project elsewhere.
  EXPECT_EQ(manager->StartProjektname(), "B");
}

TEST_F(ProjektManagerTest, OpeningAndSettingMakeTheProjectCurrentAndRecent) {
  const std::string ordner = legeProjektAn("Haus");
  manager->OeffneProjekt(ordner);
  ASSERT_NE(manager->AktuellesProjekt(), nullptr);
  EXPECT_EQ(manager->AktuellesProjekt()->Name, "Haus");
  // The comparison of folders ignores letter case and a trailing '/'.
  EXPECT_TRUE(manager->IstAktuellesProjekt(pfad("Projekte/HAUS/")));
  EXPECT_EQ(manager->LetzteProjekte().front(), ordner);

  Projekt anderes;
  anderes.Name = "Anderes";
  anderes.Ordner = pfad("Projekte/Anderes");
  anderes.Kommentar = {"Zeile"};
  // The folder of this project was never created: setting a project takes the data as given and
  // does not read the files, so the comment must arrive unchanged.
  manager->SetzeProjekt(anderes);
  EXPECT_EQ(manager->AktuellesProjekt()->Kommentar, anderes.Kommentar);
  EXPECT_EQ(manager->LetzteProjekte().front(), anderes.Ordner);
  manager->SchliesseProjekt();
  EXPECT_EQ(manager->AktuellesProjekt(), nullptr);
  // Without a current project the comparison is false for any folder, including the one just
  // closed.
  EXPECT_FALSE(manager->IstAktuellesProjekt(anderes.Ordner));
}

TEST_F(ProjektManagerTest, AMissingSimulationSectionReadsAsTheDefaults) {
  struct Fall {
    const char* name;
    const char* ini;
    int32_t vorlauf, ende, sichern, schritt;
  };
  // The pre-run is a number and a unit, turned into minutes. Two weeks are 2 * 7 * 1440 = 20160,
  // one year is 365 * 1440 = 525600, and three of an unknown unit count as days, 3 * 1440 = 4320.
  // The default of 14400 equals ten days. A key that is missing takes its own default, so a
  // section with some keys still reads completely.
  const Fall faelle[] = {
      {"no file at all", nullptr, 14400, 524160, 60, 6},
      {"no section", "[Default]\r\nProgVariante=3\r\n", 14400, 524160, 60, 6},
      {"two weeks", "[Simulation]\r\nRunBefore=2\r\nRunBeforeComboBox=1\r\n", 20160, 524160, 60, 6},
      {"one year", "[Simulation]\r\nRunBefore=1\r\nRunBeforeComboBox=3\r\nEnd=1440\r\n", 525600, 1440, 60, 6},
      {"unknown unit counts days", "[Simulation]\r\nRunBefore=3\r\nRunBeforeComboBox=9\r\n", 4320, 524160, 60, 6},
      {"no pre-run", "[Simulation]\r\nRunBefore=0\r\nSaveIntervall=1440\r\nSimIntervall=1\r\n", 0, 524160, 1440, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Removed in each pass, so that the first row really has no file and no keys remain from the
    // row before.
    fs::remove(iniDatei());
    if (f.ini != nullptr) schreibe(iniDatei(), f.ini);
    Projekt gelesen;
    gelesen.Ordner = projekt.Ordner;
    // Set against the expected value, so that the check below shows the reader setting it and not
    // just leaving it alone.
    gelesen.Simulation.Default = false;
    ProjektManager::LeseProjektIni(gelesen);
    const TSimulationsdata& s = gelesen.Simulation;
    EXPECT_TRUE(s.Default);
    EXPECT_EQ(s.TimeComboBox, 0);
    EXPECT_EQ(s.TimeBegin, 0);
    EXPECT_EQ(s.TimeEnd, 524160);
    EXPECT_EQ(s.Begin, 0);
    EXPECT_EQ(s.End, f.ende);
    EXPECT_EQ(s.VorlaufMinuten, f.vorlauf);
    EXPECT_EQ(s.SaveIntervall, f.sichern);
    EXPECT_EQ(s.SimIntervall, f.schritt);
    EXPECT_TRUE(gelesen.Grafikauswahl.empty());
    EXPECT_FALSE(gelesen.VorgabenInVarianten);
  }
}

TEST_F(ProjektManagerTest, ProjectIniRoundTripsAndKeepsTheKeysOfOthers) {
  // The file starts with three variants, keys this save does not own and a foreign section. The
  // variants must be replaced, the rest must survive.
  schreibe(iniDatei(),
           "[Default]\r\nKlimadaten=Bozen.wbv\r\nStandort=Bozen\r\n[Variants]\r\nV0=a.var\r\nV1=b.var\r\nV2=c.var\r\n"
           "count=3\r\n[Notizen]\r\nText=bleibt\r\n");
  projekt.Simulation.Default = false;
  projekt.Simulation.Begin = 1440 * 31;
  projekt.Simulation.RunBefore = 2;
  projekt.Simulation.RunBeforeComboBox = 1;
  projekt.Grafikauswahl = {"Temperaturen;T-Sp", "Leistung"};
  projekt.VorgabenInVarianten = true;
  // This number is kept by the manager and not by the project, which is why SchreibeProjektIni is
  // called on an object while the reader is not.
  manager->ProgVariante = 3;
  const std::vector<std::string> eine = {"Haus Nord.var"};
  manager->SchreibeProjektIni(projekt, &eine);

  const TIniDatei ini(iniDatei());
  EXPECT_EQ(ini.LiesString("Default", "Klimadaten", ""), "Bozen.wbv");
  EXPECT_EQ(ini.LiesString("Default", "Standort", ""), "Bozen");
  EXPECT_EQ(ini.LiesInteger("Default", "ProgVariante", 0), 3);
  EXPECT_EQ(ini.LiesString("Notizen", "Text", ""), "bleibt");
  // V1 and V2 are gone: the section is replaced as a whole, as old entries beyond the new count
  // would otherwise stay in the file.
  EXPECT_EQ(ini.LiesSchluessel("Variants"), (std::vector<std::string>{"V0", "count"}));
  EXPECT_EQ(ini.LiesString("Variants", "V0", ""), "Haus Nord.var");
  EXPECT_EQ(ini.LiesInteger("Variants", "count", 0), 1);
  // The pre-run in minutes is not among the keys. It is worked out again on reading from RunBefore
  // and its unit, here 2 weeks, hence the 20160 further down.
  EXPECT_EQ(ini.LiesSchluessel("Simulation"),
            (std::vector<std::string>{"Default", "TimeComboBox", "TimeBegin", "TimeEnd", "Begin", "End", "RunBefore",
                                      "RunBeforeComboBox", "SaveIntervall", "SimIntervall"}));
  EXPECT_EQ(ini.LiesSchluessel("Grafikauswahl"), (std::vector<std::string>{"count", "K0", "K1"}));
  // The new content is first written beside the index under this name; after a finished save
  // nothing of it may remain.
  EXPECT_FALSE(fs::exists(iniDatei() + ".neu"));

  Projekt gelesen;
  gelesen.Ordner = projekt.Ordner;
  ProjektManager::LeseProjektIni(gelesen);
  EXPECT_FALSE(gelesen.Simulation.Default);
  EXPECT_EQ(gelesen.Simulation.Begin, 1440 * 31);
  EXPECT_EQ(gelesen.Simulation.VorlaufMinuten, 20160);
  EXPECT_EQ(gelesen.Grafikauswahl, projekt.Grafikauswahl);
  EXPECT_TRUE(gelesen.VorgabenInVarianten);

  // Without a list only the count is written.
  manager->SchreibeProjektIni(projekt, nullptr);
  EXPECT_EQ(TIniDatei(iniDatei()).LiesSchluessel("Variants"), std::vector<std::string>{"count"});
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(IniLiesInteger(iniDatei(), "Variants", "count", -1), 0);
}

TEST_F(ProjektManagerTest, ACurveCountBeyondTheKeysReadsOnlyThoseThere) {
  // The count comes from the file and may be far too high. Reading has to stop at the keys that
  // exist instead of making room for two billion entries or running through them.
  schreibe(iniDatei(), "[Grafikauswahl]\r\ncount=2000000000\r\nK0=eins\r\nK1=zwei\r\n");
  Projekt gelesen;
  gelesen.Ordner = projekt.Ordner;
  ProjektManager::LeseProjektIni(gelesen);
  EXPECT_EQ(gelesen.Grafikauswahl, (std::vector<std::string>{"eins", "zwei"}));
}

TEST_F(ProjektManagerTest, ProjectDataHaveSeventyTwoLinesAndOnePerComment) {
  // Each field gets a text with its own index and side, so that two fields swapped in the file
  // would show.
  for (size_t i = 0; i < projekt.Bauvorhaben.Texte.size(); ++i) {
    projekt.Bauvorhaben.Texte[i] = "Bau " + std::to_string(i) + " Straße";
    projekt.Planer.Texte[i] = "Planer " + std::to_string(i);
  }
  projekt.Planer.Texte[kfEmail] = "planer@example.org";
  // An empty line and one with an '=' are the hard cases. "a=b" is stored as "Memo2=a=b", so
  // reading must split at the first '=' and keep the second.
  projekt.Kommentar = {"erste", "", "a=b", "vierte", "fünfte"};
  ProjektManager::SchreibeProjektdaten(projekt);

  const std::vector<std::string> zeilen = zeilenVon(imProjekt("projectdata.prj"));
  // 72 fixed lines and five for the comment. The numbers in the key names count from 1 and the
  // vector from 0, so ltitel010 is found at index 9.
  ASSERT_EQ(zeilen.size(), 77u);
  EXPECT_EQ(zeilen[9], "ltitel010=Bauvorhaben");
  EXPECT_EQ(zeilen[12], "cob013=Bau 2 Straße");
  EXPECT_EQ(zeilen[29], "ltitel030=Bauvorhaben");
  EXPECT_EQ(zeilen[40], "e041=planer@example.org");
  EXPECT_EQ(zeilen[69], "Label=");
  EXPECT_EQ(zeilen[70], "Bild1=Bau 11 Straße");
  // Empty although the planner's picture was filled above; the line is still written, because the
  // layout has a fixed number of lines.
  EXPECT_EQ(zeilen[71], "Bild2=");
  EXPECT_EQ(zeilen[76], "Memo4=fünfte");
  // Looks at the raw bytes, since the split lines no longer show that each ends in CR LF.
  EXPECT_NE(lies(imProjekt("projectdata.prj")).find("Label=\r\n"), std::string::npos);

  Projekt gelesen;
  gelesen.Ordner = projekt.Ordner;
  ProjektManager::LeseProjektdaten(gelesen);
  EXPECT_EQ(gelesen.Kommentar, projekt.Kommentar);
  EXPECT_EQ(gelesen.Bauvorhaben.Texte, projekt.Bauvorhaben.Texte);
  for (size_t i = 0; i < kfBild; ++i) EXPECT_EQ(gelesen.Planer.Texte[i], projekt.Planer.Texte[i]);
  EXPECT_EQ(gelesen.Planer.Texte[kfBild], "");  // the planner's picture is never stored

  projekt.Kommentar.clear();
  ProjektManager::SchreibeProjektdaten(projekt);
  // Back to the fixed lines: the file is written anew, so the old comment lines do not remain
  // behind.
  EXPECT_EQ(zeilenVon(imProjekt("projectdata.prj")).size(), 72u);
}

TEST_F(ProjektManagerTest, AnOversizedProjectDataFileKeepsTheCurrentProject) {
  const std::string ordner = legeProjektAn("Haus");
  manager->OeffneProjekt(ordner);
  const std::string gross = legeProjektAn("Gross");
  // One byte over the limit, the smallest size that must be refused.
  fs::resize_file(gross + "/projectdata.prj", ProjektManager::MaxProjektdatenGroesse + 1);
  EXPECT_THROW(manager->OeffneProjekt(gross), QuelException);
  // The new project may become current only after its files were read, so the exception leaves
  // Haus in place.
  EXPECT_EQ(manager->AktuellesProjekt()->Name, "Haus");
}

TEST_F(ProjektManagerTest, SavingListsTheOpenVariantsOfTheCall) {
  manager->SetzeProjekt(projekt);
  // The variants are tied to the project the manager holds, the one SpeichereProjekt works on.
  Projekt& aktuell = *manager->AktuellesProjekt();
  std::vector<std::unique_ptr<TVariante>> fenster;
  // Bare pointers for the call; fenster owns the variants and has to outlive them.
  std::vector<TVariante*> liste;
  for (const char* name : {"Anlage 1", "Anlage 2", "Anlage 3"}) {
    fenster.push_back(std::make_unique<TVariante>(aktuell, manager.get()));
    fenster.back()->SetzeAnlage(NeueAnlage(name));
    liste.push_back(fenster.back().get());
  }
  manager->SpeichereProjekt(&liste);
  EXPECT_TRUE(existiert("Anlage 3.var"));  // each variant saved first
  EXPECT_EQ(IniLiesInteger(iniDatei(), "Variants", "count", 0), 3);
  // The systems had no file yet. Saving them first gives them their names, which the index then
  // lists, so the order of the two steps matters.
  EXPECT_EQ(IniLiesString(iniDatei(), "Variants", "V2", ""), "Anlage 3.var");
  EXPECT_TRUE(existiert("projectdata.prj"));

  // The two other variants still exist in fenster. They leave the index just because this call
  // does not name them.
  liste.resize(1);
  manager->SpeichereProjekt(&liste);
  EXPECT_EQ(TIniDatei(iniDatei()).LiesSchluessel("Variants"), (std::vector<std::string>{"V0", "count"}));
  EXPECT_EQ(IniLiesInteger(iniDatei(), "Variants", "count", 0), 1);
}

TEST_F(ProjektManagerTest, SavingIntoAMissingFolderWritesNothing) {
  projekt.Ordner = pfad("Projekte/Weg");
  manager->SpeichereProjekt(nullptr);  // no current project: nothing at all
  EXPECT_TRUE(meldungen.Meldungen.empty());
  manager->SetzeProjekt(projekt);
  manager->SpeichereProjekt(nullptr);
  // One error and no folder: saving does not create a missing project folder, and the data file is
  // not attempted with a second message.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Die Projekt-Ini-Datei kann nicht erstellt werden!");
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_FALSE(fs::exists(projekt.Ordner));
}

TEST_F(ProjektManagerTest, AFolderOfVariantsBecomesAProjectListingThem) {
  const std::string ordner = pfad("Projekte/Import");
  // The content is no valid component, so the files are taken by their extension and not loaded.
  schreibe(ordner + "/Zwei.var", "x");
  schreibe(ordner + "/Eins.VAR", "x");
  schreibe(ordner + "/Notiz.txt", "x");
  manager->MacheZuProjekt(ordner);
  EXPECT_TRUE(ProjektManager::IstProjektVerzeichnis(ordner));
  const std::string ini = ordner + "/project.ini";
  // Eins comes first although it was written second, so the names are sorted. The extension counts
  // in upper case too and is kept as it stands on disk, while Notiz.txt is left out.
  EXPECT_EQ(IniLiesString(ini, "Variants", "V0", ""), "Eins.VAR");
  EXPECT_EQ(IniLiesString(ini, "Variants", "V1", ""), "Zwei.var");
  EXPECT_EQ(IniLiesInteger(ini, "Variants", "count", 0), 2);
  EXPECT_EQ(zeilenVon(ordner + "/projectdata.prj").size(), 72u);
  EXPECT_EQ(manager->AktuellesProjekt(), nullptr);  // opened by the caller afterwards
}

// An imported project whose index is a link to /dev/zero (or a FIFO): the
// opening fails at once with an error naming the file, the current project
// stays.
TEST_F(ProjektManagerTest, AnIndexThatIsNoRegularFileIsRefusedAtOnce) {
  manager->OeffneProjekt(legeProjektAn("Haus"));
  const std::string ordner = legeProjektAn("Fremd");
  // The link can be created only where no file stands, so the empty index has to go first.
  fs::remove(ordner + "/project.ini");
  // Reading /dev/zero never reaches an end, so the kind of file has to be checked before its
  // content is read; otherwise this test would hang.
  fs::create_symlink("/dev/zero", ordner + "/project.ini");
  // Caught by hand because the text of the error is checked too, which EXPECT_THROW does not
  // allow.
  try {
    manager->OeffneProjekt(ordner);
    ADD_FAILURE() << "no exception";
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find(ordner + "/project.ini"), std::string::npos) << e.what();
  }
  EXPECT_EQ(manager->AktuellesProjekt()->Name, "Haus");
}

// Saves of the pair, killed at random moments: afterwards, once the next
// reader has finished what the kill interrupted, both files are always of
// one save. The stamp of a save is its begin minute in the index and its
// comment in the data file.
TEST_F(ProjektManagerTest, AKilledSaveLeavesBothFilesOfOneSave) {
  projekt.Kommentar.assign(2000, std::string(60, 'x'));  // a data file of 120 kB
  // Puts the same number into both files, so a pair from two different saves is recognised by
  // unequal numbers.
  const auto speichere = [&](int32_t stempel) {
    projekt.Simulation.Begin = stempel;
    projekt.Kommentar[0] = std::to_string(stempel);
    manager->SchreibeProjektdateien(projekt, nullptr);
  };
  // One complete save before the first kill, so that a child stopped before it has written
  // anything still leaves a pair that can be read.
  speichere(0);
  // The fixed seed repeats the delays, but where in a save the kill lands still depends on the
  // machine.
  std::mt19937 zufall(4711);
  int mitten = 0, gemischt = 0;
  constexpr int Versuche = 25;
  for (int versuch = 0; versuch < Versuche; ++versuch) {
    // The child works on its own copy of the project and the manager and shares just the files
    // with the parent. Its loop ends by the kill or by an exception, and it leaves through _exit
    // so that it does not run on into the rest of the tests.
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      try {
        // The stamps of different attempts stay apart as long as a child makes fewer than 100000
        // saves: attempt 3 begins at 300001.
        for (int32_t n = 1;; ++n) speichere(versuch * 100000 + n);
      } catch (...) {
      }
      ::_exit(1);
    }
    ::usleep(2000 + zufall() % 20000);
    ::kill(kind, SIGKILL);
    ::waitpid(kind, nullptr, 0);
    // Has to be looked at before the save is completed, as that step clears these files away. The
    // count is printed but not checked, because it depends on timing.
    if (fs::exists(iniDatei() + ".quelpaar") || fs::exists(imProjekt("projectdata.prj.quelpaar"))) ++mitten;
    // Must come before both reads. Each reader below looks at one file alone and cannot tell that
    // the other belongs to a different save.
    ProjektManager::VollendeProjektspeicherung(projekt.Ordner);
    Projekt gelesen;
    gelesen.Ordner = projekt.Ordner;
    ProjektManager::LeseProjektIni(gelesen);
    ProjektManager::LeseProjektdaten(gelesen);
    ASSERT_FALSE(gelesen.Kommentar.empty());
    // The begin minute comes from the index and the first comment line from the data file; if they
    // differ, the pair is mixed.
    if (std::to_string(gelesen.Simulation.Begin) != gelesen.Kommentar[0]) ++gemischt;
  }
  std::cout << Versuche << " kills, " << mitten << " between the two files of a save, " << gemischt
            << " mixed pairs afterwards\n";
  EXPECT_EQ(gemischt, 0);
}

}  // namespace
