// prozesswaermesaetze.h: the records through which a system works with its
// process-heat load (TProzesswaerme, or TProzesswaerme100 with a fixed flow).
//
// The owner hands Prozesswaermeauslegung to initrechne and the interface
// record of its load to every rechne; getparams of TProzesswaerme fills
// Prozesswaermekennwerte. They live only in memory and are shared between
// plug-ins (natural alignment, checked below). Temperatures [°C], mass
// flows [kg/s], powers [W], energies [J].
#pragma once

#include <cstddef>
#include <cstdint>

// One step of TProzesswaerme. The owner sets the supply before each call.
struct Prozesswaermeschnittstelle {
  double Vorlauf = 0;         // in: supply temperature the source offers
  double Nennvorlauf = 0;     // out: the nominal supply temperature
  double Ruecklauf = 0;       // out: return temperature to the source
  double Massenstrom = 0;     // out: flow drawn from the source
};

// One step of TProzesswaerme100.
struct Prozesswaerme100Schnittstelle {
  double Vorlauf = 0;         // in: supply temperature the source offers
  uint8_t Eingeschaltet = 0;  // in: 1 while the owner runs the load
  double Ruecklauf = 0;       // out: return temperature, also while off
  double Massenstrom = 0;     // out: the fixed flow, also while off
};

// The design of a run, filled by TProzesswaerme::initrechne.
struct Prozesswaermeauslegung {
  double Spitzenleistung = 0;     // largest hourly demand / 3,600 s [W]
  double Spitzenmassenstrom = 0;  // flow of that power between nominal supply and return; 0 without spread
  double Nennvorlauf = 0;
};

// The annual figures of TProzesswaerme's hourly table (getparams).
struct Prozesswaermekennwerte {
  double Jahresbedarf = 0;        // [J]
  double MaxStundenbedarf = 0;    // the largest hour's demand [J]
};

static_assert(sizeof(Prozesswaermeschnittstelle) == 32);
static_assert(sizeof(Prozesswaerme100Schnittstelle) == 32 && offsetof(Prozesswaerme100Schnittstelle, Ruecklauf) == 16);
static_assert(sizeof(Prozesswaermeauslegung) == 24);
static_assert(sizeof(Prozesswaermekennwerte) == 16);
