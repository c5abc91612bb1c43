// berichtumgebung.h: the fixture of the report tests: the fuels and units
// of brennstoffumgebung.h, a temporary working folder, a fixed pictures
// folder and a project "Schule Nord"; a report display that keeps what it
// was shown.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/tests/brennstoffumgebung.h"

// Keeps the layout and the text of the data file it is shown (the report
// deletes the file afterwards).
struct TMerkendeAnzeige : TBerichtanzeige {
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    std::ifstream strom(auftrag.XmlDatei, std::ios::binary);
    Xml.assign(std::istreambuf_iterator<char>(strom), {});
    Layout = auftrag.Projektdatei;
    return true;
  }
  std::string Xml, Layout;
};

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
