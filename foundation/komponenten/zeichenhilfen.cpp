#include "foundation/komponenten/zeichenhilfen.h"

#include <algorithm>

namespace {

bool folgebyte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text without its last whole character.
void ohneLetztes(std::string& text) {
  while (!text.empty() && folgebyte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// The text without its first whole character.
void ohneErstes(std::string& text) {
  size_t n = text.empty() ? 0 : 1;
  while (n < text.size() && folgebyte(text[n])) ++n;
  text.erase(0, n);
}

}  // namespace

std::string kuerzeTextAufBreite(std::string text, const TZeichenflaeche& flaeche, int32_t breite, bool vorn) {
  while (!text.empty() && flaeche.TextBreite(text) > breite) vorn ? ohneErstes(text) : ohneLetztes(text);
  return text;
}

std::string kuerzeTextMitPunkten(const std::string& text, const TZeichenflaeche& flaeche, int32_t breite,
                                 const std::string& trenner) {
  if (flaeche.TextBreite(text) <= breite) return text;
  const std::string punkte = "...";
  const int32_t rest = std::max(breite - flaeche.TextBreite(punkte), 0);
  std::string kurz = text;
  while (flaeche.TextBreite(kurz) > rest) {
    const size_t schnitt = kurz.find_last_of(trenner);
    if (schnitt == std::string::npos) break;
    kurz.erase(schnitt);
  }
  if (flaeche.TextBreite(kurz) > rest || 2 * flaeche.TextBreite(kurz) < flaeche.TextBreite(text))
    kurz = kuerzeTextAufBreite(text, flaeche, rest, false);
  return kurz + punkte;
}
