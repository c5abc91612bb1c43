// luftkreisjahr.h: the owner that drives the air-collector circuit with its
// collector row through a weather year in one-minute steps, as an air
// system drives it: fresh air from outdoors, the room and the fan's
// reference at 20 °C, the building asking for heat throughout, the
// defaults (two collectors of 1.809 m² in the row, 300 m³/h, 45° south).
// The circuit's year test and its benchmark share it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/simzeit.h"
#include "plugins/airlib/luftkreis.h"
#include "plugins/basis/wetterdaten.h"

class TWetter;

// The classes of the circuit and its places (the collector, the shading),
// as the module manager makes them; for SetzeKomponentenFabrik.
TAbstractKomp* Luftkreisfabrik(const std::string& gruppe, const std::string& klasse);

// What a year gave, summed over its steps.
struct TLuftkreisjahressummen {
  double Einstrahlung = 0;   // on the collectors' reference area, "G Bezug, Versch." [Wh]
  double Rest = 0;           // of the collectors' balance: irradiation less losses, stored heat and the air's [Wh]
  double GroessterRest = 0;  // the largest residual of a step [W]
  double Luft = 0;           // what the air takes in the collectors, "dH_luft" [Wh]
  double Kanaele = 0;        // the five ducts' losses [Wh]
  double Kreiswaerme = 0;    // what the circuit delivers, "LKK DHluft" [Wh]
  double Laufminuten = 0;    // minutes with the fan running
};

class TLuftkreisjahr {
 public:
  // Reads the weather of `wetterdatei` and makes the circuit through the
  // component factory, which must make the collector and the shading
  // (Luftkreisfabrik does), and prepares it on the weather.
  explicit TLuftkreisjahr(const std::string& wetterdatei);
  ~TLuftkreisjahr();
  TLuftkreisjahr(const TLuftkreisjahr&) = delete;
  TLuftkreisjahr& operator=(const TLuftkreisjahr&) = delete;

  // Whether the weather was read and the circuit took it.
  bool Bereit() const { return m_bereit; }
  QuelarAirCircuit& Kreis() { return *m_kreis; }
  const TWetterDaten& Wetter() const { return m_daten; }

  // The run's start: the circuit and its row from 0 °C on.
  void Starte();
  // What the owner hands over in `minute` of the year, the state's "in"
  // fields: the outdoor air of that hour enters with a mixing ratio of
  // 0.005, the fan may run with the defaults' switch differences.
  void SetzeEingaben(int32_t minute, Luftkreiszustand& s) const;
  // One run from its start through the 525,600 minutes of the year.
  TLuftkreisjahressummen RechneJahr();

 private:
  TWetter* m_wetter = nullptr;
  TWetterDaten m_daten;
  QuelarAirCircuit* m_kreis = nullptr;
  bool m_bereit = false;
};
