// wwbereitungsaetze.h: the records of the hot-water charging systems
// (TWWbereiterBiv1 to TWWbereiterBiv3): the parameter block they share, and
// the set-up and step records through which an owning system drives them.
//
// The parameter block is saved byte for byte in component and variant files
// (packed, 200 bytes, offsets checked below). The set-up and step records
// live in the owning system for the whole run and are passed by address to
// initrechne and rechne; they are memory records shared between plug-ins
// (natural alignment, checked below). Boolean fields are bytes, 1 = yes.
// Flows in the parameter block [l/h], mass flows [kg/s], powers [W],
// temperatures [°C], shares as fractions (1.0 = 100 %), durations [s].
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/kern/gepackt.h"
#include "plugins/basis/legionellen.h"

#pragma pack(push, 1)
struct TWWbereiterBivdata {
  uint8_t Beimischung;  // a mixing valve limits the charging flow temperature
  uint8_t Reserve1[7];
  double PVolumenstrom;  // primary (buffer side) flow when fixed; overwritten at a run's start when specific
  uint8_t PSpezifisch;   // primary flow = PProzSpez x VMittel
  uint8_t Reserve17[7];
  double SVolumenstrom;  // secondary (tank side) flow when fixed
  uint8_t SSpezifisch;   // secondary flow = SProzSpez x VMittel
  uint8_t Reserve33[7];
  double Ladezeit;            // the hot-water heater's charging time [s]; stored only by the charging systems
  uint8_t Drehzahlgeregelt;   // the exchanger's pump is speed-controlled
  uint8_t Reserve49[7];
  double PMinVol;                 // smallest relative flow of the speed-controlled pump
  double PMaxVol;                 // largest relative flow
  double SollTempFest;            // fixed set temperature of the exchanger
  uint8_t SollTempFestGewaehlt;   // 1: SollTempFest; 0: the owner's set temperature of the step
  uint8_t Legionellenschaltung;   // legionella protection on
  uint8_t Reserve82[6];
  Tlegionellendata Legionellen;
  double VMittel;         // mean hot-water flow of the last run [l/h]
  double PProzSpez;       // primary share of the mean flow
  double TVorlaufMax;     // largest charging flow temperature behind the mixing valve
  double VorwaermungEin;  // preheating: switch-on share of the mean fresh-water flow
  double VorwaermungAus;  // preheating: switch-off share
  double SProzSpez;       // secondary share of the mean flow
  double Reserve184;      // stored only
  double Reserve192;      // stored only
};
#pragma pack(pop)

QUEL_GROESSE(TWWbereiterBivdata, 200);
QUEL_OFFSET(TWWbereiterBivdata, PVolumenstrom, 8);
QUEL_OFFSET(TWWbereiterBivdata, PSpezifisch, 16);
QUEL_OFFSET(TWWbereiterBivdata, SVolumenstrom, 24);
QUEL_OFFSET(TWWbereiterBivdata, SSpezifisch, 32);
QUEL_OFFSET(TWWbereiterBivdata, Ladezeit, 40);
QUEL_OFFSET(TWWbereiterBivdata, Drehzahlgeregelt, 48);
QUEL_OFFSET(TWWbereiterBivdata, PMinVol, 56);
QUEL_OFFSET(TWWbereiterBivdata, SollTempFest, 72);
QUEL_OFFSET(TWWbereiterBivdata, SollTempFestGewaehlt, 80);
QUEL_OFFSET(TWWbereiterBivdata, Legionellenschaltung, 81);
QUEL_OFFSET(TWWbereiterBivdata, Legionellen, 88);
QUEL_OFFSET(TWWbereiterBivdata, VMittel, 136);
QUEL_OFFSET(TWWbereiterBivdata, PProzSpez, 144);
QUEL_OFFSET(TWWbereiterBivdata, TVorlaufMax, 152);
QUEL_OFFSET(TWWbereiterBivdata, VorwaermungEin, 160);
QUEL_OFFSET(TWWbereiterBivdata, VorwaermungAus, 168);
QUEL_OFFSET(TWWbereiterBivdata, SProzSpez, 176);
QUEL_OFFSET(TWWbereiterBivdata, Reserve192, 192);

// The hot-water heater (TWWbereiter) keeps the same block in memory and
// stores only its first 136 bytes, its TWWbereiterdata: everything up to the
// legionella settings, the double at 40 being its charging time. The fields
// behind them are the charging systems' own.
constexpr int32_t TWWbereiterdataGroesse = 136;
QUEL_OFFSET(TWWbereiterBivdata, VMittel, TWWbereiterdataGroesse);

