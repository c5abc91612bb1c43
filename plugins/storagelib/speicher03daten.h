// speicher03daten.h: the parameter block of the general multi-port tank.
//
// TSpeicher03Parameter is saved raw after the identity record, so it is a
// file format (packed, 10,567 bytes). Heights are shares of the tank height
// from the bottom (0 to 1), loss coefficients [W/K], temperatures [°C],
// differences [K], the volume [m³] per tank. Fields marked "carried" are
// stored and shown, but no calculation reads them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

// Heat-exchanger data of a loop record. The tank reads only the kA values;
// the rest is carried with the block.
struct TWTDaten {
  double Wert0;
  double Wert8;
  double Wert16;
  double Wert24;
  uint8_t Reserve32[160];
  ShortString<255> Medium;
  double Wert448;
  double Wert456;
  double Wert464;
  double Wert472;
  double Wert480;
  double Wert488;
  uint8_t kAproVolumen;  // kA given per litre of tank
  uint8_t Reserve497[7];
  double kAspez;  // [W/K per l]
  double kAfest;  // [W/K]
  double Wert520;
  double Wert528;
  uint8_t Reserve536[104];
};

struct TSpeicherdaten {
  double Volumen;      // of one tank [m³]
  double Hoehe;        // without insulation [m], descriptive
  double Durchmesser;  // without insulation [m], descriptive
  double Reserve24;
  double Reserve32;
  double Daemmdicke;       // side insulation, used for all surfaces [m]
  double Daemmdickeoben;   // carried [m]
  double Daemmdickeunten;  // carried [m]
  double Daemmlambda;      // [W/(m K)]
  double Reserve72;
  double MaxTemperatur;  // [°C]
  double MaxDruck;
  double Reserve96;
  uint8_t Reserve104;
  uint8_t Reserve105;
  int32_t AnzahlSpeicher;  // identical tanks
  uint8_t Reserve110[101];
  // What the product offers; drives the report, getparams and the dialog.
  uint8_t MerkmalTWW;  // potable hot water: 0 none, 1 through-flow, 2 exchanger, 3 tank in tank, 4 station
  uint8_t MerkmalBeladung;
  uint8_t MerkmalNachheizung;
  uint8_t MerkmalEntladungWW;
  uint8_t MerkmalEntladungHzg;
  uint8_t MerkmalEntladungSB;
  uint8_t MerkmalZirkulation;
  uint8_t MerkmalDesinfektion;
  uint8_t Reserve219[4384];
};

// The collector-side charging loop. Art: 1 internal exchanger, 3 external
// exchanger, 7 external exchanger with switch valve, 9 lance with exchanger.
struct TBeladedaten {
  uint8_t Art;
  double Hunten;  // lower connection / lower end of the exchanger
  double Vunten;
  double Hoben;  // upper connection / upper end of the exchanger
  double Voben;
  double HFEin;  // carried
  double HFAus;  // carried
  double HFSchwellwert;
  double DTEin;   // carried
  double DTAus;   // carried
  double Hoben2;  // middle inlet (mode 7)
  double Voben2;
  double HFumschaltventil;  // switch-valve sensor (mode 7)
  double hfeinaus;          // collector-loop on/off sensor
  double hfab;              // collector-loop cut-off sensor
  double TAb;               // cut-off temperature [°C]
  double Reserve121;
  uint8_t MitWT;
  TWTDaten WT;
  double HLanze;
  double HLanzeVL;  // carried
  double HLanzeRL;  // carried
  double VLanzeVL;  // carried
  double VLanzeRL;  // carried
  uint8_t Reserve810[72];
};

constexpr int32_t StundenProWoche = 7 * 24;

// The auxiliary heater loop. Art: 2 one level, one zone; 3 one level, two
// zones; 5 and 6 two return levels with a sliding inflow height.
struct TNachheizdaten {
  uint8_t Art;
  double hfuehlerNhein;
  double hfuehlerNhaus;
  uint8_t MitHeizstab;                    // carried
  std::array<uint8_t, 365> Betriebstage;  // carried
  double hNHVorlauf;
  double vNHVorlauf;
  double hNHRuecklauf;
  double vNHRuecklauf;
  TWTDaten WT;  // carried
  double hfuehlerNheinunten;
  double hfuehlerNhausunten;
  double Reserve1071;
  double Reserve1079;
  double Sollwert2;  // carried
  double DTEinNH;
  double DTAusNH;
  double DTEin2NH;  // carried
  double DTAus2NH;  // carried
  double SollwertNH;
  uint8_t EigenerSollwert;     // 1: SollwertNH, 0: the system's set point
  uint8_t OhneBetriebszeiten;  // 1: allowed at every hour
  uint8_t AlleTageGleich;      // the operating hours are alike on every weekday
  // Allowed per weekday index (0..6) * 24 + hour.
  std::array<uint8_t, StundenProWoche> Betriebsstunden;
  uint8_t OptWWNH;
  uint8_t Reserve1307[99];
};

