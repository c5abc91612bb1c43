// The rows of a component's report section as texts for the tests.
#pragma once

#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/komponenten/abstraktkomp.h"

// The rows of the report's first section, each as its names and values
// joined by blanks (the field types left out).
inline std::vector<std::string> berichtszeilen(pugi::xml_node bericht) {
  std::vector<std::string> zeilen;
  for (pugi::xml_node z : bericht.child("Gruppe").child("Felder").children("Zeilen")) {
    std::string zeile;
    int i = 0;
    for (pugi::xml_attribute a : z.attributes())
      if (i++ % 3 != 2) zeile += (zeile.empty() ? "" : " ") + std::string(a.value());
    zeilen.push_back(zeile);
  }
  return zeilen;
}

// The rows of a component's report section.
inline std::vector<std::string> berichtszeilen(TAbstractKomp& s) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  s.SchreibeBericht(bericht);
  return berichtszeilen(bericht);
}

// A row that starts with the text.
inline bool enthaelt(const std::vector<std::string>& zeilen, const std::string& anfang) {
  for (const std::string& z : zeilen)
    if (z.rfind(anfang, 0) == 0) return true;
  return false;
}

// All rows, one a line, for a failure message.
inline std::string alle(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\n";
  return text;
}
