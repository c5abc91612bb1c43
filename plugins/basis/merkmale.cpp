#include "plugins/basis/merkmale.h"

#include "foundation/kern/stringfunktionen.h"

bool HatMerkmal(std::string_view merkmale, std::string_view paar) {
  return merkmale.find(paar) != std::string_view::npos;
}

bool ErfuelltMerkmalsfilter(std::string_view merkmale, std::string_view filter) {
  for (const std::string& paar : ZerlegeString(filter, ';'))
    if (!paar.empty() && !HatMerkmal(merkmale, paar)) return false;
  return true;
}

std::string KombiMerkmaleImLauf(bool tankImTank) {
  return std::string("WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=1;Puffer=0;Tank=") + (tankImTank ? '1' : '0');
}

void KorrigiereHeizungsmerkmal(std::string& merkmale, bool mitHeizwaermebedarf) {
  const std::string_view alt = mitHeizwaermebedarf ? "Hzg=0" : "Hzg=1";
  const size_t pos = merkmale.find(alt);
  if (pos != std::string::npos) merkmale[pos + alt.size() - 1] = mitHeizwaermebedarf ? '1' : '0';
}

void SetzeTankmerkmal(std::string& merkmale, bool tankImTank) {
  static constexpr std::string_view Schluessel = "Tank=";
  const char ziffer = tankImTank ? '1' : '0';
  const size_t pos = merkmale.find(Schluessel);
  if (pos != std::string::npos && pos + Schluessel.size() < merkmale.size()) {
    merkmale[pos + Schluessel.size()] = ziffer;
    return;
  }
  if (pos != std::string::npos) {
    merkmale += ziffer;
    return;
  }
  if (!merkmale.empty() && merkmale.back() != ';') merkmale += ';';
  merkmale += Schluessel;
  merkmale += ziffer;
}

std::string MitHerstellerMerkmal(std::string_view hersteller, std::string_view merkmale) {
  std::string text = "FA=";
  text += hersteller;
  text += ';';
  text += merkmale;
  return text;
}
