// feldbezug.h: a field kept by its address, for fields that may lie
// unaligned in a packed record (gepackt.h).
#pragma once

#include <cstring>
#include <type_traits>

// A field that may lie unaligned, with its type: read and written by its
// bytes, so that code which keeps a field (to write it later, or to know
// where it lies) needs neither a reference nor a typed pointer to it. Made
// by QUEL_FELDBEZUG from the field.
template <typename T>
class TFeldbezug {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  explicit TFeldbezug(void* adresse) : m_adresse(static_cast<unsigned char*>(adresse)) {}

  T lies() const {
    T wert;
    std::memcpy(&wert, m_adresse, sizeof wert);
    return wert;
  }
  void schreibe(T wert) const { std::memcpy(m_adresse, &wert, sizeof wert); }
  const unsigned char* Adresse() const { return m_adresse; }

 private:
  unsigned char* m_adresse;
};

#define QUEL_FELDBEZUG(feld) TFeldbezug<std::remove_cvref_t<decltype(feld)>>(static_cast<void*>(&(feld)))
