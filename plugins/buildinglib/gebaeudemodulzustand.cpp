#include "plugins/buildinglib/gebaeudemodulzustand.h"

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"

std::string TGebaeudeModulzustand::Arbeitsordner() const {
  const std::string& ordner = Pfade().Temppfad;
  return ordner.empty() ? std::string() : MitPfadtrenner(ordner);
}

TGebaeudeModulzustand& GebaeudeModulzustand() {
  // Per thread: systems loaded side by side (a folder run, a variation)
  // each set and read their own.
  static thread_local TGebaeudeModulzustand zustand;
  return zustand;
}
