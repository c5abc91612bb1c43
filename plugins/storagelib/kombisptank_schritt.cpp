// The steps of the tank-in-tank combination tank: the minute step, which
// feeds the layered tank with the store's connections, inner tank and
// boiler and reads the results back, and the draw of the hourly step on the
// coarse four-part model. The rest of both steps is the combination tanks'
// (stdkombispeicher_schritt.cpp).
#include <algorithm>

#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/kombistunde.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

}  // namespace

void TKombiSpTank::rechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& r = *satz;
  const double n = AnzahlSpeicher;
  const double minuten = zeit.Schritt;
  // Water of one tank in the step per kg/s of the whole store [m3].
  const double je = 60.0 / dichteWasser * minuten / n;

  nimmEingaengeAuf(r);
  TInnentank& innen = Innentank;
  innen.Zapfung = r.mWW / n;
  innen.TKalt = r.TKW;
  innen.KorrigierterAustritt = r.TWW;
  zirkulationAusZonen(r, minuten);

  if (m_externerKreis) externerKreis(r, je);
  const bool heizungAktiv = heizungsseite(r, je);
  const int32_t kesselAus = kesselseite(r, je);

  TStandardspeicher2::rechne(zeit, daten);
  schreibeAusgaben(zeit, r, heizungAktiv, kesselAus);
}

// The circulation's heat is taken from the top of the inner tank by the
// tank itself: from zone 3 (by at most 1 K) and then zone 4, or with the
// refined model from zone 2. A circulation return warmer than the hot water
// takes nothing.
void TKombiSpTank::zirkulationAusZonen(const TKombiSchnittstelle& r, double minuten) {
  TInnentank& t = Innentank;
  const double leistung = (r.TWW - r.TZirkRL) * r.mZirk / AnzahlSpeicher * cpWasser;  // [W]
  t.Entnahmeleistung = std::max(leistung, 0.0);
  if (!(leistung > 0)) return;
  const double energie = minuten * 60 * leistung;   // [J]
  const double jeKelvin = dichteWasser * cpWasser;  // [J/(m3 K)]
  if (Modell_4_2) {
    t.T2 -= energie / (t.V2 * jeKelvin);
    return;
  }
  const double zone3 = t.V34 * t.Z * jeKelvin;  // [J/K]
  if (energie <= zone3) {
    t.T3 -= energie / zone3;
    return;
  }
  t.T3 -= 1;
  t.T4 -= (energie - zone3) / ((1 - t.Z) * t.V34 * jeKelvin);
}

void TKombiSpTank::schreibeAusgaben(const TSimZeit& zeit, TKombiSchnittstelle& r, bool heizungAktiv,
                                    int32_t kesselAus) {
  const TInnentank& t = Innentank;
  r.TWW = t.KorrigierterAustritt;
  schreibeFuehler(r);
  if (Tankladung) {
    // The collector charges the inner tank: its zones are what counts.
    r.TFuehlerKeinaus = r.TFuehlerKab = t.T1;
    r.TFuehlerBein = r.TFuehlerBaus = t.T3;
  }
  r.TZone1 = t.T1;
  r.TZone2 = t.T2;
  r.TZone3 = t.T3;
  schreibeAustritte(r, heizungAktiv, kesselAus);
  const TNachheizAnforderung a = Tankladung
                                     ? regleNachheizungOptimiert(zeit, r.TWWSoll, r.TFuehlerKeinaus, r.TFuehlerBein)
                                     : regleNachheizung(zeit, r.THzgVLSoll, r.TWWSoll);
  schreibeAnforderung(r, a, t.Austritt, heizungAktiv);

  schreibeSchrittergebnisse(r, heizungAktiv);
  setzeErgebnis(ErgZone1, t.T1);
  setzeErgebnis(ErgZone2, t.T2);
  setzeErgebnis(ErgZone3, (t.T3 + t.T4) / 2);
  if (!Tankladung) return;
  // The optimised backup: its set temperature and the values it compared
  // with in place of the heating sensors.
  schreibeRinge(zeit, r.TFuehlerBein, r.TFuehlerKeinaus);
  const size_t platz = Vergleichsplatz(zeit);
  setzeErgebnis(ErgKollAb, EffektiveSolltemperatur());
  setzeErgebnis(ErgNHHzgEin, m_ringT3[platz]);
  setzeErgebnis(ErgNHHzgAus, m_ringT1[platz]);
}

// The hour on one tank: parts 1 to 4 of the outer water from the top (P1 to
// P4), the inner zones 1 and 2 and the top zone. The draw pushes cold water
// up through part 4 and zone 1, part 3 and zone 2, part 1 and the top zone,
// each pair mixed with what enters; the heating's flow carries up to one
// and a half times its heat capacity flow over the hour.
void TKombiSpTank::kurzrechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& r = *satz;
  TStunde s = beginneStunde(zeit, r);
  TInnentank& innen = Innentank;
  const double vd = s.dt * s.mWW / dichteWasser;  // [m3]
  // One over the water of each mixing, worked out before the chain of
  // mixings that needs it; without a draw the set-up's.
  std::array<double, 3> je = m_jeMischung;
  if (vd != 0) {
    je[0] = 1 / (m_teilvolumen[3] + vd + innen.V1);
    je[1] = 1 / (m_teilvolumen[2] + vd + innen.V2);
    je[2] = 1 / (m_teilvolumen[0] + vd + innen.V34);
  }
  // `zulauf` the water entering from below times its temperature [m3 K].
  const auto durchmische = [&](size_t k, double& zone, double vZone, double zulauf, double jeMenge) {
    const double t = (vZone * zone + m_teilvolumen[k] * s.t[k] + zulauf) * jeMenge;
    s.t[k] = zone = t;
    return t;
  };
  double warmwasser = 0;
  if (vd == 0) {
    // Without a draw the three mixings do not wait for one another.
    durchmische(3, innen.T1, innen.V1, 0.0, je[0]);
    durchmische(2, innen.T2, innen.V2, 0.0, je[1]);
    warmwasser = durchmische(0, m_t34h, innen.V34, 0.0, je[2]);
  } else {
    const double aus4 = durchmische(3, innen.T1, innen.V1, vd * r.TKW, je[0]);
    const double aus3 = durchmische(2, innen.T2, innen.V2, vd * aus4, je[1]);
    warmwasser = durchmische(0, m_t34h, innen.V34, vd * aus3, je[2]);
  }
  beendeStunde(zeit, r, s, s.mWW * cpWasser * (warmwasser - r.TKW), warmwasser, 1.5);
}
