#include "plugins/buildinglib/gebaeudemodulzustand.h"

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"

std::string TGebaeudeModulzustand::Arbeitsordner() const {
  const std::string& ordner = Pfade().Temppfad;
  return ordner.empty() ? std::string() : MitPfadtrenner(ordner);
}

TGebaeudeModulzustand& GebaeudeModulzustand() {
  static TGebaeudeModulzustand zustand;
  return zustand;
}
