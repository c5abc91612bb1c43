// The drawing and mouse handling of a roof area.
#include "plugins/collectorlib/dach/dachflaeche.h"

void TAbstractDach::Zeichne(TZeichenflaeche&) {}

void TDachObj::Zeichne(TZeichenflaeche&) {}
bool TDachObj::MausBewegt(TUmschaltZustand, int32_t, int32_t) { return false; }
void TDachObj::MausGedrueckt(TMausKnopf, TUmschaltZustand, int32_t, int32_t) {}
bool TDachObj::Treffer(TPunkt) { return false; }
void TDachObj::ZeichneMassstab(TZeichenflaeche&) {}
void TDachObj::ZeichneBeschriftungen(TZeichenflaeche&) {}
