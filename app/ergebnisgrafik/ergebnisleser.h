// ergebnisleser.h: the result-file reader. A variant's result file (".erg":
// a structure block, three header lines of long names, short names and
// units, then one row per output interval with date, time and the result
// columns) becomes a graph: the reader takes up to eight chosen columns into
// a graph definition record and value arrays and hands both to the graph
// window, or, with the 3-D flag, converted to the user's units to the report
// chart window.
//
// Rows are streamed once and never held: only the chosen fields and the date
// and time of the first, second and last rows are parsed. Files written
// under another locale read as well: values in either decimal separator, dates
// in any of the forms the writer produces.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ergebnisgrafik/grafikrecord.h"

// One result column of a file.
struct TErgSpalte {
  std::string Langname, Kurzname, Einheit;  // each at most 255 characters
  uint8_t Gewaehlt = 0;                     // 1 = to be plotted
};
// A column of a ratio record: its fields are "=<numerator>/<denominator>".
bool IstVerhaeltnisspalte(const TErgSpalte& spalte);

// The chart configuration the report step hands through to the report chart
// window unchanged.
struct TGrafikKonfNeu {
  std::string Titel;
  uint8_t Diagrammart = 0;
  uint8_t Balkenoption = 0;
  std::string Achsentitel;
};

// Where a finished graph goes: the graph window, or the report chart window
// for the 3-D flag. Both take over the record and the arrays.
class TErgebnisgrafikZiel {
 public:
  virtual ~TErgebnisgrafikZiel() = default;
  virtual void ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                           const std::string& fenstertitel) = 0;
  virtual void ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                                   const TGrafikKonfNeu* konfiguration) = 0;

  std::string Ergebnisdatei;  // the file of the graph handed on last
};
// A target that keeps the last graph handed to it, for callers that show it
// themselves (pictures, tests).
struct TGrafikablage : TErgebnisgrafikZiel {
  void ZeigeGrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                   const std::string& fenstertitel) override;
  void ZeigeBerichtsgrafik(std::unique_ptr<Tgr_Grafikrecord> record, Kurvenwerte werte,
                           const TGrafikKonfNeu* konfiguration) override;

  std::unique_ptr<Tgr_Grafikrecord> Record;
  Kurvenwerte Werte;
  std::string Fenstertitel;
  const TGrafikKonfNeu* Konfiguration = nullptr;
  bool Bericht = false;  // handed to the report chart window
};

// Installs the target (nullptr: none, and no graph is shown); returns the one before.
TErgebnisgrafikZiel* SetzeErgebnisgrafikZiel(TErgebnisgrafikZiel* ziel);

// The curve selection window: shows the file's columns with the previous
// choice, sets the Gewaehlt flag of the chosen ones and returns their short
// names in `ergebnis`; false when cancelled.
class TKurvenauswahl {
 public:
  virtual ~TKurvenauswahl() = default;
  virtual bool Waehle(const std::string& datei, std::vector<TErgSpalte>& spalten,
                      const std::vector<std::string>& vorherige, std::vector<std::string>& ergebnis) = 0;
};
// Installs the selection window (nullptr: none; only a name list chooses).
TKurvenauswahl* SetzeKurvenauswahl(TKurvenauswahl* auswahl);

// Result-column names in the user's language, through the summary beside the
// result file (element "ErgKuerzel" with children carrying ORIGINAL and
// TRANSLATION); the first entry of a name wins.
class TUebersetzeErgRec {
 public:
  explicit TUebersetzeErgRec(const std::string& datei);
  std::string Uebersetze(const std::string& name) const;
  bool OhneUebersetzung() const { return m_ohneUebersetzung; }

 private:
  void LeseEintraege(const std::string& datei);
  const std::string* suche(const std::string& name) const;

  bool m_ohneUebersetzung = true;
  std::vector<std::pair<std::string, std::string>> m_eintraege;
};

// Date and time texts of a row.
struct TZeitstempeltexte {
  std::string Datum, Uhrzeit;
};

class TDatei_inBaum {
 public:
  // The selection list is the caller's; it keeps the previous choice.
  explicit TDatei_inBaum(std::vector<std::string>& auswahlliste) : m_auswahlliste(auswahlliste) {}

  // Reads the file and shows the graph of the names (without a name list the
  // selection window asks for them); true when a graph was handed on.
  bool ZeigeErgebnisgrafik(const std::string& datei, const TGrafikKonfNeu* extra = nullptr,
                           const std::vector<std::string>* namensliste = nullptr);

  // The head of the file named in Dateiname: the structure block and the
  // columns. A head without "STRUKTUR ANFANG", "STRUKTUR ENDE" or anything
  // after it, or with a line longer than MaxErgebniszeile, says "Dateiheader
  // unguEltig"; an unreadable file (also one that is no regular file) says
  // nothing.
  bool LeseDateikopf();
  // Start, step, end and number of rows from the stamps of the first, second
  // and last rows. A date or time that no form reads says so; false.
  bool LeseZeitraum(const TZeitstempeltexte& erste, const TZeitstempeltexte& zweite, const TZeitstempeltexte& letzte,
                    int32_t zeilen);
  // Reads the chosen columns into the arrays and the record's unit lists and
  // curve entries. False (after its message) for a value that is no number
  // and for a row longer than MaxErgebniszeile;
  // true with no curves when the period cannot be read.
  bool LeseDaten(const std::string& datei, const std::vector<std::string>* namensliste, Kurvenwerte& werte,
                 Tgr_Grafikrecord& record, int32_t& anzahlKurven);
  // The time-axis template for the period read, with its start and step.
  void SetzeZeitachse(TGr_Zeitachse& zeitachse) const;

  uint8_t DreiD = 0;  // 1: values for the report chart window, in the user's units
  std::string Dateiname;
  std::vector<TErgSpalte> Spalten;
  std::string Anlagenbezeichnung;  // the first line of the structure block, translated
  int32_t StrukturAnfang = -1, StrukturEnde = -1;  // line indices of the structure block
  double Startzeit = 0, Endzeit = 0;  // date-time values of the first and last row
  int32_t Schritt = 0;                // minutes between the first two rows
  int32_t AnzahlZeilen = 0;

 private:
  std::vector<std::string>& m_auswahlliste;
  std::unique_ptr<TUebersetzeErgRec> m_uebersetzer;
};
