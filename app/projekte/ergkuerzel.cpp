#include "app/projekte/ergkuerzel.h"

#include <sstream>

#include <pugixml.hpp>

#include "foundation/kern/dateischreiber.h"

void SchreibeErgKuerzel(TAbstractKomp& system, const std::string& datei) {
  pugi::xml_document dokument;
  pugi::xml_node erklaerung = dokument.append_child(pugi::node_declaration);
  erklaerung.append_attribute("version") = "1.0";
  pugi::xml_node wurzel = dokument.append_child("ErgKuerzel");
  system.schreibeUebersetzung(wurzel);
  std::ostringstream text;
  dokument.save(text);
  SchreibeDateiSicher(datei, text.str());
}
