// orvatdaten.h: the parameter block of the catalogue tanks.
//
// A catalogue tank's connections come from a fixed menu of circuits; each
// circuit has a record of connection heights (shares of the tank height, 0
// the bottom, 1 the top), connection losses (the V fields, [W/K]), sensor
// heights and control values. OrvatParameter is saved raw after the identity
// record, so it is a file format (packed, 1,640 bytes, little-endian).
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)

// Weekly charging schedule: an enable byte, then one flag per hour, index
// weekday * 24 + hour with Monday = 0; 1 allows charging in that hour.
struct Zeitprogramm {
  uint8_t Aktiv;
  std::array<uint8_t, 7 * 24> Stunden;
};

// Collector loop: return at the bottom (outflow), supply above (inflow).
struct KollektorSatz {
  double Hunten;
  double VUnten;
  double Hoben;
  double Voben;
  double HFEinAus;  // sensor switching the collector loop
  double HFAb;      // over-temperature sensor
  double TAb;       // over-temperature limit [°C]
};

// Charging loop from the system side.
struct BeladungSatz {
  double Hunten;  // outflow
  double VUnten;
  double Hoben;  // inflow
  double Voben;
  double HFRef;     // reference sensor for switching on
  double HFRefaus;  // sensor for switching off
  double DTRefein;  // [K]
  double DTRefaus;  // [K]
};

// Auxiliary heating loop.
struct NachheizungSatz {
  double Hunten;  // outflow
  double VUnten;
  double Hoben;  // inflow
  double Voben;
  double HFEin;
  double HFAus;
  double TSollwert;     // fixed set temperature [°C]
  double DTEin;         // switching differences to the set temperature [K]
  double DTAus;
  uint8_t absSollwert;  // 1: TSollwert applies; 0: the system's set temperature of the step
  uint8_t ImmerLaden;   // 1: charging allowed at every hour
  Zeitprogramm Ladezeiten;
  uint8_t Reserve243[5];
};

// Through-flow: entries at the bottom and in the middle, exit at the top.
struct DurchflussSatz {
  double Hunten;
  double Hmitte;
  double VUnten;
  double VMitte;
  double Hoben;
  double Voben;
};

// Controlled draw-off. Its connection heights are stored and exchanged only;
// the draw-off itself runs through the through-flow's heights.
struct EntnahmeSatz {
  double Hunten;
  double VUnten;
  double Hoben;
  double Voben;
  double HFEin;
  double HFAus;
  double DTEin;  // subtracted from the sensor temperatures [K]
  double DTAus;
};

// Drinking water with circulation and cold-water admixture.
struct TrinkwasserSatz {
  double Hunten;  // cold-water entry
  double VUnten;
  double Hoben;  // hot-water exit
  double Voben;
  double Hzirk;  // circulation return
  double Vzirk;
  double TWWMax;             // mixing temperature of the admixture [°C]
  uint8_t mitZirk;           // circulation return present
  uint8_t mitKWBeimischung;  // cold water mixed in at the outlet
  uint8_t absTMax;           // 1: mix to TWWMax; 0: to the system's hot-water set temperature
  uint8_t Reserve59[5];
};

// Legionella circuit; its schedule is carried, the step does not read it.
struct LegionellenSatz {
  double Reserve0;
  double Hunten;  // outflow
  double VUnten;
  double Hoben;  // inflow
  double Voben;
  double HFEin;
  double HFAus;
  double TSollwert;
  double DTEin;
  double DTAus;
  uint8_t absSollwert;
  uint8_t ImmerLaden;
  Zeitprogramm Ladezeiten;
  uint8_t Reserve251[5];
};

// The circuits a tank connects, in their stored order.
struct OrvatKreise {
  uint8_t mitKollganz;  // collector loop with upper entry
  uint8_t mitKollu;     // collector loop in the lower part
  uint8_t mitEnt;       // through-flow
  uint8_t mitEntR;      // controlled draw-off
  uint8_t mitBelganz;   // charging with upper entry
  uint8_t mitBelu;      // charging into the lower part
  uint8_t mitNHganz;    // monovalent auxiliary heating
  uint8_t mitNHo;       // bivalent auxiliary heating of the upper part
  uint8_t mitNHWT;      // auxiliary heating through an exchanger
  uint8_t mitWW;        // drinking water
  uint8_t mitLeg;       // legionella circuit
};