// The block a new charging system starts from (the two-tank system's
// values): shares 2.1, flows 125 l/h, mixing valve at 65 °C, the standard
// legionella settings switched off. Reserved bytes are zero.
TWWbereiterBivdata StandardWWbereiterBivdata();

// Handed to initrechne by the owning system; the charging system keeps it
// for the run.
struct TWWBereitungStart {
  uint8_t Zirkulation = 0;      // in: a circulation loop exists
  double Last1 = 0;             // in: passed on unchanged to the tanks
  union {
    double Ungelesen = 0;       // filled by some owners, not read
    double VMaxStunde;          // in (with space heating): largest hourly hot-water flow [m³/h], reference of the specific flows
  };
  double Last2 = 0;             // in: passed on unchanged to the tanks
  double Tagesvolumen = 0;      // in: daily hot-water volume [m³]
  double TWarmSoll = 0;         // in: hot-water set temperature
  double TKalt = 0;             // in: cold-water temperature
  double PLadeNenn = 0;         // out: nominal charging power
  union {
    uint8_t Ungelesen4[4] = {};  // not read
    int32_t HzKreise;            // out (with space heating): 1 first heating branch, 2 second, 3 both, 0 none
  };
  uint8_t BrennstoffVorgegeben = 0;  // in: the system gives the fuel and the efficiency below
  TBrennstoffRecord Brennstoff{};    // in: the system's fuel
  double NutzungsgradAnlage = 0;     // in: divisor of the fuel saving [-]
};

// Filled by the owning system before every step and read back after it.
struct TWWBereitungSchritt {
  double TUmgebung = 0;           // in: around the tanks
  double TWarmSoll = 0;           // in: hot-water set temperature of the step
  double SollTempUebernahme = 0;  // in, cleared: the exchanger's set temperature when not fixed
  double MPrimaer = 0;            // out: drawn from the buffer
  double TPufferAus = 0;          // in: buffer outlet = primary inlet of the exchanger
  double TPrimaerRueck = 0;       // out: primary return to the buffer
  double MZapf = 0;               // in: hot-water draw
  double TKalt = 0;               // in
  double TWarmAus = 0;            // out: hot water of the tank it is drawn from
  double MZirk = 0;               // in: circulation flow
  double TZirkRueck = 0;          // in: circulation return
  uint8_t Ungelesen = 0;          // not read
  uint8_t LadungEin = 0;          // in/out: the exchanger runs; after the step the tank's request for the next
  double TPufferEin = 0;          // in: buffer temperature for switching charging on
  double TPufferAusschalt = 0;    // in: buffer temperature for switching charging off
  union {
    double QKessel = 0;           // out: heat from the boiler
    double TPufferHzEin;          // in (with space heating): buffer temperature for switching the return preheating on
  };
  union {
    double QSolar = 0;            // out: solar heat delivered to the hot water
    double TPufferHzAus;          // in (with space heating): buffer temperature for keeping it on
  };
};

static_assert(offsetof(TWWBereitungStart, Last1) == 8 && offsetof(TWWBereitungStart, PLadeNenn) == 56 &&
              offsetof(TWWBereitungStart, BrennstoffVorgegeben) == 68 &&
              offsetof(TWWBereitungStart, Brennstoff) == 69 &&
              offsetof(TWWBereitungStart, NutzungsgradAnlage) == 2440 && sizeof(TWWBereitungStart) == 2448);
static_assert(offsetof(TWWBereitungSchritt, Ungelesen) == 88 && offsetof(TWWBereitungSchritt, LadungEin) == 89 &&
              offsetof(TWWBereitungSchritt, TPufferEin) == 96 && offsetof(TWWBereitungSchritt, QSolar) == 120 &&
              sizeof(TWWBereitungSchritt) == 128);

// The class of the heater whose exchanger preheats the cold water on its
// way into the tank.
inline constexpr const char* WWVorwaermbereiterKlasse = "TWWbereiterBiv2";

// What getparams hands back: the tank's value (the one-tank system's, else
// 0), the variant (0 one tank, 1 preheating, 2 two tanks), the circulation
// flag of the run and the legionella switch (two tanks only).
struct TWWBereiterKennwerte {
  double Wert = 0;
  uint8_t Variante = 0;
  uint8_t Zirkulation = 0;
  uint8_t Legionellenschaltung = 0;
};
static_assert(offsetof(TWWBereiterKennwerte, Variante) == 8 && sizeof(TWWBereiterKennwerte) == 16);
