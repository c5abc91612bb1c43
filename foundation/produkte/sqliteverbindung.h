// sqliteverbindung.h: the connection, statements and transactions on which
// the SQLite repositories of the product database are built. Private to
// foundation/produkte.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/produkte/produkt.h"

namespace sqliteprodukte {

// How long a query waits for another connection that holds the file [ms].
constexpr int WarteAufSperreMs = 2000;

using TWert = std::variant<int64_t, double, std::string>;

// How a connection raises its errors: as QuelException, translated, or as
// QuelRohException, untranslated, for work on a worker thread.
enum class TFehlerart { Uebersetzt, Roh };

class TVerbindung {
 public:
  // `nurLesen` opens the file read-only (an update file that must not change).
  explicit TVerbindung(const std::string& datei, bool nurLesen = false,
                       TFehlerart fehlerart = TFehlerart::Uebersetzt)
      : m_fehlerart(fehlerart) {
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) Wirf(N_("Die Datei %s ist nicht vorhanden"), {datei});
    if (sqlite3_open_v2(datei.c_str(), &m_db, nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      const std::string grund = m_db ? sqlite3_errmsg(m_db) : "";
      sqlite3_close_v2(m_db);
      m_db = nullptr;
      Wirf(N_("Die Datei %s kann nicht geoeffnet werden: %s"), {datei, grund});
    }
    sqlite3_busy_timeout(m_db, WarteAufSperreMs);
    sqlite3_exec(m_db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
  }
  ~TVerbindung() { sqlite3_close_v2(m_db); }
  TVerbindung(const TVerbindung&) = delete;
  TVerbindung& operator=(const TVerbindung&) = delete;
  sqlite3* Handle() const { return m_db; }
  [[noreturn]] void Fehler() const { Wirf(N_("Fehler in der Produktdatenbank: %s"), {sqlite3_errmsg(m_db)}); }
  // Raises an error of the product database the connection's way.
  [[noreturn]] void Wirf(std::string_view vorlage, TFormatArgs argumente) const {
    if (m_fehlerart == TFehlerart::Roh)
      throw QuelRohException({FehlerProduktdatenbank, std::string(vorlage), std::move(argumente)});
    throw QuelException::Fmt(FehlerProduktdatenbank, vorlage, argumente);
  }

 private:
  TFehlerart m_fehlerart;
  sqlite3* m_db = nullptr;
};

// One statement with its parameters bound.
class TAbfrage {
 public:
  TAbfrage(const TVerbindung& verbindung, const std::string& sql, const std::vector<TWert>& werte = {})
      : m_verbindung(verbindung) {
    if (sqlite3_prepare_v2(verbindung.Handle(), sql.c_str(), static_cast<int>(sql.size()), &m_anweisung,
                           nullptr) != SQLITE_OK)
      verbindung.Fehler();
    for (size_t i = 0; i < werte.size(); ++i) {
      const int index = static_cast<int>(i + 1);
      int rc = SQLITE_OK;
      if (const int64_t* ganz = std::get_if<int64_t>(&werte[i])) rc = sqlite3_bind_int64(m_anweisung, index, *ganz);
      else if (const double* zahl = std::get_if<double>(&werte[i])) rc = sqlite3_bind_double(m_anweisung, index, *zahl);
      else {
        const std::string& text = std::get<std::string>(werte[i]);
        rc = sqlite3_bind_text64(m_anweisung, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
      }
      if (rc != SQLITE_OK) {
        sqlite3_finalize(m_anweisung);
        verbindung.Fehler();
      }
    }
  }
  ~TAbfrage() { sqlite3_finalize(m_anweisung); }
  TAbfrage(const TAbfrage&) = delete;
  TAbfrage& operator=(const TAbfrage&) = delete;

  // True while a row is there.
  bool Schritt() {
    const int rc = sqlite3_step(m_anweisung);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) m_verbindung.Fehler();
    return rc == SQLITE_ROW;
  }
  void Ausfuehren() {
    while (Schritt()) {
    }
  }
  std::string Text(int spalte) const {
    const unsigned char* text = sqlite3_column_text(m_anweisung, spalte);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(m_anweisung, spalte)))
                : std::string();
  }
  int64_t Ganz(int spalte) const { return sqlite3_column_int64(m_anweisung, spalte); }
  double Zahl(int spalte) const { return sqlite3_column_double(m_anweisung, spalte); }

 private:
  const TVerbindung& m_verbindung;
  sqlite3_stmt* m_anweisung = nullptr;
};

// A transaction that is rolled back unless it was committed.
class TTransaktion {
 public:
  explicit TTransaktion(const TVerbindung& verbindung) : m_verbindung(verbindung) {
    TAbfrage(verbindung, "BEGIN IMMEDIATE").Ausfuehren();
  }
  ~TTransaktion() {
    if (!m_fertig) sqlite3_exec(m_verbindung.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  void Bestaetige() {
    TAbfrage(m_verbindung, "COMMIT").Ausfuehren();
    m_fertig = true;
  }

 private:
  const TVerbindung& m_verbindung;
  bool m_fertig = false;
};

// The company of a row whose columns from `ab` on are ID, Name,
// Kurzbezeichnung, Webseite and Userdefined.
inline std::shared_ptr<TFirma> LeseFirma(const TAbfrage& abfrage, int ab) {
  return std::make_shared<TFirma>(TFirma{abfrage.Text(ab), abfrage.Text(ab + 1), abfrage.Text(ab + 2),
                                         abfrage.Text(ab + 3), abfrage.Ganz(ab + 4) != 0});
}

// "?, ?, ..." with `anzahl` placeholders.
inline std::string platzhalter(size_t anzahl) {
  std::string text;
  for (size_t i = 0; i < anzahl; ++i) text += i == 0 ? "?" : ", ?";
  return text;
}

}  // namespace sqliteprodukte
