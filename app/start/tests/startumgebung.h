// startumgebung.h: a test fixture in which the program starts inside a
// temporary folder: the user's folders as in BenutzerUmgebung, and a program
// folder made of the build's settings, tables, catalogues and weather data
// with a dlls/ folder holding the module manager and the test plug-in of the
// batch systems. Everything the start-up set is put back afterwards.
#pragma once

#include <filesystem>

#include "app/start/arbeitsordner.h"
#include "app/start/commandline.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/inilist.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/tests/benutzerumgebung.h"

class StartUmgebung : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    BenutzerUmgebung::SetUp();
    const fs::path quelle(QUEL_PROGRAMMORDNER), ziel(pfad("programm"));
    for (const char* teil : {"Config", "bin", "locale", "Database/wetter", "quelLocalization.ini"}) {
      fs::create_directories((ziel / teil).parent_path());
      fs::copy(quelle / teil, ziel / teil, fs::copy_options::recursive);
    }
    for (const char* ordner : {"bin/Images", "Database/Templates", "Database/Profiles", "Database/Components", "dlls"})
      fs::create_directories(ziel / ordner);
    fs::copy_file(QUEL_MODMANAGER, ziel / "dlls/modmanager.so");
    fs::copy_file(QUEL_BATCHPLUGIN, ziel / "dlls/batchtestplugin.so");
    SetzeZahlenformat(TZahlenformat::Englisch());
  }

  void TearDown() override {
    presenter.GibModuleFrei();
    SetzeZahlenformat(TZahlenformat::Englisch());  // the start set the installation's
    SetzeFassadenFabrik(nullptr);
    LoeseTextDomains();
    TPfade& p = Pfade();
    for (std::string* feld :
         {&p.Icondatei, &p.Temppfad, &p.Schablonenpfad, &p.Rtfpfad, &p.Dllpfad, &p.Bilderpfad, &p.Localepfad,
          &p.Einheitenpfad, &p.Gemeinsampfad, &p.Importpfad, &p.ExtraBitmapPfad, &p.StandardBitmapPfad,
          &p.SystemIconPfad, &p.ButtonBitmapPfad, &p.FirmenIconPfad, &p.FirmenLogoPfad, &p.DatenbankIconPfad,
          &p.PictavoPfad, &p.Wetterpfad, &p.Projektpfad, &p.Profilpfad, &p.Einheitenquelle, &p.Favoritendatei})
      feld->clear();
    p.Datenbank = TDatabaseConfig{};
    p.ProduktdatenbankOk = false;
    p.InterpoliereStrahlung = false;
    p.ImHauptprogramm = false;
    p.Urkompindex = 0;
    BenutzerUmgebung::TearDown();
  }

  // The start of a run without windows: start-up and working folders.
  void starte() {
    TCommandLine konsole({"-console"});
    konsole.LiesParameter();
    presenter.InitApplication(&konsole);
    TINIList liste;
    SetzeArbeitsordner(liste);
  }

  MainPresenter presenter;
};
