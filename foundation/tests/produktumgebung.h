// produktumgebung.h: a test folder holding a copy of the shipped product
// database (QUEL_PRODUKTDATENBANK) and of the shipped favourites
// (QUEL_PRODUKTFAVORITEN), with the program's facade registered and the
// paths record pointing at both; everything is put back afterwards.
#pragma once

#include <filesystem>
#include <string>

#include "foundation/einstellungen/pfade.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/tests/testordner.h"

class ProduktUmgebung : public TestMitOrdner {
 public:
  // IDs of seed records the tests name.
  static constexpr const char* HF23Classic = "3b7e0c52-5e1a-4c0f-9a61-000000000001";
  static constexpr const char* SBVakuum18 = "3b7e0c52-5e1a-4c0f-9a61-000000000006";
  static constexpr const char* AureliaFP40 = "3b7e0c52-5e1a-4c0f-9a61-000000000004";
  static constexpr const char* Helioform = "6f1d2a10-7c41-4b0e-8f3a-10000000c001";

 protected:

  void SetUp() override {
    TestMitOrdner::SetUp();
    m_vorherDatenbank = Pfade().Datenbank;
    m_vorherFavoriten = Pfade().Favoritendatei;
    datenbank = kopiereDatenbank("quel.sdf");
    std::filesystem::copy_file(QUEL_PRODUKTFAVORITEN, pfad("favoriten.config"));
    RegistriereProduktdatenbank();
    Pfade().Datenbank.Datenbankdatei = datenbank;
    Pfade().Datenbank.Passwort = "geheim";
    Pfade().Favoritendatei = pfad("favoriten.config");
    Pfade().ProduktdatenbankOk = true;
  }
  void TearDown() override {
    SetzeFassadenFabrik(nullptr);
    Pfade().Datenbank = m_vorherDatenbank;
    Pfade().Favoritendatei = m_vorherFavoriten;
    Pfade().ProduktdatenbankOk = false;
    TestMitOrdner::TearDown();
  }

  // A fresh copy of the shipped database in the test folder.
  std::string kopiereDatenbank(const std::string& name) const {
    std::filesystem::copy_file(QUEL_PRODUKTDATENBANK, pfad(name), std::filesystem::copy_options::overwrite_existing);
    return pfad(name);
  }
  std::unique_ptr<TRepository> repository(const std::string& name = "CollectorRepository") const {
    return HoleRepository(Pfade().Datenbank, name);
  }

  std::string datenbank;

 private:
  TDatabaseConfig m_vorherDatenbank;
  std::string m_vorherFavoriten;
};
