#include "foundation/kern/formatierung.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "foundation/kern/zahlenformat.h"

namespace {

[[noreturn]] void ungueltig(std::string_view format) {
  throw std::invalid_argument("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

// Inserts thousands separators into the integer part of a fixed-point text.
std::string mitTausendern(const std::string& text, char dezimal, char tausender) {
  size_t ende = text.find(dezimal);
  if (ende == std::string::npos) ende = text.size();
  const size_t anfang = (!text.empty() && text[0] == '-') ? 1 : 0;
  std::string ergebnis = text.substr(ende);
  for (size_t i = ende, n = 0; i > anfang; --i, ++n) {
    if (n > 0 && n % 3 == 0) ergebnis.insert(ergebnis.begin(), tausender);
    ergebnis.insert(ergebnis.begin(), text[i - 1]);
  }
  return text.substr(0, anfang) + ergebnis;
}

// Scientific notation as the message texts expect it: `stellen` digits in all,
// then "E", the sign and at least three exponent digits.
std::string wissenschaftlich(double wert, int stellen, char dezimal) {
  if (std::isnan(wert) || std::isinf(wert)) return ZahlAllgemein(wert, dezimal);
  stellen = std::max(1, std::min(stellen, 18));
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*E", stellen - 1, wert);
  std::string text(puffer);
  const size_t e = text.find('E');
  std::string exponent = text.substr(e + 2);
  while (exponent.size() < 3) exponent.insert(exponent.begin(), '0');
  std::string mantisse = text.substr(0, e);
  const size_t punkt = mantisse.find('.');
  if (punkt != std::string::npos) mantisse[punkt] = dezimal;
  return mantisse + "E" + text[e + 1] + exponent;
}

// One specifier of a format text: the argument it takes and how.
struct TAngabe {
  size_t argument = 0;
  bool links = false;
  int breite = 0;
  int praezision = -1;
  char typ = 0;  // lower case
};

// Reads the specifier after the '%' at format[i] (not "%%"); `i` ends on its
// type character and `naechstes` names the argument after it.
TAngabe liesAngabe(std::string_view format, size_t& i, size_t& naechstes) {
  if (++i >= format.size()) ungueltig(format);
  auto zahlLesen = [&](int& ziel) {
    bool gelesen = false;
    ziel = 0;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) {
      ziel = ziel * 10 + (format[i++] - '0');
      if (ziel > 10000) ungueltig(format);
      gelesen = true;
    }
    return gelesen;
  };
  TAngabe angabe;
  int zahl = 0;
  bool hatZahl = zahlLesen(zahl);
  if (hatZahl && i < format.size() && format[i] == ':') {  // argument index
    naechstes = static_cast<size_t>(zahl);
    ++i;
    hatZahl = false;
  }
  angabe.links = i < format.size() && format[i] == '-';
  if (angabe.links) ++i;
  if (!hatZahl) zahlLesen(angabe.breite);
  else angabe.breite = zahl;
  if (i < format.size() && format[i] == '.') {
    ++i;
    zahlLesen(angabe.praezision);
  }
  if (i >= format.size()) ungueltig(format);
  angabe.argument = naechstes++;
  angabe.typ = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i])));
  return angabe;
}

bool istDoppeltesProzent(std::string_view format, size_t i) { return i + 1 < format.size() && format[i + 1] == '%'; }

}  // namespace

