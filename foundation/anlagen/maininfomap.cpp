#include "foundation/anlagen/maininfomap.h"

#include "foundation/kern/stringfunktionen.h"

void MapLeeren(MainInfoMap& map) { map.Liste.clear(); }

int MapEintrag(MainInfoMap& map, const TMainInfoMapEntry* eintrag) {
  if (eintrag == nullptr) return -1;
  map.Liste.push_back(*eintrag);
  return static_cast<int>(map.Liste.size()) - 1;
}

int MapZahl(MainInfoMap& map, const std::string& schluessel, uint8_t tag1, uint8_t tag2, double zahl) {
  const TMainInfoMapEntry eintrag(schluessel, tag1, tag2, ZahlTextPunkt(zahl));
  return MapEintrag(map, &eintrag);
}

int MapZahlenreihe(MainInfoMap& map, const std::string& schluessel, const std::vector<double>& zahlen, uint8_t tag1,
                   uint8_t tag2) {
  std::string wert;
  for (size_t i = 0; i < zahlen.size(); ++i) {
    if (i > 0) wert += ';';
    wert += ZahlTextPunkt(zahlen[i]);
  }
  const TMainInfoMapEntry eintrag(schluessel, tag1, tag2, wert);
  return MapEintrag(map, &eintrag);
}

int MapGanzzahl(MainInfoMap& map, const std::string& schluessel, int32_t zahl, uint8_t tag1, uint8_t tag2) {
  const TMainInfoMapEntry eintrag(schluessel, tag1, tag2, std::to_string(zahl));
  return MapEintrag(map, &eintrag);
}

int MapWahrheitswert(MainInfoMap& map, const std::string& schluessel, bool wert, uint8_t tag1, uint8_t tag2) {
  const TMainInfoMapEntry eintrag(schluessel, tag1, tag2, wert ? "True" : "False");
  return MapEintrag(map, &eintrag);
}

int MapText(MainInfoMap& map, const std::string& schluessel, const std::string& text) {
  const TMainInfoMapEntry eintrag(schluessel, 19, 5, text);
  return MapEintrag(map, &eintrag);
}
