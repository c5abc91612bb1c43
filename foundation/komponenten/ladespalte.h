// ladespalte.h: the column records with which a component describes its
// table in the common load dialog.
//
// A component's getladeinfoKopf appends one record per column to a
// component buffer; the dialog reads them back, 513 bytes each, and takes
// the number of columns from the bytes written. Each entry's getladeinfoZeile
// then gives one line per column (after the picture path when the first
// column is a picture).
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"
#include "foundation/komponenten/komponentenpuffer.h"

// What a column holds. A picture column may only stand first.
enum TLadespaltenart : uint8_t {
  LadespalteJaNein = 0,    // "X" for yes
  LadespalteGanzzahl = 1,
  LadespalteZahl = 2,
  LadespalteText = 3,
  LadespalteBild = 4,
};

#pragma pack(push, 1)
struct Ladespalte {
  ShortString<255> Name;     // column title
  ShortString<255> Einheit;  // unit text shown behind the title
  uint8_t Art;               // TLadespaltenart
};
#pragma pack(pop)

QUEL_GROESSE(Ladespalte, 513);

// Appends a column record to the buffer.
inline void SchreibeLadespalte(TKomponentenpuffer& puffer, std::string_view name, std::string_view einheit,
                               TLadespaltenart art) {
  Ladespalte spalte{};
  spalte.Name = name;
  spalte.Einheit = einheit;
  spalte.Art = art;
  puffer.Schreibe(spalte);
}
