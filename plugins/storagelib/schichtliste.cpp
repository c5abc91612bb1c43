#include "plugins/storagelib/schichtliste.h"

#include <algorithm>
#include <cstddef>

#include "foundation/kern/fehler.h"

namespace {

// Out of line, so that an insertion needs no stack frame.
[[noreturn, gnu::noinline]] void voll() { throw QuelException(FehlerRechenfehler, "Zu viele Speicherschichten"); }

}  // namespace

void TSchichtliste::Einfuegen(int32_t index, const TSchicht& schicht) {
  if (m_anzahl >= Kapazitaet) voll();
  auto* anfang = m_schichten.data() + index;
  std::copy_backward(anfang, m_schichten.data() + m_anzahl, m_schichten.data() + m_anzahl + 1);
  *anfang = schicht;
  ++m_anzahl;
}

void TSchichtliste::Einfuegen(int32_t index, const TSchicht& unten, const TSchicht& oben) {
  // Without room for both, the upper goes in first, as with two insertions.
  if (m_anzahl + 1 >= Kapazitaet) {
    Einfuegen(index, oben);
    voll();
  }
  auto* anfang = m_schichten.data() + index;
  std::copy_backward(anfang, m_schichten.data() + m_anzahl, m_schichten.data() + m_anzahl + 2);
  anfang[0] = unten;
  anfang[1] = oben;
  m_anzahl += 2;
}

void TSchichtliste::Entferne(int32_t index) {
  std::copy(m_schichten.data() + index + 1, m_schichten.data() + m_anzahl, m_schichten.data() + index);
  --m_anzahl;
}

size_t TSchichtliste::BelegteBytes(const void* liste) {
  const auto& l = *static_cast<const TSchichtliste*>(liste);
  return offsetof(TSchichtliste, m_schichten) + static_cast<size_t>(l.m_anzahl) * sizeof(TSchicht);
}
