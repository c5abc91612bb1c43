// gebaeudejahr.h: the dynamic building and a test owner that drives it
// through a weather year in one-minute steps, as the air systems will:
// preparation, the two starts, a step record written and read every minute,
// the results summed as the year loop sums a system's. The building of the
// building's year test, its steady-state check and its benchmark.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/komponenten/urkomp.h"
#include "plugins/basis/gebaeudesaetze.h"
#include "plugins/buildinglib/gebaeude.h"

struct TWetterDaten;

// The folders a building's run reads and writes: the program folder (with
// the template and the hidden parameters in "bin/") and the working folder
// for the generated documents; both end in a separator.
void RichteGebaeudeordnerEin(const std::string& programmordner, const std::string& arbeitsordner);

// Every hour of every week type the value w, every day of the year week A,
// and no name, so that no profile file replaces it at the start.
void SetzeKonstantesProfil(TNutzungsprofil& p, double w);

// The owner: the building is its one place, so the building's results (and
// its room groups') are the owner's tree's. Room groups come from a factory
// of the owner's own while it lives. The building has the defaults of a new
// component.
class TGebaeudeeigner : public TUrKomp {
 public:
  explicit TGebaeudeeigner(const TWetterDaten& wetter);
  ~TGebaeudeeigner() override;

  TBuilding& Gebaeude();
  Gebaeudeparameter& Parameter() { return Gebaeude().Parameter(); }

  // Constant use profiles: the set temperature [°C], the internal gains
  // [W/m²] and the ventilation [1/h], every hour of the year.
  void SetzeKonstanteNutzung(double tSoll, double gewinne, double lueftung);

  // What the owner offers in every step.
  double THeizwasser = 70.0;     // [°C]
  double TKaltwasser = 16.0;     // [°C]
  bool KuehlenErlaubt = false;
  // Air collectors (told at the start) and their air in every step.
  bool Luftkollektoren = false;
  double TLuko = 0.0;             // [°C]
  double LukoVolumenstrom = 0.0;  // [m³/s]

  // The building's preparation on the weather and its two starts, as an
  // air system starts it: heating and cooling possible, no recirculation.
  void Starte();
  // One step at `zeit` with `tAussen` [°C] outside and the offers above.
  void Schritt(const TSimZeit& zeit, double tAussen);
  // One run: the start, `vorlauftage` days of pre-run and the year; then
  // the results hold the year's annual values and the building is
  // finished. With `zeilen` the result rows' text is kept.
  // `nachSchritt` follows each step of the year.
  void RechneJahr(int32_t vorlauftage, std::string* zeilen = nullptr,
                  const std::function<void(const TSimZeit&)>& nachSchritt = {});
  const Gebaeudestart& Start() const { return m_start; }
  Gebaeudeschritt& Schrittsatz() { return m_schritt; }
  // The calculation errors of the last run: the building's and its groups'.
  std::vector<std::string> Fehler();
  // The annual value of the building's record of that short name.
  double Jahreswert(const std::string& kurzname);

 private:
  const TWetterDaten& m_wetter;
  Gebaeudestart m_start{};
  Gebaeudeschritt m_schritt{};
  TKomponentenFabrik m_frueher = nullptr;
};
