// mo_datei.h: compiled message catalogues for tests, laid out as msgfmt
// writes them (header, table of msgids, table of translations, the strings
// each followed by a NUL; no hash table).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using TMoEintraege = std::vector<std::pair<std::string, std::string>>;

// An entry with an empty msgid is the header; without one a header naming
// the character set is added.
inline std::string MoDatei(TMoEintraege eintraege, bool grossEndian = false) {
  if (std::none_of(eintraege.begin(), eintraege.end(), [](const auto& e) { return e.first.empty(); }))
    eintraege.emplace_back("", "Content-Type: text/plain; charset=UTF-8\n");
  std::sort(eintraege.begin(), eintraege.end());
  std::string kopfUndTabellen, texte;
  auto zahl = [&](uint32_t wert) {
    for (int i = 0; i < 4; ++i) kopfUndTabellen += static_cast<char>(wert >> (grossEndian ? 24 - 8 * i : 8 * i));
  };
  const uint32_t n = static_cast<uint32_t>(eintraege.size());
  const uint32_t textAnfang = 28 + 16 * n;
  zahl(0x950412de);
  zahl(0);
  zahl(n);
  zahl(28);
  zahl(28 + 8 * n);
  zahl(0);
  zahl(textAnfang);
  std::vector<std::pair<uint32_t, uint32_t>> originale, uebersetzungen;
  for (const auto& [msgid, msgstr] : eintraege) {
    originale.emplace_back(static_cast<uint32_t>(msgid.size()), textAnfang + static_cast<uint32_t>(texte.size()));
    texte += msgid + '\0';
    uebersetzungen.emplace_back(static_cast<uint32_t>(msgstr.size()), textAnfang + static_cast<uint32_t>(texte.size()));
    texte += msgstr + '\0';
  }
  for (const auto* tabelle : {&originale, &uebersetzungen})
    for (const auto& [laenge, offset] : *tabelle) {
      zahl(laenge);
      zahl(offset);
    }
  return kopfUndTabellen + texte;
}