// One discharge service. Art: 0 absent, 1 flow and return, 2 stratified
// return with switch valve, 3 return into a lance, 4 (heating only) supply
// drawn at the heater's return height.
struct TEntladedaten {
  uint8_t Art;
  double hfuehlerentladungein;
  double hfuehlerentladungaus;
  double DeltaTein;
  double DeltaTaus;
  double hfuehler_UV;  // switch-valve sensor
  uint8_t Bypass;      // bypass the tank when it is too cold
  double HFbypass;
  double hentlRL;       // lower return
  double hentlRlmitte;  // middle return
  double hentlVL;       // flow (draw-off)
  double VentlRL;
  double ventlRLmitte;
  double ventlVL;
  uint8_t MitWT;
  TWTDaten WT;   // carried
  double Lanze;  // carried
  double Reserve747;
  double HLRL;  // carried
  double Reserve763;
  double VLRL;  // carried
  uint8_t Reserve779[21];
  double DTFPOFSO;  // carried
  double DTbypass;
  uint8_t MitFuehlern;  // on/off sensors registered
  uint8_t Reserve817[84];
};

// Positions of the correction flags.
enum TKorrekturflag : int32_t {
  KorrekturBeladung = 0,
  KorrekturWW = 1,
  KorrekturHzg = 2,
  KorrekturPW = 3,
  KorrekturNH = 4,
};

struct TSpeicher03Parameter {
  uint8_t Reserve0;
  TSpeicherdaten Speicherdaten;
  TBeladedaten Beladung;
  TNachheizdaten Nachheizung;
  TEntladedaten EntladungWW;
  TEntladedaten EntladungHzg;
  TEntladedaten EntladungSB;  // pool: carried
  TEntladedaten EntladungPW;
  uint8_t Reserve10496[56];
  double HdurchD;                         // height / diameter the model uses
  std::array<uint8_t, 7> Korrekturflags;  // set by setparams, TKorrekturflag
};

#pragma pack(pop)

QUEL_GROESSE(TWTDaten, 640);
QUEL_OFFSET(TWTDaten, Medium, 192);
QUEL_OFFSET(TWTDaten, Wert448, 448);
QUEL_OFFSET(TWTDaten, kAproVolumen, 496);
QUEL_OFFSET(TWTDaten, kAspez, 504);
QUEL_OFFSET(TWTDaten, kAfest, 512);
QUEL_OFFSET(TWTDaten, Wert528, 528);
QUEL_GROESSE(TSpeicherdaten, 4603);
QUEL_OFFSET(TSpeicherdaten, MaxDruck, 88);
QUEL_OFFSET(TSpeicherdaten, AnzahlSpeicher, 106);
QUEL_OFFSET(TSpeicherdaten, MerkmalTWW, 211);
QUEL_OFFSET(TSpeicherdaten, MerkmalDesinfektion, 218);
QUEL_GROESSE(TBeladedaten, 882);
QUEL_OFFSET(TBeladedaten, Hunten, 1);
QUEL_OFFSET(TBeladedaten, TAb, 113);
QUEL_OFFSET(TBeladedaten, MitWT, 129);
QUEL_OFFSET(TBeladedaten, WT, 130);
QUEL_OFFSET(TBeladedaten, HLanze, 770);
QUEL_OFFSET(TBeladedaten, VLanzeRL, 802);
QUEL_GROESSE(TNachheizdaten, 1406);
QUEL_OFFSET(TNachheizdaten, MitHeizstab, 17);
QUEL_OFFSET(TNachheizdaten, hNHVorlauf, 383);
QUEL_OFFSET(TNachheizdaten, WT, 415);
QUEL_OFFSET(TNachheizdaten, hfuehlerNheinunten, 1055);
QUEL_OFFSET(TNachheizdaten, SollwertNH, 1127);
QUEL_OFFSET(TNachheizdaten, EigenerSollwert, 1135);
QUEL_OFFSET(TNachheizdaten, Betriebsstunden, 1138);
QUEL_OFFSET(TNachheizdaten, OptWWNH, 1306);
QUEL_GROESSE(TEntladedaten, 901);
QUEL_OFFSET(TEntladedaten, Bypass, 41);
QUEL_OFFSET(TEntladedaten, HFbypass, 42);
QUEL_OFFSET(TEntladedaten, MitWT, 98);
QUEL_OFFSET(TEntladedaten, WT, 99);
QUEL_OFFSET(TEntladedaten, Lanze, 739);
QUEL_OFFSET(TEntladedaten, VLRL, 771);
QUEL_OFFSET(TEntladedaten, DTFPOFSO, 800);
QUEL_OFFSET(TEntladedaten, MitFuehlern, 816);
QUEL_GROESSE(TSpeicher03Parameter, 10567);
QUEL_OFFSET(TSpeicher03Parameter, Speicherdaten, 1);
QUEL_OFFSET(TSpeicher03Parameter, Beladung, 4604);
QUEL_OFFSET(TSpeicher03Parameter, Nachheizung, 5486);
QUEL_OFFSET(TSpeicher03Parameter, EntladungWW, 6892);
QUEL_OFFSET(TSpeicher03Parameter, EntladungHzg, 7793);
QUEL_OFFSET(TSpeicher03Parameter, EntladungSB, 8694);
QUEL_OFFSET(TSpeicher03Parameter, EntladungPW, 9595);
QUEL_OFFSET(TSpeicher03Parameter, HdurchD, 10552);
QUEL_OFFSET(TSpeicher03Parameter, Korrekturflags, 10560);

