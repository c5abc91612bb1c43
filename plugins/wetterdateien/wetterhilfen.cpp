/*
 * Gives the weather-file readers their text handling: normalised extensions, bounded lines, column
 * lookup and the pieces of catalogue lines. TZeilenleser takes bytes straight from the stream
 * buffer, and its end test only peeks, so the two can alternate without losing a character. The
 * other functions keep no state and work on their arguments alone.
 */
#include "plugins/wetterdateien/wetterhilfen.h"

#include <filesystem>

#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/zahlenformat.h"

namespace {
constexpr size_t MaxZeilenlaenge = 255;
}

std::string WetterEndung(const std::string& datei) {
  // Taking the bare name first keeps a dot in a folder name from counting: "a.b/datei" has no
  // extension.
  const std::string name = std::filesystem::path(datei).filename().string();
  const size_t punkt = name.rfind('.');
  if (punkt == std::string::npos) return {};
  std::string endung = name.substr(punkt);
  for (char& c : endung)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return endung;
}

TZeilenleser::TZeilenleser(const std::string& datei) : m_datei(datei, std::ios::binary) {}

bool TZeilenleser::AmEnde() { return !m_datei.is_open() || m_datei.peek() == std::ifstream::traits_type::eof(); }

std::string TZeilenleser::Zeile() {
  std::string zeile;
  if (!m_datei.is_open()) return zeile;
  std::streambuf* puffer = m_datei.rdbuf();
  // One character more than is kept, so that a CR before the LF of a line of
  // exactly 255 characters is recognised.
  for (int c = puffer->sbumpc(); c != std::char_traits<char>::eof() && c != '\n'; c = puffer->sbumpc())
    if (zeile.size() <= MaxZeilenlaenge) zeile.push_back(static_cast<char>(c));
  if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
  if (zeile.size() > MaxZeilenlaenge) zeile.resize(MaxZeilenlaenge);
  return zeile;
}

void TZeilenleser::Ueberspringe(int anzahl) {
  for (int i = 0; i < anzahl; ++i) Zeile();
}

size_t SucheSpalte(const std::vector<std::string>& namen, std::string_view name) {
  size_t i = 0;
  while (i < namen.size() && !GleichOhneGross(namen[i], name)) ++i;
  return i;
}

bool OrdneSpaltenZu(const std::vector<std::string>& gewuenscht, const std::vector<std::string>& vorhanden,
                    std::vector<size_t>& positionen) {
  positionen.clear();
  for (const std::string& name : gewuenscht) {
    // A name asked for twice gets the same position twice. After a missing name the list ends with
    // vorhanden.size(), which is no valid index, so it must not be used when the result is false.
    positionen.push_back(SucheSpalte(vorhanden, name));
    if (positionen.back() == vorhanden.size()) return false;
  }
  return true;
}

std::string OhneZeichen(std::string_view text, std::string_view zeichen) {
  std::string ergebnis;
  for (char c : text)
    if (zeichen.find(c) == std::string_view::npos) ergebnis.push_back(c);
  return ergebnis;
}

std::string ErsetzeGenau(std::string text, std::string_view suche, std::string_view ersatz) {
  // The search resumes behind the inserted text, so a replacement containing `suche` is not
  // replaced again: "a" to "aa" turns "aba" into "aabaa". `suche` must not be empty, as an empty
  // text is found at every position.
  for (size_t pos = text.find(suche); pos != std::string::npos; pos = text.find(suche, pos + ersatz.size()))
    text.replace(pos, suche.size(), ersatz);
  return text;
}

std::string MitTabs(const std::vector<std::string>& felder) {
  std::string zeile;
  for (size_t i = 0; i < felder.size(); ++i) zeile += (i ? "\t" : "") + felder[i];
  return zeile;
}

std::string KatalogZahl(double wert, int breite, int dezimalen) {
  std::string text = ZahlFest(wert, dezimalen, '.');
  // Text wider than `breite` is kept whole rather than cut; 3.5 with width 6 and one decimal
  // becomes "   3.5".
  if (text.size() < static_cast<size_t>(breite)) text.insert(0, static_cast<size_t>(breite) - text.size(), ' ');
  return text;
}

std::string KatalogOrdner(const std::string& datei) {
  const size_t trenner = datei.rfind('/');
  if (trenner == std::string::npos) return {};
  // Repeated separators collapse here: "a//b.wbv" first leaves "a/", then "a".
  std::string ordner = datei.substr(0, trenner);
  while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
  return ordner;
}

std::string KatalogDateiname(const std::string& datei) {
  const size_t trenner = datei.rfind('/');
  return trenner == std::string::npos ? datei : datei.substr(trenner + 1);
}
