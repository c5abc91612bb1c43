#include "foundation/kern/stringfunktionen.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "foundation/kern/formatierung.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

bool istLeer(char c) { return static_cast<unsigned char>(c) <= ' '; }

char gross(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

size_t findeOhneGross(std::string_view text, std::string_view suche, size_t ab) {
  if (suche.empty() || text.size() < suche.size()) return std::string_view::npos;
  for (size_t i = ab; i + suche.size() <= text.size(); ++i) {
    size_t k = 0;
    while (k < suche.size() && gross(text[i + k]) == gross(suche[k])) ++k;
    if (k == suche.size()) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string Trim(std::string_view text) {
  size_t a = 0, e = text.size();
  while (a < e && istLeer(text[a])) ++a;
  while (e > a && istLeer(text[e - 1])) --e;
  return std::string(text.substr(a, e - a));
}

std::string OhneFuehrendeLeerzeichen(std::string_view text) {
  size_t a = 0;
  while (a < text.size() && text[a] == ' ') ++a;
  return std::string(text.substr(a));
}

std::string Grossbuchstaben(std::string_view text) {
  std::string ergebnis(text);
  for (char& c : ergebnis) c = gross(c);
  return ergebnis;
}

std::string Utf8Grossbuchstaben(std::string_view text) {
  std::string ergebnis(text);
  for (size_t i = 0; i < ergebnis.size(); ++i) {
    const auto c = static_cast<unsigned char>(ergebnis[i]);
    if (c < 0x80) {
      ergebnis[i] = gross(ergebnis[i]);
    } else if (c == 0xC3 && i + 1 < ergebnis.size()) {
      // U+00E0..U+00FE are the small letters of U+00C0..U+00DE, except the
      // division sign U+00F7; their second byte is 0xA0..0xBE.
      const auto folge = static_cast<unsigned char>(ergebnis[i + 1]);
      if (folge >= 0xA0 && folge <= 0xBE && folge != 0xB7) ergebnis[i + 1] = static_cast<char>(folge - 0x20);
      ++i;
    }
  }
  return ergebnis;
}

bool GleichOhneGross(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return gross(x) == gross(y); });
}

std::string Utf8Anfang(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return std::string(text);
  size_t ende = bytes;
  while (ende > 0 && (static_cast<unsigned char>(text[ende]) & 0xC0) == 0x80) --ende;
  return std::string(text.substr(0, ende));
}

std::string Utf8ErsteZeichen(std::string_view text, size_t zeichen) {
  size_t anfaenge = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool folgebyte = (static_cast<uint8_t>(text[i]) & 0xC0) == 0x80;
    if (!folgebyte && anfaenge++ == zeichen) return std::string(text.substr(0, i));
  }
  return std::string(text);
}

std::string OhneSteuerzeichen(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<uint8_t>(text[i]);
    const bool c1 = c == 0xC2 && i + 1 < text.size() && static_cast<uint8_t>(text[i + 1]) >= 0x80 &&
                    static_cast<uint8_t>(text[i + 1]) <= 0x9F;
    if (c1) {
      ++i;
      continue;
    }
    const bool zeilenende = c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
    if ((c < 0x20 && c != '\t' && !zeilenende) || c == 0x7F) continue;
    ergebnis += text[i];
  }
  return ergebnis;
}

bool LiesGanzzahl(std::string_view text, int32_t& wert) {
  size_t i = 0;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  if (i >= text.size()) return false;
  int64_t summe = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    summe = summe * 10 + (text[i] - '0');
    if (summe > 2147483648LL) return false;
  }
  if (negativ) summe = -summe;
  if (summe > INT32_MAX) return false;
  wert = static_cast<int32_t>(summe);
  return true;
}

bool SchneideFeld(std::string& text, int n, char trenner) {
  for (int i = 1; i < n; ++i) {
    const size_t pos = text.find(trenner);
    if (pos == std::string::npos) {
      text.clear();
      return false;
    }
    text.erase(0, pos + 1);
  }
  const size_t pos = text.find(trenner);
  if (pos != std::string::npos) text.resize(pos);
  return true;
}

