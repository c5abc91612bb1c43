#include "foundation/produkte/produktaktualisierung.h"

#include <filesystem>
#include <set>

#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/produkte/sqliteverbindung.h"

namespace {

using namespace sqliteprodukte;

// SQLite's julianday of 30 December 1899, the date-times' day 0.
constexpr const char* AlsDatumZeit = "(julianday(UpdatedAt) - 2415018.5)";

// The import may run on a worker thread: its errors stay untranslated.
[[noreturn]] void wirf(const char* vorlage, TFormatArgs argumente = {}) {
  throw QuelRohException({FehlerProduktdatenbank, vorlage, std::move(argumente)});
}

int64_t schemaversion(const TVerbindung& db) {
  TAbfrage abfrage(db, "SELECT Version FROM Schemaversion");
  return abfrage.Schritt() ? abfrage.Ganz(0) : -1;
}

// The checks an update file has to pass before anything of it is used.
void pruefeUpdatedatei(const TVerbindung& datei, int64_t version) {
  {
    TAbfrage pruefung(datei, "PRAGMA integrity_check");
    const std::string ergebnis = pruefung.Schritt() ? pruefung.Text(0) : std::string();
    if (ergebnis != "ok") wirf(N_("Die Update-Datei ist beschaedigt: %s"), {ergebnis});
  }
  const int64_t dateiversion = schemaversion(datei);
  if (dateiversion != version)
    wirf(N_("Die Update-Datei hat die Schemaversion %d, die Datenbank %d"), {dateiversion, version});
  TAbfrage eigene(datei,
                  "SELECT (SELECT COUNT(*) FROM Company WHERE Userdefined <> 0) + "
                  "(SELECT COUNT(*) FROM Product WHERE Userdefined <> 0)");
  if (eigene.Schritt() && eigene.Ganz(0) != 0) wirf(N_("Die Update-Datei enthaelt benutzerdefinierte Datensaetze"));
  // A row whose product or company the file lacks would, once imported,
  // hang on whatever the user's database holds under that ID (a user's
  // product, say).
  for (const char* tabelle : {"Product", "ProductProperty", "Availability"}) {
    TAbfrage verweise(datei, std::string("PRAGMA foreign_key_check(") + tabelle + ")");
    if (verweise.Schritt())
      wirf(N_("Die Update-Datei verweist in %s auf einen fehlenden Eintrag in %s"), {verweise.Text(0), verweise.Text(2)});
  }
}

// Copies every row of the table's columns from the file into the database,
// values with their own types.
void kopiereTabelle(const TVerbindung& quelle, const TVerbindung& ziel, const std::string& tabelle,
                    const std::vector<std::string>& spalten) {
  std::string liste;
  for (const std::string& spalte : spalten) liste += (liste.empty() ? "" : ", ") + spalte;
  const std::string lesen = "SELECT " + liste + " FROM " + tabelle;
  const std::string schreiben =
      "INSERT INTO " + tabelle + " (" + liste + ") VALUES (" + platzhalter(spalten.size()) + ")";
  sqlite3_stmt* von = nullptr;
  sqlite3_stmt* nach = nullptr;
  const auto fertig = [&] {
    sqlite3_finalize(von);
    sqlite3_finalize(nach);
  };
  if (sqlite3_prepare_v2(quelle.Handle(), lesen.c_str(), -1, &von, nullptr) != SQLITE_OK) {
    fertig();
    quelle.Fehler();
  }
  if (sqlite3_prepare_v2(ziel.Handle(), schreiben.c_str(), -1, &nach, nullptr) != SQLITE_OK) {
    fertig();
    ziel.Fehler();
  }
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(von)) == SQLITE_ROW) {
    for (int i = 0; i < static_cast<int>(spalten.size()); ++i) sqlite3_bind_value(nach, i + 1, sqlite3_column_value(von, i));
    const int geschrieben = sqlite3_step(nach);
    sqlite3_reset(nach);
    if (geschrieben != SQLITE_DONE) {
      fertig();
      ziel.Fehler();
    }
  }
  fertig();
  if (rc != SQLITE_DONE) quelle.Fehler();
}

