// pictavoarchiv.h: the archive that carries the exchange files of one roof
// area between projects and machines: a zip file whose comment holds the
// roof-area number of its files in decimal and whose members are stored
// under their bare file names, compressed at the fastest deflate level.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/kern/dateischreiber.h"

// The archive's extension and the filter of its file dialogs.
inline constexpr const char* PictavoArchivEndung = ".pvz";
inline constexpr const char* PictavoArchivFilter = "Pictavo-Archiv (*.pvz)";

// Writes the archive with those of `dateien` that exist, each under its file
// name, and the comment `dachflaeche`. The archive is built beside its target
// and renamed over it when complete. Throws QuelException naming the archive
// when it cannot be written or none of the files exists (an archive without
// members is no file at all); the target is then left as it was.
void SchreibePictavoArchiv(const std::string& archiv, const std::vector<std::string>& dateien, int32_t dachflaeche);

// New contents for several files, each written completely beside its target
// first (under an unpredictable name, never through a link), that replace
// their targets together. What is not taken over is removed when the object
// ends.
class TDateiersatz {
 public:
  // The content that will replace `ziel`; a later one for the same target
  // replaces the earlier. Throws std::runtime_error naming a file that
  // cannot be written, and a target that is a link.
  void Schreibe(const std::string& ziel, std::string_view inhalt);
  // The file that holds the new content of `ziel`; "" when there is none.
  std::string Neu(const std::string& ziel) const;
  // Renames each new file over its target. Throws std::runtime_error naming
  // a target that cannot be replaced.
  void Uebernimm();

 private:
  std::map<std::string, std::unique_ptr<TNeueDatei>> m_neu;  // target -> its new file
};

// An archive opened for reading.
class TPictavoArchiv {
 public:
  // Opens the archive and reads its comment. Throws QuelException when the
  // file is no archive or its comment is no roof-area number (a whole
  // number from 1).
  explicit TPictavoArchiv(const std::string& archiv);
  ~TPictavoArchiv();
  TPictavoArchiv(const TPictavoArchiv&) = delete;
  TPictavoArchiv& operator=(const TPictavoArchiv&) = delete;

  // The roof-area number of the archived files.
  int32_t Dachflaeche() const { return m_dachflaeche; }

  // For each (member, target) in order whose member the archive holds: the
  // member becomes the target's new content; a later pair with the same
  // target wins. Every member is read, checked and written beside its target
  // before the caller takes the new files over, so a damaged or oversized
  // member changes no file. Throws QuelException on such a member and
  // std::runtime_error when a new file cannot be written.
  TDateiersatz Entpacke(const std::vector<std::pair<std::string, std::string>>& zuordnung) const;

 private:
  std::string m_name;
  struct zip* m_zip = nullptr;
  int32_t m_dachflaeche = 0;
};
