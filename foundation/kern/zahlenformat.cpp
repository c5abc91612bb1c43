#include "foundation/kern/zahlenformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>
#include <langinfo.h>
#include <locale.h>

#include "foundation/kern/stringfunktionen.h"

namespace {

TZahlenformat& globalesFormat() {
  static TZahlenformat format = TZahlenformat::Englisch();
  return format;
}

TZahlenformat& globalesDateiformat() {
  static TZahlenformat format = TZahlenformat::Englisch();
  return format;
}

// Turns a strftime pattern of the C library into the Delphi-style pattern the
// program's date and time texts use.
std::string delphiMuster(const char* muster) {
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
      case '\0': return ergebnis;
      default: break;  // weekday names, AM/PM and the like have no place here
    }
  }
  // Drop what the removed fields left at the ends (" %p" gives a trailing blank).
  while (!ergebnis.empty() && ergebnis.back() == ' ') ergebnis.pop_back();
  return ergebnis;
}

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

const TZahlenformat& Dateizahlenformat() { return globalesDateiformat(); }

void SetzeDateizahlenformat(const TZahlenformat& format) { globalesDateiformat() = format; }

std::optional<TZahlenformat> ZahlenformatDerLokalisierung(std::string_view lokalisierung) {
  if (GleichOhneGross(lokalisierung, "DE")) return TZahlenformat::Deutsch();
  if (GleichOhneGross(lokalisierung, "US")) return TZahlenformat::Englisch();
  return std::nullopt;
}

