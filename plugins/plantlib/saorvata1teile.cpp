// The catalogue buffer system A1's scheme code and its quick design's sizes.
#include "plugins/plantlib/saorvata1teile.h"

#include <algorithm>
#include <array>

#include "plugins/plantlib/satypa.h"

namespace {

constexpr std::array<THerstellercode, 2> Herstellercodes = {{
    {"Bramwick", TCodeRegel::Fest, "BRA A6"},
    {"Solvinor", TCodeRegel::Fest, "SVN A6"},
}};

constexpr double ZusatzWWTage = 1.5;
constexpr double ZusatzHeiztage = 1.0;
constexpr double LiterProWattHeizlast = 1000.0 / 6000.0;

}  // namespace

TSAOrvatA1Groessen SAOrvatA1Auslegung(bool erreichbar, double erste, double zweite, double wwTag, double heizlast) {
  if (!erreichbar) return {0.0, 0.0};
  // With 1 and 0.5 storage days, 200 l a day and 6,000 W, hot water needs 2.5 * 200 = 500 l and
  // heating 1.5 * 1,000 = 1,500 l, so the second size is 1,500.
  return {0.0, std::max((erste + ZusatzWWTage) * wwTag, (zweite + ZusatzHeiztage) * heizlast * LiterProWattHeizlast)};
}

std::string SAOrvatA1Typkennung(const std::string& hersteller, bool heizung, const std::string& bisher) {
  std::string typ = "A6";
  WendeHerstellercodeAn(Herstellercodes, hersteller, bisher, typ);
  // Overwrites even a manufacturer's code from the first table; the second table must come after
  // it to have the last word.
  if (!heizung) typ = "A6.1";
  WendeHerstellercodeAn(BisherigeHerstellercodes, hersteller, bisher, typ);
  return typ;
}
