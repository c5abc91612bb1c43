// schwimmbadphysik.h: the physics of an open water surface and its basin, as
// free functions that the pool's step uses and the tests call without a run.
//
// The pool is one fully mixed water mass. Its surface exchanges heat with
// the air by forced or free convection and loses water by evaporation, whose
// mass flow follows from the convective coefficient by the Lewis analogy
// (alpha / (cp of air Le^(2/3)) times the difference of the humidity
// ratios); an outdoor surface also exchanges long-wave radiation with a sky
// whose temperature lies between the air's and the clear sky's by the
// clearness index. A cover adds its own coefficient in series with the
// surface's. The walls and the floor lose heat to the ground, whose
// temperature follows the year as a cosine, as the fresh water's does.
#pragma once

#include <cstdint>

#include "foundation/kern/simzeit.h"
#include "plugins/poollib/schwimmbadparameter.h"
#include "plugins/poollib/schwimmbadtabellen.h"

// The areas of the basin.
struct TBeckenflaechen {
  double A = 0;           // water surface [m²]
  double AWandBoden = 0;  // walls and floor [m²]
};

// Areas of a basin of shape `beckenform` (0 rectangle: laenge x breite; 1
// round and 2 free form: the given flaeche with walls pi x laenge x tiefe).
TBeckenflaechen beckenflaechen(int32_t beckenform, double laenge, double breite, double flaeche,
                               double tiefe);

// True while the minute of the year lies in the bathing season, which starts
// `vorlauf` minutes before 00:00 of betriebsbeginn and ends at the end of the
// day of betriebsende (the next day's 00:00 is out); a season whose start
// lies after its end spans the new year.
bool inSaison(const SchwimmbadParameter& p, int32_t minuteDesJahres, int32_t vorlauf);

// The cover schedule's byte for a weekday (0 Monday .. 6 Sunday) and an hour
// (0..23): 1 = covered.
uint8_t abgedeckt(const SchwimmbadParameter& p, int32_t wochentag, int32_t stunde);

// Fresh-water temperature of a day of the year (1..365) [°C]: a cosine
// between the February and the August value with its maximum on day 225,
//   (Aug + Feb) / 2 + (Aug - Feb) / 2 cos(2 pi (day - 225) / 365).
double jahresgang(const SchwimmbadParameter& p, int32_t tagDesJahres);
// The ground temperature, likewise from the ground's February and August values [°C].
double erdreichJahresgang(const SchwimmbadParameter& p, int32_t tagDesJahres);

// Air properties of the temperature band of `t` [°C]; 10 °C belongs to the
// band from 10 to 20 °C.
TLuftstoffwerte luftstoffwerte(double t);

// Air velocity over the water [m/s]: 0.1 in a hall; outdoors the wind speed
// of hour h (clamped to the year's hours) times the factors of the
// surroundings and the wind protection.
double windUeberBecken(bool freibad, const double* windProStunde, int32_t stunde, double faktorLage,
                       double faktorWindschutz);

// Saturation pressure of water vapour over water [Pa] at t [°C] (a Magnus
// formula): 611 exp(17.1 t / (234.2 + t)).
double saettigungsdruck(double t);
// Its inverse: the dew point [°C] of air whose vapour pressure is pd [Pa].
double taupunktAusDampfdruck(double pd);

// Humidity ratio [kg/kg] of air of the pool's total pressure whose vapour
// pressure is pd [Pa]: 0.6222 pd / (98000 - pd); 1.0 at pd = 98000 Pa.
double feuchtegehalt(double pd);

// Dew point [°C] of air at t [°C] with the relative humidity assumed for
// the pool's surroundings (0.9 outdoors, 0.6 in a hall), from the
// Clausius-Clapeyron relation with L / R_v = 1 / 1.85e-4 K:
//   1 / (1 / (t + 273.15) - 1.85e-4 ln phi) - 273.15.
double taupunkt(double t, bool freibad);

// Convective coefficient of an open water surface under wind of velocity v
// [m/s] over it [W/(m² K)], the linear wind function of outdoor pools:
//   alpha = 3.1 + 4.1 v.
// Its part without wind stands for the gusts and eddies a mean wind of 0
// still brings; a smooth plate's boundary-layer correlation gives less than
// half the transfer measured over pools.
double alphaErzwungen(double v);

