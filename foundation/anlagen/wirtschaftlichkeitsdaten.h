// wirtschaftlichkeitsdaten.h: the economy part at the head of a system's
// data block: the user's economic parameters, the yields and savings a run
// delivers, and the results of the economy calculation (wirtschaftlichkeit.h).
//
// A file format, stored with the system. Money is in the user's currency
// and never converted; rates are stored in percent (2.5 means 2.5 %).
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

// One consumer of auxiliary electricity (pump, cooling unit).
struct THilfsenergie {
  int32_t Art;          // negative: slot not in use
  uint8_t Reserve[4];
  double Stunden;       // full-load hours per year [h]
  double Leistung;      // nominal power [W]
  double Kosten;        // cost per year, computed
};

// One loan.
struct TKredit {
  ShortString<40> Name;
  uint8_t Reserve1[7];
  double Betrag;
  uint8_t Reserve2[8];
  double Laufzeit;      // [a]
  double Rate;          // yearly rate
  double Zins;          // [%]
  double Anlaufjahre;   // repayment-free starting years [a]
  double Barwert;       // present value, computed
  uint8_t Reserve3;
  uint8_t RateGegeben;  // 1: the rate is entered and the interest derived; 0: the reverse
  uint8_t Reserve4[94];
};

struct TWirtschaftlichkeitsdaten {
  double Bezugsflaeche;           // reference area of the system [m²]
  double Lebensdauer;             // [a]
  double Kapitalzins;             // [%/a]
  double PreissteigerungEnergie;  // [%/a]
  double PreissteigerungBetrieb;  // price increase of operating costs [%/a]
  double InvestitionFest;
  double InvestitionSpezifisch;   // per m² of reference area
  double InvestitionSumme;        // computed
  double FoerderungFest;
  double FoerderungProzent;       // [% of the investments]
  double FoerderungSpezifisch;    // per m² of reference area
  double FoerderungSumme;         // computed
  uint8_t Reserve1[8];
  double Solarertrag;             // annual yield [base unit of "Ebren"]
  double Brennstoffeinsparung;    // annual fuel savings [fuel amount unit]
  double Brennstoffpreis;         // per fuel amount unit
  double Einsparung;              // annual savings in money, computed
  double BetriebskostenFest;      // per year
  double BetriebskostenProzent;   // [% of the investments per year]
  double BetriebskostenSumme;     // fixed operating costs per year, computed
  THilfsenergie Hilfsenergie[10];
  double Strompreis;              // per kWh
  double HilfsenergieKosten;      // per year, computed
  double BetriebskostenGesamt;    // per year, computed
  double KreditSumme;             // computed
  TKredit Kredite[3];
  uint8_t ErtragGeaendert;        // 1: the yield was changed by hand
  uint8_t BrennstoffeinsparungGeaendert;
  uint8_t Reserve2[6];
  double Hilfsstrom;              // annual auxiliary electricity [kWh], computed
  uint8_t Reserve3[24];
  // Results of the calculation.
  double BarwertInvestitionen;
  double BarwertFoerderung;
  double BarwertBetriebskosten;
  double BarwertEinsparung;
  double BarwertKredite;
  double Kapitalwert;             // net present value
  double Amortisationszeit;       // payback time [a]; 100 means none
  double Waermepreis;             // price of the solar heat per base unit of "Ebren"
};

#pragma pack(pop)

QUEL_GROESSE(THilfsenergie, 32);
QUEL_OFFSET(THilfsenergie, Stunden, 8);
QUEL_OFFSET(THilfsenergie, Kosten, 24);
QUEL_GROESSE(TKredit, 200);
QUEL_OFFSET(TKredit, Betrag, 48);
QUEL_OFFSET(TKredit, Laufzeit, 64);
QUEL_OFFSET(TKredit, Rate, 72);
QUEL_OFFSET(TKredit, Zins, 80);
QUEL_OFFSET(TKredit, Anlaufjahre, 88);
QUEL_OFFSET(TKredit, Barwert, 96);
QUEL_OFFSET(TKredit, RateGegeben, 105);
QUEL_GROESSE(TWirtschaftlichkeitsdaten, 1216);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Lebensdauer, 8);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, InvestitionSpezifisch, 48);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, FoerderungSumme, 88);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Solarertrag, 104);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Brennstoffpreis, 120);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, BetriebskostenSumme, 152);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Hilfsenergie, 160);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Strompreis, 480);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, KreditSumme, 504);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Kredite, 512);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, ErtragGeaendert, 1112);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, BrennstoffeinsparungGeaendert, 1113);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Hilfsstrom, 1120);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, BarwertInvestitionen, 1152);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Kapitalwert, 1192);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Amortisationszeit, 1200);
QUEL_OFFSET(TWirtschaftlichkeitsdaten, Waermepreis, 1208);