std::string Format(std::string_view format, std::span<const TFormatArg> argumente) {
  std::string ergebnis;
  size_t naechstes = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      ergebnis += format[i];
      continue;
    }
    if (istDoppeltesProzent(format, i)) {
      ergebnis += '%';
      ++i;
      continue;
    }
    const TAngabe angabe = liesAngabe(format, i, naechstes);
    if (angabe.argument >= argumente.size()) ungueltig(format);
    const TFormatArg& arg = argumente[angabe.argument];
    const char typ = angabe.typ;
    const bool links = angabe.links;
    const int breite = angabe.breite;
    const int praezision = angabe.praezision;
    const TZahlenformat& zf = Zahlenformat();
    std::string teil;
    switch (typ) {
      case 'd':
      case 'u':
      case 'x': {
        if (arg.art() != TFormatArg::Art::Ganzzahl) ungueltig(format);
        int64_t wert = arg.ganzzahl();
        const bool negativ = typ == 'd' && wert < 0;
        std::string ziffern;
        if (typ == 'x') {
          char puffer[32];
          std::snprintf(puffer, sizeof puffer, "%llX", static_cast<unsigned long long>(wert));
          ziffern = puffer;
        } else if (typ == 'u') {
          ziffern = std::to_string(static_cast<uint64_t>(wert));
        } else {
          ziffern = std::to_string(negativ ? -(wert + 1) + 1ull : static_cast<uint64_t>(wert));
        }
        if (praezision > 0 && ziffern.size() < static_cast<size_t>(praezision))
          ziffern.insert(0, static_cast<size_t>(praezision) - ziffern.size(), '0');
        teil = (negativ ? "-" : "") + ziffern;
        break;
      }
      case 'f':
      case 'n':
      case 'e':
      case 'g': {
        double wert = 0.0;
        if (arg.art() == TFormatArg::Art::Zahl) wert = arg.zahl();
        else if (arg.art() == TFormatArg::Art::Ganzzahl) wert = static_cast<double>(arg.ganzzahl());
        else ungueltig(format);
        if (typ == 'f' || typ == 'n') {
          teil = ZahlFest(wert, praezision < 0 ? 2 : praezision, zf.Dezimaltrenner);
          if (typ == 'n') teil = mitTausendern(teil, zf.Dezimaltrenner, zf.Tausendertrenner);
        } else if (typ == 'e') {
          teil = wissenschaftlich(wert, praezision < 0 ? 15 : praezision, zf.Dezimaltrenner);
        } else {
          teil = ZahlAllgemein(wert, zf.Dezimaltrenner, praezision < 0 ? 15 : praezision);
        }
        break;
      }
      case 's':
        if (arg.art() != TFormatArg::Art::Text) ungueltig(format);
        teil = arg.text();
        if (praezision >= 0 && teil.size() > static_cast<size_t>(praezision)) teil.resize(static_cast<size_t>(praezision));
        break;
      default:
        ungueltig(format);
    }
    if (teil.size() < static_cast<size_t>(breite)) {
      const std::string fuellung(static_cast<size_t>(breite) - teil.size(), ' ');
      teil = links ? teil + fuellung : fuellung + teil;
    }
    ergebnis += teil;
  }
  return ergebnis;
}

bool UebersetzungPasstZuFormat(std::string_view vorlage, std::string_view uebersetzung) {
  // The arguments the original takes, by kind; a text that is no format
  // text with arguments is never formatted with any.
  std::vector<TFormatArg> argumente;
  std::vector<bool> belegt;
  try {
    size_t naechstes = 0;
    for (size_t i = 0; i < vorlage.size(); ++i) {
      if (vorlage[i] != '%') continue;
      if (istDoppeltesProzent(vorlage, i)) {
        ++i;
        continue;
      }
      const TAngabe angabe = liesAngabe(vorlage, i, naechstes);
      if (angabe.argument >= argumente.size()) {
        argumente.resize(angabe.argument + 1, TFormatArg(""));
        belegt.resize(angabe.argument + 1, false);
      }
      TFormatArg arg("");
      switch (angabe.typ) {
        case 'd': case 'u': case 'x': arg = TFormatArg(int64_t{1}); break;
        case 'f': case 'n': case 'e': case 'g': arg = TFormatArg(1.0); break;
        case 's': break;
        default: return true;
      }
      if (belegt[angabe.argument] && arg.art() != argumente[angabe.argument].art()) return true;
      argumente[angabe.argument] = arg;
      belegt[angabe.argument] = true;
    }
  } catch (const std::invalid_argument&) {
    return true;
  }
  if (argumente.empty()) return true;
  try {
    (void)Format(uebersetzung, argumente);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}
