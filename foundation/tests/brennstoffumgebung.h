// brennstoffumgebung.h: a test fixture in a temporary user folder
// (benutzerumgebung.h) whose program folder holds the fuels database the
// build made and whose user's units table is the default one; the database
// is installed as the working database, the number format is English and
// the currency "€".
#pragma once

#include <filesystem>
#include <string>

#include "foundation/brennstoffe/brennstoffdatenbank.h"
#include "foundation/brennstoffe/waehrung.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"

class BrennstoffUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    const std::filesystem::path gebaut(QUEL_BRENNSTOFFDATENBANK);
    std::filesystem::create_directories(pfad("programm/bin/units"));
    std::filesystem::copy_file(gebaut, pfad("programm/bin/primaerenergie.sqlite"));
    std::filesystem::copy_file(gebaut.parent_path() / "units" / "QuelDefaultEinheiten.txt",
                               pfad("programm/bin/units/einheiten.txt"));
    Pfade().Einheitenpfad = pfad("programm/bin/units/");
    SetzeZahlenformat(TZahlenformat::Englisch());
    SetzeWaehrungstext("€");
    KopiereBrennstoffdatenbank();
  }
  void TearDown() override {
    Pfade().Einheitenpfad.clear();
    Pfade().Qualitaetsmodus = false;
    BenutzerUmgebung::TearDown();
  }

  // Changes the working database directly, as another program could.
  static void aendereDatenbank(const std::string& sql) { TBrennstoffDataModule().FuehreAus(sql); }
};
