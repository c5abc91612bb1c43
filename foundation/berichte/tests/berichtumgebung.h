// berichtumgebung.h: the fixture of the report tests: the fuels and units
// of brennstoffumgebung.h, a temporary working folder, a fixed pictures
// folder and a project "Schule Nord"; a report display that keeps what it
// was shown.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/berichte/tests/merkendeanzeige.h"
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

  // The text with the test's folder written as "@TEMP@".
  std::string ohneTestordner(std::string text) const {
    const std::string ordner = wurzel.string();
    for (size_t p; (p = text.find(ordner)) != std::string::npos;) text.replace(p, ordner.size(), "@TEMP@");
    return text;
  }
  Projekt projekt;
};
