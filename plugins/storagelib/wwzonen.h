// wwzonen.h: the four-zone model of the hot-water tanks' hourly quick run.
//
// The tank is four fully mixed zones stacked from the top (index 0) to the
// bottom (index 3), each with a water mass, a temperature and a loss
// coefficient. An hour moves heat between them in fixed stages: losses,
// circulation and draw-off as plug flow from the bottom, solar heat up to
// the collector's flow temperature, and mixing of inverted zones. The
// layered model is not touched by it. A zone of mass 0 is empty: the flow
// passes it and no heat goes into it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

struct TWWZonen {
  std::array<double, 4> m{};  // water mass [kg]
  std::array<double, 4> T{};  // temperature [°C]
  std::array<double, 4> U{};  // loss coefficient [W/K]
  int32_t Bezugszone = 0;     // zone of the collector reference sensor
  int32_t Maximalzone = 0;    // zone of the collector maximum-temperature sensor

  double Masse() const { return m[0] + m[1] + m[2] + m[3]; }
  // The mass-weighted mean temperature; 0 for a tank without water [°C].
  double Mitteltemperatur() const;
};

// The zone that holds a sensor at relative height `hoehe` of a tank of
// `volumen` [m³]: the zones' lower boundaries lie where the water above
// them fills the tank down to, zone 0 takes the top.
int32_t ZoneDerHoehe(const TWWZonen& z, double volumen, double hoehe);

// Zones of one tank of `volumen` [m³], mantle loss uw and end-face loss ud
// [W/K]; start temperatures 50 °C at the top, 20 °C below.
// With a lower exchanger ending at height hu: two equal zones above it and
// two below, the lower ones with the losses of the exchanger's connections.
TWWZonen ZonenMitWTUnten(double volumen, double uw, double ud, double hu, double vwtuvl, double vwturl);
// Without one: the whole tank is the top zone.
TWWZonen ZonenOhneWTUnten(double volumen, double uw, double ud);
// Bivalent: the top zone reaches down to `grenze` (the upper exchanger's
// return end, or the heating rod's reach), the second zone from there to hu
// at `t2` °C; `anschluesse` [W/K] are the connection losses of the top zone.
// A boundary below hu is taken at hu, so no zone has a negative mass; one
// at or above the top halves the part above hu, so the top zone holds water.
TWWZonen ZonenBivalent(double volumen, double uw, double ud, double hu, double grenze, double anschluesse, double t2,
                       double vwtuvl, double vwturl);

// Heat lost to the room at `umgebung` °C over `sekunden`; returns the loss
// of all zones [W].
double ZonenVerluste(TWWZonen& z, double umgebung, double sekunden);

// Circulation (kg/s at `zirkRuecklauf` °C into the top zone) and draw-off
// (kg/s replaced by cold water at the bottom) over `sekunden`, as plug flow
// from each zone into the one above. `start` are the zone temperatures at
// the start of the hour, from which the first stage is reckoned. A stage
// never replaces more than a zone's content: a larger flow is passed in as
// many equal stages as that takes. Returns the heat drawn with the hot water
// [W], reckoned from the top zone's temperature at each stage.
double ZonenDurchfluss(TWWZonen& z, const std::array<double, 4>& start, double zirk, double zirkRuecklauf, double zapf,
                       double kaltwasser, double sekunden);

// Solar heat `leistung` [W] over `sekunden` into the zones in the given
// order: each is raised to `ts` °C while heat lasts; a zone marked "only
// below" is skipped when it is not below `ts`. The first zone that cannot
// reach `ts` takes the rest. Returns the power that found no zone below
// `ts` [W].
struct TSolarzone {
  int32_t Zone;
  bool NurDarunter;
};
double ZonenSolarladung(TWWZonen& z, std::span<const TSolarzone> reihenfolge, double ts, double leistung,
                        double sekunden);

// Five passes from the bottom up: a zone colder than the one below mixes
// with it to their mass-weighted mean.
void ZonenMischen(TWWZonen& z);

// The part-load factor of the lower exchanger's kA at the solar flow [kg/s]
// below its nominal flow, the rule of the layered tank's coil: 0.1 under a
// quarter of it, rising linearly to 1 at the nominal flow.
double WTTeillast(double durchfluss, double nenndurchfluss);

// Heating of zone i towards `ziel` °C within `hoechstens` [W] over
// `sekunden`; returns the power taken [W], never below 0.
double ZoneHeizen(TWWZonen& z, int32_t i, double ziel, double hoechstens, double sekunden);
