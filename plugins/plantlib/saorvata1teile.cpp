// The catalogue buffer system A1's scheme code.
#include "plugins/plantlib/saorvata1teile.h"

#include <array>

#include "plugins/plantlib/satypa.h"

namespace {

constexpr std::array<THerstellercode, 2> Herstellercodes = {{
    {"Bramwick", TCodeRegel::Fest, "BRA A6"},
    {"Solvinor", TCodeRegel::Fest, "SVN A6"},
}};
// Applied after the heating's rule, so they keep their code with or
// without heating.
constexpr std::array<THerstellercode, 3> BisherigeCodes = {{
    {"Corvell GmbH", TCodeRegel::Bisher, ""},
    {"Corvell Italy", TCodeRegel::Bisher, ""},
    {"Brisset Loval", TCodeRegel::BisherWennGesetzt, ""},
}};

}  // namespace

std::string SAOrvatA1Typkennung(const std::string& hersteller, bool heizung, const std::string& bisher) {
  std::string typ = "A6";
  WendeHerstellercodeAn(Herstellercodes, hersteller, bisher, typ);
  if (!heizung) typ = "A6.1";
  WendeHerstellercodeAn(BisherigeCodes, hersteller, bisher, typ);
  return typ;
}
