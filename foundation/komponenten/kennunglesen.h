// kennunglesen.h: reading the head of a stored component and skipping its
// data, for components that read older stored forms of their own.
#pragma once

#include <string>

#include "foundation/komponenten/kennung.h"

class TKomponentenpuffer;

// Reads a stored identity record of any format version (that of 1007 is 8
// bytes shorter), its short strings clamped to their fields. Raises for a
// record that is not a component's or names negative sizes or counts.
void LeseKennung(TKomponentenpuffer& puffer, TKomponentenKennung& kennung);
// Skips what follows a stored identity record up to the next component:
// its parameter block, system block and result records (at the size of its
// format version). Sub-components are not skipped.
void UeberspringeKomponentendaten(TKomponentenpuffer& puffer, const TKomponentenKennung& kennung);
// The error of stored component data that cannot be right (sizes, counts or
// values no component writes): QuelException (FehlerDatenBeschaedigt)
// saying what was found.
[[noreturn]] void KomponentendatenBeschaedigt(const std::string& was);
