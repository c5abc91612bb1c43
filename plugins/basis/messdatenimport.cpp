#include "plugins/basis/messdatenimport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#include "foundation/kern/cp1252.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr std::string_view KopfzaehlerSchluessel = "Headerrowcount=";
// Data lines passed at most; lines after the kept rows are only counted.
constexpr int32_t HoechstensZeilen = 87600;
constexpr int32_t MinutenJeZeile = 60;
// A year of hourly values takes a few MB: larger files and longer lines are
// refused before they are read into memory.
constexpr std::uintmax_t HoechstensBytes = 100u << 20;
constexpr size_t HoechstensZeichenJeZeile = 1u << 20;

// Thrown by leseZeile for a line beyond HoechstensZeichenJeZeile.
struct TZeileZuLang {};

TMessdatenImportFabrik& fabrik() {
  static TMessdatenImportFabrik f;
  return f;
}

// Reads a line without its line end ("\n" or "\r\n").
bool leseZeile(std::istream& ein, std::string& zeile) {
  zeile.clear();
  std::istream::sentry bereit(ein, true);
  if (!bereit) return false;
  std::streambuf& quelle = *ein.rdbuf();
  for (int c = quelle.sbumpc();; c = quelle.sbumpc()) {
    if (c == std::char_traits<char>::eof()) {
      ein.setstate(zeile.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
      if (zeile.empty()) return false;
      break;
    }
    if (c == '\n') break;
    if (zeile.size() >= HoechstensZeichenJeZeile) throw TZeileZuLang{};
    zeile.push_back(static_cast<char>(c));
  }
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  return true;
}

std::string_view bisTab(std::string_view text) { return text.substr(0, text.find('\t')); }

std::string_view ohneLeerzeichen(std::string_view text) {
  const size_t anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  const size_t ende = text.find_last_not_of(' ');
  return text.substr(anfang, ende - anfang + 1);
}

// The header count of a "Headerrowcount=" line: the text after the first
// "=", up to the first TAB. False when that is no count.
bool leseKopfzaehler(std::string_view zeile, int32_t& anzahl) {
  const std::string_view text = ohneLeerzeichen(bisTab(zeile.substr(zeile.find('=') + 1)));
  int32_t n = 0;
  const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || fehler != std::errc() || ende != text.data() + text.size() || n < 0) return false;
  anzahl = n;
  return true;
}

struct TKopfblock {
  std::vector<std::string> Zeilen;  // key lines cut at their first TAB
  int32_t Anzahl = 0;               // n of the "Headerrowcount=" line
  std::streamoff TitelAnfang = 0;   // where the title line starts
  std::string Titel;
};

// Reads the header block and the title line from the start of the stream.
// False, with the message told, when line 1 announces a header whose count
// is no number.
bool leseKopfblock(std::istream& ein, TKopfblock& kopf) {
  std::string zeile;
  if (!leseZeile(ein, zeile)) return true;
  if (zeile.find(KopfzaehlerSchluessel) == std::string::npos) {
    kopf.Titel = std::move(zeile);
    return true;
  }
  if (!leseKopfzaehler(zeile, kopf.Anzahl)) {
    ZeigeNachricht(_("Keine guEltige Zahl in Headerrowcount"));
    return false;
  }
  for (int32_t i = 0; i < kopf.Anzahl && leseZeile(ein, zeile); ++i) kopf.Zeilen.emplace_back(bisTab(zeile));
  ein.clear();  // a file that ends within its header has its title at its end
  kopf.TitelAnfang = ein.tellg();
  leseZeile(ein, kopf.Titel);
  return true;
}

// True for an existing file of a size worth reading; otherwise the message
// is told.
bool dateiLesbar(const std::string& datei) {
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(datei, fehler)) {
    ZeigeNachricht(Format(_("Datei %s existiert nicht"), {datei}));
    return false;
  }
  const std::uintmax_t groesse = std::filesystem::file_size(datei, fehler);
  if (fehler || groesse > HoechstensBytes) {
    ZeigeNachricht(Format(_("Datei %s ist zu groSZ"), {datei}));
    return false;
  }
  return true;
}

void meldeZeileZuLang(const std::string& datei) {
  ZeigeNachricht(Format(_("Datei %s enthAElt eine zu lange Zeile"), {datei}));
}

