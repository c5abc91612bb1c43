// brennstoffdb: makes the shipped fuels database from its seed, a text of
// SQL statements.
//
//   brennstoffdb <primaerenergie.sql> <primaerenergie.sqlite>
//
// The database is written beside the target and renamed into place, so a
// failed run never leaves a half-made file. Exits with 1 and a message on
// standard error when the seed cannot be read or run or the file cannot be
// written.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

std::string liesDatei(const char* name) {
  std::ifstream ein(name, std::ios::binary);
  if (!ein) throw std::runtime_error(std::string(name) + " kann nicht gelesen werden");
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void fuehreAus(const std::string& datei, const std::string& sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    const std::string meldung = db ? sqlite3_errmsg(db) : "kein Speicher";
    sqlite3_close(db);
    throw std::runtime_error(datei + " kann nicht angelegt werden: " + meldung);
  }
  char* fehler = nullptr;
  const std::string skript = "BEGIN;\n" + sql + "\nCOMMIT;\n";
  if (sqlite3_exec(db, skript.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
    const std::string meldung = fehler ? fehler : "unbekannter Fehler";
    sqlite3_free(fehler);
    sqlite3_close(db);
    throw std::runtime_error("Fehler im Datenbankskript: " + meldung);
  }
  if (sqlite3_close(db) != SQLITE_OK) throw std::runtime_error(datei + " kann nicht geschrieben werden");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: brennstoffdb <skript.sql> <datenbank.sqlite>\n");
    return 1;
  }
  const std::filesystem::path ziel = argv[2];
  std::filesystem::path neu = ziel;
  neu += ".neu";
  try {
    const std::string sql = liesDatei(argv[1]);
    std::filesystem::remove(neu);
    fuehreAus(neu.string(), sql);
    std::filesystem::rename(neu, ziel);
  } catch (const std::exception& e) {
    std::error_code ignoriert;
    std::filesystem::remove(neu, ignoriert);
    std::fprintf(stderr, "brennstoffdb: %s\n", e.what());
    return 1;
  }
  return 0;
}
