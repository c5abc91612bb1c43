// messdatenimport.h: the measured-data file, and the hourly columns of it
// that the weather component and the loads take over.
//
// A measured-data file is text: an optional header block (a first line
// "Headerrowcount=<n>" and n lines key=value), the line of column titles and
// one data line per hour of the year, fields separated by TAB. Numbers use
// the header's "DecimalSeparator" ("." without one). A field that is no
// number is a missing value, stored as MesswertFehlt (importsaetze.h); so are
// the hours after the end of a file shorter than a year.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "foundation/anlagen/importsaetze.h"
#include "plugins/basis/wetterdaten.h"

// One measured value per hour of the year, hour h (from 0) at index h.
using TMessreihe = std::array<double, StundenImJahr>;

// What LeseMessreihen asks of a measured-data file: the real reader below,
// or a stand-in that a test installs through SetzeMessdatenImportFabrik.
class TMessdatenQuelle {
public:
  virtual ~TMessdatenQuelle() = default;
  // The column's position in the title line (from 1); 0 or less when the
  // file has no column of that name.
  virtual int32_t getSpalte(const std::string& name) = 0;
  // One series per position, in the order asked for.
  virtual std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) = 0;
  // False when the file could not be read (missing, too large, a damaged
  // header); the reason has been told.
  virtual bool Lesbar() const { return true; }
};

// The reader of one measured-data file. It lives for one reading or one use
// of the data-import dialog. Missing files and an unreadable header count
// are told through the message interface (ZeigeNachricht), never thrown: the
// object then has an empty header and no columns, and reads nothing.
class TMessdatenImport : public TMessdatenQuelle {
public:
  // Stores the path and reads the header block and the title line.
  explicit TMessdatenImport(const std::string& Dateiname);

  // 1-based number of the column whose whole title (between TABs) is
  // `titel`, the key of a column ("T-W auSZen"), or its name as a reader sees
  // it ("T-W außen", translated or with its letters restored); 0 when there
  // is none.
  int32_t getSpalte(const std::string& titel) override;
  std::vector<std::vector<double>> LeseSpalten(const std::vector<int32_t>& positionen) override;
  bool Lesbar() const override { return m_kopfGelesen; }

  // Header keys, compared without regard to letter case. Texts are UTF-8.
  std::string getWert(const std::string& schluessel, const std::string& vorgabe) const;
  // The key's number, read with a point; the default when the key is
  // missing or its text is no number.
  double getZahl(const std::string& schluessel, double vorgabe) const;
  // Sets the key, appending "key=value" when it is new.
  void setWert(const std::string& schluessel, const std::string& wert);
  // Writes the number as " 4.50000000000000E+0001": scientific, 23
  // characters with a leading blank or sign, point as separator.
  void setZahl(const std::string& schluessel, double wert);
  // Stores the separator of the data lines and sets "DecimalSeparator".
  void setDezimaltrenner(char zeichen);

  // Reads the data lines for the columns (1-based numbers). For each column
  // it counts the missing values of the first Zeilenzahl rows in
  // `fehlendeWerte` and the runs of them in `Lueckenzahl`, and, unless
  // `nurPruefen`, fills an array of Zeilenzahl values in `Werte` (same
  // order). Rows past the file's end are missing. `Luecke` tells whether any
  // value is missing. At most 87,600 data lines are passed (gelesenZeilen).
  // A file above 100 MB or with a line above 1 MB gives a message and
  // nothing read.
  void leseSpalten(std::span<const int32_t> Spalten, bool nurPruefen, bool& Luecke,
                   std::vector<int32_t>& fehlendeWerte, std::vector<int32_t>& Lueckenzahl,
                   std::vector<std::vector<double>>& Werte);
  // leseSpalten without values; answers Luecke.
  bool pruefeLuecken(std::span<const int32_t> Spalten, std::vector<int32_t>& fehlendeWerte,
                     std::vector<int32_t>& Lueckenzahl);
  // Sum and count of the column's values present in the first Zeilenzahl
  // rows; `minuten` is the length of a row, 60.
  void summeSpalte(int32_t spalte, double& summe, int32_t& minuten, int32_t& anzahl);

  // Puts the current header on top of the file's title and data lines,
  // which stay byte for byte. The previous file is kept as "<name>.bak";
  // the file is replaced only once the new one is complete, so a failure
  // at any step answers false and leaves the file as it was.
  bool speichereKopf();

  std::string Dateiname;
  std::vector<std::string> Kopfzeilen;  // "key=value", in file order (file bytes, Windows-1252)
  int32_t Kopfzeilenzahl = 0;           // n of the file's "Headerrowcount=" line
  std::string Spaltenkopf;              // the column-title line
  char Dezimaltrenner = '.';
  int32_t Zeilenzahl = StundenImJahr;   // rows kept per column
  int32_t gelesenZeilen = 0;            // data lines the last leseSpalten passed

private:
  void leseKopf();
  bool m_kopfGelesen = false;  // header and title line were read
  // leseSpalten once the file is known to be readable.
  void leseDaten(std::span<const int32_t> Spalten, bool nurPruefen, bool& Luecke,
                 std::vector<int32_t>& fehlendeWerte, std::vector<int32_t>& Lueckenzahl,
                 std::vector<std::vector<double>>& Werte);
};

// Opens a stand-in for the file; errors raise.
using TMessdatenImportFabrik = std::function<std::unique_ptr<TMessdatenQuelle>(const std::string& datei)>;
// Installs a stand-in (empty: the real reader again) and returns the previous one.
TMessdatenImportFabrik SetzeMessdatenImportFabrik(TMessdatenImportFabrik fabrik);

// A column a component asks for and where its series goes.
struct TMessspalte {
  const char* Name;               // header name, e.g. "T-W auSZen"
  bool Gewuenscht;                // the settings use it
  std::unique_ptr<TMessreihe>* Reihe;  // filled when the file has the column
};

// Frees every series of the list, then opens the file and reads each wanted
// column that the file has into a new series, in the order of the list.
// False when the file is missing or cannot be read: the reason is told and
// nothing is read, and the caller must not run on without the data it asked
// for. A stand-in answering with another number of series or values than
// asked for raises QuelException (FehlerDatenBeschaedigt) and leaves every
// series freed.
[[nodiscard]] bool LeseMessreihen(const std::string& datei, std::span<const TMessspalte> spalten);

// True when the hour's value is a measurement.
inline bool MesswertGueltig(double wert) { return wert < MesswertVorhandenBis; }
