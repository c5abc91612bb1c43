#include "foundation/berichte/bilanzschablone.h"

#include <string>

#include "foundation/kern/stringfunktionen.h"

namespace {

pugi::xml_node objekte(const pugi::xml_document& dokument) { return dokument.document_element().child("objects"); }

pugi::xml_node objekt(const pugi::xml_document& dokument, int index) {
  if (index < 0) return {};
  pugi::xml_node knoten = objekte(dokument).first_child();
  for (int i = 0; i < index && knoten; ++i) knoten = knoten.next_sibling();
  return knoten;
}

}  // namespace

int AnzahlObjekte(const pugi::xml_document& dokument) {
  int anzahl = 0;
  for (pugi::xml_node knoten = objekte(dokument).first_child(); knoten; knoten = knoten.next_sibling()) ++anzahl;
  return anzahl;
}

bool IstSichtbarerPfeil(const pugi::xml_document& dokument, int index) {
  const pugi::xml_node knoten = objekt(dokument, index);
  return knoten && GleichOhneGross(knoten.name(), "arrow") && std::string(knoten.attribute("visible").value()) != "0";
}

int PfeilId(const pugi::xml_document& dokument, int index) { return objekt(dokument, index).attribute("id").as_int(0); }
