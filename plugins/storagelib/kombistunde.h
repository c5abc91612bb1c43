// The hourly step of the combination tanks on the coarse four-part model,
// around the draw that each tank models in its own way. Included by the
// tanks' step files and always inlined, so that each tank's hour is one
// piece of code with its temperatures in registers: the hour must cost a
// tenth of a minute step of the layered tank at most.
//
// The system's record carries the flows of all tanks of the store; one tank
// is modelled, so every flow is divided by their number and every power
// reported is that of all of them.
#pragma once

#include <algorithm>
#include <array>
#include <type_traits>

#include "plugins/storagelib/stdkombispeicher.h"

namespace kombistunde {
constexpr double cpWasser = 4180.0;  // [J/(kg K)]
}  // namespace kombistunde

[[gnu::always_inline]] inline TStdKombiSpeicher::TStunde TStdKombiSpeicher::beginneStunde(
    const TSimZeit& zeit, const TKombiSchnittstelle& r) {
  const std::array<TTeil, 4>& teil = m_teile;
  TStunde s;
  s.n = AnzahlSpeicher;
  s.dt = zeit.Schritt * 60.0;
  s.jeSekunde = 1 / s.dt;
  const double jeTank = m_jeTank;
  s.mWW = r.mWW * jeTank;
  s.mHzg = r.mHzg * jeTank;
  const double mZirk = r.mZirk * jeTank;
  s.angebot = r.QKollAngebot * jeTank;
  s.bedarf = r.PHzg * jeTank;
  s.verfuegbar = r.PNachheizung * jeTank;
  for (size_t k = 0; k < 4; ++k) s.start[k] = s.t[k] = teil[k].Temperatur;

  for (size_t k = 0; k < 4; ++k) {
    const double w = (s.t[k] - r.TUmgebung) * teil[k].Verlust;
    s.verlust += w;
    s.t[k] += -s.dt * w * m_jeJoule[k];
  }
  Verlustleistung = s.verlust;
  if (mZirk != 0) s.t[0] += -s.dt * mZirk * (s.start[0] - r.TZirkRL) * kombistunde::cpWasser * m_jeJoule[0];
  return s;
}

