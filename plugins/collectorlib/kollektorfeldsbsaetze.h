// kollektorfeldsbsaetze.h: the records of the collector field that charges
// up to three consumers one at a time (a hot-water store, a heating buffer,
// a pool): the stored parameter block with its four connections, the
// configuration a system hands to setparams, the step record it exchanges
// in every rechne, and the run state of a connection.
//
// The parameter block is the stored format (written and read raw); the
// other records live only in memory and belong to the system or the field.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/storagelib/externerwtsaetze.h"

// The field has four connection slots; the step charges the first three.
inline constexpr size_t AnzahlAnbindungen = 4;
inline constexpr size_t AnzahlLadbareAnbindungen = 3;
inline constexpr size_t AnbindungNameLaenge = 22;
// The picture of the field gives each present connection a band of this
// height [px], the first at the field's position, the next below it.
inline constexpr int32_t AnbindungBandHoehe = 60;

#pragma pack(push, 1)
// One consumer and how the loop charges it. Flows are per m² of collector
// area while their flag is 1.
struct TAnbindung {
  uint8_t Vorhanden;  // the consumer exists
  ShortString<AnbindungNameLaenge> Name;
  double Volumenstrom;  // collector loop while this consumer is charged [l/h] or [l/(h m²)]
  uint8_t VolumenstromSpezifisch;
  uint8_t SekVolumenstromSpezifisch;
  uint8_t Reserve1[6];
  double SekVolumenstrom;  // consumer side of the heat exchanger [l/h] or [l/(h m²)]
  uint8_t MitWT;           // charged through an external heat exchanger of its own
  uint8_t Drehzahlgeregelt;  // speed-controlled secondary pump
  uint8_t Reserve2[6];
  double MinVolumen;  // smallest and largest secondary flow, shares of the given one [-]
  double MaxVolumen;
  uint8_t AusSpreizung;  // switch off on the exchanger's primary spread (report and dialog)
  uint8_t Reserve3[7];
  double TZiel;  // secondary target: absolute [°C] or above the store [K]; for the dialog
  uint8_t ZielAbsolut;
  uint8_t Reserve4[7];
  double DTEin;  // switch-on difference [K]
  double DTAus;  // switch-off difference [K]
  double TSoll;  // set temperature of the consumer [°C]; for the dialog
  uint8_t Prioritaet;  // 1 = first
  uint8_t Reserve5[7];
};

// The field's stored parameters.
struct TKollektorfeldSBParameter {
  double Glykolanteil;  // polypropylene glycol in the loop fluid [-]
  int32_t AnzahlArmaturen;  // uninsulated fittings in the loop
  uint8_t Reserve1[4];
  TAnbindung Anbindung[AnzahlAnbindungen];
  uint8_t Reserve2[128];
  uint8_t EnergetischeRegelung;  // charge the consumer with the lowest threshold
  uint8_t Prioritaetenregelung;  // charge by priority, lower priorities for at most an hour
  uint8_t Reserve3[6];
};
#pragma pack(pop)

QUEL_GROESSE(TAnbindung, 128);
QUEL_OFFSET(TAnbindung, Name, 1);
QUEL_OFFSET(TAnbindung, Volumenstrom, 24);
QUEL_OFFSET(TAnbindung, VolumenstromSpezifisch, 32);
QUEL_OFFSET(TAnbindung, SekVolumenstromSpezifisch, 33);
QUEL_OFFSET(TAnbindung, SekVolumenstrom, 40);
QUEL_OFFSET(TAnbindung, MitWT, 48);
QUEL_OFFSET(TAnbindung, Drehzahlgeregelt, 49);
QUEL_OFFSET(TAnbindung, MinVolumen, 56);
QUEL_OFFSET(TAnbindung, MaxVolumen, 64);
QUEL_OFFSET(TAnbindung, AusSpreizung, 72);
QUEL_OFFSET(TAnbindung, TZiel, 80);
QUEL_OFFSET(TAnbindung, ZielAbsolut, 88);
QUEL_OFFSET(TAnbindung, DTEin, 96);
QUEL_OFFSET(TAnbindung, DTAus, 104);
QUEL_OFFSET(TAnbindung, TSoll, 112);
QUEL_OFFSET(TAnbindung, Prioritaet, 120);
QUEL_GROESSE(TKollektorfeldSBParameter, 664);
QUEL_OFFSET(TKollektorfeldSBParameter, AnzahlArmaturen, 8);
QUEL_OFFSET(TKollektorfeldSBParameter, Anbindung, 16);
QUEL_OFFSET(TKollektorfeldSBParameter, Reserve2, 528);
QUEL_OFFSET(TKollektorfeldSBParameter, EnergetischeRegelung, 656);
QUEL_OFFSET(TKollektorfeldSBParameter, Prioritaetenregelung, 657);

