// enevsimulation.h: the year simulation of the energy-saving regulation
// check. An independent copy of the system runs through the year loop under
// the regulation's climate file, the standard calculation's hot-water and
// heating demand, fixed hot-water temperatures and no circulation; the
// monthly sums of its hot-water, heating and solar records are read back as
// kWh into energies of its own, which start as the standard calculation's,
// so that what the run does not produce shows the norm value.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/plantlib/enev/enevenergien.h"

class EnEVSolaranlage;
class EnEVGebaeude;
class EnEVNormRechengang;

// The regulation's climate file in the program's "bin" folder, the load
// profiles by house type and the run's result file in the user's folder.
inline constexpr const char* EnEVKlimadatei = "EnEV_Klimadatensatz.wbv";
inline constexpr const char* EnEVLastgangEinfamilienhaus = "Einfamilienhaus morgens.kom";
inline constexpr const char* EnEVLastgangMehrfamilienhaus = "Mehrfamilienhaus.kom";
inline constexpr const char* EnEVErgebnisdatei = "enevSimulation.erg";

class EnEVSimulation {
 public:
  // Receives the clock of every step of the run.
  using TFortschritt = std::function<void(const TSimZeit&)>;

  // The snapshot, the building and the standard calculation stay the
  // caller's and must outlive the simulation.
  EnEVSimulation(const EnEVSolaranlage& anlage, const EnEVGebaeude& gebaeude, const EnEVNormRechengang& standard);
  ~EnEVSimulation();
  EnEVSimulation(const EnEVSimulation&) = delete;
  EnEVSimulation& operator=(const EnEVSimulation&) = delete;

  // A fresh copy of the system, set up for the run: climate file, the
  // consumer's temperatures, circulation and load profile, its hot-water
  // demand, the heating demand of a combined system and the room
  // temperature. A missing climate file or load profile, a climate path
  // longer than a record's string and a monthly heating demand that the
  // heating component does not accept are preparation errors with their
  // text; a climate file that the copy cannot use is one too.
  void bereiteVor();
  // The year of the prepared copy (6-minute steps, hourly rows, no pre-run)
  // into the result file in the user's folder, which stays only in the
  // developer mode. The errors the copy reports are shown one by one and
  // leave the results not valid, as does a stop. Nothing runs after a
  // failed preparation.
  void simuliere();
  // Asks the running year to end after the current step; safe from the
  // progress callback.
  void stoppe() { m_stoppanforderung = true; }
  // The results no longer hold (an input they depend on changed).
  void verwirfErgebnisse() { m_ergebnisseGueltig = false; }
  // The year loop's callback: hands the clock to the progress callback and
  // lets the loop go on (it ends only through the stop request).
  bool Zeitschritt(TSimZeit& zeit);

  void setFortschritt(TFortschritt fortschritt) { m_fortschritt = std::move(fortschritt); }
  const EnEVEnergien& Energien() const { return m_energien; }
  bool ErgebnisseGueltig() const { return m_ergebnisseGueltig; }
  bool Vorbereitungsfehler() const { return m_vorbereitungsfehler; }
  const std::string& Fehlertext() const { return m_fehlertext; }
  // The prepared copy; nullptr before the first preparation.
  TAbstractKomp* Kopie() const { return m_kopie.get(); }
  // The annual hot-water demand the consumer adapted itself to, as it
  // answered the request of the last preparation [kWh].
  double AngepassterWarmwasserbedarf() const { return m_angepassterWarmwasserbedarf; }

 private:
  void vorbereitungsfehler(const std::string& text);
  bool stelleHeizbedarfEin();
  void liesErgebnisse();

  const EnEVSolaranlage& m_anlage;
  const EnEVGebaeude& m_gebaeude;
  const EnEVNormRechengang& m_standard;
  TKomponentenPlatz m_kopie;
  EnEVEnergien m_energien;
  bool m_stoppanforderung = false;
  bool m_ergebnisseGueltig = false;
  bool m_vorbereitungsfehler = false;
  std::string m_fehlertext;
  double m_angepassterWarmwasserbedarf = 0;
  TFortschritt m_fortschritt;
};
