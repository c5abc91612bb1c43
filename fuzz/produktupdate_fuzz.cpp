// Reads arbitrary bytes as an update file of the product database (an
// SQLite file) and brings a copy of the shipped database, which holds a
// product of the user's own, up to date from it. A refused file leaves
// every product as it was; after an update the user's product is there
// unchanged.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/kern/fehler.h"
#include "foundation/produkte/produktaktualisierung.h"
#include "fuzz/produktdatenbank.h"

namespace {

constexpr const char* EigenesProdukt = "99999999-0000-4000-8000-000000000001";

void sql(const std::string& datei, const char* befehl) {
  sqlite3* db = nullptr;
  if (sqlite3_open(datei.c_str(), &db) != SQLITE_OK || sqlite3_exec(db, befehl, nullptr, nullptr, nullptr) != SQLITE_OK)
    std::abort();
  sqlite3_close(db);
}

TProduktstand vorher;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RichteProduktdatenbankEin();
  sql(Datenbankvorlage().string(),
      "INSERT INTO Company (ID, Name, Userdefined) VALUES ('eigen', 'Meine Firma', 1);"
      "INSERT INTO Product (ID, Repository, CompanyID, Name, ProductType, Userdefined, UpdatedAt) VALUES "
      "('99999999-0000-4000-8000-000000000001', 'Collector', 'eigen', 'Mein Kollektor', 'Flachkollektor', 1, "
      "'2025-01-01 00:00:00');");
  ErneuereProduktdatenbank();
  vorher = Produktstand();
  if (!vorher.count(EigenesProdukt)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  StilleMeldungen();
  ErneuereProduktdatenbank();
  const std::string update = SchreibeFuzzDatei("update.sdf", daten, groesse);
  bool aktualisiert = true;
  try {
    AktualisiereProdukte(Pfade().Datenbank.Datenbankdatei, update);
  } catch (const QuelRohException&) {
    aktualisiert = false;
  }
  const TProduktstand danach = Produktstand();
  if (!aktualisiert && danach != vorher) std::abort();
  const auto eigenes = danach.find(EigenesProdukt);
  if (eigenes == danach.end() || eigenes->second != vorher.at(EigenesProdukt)) std::abort();
  return 0;
}
