#include "tools/deukatalog/umlaute.h"

#include <cctype>
#include <stdexcept>

namespace {

bool istKlein(char c) { return c >= 'a' && c <= 'z'; }

bool endetMit(const std::string& text, std::string_view ende) {
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

// A letter before the current position ends in the text made so far; the
// restored letters are the only non-ASCII ones the msgids hold.
bool endetMitKleinbuchstabe(const std::string& text) {
  if (text.empty()) return false;
  if (istKlein(text.back())) return true;
  for (std::string_view umlaut : {"ä", "ö", "ü", "ß"})
    if (endetMit(text, umlaut)) return true;
  return false;
}

bool endetMitBuchstabe(const std::string& text) {
  return !text.empty() && (std::isalpha(static_cast<unsigned char>(text.back())) ||
                           static_cast<unsigned char>(text.back()) >= 0x80);
}

const char* kleinesUmlaut(char vokal) {
  switch (vokal) {
    case 'a': return "ä";
    case 'o': return "ö";
    case 'u': return "ü";
    default: return nullptr;
  }
}

const char* grossesUmlaut(char vokal) {
  switch (vokal) {
    case 'A': return "Ä";
    case 'O': return "Ö";
    case 'U': return "Ü";
    default: return nullptr;
  }
}

// Marks every byte that lies in an occurrence of an exception.
std::vector<bool> geschuetzteStellen(std::string_view text, const std::vector<std::string>& ausnahmen) {
  std::vector<bool> geschuetzt(text.size(), false);
  for (const std::string& ausnahme : ausnahmen) {
    if (ausnahme.empty()) continue;
    for (size_t pos = text.find(ausnahme); pos != std::string_view::npos; pos = text.find(ausnahme, pos + 1))
      for (size_t i = pos; i < pos + ausnahme.size(); ++i) geschuetzt[i] = true;
  }
  return geschuetzt;
}

}  // namespace

std::string UmlauteWiederherstellen(std::string_view text, const std::vector<std::string>& ausnahmen) {
  const std::vector<bool> geschuetzt = geschuetzteStellen(text, ausnahmen);
  std::string ergebnis;
  ergebnis.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const bool paar = i + 1 < text.size() && !geschuetzt[i] && !geschuetzt[i + 1];
    const char c = text[i];
    const char danach = paar ? text[i + 1] : '\0';
    const char* ersatz = nullptr;
    if (danach == 'E') ersatz = kleinesUmlaut(c);
    if (!ersatz && (c == 'S' || c == 's') && danach == 'Z' && endetMitKleinbuchstabe(ergebnis)) ersatz = "ß";
    if (!ersatz && danach == 'E' && !endetMitBuchstabe(ergebnis) && i + 2 < text.size() && istKlein(text[i + 2]))
      ersatz = grossesUmlaut(c);
    if (ersatz) {
      ergebnis += ersatz;
      i += 2;
    } else {
      ergebnis += c;
      ++i;
    }
  }
  return ergebnis;
}

std::string SchreibweisenBerichtigen(std::string_view text, const std::vector<TSchreibweise>& schreibweisen,
                                     const std::vector<std::string>& ausnahmen) {
  std::string ergebnis(text);
  for (const TSchreibweise& s : schreibweisen) {
    if (s.Falsch.empty()) continue;
    for (size_t pos = ergebnis.find(s.Falsch); pos != std::string::npos; pos = ergebnis.find(s.Falsch, pos)) {
      const std::vector<bool> geschuetzt = geschuetzteStellen(ergebnis, ausnahmen);
      bool frei = true;
      for (size_t i = pos; i < pos + s.Falsch.size(); ++i) frei = frei && !geschuetzt[i];
      if (!frei) {
        pos += s.Falsch.size();
        continue;
      }
      ergebnis.replace(pos, s.Falsch.size(), s.Richtig);
      pos += s.Richtig.size();
    }
  }
  return ergebnis;
}

std::vector<TSchreibweise> LiesSchreibweisen(std::string_view inhalt) {
  std::vector<TSchreibweise> schreibweisen;
  for (const std::string& zeile : LiesAusnahmen(inhalt)) {
    const size_t gleich = zeile.find('=');
    if (gleich == std::string::npos || gleich == 0 || gleich + 1 == zeile.size())
      throw std::runtime_error("keine Schreibweise \"falsch=richtig\": " + zeile);
    schreibweisen.push_back({zeile.substr(0, gleich), zeile.substr(gleich + 1)});
  }
  return schreibweisen;
}

std::vector<std::string> LiesAusnahmen(std::string_view inhalt) {
  std::vector<std::string> ausnahmen;
  while (!inhalt.empty()) {
    const size_t ende = inhalt.find('\n');
    std::string_view zeile = inhalt.substr(0, ende);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    if (!zeile.empty() && zeile.front() != '#') ausnahmen.emplace_back(zeile);
    inhalt = ende == std::string_view::npos ? std::string_view() : inhalt.substr(ende + 1);
  }
  return ausnahmen;
}

std::string EinheitenzeichenWiederherstellen(std::string_view text) {
  std::string ergebnis(text);
  for (const auto& [umschrift, zeichen] : {std::pair{"QUUU", "³"}, {"QUU", "²"}, {"GGG", "°"}, {"PrCent", "%"}})
    for (size_t pos = ergebnis.find(umschrift); pos != std::string::npos; pos = ergebnis.find(umschrift, pos))
      ergebnis.replace(pos, std::string_view(umschrift).size(), zeichen);
  return ergebnis;
}

std::string DeutscherText(std::string_view msgid, const std::vector<std::string>& ausnahmen,
                          const std::vector<TSchreibweise>& schreibweisen) {
  // A catalogue key for a plural that is spelled like its singular
  // ("Unternehmen_Plural") reads as its stem.
  constexpr std::string_view plural = "_Plural";
  if (msgid.size() > plural.size() && msgid.ends_with(plural)) msgid.remove_suffix(plural.size());
  const std::string berichtigt = SchreibweisenBerichtigen(msgid, schreibweisen, ausnahmen);
  return EinheitenzeichenWiederherstellen(UmlauteWiederherstellen(berichtigt, ausnahmen));
}
