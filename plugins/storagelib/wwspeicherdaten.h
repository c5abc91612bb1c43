// wwspeicherdaten.h: the parameter block of the hot-water tanks and the
// heating buffer, and the records they exchange with the system that owns
// them.
//
// TWWSpeicherParameter is saved raw after the identity record, so it is a
// file format (packed, 4,816 bytes). The other records live only in memory:
// the system owns them, fills them and keeps them between calls; the tank
// never frees them.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

constexpr int32_t TageImJahr = 365;  // a year without 29 February
constexpr int32_t StundenProTag = 24;

// Operating tables: byte d - 1 for day d of the year, byte h for the hour
// from h:00 to h+1:00; a byte other than 0 means "in operation".
using TBetriebstage = std::array<uint8_t, TageImJahr>;
using TBetriebsstunden = std::array<uint8_t, StundenProTag>;

#pragma pack(push, 1)

// Heights are shares of the tank height (0 bottom, 1 top); losses and kA
// values [W/K]; temperatures [°C]; differences [K]; flags are bytes 0/1.
struct TWWSpeicherParameter {
  uint8_t Reserve0[8];
  double Volumenfest;         // volume of one tank [m³]
  double Volumenspez_proqm;   // volume per collector area [m³/m²]
  double Volumenspez_proz;    // volume per mean daily hot-water consumption [-]
  double HdurchD;             // height / diameter [-]
  double Dicke;               // insulation thickness [m]
  double lambda;              // conductivity of the insulation [W/(m K)]
  uint8_t VolumenSpezifisch;  // volume from the two specific values
  uint8_t Reserve57[7];
  double HZRL;    // circulation return inlet
  double HWToRL;  // upper (auxiliary) exchanger, return end
  double HWToVL;  // upper exchanger, flow end
  double HWTuRL;  // lower (solar) exchanger, return end
  double HWTuVL;  // lower exchanger, flow end
  double VZRL;    // loss of the circulation return connection
  double VWToRL;  // losses of the exchangers' connections ...
  double VWToVL;
  double VWTuRL;
  double VWTuVL;
  double VWWAus;           // ... of the hot-water outlet
  double VKWEin;           // ... and of the cold-water inlet
  uint8_t Zirkulation;     // circulation return connected
  uint8_t kaKFspezifisch;  // lower exchanger's kA given per litre of tank
  uint8_t kaNHspezifisch;  // upper exchanger's kA given per litre of tank
  uint8_t Reserve163[5];
  double kaspezKF;               // [W/K per l]
  double kafestKF;               // [W/K]
  double kaspezNH;               // [W/K per l]
  double kafestNH;               // [W/K]
  TBetriebsstunden Ladestunden;  // auxiliary charging may start or go on in hour h
  uint8_t SolltempFest;          // 1: Solltemp is the set temperature; 0: the rise over the hot-water set temperature
  uint8_t LadezeitUnbegrenzt;    // charging at every hour, the clock ignored
  uint8_t Reserve226[6];
  double Solltemp;         // [°C] or [K], see SolltempFest
  double HFBein;           // auxiliary switch-on sensor
  double HFBaus;           // auxiliary switch-off sensor
  double DTBein;           // switch-on difference [K]
  double DTBaus;           // switch-off difference [K]
  double HFKeinaus;        // collector-loop reference sensor
  double HFKab;            // collector-loop maximum-temperature sensor
  double Tkab;             // collector charging stops above it [°C]
  double DTUVein;          // diverter valve switch-on difference (heating buffer) [K]
  double DTUVaus;          // diverter valve switch-off difference, kept but not used [K]
  ShortString<16> Gruppe;  // product group
  uint8_t Reserve329[3];
  int32_t AnzahlSpeicher;  // identical tanks
  uint8_t MitWTLanze;      // stratifying lance on the lower exchanger
  uint8_t Reserve337[7];
  double HLanze;           // top of the lance
  uint8_t HStabVorhanden;  // electric heating rod: 0 none, 1 present, 2 not allowed
  uint8_t Reserve353[7];
  double HStabLstg;       // rod power [W], or [W/l] with HStabLstgSpez
  uint8_t HStabLstgSpez;  // rod power per litre of tank
  uint8_t Reserve369[7];
  double hHStab;  // mounting height of the rod
  TBetriebstage HStabBetriebstage;
  uint8_t Reserve749[3];
  double vpturbWT;  // nominal flow of the lower exchanger, below it its kA falls [kg/s]
  uint8_t Reserve760[16];
  double HydraulikA;  // hydraulic values and pressure drops of the lower exchanger,
  double HydraulikB;  // kept and handed out, not used by the tank
  double Druckverlust[10][2];
  uint8_t Reserve952[288];
  double Volwt;  // water content of the lower exchanger [m³]
  uint8_t Reserve1248[792];
  uint8_t OptimierteWWNH;    // the auxiliary set temperature slides with the collector sensor
  uint8_t BrennerVorhanden;  // direct-fired burner in use
  TBetriebstage BrennerBetriebstage;
  uint8_t Reserve2407;
  double BrennerHoehe;     // mounting height of the burner
  double BrennerLeistung;  // [W]
  uint8_t Reserve2424[8];
  double Reserve2432;
  uint8_t DrainBack;             // the collector loop is a drain-back loop (option text only)
  TBrennstoffRecord Brennstoff;  // the burner's fuel
  double BrennerEtaHu;           // burner efficiency on the lower heating value [-]
};

