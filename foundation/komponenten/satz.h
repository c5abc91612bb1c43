// satz.h: a record handed between components through an untyped operation
// (setparams, getparams), together with its size.
//
// A caller hands the address of its record; the size comes with it from the
// record's type, so call sites read `k->setparams(&einstellung)` as before.
// A receiver takes the record as the type it expects with Als<T>() and
// refuses one of another size with the system's error, so a component that
// got into the wrong place can never read or write past the record it was
// given. Arrays must be handed as a record type of their own: a bare array
// would decay to the size of its first element and is refused at compile
// time.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

class TSatz {
 public:
  // No record.
  constexpr TSatz() = default;
  constexpr TSatz(std::nullptr_t) {}  // NOLINT: "no record" reads as nullptr at call sites
  // The record at `satz`, of the size of its type; nullptr hands none.
  template <typename T>
    requires(!std::is_void_v<T> && !std::is_function_v<T>)
  constexpr TSatz(T* satz)  // NOLINT: converting on purpose, see above
      : m_daten(const_cast<std::remove_const_t<T>*>(satz)), m_groesse(satz ? sizeof(T) : 0) {}
  template <typename T, size_t N>
  TSatz(T (&)[N]) = delete;  // hand &array (its whole size) or a record instead

  bool Leer() const { return m_daten == nullptr; }
  size_t Groesse() const { return m_groesse; }
  // Whether a record of T's size is handed.
  template <typename T>
  bool Ist() const {
    return m_daten != nullptr && m_groesse == sizeof(T);
  }
  // The record as T; nullptr when none is handed. A record of another size
  // raises QuelException (FehlerFalscherSatz) naming the receiver.
  template <typename T>
  T* Als(const std::string& empfaenger) const {
    if (m_daten == nullptr) return nullptr;
    if (m_groesse != sizeof(T)) falscheGroesse(empfaenger, sizeof(T));
    return static_cast<T*>(m_daten);
  }

 private:
  [[noreturn]] void falscheGroesse(const std::string& empfaenger, size_t erwartet) const;

  void* m_daten = nullptr;
  size_t m_groesse = 0;
};