bool SchneideFeldKurz(std::string& text, size_t maxLaenge, int n, char trenner) {
  if (text.size() > 255) text.resize(255);
  const bool ok = SchneideFeld(text, n, trenner);
  if (text.size() > std::min<size_t>(maxLaenge, 255)) text.resize(std::min<size_t>(maxLaenge, 255));
  return ok;
}

std::string LiesFeld(std::string_view zeile, int n, char trenner) {
  std::string text(zeile);
  SchneideFeld(text, n, trenner);
  return text;
}

int32_t LiesFeldInt(std::string_view zeile, int n, char trenner) {
  int32_t wert = 0;
  return LiesGanzzahl(Trim(LiesFeld(zeile, n, trenner)), wert) ? wert : 0;
}

double LiesFeldZahl(std::string_view zeile, int n, char trenner) {
  try {
    return TextZuZahl(LiesFeld(zeile, n, trenner));
  } catch (const Enub_StrToFloatError&) {
    return 0.0;
  }
}

int AnzahlFelder(std::string_view zeile, char trenner) {
  return 1 + static_cast<int>(std::count(zeile.begin(), zeile.end(), trenner));
}

int FeldNummer(std::string_view zeile, std::string_view text, char trenner) {
  const size_t pos = zeile.find(text);
  if (pos == std::string_view::npos) return 0;
  return AnzahlFelder(zeile.substr(0, pos), trenner);
}

std::vector<std::string> ZerlegeString(std::string_view text, char trenner) {
  std::vector<std::string> teile;
  size_t anfang = 0;
  for (size_t pos = text.find(trenner); pos != std::string_view::npos; pos = text.find(trenner, anfang)) {
    teile.emplace_back(text.substr(anfang, pos - anfang));
    anfang = pos + 1;
  }
  teile.emplace_back(text.substr(anfang));
  return teile;
}

std::string ErsetzeAlle(std::string text, std::string_view suche, std::string_view ersatz) {
  if (suche.empty()) return text;
  std::string ergebnis;
  size_t ab = 0;
  for (size_t pos = findeOhneGross(text, suche, 0); pos != std::string_view::npos;
       pos = findeOhneGross(text, suche, ab)) {
    ergebnis.append(text, ab, pos - ab);
    ergebnis += ersatz;
    ab = pos + suche.size();
  }
  ergebnis.append(text, ab);
  return ergebnis;
}

std::string EscapeAmpersand(std::string_view text) { return ErsetzeAlle(std::string(text), "&", "&&"); }

bool GleichOhneZeichen(std::string_view a, std::string_view b, char zeichen) {
  std::string x(a), y(b);
  x.erase(std::remove(x.begin(), x.end(), zeichen), x.end());
  y.erase(std::remove(y.begin(), y.end(), zeichen), y.end());
  return GleichOhneGross(x, y);
}

double TextZuZahl(std::string_view text) {
  const auto erlaubt = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == ',' || c == '.' || c == 'E' ||
           c == 'e';
  };
  if (!std::all_of(text.begin(), text.end(), erlaubt)) return 0.0;
  const char dezimal = Zahlenformat().Dezimaltrenner;
  std::string kopie(text);
  const char anderer = dezimal == ',' ? '.' : ',';
  const size_t pos = kopie.find(anderer);
  if (pos != std::string::npos) kopie[pos] = dezimal;
  if (Trim(kopie).empty()) return 0.0;
  double wert = 0.0;
  if (!LiesZahlGanz(kopie, dezimal, wert))
    throw Enub_StrToFloatError(Format(_("%s kann nicht als Zahl interpretiert werden"), {kopie}));
  return wert;
}

double ValZahl(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double wert = 0.0;
  const size_t gelesen = LiesZahlAnfang(text, wert);
  return gelesen == text.size() && gelesen > 0 ? wert : 0.0;
}

void LiesZahlLokal(std::string_view text, double& wert, int& fehlerPosition) {
  const TZahlenformat& zf = Zahlenformat();
  std::string kopie = Trim(text);
  if (kopie.empty()) kopie = "0";
  kopie.erase(std::remove(kopie.begin(), kopie.end(), zf.Tausendertrenner), kopie.end());
  std::replace(kopie.begin(), kopie.end(), zf.Dezimaltrenner, '.');
  double gelesenerWert = 0.0;
  const size_t gelesen = LiesZahlAnfang(kopie, gelesenerWert);
  if (gelesen == kopie.size()) {
    wert = gelesenerWert;
    fehlerPosition = 0;
  } else {
    wert = 0.0;
    fehlerPosition = static_cast<int>(gelesen) + 1;
  }
}

