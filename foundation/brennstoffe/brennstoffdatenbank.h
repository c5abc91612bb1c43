// brennstoffdatenbank.h: the fuels database, one SQLite file shared by the
// program and every plug-in: fuels with heating values, CO2 emission and
// price (table primaerenergietabelle), their units (primaerenergieeinheiten),
// fuel types (brennstofftyptabelle) and the version of the contents
// (energy_version).
//
// The program ships the database in its "bin/" folder; the start-up copies it
// once to the working database in the shared folder, which all reading and
// writing uses. Every operation opens its own connection and closes it when
// done; no connection stays open. Values from outside are always bound as
// query parameters, never written into a query text. Another connection
// holding the file makes a query wait (busy timeout) instead of failing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/brennstoffe/brennstoffe.h"

struct sqlite3;
struct sqlite3_stmt;


// A value bound to a query parameter (?1, ?2, ... in order).
using TAbfrageWert = std::variant<int64_t, double, std::string>;
using TAbfrageWerte = std::span<const TAbfrageWert>;

// An open connection to the database file; closed when destroyed.
class TBrennstoffVerbindung {
public:
  explicit TBrennstoffVerbindung(sqlite3* db) : m_db(db) {}
  ~TBrennstoffVerbindung();
  TBrennstoffVerbindung(const TBrennstoffVerbindung&) = delete;
  TBrennstoffVerbindung& operator=(const TBrennstoffVerbindung&) = delete;
  sqlite3* Handle() const { return m_db; }

private:
  sqlite3* m_db;
};

// The rows of one query, read one at a time: after opening it stands on the
// first row. Fields are found by name (any letter case); a NULL field reads
// as 0 or empty. A field the rows do not have raises QuelException.
class TBrennstoffAbfrage {
public:
  // Prepares the query, binds the values and steps to the first row. Raises
  // QuelException (FehlerBrennstoffdatenbank) when the query cannot run.
  TBrennstoffAbfrage(TBrennstoffVerbindung& verbindung, std::string_view sql, TAbfrageWerte werte);
  ~TBrennstoffAbfrage();
  TBrennstoffAbfrage(const TBrennstoffAbfrage&) = delete;
  TBrennstoffAbfrage& operator=(const TBrennstoffAbfrage&) = delete;

  // True when there is no current row (the query gave none, or all are read).
  bool Leer() const { return !m_zeile; }
  void Weiter();

  std::string Text(std::string_view feld) const;
  int32_t Ganzzahl(std::string_view feld) const;
  double Zahl(std::string_view feld) const;
  bool Wahrheitswert(std::string_view feld) const { return Ganzzahl(feld) != 0; }

private:
  int spalte(std::string_view feld) const;
  void schritt();

  sqlite3_stmt* m_anweisung = nullptr;
  bool m_zeile = false;
};

// Where SchreibeBrennstoff writes: a new row, or the row with the GUID.
struct TBrennstoffZeile {
  bool Neu = true;
  std::string Guid;
};

// Access to one database file.
class TBrennstoffDataModule {
public:
  // The working database (Brennstoffdatenbankdatei).
  TBrennstoffDataModule();
  explicit TBrennstoffDataModule(std::string datei) : m_datei(std::move(datei)) {}

  const std::string& Datei() const { return m_datei; }

  // Opens a connection to the existing file: up to 5 attempts 200 ms apart;
  // nullptr after the fifth failure (no message). A file that is no
  // database counts as a failure.
  std::unique_ptr<TBrennstoffVerbindung> Verbinde() const;
  // The query on the connection; raises QuelException
  // (FehlerBrennstoffdatenbank) when there is none or the query fails.
  TBrennstoffAbfrage OeffneAbfrage(std::string_view sql, TBrennstoffVerbindung* verbindung,
                                   TAbfrageWerte werte = {}) const;
  // Executes a command (or several, without values) on a connection of its own.
  void FuehreAus(std::string_view befehl, TAbfrageWerte werte = {}) const;

  // The id of the first row of energy_version as text; empty without rows.
  std::string Datenbankversion() const;
  // The fuels of a query on primaerenergietabelle, in its order, each under
  // its name.
  std::unique_ptr<TBrennstoffListe> BrennstoffeDerAbfrage(std::string_view sql, TAbfrageWerte werte = {}) const;
  // Every fuel, ordered by name.
  std::unique_ptr<TBrennstoffListe> Brennstoffliste() const;
  std::unique_ptr<TBrennstofftypListe> Brennstofftypen() const;
  std::unique_ptr<TBrennstoffEinheitListe> Einheiten() const;
  // One line per unit: its ID, "=" and its name.
  std::vector<std::string> Einheitenliste() const;

  // The current row as a fuel object; nullptr when the query has no current
  // row. The unit name is the one of the fuel's unit id in the unit lines
  // (empty when absent); the creation date is read unless the version is
  // exactly "1.0" or "1.1", whose databases have no such field.
  static std::unique_ptr<TBrennstoffObj> LeseBrennstoff(const TBrennstoffAbfrage& abfrage,
                                                        const std::vector<std::string>& einheitenliste,
                                                        std::string_view version);
  // Writes GUID, name, unit id, type, heating values, emission, price, the
  // user flag and (under the version rule above) the creation date into the
  // row; the number is never written. A fuel counted in J ("J" or "kWh")
  // is stored with both heating values 1. False when the row with the GUID
  // does not exist.
  bool SchreibeBrennstoff(TBrennstoffVerbindung& verbindung, const TBrennstoffZeile& zeile,
                          const TBrennstoffObj& brennstoff, std::string_view version) const;
  // Appends a row with the fuel's values.
  void NeuerBrennstoff(const TBrennstoffObj& brennstoff) const;
  // Overwrites the first row with the fuel's GUID; nothing when none has it.
  void AendereBrennstoff(const TBrennstoffObj& brennstoff) const;
  // Deletes every row with the GUID.
  void LoescheBrennstoff(std::string_view guid) const;

private:
  std::string m_datei;
};

// The unit name of the id in lines of Einheitenliste; empty when absent.
std::string EinheitennameAusListe(const std::vector<std::string>& einheitenliste, int32_t id);

// The working database: the shared folder + "energydatabase/" +
// "primaerenergie.sqlite".
std::string Brennstoffdatenbankdatei();
// The shipped database: the program folder + "bin/primaerenergie.sqlite".
std::string MitgelieferteBrennstoffdatenbank();
// Installs the working database when it is missing: makes its folder (a
// failure is shown as a warning and the copy tried all the same) and copies
// the shipped file; an existing working file is never replaced. Raises as
// KopiereDatei does when the copy fails.
void KopiereBrennstoffdatenbank();
// True when a connection to the working database can be opened.
bool PruefeBrennstoffdatenbank();
std::string Brennstoffdatenbankversion();
// Every fuel of the working database, ordered by name.
std::unique_ptr<TBrennstoffListe> LadeBrennstoffliste();
// Fills the record from the fuel with that GUID; leaves it unchanged when
// the database has none.
void HoleBrennstoffNachGuid(std::string_view guid, TBrennstoffRecord& satz);
// The same with the standard fuel of the type (StandardbrennstoffGuid).
void HoleStandardbrennstoff(int32_t brennstofftyp, TBrennstoffRecord& satz);