#pragma pack(pop)

QUEL_GROESSE(TWWSpeicherParameter, 4816);
QUEL_OFFSET(TWWSpeicherParameter, Volumenfest, 8);
QUEL_OFFSET(TWWSpeicherParameter, VolumenSpezifisch, 56);
QUEL_OFFSET(TWWSpeicherParameter, HZRL, 64);
QUEL_OFFSET(TWWSpeicherParameter, VKWEin, 152);
QUEL_OFFSET(TWWSpeicherParameter, Zirkulation, 160);
QUEL_OFFSET(TWWSpeicherParameter, kaspezKF, 168);
QUEL_OFFSET(TWWSpeicherParameter, Ladestunden, 200);
QUEL_OFFSET(TWWSpeicherParameter, SolltempFest, 224);
QUEL_OFFSET(TWWSpeicherParameter, Solltemp, 232);
QUEL_OFFSET(TWWSpeicherParameter, DTUVaus, 304);
QUEL_OFFSET(TWWSpeicherParameter, Gruppe, 312);
QUEL_OFFSET(TWWSpeicherParameter, AnzahlSpeicher, 332);
QUEL_OFFSET(TWWSpeicherParameter, MitWTLanze, 336);
QUEL_OFFSET(TWWSpeicherParameter, HLanze, 344);
QUEL_OFFSET(TWWSpeicherParameter, HStabVorhanden, 352);
QUEL_OFFSET(TWWSpeicherParameter, HStabLstg, 360);
QUEL_OFFSET(TWWSpeicherParameter, HStabLstgSpez, 368);
QUEL_OFFSET(TWWSpeicherParameter, hHStab, 376);
QUEL_OFFSET(TWWSpeicherParameter, HStabBetriebstage, 384);
QUEL_OFFSET(TWWSpeicherParameter, vpturbWT, 752);
QUEL_OFFSET(TWWSpeicherParameter, HydraulikA, 776);
QUEL_OFFSET(TWWSpeicherParameter, HydraulikB, 784);
QUEL_OFFSET(TWWSpeicherParameter, Druckverlust, 792);
QUEL_OFFSET(TWWSpeicherParameter, Volwt, 1240);
QUEL_OFFSET(TWWSpeicherParameter, OptimierteWWNH, 2040);
QUEL_OFFSET(TWWSpeicherParameter, BrennerVorhanden, 2041);
QUEL_OFFSET(TWWSpeicherParameter, BrennerBetriebstage, 2042);
QUEL_OFFSET(TWWSpeicherParameter, BrennerHoehe, 2408);
QUEL_OFFSET(TWWSpeicherParameter, BrennerLeistung, 2416);
QUEL_OFFSET(TWWSpeicherParameter, DrainBack, 2440);
QUEL_OFFSET(TWWSpeicherParameter, Brennstoff, 2441);
QUEL_OFFSET(TWWSpeicherParameter, BrennerEtaHu, 4808);

