// Showing a class's library: the starting file, the new component, the
// choice of another file through the load dialog, and the end of the loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/bibliotheken/bibliotheksschleife.h"
#include "app/bibliotheken/tests/dialogkomponente.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/ladedialogattrappe.h"

namespace {

class Bibliotheksschleife : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(&DialogFabrik);
    SetzeLadedialog(&fakeLadedialog);
    ladedialogAufruf = {};
    TDialogKomp::Aufrufe.clear();
    TDialogKomp::Antworten.clear();
    std::filesystem::create_directories(pfad("bib"));
    SpeichereDialogKomp(pfad("bib/a.kom"), "A");
    SpeichereDialogKomp(pfad("bib/b.kom"), "B");
    // Taken after both files are saved, so that whatever saving does to the counter is not charged
    // to the test.
    anfangsbestand = Pfade().Urkompindex;
  }
  // Checks the component count after each test of the fixture. The load dialog and the factory are
  // set program-wide and would reach later tests if they were not put back.
  void TearDown() override {
    EXPECT_EQ(Pfade().Urkompindex, anfangsbestand) << "components leaked or freed twice";
    SetzeLadedialog(nullptr);
    SetzeKomponentenFabrik(m_fabrik);
    BenutzerUmgebung::TearDown();
  }
  void oeffne() { OeffneKomponentenBibliothek("Test", "TDialogKomp", pfad("bib/"), "Neuer Speicher"); }
  static std::vector<std::string> gezeigt() {
    std::vector<std::string> namen;
    for (const TDialogKomp::TAufruf& a : TDialogKomp::Aufrufe) namen.push_back(a.Name);
    return namen;
  }

  int32_t anfangsbestand = 0;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

// The load dialog answers these files of the library folder in turn.
std::vector<std::string> gewaehlteDateien;
// Stands in for the fake dialog: it sets the fake's answer to the next listed file with its folder
// and lets the fake do the rest. The list is a global, as a plain function has no access to the
// fixture. An empty list answers "", which stands for nothing chosen.
void waehleNaechsteDatei(char* ergebnis, int32_t maxLaenge, const char* ordner, uint8_t alternativen,
                         uint8_t interaktiv, Ladeinfo* namen, TKomponentenKennung* kennung, const char* filter,
                         const char* vorgaben) {
  ladedialogAufruf.Antwort = gewaehlteDateien.empty() ? "" : std::string(ordner) + gewaehlteDateien.front();
  if (!gewaehlteDateien.empty()) gewaehlteDateien.erase(gewaehlteDateien.begin());
  fakeLadedialog(ergebnis, maxLaenge, ordner, alternativen, interaktiv, namen, kennung, filter, vorgaben);
}

// TDialogKomp has no key in the INI and no row among the default files, so there is nothing to
// load and the new component carries the display name passed by oeffne.
TEST_F(Bibliotheksschleife, WithoutAKeyANewComponentWithAnEmptyManufacturerFilterIsShown) {
  oeffne();
  ASSERT_EQ(gezeigt(), std::vector<std::string>{"Neuer Speicher"});
  EXPECT_EQ(TDialogKomp::Aufrufe[0].Optionen, "FA=");
  EXPECT_EQ(TDialogKomp::Aufrufe[0].Code, 0);
  EXPECT_TRUE(ladedialogAufruf.Ordner.empty());  // a first pass asks for no file
}

// The key starts with A; the first 20 loads b.kom and shows B, the second asks for the absent file
// and shows B again, the third loads a.kom and shows A, and the OK code ends the loop.
TEST_F(Bibliotheksschleife, AnsweringTwentyShowsTheChosenFileUntilTheDialogEndsTheLoop) {
  IniSchreibeString(ProgrammIniDatei(), "Bibliotheken", "TDialogKomp", "a.kom");
  SetzeLadedialog(&waehleNaechsteDatei);
  // A file that does not exist shows the current component again.
  gewaehlteDateien = {"b.kom", "fehlt.kom", "a.kom"};
  TDialogKomp::Antworten = {DialogBibliotheksdatei, DialogBibliotheksdatei, DialogBibliotheksdatei, DialogcodeOK};
  oeffne();
  EXPECT_EQ(gezeigt(), (std::vector<std::string>{"A", "B", "B", "A"}));
  // Shows that the load dialog was asked once for each of the three answers of 20.
  EXPECT_TRUE(gewaehlteDateien.empty());
  EXPECT_EQ(ladedialogAufruf.Ordner, pfad("bib/"));
  EXPECT_EQ(ladedialogAufruf.Klasse, "TDialogKomp");
  EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  EXPECT_EQ(ladedialogAufruf.Alternativen, 0);
}

TEST_F(Bibliotheksschleife, NothingChosenInTheLoadDialogEndsTheLoop) {
  IniSchreibeString(ProgrammIniDatei(), "Bibliotheken", "TDialogKomp", "a.kom");
  // Two answers are queued but one showing is expected: the load dialog chooses nothing after the
  // first, so the second is not used.
  TDialogKomp::Antworten = {DialogBibliotheksdatei, DialogBibliotheksdatei};
  oeffne();
  EXPECT_EQ(gezeigt(), std::vector<std::string>{"A"});
}

}  // namespace
