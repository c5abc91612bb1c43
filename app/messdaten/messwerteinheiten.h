// messwerteinheiten.h: the unit sets of measured values.
//
// A measured series is given in one unit of its set (litres per second,
// kilowatts, ...); the conversion turns it into the set's base unit, the unit
// the simulation expects. Each unit has a factor to the base unit and a kind:
// summed units (energies, volumes) are added up over an hour, averaged units
// (powers, temperatures, speeds) are averaged.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

inline constexpr int32_t MaxMesswertEinheiten = 10;
// The set a code outside the built-in ones falls back to: energies.
inline constexpr int32_t EinheitentypEnergie = 5;

#pragma pack(push, 1)

// One unit set as it is stored in the description files.
struct TMesswertEinheiten {
  int32_t Einheitenindex;                         // the selected unit, 0..9
  int32_t Einheitentyp;                           // the code of the set, 1..9
  double Faktoren[MaxMesswertEinheiten];          // value in the unit x factor = value in the base unit
  uint8_t Mittelwert[MaxMesswertEinheiten];       // 0 summed, 1 averaged
  ShortString<20> Namen[MaxMesswertEinheiten];    // msgids; an empty name is a slot without a unit
  uint8_t Reserve[4];
};

#pragma pack(pop)

QUEL_GROESSE(TMesswertEinheiten, 312);
QUEL_OFFSET(TMesswertEinheiten, Einheitentyp, 4);
QUEL_OFFSET(TMesswertEinheiten, Faktoren, 8);
QUEL_OFFSET(TMesswertEinheiten, Mittelwert, 88);
QUEL_OFFSET(TMesswertEinheiten, Namen, 98);
QUEL_OFFSET(TMesswertEinheiten, Reserve, 308);

// The built-in set of the code (1 litres, 2 temperature, 3 speed, 4 energy
// and power per area, 5 energy and power, 6 current, 7 voltage, 8 ratio,
// 9 pressure) with its default unit selected; any other code gives set 5.
TMesswertEinheiten Einheitensatz(int32_t code);

// Index of the base unit of the selected unit: the first unit of the same
// kind whose factor is 1 (the selected unit itself when there is none).
int32_t BasisEinheitIndex(const TMesswertEinheiten& satz);
// Its name, untranslated: "l/h" for "l/s", "W" for "kW".
std::string BasisEinheit(const TMesswertEinheiten& satz);

// The selected unit's name (untranslated), factor and kind. An index outside
// the set reads as the first unit.
std::string GewaehlteEinheit(const TMesswertEinheiten& satz);
double GewaehlterFaktor(const TMesswertEinheiten& satz);
bool GewaehlteGemittelt(const TMesswertEinheiten& satz);

// True when the set's fields can be used: selected index within the set and
// naming a unit, finite factors, kinds 0 or 1. Readers of stored sets check it.
bool EinheitensatzGueltig(const TMesswertEinheiten& satz);
