/*
 * Reads and writes the fuels, fuel types and units kept in an SQLite file. Each operation of
 * TBrennstoffDataModule gets a fresh connection from Verbinde, runs a TBrennstoffAbfrage on it and
 * copies the rows into lists or records that outlive both. A query stands on its first row as soon
 * as it is constructed, so loops test Leer before reading and call Weiter afterwards. Fuels also
 * need the database version, which decides whether Erstellungsdatum exists, and the unit list,
 * which turns unit IDs into names. The functions at the end wrap a temporary data module and put
 * the supplied database in place.
 */
#include "foundation/brennstoffe/brennstoffdatenbank.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <thread>

#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/kopieredatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"

namespace {

// With the pauses between them and the lock wait of each try, a locked file can hold up the caller
// for about 5 * 1000 + 4 * 200 = 5800 ms.
constexpr int Verbindungsversuche = 5;
constexpr auto VersuchsAbstand = std::chrono::milliseconds(200);
// How long a query waits for another connection that holds the file [ms].
constexpr int WarteAufSperreMs = 1000;

// Has to follow the failed call directly, because sqlite3_errmsg describes the most recent call on
// the connection.
[[noreturn]] void datenbankfehler(sqlite3* db) {
  const char* datei = sqlite3_db_filename(db, "main");
  throw QuelException::Fmt(FehlerBrennstoffdatenbank, "Fehler in der Brennstoffdatenbank %s: %s",
                           {datei ? datei : "", sqlite3_errmsg(db)});
}

[[noreturn]] void keineVerbindung(const std::string& datei) {
  throw QuelException::Fmt(FehlerBrennstoffdatenbank, "Die Brennstoffdatenbank %s kann nicht geoEffnet werden",
                           {datei});
}

// SQLite counts parameters from 1, so index 1 fills ?1.
void binde(sqlite3_stmt* anweisung, int index, const TAbfrageWert& wert) {
  if (const auto* ganz = std::get_if<int64_t>(&wert)) {
    sqlite3_bind_int64(anweisung, index, *ganz);
  } else if (const auto* zahl = std::get_if<double>(&wert)) {
    sqlite3_bind_double(anweisung, index, *zahl);
  } else {
    const std::string& text = std::get<std::string>(wert);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the values need not live as long as the
    // statement. Passing the size keeps texts with embedded zero characters whole.
    sqlite3_bind_text64(anweisung, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  }
}

// Databases of these versions have no field Erstellungsdatum.
bool mitErstellungsdatum(std::string_view version) { return version != "1.0" && version != "1.1"; }

// Works on the caller's connection rather than opening another. An ID without a row gives an empty
// name.
std::string einheitenname(TBrennstoffVerbindung& verbindung, int32_t id) {
  const TAbfrageWert werte[] = {int64_t{id}};
  TBrennstoffAbfrage abfrage(verbindung, "SELECT Primaerenergieeinheit FROM primaerenergieeinheiten WHERE ID = ?1",
                             werte);
  return abfrage.Leer() ? std::string() : abfrage.Text("Primaerenergieeinheit");
}

}  // namespace

// Takes over closing the handle. sqlite3_close_v2 also accepts a connection with unfinished
// statements and frees it once the last of them is finalized.
TBrennstoffVerbindung::~TBrennstoffVerbindung() { sqlite3_close_v2(m_db); }

// Prepares the statement, binds the values and takes the first step, so a command such as INSERT
// has already run when the constructor returns. Only the first statement of the text is prepared.
// The length is passed along, so the text needs no terminating zero.
TBrennstoffAbfrage::TBrennstoffAbfrage(TBrennstoffVerbindung& verbindung, std::string_view sql, TAbfrageWerte werte) {
  sqlite3* db = verbindung.Handle();
  if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &m_anweisung, nullptr) != SQLITE_OK)
    datenbankfehler(db);
  // A parameter left unbound would count as NULL without any error, so a differing number of
  // values is refused before anything runs.
  if (sqlite3_bind_parameter_count(m_anweisung) != static_cast<int>(werte.size())) {
    sqlite3_finalize(m_anweisung);
    throw std::invalid_argument("query parameters and values do not match: " + std::string(sql));
  }
  for (size_t i = 0; i < werte.size(); ++i) binde(m_anweisung, static_cast<int>(i) + 1, werte[i]);
  try {
    schritt();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the statement has to
    // be released here, as in the check above.
    sqlite3_finalize(m_anweisung);
    throw;
  }
}

