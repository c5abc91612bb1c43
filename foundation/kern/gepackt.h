// gepackt.h: checks for records whose layout is a file format, and copying
// their fields.
//
// Such a record is declared inside #pragma pack(push, 1) / #pragma pack(pop);
// these macros pin its size and the offsets of its key fields, so a change
// that would move a byte of a stored file fails to compile.
//
// A field of such a record need not lie at an address aligned for its type.
// The compiler reads and writes it correctly by name (p.Wert, p.Tabelle[i]),
// but a reference or a typed pointer to it lets the compiler assume the
// alignment the field lacks (undefined behaviour, which the sanitizer build
// reports): std::max(p.Wert, ...), std::begin(p.Tabelle), a double& or a
// const double& parameter, a range-for over p.Tabelle. Hand on a copy
// instead (double{p.Wert}) and assign the result back; copy whole array
// fields with QUEL_KOPIERE_FELD.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

#define QUEL_GROESSE(Typ, bytes)                                              \
  static_assert(sizeof(Typ) == (bytes), #Typ " must be " #bytes " bytes");    \
  static_assert(std::is_trivially_copyable_v<Typ>, #Typ " must be copyable as bytes")

#define QUEL_OFFSET(Typ, feld, bytes) \
  static_assert(offsetof(Typ, feld) == (bytes), #Typ "::" #feld " must lie at " #bytes)

// Fills the field or array `ziel` with the first bytes of `quelle`, which is
// at least as large; either may be a field of a packed record.
#define QUEL_KOPIERE_FELD(ziel, quelle)                                                       \
  do {                                                                                         \
    static_assert(sizeof(quelle) >= sizeof(ziel), "source smaller than target");              \
    std::memcpy(static_cast<void*>(&(ziel)), static_cast<const void*>(&(quelle)), sizeof(ziel)); \
  } while (false)
