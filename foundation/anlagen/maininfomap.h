// maininfomap.h: the annual results of a system as named text values.
//
// The writer of the annual results empties the map, adds every field of the
// annual summary under "Jahresergebnisse." and the field's name, and last the
// variant's name under "Variantenname". Numbers are written with '.', flags
// as "True" or "False" whatever the language.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TMainInfoMapEntry {
  TMainInfoMapEntry(std::string schluessel, uint8_t tag1, uint8_t tag2, std::string wert)
      : Wert(std::move(wert)), Schluessel(std::move(schluessel)), Tag1(tag1), Tag2(tag2) {}

  std::string Wert;
  std::string Schluessel;
  uint8_t Tag1;  // unit code of the result records (19: no unit)
  uint8_t Tag2;  // a number given by the writer (5 for the annual results)
};

// The entries in the order added; a key may occur more than once.
struct MainInfoMap {
  std::vector<TMainInfoMapEntry> Liste;
};

void MapLeeren(MainInfoMap& map);
// Adds a copy of the entry and returns its index; -1, adding nothing, when
// no entry is given.
int MapEintrag(MainInfoMap& map, const TMainInfoMapEntry* eintrag);
// The value in the general format with '.' (ZahlTextPunkt).
int MapZahl(MainInfoMap& map, const std::string& schluessel, uint8_t tag1, uint8_t tag2, double zahl);
// The numbers as in MapZahl, joined with ';'.
int MapZahlenreihe(MainInfoMap& map, const std::string& schluessel, const std::vector<double>& zahlen, uint8_t tag1,
                   uint8_t tag2);
int MapGanzzahl(MainInfoMap& map, const std::string& schluessel, int32_t zahl, uint8_t tag1, uint8_t tag2);
int MapWahrheitswert(MainInfoMap& map, const std::string& schluessel, bool wert, uint8_t tag1, uint8_t tag2);
// A text with the tags 19 (no unit) and 5.
int MapText(MainInfoMap& map, const std::string& schluessel, const std::string& text);
