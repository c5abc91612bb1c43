#include "plugins/storagelib/schichtliste.h"

#include <algorithm>

#include "foundation/fehler.h"

void TSchichtliste::Einfuegen(int32_t index, const TSchicht& schicht) {
  if (m_anzahl >= Kapazitaet) throw QuelException(FehlerRechenfehler, "Zu viele Speicherschichten");
  auto* anfang = m_schichten.data() + index;
  std::copy_backward(anfang, m_schichten.data() + m_anzahl, m_schichten.data() + m_anzahl + 1);
  *anfang = schicht;
  ++m_anzahl;
}

void TSchichtliste::Entferne(int32_t index) {
  std::copy(m_schichten.data() + index + 1, m_schichten.data() + m_anzahl, m_schichten.data() + index);
  --m_anzahl;
}
