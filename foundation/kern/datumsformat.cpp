#include "foundation/kern/datumsformat.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>

#include "foundation/kern/stringfunktionen.h"

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr sys_days Nullpunkt = sys_days{year{1899} / 12 / 30};
constexpr int64_t ErsterTag = (sys_days{year{1} / 1 / 1} - Nullpunkt).count();
constexpr int64_t NachLetztemTag = (sys_days{year{10000} / 1 / 1} - Nullpunkt).count();
constexpr int64_t MillisekundenProTag = 86'400'000;

struct TKalenderzeit {
  int jahr = 0, monat = 0, tag = 0;
  int stunde = 0, minute = 0, sekunde = 0;
};

// The calendar fields of a date-time value. As in Delphi, the whole part is
// the day and the fraction, taken without its sign, the time of that day.
bool zerlege(double wert, TKalenderzeit& z) {
  if (!std::isfinite(wert) || wert < static_cast<double>(ErsterTag) || wert >= static_cast<double>(NachLetztemTag))
    return false;
  const double ganz = std::trunc(wert);
  int64_t tage = static_cast<int64_t>(ganz);
  int64_t ms = std::llround(std::fabs(wert - ganz) * static_cast<double>(MillisekundenProTag));
  if (ms >= MillisekundenProTag) {  // rounded up to midnight
    ms -= MillisekundenProTag;
    ++tage;
  }
  if (tage >= NachLetztemTag) return false;
  const year_month_day datum{Nullpunkt + days{tage}};
  z.jahr = static_cast<int>(datum.year());
  z.monat = static_cast<int>(static_cast<unsigned>(datum.month()));
  z.tag = static_cast<int>(static_cast<unsigned>(datum.day()));
  const int64_t sekunden = ms / 1000;
  z.stunde = static_cast<int>(sekunden / 3600);
  z.minute = static_cast<int>(sekunden / 60 % 60);
  z.sekunde = static_cast<int>(sekunden % 60);
  return true;
}

// Appends the number with at least `stellen` digits, padded with zeros.
void zahl(std::string& text, int wert, size_t stellen) {
  const std::string ziffern = std::to_string(wert);
  if (ziffern.size() < stellen) text.append(stellen - ziffern.size(), '0');
  text += ziffern;
}

std::array<std::string, 12>& monatsnamen() {
  static std::array<std::string, 12> namen = [] {
    std::array<std::string, 12> n;
    for (int monat = 1; monat <= 12; ++monat) MonatsKuerzel(monat, n[static_cast<size_t>(monat - 1)]);
    return n;
  }();
  return namen;
}

bool istMusterbuchstabe(char c) { return c == 'D' || c == 'M' || c == 'Y' || c == 'H' || c == 'N' || c == 'S'; }

}  // namespace

std::string DatumZeitText(std::string_view muster, double datumZeit, const TZahlenformat& format) {
  TKalenderzeit z;
  if (!zerlege(datumZeit, z)) return {};
  std::string text;
  char letzterBuchstabe = 0;  // upper case; decides whether M means the minute
  size_t i = 0;
  while (i < muster.size()) {
    const char c = muster[i];
    if (c == '\'' || c == '"') {  // quoted text, up to the closing quote or the end
      const size_t ende = muster.find(c, i + 1);
      const size_t stop = ende == std::string_view::npos ? muster.size() : ende;
      text.append(muster.substr(i + 1, stop - i - 1));
      i = stop == muster.size() ? stop : stop + 1;
      continue;
    }
    char zeichen = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!istMusterbuchstabe(zeichen)) {
      if (std::isalpha(static_cast<unsigned char>(c))) letzterBuchstabe = zeichen;
      text += c == '/' ? format.Datumstrenner : c == ':' ? format.Zeittrenner : c;
      ++i;
      continue;
    }
    size_t anzahl = 1;
    while (i + anzahl < muster.size() &&
           std::toupper(static_cast<unsigned char>(muster[i + anzahl])) == static_cast<unsigned char>(zeichen))
      ++anzahl;
    i += anzahl;
    if (zeichen == 'M' && letzterBuchstabe == 'H') zeichen = 'N';
    letzterBuchstabe = zeichen;
    const size_t stellen = anzahl >= 2 ? 2 : 1;
    switch (zeichen) {
      case 'D':
        zahl(text, z.tag, stellen);
        break;
      case 'M':
        if (anzahl >= 3)
          text += KurzeMonatsnamen()[static_cast<size_t>(z.monat - 1)];
        else
          zahl(text, z.monat, stellen);
        break;
      case 'Y':
        if (anzahl <= 2)
          zahl(text, z.jahr % 100, 2);
        else
          zahl(text, z.jahr, 4);
        break;
      case 'H':
        zahl(text, z.stunde, stellen);
        break;
      case 'N':
        zahl(text, z.minute, stellen);
        break;
      case 'S':
        zahl(text, z.sekunde, stellen);
        break;
    }
  }
  return text;
}

std::string DatumZeitText(std::string_view muster, double datumZeit) {
  return DatumZeitText(muster, datumZeit, Zahlenformat());
}

std::string TagMonatMuster(std::string_view muster) {
  const auto istJahr = [](char c) { return c == 'y' || c == 'Y'; };
  std::string ergebnis;
  char zitat = 0;
  for (size_t i = 0; i < muster.size(); ++i) {
    const char c = muster[i];
    if (zitat != 0) {
      if (c == zitat) zitat = 0;
    } else if (c == '\'' || c == '"') {
      zitat = c;
    } else if (istJahr(c)) {
      while (i + 1 < muster.size() && istJahr(muster[i + 1])) ++i;
      const bool amAnfang = ergebnis.empty();
      if (amAnfang && i + 1 < muster.size() && !std::isalpha(static_cast<unsigned char>(muster[i + 1]))) ++i;
      if (!amAnfang && !ergebnis.empty() && ergebnis.back() != '.' &&
          !std::isalpha(static_cast<unsigned char>(ergebnis.back())))
        ergebnis.pop_back();
      continue;
    }
    ergebnis += c;
  }
  return ergebnis;
}

const std::array<std::string, 12>& KurzeMonatsnamen() { return monatsnamen(); }

void SetzeKurzeMonatsnamen(const std::array<std::string, 12>& namen) { monatsnamen() = namen; }
