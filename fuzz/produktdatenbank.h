// produktdatenbank.h: what the product-database targets share: a copy of the
// shipped database (QUEL_PRODUKTDATENBANK) in the fuzz folder as the
// template of every input, the database the program works on made anew from
// it, and the products it holds.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>

#include "foundation/einstellungen/pfade.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "fuzz/fuzzhilfen.h"
#include "fuzz/fuzzumgebung.h"

// Every product by its ID: its name and whether it is the user's.
using TProduktstand = std::map<std::string, std::pair<std::string, bool>>;

inline std::filesystem::path Datenbankvorlage() { return FuzzOrdner() / "vorlage.sdf"; }

// Call once, from LLVMFuzzerInitialize: the user of the fuzz folder, the
// program's database facade and the template; the paths record names the
// database.
inline void RichteProduktdatenbankEin() {
  RichteFuzzBenutzerEin();
  RegistriereProduktdatenbank();
  std::filesystem::copy_file(QUEL_PRODUKTDATENBANK, Datenbankvorlage());
  Pfade().Datenbank.Datenbankdatei = (FuzzOrdner() / "quel.sdf").string();
  Pfade().ProduktdatenbankOk = true;
}

// The database as the template holds it, for the next input.
inline void ErneuereProduktdatenbank() {
  std::filesystem::copy_file(Datenbankvorlage(), Pfade().Datenbank.Datenbankdatei,
                             std::filesystem::copy_options::overwrite_existing);
}

inline TProduktstand Produktstand() {
  TProduktstand alle;
  for (const auto& p : HoleRepository(Pfade().Datenbank, "CollectorRepository")->GetProductsByCompanyNames({}))
    alle[p->ID] = {p->Name, p->Userdefined};
  return alle;
}