// Outlet correction per circuit, in this order.
enum TOrvatKorrektur : int32_t {
  KorrKollektor,
  KorrDurchfluss,
  KorrEntnahme,
  KorrBeladung,
  KorrNachheizung,
  KorrTrinkwasser,
  KorrLegionellen,
  AnzahlOrvatKorrekturen,
};

struct OrvatParameter {
  uint8_t Reserve0[8];
  std::array<uint8_t, AnzahlOrvatKorrekturen> Anschlusskorrektur;
  uint8_t Reserve15;
  // Working copies of the chosen variants, filled by initrechne.
  KollektorSatz aktKoll;
  BeladungSatz aktBel;
  NachheizungSatz aktNH;
  TrinkwasserSatz MRWW;
  DurchflussSatz MREnt;
  uint8_t mitMitteneintritt;  // the through-flow has a middle entry (report only)
  uint8_t Reserve497[7];
  EntnahmeSatz MREntR;
  LegionellenSatz MLeg;
  uint8_t Bildvariante;  // 0 buffer tank, 1 hot-water tank, 2 hot-water preheating tank
  uint8_t Reserve825[7];
  double Volumenfest;       // of one tank [m³]
  double VolumenSpezKoll;   // per m² of collector area [m³/m²]
  double VolumenSpezVerbr;  // multiple of the daily consumption [-]
  double HdurchD;           // height / diameter [-]
  double daemmdicke;        // [m]
  double daemmlambda;       // [W/(m K)]
  uint8_t volumenspezifisch;  // sized from collector area and/or consumption
  uint8_t nachVerbrauch;
  uint8_t nachKollektorflaeche;
  uint8_t Reserve883;
  int32_t anzahlspeicher;  // identical tanks
  KollektorSatz MRKollganz;
  KollektorSatz MRKollu;
  BeladungSatz MRBelganz;
  BeladungSatz MRBelu;
  NachheizungSatz MRNHganz;
  NachheizungSatz MRNHo;
  OrvatKreise Kreise;
  uint8_t Bildoption1;
  uint8_t Bildoption2;
  uint8_t mitWTunten;
  uint8_t Reserve1638[2];
};

#pragma pack(pop)

QUEL_GROESSE(Zeitprogramm, 169);
QUEL_GROESSE(KollektorSatz, 56);
QUEL_GROESSE(BeladungSatz, 64);
QUEL_GROESSE(NachheizungSatz, 248);
QUEL_OFFSET(NachheizungSatz, Ladezeiten, 74);
QUEL_GROESSE(DurchflussSatz, 48);
QUEL_GROESSE(EntnahmeSatz, 64);
QUEL_GROESSE(TrinkwasserSatz, 64);
QUEL_OFFSET(TrinkwasserSatz, mitZirk, 56);
QUEL_GROESSE(LegionellenSatz, 256);
QUEL_OFFSET(LegionellenSatz, Ladezeiten, 82);
QUEL_GROESSE(OrvatKreise, 11);
QUEL_GROESSE(OrvatParameter, 1640);
QUEL_OFFSET(OrvatParameter, Anschlusskorrektur, 8);
QUEL_OFFSET(OrvatParameter, aktKoll, 16);
QUEL_OFFSET(OrvatParameter, aktBel, 72);
QUEL_OFFSET(OrvatParameter, aktNH, 136);
QUEL_OFFSET(OrvatParameter, MRWW, 384);
QUEL_OFFSET(OrvatParameter, MREnt, 448);
QUEL_OFFSET(OrvatParameter, mitMitteneintritt, 496);
QUEL_OFFSET(OrvatParameter, MREntR, 504);
QUEL_OFFSET(OrvatParameter, MLeg, 568);
QUEL_OFFSET(OrvatParameter, Bildvariante, 824);
QUEL_OFFSET(OrvatParameter, Volumenfest, 832);
QUEL_OFFSET(OrvatParameter, volumenspezifisch, 880);
QUEL_OFFSET(OrvatParameter, anzahlspeicher, 884);
QUEL_OFFSET(OrvatParameter, MRKollganz, 888);
QUEL_OFFSET(OrvatParameter, MRKollu, 944);
QUEL_OFFSET(OrvatParameter, MRBelganz, 1000);
QUEL_OFFSET(OrvatParameter, MRBelu, 1064);
QUEL_OFFSET(OrvatParameter, MRNHganz, 1128);
QUEL_OFFSET(OrvatParameter, MRNHo, 1376);
QUEL_OFFSET(OrvatParameter, Kreise, 1624);
QUEL_OFFSET(OrvatParameter, Bildoption1, 1635);
QUEL_OFFSET(OrvatParameter, mitWTunten, 1637);
