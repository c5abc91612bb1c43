/*
 * Keeps the process-wide number and date format and converts numbers to text and back.
 * ZahlenformatAusLocale builds a format from the C library's locale data by rewriting its strftime
 * patterns and taking the date and time separators from the result; SetzeZahlenformat puts a
 * format in force. The number routines don't consult that format: they take the decimal character
 * as an argument, or expect a point, and rest on to_chars and from_chars, which ignore the C
 * locale.
 */
#include "foundation/zahlenformat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace {

// Created on first use, so it is ready even for code that runs during static initialisation;
// English until SetzeZahlenformat overwrites it in place.
TZahlenformat& globalesFormat() {
  static TZahlenformat format = TZahlenformat::Englisch();
  return format;
}

// Turns a strftime pattern of the C library into the Delphi-style pattern the
// program's date and time texts use.
std::string delphiMuster(const char* muster) {
  // "%d.%m.%Y" becomes "dd.MM.yyyy": text between the fields is copied, the fields are translated.
  std::string ergebnis;
  for (const char* p = muster; *p; ++p) {
    if (*p != '%') {
      ergebnis += *p;
      continue;
    }
    ++p;
    while (*p == 'E' || *p == 'O' || *p == '-' || *p == '_' || *p == '0') ++p;  // modifiers
    switch (*p) {
      case 'd': ergebnis += "dd"; break;
      case 'e': ergebnis += "d"; break;
      case 'm': ergebnis += "MM"; break;
      case 'Y': ergebnis += "yyyy"; break;
      case 'y': ergebnis += "yy"; break;
      case 'F': ergebnis += "yyyy-MM-dd"; break;
      case 'D': ergebnis += "MM/dd/yy"; break;
      case 'H': case 'I': ergebnis += "hh"; break;
      case 'k': case 'l': ergebnis += "h"; break;
      case 'M': ergebnis += "nn"; break;
      case 'S': ergebnis += "ss"; break;
      case 'T': ergebnis += "hh:nn:ss"; break;
      case 'R': ergebnis += "hh:nn"; break;
      // The pattern ends after a percent sign; going on would step past the terminator.
      case '\0': return ergebnis;
      default: break;  // weekday names, AM/PM and the like have no place here
    }
  }
  // Drop what the removed fields left at the ends (" %p" gives a trailing blank).
  while (!ergebnis.empty() && ergebnis.back() == ' ') ergebnis.pop_back();
  return ergebnis;
}

// "dd.MM.yyyy" gives '.'; a pattern of letters alone, or an empty one, gives the default.
char ersterTrenner(const std::string& muster, char vorgabe) {
  for (char c : muster)
    if (!std::isalpha(static_cast<unsigned char>(c))) return c;
  return vorgabe;
}

// A separator of the C library may be a multi-byte UTF-8 sequence (a narrow
// no-break space in French); the program's separators are single characters.
char einzelnesZeichen(const char* text, char vorgabe) {
  if (text == nullptr || *text == '\0') return vorgabe;
  if (text[1] == '\0' && static_cast<unsigned char>(text[0]) < 0x80) return text[0];
  return ' ';
}

}  // namespace

bool TZahlenformat::TagZuerst() const {
  // The first D or M among at most nine characters decides: "M/d/yyyy" and "yyyy-MM-dd" give
  // false, "dd.MM.yyyy" true, a pattern with neither true.
  const size_t n = std::min<size_t>(KurzesDatumsformat.size(), 9);
  for (size_t i = 0; i < n; ++i) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(KurzesDatumsformat[i])));
    if (c == 'D') return true;
    if (c == 'M') return false;
  }
  return true;
}

TZahlenformat TZahlenformat::Deutsch() {
  TZahlenformat f;
  f.Dezimaltrenner = ',';
  f.Tausendertrenner = '.';
  f.Datumstrenner = '.';
  f.Zeittrenner = ':';
  f.KurzesDatumsformat = "dd.MM.yyyy";
  f.LangesZeitformat = "hh:nn:ss";
  return f;
}

TZahlenformat TZahlenformat::Englisch() {
  TZahlenformat f;
  f.Dezimaltrenner = '.';
  f.Tausendertrenner = ',';
  f.Datumstrenner = '/';
  f.Zeittrenner = ':';
  f.KurzesDatumsformat = "M/d/yyyy";
  f.LangesZeitformat = "h:nn:ss";
  return f;
}

const TZahlenformat& Zahlenformat() { return globalesFormat(); }

void SetzeZahlenformat(const TZahlenformat& format) { globalesFormat() = format; }

