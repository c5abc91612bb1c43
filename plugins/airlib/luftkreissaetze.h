// luftkreissaetze.h: the records between an air system, its air-collector
// circuit and the circuit's collector row. They live in their owners'
// memory and never in a file; both sides address their fields by byte
// position, so every offset is pinned. Gaps are unused.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"

// The air loop's state in one step: owned by the system, handed to the
// circuit's rechne. "in" the system sets, "out" the circuit.
struct Luftkreiszustand {
  double TAussen = 0;    // in: outdoor air [°C]
  double TRaum = 0;      // in: around the ducts inside the building [°C]
  double xAussen = 0;    // in: outdoor mixing ratio [kg/kg]
  double TAus = 0;       // out: air leaving the circuit, after the outlet ducts; the fan control's next step reads it [°C]
  double TEin = 0;       // in: air entering the circuit [°C]
  double Frei40 = 0;
  double TReferenz = 0;  // in: the fan control's reference [°C]
  double xEin = 0;       // in: mixing ratio entering [kg/kg]
  double xAus = 0;       // out: mixing ratio leaving [kg/kg]
  double pEin = 0;       // in: pressure entering [Pa]
  double pAus = 0;       // out: pressure leaving [Pa]
  double VEin = 0;       // out: volume flow entering [m³/h]
  double VAus = 0;       // out: volume flow leaving [m³/h]
  double mEin = 0;       // out: mass flow entering [kg/s]
  double mAus = 0;       // out: mass flow leaving [kg/s]
  double Frei120 = 0;
  double CAus = 0;       // out: heat-capacity flow of the leaving air [W/K]
  bool Bedarf = false;   // in: the building asks for heat, so the fan may run
  double dTEin = 0;      // in: switch-on difference of this step [K]
  double dTAus = 0;      // in: switch-off difference of this step [K]
  bool mitWT = false;    // in: this step the air runs through the air-to-water heat exchanger
};

// The circuit's settings, exchanged once before a run through its
// initrechne. "in" the system sets, "out" the circuit.
struct Luftkreisregelung {
  double Bruttoflaeche = 0;            // out: gross area of all rows [m²]
  bool mitWarmwasser = false;          // in: the system heats hot water too
  double dTEinHeizung = 0;             // out [K]
  double dTAusHeizung = 0;             // out [K]
  double MaxRaumtemperatur = 0;        // out [°C]
  double Ueberhitzung = 0;             // out [K]
  bool MaxRaumtempNachProfil = false;  // out
  int32_t ProfilVonTag = 0;            // out: day of the year, 1-based
  int32_t ProfilBisTag = 0;            // out
  double dTEinWarmwasser = 0;          // out [K]
  double dTAusWarmwasser = 0;          // out [K]
  double MaxSpeichertemperatur = 0;    // out [°C]
  double Gesamtvolumenstrom = 0;       // out: nominal flow of all rows [m³/s]
  double MaxVolumenstrom = 0;          // in: largest flow the served zone accepts [m³/s]
  bool Umluft = false;                 // out: recirculation
};

// One row of collectors in one step: owned by the circuit, handed to the
// collector's rechne. Flows and masses per row.
struct Luftkollektorzustand {
  double VKoll = 0;      // volume flow at the collector inlet [m³/h]
  double VNenn = 0;      // nominal volume flow times the fan factor [m³/h]
  double mEin = 0;       // [kg/s]
  double mAus = 0;       // [kg/s]
  double pEin = 0;       // [Pa]
  double pAus = 0;       // [Pa]
  double Frei48 = 0;
  double Frei56 = 0;
  double G = 0;          // irradiance on the plane after shading, this hour [W/m²]
  double xEin = 0;       // [kg/kg]
  double xAus = 0;       // [kg/kg]
  double xAussen = 0;    // [kg/kg]
  double TEin = 0;       // collector inlet [°C]
  double TAus = 0;       // collector outlet [°C]
  double Frei112 = 0;
  double TAussen = 0;    // [°C]
  bool mitWT = false;    // the air runs through the air-to-water heat exchanger
};

// What the collector tells the circuit before a run, and the one flag the
// circuit tells it.
struct Kollektorvorgaben {
  double IAM50 = 0;                     // out: beam incidence-angle factor at 50°
  double IAMDiffus = 0;                 // out: diffuse incidence-angle factor
  double eta0 = 0;                      // out: conversion factor
  bool VolumenstromAmEintritt = false;  // in: the nominal flow holds at the inlet, not the outlet
};

