#include "foundation/kern/inidatei.h"

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "foundation/kern/bytestrom.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/kern/zahlenformat.h"

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

struct TInhalt {
  std::vector<std::string> zeilen;
  bool mitBom = false;
};

// The lines of a section: its header line and the first line after it (the
// next header or the end of the file).
struct TBereich {
  size_t kopf;
  size_t ende;
};

// "[Name]" opens a section. A missing closing bracket is forgiven, as a hand
// edit may leave one out.
bool istSektionsZeile(std::string_view zeile, std::string& name) {
  const std::string text = Trim(zeile);
  if (text.empty() || text.front() != '[') return false;
  const size_t zu = text.find(']');
  name = Trim(std::string_view(text).substr(1, zu == std::string::npos ? std::string::npos : zu - 1));
  return true;
}

bool istKommentarAnfang(char c) { return c == ';' || c == '#'; }

// "Name = Wert", both trimmed. Comments, section lines and lines without '='
// or with an empty name are no keys.
bool istSchluesselZeile(std::string_view zeile, std::string& name, std::string* wert = nullptr) {
  const size_t gleich = zeile.find('=');
  if (gleich == std::string_view::npos) return false;
  std::string kandidat = Trim(zeile.substr(0, gleich));
  if (kandidat.empty() || istKommentarAnfang(kandidat.front()) || kandidat.front() == '[') return false;
  name = std::move(kandidat);
  if (wert != nullptr) *wert = Trim(zeile.substr(gleich + 1));
  return true;
}

std::optional<TBereich> findeSektion(const std::vector<std::string>& zeilen, std::string_view sektion, size_t ab = 0) {
  std::string name;
  for (size_t i = ab; i < zeilen.size(); ++i) {
    if (!istSektionsZeile(zeilen[i], name) || !GleichOhneGross(name, sektion)) continue;
    size_t ende = i + 1;
    while (ende < zeilen.size() && !istSektionsZeile(zeilen[ende], name)) ++ende;
    return TBereich{i, ende};
  }
  return std::nullopt;
}

std::optional<size_t> findeSchluessel(const std::vector<std::string>& zeilen, const TBereich& bereich,
                                      std::string_view schluessel, std::string* wert = nullptr) {
  std::string name;
  for (size_t i = bereich.kopf + 1; i < bereich.ende; ++i)
    if (istSchluesselZeile(zeilen[i], name, wert) && GleichOhneGross(name, schluessel)) return i;
  return std::nullopt;
}

TInhalt zerlegeText(std::string_view text) {
  TInhalt inhalt;
  if (text.starts_with(kBom)) {
    inhalt.mitBom = true;
    text.remove_prefix(kBom.size());
  }
  while (!text.empty()) {
    const size_t ende = text.find('\n');
    std::string_view zeile = text.substr(0, ende);
    if (zeile.ends_with('\r')) zeile.remove_suffix(1);
    inhalt.zeilen.emplace_back(zeile);
    text = ende == std::string_view::npos ? std::string_view() : text.substr(ende + 1);
  }
  return inhalt;
}

// The whole file, read with its size checked; a missing file is empty.
// Throws QuelException naming the file when it exists but cannot be read,
// is no regular file (a FIFO, /dev/zero) or is larger than a settings file
// can be.
std::string leseText(const std::string& dateiname) { return LeseTextdatei(dateiname).value_or(std::string()); }

// A write must start from the file as it is now; one that cannot be read is
// not replaced, or its content would be lost.
TInhalt ladeZumSchreiben(const std::string& dateiname) { return zerlegeText(leseText(dateiname)); }

// Writes the lines as the whole new file, a byte-order mark first when the
// file had one.
std::string alsText(const TInhalt& inhalt) {
  std::string text;
  if (inhalt.mitBom) text += kBom;
  for (const std::string& zeile : inhalt.zeilen) {
    text += zeile;
    text += '\n';
  }
  return text;
}

void speichere(const std::string& dateiname, const TInhalt& inhalt, TVerknuepfung verknuepfung) {
  SchreibeDateiSicher(dateiname, alsText(inhalt), verknuepfung);
}

