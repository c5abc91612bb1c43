// A fixture for the tests of projects and variants: the program runs in a
// folder of its own (HOME and XDG folders, the program INI) with a projects
// folder "Projekte/" holding the project "Projekt 1", the German number
// format, a fixed clock, and a component factory that knows the test system
// (plugins/basis/tests/testanlage.h), so that variants of it can be saved,
// loaded and run.
#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/projekte/projektmanager.h"
#include "app/projekte/variante.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/tests/benutzerumgebung.h"
#include "plugins/basis/tests/testanlage.h"

inline TAbstractKomp* TestFabrik(const std::string&, const std::string& klasse) {
  TAbstractKomp* neu = nullptr;
  if (GleichOhneGross(klasse, "TTestAnlage"))
    neu = new TTestAnlage;
  else if (GleichOhneGross(klasse, "TWetter"))
    neu = new TTestWetter;
  else if (GleichOhneGross(klasse, "TSonde"))
    neu = new TSonde;
  if (neu != nullptr) ++Pfade().Urkompindex;
  return neu;
}

inline double FestesDatum() { return 46372.5; }  // 16 December 2026, noon

class VariantenUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    TZahlenformat format = TZahlenformat::Deutsch();
    format.KurzesDatumsformat = "dd.MM.yyyy";
    format.LangesZeitformat = "hh:nn:ss";
    SetzeZahlenformat(format);
    SetzeDateizahlenformat(format);  // the result rows'
    SetzeJetzt(&FestesDatum);
    m_vorherigeFabrik = SetzeKomponentenFabrik(&TestFabrik);
    Pfade().Projektpfad = pfad("Projekte");
    projekt.Name = "Projekt 1";
    projekt.Ordner = pfad("Projekte/Projekt 1");
    std::filesystem::create_directories(projekt.Ordner);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeJetzt(nullptr);
    SetzeZahlenformat(TZahlenformat::Englisch());
    SetzeDateizahlenformat(TZahlenformat::Englisch());
    Pfade().Projektpfad.clear();
    Pfade().Qualitaetsmodus = false;
    BenutzerUmgebung::TearDown();
  }

  // A test system with weather and one probe, named as given.
  static TTestAnlage* NeueAnlage(const std::string& name, TSonde** sonde = nullptr) {
    TTestAnlage* anlage = NeueTestAnlage();
    anlage->getKennungPtr()->Name = name;
    anlage->Neu<TTestWetter>("Wetter");
    TSonde* s = anlage->Neu<TSonde>("S");
    if (sonde != nullptr) *sonde = s;
    return anlage;
  }
  std::string imProjekt(const std::string& name) const { return projekt.Ordner + "/" + name; }
  bool existiert(const std::string& name) const { return std::filesystem::exists(imProjekt(name)); }
  // The lines of a file without their CR LF.
  static std::vector<std::string> zeilenVon(const std::string& datei) {
    std::vector<std::string> zeilen;
    std::istringstream text(lies(datei));
    for (std::string zeile; std::getline(text, zeile);) {
      if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
      zeilen.push_back(zeile);
    }
    return zeilen;
  }
  // True when a message box said something containing the text.
  bool gesagt(const std::string& text) const {
    for (const TMeldung& m : meldungen.Meldungen)
      if (m.Text.find(text) != std::string::npos) return true;
    return false;
  }

  Projekt projekt;

 private:
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};
