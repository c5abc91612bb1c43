// pufferdaten.h: the parameter block of the manufacturer's buffer tank and
// the records it exchanges with the buffer system that owns it.
//
// TPufferparameter is saved raw after the identity record, so it is a file
// format (packed, 352 bytes). The other records live only in memory: the
// system owns them, fills them and keeps them for the run; the tank keeps a
// pointer and never frees them.
//
// Heights are shares of the tank height (0 bottom, 1 top), losses are the
// loss coefficients of the connection pipes [W/K], temperatures [°C],
// differences [K], flows [kg/s].
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

struct TPufferparameter {
  double Volumenfest;         // [l], or [l/m²] of collector area with volumenSpezifisch
  double HdurchD;             // height / diameter [-]
  double daemmdicke;          // insulation thickness [m]
  double daemmlambda;         // insulation conductivity [W/(m K)]
  uint8_t mitKesselbeladung;  // the dialog offers the boiler page (with a tank that has boiler connections)
  uint8_t volumenSpezifisch;  // volume per collector area
  uint8_t Reserve34[6];
  double HKVLoben;    // upper collector inlet
  double VKVLoben;
  double HFKab;       // collector cut-off sensor
  double TKab;        // collector cut-off temperature [°C]
  double HKVLunten;   // lower collector inlet with a low-temperature circuit
  double HKVLunten2;  // ... without one
  double VKVLunten;
  double HKRL;        // collector return outlet
  double VKRL;
  double HFKEinAus;   // collector reference sensor
  double HFKUV;       // collector-diverter sensor
  double DTKUV;       // collector-diverter threshold [K] or [°C] by mode
  int32_t StatusKUV;  // collector diverter: 0 none, 1 fixed limit, 2 reference, 3 sensor
  uint8_t Reserve140[4];
  int32_t StatusBUV;  // boiler diverter: 0 none, 1 fixed limit, 2 set temperature, 3 sensor
  uint8_t Reserve148[4];
  double DTBUV;    // boiler-diverter threshold
  double DTHTein;  // upper zone: boiler on below set temperature + DTHTein - 2
  double DTHTaus;  // upper zone: boiler off above set temperature + DTHTaus - 2
  double DTNTein;  // middle zone, the same
  double DTNTaus;
  double HFBUV;    // boiler-diverter sensor
  double HFHTEin;  // upper zone's on sensor
  double HFHTaus;  // upper zone's off sensor
  double HFNTEin;  // middle zone's on sensor
  double HFNTAus;  // middle zone's off sensor
  double HBHTVL;   // upper flow connection (boiler flow in, heating flow out)
  double VBHTVL;
  double HBNTVL;   // middle flow connection
  double VBNTVL;
  double HBRL;     // boiler return outlet with a low-temperature circuit
  double HBRL2;    // ... without one
  double VBRL;
  double HRL;      // upper consumer return with a low-temperature circuit
  double HRL2;     // ... without one (with boiler connections)
  double VRL;
  double HRLunten;  // lower consumer return
  double VRLunten;
  double DTRLUV;    // consumer-return diverter threshold
  double HFRLUV;    // consumer-return diverter sensor
  int32_t StatusRLUV;  // consumer-return diverter: 0 none, 1 fixed limit, 2 set temperature, 3 sensor
  uint8_t Reserve348[4];
};

#pragma pack(pop)

QUEL_GROESSE(TPufferparameter, 352);
QUEL_OFFSET(TPufferparameter, mitKesselbeladung, 32);
QUEL_OFFSET(TPufferparameter, volumenSpezifisch, 33);
QUEL_OFFSET(TPufferparameter, HKVLoben, 40);
QUEL_OFFSET(TPufferparameter, StatusKUV, 136);
QUEL_OFFSET(TPufferparameter, StatusBUV, 144);
QUEL_OFFSET(TPufferparameter, DTBUV, 152);
QUEL_OFFSET(TPufferparameter, HFBUV, 192);
QUEL_OFFSET(TPufferparameter, HBHTVL, 232);
QUEL_OFFSET(TPufferparameter, HRLunten, 312);
QUEL_OFFSET(TPufferparameter, HFRLUV, 336);
QUEL_OFFSET(TPufferparameter, StatusRLUV, 344);

// The configuration the buffer system hands to setparams.
struct TPufferKonfiguration {
  uint8_t Kollektorventil = 0;   // 0, 1, 2: StatusKUV 0, 2, 3; other codes leave it
  uint8_t Kesselventil = 1;      // 0: no boiler diverter
  uint8_t Ruecklaufventil = 1;   // 0: no return diverter
  ShortString<255> Name;         // its bracketed suffix " (...)" is the detail key
  uint8_t mitKessel = 1;         // 0: the tank has no boiler connections
  uint8_t Reserve = 0;
};

// Handed to initrechne and kept for the run.
struct TPufferauslegung {
  double Kollektorflaeche = 0;         // in [m²]
  uint8_t mitRLUV = 0;                 // out: a return diverter is present
  uint8_t mitHTKreis = 0;              // in: a high-temperature circuit is present
  uint8_t mitNTKreis = 0;              // in: a low-temperature circuit draws from the middle zone
  std::array<int32_t, 5> Bildzeilen{};  // out: rows of the scheme's pipes (middle flow, upper flow,
                                        //      0.87, 0.1, lower return) in a picture of 170 pixels
  uint8_t mitNTVorlauf = 0;             // out: the picture has the middle flow connection
  int32_t KesselRLZeile = 0;            // out: the row the boiler return leaves the picture's right edge
                                        //      at; 0 without boiler connections
};

// Data id by which a system hands the tank a TPufferauslegung before it
// draws its scheme: the tank's picture takes the record's circuits, as a
// run's set-up does, and the record's picture fields are filled as the
// picture then draws its pipes.
inline constexpr uint8_t DatenIdPufferbild = 37;
// The boiler flow enters the tank's picture at its top, this far left of
// its right edge [px].
inline constexpr int32_t PufferbildKesselVLRand = 30;

// Handed to every step and kept for the run.
struct TPufferdaten {
  double TUmgebung = 20;       // in
  double TKollVL = 0;          // in: collector flow
  double TKollRLKorr = 0;      // out: corrected collector return
  double mKoll = 0;            // in
  double TRLunten = 0, mRLunten = 0;  // in: lower consumer return
  double TRLUV = 0, mRLUV = 0;        // in: the diverted consumer return
  double TRLoben = 0, mRLoben = 0;    // in: upper consumer return
  double TKesselRL = 0;        // out: boiler return
  double TKesselVL = 0;        // in: boiler flow
  double mKessel = 0;          // in
  double TNTVL = 0;            // out: flow to the low-temperature circuit
  double mNT = 0;              // in
  double THTVL = 0;            // out: flow to the high-temperature circuit
  double mHT = 0;              // in
  double TFuehlerKEinAus = 0;  // out: collector reference sensor
  double TReferenzKUV = 0;     // in: reference of collector-diverter mode 2
  double SollTempHT = 0;       // in: set temperature of the upper zone
  double SollTempNT = 0;       // in: set temperature of the middle zone
  double TKesselSoll = 0;      // out: boiler set temperature asked for, 0 without demand
  uint8_t Kesselanforderung = 0;  // out
  uint8_t KollLadenErlaubt = 0;   // out: the cut-off sensor is below TKab
  double PVerlust = 0;            // out: loss of the tank in the step [W]
  double TFuehlerRLUV = 0;        // out: return-diverter sensor
};
