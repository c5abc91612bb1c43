// einheitensaetze.h: the unit lists that label a result column by its unit
// text: thirteen built-in lists of related units (voltages, temperatures,
// energies, ...) and a one-unit list for any other text.
#pragma once

#include <string>
#include <string_view>

#include "app/ergebnisgrafik/grafikrecord.h"

struct TGefundenerEinheitensatz {
  TGr_Einheitensatz Satz;
  bool Linie = true;  // false: the column is drawn as bars
};

// The first built-in list that names the unit (letter case ignored; "/"
// counts as "PrCent"), its unit index taken from the user's display unit of
// the list's quantity where it has one; else a list of the text alone.
TGefundenerEinheitensatz SucheEinheitensatz(std::string_view einheit);

// The position of the user's display unit of the quantity (the units table
// "einheiten.txt") among the list's names; the list's own index when the
// quantity, the table or the name is not found.
int32_t GewaehlteEinheit(const TGr_Einheitensatz& satz, std::string_view groesse);
