// inidatei.h: the settings files of the program, plain INI text.
//
// A file holds "[Sektion]" lines and "Schluessel=Wert" lines below them.
// Section and key names are compared ignoring ASCII letter case and may hold
// blanks ("North America"); blanks around names and values do not count.
// Lines starting with ';' or '#' are comments. A name that occurs twice counts
// once: the first section of that name, and within it the first key, is the
// one read and written.
//
// Reading never fails: a missing or unreadable file, section or key yields the
// default the caller names. The file's size is checked before it is read, so
// a FIFO, a device or a huge file reads as empty at once (Lesefehler says
// why). Writing changes one value and keeps everything
// else in the file (other keys and sections, comments, line order); the file
// is replaced as a whole through a temporary file beside it, so a failed
// write leaves the old file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kern/dateischreiber.h"

class TIniDatei {
 public:
  // Loads the file; a missing or unreadable one reads as empty. Reads answer
  // from what was loaded here or at the object's last write. Writes replace
  // the file a link points to (a settings file the user linked elsewhere);
  // with Verweigern, for a file that came with a project, a link is refused.
  explicit TIniDatei(std::string dateiname, TVerknuepfung verknuepfung = TVerknuepfung::Folgen);

  const std::string& Dateiname() const { return m_dateiname; }
  // Why the file that exists could not be loaded (it is no regular file,
  // such as a FIFO or /dev/zero, it is too large, or it may not be read);
  // "" when it was loaded or is missing.
  const std::string& Lesefehler() const { return m_lesefehler; }

  // The value as written, "" for a key that is present with nothing after
  // '='; the default when the key is missing.
  std::string LiesString(std::string_view sektion, std::string_view schluessel, std::string_view vorgabe) const;
  // A decimal integer; the default when the key is missing or its value is no
  // integer.
  int32_t LiesInteger(std::string_view sektion, std::string_view schluessel, int32_t vorgabe) const;
  // Any integer other than 0 is true; the default when the key is missing or
  // its value is no integer ("abc", "true").
  bool LiesBool(std::string_view sektion, std::string_view schluessel, bool vorgabe) const;
  // A number written with either decimal separator ("0,6" or "0.6"); the
  // default when the key is missing or its value is no such number.
  double LiesFloat(std::string_view sektion, std::string_view schluessel, double vorgabe) const;

  bool SektionVorhanden(std::string_view sektion) const;
  bool SchluesselVorhanden(std::string_view sektion, std::string_view schluessel) const;
  // The keys of a section in file order, spelled as in the file; empty when
  // the section is missing.
  std::vector<std::string> LiesSchluessel(std::string_view sektion) const;
  // The section names in file order, spelled as in the file.
  std::vector<std::string> LiesSektionen() const;

  // Each write reads the file anew as it is on disk, sets the one value and
  // writes the file: an existing key keeps its line, a new key goes after the
  // last key of its section, a new section goes to the end of the file. The
  // file's folder must exist. Throws std::runtime_error naming the file when
  // it cannot be read or written (the old file then stays as it was), and
  // std::invalid_argument, before touching the file, for what would not read
  // back: an empty key, a key holding '=' or starting with ';', '#' or '[', a
  // section holding ']', or a line break in any name or value.
  void SchreibeString(std::string_view sektion, std::string_view schluessel, std::string_view wert);
  void SchreibeInteger(std::string_view sektion, std::string_view schluessel, int32_t wert);
  // Written as "1" or "0".
  void SchreibeBool(std::string_view sektion, std::string_view schluessel, bool wert);
  // Written in the general format with the user's decimal separator, as the
  // settings files carry the user's number format.
  void SchreibeFloat(std::string_view sektion, std::string_view schluessel, double wert);

  // Removes every section of that name with all its lines. Nothing is written
  // when there is no such section; errors as for the writes.
  void LoescheSektion(std::string_view sektion);

  // Many changes as one save: SammleAenderungen reads the file anew (errors as
  // for the writes), the writes and removals that follow change only what
  // the object holds, and Speichern writes it all as one replacement of the
  // file and ends the gathering. Without Speichern the file stays as it was.
  void SammleAenderungen();
  void Speichern();
  // The whole file as Speichern would write it, for a caller that saves it
  // together with other files.
  std::string Text() const;

 private:
  std::string m_dateiname;
  std::vector<std::string> m_zeilen;  // the lines without line ends
  bool m_mitBom = false;              // the file started with a UTF-8 byte-order mark
  bool m_sammeln = false;             // changes wait for Speichern
  TVerknuepfung m_verknuepfung;
  std::string m_lesefehler;
};

// One access each: open the file, read or write one value, close it.
bool IniLiesBool(const std::string& datei, std::string_view sektion, std::string_view schluessel, bool vorgabe);
int32_t IniLiesInteger(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                       int32_t vorgabe);
std::string IniLiesString(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                          std::string_view vorgabe);
double IniLiesFloat(const std::string& datei, std::string_view sektion, std::string_view schluessel, double vorgabe);
void IniSchreibeInteger(const std::string& datei, std::string_view sektion, std::string_view schluessel, int32_t wert);
void IniSchreibeString(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                       std::string_view wert);
void IniSchreibeFloat(const std::string& datei, std::string_view sektion, std::string_view schluessel, double wert);
bool IniSektionVorhanden(const std::string& datei, std::string_view sektion);
