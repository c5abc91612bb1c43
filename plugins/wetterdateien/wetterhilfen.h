// wetterhilfen.h: helpers that the weather-file readers share (private to
// the library): the extension, line-wise reading of text files, finding the
// columns asked for, and the numbers and fields of catalogue lines.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The extension with its dot, in lower case (".wbv"); empty without one.
std::string WetterEndung(const std::string& datei);

// Reads a text file line by line as the weather readers expect it: a line
// ends with LF or CR LF and is cut to 255 characters, the rest of a longer
// line being skipped; past the end of the file every line is empty.
class TZeilenleser {
 public:
  explicit TZeilenleser(const std::string& datei);
  bool Offen() const { return m_datei.is_open(); }
  // True once the last line has been read.
  bool AmEnde();
  std::string Zeile();
  void Ueberspringe(int anzahl);

 private:
  std::ifstream m_datei;
};

// The position of the first name equal to `name`, letter case ignored;
// namen.size() when there is none.
size_t SucheSpalte(const std::vector<std::string>& namen, std::string_view name);
// The position among the file's names of every name asked for, in order;
// false when one of them is missing.
bool OrdneSpaltenZu(const std::vector<std::string>& gewuenscht, const std::vector<std::string>& vorhanden,
                    std::vector<size_t>& positionen);

// Every occurrence of each character of `zeichen` removed.
std::string OhneZeichen(std::string_view text, std::string_view zeichen);
// Every occurrence of `suche` replaced, letter case respected.
std::string ErsetzeGenau(std::string text, std::string_view suche, std::string_view ersatz);

// The fields joined by TAB characters, with none at the end.
std::string MitTabs(const std::vector<std::string>& felder);
// A number of a catalogue line: fixed notation with '.', right-aligned with
// blanks in `breite` characters.
std::string KatalogZahl(double wert, int breite, int dezimalen);
// The folder of the file without a trailing '/', and its bare name.
std::string KatalogOrdner(const std::string& datei);
std::string KatalogDateiname(const std::string& datei);
