#include "foundation/produkte/favoriten.h"

#include <algorithm>
#include <fstream>

#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/stringfunktionen.h"

void TFavoriten::ReadFromFile(const std::string& datei) {
  m_ids.clear();
  std::ifstream ein(datei, std::ios::binary);
  std::string zeile;
  while (std::getline(ein, zeile)) {
    const std::string id = Trim(zeile);
    if (!id.empty()) Add(id);
  }
}

void TFavoriten::WriteToFile(const std::string& datei) const {
  std::string inhalt;
  for (const std::string& id : m_ids) inhalt += id + "\n";
  SchreibeDateiSicher(datei, inhalt);
}

bool TFavoriten::Contains(const std::string& id) const {
  return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

void TFavoriten::Add(const std::string& id) {
  if (!Contains(id)) m_ids.push_back(id);
}

void TFavoriten::Remove(const std::string& id) { std::erase(m_ids, id); }
