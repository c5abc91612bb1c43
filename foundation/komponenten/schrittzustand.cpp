#include "foundation/komponenten/schrittzustand.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "foundation/komponenten/urkomp.h"

namespace {

// The many small areas (single fields, small records) of 8 to 16 bytes:
// two overlapping words in place of a call.
inline void kopiereKlein(uint8_t* ziel, const uint8_t* quelle, size_t n) {
  uint64_t anfang, ende;
  std::memcpy(&anfang, quelle, 8);
  std::memcpy(&ende, quelle + n - 8, 8);
  std::memcpy(ziel, &anfang, 8);
  std::memcpy(ziel + n - 8, &ende, 8);
}

}  // namespace

void TSchrittzustandsspeicher::Erfasse(TUrKomp& wurzel) {
  std::vector<TSchrittzustandsbereich> registriert;
  wurzel.SammleSchrittzustand(registriert);
  // Fields that lie side by side in memory, in whatever order they were
  // registered, are copied as one area.
  std::sort(registriert.begin(), registriert.end(),
            [](const TSchrittzustandsbereich& a, const TSchrittzustandsbereich& b) { return a.Daten < b.Daten; });
  std::vector<TSchrittzustandsbereich> bereiche;
  for (const TSchrittzustandsbereich& b : registriert) {
    if (!bereiche.empty()) {
      TSchrittzustandsbereich& vorher = bereiche.back();
      if (vorher.Belegt == nullptr && b.Belegt == nullptr && vorher.Daten + vorher.Groesse == b.Daten) {
        vorher.Groesse += b.Groesse;
        continue;
      }
    }
    bereiche.push_back(b);
  }
  size_t gesamt = 0;
  for (const auto& bereich : bereiche) gesamt += bereich.Groesse;
  m_kopie.assign(gesamt, 0);
  m_fest.clear();
  m_worte.clear();
  m_klein.clear();
  m_belegt.clear();
  uint8_t* kopie = m_kopie.data();
  for (const auto& bereich : bereiche) {
    if (bereich.Belegt == nullptr) {
      m_fest.push_back({bereich.Daten, kopie, bereich.Groesse});
    } else if (!m_fest.empty() && m_fest.back().Daten + m_fest.back().Groesse == bereich.Daten) {
      // A list right after a fixed area: one copy takes both.
      const TFest vorher = m_fest.back();
      m_fest.pop_back();
      m_belegt.push_back({vorher.Daten, vorher.Kopie, vorher.Groesse, bereich.Belegt, 0});
    } else {
      m_belegt.push_back({bereich.Daten, kopie, 0, bereich.Belegt, 0});
    }
    kopie += bereich.Groesse;
  }
  // The single words and the small fixed areas apart, so that no copy
  // loop asks for the size.
  const auto wort = [](const TFest& b) { return b.Groesse == 8; };
  const auto klein = [](const TFest& b) { return b.Groesse > 8 && b.Groesse <= 16; };
  std::copy_if(m_fest.begin(), m_fest.end(), std::back_inserter(m_worte), wort);
  std::copy_if(m_fest.begin(), m_fest.end(), std::back_inserter(m_klein), klein);
  m_fest.erase(std::remove_if(m_fest.begin(), m_fest.end(), [&](const TFest& b) { return wort(b) || klein(b); }),
               m_fest.end());
  m_gueltig = false;
}

void TSchrittzustandsspeicher::vorbereiten(int32_t minute, bool sichern) {
  if (m_gueltig && minute == m_minute) {
    for (const TFest& b : m_worte) std::memcpy(b.Daten, b.Kopie, 8);
    for (const TFest& b : m_klein) kopiereKlein(b.Daten, b.Kopie, b.Groesse);
    for (const TFest& b : m_fest) std::memcpy(b.Daten, b.Kopie, b.Groesse);
    for (const TBelegt& b : m_belegt) std::memcpy(b.Daten, b.Kopie, b.Kopiert);
    return;
  }
  m_gueltig = sichern;
  if (!sichern) return;
  for (const TFest& b : m_worte) std::memcpy(b.Kopie, b.Daten, 8);
  for (const TFest& b : m_klein) kopiereKlein(b.Kopie, b.Daten, b.Groesse);
  for (const TFest& b : m_fest) std::memcpy(b.Kopie, b.Daten, b.Groesse);
  for (TBelegt& b : m_belegt) {
    b.Kopiert = b.Fest + b.Belegt(b.Daten + b.Fest);
    std::memcpy(b.Kopie, b.Daten, b.Kopiert);
  }
  m_minute = minute;
}
