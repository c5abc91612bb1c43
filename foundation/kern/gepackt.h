// gepackt.h: checks for records whose layout is a file format.
//
// Such a record is declared inside #pragma pack(push, 1) / #pragma pack(pop);
// these macros pin its size and the offsets of its key fields, so a change
// that would move a byte of a stored file fails to compile.
#pragma once

#include <bit>
#include <cstddef>
#include <type_traits>

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

#define QUEL_GROESSE(Typ, bytes)                                              \
  static_assert(sizeof(Typ) == (bytes), #Typ " must be " #bytes " bytes");    \
  static_assert(std::is_trivially_copyable_v<Typ>, #Typ " must be copyable as bytes")

#define QUEL_OFFSET(Typ, feld, bytes) \
  static_assert(offsetof(Typ, feld) == (bytes), #Typ "::" #feld " must lie at " #bytes)
