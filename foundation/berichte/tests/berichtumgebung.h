// berichtumgebung.h: the fixture of the report tests: the fuels and units
// of brennstoffumgebung.h, a temporary working folder, a fixed pictures
// folder and a project "Schule Nord"; and a report display that keeps what
// it is handed.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/berichte/berichtanzeige.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/tests/brennstoffumgebung.h"

// Keeps the data file the report hands to the display.
class TMitschnitt : public TBerichtanzeige {
 public:
  bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
    Auftraege.push_back(auftrag);
    Text = std::filesystem::is_regular_file(auftrag.XmlDatei) ? lies(auftrag.XmlDatei) : std::string();
    return true;
  }
  static std::string lies(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
  }
  std::vector<TBerichtauftrag> Auftraege;
  std::string Text;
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
