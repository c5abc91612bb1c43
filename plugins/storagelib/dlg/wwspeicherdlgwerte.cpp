/*
 * Turns the inputs of a hot-water tank dialog into derived values, with no state between calls. A
 * class name becomes a kind number, which then selects the connections in a tank role. Volume,
 * area share and consumption share are derived from each other, and the remaining functions
 * convert per-litre values and test the order of the exchanger heights.
 */
#include "plugins/storagelib/dlg/wwspeicherdlgwerte.h"

#include <cmath>

#include "foundation/kern/stringfunktionen.h"
#include "plugins/storagelib/standardspeicher2.h"

namespace {

double gerundet(double wert, int dezimalen) {
  const double f = std::pow(10.0, dezimalen);
  return std::nearbyint(wert * f) / f;
}

}  // namespace

int32_t WWSpeicherBibliotheksart(const std::string& klassenname) {
  for (const char* k : {"THVspbiv", "TWWspbiv"})
    if (GleichOhneGross(klassenname, k)) return 2;
  for (const char* k : {"THVspmono", "TWWspmon"})
    if (GleichOhneGross(klassenname, k)) return 1;
  for (const char* k : {"THVHzgpuffersp", "ThzgPuffersp"})
    if (GleichOhneGross(klassenname, k)) return 3;
  return 0;
}

TStdWWSpeicher::TRolle Bibliotheksrolle(int32_t art, TStdWWSpeicher::TRolle r) {
  if (art == 1 || art == 2) {
    r.MitKollektoranschluss = r.MitNachheizanschluss = r.MitWTUnten = r.MitWTOben = true;
    r.MitUmlenkventil = false;
  } else if (art == 3) {
    r.MitKollektoranschluss = r.MitWTUnten = r.MitUmlenkventil = true;
    r.MitNachheizanschluss = r.MitWTOben = false;
  }
  return r;
}

double SolarAnteil(double hWToRL) { return hWToRL > 0.05 ? hWToRL - 0.05 : 0.5; }

TWWVolumen RechneVolumen(const TWWVolumenlage& l, TWWVolumen v) {
  if (l.Spezifisch) {
    double liter = ((l.C ? v.a * l.A : 0) + (l.D ? v.w * l.W : 0)) * 1000;
    TStandardspeicher2::RundeAuf50(liter);
    v.V = liter / 1000;
    return v;
  }
  if (l.C && l.D) {
    const double u = SolarAnteil(l.hWToRL);
    // With n 1, V 0.3, hWToRL 0.65, A 5 and W 0.2, u is 0.6, so a becomes 0.036 and w 0.6.
    if (l.A != 0) v.a = l.n * u * v.V / l.A;
    if (l.W != 0) v.w = l.n * (1 - u) * v.V / l.W;
  } else if (l.C) {
    if (l.A != 0) v.a = l.n * v.V / l.A;
  } else if (l.D) {
    if (l.W != 0) v.w = l.n * v.V / l.W;
  }
  // Also rounds a value kept from the input; the specific branch has returned before this.
  v.w = gerundet(v.w, 2);
  v.a = gerundet(v.a, 3);
  return v;
}

double ProLiter(double fest, double V) { return V > 0 ? fest / V / 1000 : 0; }
double AusProLiter(double proLiter, double V) { return V * proLiter * 1000; }

bool HoehenGeordnet(bool bivalent, bool C, bool D, bool X, bool B, const TWWHoehen& h) {
  // Equal heights count as out of order here and below.
  if (bivalent && !X) return h.uRL < h.uVL && h.uVL < h.oRL && h.oRL < h.oVL;
  if (C) return h.uRL < h.uVL;
  if (D && !X && !B) return h.oRL < h.oVL;
  return true;
}
