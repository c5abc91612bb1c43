// schablonenkatalog.h: fills a copy of the product database with template
// rows of a test's own, for the catalogue and the selection dialog.
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

struct TTestschablone {
  std::string id;
  std::string firma;  // made when missing
  std::string beschreibung;
  std::string typ;
  std::string dienste;  // letters: W hot water, H heating, S pool, P process heat, L air
  std::string bild;
  std::string datei;
  bool schwimmbadsystem = false;
  bool grossanlage = false;
};

// Adds the templates (and their companies) to the database file; with
// `leeren` the shipped rows go first.
inline void FuelleSchablonenkatalog(const std::string& datenbank, const std::vector<TTestschablone>& schablonen,
                                    bool leeren = false) {
  sqlite3* db = nullptr;
  if (sqlite3_open(datenbank.c_str(), &db) != SQLITE_OK) throw std::runtime_error("keine Datenbank");
  auto fuehreAus = [db](const std::string& sql, const std::vector<std::string>& werte) {
    sqlite3_stmt* a = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &a, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    for (size_t i = 0; i < werte.size(); ++i)
      sqlite3_bind_text(a, static_cast<int>(i + 1), werte[i].c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(a);
    sqlite3_finalize(a);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
  };
  if (leeren) fuehreAus("DELETE FROM SystemTemplate", {});
  int firmen = 0;
  for (const TTestschablone& s : schablonen) {
    fuehreAus("INSERT OR IGNORE INTO Company (ID, Name) VALUES ('0000aaaa-0000-0000-0000-" +
                  std::to_string(100000000000 + ++firmen) + "', ?)",
              {s.firma});
    auto dienst = [&s](char c) { return s.dienste.find(c) != std::string::npos ? "1" : "0"; };
    fuehreAus("INSERT INTO SystemTemplate (ID, CompanyID, Description, Name, Trinkwarmwasser, Heizung, Schwimmbad, "
              "Prozesswaerme, Luftkollektor, Schwimmbadsystem, Grossanlage, PictureFilename, TemplateFilename) "
              "VALUES (?, (SELECT ID FROM Company WHERE Name = ?), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {s.id, s.firma, s.beschreibung, s.typ, dienst('W'), dienst('H'), dienst('S'), dienst('P'), dienst('L'),
               s.schwimmbadsystem ? "1" : "0", s.grossanlage ? "1" : "0", s.bild, s.datei});
  }
  sqlite3_close(db);
}
