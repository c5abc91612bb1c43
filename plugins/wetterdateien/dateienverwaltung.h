// dateienverwaltung.h: TDateienverwaltung, a catalogue of the files of given
// extensions in one folder, so that a list of many files opens without
// reading each of them.
//
// Each folder's catalogue is a text file of CR LF lines, one per file: the
// file's catalogue line (TAB-separated fields, among them the folder, the
// file name and the file's DOS modification time). It is rebuilt when the
// number of files no longer matches its lines, or, with the full check,
// when a line's folder, name or time no longer matches its file. A folder
// that cannot be written (the program's shipped weather folder) keeps its
// catalogue in the user's cache folder instead, with the same content.
#pragma once

#include <string>
#include <vector>

class TDateienverwaltung {
 public:
  // Field numbers count from 0.
  TDateienverwaltung(std::string katalogname, std::vector<std::string> endungen, int feldOrdner, int feldName,
                     int feldAlter);
  virtual ~TDateienverwaltung() = default;

  // The catalogue line of a file of the folder; empty when it cannot be read.
  virtual std::string KatalogZeile(const std::string& datei) = 0;

  // Writes the folder's catalogue: the lines of its files, by extension in
  // the order given, then by name. False when it could be written nowhere.
  bool ErzeugeKatalog(const std::string& ordner);
  // Appends the folder's catalogue lines, each followed by a TAB and the
  // folder (without '/'), to `liste`; a catalogue that is not current is
  // rebuilt first. A folder without files of the extensions adds nothing. One that can be made nowhere gives the message
  // "Fehler beim Erzeugen der Tabelle " and the catalogue's name, and no lines.
  void LeseKatalog(const std::string& ordner, std::vector<std::string>& liste, bool vollePruefung);
  // LeseKatalog for the folder and every folder below it.
  void LeseKataloge(const std::string& ordner, std::vector<std::string>& liste, bool vollePruefung);
  // Rebuilds every catalogue in the folder and below it that fails the full check.
  void PruefeKataloge(const std::string& ordner);
  bool KatalogAktuell(const std::vector<std::string>& zeilen, const std::string& ordner, bool vollePruefung) const;

  const std::string& Katalogname() const { return m_katalogname; }
  // Where the folder's catalogue lies beside its files, and where it lies
  // when the folder cannot be written.
  std::string Katalogdatei(const std::string& ordner) const;
  std::string Ersatzkatalogdatei(const std::string& ordner) const;

 private:
  // The names of the folder's files of all extensions, in catalogue order.
  std::vector<std::string> dateien(const std::string& ordner) const;
  // The lines of the current catalogue (beside the files, else in the
  // cache); false when neither is current.
  bool leseAktuell(const std::string& ordner, bool vollePruefung, std::vector<std::string>& zeilen) const;

  std::string m_katalogname;
  std::vector<std::string> m_endungen;
  int m_feldOrdner, m_feldName, m_feldAlter;
};
