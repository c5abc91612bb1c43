#include "plugins/poollib/schwimmbadphysik.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/basis/wetterdaten.h"

namespace {

constexpr double Kelvin = 273.15;

// 2 pi / 365: one period per year of days.
constexpr double Jahreskreisfrequenz = 0.01721420632103996;

// Saturation pressure at which the free-convection formula is singular [Pa]:
// about the normal pressure over 0.378, the vapour's lightening of moist air.
constexpr double GrenzdruckFreieKonvektion = 268000.0;

// Le^(2/3) of water vapour in air, Le = Sc / Pr = 0.60 / 0.715.
constexpr double LewisZahlHoch23 = 0.89;

// A cosine through the year between a February and an August value, with
// its maximum on day 225 (mid-August).
double jahreskosinus(double februar, double august, int32_t tagDesJahres) {
  return (august + februar) / 2.0 +
         (august - februar) / 2.0 * std::cos((tagDesJahres - 225) * Jahreskreisfrequenz);
}

// Whole powers by multiplication: the step takes several a minute.
double quadrat(double x) { return x * x; }
double vierte(double x) { return quadrat(quadrat(x)); }

// Round(x) of half to even, kept within [lo, hi]; a value that is not a
// number takes lo.
int32_t gerundetIn(double x, int32_t lo, int32_t hi) {
  const double r = std::nearbyint(x);
  if (!(r >= lo)) return lo;
  if (r > hi) return hi;
  return static_cast<int32_t>(r);
}

}  // namespace

TBeckenflaechen beckenflaechen(int32_t beckenform, double laenge, double breite, double flaeche,
                               double tiefe) {
  TBeckenflaechen f;
  if (beckenform == 0) {
    f.A = laenge * breite;
    f.AWandBoden = std::fabs(f.A + 2.0 * (tiefe * breite + laenge * tiefe));
  } else {
    f.A = flaeche;
    f.AWandBoden = f.A + std::numbers::pi * laenge * tiefe;
  }
  return f;
}

bool inSaison(const SchwimmbadParameter& p, int32_t minuteDesJahres, int32_t vorlauf) {
  const int32_t beginn = p.betriebsbeginn - vorlauf;
  const int32_t ende = p.betriebsende + MinutenProTag;  // the last day counts whole
  if (p.betriebsbeginn > p.betriebsende) return minuteDesJahres >= beginn || minuteDesJahres < ende;
  return beginn <= minuteDesJahres && minuteDesJahres < ende;
}

uint8_t abgedeckt(const SchwimmbadParameter& p, int32_t wochentag, int32_t stunde) {
  return p.abdeckzeiten[wochentag][stunde];
}

double jahresgang(const SchwimmbadParameter& p, int32_t tagDesJahres) {
  return jahreskosinus(p.tKaltwasserFeb, p.tKaltwasserAug, tagDesJahres);
}

double erdreichJahresgang(const SchwimmbadParameter& p, int32_t tagDesJahres) {
  return jahreskosinus(p.tErdreichFeb, p.tErdreichAug, tagDesJahres);
}

TLuftstoffwerte luftstoffwerte(double t) {
  if (t <= 0) return Luftstoffwertebaender[0];
  if (t < 10) return Luftstoffwertebaender[1];
  if (t <= 20) return Luftstoffwertebaender[2];
  return Luftstoffwertebaender[3];
}

double windUeberBecken(bool freibad, const double* windProStunde, int32_t stunde, double faktorLage,
                       double faktorWindschutz) {
  if (!freibad) return 0.1;
  const int32_t h = std::clamp(stunde, 0, StundenImJahr - 1);
  return windProStunde[h] * faktorLage * faktorWindschutz;
}

double saettigungsdruck(double t) { return 611.0 * std::exp(17.1 * t / (234.2 + t)); }

double taupunktAusDampfdruck(double pd) {
  const double y = std::log(pd / 611.0);
  return 234.2 * y / (17.1 - y);
}

double feuchtegehalt(double pd) {
  if (pd == Luftdruck) return 1.0;
  return Feuchtefaktor * pd / (Luftdruck - pd);
}