bool gleicherSchluessel(std::string_view zeile, std::string_view schluessel) {
  const size_t gleich = zeile.find('=');
  if (gleich == std::string_view::npos || gleich != schluessel.size()) return false;
  return std::equal(schluessel.begin(), schluessel.end(), zeile.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// " 4.50000000000000E+0001": sign or blank, 15 significant digits, a
// four-digit exponent with its sign.
std::string ZahlWissenschaftlich(double wert) {
  char puffer[64];
  const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::scientific, 14);
  if (fehler != std::errc()) return "0";
  const std::string_view text(puffer, static_cast<size_t>(ende - puffer));
  const size_t e = text.find('e');
  if (e == std::string_view::npos) return std::string(text);  // inf, nan
  std::string mantisse(text.substr(0, e));
  if (mantisse.front() != '-') mantisse.insert(mantisse.begin(), ' ');
  const char vorzeichen = text[e + 1];
  std::string_view exponent = text.substr(e + 2);
  return mantisse + 'E' + vorzeichen + std::string(4 - std::min<size_t>(4, exponent.size()), '0') + std::string(exponent);
}

// A data field read as a number: the file's separator counts as a point,
// leading blanks are allowed; anything else is a missing value.
double leseFeld(std::string_view feld, char trenner, std::string& puffer) {
  puffer.assign(feld.substr(std::min(feld.size(), feld.find_first_not_of(' '))));
  std::replace(puffer.begin(), puffer.end(), trenner, '.');
  double wert = 0.0;
  return LiesZahlGanz(puffer, '.', wert) ? wert : MesswertFehlt;
}

}  // namespace

TMessdatenImport::TMessdatenImport(const std::string& datei) : Dateiname(datei) { leseKopf(); }

void TMessdatenImport::leseKopf() {
  if (!dateiLesbar(Dateiname)) return;
  std::ifstream ein(Dateiname, std::ios::binary);
  TKopfblock kopf;
  try {
    if (!leseKopfblock(ein, kopf)) return;
  } catch (const TZeileZuLang&) {
    meldeZeileZuLang(Dateiname);
    return;
  }
  Kopfzeilen = std::move(kopf.Zeilen);
  Kopfzeilenzahl = kopf.Anzahl;
  Spaltenkopf = std::move(kopf.Titel);
  // The separator is a byte of the data lines, in the file's character set.
  const std::string trenner = Utf8ZuCp1252(getWert("DecimalSeparator", "."));
  setDezimaltrenner(trenner.empty() ? '.' : trenner.front());
  m_kopfGelesen = true;
}

int32_t TMessdatenImport::getSpalte(const std::string& titel) {
  if (titel.empty()) return 0;
  const std::string uebersetzt = Uebersetze(titel);
  std::string_view rest = Spaltenkopf;
  for (int32_t spalte = 1;; ++spalte) {
    const size_t tab = rest.find('\t');
    // The title as the key, as the import writes it for a reader, or with
    // its letters in another language's catalogue.
    const std::string name = Cp1252ZuUtf8(rest.substr(0, tab));
    if (name == titel || name == uebersetzt || InUmschrift(name) == titel) return spalte;
    if (tab == std::string_view::npos) return 0;
    rest.remove_prefix(tab + 1);
  }
}

std::string TMessdatenImport::getWert(const std::string& schluessel, const std::string& vorgabe) const {
  const std::string gesucht = Utf8ZuCp1252(schluessel);
  for (const std::string& zeile : Kopfzeilen)
    if (gleicherSchluessel(zeile, gesucht)) return Cp1252ZuUtf8(std::string_view(zeile).substr(gesucht.size() + 1));
  return vorgabe;
}

double TMessdatenImport::getZahl(const std::string& schluessel, double vorgabe) const {
  const std::string text = getWert(schluessel, "");
  double wert = vorgabe;
  return LiesZahlGanz(ohneLeerzeichen(text), '.', wert) ? wert : vorgabe;
}

void TMessdatenImport::setWert(const std::string& schluessel, const std::string& wert) {
  const std::string name = Utf8ZuCp1252(schluessel);
  const std::string zeile = name + '=' + Utf8ZuCp1252(wert);
  for (std::string& z : Kopfzeilen)
    if (gleicherSchluessel(z, name)) {
      z = zeile;
      return;
    }
  Kopfzeilen.push_back(zeile);
}

