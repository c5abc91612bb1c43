#include "foundation/komponenten/schrittzustand.h"

#include <algorithm>
#include <cstring>

#include "foundation/komponenten/urkomp.h"

void TSchrittzustandsspeicher::Erfasse(TUrKomp& wurzel) {
  std::vector<TSchrittzustandsbereich> registriert;
  wurzel.SammleSchrittzustand(registriert);
  // Fields that lie side by side in memory, in whatever order they were
  // registered, are copied as one area.
  std::sort(registriert.begin(), registriert.end(),
            [](const TSchrittzustandsbereich& a, const TSchrittzustandsbereich& b) { return a.Daten < b.Daten; });
  m_bereiche.clear();
  for (const TSchrittzustandsbereich& b : registriert) {
    if (!m_bereiche.empty()) {
      TSchrittzustandsbereich& vorher = m_bereiche.back();
      if (vorher.Belegt == nullptr && b.Belegt == nullptr && vorher.Daten + vorher.Groesse == b.Daten) {
        vorher.Groesse += b.Groesse;
        continue;
      }
    }
    m_bereiche.push_back(b);
  }
  size_t gesamt = 0;
  for (const auto& bereich : m_bereiche) gesamt += bereich.Groesse;
  m_kopie.assign(gesamt, 0);
  m_kopiert.assign(m_bereiche.size(), 0);
  m_gueltig = false;
}

void TSchrittzustandsspeicher::Vorbereiten(int32_t minute, bool sichern) {
  const bool wiederholung = m_gueltig && minute == m_minute;
  if (!wiederholung && !sichern) {
    m_gueltig = false;
    return;
  }
  uint8_t* kopie = m_kopie.data();
  size_t* kopiert = m_kopiert.data();
  if (wiederholung) {
    for (const TSchrittzustandsbereich& bereich : m_bereiche) {
      std::memcpy(bereich.Daten, kopie, *kopiert++);
      kopie += bereich.Groesse;
    }
  } else {
    for (const TSchrittzustandsbereich& bereich : m_bereiche) {
      const size_t n = bereich.Belegt != nullptr ? bereich.Belegt(bereich.Daten) : bereich.Groesse;
      std::memcpy(kopie, bereich.Daten, n);
      *kopiert++ = n;
      kopie += bereich.Groesse;
    }
  }
  m_minute = minute;
  m_gueltig = true;
}