// What the tank answers through getparams.
struct TSpeicher03Eckwerte {
  uint8_t InternerWT = 0;  // the charging loop has an internal exchanger
  uint8_t Lanze = 0;       // the charging loop has a stratifying lance
};

// What the system tells the tank once per run and what the tank answers.
// The system's own parts are kept as they are: the tank reads none of them.
struct TSpeicher03Kopplung {
  double Kollektorflaeche = 0;  // system: the solar circuit's area [m²]
  double Anlagenwert8 = 0;      // system: two further values (0 in the buffer system with controller)
  double Anlagenwert16 = 0;
  uint8_t MitHeizung = 0;       // system: the building has a heating load
  uint8_t Anlagenteil25[15]{};
  double Gesamtvolumen = 0;  // out: all tanks [m³]
  uint8_t Anlagenteil48[8]{};
  uint8_t BypassHzg = 0;          // in: heating bypass requested
  uint8_t BypassAnfrage = 0;      // in/out: a bypass request is pending; cleared when taken over
  uint8_t BypassHzgAnzeigen = 0;  // in: the dialog shows the heating bypass
  uint8_t Anlagenteil59[5]{};
  double DeltaTausWW = 0;  // out: the discharges' switch differences [K]
  double DeltaTeinWW = 0;
  double DeltaTausHzg = 0;
  double DeltaTeinHzg = 0;
};
static_assert(offsetof(TSpeicher03Kopplung, MitHeizung) == 24 && offsetof(TSpeicher03Kopplung, Gesamtvolumen) == 40);

// The record of every step: temperatures [°C], mass flows of all tanks
// together [kg/s], heat rates of all tanks [W]. "Korrigiert" inputs are the
// previous step's corrected outlets, the start of the outlet correction.
struct TSpeicher03Schritt {
  double TUmgebung = 20;       // in
  double Verlust = 0;          // out: loss of all tanks
  double TBelVorlauf = 0;      // in: charging fluid entering the tank side
  double TBelRuecklauf = 0;    // in/out: returned to the charging loop
  double mBel = 0;             // in
  double QBel = 0;             // out
  double TKollEinAus = 0;      // out: collector on/off sensor
  double TKollAb = 0;          // out: collector cut-off sensor
  double TSchwellwert = 0;     // out: threshold sensor
  uint8_t KollAbschalten = 0;  // out: the cut-off temperature is passed
  uint8_t Reserve9[7]{};
  double TWWRuecklauf = 0;  // in: hot-water return
  double TWWVorlauf = 0;    // in/out: hot-water supply
  double mWW = 0;           // in
  double TWWEin = 0;        // out: hot-water on sensor
  double TWWAus = 0;        // out: hot-water off sensor
  double Reserve15 = 0;
  double QWW = 0;            // out
  double THzgRuecklauf = 0;  // in
  double THzgVorlauf = 0;    // in/out
  double mHzg = 0;           // in
  double THzgEin = 0;        // out: heating on value
  double THzgAus = 0;        // out: heating off value
  double THzgUV = 0;         // out: heating switch-valve sensor
  double QHzg = 0;           // out
  double TPWRuecklauf = 0;   // in
  double TPWVorlauf = 0;     // in/out
  double mPW = 0;            // in
  double TPWEin = 0;         // out
  double TPWAus = 0;         // out
  double TPWUV = 0;          // out
  double QPW = 0;            // out
  double TNHVorlauf = 0;     // in: heater flow entering the tank
  double TNHRuecklauf = 0;   // in/out: sent to the heater
  double mNH = 0;            // in
  double QNH = 0;            // out
  double TNHEin = 0;         // out: heater-on sensor
  double TNHAus = 0;         // out: heater-off sensor
  double SollVorgabe = 0;    // in: the system's set point (without EigenerSollwert)
  double SollUnten = 0;      // in: set point of the lower zone
  double SollNH = 0;         // out: flow temperature asked of the running heater
  double Sollwert = 0;       // out: the tank's set point
  uint8_t NHEin = 0;         // out: heater demand of this step
  uint8_t NHLaeuft = 0;      // in/out: the heater runs
  uint8_t NHOben = 0;        // in: two return levels: the heater draws from the upper one
  uint8_t Reserve41[5]{};
  double SollNH2 = 0;  // out: copy of SollNH
};
