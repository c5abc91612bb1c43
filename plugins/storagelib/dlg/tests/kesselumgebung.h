// kesselumgebung.h: the fixture of the boiler's and the exchanger's dialog
// tests: the dialog-base fixture (user folders, fuels database, recorded
// messages), a copy of the product database the build made, the program's
// pictures, a factory for the two classes, and a boiler and an exchanger.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/storagelib/brenner_mod.h"
#include "plugins/storagelib/externerwt.h"

inline TAbstractKomp* KesselFabrik(const std::string&, const std::string& klasse) {
  if (GleichOhneGross(klasse, "Tbrenner_mod")) return new Tbrenner_mod;
  if (GleichOhneGross(klasse, "TexternerWT")) return new TexternerWT;
  return nullptr;
}

class KesselUmgebung : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    std::filesystem::copy_file(QUEL_PRODUKTDATENBANK, pfad("quel.sdf"));
    std::filesystem::copy_file(QUEL_PRODUKTFAVORITEN, pfad("favoriten.config"));
    RegistriereProduktdatenbank();
    Pfade().Datenbank.Datenbankdatei = pfad("quel.sdf");
    Pfade().Favoritendatei = pfad("favoriten.config");
    Pfade().ProduktdatenbankOk = true;
    Pfade().StandardBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/standardbitmaps/";
    Pfade().ExtraBitmapPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/extrabitmaps/";
    Pfade().DatenbankIconPfad = std::string(QUEL_PROGRAMM_DIR) + "/bin/Images/databaseicons/";
    m_fabrik = SetzeKomponentenFabrik(&KesselFabrik);
    kessel = std::make_unique<Tbrenner_mod>();
    kessel->init(true, "", &fenster, nullptr, 0, 0);
    wt = std::make_unique<TexternerWT>();
    wt->init(true, "", &fenster, nullptr, 0, 0);
  }
  void TearDown() override {
    kessel.reset();
    wt.reset();
    SetzeKomponentenFabrik(m_fabrik);
    SetzeFassadenFabrik(nullptr);
    Pfade().Datenbank = {};
    Pfade().Favoritendatei.clear();
    Pfade().ProduktdatenbankOk = false;
    Pfade().StandardBitmapPfad.clear();
    Pfade().ExtraBitmapPfad.clear();
    Pfade().DatenbankIconPfad.clear();
    DlgUmgebung::TearDown();
  }
  std::unique_ptr<TRepository> kesselrepository() const { return HoleRepository(Pfade().Datenbank, "BoilerRepository"); }

  std::unique_ptr<Tbrenner_mod> kessel;
  std::unique_ptr<TexternerWT> wt;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};
