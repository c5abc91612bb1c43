// berichtumgebung.h: the fixture of the report tests: the fuels and units
// of brennstoffumgebung.h, a temporary working folder, a fixed pictures
// folder and a project "Schule Nord".
#pragma once

#include <filesystem>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/tests/brennstoffumgebung.h"

class BerichtUmgebung : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    Pfade().Temppfad = pfad("temp") + "/";
    std::filesystem::create_directories(Pfade().Temppfad);
    Pfade().BinBilderpfad = "/programm/bin/Images/";
    projekt.Name = "Schule Nord";
    projekt.Ordner = pfad("projekte/Schule Nord");
  }
  void TearDown() override {
    SetzeBerichtanzeige(nullptr);
    Pfade().Temppfad.clear();
    BrennstoffUmgebung::TearDown();
  }

  Projekt projekt;
};
