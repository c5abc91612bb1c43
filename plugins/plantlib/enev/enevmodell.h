// enevmodell.h: the energy-saving regulation check of one system: the
// building, the snapshot of the system, the two norm calculations, with
// standard and with planning values, the year simulation of a copy of the
// system, and the notes on their inputs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/plantlib/enev/enevgebaeude.h"
#include "plugins/plantlib/enev/enevnormrechengang.h"
#include "plugins/plantlib/enev/enevparameterblock.h"
#include "plugins/plantlib/enev/enevsimulation.h"
#include "plugins/plantlib/enev/enevsolaranlage.h"

// One note for the user: its text, translated, and its kind.
struct EnEVMeldung {
  static constexpr int32_t Information = 1;
  static constexpr int32_t Warnung = 2;
  std::string Text;
  int32_t Art = Information;
};

class EnEVModell {
 public:
  // The building and both calculations' heating series come from `block`;
  // nothing is computed or simulated yet.
  EnEVModell(EnEVSolaranlage anlage, const EnEVParameterblock& block);
  EnEVModell(const EnEVModell&) = delete;
  EnEVModell& operator=(const EnEVModell&) = delete;

  // Writes the building and the standard calculation's heating series into `block`.
  void schreibeParameter(EnEVParameterblock& block) const;
  // The notes on the current inputs and results, warnings and information
  // in a fixed order; "Keine Meldungen." when there is nothing to say.
  std::vector<EnEVMeldung> Meldungen() const;

  EnEVGebaeude& Gebaeude() { return m_gebaeude; }
  const EnEVGebaeude& Gebaeude() const { return m_gebaeude; }
  const EnEVSolaranlage& Solaranlage() const { return m_anlage; }
  EnEVNormRechengang& Standard() { return m_standard; }
  const EnEVNormRechengang& Standard() const { return m_standard; }
  EnEVNormRechengang& Planung() { return m_planung; }
  const EnEVNormRechengang& Planung() const { return m_planung; }
  // Compares its results with the standard calculation's.
  EnEVSimulation& Simulation() { return m_simulation; }
  const EnEVSimulation& Simulation() const { return m_simulation; }

 private:
  // Built in this order: the calculations and the simulation refer to the
  // building, the snapshot and the standard calculation before them.
  EnEVGebaeude m_gebaeude;
  EnEVSolaranlage m_anlage;
  EnEVNormRechengang m_standard;
  EnEVNormRechengang m_planung;
  EnEVSimulation m_simulation;
};
