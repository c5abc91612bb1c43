/*
 * Parses a file or a text and wraps the resulting document as the project.
 */
#include "plugins/buildinglib/eingabexml.h"

TXMLProjekt LadeProjekt(const std::string& dateiname) { return TXMLProjekt(LadeDokument(dateiname)); }

TXMLProjekt LeseProjekt(std::string_view inhalt, const std::string& name) {
  return TXMLProjekt(LeseDokument(inhalt, name));
}
