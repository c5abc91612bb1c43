// pictavoarchiv.h: the archive that carries the exchange files of one roof
// area between projects and machines: a zip file whose comment holds the
// roof-area number of its files in decimal and whose members are stored
// under their bare file names, compressed at the fastest deflate level.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The archive's extension and the filter of its file dialogs.
inline constexpr const char* PictavoArchivEndung = ".pvz";
inline constexpr const char* PictavoArchivFilter = "Pictavo-Archiv (*.pvz)";

// Writes the archive with those of `dateien` that exist, each under its file
// name, and the comment `dachflaeche`. The archive is built beside its target
// and renamed over it when complete. Throws QuelException naming the archive
// when it cannot be written.
void SchreibePictavoArchiv(const std::string& archiv, const std::vector<std::string>& dateien, int32_t dachflaeche);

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
  // member becomes the target's content; a later pair with the same target
  // wins. Every member is read and checked first; only when all were read
  // are the targets replaced, each through a file beside it, so a damaged
  // member changes no file. Throws QuelException on a damaged member.
  void Entpacke(const std::vector<std::pair<std::string, std::string>>& zuordnung) const;

 private:
  std::string m_name;
  struct zip* m_zip = nullptr;
  int32_t m_dachflaeche = 0;
};
