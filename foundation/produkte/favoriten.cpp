#include "foundation/produkte/favoriten.h"

#include <algorithm>
#include <optional>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"

namespace {

// Far more product IDs than any database holds; a larger file is no list
// of favourites [bytes].
constexpr size_t MaxDateiGroesse = size_t{4} << 20;

}  // namespace

void TFavoriten::ReadFromFile(const std::string& datei) {
  m_ids.clear();
  std::optional<std::string> text;
  try {
    text = LeseTextdatei(datei, MaxDateiGroesse);
  } catch (const QuelException& fehler) {
    DebugMeldung(fehler.what());
  }
  if (!text) return;
  for (const std::string& zeile : ZerlegeString(*text, '\n')) {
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