TBrennstoffAbfrage::~TBrennstoffAbfrage() { sqlite3_finalize(m_anweisung); }

// Moves to the next row and records in m_zeile whether there is one. Any result other than a row
// or the end raises an exception.
void TBrennstoffAbfrage::schritt() {
  const int rc = sqlite3_step(m_anweisung);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) datenbankfehler(sqlite3_db_handle(m_anweisung));
  m_zeile = rc == SQLITE_ROW;
}

void TBrennstoffAbfrage::Weiter() {
  // Does nothing after the last row: another sqlite3_step on a finished statement could start it
  // again from the beginning.
  if (m_zeile) schritt();
}

// Finds a column by name regardless of case, so the order of the columns in the SELECT does not
// matter. A missing field raises an exception instead of passing for an empty value.
int TBrennstoffAbfrage::spalte(std::string_view feld) const {
  const int anzahl = sqlite3_column_count(m_anweisung);
  for (int i = 0; i < anzahl; ++i)
    if (GleichOhneGross(sqlite3_column_name(m_anweisung, i), feld)) return i;
  throw QuelException::Fmt(FehlerBrennstoffdatenbank, "Das Feld %s fehlt in der Brennstoffdatenbank", {feld});
}

std::string TBrennstoffAbfrage::Text(std::string_view feld) const {
  const int i = spalte(feld);
  // The text is fetched before its length, because sqlite3_column_text may convert the value and
  // sqlite3_column_bytes then counts the converted form. NULL becomes an empty text.
  const unsigned char* text = sqlite3_column_text(m_anweisung, i);
  if (text == nullptr) return {};
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(m_anweisung, i)));
}

