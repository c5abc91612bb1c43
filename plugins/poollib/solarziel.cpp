// The routing of a solar circuit between store and pool and the smoothing
// of its return.
#include "plugins/poollib/solarziel.h"

#include <cmath>

namespace {

constexpr double Ueberhoehung = 2.0;      // the collectors above the store's sensor [K]
constexpr int32_t Poolperiode = 60;       // pool charging before it pauses [min]
constexpr int32_t Periodenende = 72;      // the pause ends and a new period begins [min]
constexpr double Feinschrittgrenze = 10.0;  // [K]
constexpr double Hoechstabweichung = 20.0;  // [K]
constexpr double cpWasser = 4180.0;       // [J/(kg K)]

TGeglaetteterRuecklauf Glaette(long double& summe, double m, double tRuecklauf, double tZiel, int32_t schritt) {
  if (!(m > 0.0)) return {tZiel, false};
  if (std::fabs(tRuecklauf - tZiel) < 1e-10) tRuecklauf = tZiel;
  const bool fein = std::fabs(tZiel - tRuecklauf) > Feinschrittgrenze;
  const long double c = static_cast<long double>(schritt) * m * 60.0L * cpWasser / 3600.0L;
  summe += (tRuecklauf - tZiel) * c;
  double d = static_cast<double>(schritt * (-summe / c) / 4.0L);
  if (std::fabs(d) > Hoechstabweichung) d = std::copysign(Hoechstabweichung, d);
  return {tZiel + d, fein};
}

}  // namespace

TSolarziel bestimmeSolarziel(const TSolarzielLage& l, TSolarzielZustand& z) {
  if (!l.SpeicherOffen && !l.PoolWill) return TSolarziel::Ruhe;
  if (!l.Speichervorrang) return l.PoolWill ? TSolarziel::Schwimmbad : TSolarziel::Speicher;
  if (l.SpeicherOffen && l.TSpeicher + Ueberhoehung < l.TKollektor) return TSolarziel::Speicher;
  if (!l.PoolWill) return TSolarziel::Speicher;
  if (l.TKollektor <= l.TPool) return TSolarziel::Schwimmbad;
  TSolarziel ziel = TSolarziel::Schwimmbad;
  if (z.Speichermodus != 0)
    z.LetzteUmschaltung = l.Minute;
  else if (l.Minute - z.LetzteUmschaltung > Poolperiode)
    ziel = TSolarziel::Ruhe;
  if (l.Minute - z.LetzteUmschaltung > Periodenende) {
    z.LetzteUmschaltung = l.Minute;
    ziel = TSolarziel::Schwimmbad;
  }
  return ziel;
}

TGeglaetteterRuecklauf glaetteRuecklauf(TSolarzielZustand& z, double m, double tRuecklauf, double tZiel,
                                        int32_t schritt) {
  return Glaette(z.SummeSpeicher, m, tRuecklauf, tZiel, schritt);
}

TGeglaetteterRuecklauf glaetteRuecklaufSB(TSolarzielZustand& z, double m, double tRuecklauf, double tZiel,
                                          int32_t schritt) {
  return Glaette(z.SummeSB, m, tRuecklauf, tZiel, schritt);
}