[[gnu::always_inline]] inline void TStdKombiSpeicher::beendeStunde(const TSimZeit& zeit, TKombiSchnittstelle& r,
                                                                   TStunde& s, double pww, double tww,
                                                                   double heizfaktor) {
  const TKombiParameter& p = *m_kombi;
  std::array<TTeil, 4>& teil = m_teile;
  const double dt = s.dt, n = s.n;
  std::array<double, 4>& t = s.t;
  const auto heize = [&](size_t k, double energie) { t[k] += energie * m_jeJoule[k]; };  // [J]

  // The heating takes from part 2, by no more than its flow carries, than
  // brings parts 2 and 3 to the return temperature and than it asks for.
  double pHzg = 0;  // [W]
  if (s.start[1] > r.THzgRL + p.DTUVein && s.mHzg > 0) {
    const double ueber = s.start[1] - r.THzgRL;
    const double q = std::min({dt * ueber * s.mHzg * heizfaktor * kombistunde::cpWasser,
                               ueber * (teil[1].Inhalt + teil[2].Inhalt) * kombistunde::cpWasser, dt * s.bedarf});
    heize(1, -q);
    pHzg = q * s.jeSekunde;
  }
  // Up to five passes from the bottom mix a part colder than the one below
  // with it; a pass that mixes nothing ends them, as every further one would
  // mix nothing either. Which pairs mix cannot be foreseen, and a slowly
  // converging pair of pairs mixes in all five passes, so the passes are a
  // chain of means without jumps: the mean is worked out whether the pair
  // mixes or not and then taken or left. A pair without water is left as it
  // is.
  const auto mische = [&](size_t unten) {
    const size_t oben = unten - 1;
    const bool umgekehrt = (t[oben] < t[unten]) & (m_jePaar[unten] != 0);
    const double mittel = m_gewichtOben[unten] * t[oben] + m_gewichtUnten[unten] * t[unten];
    t[oben] = umgekehrt ? mittel : t[oben];
    t[unten] = umgekehrt ? mittel : t[unten];
    return umgekehrt;
  };
  const auto schichte = [&](auto mitTeil1) {
    const auto durchgang = [&] {
      bool gemischt = mische(3);
      gemischt |= mische(2);
      if constexpr (mitTeil1) gemischt |= mische(1);
      return gemischt;
    };
    // Parts already in order, the usual case, are seen at one glance.
    if ((t[1] >= t[2]) & (t[2] >= t[3]) & (!mitTeil1 | (t[0] >= t[1]))) return;
    // The first pass mixes; after the second the passes either have ended
    // or run to the fifth. A pass after one that mixed nothing changes
    // nothing, so only that one question is asked.
    durchgang();
    if (!durchgang()) return;
    durchgang();
    durchgang();
    durchgang();
  };
  schichte(std::false_type{});

  // Collector heat raises part 3 and then part 4 to the collector's flow
  // temperature; only when both reach it is the rest of the offer not taken.
  double ueberschuss = 0;  // [W]
  if (s.angebot > 0) {
    double e = dt * s.angebot;
    const double e3 = (r.TKollVL - t[2]) * teil[2].Inhalt * kombistunde::cpWasser;
    if (e3 <= e) {
      t[2] = r.TKollVL;
      e -= e3;
      const double e4 = (r.TKollVL - t[3]) * teil[3].Inhalt * kombistunde::cpWasser;
      if (e4 <= e) {
        t[3] = r.TKollVL;
        ueberschuss = (e - e4) * s.jeSekunde;
      } else {
        heize(3, e);
      }
    } else {
      heize(2, e);
    }
  }
  schichte(std::true_type{});

  // Backup into part 1, aiming at the middle of its switching band.
  double ts = Solltemperatur(r.TWWSoll);
  if (p.mitOptimierterWWNH) ts = GleitenderSollwert(ts, FuehlerAn(Fuehler(FKollEinAus)));
  m_sollStundenschritt = ts;
  double nachheizung = 0;  // [W]
  if (t[0] < ts + p.DTBein && LadezeitErlaubt(zeit) && r.NHAnforderung != 0 && teil[0].Inhalt > 0)
    nachheizung = teil[0].Inhalt * kombistunde::cpWasser * ((p.DTBaus + p.DTBein) / 2 + ts - t[0]) * s.jeSekunde;
  nachheizung = std::clamp(nachheizung, 0.0, std::max(s.verfuegbar, 0.0));
  r.TKesselRL = t[0];
  heize(0, dt * nachheizung);

  r.PWW = pww * n;
  r.PHzg = pHzg * n;
  r.PNachheizung = nachheizung * n;
  r.QKollAngebot -= ueberschuss * n;
  if (s.mWW > 0) r.TWW = tww;
  r.TKollRL = t[3];
  r.TFuehlerKeinaus = t[static_cast<size_t>(m_teilKollEinAus)];
  const double kollAb = t[static_cast<size_t>(m_teilKollAb)];
  r.KollLadenErlaubt = kollAb < p.Tkab ? 1 : 0;
  r.THzgVL = t[1];

  double inhalt = 0;
  for (size_t k = 0; k < 4; ++k) {
    teil[k].Temperatur = t[k];
    inhalt += teil[k].Inhalt * t[k];
  }
  setzeErgebnis(ErgSpVerluste, s.verlust * n);
  setzeErgebnis(ErgSpInhalt, 0.0);
  setzeErgebnis(ErgSpUnten, t[3]);
  setzeErgebnis(ErgSpMittel, inhalt * m_jeGesamtinhalt);
  setzeErgebnis(ErgSpOben, t[0]);
  setzeErgebnis(ErgHzgRL, ueberschuss * n);
  setzeFuehlerergebnis(ErgKollEinAus, FKollEinAus, r.TFuehlerKeinaus);
  setzeFuehlerergebnis(ErgKollAb, FKollAb, kollAb);
  setzeFuehlerergebnis(ErgNHWWEin, FNHWWEin, t[0]);
  setzeFuehlerergebnis(ErgNHWWAus, FNHWWAus, t[0]);
  setzeFuehlerergebnis(ErgNHHzgEin, FUVHzg, t[1]);

  // In place of the flow temperature the system gets the collector
  // exchanger's kA of all tanks.
  const double ka = p.kAspezifisch ? Volumen * p.kaspezKF * 1000 : double{p.kafestKF};
  r.TKollVL = ka * n;
}