std::string InUmschrift(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> Umschrift[] = {
      {"ä", "aE"}, {"ö", "oE"}, {"ü", "uE"}, {"Ä", "AE"}, {"Ö", "OE"}, {"Ü", "UE"}, {"ß", "SZ"}};
  std::string ergebnis;
  ergebnis.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    bool ersetzt = false;
    for (const auto& [buchstabe, ersatz] : Umschrift) {
      if (text.compare(i, buchstabe.size(), buchstabe) != 0) continue;
      ergebnis += ersatz;
      i += buchstabe.size();
      ersetzt = true;
      break;
    }
    if (!ersetzt) ergebnis += text[i++];
  }
  return ergebnis;
}

std::string ZahlRechtsbuendig(int breite, double zahl) {
  std::string text = ZahlFest(zahl, 0, '.');
  if (text.size() < static_cast<size_t>(std::max(breite, 0))) text.insert(0, static_cast<size_t>(breite) - text.size(), ' ');
  return text;
}

std::string ZahlTextPunkt(double zahl) { return ZahlAllgemein(zahl, '.'); }

std::string ZahlText(double zahl) { return ZahlAllgemein(zahl, Zahlenformat().Dezimaltrenner); }

std::string ZahlText8(double zahl) {
  std::string text = ZahlFest(zahl, 8, '.');
  if (text.size() < 8) text.insert(0, 8 - text.size(), ' ');
  return text;
}

std::string ZahlMitTausendern(int breite, int dezimalen, double zahl) {
  const TZahlenformat& zf = Zahlenformat();
  std::string text = ZahlFest(zahl, dezimalen, '.');
  if (text.size() < static_cast<size_t>(std::max(breite, 0))) text.insert(0, static_cast<size_t>(breite) - text.size(), ' ');
  size_t komma = text.find('.');
  if (komma == std::string::npos) komma = text.size();
  else text[komma] = zf.Dezimaltrenner;
  // Grouping goes left from the separator and stops at a sign or a blank.
  size_t pos = komma;
  for (int gruppe = 0; gruppe < 3 && pos > 3; ++gruppe) {
    pos -= 3;
    if (!std::isdigit(static_cast<unsigned char>(text[pos - 1]))) break;
    text.insert(pos, 1, zf.Tausendertrenner);
  }
  return OhneFuehrendeLeerzeichen(text);
}

void MonatsKuerzel(int zahl, std::string& text) {
  static const char* const kuerzel[12] = {N_("Dez"), N_("Jan"), N_("Feb"), N_("MaEr"), N_("Apr"), N_("Mai"),
                                          N_("Jun"), N_("Jul"), N_("Aug"), N_("Sep"), N_("Okt"), N_("Nov")};
  if (zahl < 0) return;
  text = Uebersetze(kuerzel[zahl % 12]);
}

int LetzterBackslash(std::string_view text) {
  const size_t pos = text.rfind('/');
  return pos == std::string_view::npos ? 0 : static_cast<int>(pos) + 1;
}

std::string KuerzePfad(std::string_view pfad, size_t maxLaenge, bool kuerzen) {
  if (!kuerzen || pfad.size() <= maxLaenge) return std::string(pfad.substr(0, 255));
  const size_t platz = maxLaenge >= 3 ? maxLaenge - 3 : 0;
  std::string_view rest = pfad;
  size_t schwanz = 0;  // length of the trailing folders kept
  while (!rest.empty()) {
    const int pos = LetzterBackslash(rest);
    if (pos == 0) break;
    const size_t stueck = rest.size() - static_cast<size_t>(pos - 1);
    if (schwanz + stueck > platz) break;
    schwanz += stueck;
    rest = rest.substr(0, static_cast<size_t>(pos - 1));
  }
  return ("..." + std::string(pfad.substr(pfad.size() - schwanz))).substr(0, 255);
}

std::vector<std::string> TextZeilen(std::string_view text) {
  std::vector<std::string> zeilen;
  while (!text.empty()) {
    const size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    zeilen.emplace_back(zeile);
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
  }
  return zeilen;
}
