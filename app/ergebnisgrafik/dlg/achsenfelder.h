// achsenfelder.h: what the axis dialogs of a result graph share: their
// numeric edits (12 characters wide unless told), the limits of a value, and
// the three grid choices.
#pragma once

#include "app/ergebnisgrafik/zeitachsenwahl.h"
#include "foundation/kern/uebersetzung.h"

class QWidget;
class Tnumedit;

inline constexpr const char* Rasterarten[] = {N_("Kein"), N_("Punkt"), N_("Linie")};

// A numeric edit of the name with its limit texts and decimals.
Tnumedit* Achsenzahlfeld(QWidget* eltern, const char* name, const char* minimum, const char* maximum, int nachkomma,
                         int breite = 12);
void SetzeGrenzenVon(Tnumedit& feld, const TWertgrenzen& grenzen);
