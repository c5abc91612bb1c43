// dialogumgebung.h: the fixture of the program's dialogs: the user's folders
// in a temporary folder (benutzerumgebung.h), the English number format, a
// program folder with the shipped unit tables and the user's table
// installed from them, the shipped library in the user's component folder,
// and an opener of modal dialogs that a test sets.
#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>

#include "foundation/einheiten/einheitensystem.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/ui/dialogoeffner.h"

class DialogUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    BenutzerUmgebung::SetUp();
    SetzeZahlenformat(TZahlenformat::Englisch());
    const fs::path gebaut(QUEL_PROGRAMMORDNER);
    fs::create_directories(pfad("programm/bin"));
    fs::copy(gebaut / "bin/units", pfad("programm/bin/units"), fs::copy_options::recursive);
    TPfade& p = Pfade();
    p.Benutzerpfad = MitPfadtrenner(ProgrammBenutzerOrdner());
    p.Komponentenpfad = p.Benutzerpfad + "Components/";
    fs::copy(gebaut / "Database/Components", p.Komponentenpfad, fs::copy_options::recursive);
    SetzeEinheitensystem(0);
    m_vorherigerOeffner = SetzeDialogOeffner([this](QDialog& d) { return oeffner ? oeffner(d) : 0; });
  }
  void TearDown() override {
    SetzeDialogOeffner(m_vorherigerOeffner);
    TPfade& p = Pfade();
    p.Einheitenpfad.clear();
    p.Einheitenquelle.clear();
    p.Qualitaetsmodus = false;
    BenutzerUmgebung::TearDown();
  }

  // Answers each modal dialog; empty: rejected.
  std::function<int(QDialog&)> oeffner;

 private:
  TDialogOeffner m_vorherigerOeffner;
};