// Limits the value to the 32-bit range instead of cutting off bits: 3000000000 becomes 2147483647.
// SQLite delivers NULL as 0.
int32_t TBrennstoffAbfrage::Ganzzahl(std::string_view feld) const {
  const sqlite3_int64 wert = sqlite3_column_int64(m_anweisung, spalte(feld));
  return static_cast<int32_t>(std::clamp<sqlite3_int64>(wert, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}

double TBrennstoffAbfrage::Zahl(std::string_view feld) const { return sqlite3_column_double(m_anweisung, spalte(feld)); }

TBrennstoffDataModule::TBrennstoffDataModule() : m_datei(Brennstoffdatenbankdatei()) {}

// Returns a ready connection, or null after the last failed try; it raises no database error
// itself, so callers have to handle null.
std::unique_ptr<TBrennstoffVerbindung> TBrennstoffDataModule::Verbinde() const {
  for (int versuch = 1; versuch <= Verbindungsversuche; ++versuch) {
    sqlite3* db = nullptr;
    // Never creates a file: a missing database is a failure, not an empty one.
    if (sqlite3_open_v2(m_datei.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      // Set before the test query so that the query already waits for a lock instead of failing at
      // once.
      sqlite3_busy_timeout(db, WarteAufSperreMs);
      // Reading the schema proves the file is a database and not locked for good.
      if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
        return std::make_unique<TBrennstoffVerbindung>(db);
    }
    // sqlite3_open_v2 usually leaves a handle even when it fails, so it is closed on every failed
    // try; closing a null handle has no effect.
    sqlite3_close_v2(db);
    if (versuch < Verbindungsversuche) std::this_thread::sleep_for(VersuchsAbstand);
  }
  return nullptr;
}

// Accepts null so that callers can pass the result of Verbinde without checking it; the exception
// then names the file.
TBrennstoffAbfrage TBrennstoffDataModule::OeffneAbfrage(std::string_view sql, TBrennstoffVerbindung* verbindung,
                                                        TAbfrageWerte werte) const {
  if (verbindung == nullptr) keineVerbindung(m_datei);
  return TBrennstoffAbfrage(*verbindung, sql, werte);
}

// Runs a command whose rows are of no interest. With values it is a single prepared statement;
// without them sqlite3_exec runs the text, which may then hold several statements separated by
// semicolons.
void TBrennstoffDataModule::FuehreAus(std::string_view befehl, TAbfrageWerte werte) const {
  const auto verbindung = Verbinde();
  if (verbindung == nullptr) keineVerbindung(m_datei);
  if (!werte.empty()) {
    const TBrennstoffAbfrage ausgefuehrt(*verbindung, befehl, werte);
    return;
  }
  // sqlite3_exec needs a zero-terminated text, which a string_view does not promise.
  const std::string text(befehl);
  if (sqlite3_exec(verbindung->Handle(), text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
    datenbankfehler(verbindung->Handle());
}

// An empty version table gives an empty text, which mitErstellungsdatum treats like a newer
// version, so the date field is then expected.
std::string TBrennstoffDataModule::Datenbankversion() const {
  const auto verbindung = Verbinde();
  const TBrennstoffAbfrage abfrage = OeffneAbfrage("SELECT id FROM energy_version LIMIT 1", verbindung.get());
  return abfrage.Leer() ? std::string() : abfrage.Text("id");
}

// The query has to deliver every column that LeseBrennstoff reads, since a missing one raises an
// exception. No matching row gives an empty list, not null.
std::unique_ptr<TBrennstoffListe> TBrennstoffDataModule::BrennstoffeDerAbfrage(std::string_view sql,
                                                                               TAbfrageWerte werte) const {
  // Version and units are read first, each over a connection of its own that is closed again
  // before the fuel query opens.
  const std::string version = Datenbankversion();
  const std::vector<std::string> einheiten = Einheitenliste();
  const auto verbindung = Verbinde();
  TBrennstoffAbfrage abfrage = OeffneAbfrage(sql, verbindung.get(), werte);
  auto liste = std::make_unique<TBrennstoffListe>();
  for (; !abfrage.Leer(); abfrage.Weiter()) liste->AddBrennstoff(LeseBrennstoff(abfrage, einheiten, version));
  return liste;
}

std::unique_ptr<TBrennstoffListe> TBrennstoffDataModule::Brennstoffliste() const {
  return BrennstoffeDerAbfrage("SELECT * FROM primaerenergietabelle ORDER BY Bezeichnung");
}

std::unique_ptr<TBrennstofftypListe> TBrennstoffDataModule::Brennstofftypen() const {
  const auto verbindung = Verbinde();
  TBrennstoffAbfrage abfrage = OeffneAbfrage("SELECT * FROM brennstofftyptabelle", verbindung.get());
  auto liste = std::make_unique<TBrennstofftypListe>();
  for (; !abfrage.Leer(); abfrage.Weiter()) {
    auto typ = std::make_unique<TBrennstofftypObj>();
    typ->Name = abfrage.Text("Brennstofftyp");
    typ->ID = abfrage.Ganzzahl("ID");
    liste->AddTyp(std::move(typ));
  }
  return liste;
}

std::unique_ptr<TBrennstoffEinheitListe> TBrennstoffDataModule::Einheiten() const {
  const auto verbindung = Verbinde();
  TBrennstoffAbfrage abfrage = OeffneAbfrage("SELECT * FROM primaerenergieeinheiten", verbindung.get());
  auto liste = std::make_unique<TBrennstoffEinheitListe>();
  for (; !abfrage.Leer(); abfrage.Weiter()) {
    auto einheit = std::make_unique<TBrennstoffEinheitObj>();
    einheit->Name = abfrage.Text("Primaerenergieeinheit");
    einheit->ID = abfrage.Ganzzahl("ID");
    liste->AddEinheit(std::move(einheit));
  }
  return liste;
}

// Builds one line per unit in the form ID=name, the form EinheitennameAusListe searches. Loading
// it once spares a query for each fuel.
std::vector<std::string> TBrennstoffDataModule::Einheitenliste() const {
  const auto verbindung = Verbinde();
  TBrennstoffAbfrage abfrage = OeffneAbfrage("SELECT * FROM primaerenergieeinheiten", verbindung.get());
  std::vector<std::string> zeilen;
  for (; !abfrage.Leer(); abfrage.Weiter())
    zeilen.push_back(Format("%s=%s", {abfrage.Text("ID"), abfrage.Text("Primaerenergieeinheit")}));
  return zeilen;
}

// Copies the current row into a new object and leaves the query on that row; the caller moves on
// with Weiter. Without a row it returns null.
std::unique_ptr<TBrennstoffObj> TBrennstoffDataModule::LeseBrennstoff(const TBrennstoffAbfrage& abfrage,
                                                                      const std::vector<std::string>& einheitenliste,
                                                                      std::string_view version) {
  if (abfrage.Leer()) return nullptr;
  auto b = std::make_unique<TBrennstoffObj>();
  b->Guid = abfrage.Text("GUID");
  b->Bezeichnung = abfrage.Text("Bezeichnung");
  b->Nummer = abfrage.Ganzzahl("Nummer");
  b->Brennstofftyp = abfrage.Ganzzahl("Brennstofftyp");
  b->Hu = abfrage.Zahl("Heizwert");
  b->Ho = abfrage.Zahl("Brennwert");
  b->CO2Emission = abfrage.Zahl("CO2Emission");
  b->Kosten = abfrage.Zahl("Kosten");
  b->isUserDatensatz = abfrage.Wahrheitswert("isUserDatensatz");
  b->EinheitId = abfrage.Ganzzahl("Einheit");
  b->Einheitenname = EinheitennameAusListe(einheitenliste, b->EinheitId);
  // Older databases lack this column and asking for it would raise an exception, so there the
  // object keeps its initial value.
  if (mitErstellungsdatum(version)) b->Erstellungsdatum = abfrage.Zahl("Erstellungsdatum");
  return b;
}

// Inserts a row or updates the one named by zeile.Guid, and returns whether a row was written. The
// version has to match the open database, because it decides whether the date column appears in
// the command.
bool TBrennstoffDataModule::SchreibeBrennstoff(TBrennstoffVerbindung& verbindung, const TBrennstoffZeile& zeile,
                                               const TBrennstoffObj& brennstoff, std::string_view version) const {
  // The library dialog passes different heating values for a fuel counted
  // in J depending on how it was closed; amounts of such a fuel are energies,
  // so its heating value is 1 J/J whatever it was given.
  const bool inJoule = IstEnergieeinheit(einheitenname(verbindung, brennstoff.EinheitId));
  // The order of the values is the numbering ?1 to ?9 in the commands below; moving one here
  // without changing the SQL would store it in the wrong column.
  std::vector<TAbfrageWert> werte = {brennstoff.Guid,
                                     brennstoff.Bezeichnung,
                                     int64_t{brennstoff.EinheitId},
                                     int64_t{brennstoff.Brennstofftyp},
                                     inJoule ? 1.0 : brennstoff.Hu,
                                     inJoule ? 1.0 : brennstoff.Ho,
                                     brennstoff.CO2Emission,
                                     brennstoff.Kosten,
                                     int64_t{brennstoff.isUserDatensatz ? 1 : 0}};
  const bool mitDatum = mitErstellungsdatum(version);
  // The date becomes ?10 and pushes the GUID searched for from ?10 to ?11, so an update carries 11
  // values with the date and 10 without.
  if (mitDatum) werte.emplace_back(brennstoff.Erstellungsdatum);

  std::string sql;
  if (zeile.Neu) {
    sql = mitDatum ? "INSERT INTO primaerenergietabelle (GUID, Bezeichnung, Einheit, Brennstofftyp, Heizwert, "
                     "Brennwert, CO2Emission, Kosten, isUserDatensatz, Erstellungsdatum) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"
                   : "INSERT INTO primaerenergietabelle (GUID, Bezeichnung, Einheit, Brennstofftyp, Heizwert, "
                     "Brennwert, CO2Emission, Kosten, isUserDatensatz) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";
  } else {
    werte.emplace_back(zeile.Guid);
    // The inner SELECT picks a single rowid, so when several rows share a GUID only one is
    // changed. The old GUID is a separate value because ?1 may set a new one.
    sql = std::string("UPDATE primaerenergietabelle SET GUID = ?1, Bezeichnung = ?2, Einheit = ?3, "
                      "Brennstofftyp = ?4, Heizwert = ?5, Brennwert = ?6, CO2Emission = ?7, Kosten = ?8, "
                      "isUserDatensatz = ?9") +
          (mitDatum ? ", Erstellungsdatum = ?10 WHERE rowid = (SELECT rowid FROM primaerenergietabelle "
                      "WHERE GUID = ?11 LIMIT 1)"
                    : " WHERE rowid = (SELECT rowid FROM primaerenergietabelle WHERE GUID = ?10 LIMIT 1)");
  }
  const TBrennstoffAbfrage ausgefuehrt(verbindung, sql, werte);
  // A failed insert has already raised an exception, so reaching this line is enough for a new
  // row. An update can succeed without finding the GUID, which only the number of changed rows
  // shows.
  return zeile.Neu || sqlite3_changes(verbindung.Handle()) > 0;
}

void TBrennstoffDataModule::NeuerBrennstoff(const TBrennstoffObj& brennstoff) const {
  const std::string version = Datenbankversion();
  const auto verbindung = Verbinde();
  if (verbindung == nullptr) keineVerbindung(m_datei);
  SchreibeBrennstoff(*verbindung, TBrennstoffZeile{true, {}}, brennstoff, version);
}

// The fuel's own GUID selects the row, so this method cannot give a fuel a new GUID. An unknown
// GUID changes nothing.
void TBrennstoffDataModule::AendereBrennstoff(const TBrennstoffObj& brennstoff) const {
  const std::string version = Datenbankversion();
  const auto verbindung = Verbinde();
  if (verbindung == nullptr) keineVerbindung(m_datei);
  SchreibeBrennstoff(*verbindung, TBrennstoffZeile{false, brennstoff.Guid}, brennstoff, version);
}

// Unlike an update, this removes every row with the GUID; if there is none, nothing happens.
void TBrennstoffDataModule::LoescheBrennstoff(std::string_view guid) const {
  const TAbfrageWert werte[] = {std::string(guid)};
  FuehreAus("DELETE FROM primaerenergietabelle WHERE GUID = ?1", werte);
}

// Compares the whole part before the first equals sign, so ID 1 does not match "12=kWh", while ID
// 12 gives "kWh". The first match counts, and an unknown ID gives an empty name.
std::string EinheitennameAusListe(const std::vector<std::string>& einheitenliste, int32_t id) {
  const std::string schluessel = std::to_string(id);
  for (const std::string& zeile : einheitenliste) {
    const size_t gleich = zeile.find('=');
    if (gleich != std::string::npos && zeile.compare(0, gleich, schluessel) == 0) return zeile.substr(gleich + 1);
  }
  return {};
}

std::string Brennstoffdatenbankdatei() { return GemeinsamerOrdner() + "/energydatabase/primaerenergie.sqlite"; }

// Adds no separator after the folder, so ProgrammOrdner has to end with one; the path above brings
// its own slash.
std::string MitgelieferteBrennstoffdatenbank() { return ProgrammOrdner() + "bin/primaerenergie.sqlite"; }

// Puts the supplied database where the data module looks for it. This has to happen before the
// first access, since Verbinde never creates the file.
void KopiereBrennstoffdatenbank() {
  const std::string ziel = Brennstoffdatenbankdatei();
  std::error_code fehler;
  // An existing file is kept, so fuels the user has added or changed are not overwritten. If the
  // check itself fails, exists returns false and the copy is attempted.
  if (std::filesystem::exists(ziel, fehler)) return;
  const std::string ordner = GemeinsamerOrdner() + "/energydatabase";
  if (!ErzeugeOrdnerPrivat(ordner))
    MeldungsDialog(_("Bitte wenden Sie sich an den Support.") + "\r\n" +
                       Format(_("Konnte Verzeichnis %s nicht erstellen."), {ordner}),
                   mtWarning, mbOKOnly, 0, mbOK);
  KopiereDatei(MitgelieferteBrennstoffdatenbank(), ziel);
}

// The temporary connection is closed at once. A missing file gives false only after all tries and
// the pauses between them.
bool PruefeBrennstoffdatenbank() { return TBrennstoffDataModule().Verbinde() != nullptr; }

std::string Brennstoffdatenbankversion() { return TBrennstoffDataModule().Datenbankversion(); }

std::unique_ptr<TBrennstoffListe> LadeBrennstoffliste() { return TBrennstoffDataModule().Brennstoffliste(); }

// Loads the whole fuel list for one search. When the GUID is not found, satz keeps its previous
// contents, so the caller should fill it with defaults beforehand.
void HoleBrennstoffNachGuid(std::string_view guid, TBrennstoffRecord& satz) {
  const auto liste = LadeBrennstoffliste();
  if (const TBrennstoffObj* brennstoff = liste->SucheGuid(guid)) UebertrageBrennstoff(*brennstoff, satz);
}

// Maps the fuel type to the GUID of its standard fuel and then follows the same lookup, so here
// too satz stays unchanged when that fuel is not in the database.
void HoleStandardbrennstoff(int32_t brennstofftyp, TBrennstoffRecord& satz) {
  HoleBrennstoffNachGuid(StandardbrennstoffGuid(brennstofftyp), satz);
}
