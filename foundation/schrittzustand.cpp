#include "foundation/schrittzustand.h"

#include <cstring>

#include "foundation/urkomp.h"

void TSchrittzustandsspeicher::Erfasse(TUrKomp& wurzel) {
  m_bereiche.clear();
  wurzel.SammleSchrittzustand(m_bereiche);
  size_t gesamt = 0;
  for (const auto& bereich : m_bereiche) gesamt += bereich.size();
  m_kopie.assign(gesamt, 0);
  m_gueltig = false;
}

void TSchrittzustandsspeicher::Vorbereiten(int32_t minute) {
  const bool wiederholung = m_gueltig && minute == m_minute;
  uint8_t* kopie = m_kopie.data();
  for (const auto& bereich : m_bereiche) {
    if (wiederholung) std::memcpy(bereich.data(), kopie, bereich.size());
    else std::memcpy(kopie, bereich.data(), bereich.size());
    kopie += bereich.size();
  }
  m_minute = minute;
  m_gueltig = true;
}