TZahlenformat ZahlenformatAusLocale(const char* localeName) {
  locale_t loc = newlocale(LC_ALL_MASK, localeName ? localeName : "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return TZahlenformat::Englisch();
  TZahlenformat f;
  f.Dezimaltrenner = einzelnesZeichen(nl_langinfo_l(RADIXCHAR, loc), '.');
  // Needs the decimal separator set first, so that the default for thousands differs from a
  // decimal comma.
  f.Tausendertrenner = einzelnesZeichen(nl_langinfo_l(THOUSEP, loc), f.Dezimaltrenner == ',' ? '.' : ',');
  f.KurzesDatumsformat = delphiMuster(nl_langinfo_l(D_FMT, loc));
  f.LangesZeitformat = delphiMuster(nl_langinfo_l(T_FMT, loc));
  // The langinfo strings belong to the locale; what is needed of them has been copied by now.
  freelocale(loc);
  f.Datumstrenner = ersterTrenner(f.KurzesDatumsformat, '/');
  f.Zeittrenner = ersterTrenner(f.LangesZeitformat, ':');
  return f;
}

// Gives up to `stellen` significant digits without trailing zeros. 1234.5 at 15 digits is printed
// as 1.23450000000000e+03, reduced to the digits 12345 and the exponent 3, and put together as
// 1234.5.
std::string ZahlAllgemein(double wert, char dezimal, int stellen) {
  if (std::isnan(wert)) return "NAN";
  if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
  if (wert == 0.0) return "0";

  stellen = std::clamp(stellen, 1, 18);
  // `stellen` significant digits, correctly rounded: d.ddde±x
  char puffer[64];
  const auto res = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(wert), std::chars_format::scientific, stellen - 1);
  const std::string_view text(puffer, static_cast<size_t>(res.ptr - puffer));
  const size_t e = text.find('e');
  std::string ziffern;
  ziffern += text[0];
  if (e > 2) ziffern.append(text.substr(2, e - 2));
  int exponent = 0;
  // from_chars rejects a plus sign, so it is skipped along with the e.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();

  std::string ergebnis = wert < 0 ? "-" : "";
  // The exponent is the one after rounding: 999.6 at three digits is 1.00e+03, so it comes out as
  // 1E3. At the lower end 0.0001 stays plain and 0.00001 becomes 1E-5.
  if (exponent >= stellen || exponent < -4) {
    ergebnis += ziffern[0];
    if (ziffern.size() > 1) {
      ergebnis += dezimal;
      ergebnis.append(ziffern, 1);
    }
    ergebnis += 'E';
    ergebnis += std::to_string(exponent);
    return ergebnis;
  }
  if (exponent < 0) {
    ergebnis += '0';
    ergebnis += dezimal;
    // 0.00125 has the exponent -3, hence two zeros before the digits 125.
    ergebnis.append(static_cast<size_t>(-exponent - 1), '0');
    ergebnis += ziffern;
    return ergebnis;
  }
  const size_t vorKomma = static_cast<size_t>(exponent) + 1;
  if (ziffern.size() <= vorKomma) {
    ergebnis += ziffern;
    ergebnis.append(vorKomma - ziffern.size(), '0');
  } else {
    ergebnis.append(ziffern, 0, vorKomma);
    ergebnis += dezimal;
    ergebnis.append(ziffern, vorKomma);
  }
  return ergebnis;
}

// -0.004 at two decimals with a comma goes through "-0.00" and "0.00" to "0,00".
std::string ZahlFest(double wert, int dezimalen, char dezimal) {
  if (std::isnan(wert)) return "NAN";
  if (std::isinf(wert)) return wert < 0 ? "-INF" : "INF";
  if (dezimalen < 0) dezimalen = 0;
  char puffer[400];
  const auto res = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, dezimalen);
  std::string text(puffer, res.ptr);
  // A value that rounds to zero is written without its sign.
  if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
  if (dezimal != '.') {
    const size_t punkt = text.find('.');
    if (punkt != std::string::npos) text[punkt] = dezimal;
  }
  return text;
}

// Accepts a text that is a number from end to end, without thousands separators: with a decimal
// comma "1.234,5" is refused at the point. `wert` is left alone on failure.
bool LiesZahlGanz(std::string_view text, char dezimal, double& wert) {
  if (text.empty() || text.size() > 200) return false;
  char puffer[208];
  size_t n = 0;
  size_t i = 0;
  if (text[0] == '+') {  // from_chars takes only a minus sign
    ++i;
    // Without this "+-5" would lose its plus and pass as -5.
    if (text.size() > 1 && (text[1] == '+' || text[1] == '-')) return false;
  }
  bool ziffer = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == dezimal)
      c = '.';
    else if (c == '.' || !(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
    ziffer = ziffer || std::isdigit(static_cast<unsigned char>(c));
    puffer[n++] = c;
  }
  if (!ziffer) return false;
  double ergebnis = 0.0;
  const auto res = std::from_chars(puffer, puffer + n, ergebnis, std::chars_format::general);
  // The character filter lets "1-2" through; from_chars stops after the 1, and the end check
  // refuses it.
  if (res.ec != std::errc() || res.ptr != puffer + n) return false;
  wert = ergebnis;
  return true;
}

// Reads a number at the start of the text, with a point whatever the format in force, and answers
// how many characters it took, a leading plus included: "12abc" gives 2, "+3.5 m" gives 4, no
// number gives 0.
size_t LiesZahlAnfang(std::string_view text, double& wert) {
  size_t start = 0;
  if (!text.empty() && text[0] == '+') start = 1;
  // Only digits or a point may follow the sign: from_chars would take "inf".
  const size_t kopf = start + (start < text.size() && text[start] == '-' ? 1 : 0);
  if (kopf >= text.size() || !(std::isdigit(static_cast<unsigned char>(text[kopf])) || text[kopf] == '.')) return 0;
  double ergebnis = 0.0;
  const auto res = std::from_chars(text.data() + start, text.data() + text.size(), ergebnis, std::chars_format::general);
  if (res.ec == std::errc::invalid_argument) return 0;
  wert = ergebnis;
  return static_cast<size_t>(res.ptr - text.data());
}