double taupunkt(double t, bool freibad) {
  const double phi = freibad ? 0.9 : 0.6;
  if (t == 0) t = 0.0001;
  double y = 1.0 / (t + Kelvin) - 1.85e-4 * std::log(phi);
  if (y == 0) y = 0.001;
  return 1.0 / y - Kelvin;
}

double alphaErzwungen(double v) { return 3.1 + 4.1 * v; }

double alphaFrei(double ta, double tp, double ps, double pd, const TLuftstoffwerte& luft) {
  const double dT = std::fabs(tp - ta);
  if (dT == 0 || ps == GrenzdruckFreieKonvektion) return 0;
  const double dTeff = dT + (ps - pd) * (tp + Kelvin) / (GrenzdruckFreieKonvektion - ps);
  const double g = 2.737 * quadrat(1.0 + 400.0 / dT) * vierte(dT / 200.0) * 1e9 * dTeff;
  // Air heavier above than below the surface drives no free convection; a
  // root of a negative number would carry NaN into the coefficient.
  if (!(g > 0)) return 0;
  return 0.14 * luft.Waermeleitfaehigkeit * std::pow(g, 0.33);
}

double verdunstungsstrom(double alpha, double xs, double xa) {
  return xs > xa ? alpha / (CpLuft * LewisZahlHoch23) * (xs - xa) : 0.0;
}

double verdampfungswaerme(double t) { return 2501000.0 - 2370.0 * t; }

TOberflaeche offeneOberflaeche(double tp, double ta, double pd, double v) {
  const double ps = saettigungsdruck(tp);
  const double alphaE = alphaErzwungen(v);
  const double alphaF = alphaFrei(ta, tp, ps, pd, luftstoffwerte(ta));
  const double alpha = alphaE > alphaF ? alphaE : alphaF;
  return {alpha, verdampfungswaerme(tp) * verdunstungsstrom(alpha, feuchtegehalt(ps), feuchtegehalt(pd))};
}

double alphaAbgedeckt(double u, double alpha) { return u * alpha / (u + alpha); }

double himmelsemissionsgrad(double td) {
  const double x = td / 100.0;
  const double eps = 0.711 + 0.56 * x + 0.73 * x * x;
  // A dew point that is not a number stays so, for the caller to see.
  return eps <= 0 ? 0.001 : eps;
}

TStrahlungsaustausch strahlungsaustausch(double kt, double ta, double tp, double td) {
  const double tLuft = ta + Kelvin;
  const double tKlar = std::sqrt(std::sqrt(himmelsemissionsgrad(td))) * tLuft;
  const double tHimmel = std::fabs((1.0 - kt) * tLuft + kt * tKlar);
  const double q = Strahlungskonstante * (vierte(tp + Kelvin) - vierte(tHimmel));
  if (!std::isfinite(q)) return {0, false};
  return {q, true};
}

double frischwasserStrom(const SchwimmbadParameter& p, const TSimZeit& zeit, int32_t wochentag,
                         int32_t vorlauf) {
  if (!inSaison(p, zeit.MinuteDesJahres, vorlauf)) return 0;
  if (abgedeckt(p, wochentag, zeit.Stunde) == 1) return 0;
  return p.frischwasserProTag * DichteWasser / 86400.0;
}

double absorptionsgrad(int32_t fliesenfarbe, double tiefe) {
  const int32_t tiefenklasse = gerundetIn(tiefe * 2.0, 1, 4);
  return Absorptionsgrade[static_cast<size_t>(fliesenfarbe)][static_cast<size_t>(tiefenklasse - 1)];
}

double eindringanteil(double sonnenhoeheGrad) {
  const int32_t grad = gerundetIn(sonnenhoeheGrad, 0, 90);
  return Eindringanteile[static_cast<size_t>(grad / 5)];
}

void kaltwasserAusWetter(SchwimmbadParameter& p, double februar, double august) {
  p.tKaltwasserFeb = februar;
  p.tKaltwasserAug = august;
}

void erdreichAusWetter(SchwimmbadParameter& p, double februar, double august) {
  p.tErdreichFeb = februar;
  p.tErdreichAug = august;
}
