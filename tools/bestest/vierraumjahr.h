// vierraumjahr.h: a group of four rooms and the owner that drives it
// through a weather year in one-minute steps, with its results summed as
// the year loop sums a system's: the building of the room group's year test
// and of its benchmark.
//
// Four rooms of 5 × 4 × 2.5 m (20 m² of floor, 50 m³ each), two on the
// south side (0 west, 1 east) and two on the north side (2 west, 3 east),
// joined by inner walls; the wall between rooms 0 and 1 has a door. Rooms 0
// and 1 have 3 m² of window to the south, rooms 0 and 2 2 m² to the west.
// Outer walls, roof and the floor on the ground are 150 mm of concrete
// under 100 mm of insulation. Radiators of 60 W/m² heat to 20 °C from
// October to April, a split unit of 40 W/m² cools to 26 °C in the other
// months, and the air-handling unit blows 0.5 air changes per hour of
// outside air by day and ventilates the rooms by night when they overheat.
// The gains are 5 W/m² by day (6 to 22 h) and a fifth of that by night.
#pragma once

#include <string>
#include <vector>

#include "foundation/komponenten/urkomp.h"
#include "plugins/buildinglib/calcparams.h"
#include "plugins/buildinglib/einstrahlungsliste.h"
#include "plugins/buildinglib/nutzungsprofile.h"
#include "plugins/buildinglib/pcmkurve.h"
#include "plugins/buildinglib/raumverbund.h"
#include "plugins/buildinglib/testkit/gebaeudedokument.h"

struct TWetterDaten;

namespace vierraum {
constexpr int Raeume = 4;
constexpr double Laenge = 5.0, Breite = 4.0, Hoehe = 2.5;  // [m]
constexpr double Luftwechsel = 0.5;                      // mechanical, per hour
constexpr double Gewinne = 5.0;                          // internal gains by day [W/m²]
}  // namespace vierraum

// The owner: the room group is its one place, so the group's results are
// the owner's tree's. Sets the building module's state for its group (the
// nine group-wide heat flows with their balance categories and no per-room
// results).
class TVierraumgruppe : public TUrKomp {
 public:
  explicit TVierraumgruppe(const TWetterDaten& wetter);

  // One run: the group's start, December as pre-run, the year; then the
  // results hold the year's annual values [Wh] and the group is finished.
  void RechneJahr();

  TRaumverbund& Gruppe();
  const TRaumverbundStart& Start() const { return m_start; }
  // The calculation errors of the last run.
  std::vector<std::string> Fehler();

 private:
  const TWetterDaten& m_wetter;
  Gebaeudedokument m_dokument;
  TCalcParams m_parameter;
  TEinstrahlungsListe m_ausrichtungen;
  TProfiles m_profile;
  TPCMList m_pcm;
  TRaumverbundStart m_start;
};