// The configuration a hot-water or heating-buffer tank gets from its system
// through setparams.
struct TWWSpeicherVorgabe {
  ShortString<255> Name;           // its bracketed suffix " (...)" is the detail key when no values come
  uint8_t ElektrischeNachheizung;  // the auxiliary heating is the heating rod
  uint8_t WerteVorhanden;          // 0: the record only names the tank
  double Volumen;                  // per tank [m³]
  double HdurchD;                  // [-]
  double Dicke;                    // insulation [m]
  double Reserve;                  // not read by the tanks
  uint8_t HeizstabVorhanden;
  double Heizstableistung;  // [W]
  double AnzahlSpeicher;    // rounded to whole tanks; 1 or below is one tank
  TBetriebstage HeizstabBetriebstage;
  uint8_t MitBrenner;
};

// What a tank answers through getparams.
struct TWWSpeicherEckwerte {
  double DTBein = 0;   // the auxiliary heating's switch-on difference [K]
  double Volumen = 0;  // of one tank [m³]
};

// The role a monovalent tank plays in its system; each flag counts only
// when it is 1.
struct TWWSpeicherOptionen {
  int32_t Nachheizanschluss;   // standby tank heated by the auxiliary heating
  int32_t WTOben;              // upper exchanger
  int32_t Kollektoranschluss;  // solar preheat tank
  int32_t WTUnten;             // lower exchanger
  int32_t Brenner;             // direct-fired burner
  ShortString<255> Name;       // with an optional detail suffix " (...)"
  int32_t RohrLinks;           // the picture draws the auxiliary pipe on the left
};

// What the system tells the tank before a run, and what the tank answers.
struct TWWSpeicherAnlagendaten {
  uint8_t Zirkulation = 0;            // the system has a circulation
  double Kollektorflaeche = 0;        // [m²]
  double Reserve = 0;                 // not used by the tanks
  double Tagesverbrauch = 0;          // mean daily hot-water consumption [m³]
  uint8_t PumpeUndSteuerleitung = 0;  // the picture draws pump and control line
  double Gesamtvolumen = 0;           // out: volume of all tanks [m³]
  uint8_t Schichtenladung = 0;        // out: the tank has a stratifying lance
  TBrennstoffRecord Brennstoff{};     // out: the burner's fuel (type 0 without burner)
  double Brennernutzungsgrad = 0;     // out: the burner's efficiency on the system's heating-value basis [-]
                                      //      (0 without burner)
};

// The record of every step; temperatures [°C], mass flows [kg/s], powers
// [W]. Flows are those of all tanks together, powers are handed back for
// all tanks.
struct TWWSpeicherRechendaten {
  double Umgebungstemperatur = 20;       // in: around the tank
  double WWSolltemperatur = 0;           // in: the consumer's set temperature
  double SolarVorlauf = 0;               // in: collector flow entering the lower exchanger; hourly run: in the
                                         //     limit of the solar heat, out the exchanger's kA [W/K]
  double SolarRuecklaufKorrigiert = 0;   // in/out: corrected outlet of the lower exchanger
  double SolarRuecklauf = 0;             // out: its outlet
  double SolarMassenstrom = 0;           // in
  double SolarLeistung = 0;              // hourly run only: in the heat offered, out lowered by what was refused
  double NHRuecklauf = 0;                // in: start of the upper exchanger's correction; out: its outlet,
                                         //     0 without auxiliary flow
  double NHVorlauf = 0;                  // in: boiler flow entering the upper exchanger
  double NHMassenstrom = 0;              // in
  double NHLeistung = 0;                 // hourly run only: in the heat offered, out the heat used
  double Kaltwassertemperatur = 0;       // in
  double WWAustritt = 0;                 // in: previous step's; out: corrected hot-water outlet
  double WWAustrittGemischt = 0;         // out: the water drawn, before correction
  double Zapfmassenstrom = 0;            // in: hot water drawn
  double ZirkRuecklauf = 0;              // in: circulation return temperature
  double ZirkMassenstrom = 0;            // in
  double Kollektorbezugstemperatur = 0;  // out: collector reference sensor
  double NHAnforderung = 0;              // out: flow temperature asked of the boiler, 0 when off
  uint8_t NachheizungEin = 0;            // in/out: the auxiliary heating's latch, kept by the system
  uint8_t KollektorladungErlaubt = 0;    // out: below Tkab at the maximum sensor
  double WWWaerme = 0;                   // out: heat drawn with the hot water
  double Heizstableistung = 0;           // out: all rods while on
  uint8_t HeizstabHeuteVerfuegbar = 0;   // out: a rod exists and today is one of its days
  double Brennerwaerme = 0;              // out: all burners while on
  double Solltemperatur = 0;             // out: this step's set temperature
};