QUEL_GROESSE(Luftkreiszustand, 168);
QUEL_OFFSET(Luftkreiszustand, TAussen, 0);
QUEL_OFFSET(Luftkreiszustand, TRaum, 8);
QUEL_OFFSET(Luftkreiszustand, xAussen, 16);
QUEL_OFFSET(Luftkreiszustand, TAus, 24);
QUEL_OFFSET(Luftkreiszustand, TEin, 32);
QUEL_OFFSET(Luftkreiszustand, TReferenz, 48);
QUEL_OFFSET(Luftkreiszustand, xEin, 56);
QUEL_OFFSET(Luftkreiszustand, xAus, 64);
QUEL_OFFSET(Luftkreiszustand, pEin, 72);
QUEL_OFFSET(Luftkreiszustand, pAus, 80);
QUEL_OFFSET(Luftkreiszustand, VEin, 88);
QUEL_OFFSET(Luftkreiszustand, VAus, 96);
QUEL_OFFSET(Luftkreiszustand, mEin, 104);
QUEL_OFFSET(Luftkreiszustand, mAus, 112);
QUEL_OFFSET(Luftkreiszustand, CAus, 128);
QUEL_OFFSET(Luftkreiszustand, Bedarf, 136);
QUEL_OFFSET(Luftkreiszustand, dTEin, 144);
QUEL_OFFSET(Luftkreiszustand, dTAus, 152);
QUEL_OFFSET(Luftkreiszustand, mitWT, 160);

QUEL_GROESSE(Luftkreisregelung, 112);
QUEL_OFFSET(Luftkreisregelung, Bruttoflaeche, 0);
QUEL_OFFSET(Luftkreisregelung, mitWarmwasser, 8);
QUEL_OFFSET(Luftkreisregelung, dTEinHeizung, 16);
QUEL_OFFSET(Luftkreisregelung, dTAusHeizung, 24);
QUEL_OFFSET(Luftkreisregelung, MaxRaumtemperatur, 32);
QUEL_OFFSET(Luftkreisregelung, Ueberhitzung, 40);
QUEL_OFFSET(Luftkreisregelung, MaxRaumtempNachProfil, 48);
QUEL_OFFSET(Luftkreisregelung, ProfilVonTag, 52);
QUEL_OFFSET(Luftkreisregelung, ProfilBisTag, 56);
QUEL_OFFSET(Luftkreisregelung, dTEinWarmwasser, 64);
QUEL_OFFSET(Luftkreisregelung, dTAusWarmwasser, 72);
QUEL_OFFSET(Luftkreisregelung, MaxSpeichertemperatur, 80);
QUEL_OFFSET(Luftkreisregelung, Gesamtvolumenstrom, 88);
QUEL_OFFSET(Luftkreisregelung, MaxVolumenstrom, 96);
QUEL_OFFSET(Luftkreisregelung, Umluft, 104);

QUEL_GROESSE(Luftkollektorzustand, 136);
QUEL_OFFSET(Luftkollektorzustand, VKoll, 0);
QUEL_OFFSET(Luftkollektorzustand, VNenn, 8);
QUEL_OFFSET(Luftkollektorzustand, mEin, 16);
QUEL_OFFSET(Luftkollektorzustand, mAus, 24);
QUEL_OFFSET(Luftkollektorzustand, pEin, 32);
QUEL_OFFSET(Luftkollektorzustand, pAus, 40);
QUEL_OFFSET(Luftkollektorzustand, G, 64);
QUEL_OFFSET(Luftkollektorzustand, xEin, 72);
QUEL_OFFSET(Luftkollektorzustand, xAus, 80);
QUEL_OFFSET(Luftkollektorzustand, xAussen, 88);
QUEL_OFFSET(Luftkollektorzustand, TEin, 96);
QUEL_OFFSET(Luftkollektorzustand, TAus, 104);
QUEL_OFFSET(Luftkollektorzustand, TAussen, 120);
QUEL_OFFSET(Luftkollektorzustand, mitWT, 128);

QUEL_GROESSE(Kollektorvorgaben, 32);
QUEL_OFFSET(Kollektorvorgaben, IAM50, 0);
QUEL_OFFSET(Kollektorvorgaben, IAMDiffus, 8);
QUEL_OFFSET(Kollektorvorgaben, eta0, 16);
QUEL_OFFSET(Kollektorvorgaben, VolumenstromAmEintritt, 24);
