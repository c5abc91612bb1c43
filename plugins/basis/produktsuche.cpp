/*
 * Turns a typed search text into a pattern and tests table cells against it. Both steps recognise
 * a comparison by the same prefixes, and a word pattern begins with a star, so neither kind is
 * mistaken for the other.
 */
#include "plugins/basis/produktsuche.h"

#include <array>
#include <sstream>
#include <vector>

#include "foundation/kern/stringfunktionen.h"

namespace {

// The comparisons, longest first so that ">= " is not taken for "> ".
constexpr std::array<const char*, 5> Vergleiche{">= ", "<= ", "= ", "> ", "< "};

const char* vergleichVon(const std::string& text) {
  for (const char* v : Vergleiche)
    if (text.rfind(v, 0) == 0) return v;
  return nullptr;
}

bool passtMuster(const char* muster, const char* text) {
  // Iterative wildcard match with one backtracking point.
  const char* stern = nullptr;
  // After a mismatch the last star takes in one more character and matching resumes behind it. For
  // "*AB" on "AAB", B fails at the second A, so the star absorbs the first A and the rest fits.
  const char* rueck = nullptr;
  while (*text) {
    if (*muster == '*') {
      stern = muster++;
      rueck = text;
    } else if (*muster != '\0' && *muster == *text) {
      ++muster;
      ++text;
    } else if (stern) {
      muster = stern + 1;
      text = ++rueck;
    } else {
      return false;
    }
  }
  while (*muster == '*') ++muster;
  // Pattern characters left over after the text has ended mean no match, except for trailing
  // stars, which may stand for nothing.
  return *muster == '\0';
}

bool alsZahl(const std::string& text, double& wert) {
  int fehler = 0;
  const std::string t = Trim(text);
  if (t.empty()) return false;
  LiesZahlLokal(t, wert, fehler);
  return fehler == 0;
}

}  // namespace

std::string NormalisiereSuchtext(const std::string& eingabe) {
  std::string text;
  for (char c : eingabe)
    if (c != '^') text += c;
  // The test follows the removal of "^", so "^> 5" still becomes a comparison.
  if (vergleichVon(text) != nullptr) return text;
  std::istringstream woerter(text);
  std::string wort, muster;
  while (woerter >> wort) muster += "*" + wort;
  return muster.empty() ? std::string() : muster + "*";
}

bool PasstZuSuchmuster(const std::string& muster, const std::string& zelle) {
  if (muster.empty()) return true;
  if (const char* vergleich = vergleichVon(muster)) {
    double soll = 0, ist = 0;
    if (!alsZahl(muster.substr(std::string(vergleich).size()), soll) || !alsZahl(zelle, ist)) return false;
    const std::string v = Trim(vergleich);
    if (v == "=") return ist == soll;
    if (v == ">") return ist > soll;
    if (v == ">=") return ist >= soll;
    if (v == "<") return ist < soll;
    return ist <= soll;
  }
  return passtMuster(Grossbuchstaben(muster).c_str(), Grossbuchstaben(zelle).c_str());
}
