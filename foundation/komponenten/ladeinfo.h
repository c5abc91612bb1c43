// ladeinfo.h: a short list of text lines, through which plug-ins hand their
// class lists and components their descriptive lines to the load dialogs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/kern/shortstring.h"

constexpr int32_t MaxLadeinfoZeilen = 40;

// A plain record, so that it may cross the plug-in boundary as it is: the
// first Anzahl lines are used.
struct Ladeinfo {
  int32_t Anzahl = 0;
  std::array<ShortString<255>, MaxLadeinfoZeilen> Zeilen;

  // Anzahl limited to the lines the record has, for readers of a record
  // that someone else filled.
  int32_t GueltigeAnzahl() const { return Anzahl < 0 ? 0 : (Anzahl > MaxLadeinfoZeilen ? MaxLadeinfoZeilen : Anzahl); }
};
static_assert(sizeof(Ladeinfo) == 4 + MaxLadeinfoZeilen * 256);

// Appends the line while the list holds fewer than 40; otherwise an
// information box says "too many strings" with the line, and the list stays
// as it was.
void AddLadeinfoZeile(Ladeinfo& info, const std::string& zeile);
