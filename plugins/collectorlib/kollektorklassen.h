// kollektorklassen.h: the rows of collectorlib's class table that the
// collectors and the collector loop copy into their identity, and that the
// plug-in's entry offers under these names.
#pragma once

#include <cstdint>

struct TKlassenzeile {
  const char* Klassengruppe;
  const char* Klassenname;  // the registered name the host asks for
  int32_t Zeile;            // row of the table, from 1
};

inline constexpr TKlassenzeile ZeileFlachKollektor{"kollektoren", "TFlachKollektor", 1};
inline constexpr TKlassenzeile ZeileKollkreis{"kollektorkreise", "TKollektorkreis", 2};
inline constexpr TKlassenzeile ZeileRoehrenKollektor{"kollektoren", "Troehrenkollektor", 3};
inline constexpr TKlassenzeile ZeileVerschattung{"Verschattung", "Tverschattung", 7};
inline constexpr TKlassenzeile ZeileAbsorberMatte{"kollektoren", "TAbsorberMatte", 8};
