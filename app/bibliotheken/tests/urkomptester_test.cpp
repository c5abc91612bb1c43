// The library test and the dialog walk through a component tree.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bibliotheken/tests/dialogkomponente.h"
#include "app/bibliotheken/urkomptester.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/kennung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/benutzerumgebung.h"

namespace fs = std::filesystem;

namespace {

// Runs the tester against a library folder of its own, with DialogFabrik in place as the program's
// component factory.
class Bibliothekstest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    // The factory is global to the program; the previous one is kept so that TearDown can put it
    // back for the tests that follow.
    m_fabrik = SetzeKomponentenFabrik(&DialogFabrik);
    // The three lists are static and outlive a test, so leftovers would appear as calls, answers
    // or reports of the next one.
    TDialogKomp::Aufrufe.clear();
    TDialogKomp::Antworten.clear();
    TDialogKomp::Berichte.clear();
    Pfade().Komponentenpfad = pfad("bib") + "/";
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_fabrik);
    BenutzerUmgebung::TearDown();
  }
  static std::vector<std::string> gezeigt() {
    std::vector<std::string> namen;
    for (const TDialogKomp::TAufruf& a : TDialogKomp::Aufrufe) namen.push_back(a.Name);
    return namen;
  }

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

TEST_F(Bibliothekstest, StopsAtTheDialogClosedWithTwoAndKeepsTheReportSoFar) {
  fs::create_directories(pfad("bib/unter"));
  for (const char* name : {"eins", "zwei", "drei"}) SpeichereDialogKomp(pfad(std::string("bib/unter/") + name + ".kom"), name);
  // Too short for an identity record, and too large for the buffer: skipped.
  schreibe(pfad("bib/kurz.kom"), std::string(2175, 'x'));
  schreibe(pfad("bib/gross.kom"), "");
  // Grows the empty file to one byte more than the buffer's data area without having to write that
  // much content.
  fs::resize_file(pfad("bib/gross.kom"), TKomponentenpuffer::Datenbereich + 1);
  // The first dialog gives back the code it was shown with and the walk goes on; the second
  // answers 2, so "zwei" is not opened any more.
  TDialogKomp::Antworten = {DialogcodeBibliothekstest, DialogcodeKetteBeenden};
  TDialogKomp::Berichte = {"Fehler in drei", ""};

  TUrkompTester tester(&DialogFabrik);
  tester.TesteBibliothek();
  // Files in name order: "drei" first.
  EXPECT_EQ(gezeigt(), (std::vector<std::string>{"drei", "eins"}));
  EXPECT_EQ(TDialogKomp::Aufrufe[0].Code, DialogcodeBibliothekstest);
  // "bib" has its line although both of its files were skipped, and the empty second text adds
  // none.
  EXPECT_EQ(LeseZeilen(ProgrammBenutzerOrdner() + "/bibotest.txt"),
            (std::vector<std::string>{pfad("bib"), pfad("bib/unter"), "Fehler in drei"}));
}

TEST_F(Bibliothekstest, SkipsADamagedBodyAndNeverEntersALinkedFolder) {
  fs::create_directories(pfad("bib"));
  SpeichereDialogKomp(pfad("bib/a.kom"), "kaputt");
  SpeichereDialogKomp(pfad("bib/b.kom"), "heil");
  // The identity record is whole, the parameters are cut off.
  fs::resize_file(pfad("bib/a.kom"), sizeof(TKomponentenKennung) + 4);
  // The link points at its own parent folder. Following it would list "bib/schleife" in the report
  // and show "heil" again.
  fs::create_directory_symlink(pfad("bib"), pfad("bib/schleife"));

  TUrkompTester tester(&DialogFabrik);
  tester.TesteBibliothek();
  EXPECT_EQ(gezeigt(), (std::vector<std::string>{"heil"}));
  EXPECT_EQ(LeseZeilen(ProgrammBenutzerOrdner() + "/bibotest.txt"), (std::vector<std::string>{pfad("bib")}));
}

TEST_F(Bibliothekstest, AllDialogsOpenTheTreeDepthFirstEachOnce) {
  TKomponentenPlatz wurzel(NeueDialogKomp("Anlage"));
  auto* halter = static_cast<TDialogKomp*>(wurzel.get());
  auto* a = NeueDialogKomp("A", halter);
  // The empty place comes first on purpose: a walk that took a null first sub-component for the
  // end would miss "A" and "B".
  halter->Haenge(nullptr);  // an empty place is passed over
  halter->Haenge(a);
  a->Haenge(NeueDialogKomp("A1", a));
  halter->Haenge(NeueDialogKomp("B", halter));
  ZeigeAlleDialoge(*wurzel);
  // "A1" before "B" shows that a branch is finished before its neighbour starts.
  EXPECT_EQ(gezeigt(), (std::vector<std::string>{"Anlage", "A", "A1", "B"}));
  for (const TDialogKomp::TAufruf& aufruf : TDialogKomp::Aufrufe) EXPECT_EQ(aufruf.Code, -10) << aufruf.Name;
}

}  // namespace
