#include "foundation/produkte/produktaktualisierung.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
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

// The tables of an update file that the import reads, as the product
// database defines them: each column with its declared type, its place in
// the primary key (0: none) and the table whose ID it refers to.
struct TSpalte {
  const char* Name;
  const char* Typ;
  int Schluessel = 0;
  const char* Verweis = nullptr;
};
struct TTabelle {
  const char* Name;
  std::vector<TSpalte> Spalten;
};

const TTabelle Versionstabelle{"Schemaversion", {{"Version", "INTEGER"}}};
const std::vector<TTabelle> Datentabellen = {
    {"Company",
     {{"ID", "TEXT", 1}, {"Name", "TEXT"}, {"Kurzbezeichnung", "TEXT"}, {"Webseite", "TEXT"}, {"Userdefined", "INTEGER"}}},
    {"Product",
     {{"ID", "TEXT", 1},
      {"Repository", "TEXT"},
      {"CompanyID", "TEXT", 0, "Company"},
      {"Name", "TEXT"},
      {"ProductType", "TEXT"},
      {"Userdefined", "INTEGER"},
      {"UpdatedAt", "TEXT"}}},
    {"ProductProperty", {{"ProductID", "TEXT", 1, "Product"}, {"Name", "TEXT", 2}, {"Kind", "TEXT"}, {"Value", ""}}},
    {"Availability", {{"ProductID", "TEXT", 1, "Product"}, {"Isocode", "TEXT", 2}}},
};

const TTabelle& datentabelle(const std::string& name) {
  for (const TTabelle& tabelle : Datentabellen)
    if (name == tabelle.Name) return tabelle;
  throw std::logic_error("unbekannte Tabelle " + name);
}

std::vector<std::string> spalten(const std::string& tabelle) {
  std::vector<std::string> namen;
  for (const TSpalte& spalte : datentabelle(tabelle).Spalten) namen.emplace_back(spalte.Name);
  return namen;
}

const TSpalte* finde(const std::vector<TSpalte>& spalten, const std::string& name) {
  for (const TSpalte& spalte : spalten)
    if (GleichOhneGross(name, spalte.Name)) return &spalte;
  return nullptr;
}

// Compares the file's table with the expected one: a table (no view),
// the same columns with their types and key places, and the same
// references. The file's own key check means something only then.
void pruefeTabelle(const TVerbindung& datei, const TTabelle& erwartet) {
  TAbfrage art(datei, "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = ? COLLATE NOCASE",
               {std::string(erwartet.Name)});
  if (!art.Schritt()) wirf(N_("Der Update-Datei fehlt die Tabelle %s"), {erwartet.Name});
  if (art.Text(0) != "table")
    wirf(N_("In der Update-Datei ist %s keine Tabelle, sondern ein Objekt der Art \"%s\""), {erwartet.Name, art.Text(0)});

  std::set<std::string> gesehen;
  TAbfrage liste(datei, "SELECT name, type, pk FROM pragma_table_xinfo(?)", {std::string(erwartet.Name)});
  while (liste.Schritt()) {
    const std::string name = liste.Text(0);
    const TSpalte* soll = finde(erwartet.Spalten, name);
    if (soll == nullptr) wirf(N_("Die Update-Datei hat die unerwartete Spalte %s.%s"), {erwartet.Name, name});
    gesehen.insert(soll->Name);
    if (!GleichOhneGross(liste.Text(1), soll->Typ))
      wirf(N_("In der Update-Datei hat die Spalte %s.%s den Typ \"%s\" statt \"%s\""),
           {erwartet.Name, soll->Name, liste.Text(1), soll->Typ});
    const auto stelle = static_cast<int>(liste.Ganz(2));
    if (stelle != soll->Schluessel) {
      if (stelle == 0) wirf(N_("In der Update-Datei fehlt die Spalte %s.%s im SchluEssel"), {erwartet.Name, soll->Name});
      if (soll->Schluessel == 0)
        wirf(N_("In der Update-Datei gehoErt die Spalte %s.%s zum SchluEssel, erwartet nicht"), {erwartet.Name, soll->Name});
      wirf(N_("In der Update-Datei steht die Spalte %s.%s an Stelle %d des SchluEssels statt an Stelle %d"),
           {erwartet.Name, soll->Name, stelle, soll->Schluessel});
    }
  }
  for (const TSpalte& soll : erwartet.Spalten)
    if (!gesehen.contains(soll.Name)) wirf(N_("In der Update-Datei fehlt die Spalte %s.%s"), {erwartet.Name, soll.Name});

  // A reference without a column names the referred table's key, its ID.
  std::set<std::string> verweisend;
  TAbfrage verweise(datei, "SELECT \"from\", \"table\", coalesce(\"to\", 'ID') FROM pragma_foreign_key_list(?)",
                    {std::string(erwartet.Name)});
  while (verweise.Schritt()) {
    const TSpalte* soll = finde(erwartet.Spalten, verweise.Text(0));
    if (soll == nullptr || soll->Verweis == nullptr || !GleichOhneGross(verweise.Text(1), soll->Verweis) ||
        !GleichOhneGross(verweise.Text(2), "ID"))
      wirf(N_("In der Update-Datei verweist die Spalte %s.%s unerwartet auf %s(%s)"),
           {erwartet.Name, verweise.Text(0), verweise.Text(1), verweise.Text(2)});
    verweisend.insert(soll->Name);
  }
  for (const TSpalte& soll : erwartet.Spalten)
    if (soll.Verweis != nullptr && !verweisend.contains(soll.Name))
      wirf(N_("In der Update-Datei verweist die Spalte %s.%s nicht auf %s(ID)"), {erwartet.Name, soll.Name, soll.Verweis});
}

