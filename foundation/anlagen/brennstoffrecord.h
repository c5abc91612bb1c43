// brennstoffrecord.h: the fuel record that components and systems keep in
// their saved parameter data: one fuel of the fuels database with its
// heating values, emission, price and the names of its savings and
// consumption results.
//
// A file format: 2,367 bytes, packed. The last three bytes are the selection
// word and byte that the system dialogs keep with the fuel, so the long
// consumption name before them holds at most 252 characters.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

struct TBrennstoffRecord {
  ShortString<255> Guid;            // "{1662F9BC-...}", key of the fuels database
  ShortString<255> Name;
  int32_t Nummer;
  uint8_t Brennstofftyp;            // 1 to 6; 0 for none
  ShortString<255> Mengeneinheit;   // amount unit of the fuel type ("m³", "kWh", "kg", "l")
  double Heizwert;                  // lower heating value [J per amount unit]
  double Brennwert;                 // upper heating value [J per amount unit]
  double CO2Emission;               // [kg/J]
  double Weiterer1;                 // carried along unchanged
  double Weiterer2;
  double Kosten;                    // price per amount unit (per J for fuels counted in J)
  ShortString<255> Text1;           // carried along unchanged
  ShortString<255> Text2;
  uint8_t isUserDatensatz;          // 1: a fuel the user made
  int32_t Zahl1;                    // carried along unchanged
  int32_t Zahl2;
  uint8_t Einheitencode;            // unit code of the fuel amount in result records
  ShortString<255> EinsparungKurz;  // result names, composite texts
  ShortString<255> EinsparungLang;
  ShortString<255> VerbrauchKurz;
  ShortString<252> VerbrauchLang;
  uint16_t Wahl;                    // selection word of the system dialogs
  uint8_t Wahlbyte;                 // selection byte of the system dialogs
};

#pragma pack(pop)

QUEL_GROESSE(TBrennstoffRecord, 2367);
QUEL_OFFSET(TBrennstoffRecord, Name, 256);
QUEL_OFFSET(TBrennstoffRecord, Nummer, 512);
QUEL_OFFSET(TBrennstoffRecord, Brennstofftyp, 516);
QUEL_OFFSET(TBrennstoffRecord, Mengeneinheit, 517);
QUEL_OFFSET(TBrennstoffRecord, Heizwert, 773);
QUEL_OFFSET(TBrennstoffRecord, Brennwert, 781);
QUEL_OFFSET(TBrennstoffRecord, CO2Emission, 789);
QUEL_OFFSET(TBrennstoffRecord, Weiterer1, 797);
QUEL_OFFSET(TBrennstoffRecord, Kosten, 813);
QUEL_OFFSET(TBrennstoffRecord, Text1, 821);
QUEL_OFFSET(TBrennstoffRecord, Text2, 1077);
QUEL_OFFSET(TBrennstoffRecord, isUserDatensatz, 1333);
QUEL_OFFSET(TBrennstoffRecord, Zahl1, 1334);
QUEL_OFFSET(TBrennstoffRecord, Zahl2, 1338);
QUEL_OFFSET(TBrennstoffRecord, Einheitencode, 1342);
QUEL_OFFSET(TBrennstoffRecord, EinsparungKurz, 1343);
QUEL_OFFSET(TBrennstoffRecord, EinsparungLang, 1599);
QUEL_OFFSET(TBrennstoffRecord, VerbrauchKurz, 1855);
QUEL_OFFSET(TBrennstoffRecord, VerbrauchLang, 2111);
QUEL_OFFSET(TBrennstoffRecord, Wahl, 2364);
QUEL_OFFSET(TBrennstoffRecord, Wahlbyte, 2366);
