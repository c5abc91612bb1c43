#include "plugins/collectorlib/dach/mindestabstand.h"

#include <cmath>
#include <numbers>

TMindestabstandObj::TMindestabstandObj(TUrObj* owner) : TUrObj(owner) {}

void TMindestabstandObj::InitDaten() {
  TUrObj::InitDaten();
  BindeDaten(&Daten, sizeof Daten);
  Daten = {};
}

void TMindestabstandObj::SetzeVorgaben() {
  Daten = {};
  Daten.Datum = MindestabstandDatumNord;
}

// The sun ray at elevation gamma grazing the upper edge of a row meets the
// mounting surface at distance d from that row's lower edge. In the triangle
// of collector (length b, at delta = beta - alpha to the surface) and ray (at
// epsilon = gamma + alpha to the surface) the law of sines gives
//   d = b sin(180 deg - delta - epsilon) / sin(epsilon),
// and the free gap d1 = d - b cos(delta). The triangle exists only for
// 0 < epsilon < 180 deg: with the sun on or below the horizon (the site gives
// -1 when the noon sun does not rise) nothing is computed.
namespace {
constexpr double rad = std::numbers::pi / 180.0;
}  // namespace

double TMindestabstandObj::Projektion() const { return Daten.b * std::cos((Daten.Beta - Daten.Alpha) * rad); }
double TMindestabstandObj::Hoehe() const { return Daten.b * std::sin((Daten.Beta - Daten.Alpha) * rad); }

void TMindestabstandObj::Berechne() {
  if (!WertVorgeben) {
    Daten.d = 0;
    Daten.d1 = 0;
  }
  const double epsilon = Daten.Gamma + Daten.Alpha;  // [°]
  if (Daten.Gamma <= 0 || epsilon <= 0 || epsilon >= 180) return;
  const double delta = Daten.Beta - Daten.Alpha;  // [°]
  const double kandidat =
      WertVorgeben ? Daten.d : Daten.b * std::sin((180.0 - delta - epsilon) * rad) / std::sin(epsilon * rad);
  const double projektion = Projektion();
  Daten.d = kandidat - projektion >= 0 ? kandidat : 0;
  Daten.d1 = Daten.d - projektion;
}