void TMessdatenImport::setZahl(const std::string& schluessel, double wert) {
  setWert(schluessel, ZahlWissenschaftlich(wert));
}

void TMessdatenImport::setDezimaltrenner(char zeichen) {
  Dezimaltrenner = zeichen;
  setWert("DecimalSeparator", Cp1252ZuUtf8(std::string_view(&zeichen, 1)));
}

void TMessdatenImport::leseSpalten(std::span<const int32_t> Spalten, bool nurPruefen, bool& Luecke,
                                   std::vector<int32_t>& fehlendeWerte, std::vector<int32_t>& Lueckenzahl,
                                   std::vector<std::vector<double>>& Werte) {
  const size_t anzahl = Spalten.size();
  Luecke = false;
  fehlendeWerte.assign(anzahl, 0);
  Lueckenzahl.assign(anzahl, 0);
  Werte.clear();
  gelesenZeilen = 0;
  if (!dateiLesbar(Dateiname)) return;
  try {
    leseDaten(Spalten, nurPruefen, Luecke, fehlendeWerte, Lueckenzahl, Werte);
  } catch (const TZeileZuLang&) {
    // Nothing of a file with an over-long line is used.
    Luecke = false;
    fehlendeWerte.assign(anzahl, 0);
    Lueckenzahl.assign(anzahl, 0);
    Werte.clear();
    gelesenZeilen = 0;
    meldeZeileZuLang(Dateiname);
  }
}

void TMessdatenImport::leseDaten(std::span<const int32_t> Spalten, bool nurPruefen, bool& Luecke,
                                 std::vector<int32_t>& fehlendeWerte, std::vector<int32_t>& Lueckenzahl,
                                 std::vector<std::vector<double>>& Werte) {
  const size_t anzahl = Spalten.size();
  std::ifstream ein(Dateiname, std::ios::binary);
  TKopfblock kopf;
  if (!leseKopfblock(ein, kopf)) return;
  if (!nurPruefen) Werte.assign(anzahl, std::vector<double>(static_cast<size_t>(Zeilenzahl), MesswertFehlt));

  std::vector<bool> inLuecke(anzahl, false);
  const auto zaehle = [&](size_t i, double wert) {
    if (MesswertGueltig(wert)) {
      inLuecke[i] = false;
      return;
    }
    ++fehlendeWerte[i];
    if (!inLuecke[i]) ++Lueckenzahl[i];
    inLuecke[i] = true;
    Luecke = true;
  };

  std::string zeile, puffer;
  std::vector<std::string_view> felder;
  int32_t r = 0;
  for (; r < HoechstensZeilen && leseZeile(ein, zeile); ++r) {
    if (r >= Zeilenzahl) continue;  // counted, not kept
    felder.clear();
    for (std::string_view rest = zeile;;) {
      const size_t tab = rest.find('\t');
      felder.push_back(rest.substr(0, tab));
      if (tab == std::string_view::npos) break;
      rest.remove_prefix(tab + 1);
    }
    for (size_t i = 0; i < anzahl; ++i) {
      const int32_t spalte = Spalten[i];
      const bool vorhanden = spalte >= 1 && static_cast<size_t>(spalte) <= felder.size();
      const double wert = vorhanden ? leseFeld(felder[static_cast<size_t>(spalte) - 1], Dezimaltrenner, puffer)
                                    : MesswertFehlt;
      zaehle(i, wert);
      if (!nurPruefen) Werte[i][static_cast<size_t>(r)] = wert;
    }
  }
  gelesenZeilen = r;
  // The hours after the end of a short file are missing: they keep the
  // marker and count like any other missing value.
  for (int32_t rest = r; rest < Zeilenzahl; ++rest)
    for (size_t i = 0; i < anzahl; ++i) zaehle(i, MesswertFehlt);
}

bool TMessdatenImport::pruefeLuecken(std::span<const int32_t> Spalten, std::vector<int32_t>& fehlendeWerte,
                                     std::vector<int32_t>& Lueckenzahl) {
  bool luecke = false;
  std::vector<std::vector<double>> keine;
  leseSpalten(Spalten, true, luecke, fehlendeWerte, Lueckenzahl, keine);
  return luecke;
}

