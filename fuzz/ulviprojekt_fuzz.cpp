// Reads arbitrary bytes as the online shop's project file ("*.pri") and
// takes its addresses into a project. Only the shop's fields change, the
// countries are cleared, and the project saved and read again holds the
// addresses as taken.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/bibliotheken/projektverwaltungulvi.h"
#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/projekt.h"
#include "foundation/kern/fehler.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"

namespace {

// The fields the shop file fills.
bool vomShop(const Kontaktdetails Projekt::*kontakt, size_t feld) {
  if (feld == kfPLZ || feld == kfOrt || feld == kfTelefon || feld == kfTelefax || feld == kfEmail || feld == kfName1)
    return true;
  return kontakt == &Projekt::Planer && feld == kfStrasse;
}

Projekt ausgangsprojekt(const std::string& ordner) {
  Projekt projekt;
  projekt.Ordner = ordner;
  for (size_t i = 0; i < 12; ++i) {
    projekt.Bauvorhaben.Texte[i] = "Bau " + std::to_string(i);
    projekt.Planer.Texte[i] = "Planer " + std::to_string(i);
  }
  projekt.Planer.Texte[kfBild].clear();  // the planner has no picture
  projekt.Kommentar = {"erste Zeile", "zweite Zeile"};
  return projekt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteFuzzBenutzerEin();
  std::filesystem::create_directories(FuzzOrdner() / "Shop");
  std::filesystem::create_directories(FuzzOrdner() / "Projekt");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  const std::string ordner = (FuzzOrdner() / "Projekt").string();
  const Projekt vorher = ausgangsprojekt(ordner);
  Projekt projekt = vorher;
  ProjektverwaltungUlvi::UebernehmeProjektdaten(&projekt, SchreibeFuzzDatei("Shop/projekt.pri", daten, groesse));

  if (!projekt.Bauvorhaben.Texte[kfLand].empty() || !projekt.Planer.Texte[kfLand].empty() ||
      projekt.Kommentar != vorher.Kommentar)
    std::abort();
  for (const Kontaktdetails Projekt::*kontakt : {&Projekt::Bauvorhaben, &Projekt::Planer})
    for (size_t i = 0; i < 12; ++i)
      if (i != kfLand && !vomShop(kontakt, i) && (projekt.*kontakt).Texte[i] != (vorher.*kontakt).Texte[i])
        std::abort();

  ProjektManager::SchreibeProjektdaten(projekt);
  Projekt wieder;
  wieder.Ordner = ordner;
  ProjektManager::LeseProjektdaten(wieder);
  if (wieder.Bauvorhaben.Texte != projekt.Bauvorhaben.Texte || wieder.Planer.Texte != projekt.Planer.Texte)
    std::abort();
  return 0;
}
