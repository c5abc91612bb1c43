// kombidaten.h: the parameter block of the combination tanks.
//
// The block is saved raw after the identity record, so it is a file format
// (packed, little-endian). TKombiParameter is the part both combination
// tanks share (2,456 bytes); the tank-in-tank store's block adds its inner
// tank fields and is 4,184 bytes. Heights are shares of the tank height
// (0 bottom, 1 top); losses and kA values [W/K]; temperatures [°C];
// differences [K]; flags are bytes 0/1. Reserved bytes are zero.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

struct TKombiParameter {
  double Volumenfest;         // volume of one tank [m3]
  double Volumenspez_proqm;   // volume per collector area [m3/m2]
  double Volumenspez_proz;    // volume per daily draw volume [-]
  double HdurchD;             // height / diameter [-]
  double Dicke;               // insulation of the mantle [m]
  double lambda;              // conductivity of the insulation [W/(m K)]
  uint8_t VolumenSpezifisch;  // volume from the two specific values, else Volumenfest
  uint8_t Reserve49[7];
  double HZRL;     // circulation return
  double HWTuRL;   // collector exchanger, lower (return) end
  double HWTuVL;   // collector exchanger, upper (flow) end
  double HWW;      // hot-water outlet
  double HKW;      // cold-water inlet
  double HHzgIn;   // heating return inlet
  double HHzgOut;  // heating flow outlet
  double HBRL;     // boiler return (outlet to the boiler)
  double HBVL;     // boiler flow (inlet from the boiler)
  double VZRL;     // losses of the connections, in the order of the heights
  double VWTuRL;
  double VWTuVL;
  double VWW;
  double VKW;
  double VHzgIn;
  double VHzgOut;
  double VBVL;
  double VBRL;
  uint8_t Zirkulation;   // circulation present; taken from the system at every set-up
  uint8_t kAspezifisch;  // collector exchanger's kA per tank volume, else kafestKF
  uint8_t Reserve202[6];
  double kaspezKF;                       // [W/K per l]
  double kafestKF;                       // [W/K]
  std::array<uint8_t, 24> Ladestunden;   // backup charging allowed in hour h
  uint8_t SolltemperaturFest;            // DTSoll is the set temperature, else the rise over the hot-water set temperature
  uint8_t LadezeitUnbegrenzt;            // backup charging at every hour
  uint8_t Reserve250[6];
  double DTSoll;     // [°C] or [K], see SolltemperaturFest
  double HFBein;     // hot-water backup switch-on sensor
  double HFBaus;     // hot-water backup switch-off sensor
  double HFUVHzg;    // return-raising sensor
  double DTBein;     // hot-water backup switch-on difference [K]
  double DTBaus;     // hot-water backup switch-off difference [K]
  double HFKeinaus;  // collector switch sensor
  double HFKab;      // collector cut-off sensor
  double Tkab;       // collector charging stops above it [°C]
  double DTUVein;    // return-raising switch-on difference [K]
  double DTUVaus;    // return-raising switch-off difference [K]
  ShortString<16> Gruppe;  // product group
  uint8_t Reserve361[3];
  int32_t Anzahlspeicher;  // identical tanks
  double vpturbWT;         // nominal flow of the collector exchanger [kg/s]
  double HFHzgBein;        // heating backup switch-on sensor
  double HFHzgBaus;        // heating backup switch-off sensor
  double DTHzgBein;        // [K]
  double DTHzgBaus;        // [K]
  uint8_t Modell_4_2;      // the refined layered model, one-minute steps
  uint8_t MitLanze;        // collector charging through a stratifying lance
  uint8_t Reserve410[6];
  double TauLanze;         // ratio factor of the collector exchanger [-]
  double fSchichtLeitung;  // mixing between neighbouring layers [-]
  double TauWWWT;          // capacity ratio of the hot-water exchanger [-]
  double hBeloben;         // external loop, charging: upper and lower height
  double hBelUnten;
  double hEntOben;         // external loop, discharging: upper and lower height
  double hEntUnten;
  uint8_t Hzgpuffer;       // heating side with its own backup control
  uint8_t Reserve473[7];
  double DickeOben;        // insulation of lid and bottom [m]
  uint8_t BrennerUmlenkventil;  // boiler flow switched between two inlets
  uint8_t Reserve489[7];
  double DTKesselZuWWSoll;  // boiler set temperature over the hot-water set temperature [K]; < 0 not used
  double HLanzeMin;         // lowest height the lance's slice re-enters at (refined model)
  // Reserved area 1.
  uint8_t Reserve512[16];
  double HydraulikA;                     // hydraulic values of the collector exchanger
  double HydraulikB;
  std::array<double, 20> Druckverluste;  // pressure-drop table of the collector exchanger
  uint8_t Reserve704[288];
  double Volwt;  // content of the exchanger [m3]
  uint8_t Reserve1000[32];
  double WTKollkaKoeffMP;  // flow exponent of the collector exchanger's kA
  double WTkollkaKoeffT;   // temperature coefficient of the collector exchanger's kA
  uint8_t Reserve1048;
  uint8_t KollWTimTank;  // the collector exchanger charges the inner tank
  uint8_t Reserve1050[102];
  // Reserved area 2.
  uint8_t Reserve1152[512];
  double WTNHkAFest;  // effectiveness of the backup exchanger inside the inner tank; 0 none
  uint8_t Reserve1672[120];
  // Reserved area 3.
  uint8_t Reserve1792[496];
  uint8_t KokAspezifisch;  // second exchanger's kA per tank volume, else KoKAfest
  uint8_t Reserve2289[7];
  double Kokaspez;      // [W/K per m3]
  double KoKAfest;      // [W/K]
  double WTWWkaKoeffMP; // flow exponent of the hot-water exchanger's kA
  double WTWWkaKoeffT;  // temperature exponent of the hot-water exchanger's kA; of the inner wall's coefficient
  uint8_t WTWWExtern;   // external hot-water exchanger
  uint8_t Reserve2329[103];
  double HBVLM;                 // middle boiler inlet (with BrennerUmlenkventil)
  double VBVLM;                 // its loss
  uint8_t mitOptimierterWWNH;   // optimised hot-water backup
  uint8_t Reserve2449[7];
};

