// systemblock.h: the data block every system carries after its parameter
// block, stored with it in variant and component files.
//
// The fields that code reads or writes are named; the rest belongs to the
// parts that own it and stays reserved here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/anlagen/brennstoffrecord.h"
#include "foundation/anlagen/importsaetze.h"
#include "foundation/anlagen/wirtschaftlichkeitsdaten.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

// The weather file and site of a system.
struct TWetterAuswahl {
  ShortString<255> Wetterdatei;
  ShortString<255> Standort;
};

// The last run of a variant.
struct TLaufsatz {
  uint8_t ErgebnisseGueltig;
  uint8_t Reserve1[3];
  int32_t Laufdatum;    // minute of the run date, counted from 1 January
  int32_t Laufjahr;     // year of the run date
  int32_t Startminute;  // first minute of the last main run
  int32_t Endminute;    // minute counter of that run's last step
  uint8_t Weitere[4];
};

struct TSystemdaten {
  TWirtschaftlichkeitsdaten Wirtschaftlichkeit;
  uint8_t Reserve0[104];
  uint8_t Referenzflag;                  // compare with a reference heat generator
  uint8_t Brennstoffindex1011;           // fuel index of files up to format 1011
  uint8_t Reserve1[6];
  double Referenznutzungsgrad;           // [-]
  uint8_t Reserve2[8];
  TWetterAuswahl Wetterort;              // weather of the last run preparation
  uint8_t DienstWW;                      // the system heats hot water
  uint8_t DienstHzg;                     // ... supports space heating
  uint8_t DienstSB;                      // ... heats a pool
  uint8_t Reserve3;
  TLaufsatz Lauf;
  uint8_t Reserve4[12];
  ShortString<100> Optionen;             // option text of the variant ("Kol=", "Sp=", ...)
  uint8_t Reserve5[3];
  TDatenimportRec Datenimport;           // measured-data import settings
  double TUmgebungEinsparung;            // [°C]
  double TSpeicherEinsparung;            // [°C]
  double WirkungsgradReferenz;           // [-]
  TBrennstoffRecord Brennstoff2;         // second fuel; the economy's fuel after a run
  TBrennstoffRecord Referenzbrennstoff;
  uint8_t BezugHu;                       // 1: energies refer to the net calorific value
  uint8_t DienstPW;                      // 1: the system delivers process heat
  TProzesswaermeImportRec Prozesswaermeimport;
  double Stromeinsparung;                // annual savings of electric energy [kWh]
  uint8_t StromeinsparungGeaendert;      // 1: changed by hand in the economy dialog
  uint8_t OhneEnEV;                      // suppresses the energy-saving regulation module
  uint8_t Reserve7[6];
  TGebaeudeImportRec Gebaeudeimport;
  uint8_t OhneEnEV2;
  uint8_t Reserve8[7];
};

#pragma pack(pop)

QUEL_GROESSE(TWetterAuswahl, 512);
QUEL_GROESSE(TLaufsatz, 24);
QUEL_GROESSE(TSystemdaten, 8944);
QUEL_OFFSET(TSystemdaten, Wirtschaftlichkeit, 0);
QUEL_OFFSET(TSystemdaten, Referenzflag, 1320);
QUEL_OFFSET(TSystemdaten, Referenznutzungsgrad, 1328);
QUEL_OFFSET(TSystemdaten, Wetterort, 1344);
QUEL_OFFSET(TSystemdaten, DienstWW, 1856);
QUEL_OFFSET(TSystemdaten, DienstSB, 1858);
QUEL_OFFSET(TSystemdaten, Lauf, 1860);
QUEL_OFFSET(TSystemdaten, Optionen, 1896);
QUEL_OFFSET(TSystemdaten, Datenimport, 2000);
QUEL_OFFSET(TSystemdaten, TUmgebungEinsparung, 2872);
QUEL_OFFSET(TSystemdaten, Brennstoff2, 2896);
QUEL_OFFSET(TSystemdaten, Brennstoff2.Mengeneinheit, 3413);
QUEL_OFFSET(TSystemdaten, Brennstoff2.Heizwert, 3669);
QUEL_OFFSET(TSystemdaten, Brennstoff2.Kosten, 3709);
QUEL_OFFSET(TSystemdaten, Brennstoff2.Wahl, 5260);
QUEL_OFFSET(TSystemdaten, Referenzbrennstoff, 5263);
QUEL_OFFSET(TSystemdaten, Referenzbrennstoff.Wahl, 7627);
QUEL_OFFSET(TSystemdaten, BezugHu, 7630);
QUEL_OFFSET(TSystemdaten, DienstPW, 7631);
QUEL_OFFSET(TSystemdaten, Prozesswaermeimport, 7632);
QUEL_OFFSET(TSystemdaten, Stromeinsparung, 8272);
QUEL_OFFSET(TSystemdaten, StromeinsparungGeaendert, 8280);
QUEL_OFFSET(TSystemdaten, OhneEnEV, 8281);
QUEL_OFFSET(TSystemdaten, Gebaeudeimport, 8288);
QUEL_OFFSET(TSystemdaten, OhneEnEV2, 8936);

constexpr int32_t SystemblockGroesse = sizeof(TSystemdaten);
