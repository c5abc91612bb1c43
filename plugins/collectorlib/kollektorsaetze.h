// kollektorsaetze.h: the records that a collector loop, its collector and
// the loop's owner (a collector field or solar circuit) exchange. They live
// only in memory.
//
// Before a run the loop hands its collector the irradiance table to fill
// (vorausrechne) and the pipe record (initrechne); each step it hands it the
// step record. The owner hands the loop its flow record once per run
// (initrechne, kept by reference for the whole run) and its step record
// every step (rechne, kurzrechne).
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/basis/wetterdaten.h"
#include "plugins/solarbasis/stundenreihe.h"

struct TVerschattungsdaten;

// The loop's hourly irradiance of one year on the collector plane; hour h of
// the year (1 to 8760) at index h − 1. The loop fills the head, the
// collector's vorausrechne the rest.
struct TEinstrahlungsTabelle {
  const TWetterDaten* Standort = nullptr;         // the site and its weather block
  TVerschattungsdaten* Verschattung = nullptr;    // valid only during the loop's vorausrechne
  double Neigung = 0;                             // tilt of the plane [rad]
  double Azimut = 0;                              // azimuth of the plane, 0 south, west positive [rad]
  uint8_t RoehrenLaengs = 0;                      // tubes run along the slope (else across)
  TStundenreihe GAbsorbiert{};   // absorbed after shading, incidence-angle factors and Eta [W/m²]
  TStundenreihe GGeneigt{};      // total on the plane without shading [W/m²]
  TStundenreihe GVerschattet{};  // on the plane after shading [W/m²]
  TStundenreihe KDirekt{};       // incidence-angle factor of the beam [-]
  double SummeGAbsorbiert = 0;   // annual sums of the three irradiance series [Wh/m²]
  double SummeGGeneigt = 0;
  double SummeGVerschattet = 0;
  double Bruttoflaeche = 0;      // gross area of one collector [m²]
  double Bezugsflaeche = 0;      // reference area of one collector [m²]
};

// The flow record of the loop's owner. The owner fills the fittings, the
// glycol share and up to three volume flows; the collector's initrechne
// turns flows given per m² of reference area into absolute ones (clearing
// their flags, so that a repeated initrechne gives the same values) and
// adds the capacity flows and the total area.
struct TKollkreisDurchfluss {
  double AnzahlArmaturen = 0;      // uninsulated fittings inside the building
  uint8_t Spezifisch1 = 0;         // the volume flow of the same number is given per m²
  uint8_t Spezifisch2 = 0;
  uint8_t Spezifisch3 = 0;
  double Glykolanteil = 0;         // share of glycol in the fluid [-]
  double Volumenstrom1 = 0;        // [l/s], or [l/(s m²)] while flagged specific
  double Volumenstrom2 = 0;
  double Volumenstrom3 = 0;
  double Kapazitaetsstrom1 = 0;    // out: [W/K]
  double Kapazitaetsstrom2 = 0;
  double Kapazitaetsstrom3 = 0;
  double Gesamtflaeche = 0;        // out: total reference area [m²]
  uint8_t OhnePumpe = 0;           // the loop circulates by gravity: it books no pump energy
};

// The pipes of the loop, as the loop sized them.
struct TRohrdaten {
  TKollkreisDurchfluss* Durchfluss = nullptr;  // the owner's flow record
  double AnzahlKollektoren = 0;
  double AnzahlArmaturen = 0;   // uninsulated fittings in the indoor part
  double Azimut = 0;            // [rad]; not read by the collector
  double Neigung = 0;           // [rad]; not read by the collector
  double DRohr = 0;             // inner diameter of the connecting pipes [m]
  double DZwischen = 0;         // inner diameter of the pipes between the collectors [m]
  double LAussen = 0;           // one-way length of the outdoor pipe [m]
  double DaemmungAussen = 0;    // its insulation thickness [m]
  double LambdaAussen = 0;      // its insulation conductivity [W/(m K)]
  double LInnen = 0;            // the same for the indoor pipe
  double DaemmungInnen = 0;
  double LambdaInnen = 0;
  double LZwischen = 0;         // pipe length between the collectors, per collector [m]
  double DaemmungZwischen = 0;
  double LambdaZwischen = 0;
};

