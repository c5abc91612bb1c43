// mokatalog.h: one compiled message catalogue (GNU gettext ".mo").
//
// The file is read once and checked as a whole before anything is taken from
// it: magic number (either byte order), revision, the two string tables and
// every string's length and offset against the file's size. A damaged file
// raises QuelException(FehlerDatenBeschaedigt) naming the file; nothing of it
// is kept. A translation of a format text that the text's arguments cannot
// fill (UebersetzungPasstZuFormat) is left out, so that the msgid answers
// and formatting it never fails.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>

class TMoKatalog {
 public:
  // Largest catalogue accepted [bytes]; a bigger file counts as damaged.
  static constexpr size_t MaxGroesse = 64u << 20;

  // Reads and checks the file; raises as described above, also when the file
  // cannot be read.
  static TMoKatalog Lade(const std::string& dateiname);

  // The translation of a msgid; nullptr when the catalogue has none. Of an
  // entry with plural forms the singular answers.
  const std::string* Suche(std::string_view msgid) const;
  size_t Anzahl() const { return m_eintraege.size(); }
  // A field of the catalogue's header ("Project-Id-Version"), without
  // leading and trailing blanks; empty when the header has none.
  std::string Kopffeld(std::string_view name) const;

 private:
  // Hashes texts and views alike, so a lookup needs no copy of the msgid.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> m_eintraege;
  std::string m_kopf;  // the translation of the empty msgid
};
