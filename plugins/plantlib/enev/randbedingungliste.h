// randbedingungliste.h: the boundary conditions of the two norm
// calculations side by side, row by row as the dialog's page and the report
// show them: which rows a system has depends on its kind and its stores.
#pragma once

#include <string>
#include <vector>

#include "plugins/plantlib/enev/enevrandbedingungen.h"

class EnEVGebaeude;
class EnEVSolaranlage;

// One row: the label (a msgid, untranslated), the value of the standard and
// of the planning calculation in base units and the quantity by which they
// are shown.
struct RandbedingungZeile {
  std::string Bezeichnung;
  double Standardwert = 0;
  double Planungswert = 0;
  std::string Einheit;
};

class RandbedingungListe {
 public:
  // Computes both sets of boundary conditions of its own on the snapshot and
  // the building (not owned; read only here).
  RandbedingungListe(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude);

  // The collector's eight rows, then the stores': a hot-water system's
  // hot-water store, and its buffer store when the building is not small or
  // the system has one; a combined system's combi store, or else its
  // hot-water and buffer store.
  const std::vector<RandbedingungZeile>& Zeilen() const { return m_zeilen; }

 private:
  void zeile(std::string bezeichnung, double EnEVRandbedingungen::* wert, const char* einheit, double faktor = 1);

  EnEVRandbedingungen m_standard;
  EnEVRandbedingungen m_planung;
  std::vector<RandbedingungZeile> m_zeilen;
};