// The checks an update file has to pass before anything of it is used.
void pruefeUpdatedatei(const TVerbindung& datei, int64_t version) {
  {
    TAbfrage pruefung(datei, "PRAGMA integrity_check");
    const std::string ergebnis = pruefung.Schritt() ? pruefung.Text(0) : std::string();
    if (ergebnis != "ok") wirf(N_("Die Update-Datei ist beschaedigt: %s"), {ergebnis});
  }
  pruefeTabelle(datei, Versionstabelle);
  const int64_t dateiversion = schemaversion(datei);
  if (dateiversion != version)
    wirf(N_("Die Update-Datei hat die Schemaversion %d, die Datenbank %d"), {dateiversion, version});
  for (const TTabelle& tabelle : Datentabellen) pruefeTabelle(datei, tabelle);
  TAbfrage eigene(datei,
                  "SELECT (SELECT COUNT(*) FROM Company WHERE Userdefined <> 0) + "
                  "(SELECT COUNT(*) FROM Product WHERE Userdefined <> 0)");
  if (eigene.Schritt() && eigene.Ganz(0) != 0) wirf(N_("Die Update-Datei enthaelt benutzerdefinierte Datensaetze"));
  // A row whose product or company the file lacks would, once imported,
  // hang on whatever the user's database holds under that ID (a user's
  // product, say).
  for (const TTabelle& tabelle : Datentabellen) {
    TAbfrage verweise(datei, std::string("PRAGMA foreign_key_check(") + tabelle.Name + ")");
    if (verweise.Schritt())
      wirf(N_("Die Update-Datei verweist in %s auf einen fehlenden Eintrag in %s"), {verweise.Text(0), verweise.Text(2)});
  }
}

// Refuses a file that names one of the user's own companies or products,
// as a row of its own or as the row it refers to: imported, that row
// would replace the user's or hang on it.
void pruefeEigeneDatensaetze(const TVerbindung& datei, const TVerbindung& db) {
  std::map<std::string, std::set<std::string>> eigene;
  for (const char* tabelle : {"Company", "Product"}) {
    TAbfrage ids(db, std::string("SELECT ID FROM ") + tabelle + " WHERE Userdefined <> 0");
    while (ids.Schritt()) eigene[tabelle].insert(ids.Text(0));
  }
  for (const TTabelle& tabelle : Datentabellen)
    for (const TSpalte& spalte : tabelle.Spalten) {
      const std::string ziel = spalte.Verweis != nullptr ? spalte.Verweis
                               : std::string(spalte.Name) == "ID" ? tabelle.Name
                                                                  : "";
      if (!eigene.contains(ziel)) continue;
      TAbfrage werte(datei, std::string("SELECT DISTINCT ") + spalte.Name + " FROM " + tabelle.Name);
      while (werte.Schritt())
        if (eigene[ziel].contains(werte.Text(0)))
          wirf(N_("Die Update-Datei nennt in %s.%s den eigenen Datensatz %s des Benutzers"),
               {tabelle.Name, spalte.Name, werte.Text(0)});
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
  pruefeEigeneDatensaetze(quelle, ziel);
  // Properties and availabilities go with their products.
  TAbfrage(ziel, "DELETE FROM Product WHERE Userdefined = 0").Ausfuehren();
  const std::set<std::string> firmen = uebernimmFirmen(quelle, ziel);
  for (const char* tabelle : {"Product", "ProductProperty", "Availability"})
    kopiereTabelle(quelle, ziel, tabelle, spalten(tabelle));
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