void TMessdatenImport::summeSpalte(int32_t spalte, double& summe, int32_t& minuten, int32_t& anzahl) {
  summe = 0.0;
  anzahl = 0;
  minuten = MinutenJeZeile;
  bool luecke = false;
  std::vector<int32_t> fehlend, luecken;
  std::vector<std::vector<double>> werte;
  const int32_t spalten[] = {spalte};
  leseSpalten(spalten, false, luecke, fehlend, luecken, werte);
  if (werte.empty()) return;
  for (double w : werte.front()) {
    if (!MesswertGueltig(w)) continue;
    summe += w;
    ++anzahl;
  }
}

bool TMessdatenImport::speichereKopf() {
  if (!dateiLesbar(Dateiname)) return false;
  std::ifstream ein(Dateiname, std::ios::binary);
  if (!ein) return false;
  const std::string alt{std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  ein.close();

  std::istringstream zeilen(alt);
  TKopfblock kopf;
  try {
    if (!leseKopfblock(zeilen, kopf)) return false;
  } catch (const TZeileZuLang&) {
    meldeZeileZuLang(Dateiname);
    return false;
  }
  const std::string zeilenende = alt.find("\r\n") < alt.find('\n') ? "\r\n" : "\n";
  std::string neu;
  if (!Kopfzeilen.empty()) {
    neu = std::string(KopfzaehlerSchluessel) + std::to_string(Kopfzeilen.size()) + zeilenende;
    for (const std::string& z : Kopfzeilen) neu += z + zeilenende;
  }
  neu.append(alt, static_cast<size_t>(kopf.TitelAnfang));

  const std::string sicherung = std::filesystem::path(Dateiname).replace_extension(".bak").string();
  try {
    SchreibeDateiSicher(sicherung, alt);
    SchreibeDateiSicher(Dateiname, neu);
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Messdatei-Kopf nicht gespeichert: ") + fehler.what());
    return false;
  }
  Kopfzeilenzahl = static_cast<int32_t>(Kopfzeilen.size());
  return true;
}

std::vector<std::vector<double>> TMessdatenImport::LeseSpalten(const std::vector<int32_t>& positionen) {
  bool luecke = false;
  std::vector<int32_t> fehlend, luecken;
  std::vector<std::vector<double>> werte;
  leseSpalten(positionen, false, luecke, fehlend, luecken, werte);
  return werte;
}

TMessdatenImportFabrik SetzeMessdatenImportFabrik(TMessdatenImportFabrik neu) {
  return std::exchange(fabrik(), std::move(neu));
}

bool LeseMessreihen(const std::string& datei, std::span<const TMessspalte> spalten) {
  for (const TMessspalte& s : spalten) s.Reihe->reset();
  std::unique_ptr<TMessdatenQuelle> import =
      fabrik() ? fabrik()(datei) : std::make_unique<TMessdatenImport>(datei);
  if (!import || !import->Lesbar()) return false;

  std::vector<int32_t> positionen;
  std::vector<const TMessspalte*> gelesen;
  for (const TMessspalte& s : spalten) {
    if (!s.Gewuenscht) continue;
    const int32_t position = import->getSpalte(s.Name);
    if (position <= 0) continue;
    positionen.push_back(position);
    gelesen.push_back(&s);
  }
  if (positionen.empty()) return true;

  const std::vector<std::vector<double>> tabellen = import->LeseSpalten(positionen);
  if (tabellen.size() != positionen.size())
    throw QuelException(FehlerDatenBeschaedigt, "Die Messdaten enthalten nicht die angeforderten Spalten!");
  for (const std::vector<double>& t : tabellen)
    if (t.size() != static_cast<size_t>(StundenImJahr))
      throw QuelException(FehlerDatenBeschaedigt, "Die Messdaten enthalten nicht 8760 Stundenwerte!");
  for (size_t i = 0; i < gelesen.size(); ++i) {
    auto reihe = std::make_unique<TMessreihe>();
    std::copy(tabellen[i].begin(), tabellen[i].end(), reihe->begin());
    *gelesen[i]->Reihe = std::move(reihe);
  }
  return true;
}
