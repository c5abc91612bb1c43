/*
 * Fills the roof area number into the fixed name pattern of an exchange file and, for a path, puts
 * the project folder in front of that name.
 */
#include "foundation/dachplanung/pictavodateien.h"

#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/formatierung.h"

std::string PictavoDateiname(TPictavoDatei datei, int32_t dachflaeche) {
  // Stays empty only for a value outside the enumeration.
  const char* muster = "";
  switch (datei) {
    case TPictavoDatei::Auftrag: muster = "Inifile%d.ini"; break;
    case TPictavoDatei::BibliothekThermie: muster = "LibfileThermie%d.ini"; break;
    case TPictavoDatei::BibliothekPV: muster = "LibfilePV%d.ini"; break;
    case TPictavoDatei::Planung: muster = "DachflaEche%d.fpl"; break;
    case TPictavoDatei::BildVor: muster = "DachflaEche%d_vor.jpg"; break;
    case TPictavoDatei::BildNach: muster = "DachflaEche%d_nach.jpg"; break;
    case TPictavoDatei::Ergebnis: muster = "DachflaEche%d.xml"; break;
  }
  return Format(muster, {dachflaeche});
}

std::string PictavoDateipfad(const std::string& projektordner, TPictavoDatei datei, int32_t dachflaeche) {
  if (projektordner.empty()) return {};
  // "/p/Haus" and "/p/Haus/" both give "/p/Haus/Inifile3.ini" for the job of roof area 3.
  return MitPfadtrenner(projektordner) + PictavoDateiname(datei, dachflaeche);
}
