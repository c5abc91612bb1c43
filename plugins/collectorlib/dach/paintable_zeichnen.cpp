// The view, drawing and mouse handling of a drawable roof-layout object.
#include "plugins/collectorlib/dach/paintable.h"

namespace {
TZeichenflaeche* ziehflaeche = nullptr;
}  // namespace

void SetzeZiehflaeche(TZeichenflaeche* flaeche) { ziehflaeche = flaeche; }
TZeichenflaeche* Ziehflaeche() { return ziehflaeche; }

void TPaintable::Zeichne(TZeichenflaeche&) {}
bool TPaintable::MausBewegt(TUmschaltZustand, int32_t, int32_t) { return false; }
void TPaintable::MausGedrueckt(TMausKnopf, TUmschaltZustand, int32_t, int32_t) {}
bool TPaintable::Treffer(TPunkt) { return false; }
std::vector<TPunkt> TPaintable::Bildpunkte() { return {}; }
bool TPaintable::EckeBei(int32_t, int32_t, int32_t& cursor) {
  cursor = 0;
  return false;
}
void TPaintable::SetzeAnsicht(int32_t, int32_t, int32_t, int32_t) {}
void TPaintable::ZeichneMarken(TZeichenflaeche&) {}
double TPaintable::PixelZuMeterX(int32_t) { return 0; }
double TPaintable::PixelZuMeterY(int32_t) { return 0; }
void TPaintable::PasseAnsichtAn(int32_t, int32_t, int32_t, int32_t) {}
void TPaintable::AnsichtGeaendert(int32_t, int32_t, int32_t, int32_t) {}
void TPaintable::ZeichneUmriss(TZeichenflaeche&) {}
