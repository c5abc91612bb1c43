// The user's unit table at start-up: which shipped table is installed, and
// that a table the user edited survives the next start.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/tests/benutzerumgebung.h"

namespace {

class EinheitensystemTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    schreibe(pfad("programm/bin/units/QuelDefaultEinheiten.txt"), "standard");
    schreibe(pfad("programm/bin/units/einheitenSi.txt"), "si");
    schreibe(pfad("programm/bin/units/einheitenUS.txt"), "us");
    Pfade().Benutzerpfad = MitPfadtrenner(ProgrammBenutzerOrdner());
  }
  void TearDown() override {
    Pfade().Einheitenpfad.clear();
    Pfade().Einheitenquelle.clear();
    BenutzerUmgebung::TearDown();
  }
  static void starte() { SetzeEinheitensystem(WaehleEinheitensystem()); }
  static int32_t wertArt() { return IniLiesInteger(ProgrammIniDatei(), "Einheiten", "WertArt", -99); }
};

TEST_F(EinheitensystemTest, AFirstStartInstallsTheDefaultTableOrTheUsOneInNorthAmerica) {
  struct Fall {
    const char* name;
    const char* lokalisierung;  // contents of quelLocalization.ini; nullptr: none
    const char* tabelle;
    int32_t system;
  } const faelle[] = {
      {"no localisation file", nullptr, "standard", 0},
      {"not defined", "[Localization]\nNot defined=1\nNorth America=0\n", "standard", 0},
      {"North America", "[Localization]\nNorth America=1\n", "us", 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::filesystem::remove(pfad("programm/quelLocalization.ini"));
    if (f.lokalisierung) schreibe(pfad("programm/quelLocalization.ini"), f.lokalisierung);
    std::filesystem::remove_all(pfad("daten"));
    std::filesystem::remove_all(pfad("einstellungen"));
    starte();
    EXPECT_EQ(Pfade().Einheitenpfad, Pfade().Benutzerpfad + "units/");
    EXPECT_EQ(Pfade().Einheitenquelle, pfad("programm/bin/units/"));
    EXPECT_EQ(lies(EinheitenDatei()), f.tabelle);
    EXPECT_EQ(wertArt(), f.system);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

TEST_F(EinheitensystemTest, ATableTheUserEditedSurvivesTheNextStart) {
  for (const int32_t system : {0, 1}) {
    SCOPED_TRACE(system);
    IniSchreibeInteger(ProgrammIniDatei(), "Einheiten", "WertArt", system);
    starte();
    schreibe(EinheitenDatei(), "bearbeitet");
    starte();
    EXPECT_EQ(lies(EinheitenDatei()), "bearbeitet");
    EXPECT_EQ(wertArt(), system);
  }
}

TEST_F(EinheitensystemTest, AChangedUnitSystemOrAMissingTableIsInstalledAgain) {
  starte();
  schreibe(EinheitenDatei(), "bearbeitet");
  IniSchreibeInteger(ProgrammIniDatei(), "Einheiten", "WertArt", 1);  // as the options dialog stores a choice
  starte();
  EXPECT_EQ(lies(EinheitenDatei()), "si");
  // Without a table of the user's the start begins anew from the default.
  std::filesystem::remove(EinheitenDatei());
  starte();
  EXPECT_EQ(lies(EinheitenDatei()), "standard");
  EXPECT_EQ(wertArt(), 0);
}

TEST_F(EinheitensystemTest, AnUnknownUnitSystemLeavesTableAndKeyAlone) {
  starte();
  schreibe(EinheitenDatei(), "bearbeitet");
  for (const int32_t system : {3, -1}) {
    SCOPED_TRACE(system);
    IniSchreibeInteger(ProgrammIniDatei(), "Einheiten", "WertArt", system);
    starte();
    EXPECT_EQ(lies(EinheitenDatei()), "bearbeitet");
    EXPECT_EQ(wertArt(), system);
  }
}

TEST_F(EinheitensystemTest, AFailedCopyIsShownAndTheDefaultSystemIsNotStored) {
  std::filesystem::remove(pfad("programm/bin/units/QuelDefaultEinheiten.txt"));
  starte();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            Format(_("Konnte die einheiten.txt von %s nach %s kopieren!?"),
                   {pfad("programm/bin/units/QuelDefaultEinheiten.txt"), EinheitenDatei()}));
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_EQ(wertArt(), -99);
}

}  // namespace