TZahlenformat ZahlenformatAusLocale(const char* localeName) {
  locale_t loc = newlocale(LC_ALL_MASK, localeName ? localeName : "", static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return TZahlenformat::Englisch();
  TZahlenformat f;
  f.Dezimaltrenner = einzelnesZeichen(nl_langinfo_l(RADIXCHAR, loc), '.');
  f.Tausendertrenner = einzelnesZeichen(nl_langinfo_l(THOUSEP, loc), f.Dezimaltrenner == ',' ? '.' : ',');
  f.KurzesDatumsformat = delphiMuster(nl_langinfo_l(D_FMT, loc));
  f.LangesZeitformat = delphiMuster(nl_langinfo_l(T_FMT, loc));
  freelocale(loc);
  f.Datumstrenner = ersterTrenner(f.KurzesDatumsformat, '/');
  f.Zeittrenner = ersterTrenner(f.LangesZeitformat, ':');
  return f;
}

namespace {

// The digits of the general format. Their number `stellen` is an int, or a
// std::integral_constant for the result rows' five digits, so that the
// compiler makes code for exactly that number.

// The significant digits of a positive finite value rounded to `stellen`
// digits (ties to even, as the exact binary value decides) as an integer of
// `stellen` digits, and the decimal exponent of the first digit.
struct TZiffern {
  uint64_t Ganz = 0;
  int Exponent = 0;
};

// Powers of ten that a double holds exactly.
constexpr double ExakteZehnerpotenz[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int GroessteExaktePotenz = 22;

// betrag * 10^k, correctly rounded (one rounding: a product or quotient by an
// exact power); false when 10^|k| is not exact.
bool skaliere(double betrag, int k, double& ergebnis) {
  if (k > GroessteExaktePotenz || k < -GroessteExaktePotenz) return false;
  ergebnis = k >= 0 ? betrag * ExakteZehnerpotenz[k] : betrag / ExakteZehnerpotenz[-k];
  return true;
}

// The quick way for up to 15 digits: the value scaled to `stellen` digits
// before the point, m = betrag * 10^(stellen - 1 - e), is off the exact
// product by at most half a unit of its last place. Every midpoint n + 0.5
// between two integers below 10^15 lies on the grid of doubles there, so a
// scaled value that is not itself a midpoint lies on the same side of every
// midpoint as the exact product, and rounding it rounds the exact value.
// False where it cannot decide (a value on a midpoint, a power of ten that a
// double does not hold); then the exact expansion decides.
template <typename TStellen>
bool schnelleZiffern(double betrag, TStellen stellen, TZiffern& z) {
  if (stellen > 15 || betrag < std::numeric_limits<double>::min()) return false;
  const double untergrenze = ExakteZehnerpotenz[stellen - 1];
  const double obergrenze = ExakteZehnerpotenz[stellen];
  // The decimal exponent estimated from the binary one b: (b * 78913) >> 18
  // is floor(b log10 2), and the value's own exponent is that or one more.
  const int binaer = static_cast<int>(std::bit_cast<uint64_t>(betrag) >> 52) - 1023;
  int exponent = (binaer * 78913) >> 18;
  double m = 0;
  if (!skaliere(betrag, stellen - 1 - exponent, m)) return false;
  // At exactly a bound both neighbouring exponents round to the same text.
  if (m > obergrenze) {
    ++exponent;
    if (!skaliere(betrag, stellen - 1 - exponent, m)) return false;
  } else if (m < untergrenze) {
    --exponent;
    if (!skaliere(betrag, stellen - 1 - exponent, m)) return false;
  }
  if (m > obergrenze || m < untergrenze) return false;
  // m is positive and below 2^63: truncation is floor, and the signed
  // conversions are single instructions.
  auto ganz = static_cast<int64_t>(m);
  const double mitte = static_cast<double>(ganz) + 0.5;
  if (m == mitte) return false;
  if (m > mitte) ++ganz;
  if (static_cast<double>(ganz) >= obergrenze) {
    ganz = static_cast<int64_t>(untergrenze);
    ++exponent;
  }
  z.Ganz = static_cast<uint64_t>(ganz);
  z.Exponent = exponent;
  return true;
}

// The exact way: std::to_chars expands the binary value. Rarely taken, and
// kept apart so as not to burden the quick way.
[[gnu::noinline]] TZiffern genaueZiffern(double betrag, int stellen) {
  char puffer[64];
  const auto res = std::to_chars(puffer, puffer + sizeof puffer, betrag, std::chars_format::scientific, stellen - 1);
  // "d[.ddd]e±xx"
  TZiffern z;
  const char* p = puffer;
  for (; p < res.ptr && *p != 'e'; ++p)
    if (*p != '.') z.Ganz = z.Ganz * 10 + static_cast<uint64_t>(*p - '0');
  ++p;
  if (p < res.ptr && *p == '+') ++p;
  std::from_chars(p, res.ptr, z.Exponent);
  return z;
}

template <typename TStellen>
TZiffern signifikanteZiffern(double betrag, TStellen stellen) {
  TZiffern z;
  if (!schnelleZiffern(betrag, stellen, z)) z = genaueZiffern(betrag, stellen);
  return z;
}

// The texts of 0 to 10^N - 1 with N digits (N = 2 or 3), each in the low
// bytes of a little-endian word, first digit first, whose top byte counts
// the digits up to the last one that is not 0 (none for 0).
template <int N>
constexpr auto ZiffernWoerter = [] {
  constexpr int anzahl = N == 2 ? 100 : 1000;
  std::array<uint32_t, anzahl> woerter{};
  for (int i = 0; i < anzahl; ++i) {
    uint32_t wort = 0;
    uint32_t bedeutend = 0;
    for (int stelle = 0, rest = i; stelle < N; ++stelle, rest /= 10) {
      const int ziffer = rest % 10;
      wort |= static_cast<uint32_t>('0' + ziffer) << (8 * (N - 1 - stelle));
      if (ziffer != 0 && bedeutend == 0) bedeutend = static_cast<uint32_t>(N - stelle);
    }
    woerter[static_cast<size_t>(i)] = wort | bedeutend << 24;
  }
  return woerter;
}();

// The pieces of a number text are copied a fixed Stueck bytes at a time, of
// which only the first ones count; so no copy depends on a length.
constexpr size_t Stueck = 24;
char* haengeAn(char* p, const char* von, int anzahl) {
  std::memcpy(p, von, Stueck);
  return p + anzahl;
}
constexpr char Nullen[Stueck + 1] = "000000000000000000000000";

// The digits of a value as text, with room behind them to copy a piece from
// any of them; `Anzahl` counts them up to the last one that is not 0.
struct TZiffernText {
  char Zeichen[2 * Stueck] = {};
  int Anzahl = 0;
};

// Writes the `anzahl` digits of `ganz` at p, two at a time from the right.
template <typename TGanz, typename TStellen>
void schreibeZiffern(char* p, TGanz ganz, TStellen anzahl) {
  int i = anzahl;
  for (; i >= 2; i -= 2) {
    std::memcpy(p + i - 2, &ZiffernWoerter<2>[static_cast<size_t>(ganz % 100)], 2);
    ganz /= 100;
  }
  if (i == 1) p[0] = static_cast<char>('0' + ganz);
}

template <typename TStellen>
TZiffernText ziffernText(uint64_t ganz, TStellen stellen) {
  TZiffernText t;
  // Up to nine digits in 32 bits, which divide more cheaply.
  if (stellen <= 9) schreibeZiffern(t.Zeichen, static_cast<uint32_t>(ganz), stellen);
  else schreibeZiffern(t.Zeichen, ganz, stellen);
  t.Anzahl = stellen;
  while (t.Anzahl > 1 && t.Zeichen[t.Anzahl - 1] == '0') --t.Anzahl;
  return t;
}

// NAN, INF and -INF.
[[gnu::noinline]] char* schreibeNichtEndlich(char* p, double wert) {
  if (std::isnan(wert)) return std::copy_n("NAN", 3, p);
  return wert < 0 ? std::copy_n("-INF", 4, p) : std::copy_n("INF", 3, p);
}

// The digits with an exponent: "1.5E20", "1E-6". Kept apart from the fixed
// notation of most values.
[[gnu::noinline]] char* schreibeMitExponent(char* p, const TZiffernText& t, int exponent, char dezimal) {
  *p++ = t.Zeichen[0];
  if (t.Anzahl > 1) {
    *p++ = dezimal;
    p = haengeAn(p, t.Zeichen + 1, t.Anzahl - 1);
  }
  *p++ = 'E';
  return std::to_chars(p, p + 5, exponent).ptr;
}

// The general format of a finite value other than 0 with 1 to 18 digits.
template <typename TStellen>
char* schreibeAllgemein(char* p, double wert, char dezimal, TStellen stellen) {
  const TZiffern z = signifikanteZiffern(std::fabs(wert), stellen);
  const TZiffernText t = ziffernText(z.Ganz, stellen);
  const int exponent = z.Exponent;
  // At most a sign, 18 digits, the separator and either five zeros or an
  // exponent; a piece copied from the text's end reaches Stueck bytes on.
  static_assert(ZahlAllgemeinLaenge >= 2 + 18 + Stueck);
  if (wert < 0) *p++ = '-';
  if (exponent >= stellen || exponent < -5) return schreibeMitExponent(p, t, exponent, dezimal);
  if (exponent < 0) {
    *p++ = '0';
    *p++ = dezimal;
    p = haengeAn(p, Nullen, -exponent - 1);
    return haengeAn(p, t.Zeichen, t.Anzahl);
  }
  // The digits before the point, zeros at their end included.
  const int vorne = exponent + 1;
  p = haengeAn(p, t.Zeichen, vorne);
  if (t.Anzahl <= vorne) return p;
  *p++ = dezimal;
  return haengeAn(p, t.Zeichen + vorne, t.Anzahl - vorne);
}

// 0 and -0, and the values that are no number: true when written.
inline bool schreibeBesondere(char*& p, double wert) {
  const uint64_t bits = std::bit_cast<uint64_t>(wert);
  if ((bits << 1) == 0) {  // 0 and -0
    *p++ = '0';
    return true;
  }
  if ((~bits & 0x7ff0000000000000) == 0) {
    p = schreibeNichtEndlich(p, wert);
    return true;
  }
  return false;
}

// Five digits as text in the low bytes of a little-endian word (the bytes
// behind them are no part of it), and their count up to the last one that
// is not 0.
struct TFuenfZiffern {
  uint64_t Text;
  int Anzahl;
};

// The text of 10000 to 99999: its first two digits and its last three, each
// from a table.
inline TFuenfZiffern fuenfZiffern(uint32_t ganz) {
  static_assert(std::endian::native == std::endian::little);
  const uint32_t vorne = ganz / 1000;
  const uint32_t paar = ZiffernWoerter<2>[vorne];
  const uint32_t tripel = ZiffernWoerter<3>[ganz - vorne * 1000];
  const auto hinten = static_cast<int>(tripel >> 24);
  // The last three digits' count lands behind the fifth digit, where the
  // text ends.
  return {uint64_t{paar & 0xffff} | uint64_t{tripel} << 16, hinten != 0 ? 2 + hinten : static_cast<int>(paar >> 24)};
}

// Five digits with an exponent of -5 to 4 in fixed notation: each piece of
// the text is one store of a word, the separator goes in by shifts.
inline char* schreibeFuenfFest(char* p, TFuenfZiffern t, int exponent, char dezimal) {
  const auto trenner = uint64_t{static_cast<uint8_t>(dezimal)};
  if (exponent < 0) {
    // "0", the separator and the zeros behind it, then the digits.
    const uint64_t kopf = (0x3030303030303030 & ~uint64_t{0xff00}) | trenner << 8;
    std::memcpy(p, &kopf, sizeof kopf);
    p += 1 - exponent;
    std::memcpy(p, &t.Text, sizeof t.Text);
    return p + t.Anzahl;
  }
  // The digits before the point, zeros at their end included, then the
  // separator and the rest; with no digit behind the point it is left off.
  const auto vorne = static_cast<unsigned>(exponent + 1);
  const unsigned stelle = 8 * vorne;
  const uint64_t kopf = t.Text & ((uint64_t{1} << stelle) - 1);
  const uint64_t zeichen = kopf | trenner << stelle | (t.Text - kopf) << 8;
  std::memcpy(p, &zeichen, sizeof zeichen);
  const auto anzahl = static_cast<unsigned>(t.Anzahl);
  return p + (anzahl <= vorne ? vorne : anzahl + 1);
}

// 0 and -0, the values that are no number, and the finite ones the quick
// way below leaves: the general format's way with five digits.
[[gnu::noinline]] char* schreibeFuenfSelten(char* p, double wert, char dezimal) {
  if (schreibeBesondere(p, wert)) return p;
  const TZiffern z = signifikanteZiffern(std::fabs(wert), std::integral_constant<int, 5>{});
  const TFuenfZiffern t = fuenfZiffern(static_cast<uint32_t>(z.Ganz));
  if (wert < 0) *p++ = '-';
  if (z.Exponent >= 5 || z.Exponent < -5) {
    TZiffernText text;
    std::memcpy(text.Zeichen, &t.Text, sizeof t.Text);
    text.Anzahl = t.Anzahl;
    return schreibeMitExponent(p, text, z.Exponent, dezimal);
  }
  return schreibeFuenfFest(p, t, z.Exponent, dezimal);
}

// For the binary exponents of the quick way, from -16 to 13: the decimal
// exponent e of a value's first digit or one less, floor(b log10 2), and
// 10^(4 - e) and 10^(3 - e), which scale a value to five digits before the
// point in either case. The values of these binary exponents, 2^-16 to
// below 2^14, have a first digit's exponent of -5 to 4.
struct TFuenfBinade {
  double Skala = 1;
  double SkalaDanach = 1;
  int Exponent = 0;
};
constexpr int FuenfBinaerVon = -16;
constexpr auto FuenfBinaden = [] {
  std::array<TFuenfBinade, 30> binaden{};
  for (int i = 0; i < 30; ++i) {
    TFuenfBinade& b = binaden[static_cast<size_t>(i)];
    b.Exponent = ((FuenfBinaerVon + i) * 78913) >> 18;
    for (int k = 0; k < 3 - b.Exponent; ++k) b.SkalaDanach *= 10;
    b.Skala = b.SkalaDanach * 10;
  }
  return binaden;
}();

}  // namespace

// The rows' values, nearly all of fixed notation, by the quick way of
// schnelleZiffern with the scaling and the exponent from a table by the
// binary exponent: no range to check but the table's, and the digits' text
// from two lookups.
char* SchreibeZahlFuenfStellen(char* p, double wert, char dezimal) {
  const uint64_t bits = std::bit_cast<uint64_t>(wert);
  const auto binade = static_cast<uint32_t>((bits >> 52) & 0x7ff) - uint32_t{1023 + FuenfBinaerVon};
  if (binade >= FuenfBinaden.size()) return schreibeFuenfSelten(p, wert, dezimal);
  const TFuenfBinade& b = FuenfBinaden[binade];
  const double betrag = std::bit_cast<double>(bits & ~(uint64_t{1} << 63));
  int exponent = b.Exponent;
  double m = betrag * b.Skala;
  // At exactly 10^5 both exponents round to the same text.
  if (m > 1e5) {
    ++exponent;
    m = betrag * b.SkalaDanach;
  }
  // m is below 2^18, so m + 0.5 is exact; it is a whole number where m lies
  // on a midpoint, which the exact value decides.
  const double aufgerundet = m + 0.5;
  auto ganz = static_cast<int32_t>(aufgerundet);
  if (static_cast<double>(ganz) == aufgerundet) return schreibeFuenfSelten(p, wert, dezimal);
  if (ganz == 100000) {
    ganz = 10000;
    ++exponent;
  }
  *p = '-';
  p += bits >> 63;
  return schreibeFuenfFest(p, fuenfZiffern(static_cast<uint32_t>(ganz)), exponent, dezimal);
}

namespace {

// Any other number of digits, kept apart from the rows' five.
[[gnu::noinline]] char* schreibeAllgemeinMitStellen(char* p, double wert, char dezimal, int stellen) {
  return schreibeAllgemein(p, wert, dezimal, std::clamp(stellen, 1, 18));
}

}  // namespace

char* SchreibeZahlAllgemein(char* p, double wert, char dezimal, int stellen) {
  if (stellen == 5) return SchreibeZahlFuenfStellen(p, wert, dezimal);
  if (schreibeBesondere(p, wert)) return p;
  return schreibeAllgemeinMitStellen(p, wert, dezimal, stellen);
}

std::string ZahlAllgemein(double wert, char dezimal, int stellen) {
  char puffer[ZahlAllgemeinLaenge];
  return std::string(puffer, SchreibeZahlAllgemein(puffer, wert, dezimal, stellen));
}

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

namespace {

// The decimal magnitude of a number text from_chars took whole: above 0 for
// numbers of 1 and more, counted from the first significant digit.
int64_t Groessenordnung(std::string_view zahl) {
  const size_t e = zahl.find_first_of("eE");
  int64_t exponent = 0;
  if (e != std::string_view::npos) {
    for (char c : zahl.substr(e + 1))
      if (c >= '0' && c <= '9' && exponent < 1000000) exponent = exponent * 10 + (c - '0');
    if (zahl.substr(e + 1).starts_with('-')) exponent = -exponent;
  }
  int64_t groesse = 0;
  bool punkt = false, signifikant = false;
  for (char c : zahl.substr(0, e)) {
    if (c == '.') punkt = true;
    if (c < '0' || c > '9') continue;
    signifikant = signifikant || c != '0';
    if (!punkt && signifikant) ++groesse;
    if (punkt && !signifikant) --groesse;
  }
  return groesse + exponent;
}

}  // namespace

bool LiesZahlGanz(std::string_view text, char dezimal, double& wert) {
  return LiesZahlGanzImBereich(text, dezimal, wert) == TZahlLesung::Zahl;
}

TZahlLesung LiesZahlGanzImBereich(std::string_view text, char dezimal, double& wert) {
  if (text.empty() || text.size() > 200) return TZahlLesung::Keine;
  char puffer[208];
  size_t n = 0;
  size_t i = 0;
  if (text[0] == '+') {  // from_chars takes only a minus sign
    ++i;
    if (text.size() > 1 && (text[1] == '+' || text[1] == '-')) return TZahlLesung::Keine;
  }
  bool ziffer = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == dezimal)
      c = '.';
    else if (c == '.' || !(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return TZahlLesung::Keine;
    ziffer = ziffer || std::isdigit(static_cast<unsigned char>(c));
    puffer[n++] = c;
  }
  if (!ziffer) return TZahlLesung::Keine;
  double ergebnis = 0.0;
  const auto res = std::from_chars(puffer, puffer + n, ergebnis, std::chars_format::general);
  if (res.ptr != puffer + n) return TZahlLesung::Keine;
  if (res.ec == std::errc::result_out_of_range)
    return Groessenordnung(std::string_view(puffer, n)) > 0 ? TZahlLesung::Ueberlauf : TZahlLesung::Unterlauf;
  if (res.ec != std::errc()) return TZahlLesung::Keine;
  wert = ergebnis;
  return TZahlLesung::Zahl;
}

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
