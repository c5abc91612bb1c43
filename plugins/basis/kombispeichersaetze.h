// kombispeichersaetze.h: the records through which an owner drives a
// combination store with an immersed drinking-water exchanger (TKombiSpWT,
// class group "Kombispeicher"): the set-up record of a run and the step
// record.
//
// Both live in the owner for the whole run and are passed by address to the
// store's initrechne and rechne. Memory records shared between plug-ins
// (natural alignment, checked below). Temperatures [°C]; volume flows in the
// store's unit, a thousand times the test rig's.
#pragma once

#include <cstddef>
#include <cstdint>

struct TKombiSpWTStart {
  uint8_t Zirkulation = 0;      // in: the system has a circulation
  double Kollektorflaeche = 0;  // in [m²]
  double Reserve = 0;           // in: largest daily draw [m³]
  double Tagesverbrauch = 0;    // in: mean daily draw [m³]
};

// The code of the step record's initial temperature when the store keeps
// its state.
constexpr int32_t KombiSpKeinAnfangszustand = -1;

struct TKombiSpWTSchritt {
  double Umgebungstemperatur = 0;  // in: around the store
  double Sollwert = 0;             // in: set temperature of the drinking water
  double KollEintritt = 0;         // in: collector circuit, warm side
  double KollAustritt = 0;         // out: collector circuit, cold side
  double KollVolumenstrom = 0;     // in
  double NhAustritt = 0;           // out: auxiliary heating, cold side
  double NhEintritt = 0;           // in: auxiliary heating, warm side
  double NhVolumenstrom = 0;       // in
  double HkEintritt = 0;           // in: heating circuit return (cold)
  double HkAustritt = 0;           // out: heating circuit flow (warm)
  double HkVolumenstrom = 0;       // in
  double TwEintritt = 0;           // in: cold drinking water
  double TwAustritt = 0;           // out: hot drinking water
  double TwVolumenstrom = 0;       // in
  double TP1 = 0;                  // out: position temperature P1
  double TP2 = 0;                  // out: position temperature P2
  double TTank1 = 0;               // out: tank temperatures from the top
  double TTank2 = 0;
  double TTank3 = 0;
  double BelEintritt = 0;      // in: charging circuit, warm side
  double BelAustritt = 0;      // out: charging circuit, cold side
  double BelVolumenstrom = 0;  // in
  double EntAustritt = 0;      // out: discharging circuit, warm side
  double EntEintritt = 0;      // in: discharging circuit, cold side
  double EntVolumenstrom = 0;  // in
  double TP3 = 0;              // out: position temperatures P3 to P7
  double TP4 = 0;
  double TP5 = 0;
  double TP6 = 0;
  double TP7 = 0;
  int32_t Anfangstemperatur = KombiSpKeinAnfangszustand;  // in: start the layers at this temperature [°C]
  uint8_t Zustandsflag = 0;  // in/out: a latch the store keeps from step to step; cleared for a new run
};

static_assert(offsetof(TKombiSpWTStart, Kollektorflaeche) == 8 && sizeof(TKombiSpWTStart) == 32);
static_assert(offsetof(TKombiSpWTSchritt, TP1) == 112 && offsetof(TKombiSpWTSchritt, BelEintritt) == 152 &&
              offsetof(TKombiSpWTSchritt, TP3) == 200 && offsetof(TKombiSpWTSchritt, Anfangstemperatur) == 240 &&
              sizeof(TKombiSpWTSchritt) == 248);
