// bytestrom.h: little-endian reading and writing of binary files and buffers.
//
// Every read is checked against the bytes that are there; a read past the end
// raises QuelException(FehlerDatenBeschaedigt) and leaves nothing half-read,
// so a damaged or hostile file never overflows anything.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

class TByteLeser {
public:
  TByteLeser(const void* daten, size_t groesse) : m_daten(static_cast<const uint8_t*>(daten)), m_groesse(groesse) {}
  explicit TByteLeser(std::span<const uint8_t> daten) : TByteLeser(daten.data(), daten.size()) {}

  size_t Position() const { return m_pos; }
  size_t Groesse() const { return m_groesse; }
  size_t Rest() const { return m_groesse - m_pos; }

  // Raises when fewer than `anzahl` bytes are left.
  void Pruefe(size_t anzahl) const;

  void LeseBytes(void* ziel, size_t anzahl) {
    Pruefe(anzahl);
    if (anzahl) std::memcpy(ziel, m_daten + m_pos, anzahl);
    m_pos += anzahl;
  }
  void Ueberspringe(size_t anzahl) {
    Pruefe(anzahl);
    m_pos += anzahl;
  }
  // Moves to an absolute position within the data.
  void Gehe(size_t position);

  // A number or a packed record, as stored.
  template <typename T>
  T Lese() {
    static_assert(std::is_trivially_copyable_v<T>);
    T wert;
    LeseBytes(&wert, sizeof(T));
    return wert;
  }
  template <typename T>
  void Lese(T& wert) {
    static_assert(std::is_trivially_copyable_v<T>);
    LeseBytes(&wert, sizeof(T));
  }
  // A short string field of N + 1 bytes; its length byte clamped to N.
  template <size_t N>
  ShortString<N> LeseShortString() {
    ShortString<N> s = Lese<ShortString<N>>();
    s.Laenge = static_cast<uint8_t>(s.laenge());
    return s;
  }

private:
  const uint8_t* m_daten;
  size_t m_groesse;
  size_t m_pos = 0;
};

// Writes into a block of fixed capacity (a component buffer, say) or, without
// one, into a growing vector. Writing past a fixed capacity raises.
class TByteSchreiber {
public:
  TByteSchreiber() = default;  // growing
  TByteSchreiber(void* block, size_t kapazitaet) : m_block(static_cast<uint8_t*>(block)), m_kapazitaet(kapazitaet) {}

  size_t Position() const { return m_pos; }
  // The bytes written so far.
  std::span<const uint8_t> Daten() const {
    return m_block ? std::span<const uint8_t>(m_block, m_pos) : std::span<const uint8_t>(m_vektor.data(), m_pos);
  }

  void SchreibeBytes(const void* quelle, size_t anzahl);
  void SchreibeNullen(size_t anzahl);

  template <typename T>
  void Schreibe(const T& wert) {
    static_assert(std::is_trivially_copyable_v<T>);
    SchreibeBytes(&wert, sizeof(T));
  }

private:
  uint8_t* m_block = nullptr;
  size_t m_kapazitaet = 0;
  std::vector<uint8_t> m_vektor;
  size_t m_pos = 0;
};

// Reads a whole file; refuses one larger than `hoechstens` bytes and one that
// is no regular file (a FIFO, a device such as /dev/zero, or a link to one),
// at once and without waiting for a writer. Raises
// QuelException(FehlerDatenBeschaedigt) naming the file.
std::vector<uint8_t> LeseDateiBytes(const std::string& dateiname, size_t hoechstens);

// The first `anzahl` bytes of a regular file (also behind a link) into
// `ziel`, opened without waiting on a FIFO: for a record at the head of a
// file that may be large. False, with `ziel` unchanged, when the file is
// missing, no regular file, shorter or cannot be read.
bool LeseDateianfang(const std::string& dateiname, void* ziel, size_t anzahl);

// The largest text file read (settings, tables, XML) [bytes].
inline constexpr size_t MaxTextdateiGroesse = size_t{64} << 20;
// A whole text file as LeseDateiBytes reads it; nothing for a file that does
// not exist.
std::optional<std::string> LeseTextdatei(const std::string& dateiname, size_t hoechstens = MaxTextdateiGroesse);