// The tank-in-tank store's block: the common part and the inner tank.
struct TKombiTankParameter {
  TKombiParameter Kombi;
  uint8_t Reserve2456[384];
  double Voltankfest;  // inner tank volume, fixed sizing [m3]
  double Voltankspez;  // inner tank volume per daily draw volume [-]
  double HKoZ12;       // boundary between inner zones 1 and 2
  double HKoZ23;       // boundary between inner zones 2 and 3
  double ProzvolZ3;    // shares of the inner volume in zones 3 (top), 1 and 2
  double ProzvolZ1;
  double ProzvolZ2;
  double dickeTank;  // wall of the inner tank [m]
  uint8_t Reserve2904[1280];
};

// The exchanger combination tank's block: the common part and the zones of
// the immersed hot-water exchanger.
struct TKombiWTParameter {
  TKombiParameter Kombi;
  uint8_t Reserve2456[384];
  double HKoZ12;      // boundary between exchanger zones 1 and 2
  double HKoZ23;      // boundary between exchanger zones 2 and 3
  double ProzKokAZ1;  // share of the hot-water exchanger's kA in zone 1 (bottom)
  double ProzKokAZ2;  // share in zone 2; 1 - the other two for the run
  double ProzKokAZ3;  // share in zone 3 (top)
};

#pragma pack(pop)

QUEL_GROESSE(TKombiParameter, 2456);
QUEL_OFFSET(TKombiParameter, HZRL, 56);
QUEL_OFFSET(TKombiParameter, Zirkulation, 200);
QUEL_OFFSET(TKombiParameter, Ladestunden, 224);
QUEL_OFFSET(TKombiParameter, DTSoll, 256);
QUEL_OFFSET(TKombiParameter, DTUVaus, 336);
QUEL_OFFSET(TKombiParameter, Gruppe, 344);
QUEL_OFFSET(TKombiParameter, Anzahlspeicher, 364);
QUEL_OFFSET(TKombiParameter, vpturbWT, 368);
QUEL_OFFSET(TKombiParameter, Modell_4_2, 408);
QUEL_OFFSET(TKombiParameter, TauLanze, 416);
QUEL_OFFSET(TKombiParameter, Hzgpuffer, 472);
QUEL_OFFSET(TKombiParameter, DickeOben, 480);
QUEL_OFFSET(TKombiParameter, BrennerUmlenkventil, 488);
QUEL_OFFSET(TKombiParameter, HLanzeMin, 504);
QUEL_OFFSET(TKombiParameter, HydraulikA, 528);
QUEL_OFFSET(TKombiParameter, Druckverluste, 544);
QUEL_OFFSET(TKombiParameter, Volwt, 992);
QUEL_OFFSET(TKombiParameter, WTKollkaKoeffMP, 1032);
QUEL_OFFSET(TKombiParameter, KollWTimTank, 1049);
QUEL_OFFSET(TKombiParameter, WTNHkAFest, 1664);
QUEL_OFFSET(TKombiParameter, KokAspezifisch, 2288);
QUEL_OFFSET(TKombiParameter, WTWWExtern, 2328);
QUEL_OFFSET(TKombiParameter, HBVLM, 2432);
QUEL_OFFSET(TKombiParameter, mitOptimierterWWNH, 2448);
QUEL_GROESSE(TKombiTankParameter, 4184);
QUEL_OFFSET(TKombiTankParameter, Voltankfest, 2840);
QUEL_OFFSET(TKombiTankParameter, dickeTank, 2896);
QUEL_GROESSE(TKombiWTParameter, 2880);
QUEL_OFFSET(TKombiWTParameter, HKoZ12, 2840);
QUEL_OFFSET(TKombiWTParameter, ProzKokAZ3, 2872);

// The defaults of the common part; every reserved byte becomes 0.
void SetzeKombiStandardwerte(TKombiParameter& p);
// The defaults of the inner tank's fields.
void SetzeKombiTankStandardwerte(TKombiTankParameter& p);
// The defaults of the exchanger zones.
void SetzeKombiWTStandardwerte(TKombiWTParameter& p);