// One step of the collector: the loop sets the inputs, the collector writes
// the rest (and may change the capacity flow and the inlet in the hourly run).
struct TKollektorSchritt {
  double Kapazitaetsstrom = 0;    // mass flow × specific heat through the array; 0 pump off [W/K]
  double TInnen = 0;              // around the indoor pipe and fittings [°C]
  double TAussen = 0;             // outdoor air [°C]
  double TMittel = 0;             // out: mean collector temperature [°C]
  double TAus = 0;                // out: outlet [°C]
  double TEin = 0;                // inlet; written with the pump off and by the hourly model [°C]
  double QGewinn = 0;             // out: absorbed power of the array [W]
  double QKollektorverlust = 0;   // out: heat loss of the collectors [W]
  double QRohrverlustAussen = 0;  // out: loss of the outdoor pipe and the pipes between the collectors [W]
  double QRohrverlustInnen = 0;   // out: loss of the indoor pipe and the fittings [W]
  double Bezugsstrom = 0;         // hourly run: handed down by the loop, not needed by the model
  double DTMin = 0;               // hourly run: least rise of the inlet above TEin; 0 when the pump stays off [K]
  double DTEinschalt = 0;         // hourly run: switch-on margin [K]
};

// One step of the loop as its owner sees it.
struct TKollkreisSchnittstelle {
  double Kapazitaetsstrom = 0;  // [W/K]; 0 pump off (the hourly run writes what ran)
  double TInnen = 0;            // around the indoor pipes [°C]
  double TAus = 0;              // out: outlet (flow) temperature [°C]
  double TEin = 0;              // inlet (return) temperature (the hourly run writes the shifted one) [°C]
  double Einstrahlung = 0;      // out: irradiance on the total reference area after shading [W]
  double TReferenz = 0;         // the owner's store reference temperature; not read by the loop [°C]
  double Reserve = 0;           // not read by the loop
  double Nutzleistung = 0;      // out: useful heat [W]
  double Vorlauftemperatur = 0; // hourly run: handed to the collector as its Bezugsstrom
  double DTMin = 0;             // hourly run: the collector's least inlet rise [K]
  double DTEinschalt = 0;       // hourly run: switch-on margin [K]
  double Zusatzverlust = 0;     // hourly run: added to the thermal-loss result [W]
};

// Exchange id 17: a collector's characteristics, as the energy-saving
// regulation module reads them (byte at offset 0, doubles from offset 8).
constexpr uint8_t DatenIdKollektorkennwerte = 17;
struct TKollektorkennwerte {
  uint8_t Art = 0;                  // 1 flat-plate or absorber mat, 2 evacuated tube
  double Eta = 0;                   // [-]
  double Verlustkoeff = 0;          // [W/(m² K)]
  double QuadVerlustkoeff = 0;      // [W/(m² K²)]
  double Iam = 0;                   // incidence-angle factor of the beam [-]
  double SpezWaermekapazitaet = 0;  // [J/(m² K)]
};
static_assert(offsetof(TKollektorkennwerte, Eta) == 8 && sizeof(TKollektorkennwerte) == 48);

// Exchange id 0: the collector's stored extra values and the loop's pipes.
// Asked of a loop, the loop fills its two fields and passes the question on
// to its collector.
constexpr uint8_t DatenIdKollektorzusatz = 0;
struct TKollektorzusatz {
  double Zusatztabelle[20] = {};  // the collector's first ten pairs
  double Zusatzwerte[2] = {};
  double Volumenstrom = 0;        // the largest of the loop's three volume flows [l/s]
  double Rohrlaenge = 0;          // outdoor plus indoor one-way pipe length [m]
  double Durchmesser = 0;         // main pipe diameter [m]
};

// Exchange id 9: a loop adds its total gross area [m²] to the double handed in.
constexpr uint8_t DatenIdBruttoflaeche = 9;

// What a collector's getparams answers: the base writes the two areas, the
// collector classes the module size and kind.
struct TKollektorabmessungen {
  double Bruttoflaeche = 0;  // of one collector [m²]
  double Bezugsflaeche = 0;  // [m²]
  double Breite = 0;         // module width [m]
  double Laenge = 0;         // module length [m]
  uint8_t Flach = 0;         // 1 flat-plate or absorber mat, 0 evacuated tube
};
