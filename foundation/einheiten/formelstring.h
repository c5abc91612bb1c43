// formelstring.h: the physical quantities that numeric edits show in the
// user's units, each with the key under which the units table holds it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class TFormelstring : uint8_t {
  Zeit,
  Energie_thermisch,
  Energie_elektrisch,
  Energie_sonst,
  Leistung_thermisch,
  Leistung_elektrisch,
  Leistung_sonst,
  Flaeche,
  Laenge,
  Temperatur,
  Prozent,
  Grad,
  W_Flaeche,
  spez_WaermeKap,
  WaermeDurchgKoeff_l,
  Verlust_pro_Meter,
  Fluessigkeiten,
  Pseudoeinheit,
  spez_Verluste,
  spez_Verluste_pro_Meter,
  spez_WaermeKap_kg,
  WaermeDurchgKoeff_q,
  DeltaT,
  Vpunkt,
  Speed,
  Waehrung,
  Gewicht,
  Drucklinie,
  Zeichen3,
  Zeichen4,
  Zeichen5,
  E_Flaeche,
  Ebren,
  EbrenGas,
  KehrwertEbren,
  KehrwertEbrenGas,
  KehrwertEel,
  KehrwertPel,
  KehrwertF,
  KehrwertLiter,
  Kehrwertqm,
  KehrwertGew,
  KehrwertGas,
  KehrwertStrom,
  Gew_sp,
  Luftstrom,
  SpezLuftstrom,
  Luftwechsel,
  Bohrlochwiderstand,
  WaermeKapErdreich,
  spez_VerlusteProVolumen,
  VolumenProFlaeche,
  LeistungProVolumen,
  spezVpunkt,
  spezIrr,
};
static_assert(static_cast<int>(TFormelstring::spezIrr) == 54);

// The key of each quantity, in the order of TFormelstring. "???" marks the
// two quantities that the table has no key for.
inline constexpr std::array<std::string_view, 55> FormelstringSchluessel = {
    "t", "Eth", "Eel", "E", "Pth",  // 0..4
    "Pel", "P", "F", "l", "T",  // 5..9
    "PP", "Gr", "W_Flaeche", "spWKap", "WKoeffl",  // 10..14
    "Q_Meter", "Liter", "Pseudo", "spVer", "spVerK",  // 15..19
    "WKap", "WKoeffq", "DT", "Vpunkt", "Speed",  // 20..24
    "GeldBRD", "Gew", "Pr", "Z3", "Z4",  // 25..29
    "Z5", "E_Flaeche", "Ebren", "EbrenGas", "KehrwertEbren",  // 30..34
    "KehrwertEbrenGas", "KehrwertEel", "KehrwertPel", "KehrwertF", "KehrwertLiter",  // 35..39
    "Kehrwertqm", "KehrwertGew", "???", "???", "Gew_sp",  // 40..44
    "Luftstrom", "SpezLuftstrom", "Luftwechsel", "Bohrlochwiderstand", "WaermeKapErdreich",  // 45..49
    "spez_VerlusteProVolumen", "VolumenProFlaeche", "LeistungProVolumen", "spezVpunkt", "specIrr",  // 50..54
};

// The key of a quantity; "???" for a value outside the enumeration.
constexpr std::string_view FormelSchluessel(TFormelstring groesse) {
  const auto i = static_cast<size_t>(groesse);
  return i < FormelstringSchluessel.size() ? FormelstringSchluessel[i] : std::string_view("???");
}
