// schichtliste.h: the water layers of a stratified tank, bottom first.
//
// The list has a fixed room, so that a time step inserts and removes layers
// without allocating, and its bytes can be saved and put back as they are
// when the year loop computes a minute again.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One water layer. In doubles the shares of a year's steps still add up to
// the whole tank within about 1e-14, far inside the mixing step's check.
struct TSchicht {
  double Anteil = 0;      // share of the tank volume [-]
  double Temperatur = 0;  // [°C]
};

class TSchichtliste {
 public:
  // Room for the dummies and the real layers. A tank keeps a few dozen real
  // layers; the room covers the finest layer size with a wide margin.
  static constexpr int32_t Kapazitaet = 256;

  int32_t Anzahl() const { return m_anzahl; }
  TSchicht& operator[](int32_t index) { return m_schichten[static_cast<size_t>(index)]; }
  const TSchicht& operator[](int32_t index) const { return m_schichten[static_cast<size_t>(index)]; }

  void Leere() { m_anzahl = 0; }
  // Inserts the layer so that it gets the index (0 .. Anzahl()); the layers
  // from there on move up by one. A full list raises QuelException and
  // stays as it was.
  [[gnu::always_inline]] inline void Einfuegen(int32_t index, const TSchicht& schicht);
  // Inserts the two layers at the index and the one above it, with one
  // shift of the layers from there on. With room for one only, `oben` is
  // inserted before QuelException is raised.
  void Einfuegen(int32_t index, const TSchicht& unten, const TSchicht& oben);
  void Anhaengen(const TSchicht& schicht) { Einfuegen(m_anzahl, schicht); }
  // Makes the layer at the index `anzahl` equal layers, with one shift of
  // the layers above; as anzahl - 1 insertions of it when the room is short.
  void Vervielfache(int32_t index, int32_t anzahl);
  // Removes the layer at the index; the layers above move down by one.
  void Entferne(int32_t index);
  // Keeps the first `anzahl` layers (at most Anzahl()).
  void Kuerze(int32_t anzahl) { m_anzahl = anzahl; }

  // The bytes of the list from its start through the last layer in use:
  // what a copy of the list must hold to give back the same layers.
  static size_t BelegteBytes(const void* liste);

 private:
  [[noreturn, gnu::noinline, gnu::cold]] static void voll();

  int32_t m_anzahl = 0;
  std::array<TSchicht, Kapazitaet> m_schichten{};
};

// Inline where a layer goes in: the step inserts a few each time. The layers
// move one by one, two a round: a tank holds a few dozen, too few for a call
// of memmove to pay, and the empty statement keeps the compiler from turning
// the loop into one.
inline void TSchichtliste::Einfuegen(int32_t index, const TSchicht& schicht) {
  if (m_anzahl >= Kapazitaet) voll();
  auto* anfang = m_schichten.data() + index;
  auto* s = m_schichten.data() + m_anzahl;
  for (; s > anfang + 1; s -= 2) {
    s[0] = s[-1];
    s[-1] = s[-2];
    asm("");
  }
  if (s > anfang) s[0] = s[-1];
  *anfang = schicht;
  ++m_anzahl;
}