// Writes the file's companies over the maker's ones of the same ID and adds
// the new ones; the IDs of the file.
std::set<std::string> uebernimmFirmen(const TVerbindung& quelle, const TVerbindung& ziel) {
  std::set<std::string> ids;
  TAbfrage firmen(quelle, "SELECT ID, Name, Kurzbezeichnung, Webseite FROM Company");
  while (firmen.Schritt()) {
    const std::string id = firmen.Text(0);
    TAbfrage(ziel,
             "INSERT INTO Company (ID, Name, Kurzbezeichnung, Webseite, Userdefined) VALUES (?, ?, ?, ?, 0) "
             "ON CONFLICT (ID) DO UPDATE SET Name = excluded.Name, Kurzbezeichnung = excluded.Kurzbezeichnung, "
             "Webseite = excluded.Webseite WHERE Company.Userdefined = 0",
             {id, firmen.Text(1), firmen.Text(2), firmen.Text(3)})
        .Ausfuehren();
    if (sqlite3_changes(ziel.Handle()) == 0) wirf(N_("Die Update-Datei ueberschreibt das Unternehmen %s des Benutzers"), {id});
    ids.insert(id);
  }
  return ids;
}

void entferneAlteFirmen(const TVerbindung& ziel, const std::set<std::string>& behalten) {
  std::vector<std::string> alte;
  TAbfrage firmen(ziel,
                  "SELECT ID FROM Company c WHERE Userdefined = 0 AND NOT EXISTS "
                  "(SELECT 1 FROM Product WHERE CompanyID = c.ID) AND NOT EXISTS "
                  "(SELECT 1 FROM SystemTemplate WHERE CompanyID = c.ID)");
  while (firmen.Schritt())
    if (!behalten.contains(firmen.Text(0))) alte.push_back(firmen.Text(0));
  for (const std::string& id : alte) TAbfrage(ziel, "DELETE FROM Company WHERE ID = ?", {id}).Ausfuehren();
}

}  // namespace

int64_t Produktschemaversion(const std::string& datenbank) { return schemaversion(TVerbindung(datenbank, true)); }

double LetzteProduktaenderung(const std::string& datenbank) {
  TVerbindung db(datenbank, true);
  TAbfrage abfrage(db, std::string("SELECT MAX") + AlsDatumZeit + " FROM Product WHERE Userdefined = 0");
  return abfrage.Schritt() ? abfrage.Zahl(0) : 0.0;
}

void AktualisiereProdukte(const std::string& datenbank, const std::string& updateDatei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(updateDatei, fehler)) wirf(N_("Die Update-Datei %s fehlt"), {updateDatei});
  TVerbindung quelle(updateDatei, true, TFehlerart::Roh);
  TVerbindung ziel(datenbank, false, TFehlerart::Roh);
  pruefeUpdatedatei(quelle, schemaversion(ziel));
  TTransaktion transaktion(ziel);
  // Properties and availabilities go with their products.
  TAbfrage(ziel, "DELETE FROM Product WHERE Userdefined = 0").Ausfuehren();
  const std::set<std::string> firmen = uebernimmFirmen(quelle, ziel);
  kopiereTabelle(quelle, ziel, "Product", {"ID", "Repository", "CompanyID", "Name", "ProductType", "Userdefined", "UpdatedAt"});
  kopiereTabelle(quelle, ziel, "ProductProperty", {"ProductID", "Name", "Kind", "Value"});
  kopiereTabelle(quelle, ziel, "Availability", {"ProductID", "Isocode"});
  entferneAlteFirmen(ziel, firmen);
  transaktion.Bestaetige();
}

std::vector<TGeaendertesProdukt> GeaenderteProdukteSeit(const std::string& datenbank, double datum) {
  TVerbindung db(datenbank, true);
  // Half a second of slack: the date may have come through a rounding.
  TAbfrage abfrage(db,
                   std::string("SELECT p.Name, c.Name, p.ProductType FROM Product p JOIN Company c ON c.ID = p.CompanyID "
                               "WHERE p.Userdefined = 0 AND ") +
                       AlsDatumZeit + " > ? ORDER BY c.Name, p.Name",
                   {datum + 0.5 / 86400.0});
  std::vector<TGeaendertesProdukt> liste;
  while (abfrage.Schritt()) liste.push_back({abfrage.Text(0), abfrage.Text(1), abfrage.Text(2)});
  return liste;
}