bool hatZeilenumbruch(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// Names and values that could not be read back as written: a line break
// would split the line, '=' would end the key early, ']' the section name,
// and a key starting like a comment or a section would be none.
void pruefeEintrag(const std::string& dateiname, const std::string& sektion, const std::string& schluessel,
                   std::string_view wert) {
  const bool gueltig = !hatZeilenumbruch(sektion) && sektion.find(']') == std::string::npos && !schluessel.empty() &&
                       !hatZeilenumbruch(schluessel) && schluessel.find('=') == std::string::npos &&
                       !istKommentarAnfang(schluessel.front()) && schluessel.front() != '[' && !hatZeilenumbruch(wert);
  if (!gueltig)
    throw std::invalid_argument("INI-Eintrag [" + sektion + "] " + schluessel + " kann nicht in " + dateiname +
                                " geschrieben werden");
}

// Sets the value in the first section of that name: in place when the key
// exists, else after the section's last key; a missing section is appended
// at the end, after a blank line.
void setzeWert(std::vector<std::string>& zeilen, const std::string& sektion, const std::string& schluessel,
               std::string_view wert) {
  const std::optional<TBereich> bereich = findeSektion(zeilen, sektion);
  if (!bereich) {
    if (!zeilen.empty() && !Trim(zeilen.back()).empty()) zeilen.emplace_back();
    zeilen.push_back("[" + sektion + "]");
    zeilen.push_back(schluessel + "=" + std::string(wert));
    return;
  }
  std::string name;
  size_t nachLetztem = bereich->kopf + 1;
  for (size_t i = bereich->kopf + 1; i < bereich->ende; ++i) {
    if (!istSchluesselZeile(zeilen[i], name)) continue;
    if (GleichOhneGross(name, schluessel)) {
      zeilen[i] = name + "=" + std::string(wert);  // keeps the key's spelling in the file
      return;
    }
    nachLetztem = i + 1;
  }
  zeilen.insert(zeilen.begin() + static_cast<std::ptrdiff_t>(nachLetztem), schluessel + "=" + std::string(wert));
}

}  // namespace

TIniDatei::TIniDatei(std::string dateiname, TVerknuepfung verknuepfung)
    : m_dateiname(std::move(dateiname)), m_verknuepfung(verknuepfung) {
  std::string text;
  try {
    text = leseText(m_dateiname);
  } catch (const std::exception& fehler) {
    m_lesefehler = fehler.what();  // reads as empty
    return;
  }
  TInhalt inhalt = zerlegeText(text);
  m_zeilen = std::move(inhalt.zeilen);
  m_mitBom = inhalt.mitBom;
}

std::string TIniDatei::LiesString(std::string_view sektion, std::string_view schluessel,
                                  std::string_view vorgabe) const {
  const std::optional<TBereich> bereich = findeSektion(m_zeilen, Trim(sektion));
  std::string wert;
  if (bereich && findeSchluessel(m_zeilen, *bereich, Trim(schluessel), &wert)) return wert;
  return std::string(vorgabe);
}

int32_t TIniDatei::LiesInteger(std::string_view sektion, std::string_view schluessel, int32_t vorgabe) const {
  const std::optional<TBereich> bereich = findeSektion(m_zeilen, Trim(sektion));
  std::string text;
  if (!bereich || !findeSchluessel(m_zeilen, *bereich, Trim(schluessel), &text)) return vorgabe;
  int32_t wert = 0;
  return LiesGanzzahl(text, wert) ? wert : vorgabe;
}

