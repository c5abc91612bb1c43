// formatierung.h: format texts with arguments, as the program's messages use
// them ("%s kann nicht als Zahl interpretiert werden").
//
// The specifiers are those of the Delphi runtime the message texts were
// written for: %[index:][-][width][.precision]type with the types
//   d  signed integer (precision = least digits)     u  unsigned integer
//   x  hexadecimal (upper case)                      s  text (precision = most characters)
//   f  fixed, default 2 decimals                     n  like f, with thousands separators
//   e  scientific "d.ddE+ddd", precision = digits    g  general, precision = digits (15)
// and "%%". Floating-point types write the decimal separator of the current
// number format. A specifier that does not fit its argument, or a missing
// argument, raises std::invalid_argument naming the format.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TFormatArg {
public:
  enum class Art { Ganzzahl, Zahl, Text };

  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
  TFormatArg(T wert) : m_art(Art::Ganzzahl), m_ganz(static_cast<int64_t>(wert)) {}
  TFormatArg(double wert) : m_art(Art::Zahl), m_zahl(wert) {}
  TFormatArg(const char* text) : m_art(Art::Text), m_text(text ? text : "") {}
  TFormatArg(std::string_view text) : m_art(Art::Text), m_text(text) {}
  TFormatArg(const std::string& text) : m_art(Art::Text), m_text(text) {}

  Art art() const { return m_art; }
  int64_t ganzzahl() const { return m_ganz; }
  double zahl() const { return m_zahl; }
  const std::string& text() const { return m_text; }

private:
  Art m_art;
  int64_t m_ganz = 0;
  double m_zahl = 0.0;
  std::string m_text;
};

using TFormatArgs = std::vector<TFormatArg>;

std::string Format(std::string_view format, std::span<const TFormatArg> argumente);
inline std::string Format(std::string_view format, std::initializer_list<TFormatArg> argumente) {
  return Format(format, std::span<const TFormatArg>(argumente.begin(), argumente.size()));
}

// Whether a translation can stand for the format text `vorlage` of the
// program: true when `vorlage` takes no arguments (or is no valid format
// text, which the program never formats), otherwise when Format accepts the
// translation with arguments of the kinds `vorlage` takes (whole number,
// number, text). A translation that is not (one that asks for an argument
// the original does not give, or for another kind) would make Format raise
// where the original text would not.
bool UebersetzungPasstZuFormat(std::string_view vorlage, std::string_view uebersetzung);
