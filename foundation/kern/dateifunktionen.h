// dateifunktionen.h: names, listings and removal of files and folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The name without folder and extension.
std::string NameOhneEndung(const std::string& datei);
std::string DateinameOhneEndung(const std::string& datei);
// The folder with, or without, a trailing '/'.
std::string MitPfadtrenner(const std::string& ordner);
std::string OhnePfadtrenner(const std::string& ordner);

// True when the path names a regular file (or a link to one); false for an
// empty path and when the file cannot be looked at.
bool IstDatei(const std::string& pfad);
// True when the path names a regular file that this user may run.
bool IstAusfuehrbareDatei(const std::string& pfad);

// True when the folder exists; otherwise an error box names it as a fault of
// the installation.
bool PruefeVerzeichnis(const std::string& ordner);

// The longest name of a file or folder [bytes].
inline constexpr size_t MaxDateinamenLaenge = 255;
// The first free name in the folder: base (with "1" when `mitNummer`), then
// base2, base3, ... followed by the extension (with its dot). Without an
// extension folders are looked for instead of files. A base too long for
// MaxDateinamenLaenge with extension and number is cut first, never inside
// a UTF-8 character. Returns the name alone.
std::string FreierName(const std::string& basis, const std::string& endung, const std::string& ordner,
                       bool mitNummer);
// The first of name1.ext, name2.ext, ... that does not exist beside the file.
std::string FreierDateiname(const std::string& datei);
// The text with every character that may not stand in a file name made from
// a user's text replaced by '_'.
std::string GueltigerDateiname(const std::string& text);

struct TDateiEintrag {
  std::string Name;  // bare, or with the folder
  int64_t Zeit = 0;  // modification time [s since 1970]
};
// With an extension ("kom", or "*" for all): the entries whose name ends in
// "." and the extension, letter case ignored, files and folders alike.
// Without one: the sub-folders. Sorted by name.
std::vector<TDateiEintrag> ListeDateien(const std::string& ordner, const std::string& endung, bool mitOrdner);

// Deletes the folder's files with the extension ("*": all, sub-folders too
// when `mitOrdner`), then, with `mitOrdner`, the folder itself. Links are
// removed, never followed, and nothing outside the folder is touched. Every
// file or folder that cannot be deleted is reported and skipped.
void LoescheDateien(const std::string& ordner, const std::string& endung, bool mitOrdner);

// The lines of a text file without their line ends; none for a missing file.
// The file's size is checked first: one that is no regular file or larger
// than MaxTextdateiGroesse raises QuelException naming it.
std::vector<std::string> LeseZeilen(const std::string& datei);
