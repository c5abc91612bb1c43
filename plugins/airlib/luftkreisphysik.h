// luftkreisphysik.h: what air does on its way through the air-collector
// circuit besides the collectors: it cools in an insulated duct, and heated
// air can take up water (its drying potential).
//
// Pure functions on the moist-air properties of feuchteluft.h: no state, no
// allocation.
#pragma once

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)
// An insulated air duct, as the circuit stores five of them.
struct TLuftkanal {
  double Durchmesser;  // D [m]
  double Laenge;       // L [m]
  double Daemmdicke;   // insulation thickness t [m]
  double Lambda;       // conductivity of the insulation λ [W/(m K)]
};
#pragma pack(pop)

QUEL_GROESSE(TLuftkanal, 32);
QUEL_OFFSET(TLuftkanal, Laenge, 8);
QUEL_OFFSET(TLuftkanal, Daemmdicke, 16);
QUEL_OFFSET(TLuftkanal, Lambda, 24);

// Air leaving a duct: its temperature and the heat it gave to the
// surroundings on the way.
struct TKanalaustritt {
  double T;        // [°C]
  double Verlust;  // [W]
};

// Air of tEin [°C], mixing ratio x, mass flow m [kg/s] through the duct
// with tUmgebung around it approaches the surroundings as
//   T = tUmgebung + (tEin − tUmgebung) exp(−π D L λ / (t m cp)),
// cp that of the air entering; the loss is m (h(tEin) − h(T)). Without flow,
// and in a duct that conducts nothing (D, L or λ 0), the air passes as it
// came with loss 0. A duct without insulation (t 0) hands the air on at the
// temperature of its surroundings.
TKanalaustritt DurchstroemeKanal(const TLuftkanal& kanal, double tEin, double tUmgebung, double m, double x);

// The water [kg/s] that the air (mass flow m [kg/s], mixing ratio x,
// pressure p [Pa], temperature T [°C]) can take up by cooling itself
// adiabatically until it is saturated: the evaporation
// w = m (h(T) − h(Tm)) / 2.257e6 at the temperature Tm between 0 °C and T
// where (w + vapour flow) / dry-air flow reaches the saturation mixing
// ratio, found by bisection to 0.05 K (w of the last midpoint). 0 without
// flow, for x ≥ 1 and for air at 0.05 °C or colder.
double Trocknungspotenzial(double m, double x, double p, double T);