bool TIniDatei::LiesBool(std::string_view sektion, std::string_view schluessel, bool vorgabe) const {
  return LiesInteger(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

double TIniDatei::LiesFloat(std::string_view sektion, std::string_view schluessel, double vorgabe) const {
  const std::optional<TBereich> bereich = findeSektion(m_zeilen, Trim(sektion));
  std::string text;
  if (!bereich || !findeSchluessel(m_zeilen, *bereich, Trim(schluessel), &text)) return vorgabe;
  double wert = 0.0;
  return LiesZahlGanz(text, '.', wert) || LiesZahlGanz(text, ',', wert) ? wert : vorgabe;
}

bool TIniDatei::SektionVorhanden(std::string_view sektion) const {
  return findeSektion(m_zeilen, Trim(sektion)).has_value();
}

bool TIniDatei::SchluesselVorhanden(std::string_view sektion, std::string_view schluessel) const {
  const std::optional<TBereich> bereich = findeSektion(m_zeilen, Trim(sektion));
  return bereich && findeSchluessel(m_zeilen, *bereich, Trim(schluessel)).has_value();
}

std::vector<std::string> TIniDatei::LiesSchluessel(std::string_view sektion) const {
  std::vector<std::string> namen;
  const std::optional<TBereich> bereich = findeSektion(m_zeilen, Trim(sektion));
  if (!bereich) return namen;
  std::string name;
  for (size_t i = bereich->kopf + 1; i < bereich->ende; ++i) {
    if (!istSchluesselZeile(m_zeilen[i], name)) continue;
    bool schonDa = false;
    for (const std::string& n : namen) schonDa = schonDa || GleichOhneGross(n, name);
    if (!schonDa) namen.push_back(name);
  }
  return namen;
}

std::vector<std::string> TIniDatei::LiesSektionen() const {
  std::vector<std::string> namen;
  std::string name;
  for (const std::string& zeile : m_zeilen) {
    if (!istSektionsZeile(zeile, name)) continue;
    bool schonDa = false;
    for (const std::string& n : namen) schonDa = schonDa || GleichOhneGross(n, name);
    if (!schonDa) namen.push_back(name);
  }
  return namen;
}

void TIniDatei::SchreibeString(std::string_view sektion, std::string_view schluessel, std::string_view wert) {
  const std::string s = Trim(sektion), k = Trim(schluessel);
  pruefeEintrag(m_dateiname, s, k, wert);
  if (m_sammeln) {
    setzeWert(m_zeilen, s, k, wert);
    return;
  }
  TInhalt inhalt = ladeZumSchreiben(m_dateiname);
  setzeWert(inhalt.zeilen, s, k, wert);
  speichere(m_dateiname, inhalt, m_verknuepfung);
  m_zeilen = std::move(inhalt.zeilen);
  m_mitBom = inhalt.mitBom;
}

void TIniDatei::SchreibeInteger(std::string_view sektion, std::string_view schluessel, int32_t wert) {
  SchreibeString(sektion, schluessel, std::to_string(wert));
}

void TIniDatei::SchreibeBool(std::string_view sektion, std::string_view schluessel, bool wert) {
  SchreibeString(sektion, schluessel, wert ? "1" : "0");
}

void TIniDatei::SchreibeFloat(std::string_view sektion, std::string_view schluessel, double wert) {
  SchreibeString(sektion, schluessel, ZahlAllgemein(wert, Dateizahlenformat().Dezimaltrenner));
}

void TIniDatei::LoescheSektion(std::string_view sektion) {
  const std::string s = Trim(sektion);
  TInhalt inhalt = m_sammeln ? TInhalt{std::move(m_zeilen), m_mitBom} : ladeZumSchreiben(m_dateiname);
  bool geaendert = false;
  while (const std::optional<TBereich> bereich = findeSektion(inhalt.zeilen, s)) {
    inhalt.zeilen.erase(inhalt.zeilen.begin() + static_cast<std::ptrdiff_t>(bereich->kopf),
                        inhalt.zeilen.begin() + static_cast<std::ptrdiff_t>(bereich->ende));
    geaendert = true;
  }
  if (geaendert && !m_sammeln) speichere(m_dateiname, inhalt, m_verknuepfung);
  m_zeilen = std::move(inhalt.zeilen);
  m_mitBom = inhalt.mitBom;
}

void TIniDatei::SammleAenderungen() {
  TInhalt inhalt = ladeZumSchreiben(m_dateiname);
  m_zeilen = std::move(inhalt.zeilen);
  m_mitBom = inhalt.mitBom;
  m_sammeln = true;
}

std::string TIniDatei::Text() const { return alsText(TInhalt{m_zeilen, m_mitBom}); }

void TIniDatei::Speichern() {
  speichere(m_dateiname, TInhalt{m_zeilen, m_mitBom}, m_verknuepfung);
  m_sammeln = false;
}

bool IniLiesBool(const std::string& datei, std::string_view sektion, std::string_view schluessel, bool vorgabe) {
  return TIniDatei(datei).LiesBool(sektion, schluessel, vorgabe);
}

int32_t IniLiesInteger(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                       int32_t vorgabe) {
  return TIniDatei(datei).LiesInteger(sektion, schluessel, vorgabe);
}

std::string IniLiesString(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                          std::string_view vorgabe) {
  return TIniDatei(datei).LiesString(sektion, schluessel, vorgabe);
}

double IniLiesFloat(const std::string& datei, std::string_view sektion, std::string_view schluessel, double vorgabe) {
  return TIniDatei(datei).LiesFloat(sektion, schluessel, vorgabe);
}

void IniSchreibeInteger(const std::string& datei, std::string_view sektion, std::string_view schluessel, int32_t wert) {
  TIniDatei(datei).SchreibeInteger(sektion, schluessel, wert);
}

void IniSchreibeString(const std::string& datei, std::string_view sektion, std::string_view schluessel,
                       std::string_view wert) {
  TIniDatei(datei).SchreibeString(sektion, schluessel, wert);
}

void IniSchreibeFloat(const std::string& datei, std::string_view sektion, std::string_view schluessel, double wert) {
  TIniDatei(datei).SchreibeFloat(sektion, schluessel, wert);
}

bool IniSektionVorhanden(const std::string& datei, std::string_view sektion) {
  return TIniDatei(datei).SektionVorhanden(sektion);
}