// How a system sets up one consumer.
struct TAnbindungsKonfig {
  uint8_t Vorhanden = 0;
  int8_t WTOption = WTOptionUnveraendert;  // WTOptionOhne removes the connection's heat exchanger
  ShortString<255> Name;                   // cut to 22 characters
};

struct TKollektorfeldSBKonfig {
  const TWetterDaten* Wetter = nullptr;      // nullptr keeps the weather record handed before
  const TKollektorfeldBild* Bild = nullptr;  // nullptr: none
  const std::array<TAnbindungsKonfig, AnzahlAnbindungen>* Anbindungen = nullptr;  // nullptr: unchanged
};

// One step as the system and its field see it, one element per connection.
struct TKollektorfeldSBDaten {
  double TReferenz[AnzahlAnbindungen] = {};   // in: consumer at its collector-loop sensor [°C]
  double TZiel[AnzahlAnbindungen] = {};       // in: target of the exchanger's secondary outlet [°C]
  double TRuecklauf[AnzahlAnbindungen] = {};  // in: loop inlet (direct) or secondary inlet (exchanger) [°C]
  double TVorlauf[AnzahlAnbindungen] = {};    // out: into the consumer [°C]
  double Massenstrom[AnzahlAnbindungen] = {};  // out: negative in the start step of a direct charge [kg/s]
  uint8_t Anforderung[AnzahlAnbindungen] = {};  // in: 0 none, 1 first class, 2 second class
  double Leistung[AnzahlAnbindungen] = {};    // out: delivered heat; the fourth always 0 [W]
  double Einstrahlung = 0;          // out: solar power on the field as the loop reports it [W]
  double RelativerDurchfluss = 0;   // out: loop capacity flow over the charged connection's nominal one [-]
};

// The run state of one connection.
struct TAnbindungsZustand {
  uint8_t Aktiv = 0;        // charged in this step
  int32_t Prioritaet = 0;   // from the parameters
  int32_t Index = 0;        // 0 to 3
  double TReferenz = 0;     // from the step record [°C]
  double TSoll = 0;         // from the parameters [°C]
  double Volumenstrom = 0;  // primary flow [l/h]
  double SekKapazitaetsstrom = 0;  // through the heat exchanger's secondary side [W/K]
  double Reserve = 0;
  uint8_t Anforderung = 0;  // from the step record
};

// What a step changes, saved at the first pass of a minute and put back when
// the same minute is computed again.
struct TKollektorfeldSBZustand {
  double TAus = 0;            // loop outlet of the previous step, the collector sensor [°C]
  double TRueck = 0;          // loop inlet [°C]
  double MaxRuecklauf = -99;  // daily maximum of the return temperatures [°C]
  int32_t MinutenNiedrig = 0;  // minutes charged on priorities above 1 since the last forced switch-off
  int32_t Pausenzaehler = 0;   // minutes since the last forced switch-off
  uint8_t Pause = 0;           // a forced switch-off happened in this run
  TAnbindungsZustand Anbindung[AnzahlAnbindungen];
  TexternerWTSchritt WT[AnzahlLadbareAnbindungen];
};