// Free-convection coefficient over water at tp under air at ta [°C]
// [W/(m² K)], with the buoyancy of the vapour folded into an effective
// temperature difference (the rise of the virtual temperature, with the
// water's absolute temperature); ps and pd are the vapour pressures at the
// water's surface and in the air [Pa]:
//   dTeff = |tp - ta| + (ps - pd) (tp + 273.15) / (268000 - ps),
//   g = 2.737 (1 + 400 / dT)² (dT / 200)^4 1e9 dTeff,  alpha = 0.14 lambda g^0.33.
// 0 without a temperature difference, at ps = 268000 Pa, and when the
// effective difference drives no buoyancy (g not positive).
double alphaFrei(double ta, double tp, double ps, double pd, const TLuftstoffwerte& luft);

// Mass flow evaporating from an open surface [kg/(m² s)] of convective
// coefficient alpha [W/(m² K)] between the humidity ratios at the surface
// xs and of the air xa, by the Lewis analogy with the Lewis number of
// water vapour in air (Le = Sc / Pr = 0.60 / 0.715, Le^(2/3) = 0.89):
//   alpha / (1007 Le^(2/3)) (xs - xa); 0 when the air is the moister.
double verdunstungsstrom(double alpha, double xs, double xa);

// Latent heat of evaporation of water at t [°C] [J/kg]: 2501000 - 2370 t.
double verdampfungswaerme(double t);

// What an open water surface at tp [°C] exchanges with air at ta [°C] of
// vapour pressure pd [Pa] that moves over it at v [m/s].
struct TOberflaeche {
  double Alpha = 0;        // convective coefficient: the larger of forced and free [W/(m² K)]
  double Verdunstung = 0;  // heat carried off by evaporation, >= 0 [W/m²]
};
TOberflaeche offeneOberflaeche(double tp, double ta, double pd, double v);

// Coefficient of a covered surface [W/(m² K)]: the cover's own coefficient
// u in series with the surface coefficient alpha above it,
//   1 / (1 / u + 1 / alpha).
double alphaAbgedeckt(double u, double alpha);

// Emissivity of the clear sky from the dew point td [°C] (a Berdahl-Martin
// fit): 0.711 + 0.56 (td / 100) + 0.73 (td / 100)², 0.001 instead of a
// value not positive (which the fit, without real roots, never gives).
double himmelsemissionsgrad(double td);

// Long-wave exchange of the water surface with the sky.
struct TStrahlungsaustausch {
  double Waermestrom = 0;  // net emission of the water [W/m²]; 0 when not Gueltig
  bool Gueltig = true;     // false: the sky term was not finite (inputs out of range)
};

// Long-wave emission of water at tp into a sky over air at ta with dew
// point td [°C] and clearness index kt [-]: the sky's temperature lies
// between the air's (overcast, kt = 0) and the clear sky's
// eps^0.25 (ta + 273.15) (kt = 1);
//   q = 5.1597e-8 ((tp + 273.15)^4 - Ts^4).
// A result that is not finite gives 0 and Gueltig false, so that the caller
// can report it once instead of carrying it into the balance.
TStrahlungsaustausch strahlungsaustausch(double kt, double ta, double tp, double td);

// Fresh-water make-up [kg/s]: the daily volume spread over the open hours,
// flowing in season (with the lead `vorlauf` [min]) while the schedule does
// not mark the hour as covered, for a pool without a cover too.
double frischwasserStrom(const SchwimmbadParameter& p, const TSimZeit& zeit, int32_t wochentag,
                         int32_t vorlauf);

// Solar absorptance of the basin by tile colour (0..3) and depth: depth class
// Round(tiefe x 2), half to even, kept within 1..4.
double absorptionsgrad(int32_t fliesenfarbe, double tiefe);

// Share of the global irradiance that enters the water at the sun's
// elevation [°]: index Round(elevation) div 5, half to even, kept within
// the table (0 at night).
double eindringanteil(double sonnenhoeheGrad);

// Sets the block's fresh-water, respectively ground, temperatures to the
// weather's February and August reference temperatures [°C].
void kaltwasserAusWetter(SchwimmbadParameter& p, double februar, double august);
void erdreichAusWetter(SchwimmbadParameter& p, double februar, double august);
