#include "plugins/storagelib/schichtliste.h"

#include <cstddef>

#include "foundation/kern/fehler.h"

// Out of line, so that an insertion needs no stack frame.
void TSchichtliste::voll() { throw QuelException(FehlerRechenfehler, "Zu viele Speicherschichten"); }

// The layers move one by one: a tank holds a few dozen, too few for a call of
// memmove to pay, so the compiler is kept from turning the loops into one.
#pragma GCC optimize("no-tree-loop-distribute-patterns")

void TSchichtliste::Einfuegen(int32_t index, const TSchicht& unten, const TSchicht& oben) {
  // Without room for both, the upper goes in first, as with two insertions.
  if (m_anzahl + 1 >= Kapazitaet) {
    Einfuegen(index, oben);
    voll();
  }
  auto* anfang = m_schichten.data() + index;
  // Two a round, as the single insertion moves them.
  auto* s = m_schichten.data() + m_anzahl + 1;
  for (; s > anfang + 2; s -= 2) {
    s[0] = s[-2];
    s[-1] = s[-3];
  }
  if (s > anfang + 1) s[0] = s[-2];
  anfang[0] = unten;
  anfang[1] = oben;
  m_anzahl += 2;
}

void TSchichtliste::Vervielfache(int32_t index, int32_t anzahl) {
  const int32_t neu = anzahl - 1;
  if (neu <= 0) return;
  const TSchicht schicht = m_schichten[static_cast<size_t>(index)];
  if (m_anzahl + neu > Kapazitaet) {
    for (int32_t k = 0; k < neu; ++k) Einfuegen(index + 1, schicht);
    return;
  }
  auto* const anfang = m_schichten.data() + index;
  for (auto* s = m_schichten.data() + m_anzahl - 1; s > anfang; --s) s[neu] = s[0];
  for (int32_t k = 1; k <= neu; ++k) anfang[k] = schicht;
  m_anzahl += neu;
}

void TSchichtliste::Entferne(int32_t index) {
  auto* const ende = m_schichten.data() + m_anzahl;
  for (auto* s = m_schichten.data() + index + 1; s < ende; ++s) s[-1] = s[0];
  --m_anzahl;
}

size_t TSchichtliste::BelegteBytes(const void* liste) {
  const auto& l = *static_cast<const TSchichtliste*>(liste);
  return offsetof(TSchichtliste, m_schichten) + static_cast<size_t>(l.m_anzahl) * sizeof(TSchicht);
}
