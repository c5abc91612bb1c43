// The steps of the tank-in-tank combination tank: the minute step, which
// feeds the layered tank with the store's connections, inner tank and
// boiler and reads the results back, and the hourly step on the coarse
// four-part model.
//
// The system's record carries the flows of all tanks of the store; one tank
// is modelled, so every flow is divided by their number and every power
// reported is that of all of them.
#include <algorithm>
#include <cmath>

#include "plugins/storagelib/kombisptank.h"
#include "plugins/storagelib/mischung.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// The previous step's heating counts as running above this power [W].
constexpr double heizungLaeuft = 1e-11;

// The layered tank's records, first in the list.
enum TSpeicherergebnis { ErgSpVerluste, ErgSpInhalt, ErgSpUnten, ErgSpMittel, ErgSpOben };

}  // namespace

void TKombiSpTank::rechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& r = *satz;
  const double n = AnzahlSpeicher;
  const double minuten = zeit.Schritt;
  // Water of one tank in the step per kg/s of the whole store [m3].
  const double je = 60.0 / dichteWasser * minuten / n;

  TUmgebung = r.TUmgebung;
  WT2.Eintritt = r.TKollVL;
  WT2.KorrigierterAustritt = r.TKollRL;
  WT2.Durchfluss = r.mKoll / n;
  TInnentank& innen = Innentank;
  innen.Zapfung = r.mWW / n;
  innen.TKalt = r.TKW;
  innen.KorrigierterAustritt = r.TWW;
  zirkulationAusZonen(r, minuten);

  Anschlusstabelle.Volumen.fill(0.0);
  if (m_externerKreis) externerKreis(r, je);
  const bool heizungAktiv = heizungsseite(r, je);
  const int32_t kesselAus = kesselseite(r, je);

  TStandardspeicher2::rechne(zeit, daten);
  schreibeAusgaben(zeit, r, heizungAktiv, kesselAus);
  schreibeErgebnisse(r, heizungAktiv, zeit);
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

// Charging enters at the top and leaves at the bottom, discharging the
// other way round; discharging wins when both flow.
void TKombiSpTank::externerKreis(const TKombiSchnittstelle& r, double je) {
  const int32_t unten = Anschluss(AnsExternUnten), oben = Anschluss(AnsExternOben);
  setzeEintrittAn(unten, 0);
  setzeEintrittAn(oben, 0);
  const auto stroemung = [&](int32_t ein, int32_t aus, double m, double t, double hOben, double hUnten) {
    setzeVolumenAn(ein, m * je);
    setzeEintrittAn(ein, t);
    setzeVolumenAn(aus, -m * je);
    if (oben >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(oben)] = hOben;
    if (unten >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(unten)] = hUnten;
  };
  if (r.mExtLaden > 0) stroemung(oben, unten, r.mExtLaden, r.TExtLadenEin, m_externHoehen[0], m_externHoehen[1]);
  if (r.mExtEntladen > 0)
    stroemung(unten, oben, r.mExtEntladen, r.TExtEntladenEin, m_externHoehen[2], m_externHoehen[3]);
}

// With buffer function the heating always draws on the tank. With return
// raising a heating flow passes through it; without flow the state of the
// previous step and the return-raising sensor decide whether the side
// counts as running (switch-on and switch-off differences).
bool TKombiSpTank::heizungsseite(const TKombiSchnittstelle& r, double je) {
  if (!m_mitHeizung) return false;
  const TKombiParameter& p = Parameter();
  const int32_t ruecklauf = Anschluss(AnsHzgRL), vorlauf = Anschluss(AnsHzgVL);
  setzeEintrittAn(ruecklauf, r.THzgRL);
  bool aktiv = true;
  if (!p.Hzgpuffer) {
    const bool lief = std::fabs(r.PHzg) > heizungLaeuft;
    const double fuehler = r.TFuehlerUVHzg;
    aktiv = r.mHzg > 0 || ((lief || r.THzgRL + p.DTUVein <= fuehler) && (!lief || r.THzgRL + p.DTUVaus <= fuehler));
  }
  if (aktiv && r.mHzg > 0) {
    setzeVolumenAn(ruecklauf, r.mHzg * je);
    setzeVolumenAn(vorlauf, -r.mHzg * je);
  }
  return aktiv;
}

// Where the boiler's water enters and leaves; returns the position of the
// connection it leaves from (-1 when it heats the inner tank through its
// exchanger). In boiler mode the hot-water backup set point of the previous
// step sends it in at the top and out at the middle inlet, otherwise in at
// the middle inlet; without boiler mode a boiler colder than the tank at
// the backup's switch-on sensor enters at the middle inlet.
int32_t TKombiSpTank::kesselseite(const TKombiSchnittstelle& r, double je) {
  const double masse = std::max(r.mKessel, 0.0);
  if (mitTankWT) {
    // The inner exchanger's flow is one tank's share, like every other.
    Innentank.WTDurchfluss = masse / AnzahlSpeicher;
    Innentank.WTEintritt = r.TKesselVL;
    return -1;
  }
  const int32_t mitte = Anschluss(AnsKesselVLMitte);
  int32_t ein = Anschluss(AnsKesselVL), aus = Anschluss(AnsKesselRL);
  if (m_kesselmodus) {
    if (r.TWWNHSoll > 0)
      aus = mitte;
    else
      ein = mitte;
  } else if (mitte >= 0 && r.TKesselVL < FuehlerAn(Fuehler(FNHWWEin))) {
    ein = mitte;
  }
  setzeVolumenAn(ein, masse * je);
  setzeEintrittAn(ein, r.TKesselVL);
  setzeVolumenAn(aus, -masse * je);
  return aus;
}

void TKombiSpTank::schreibeAusgaben(const TSimZeit& zeit, TKombiSchnittstelle& r, bool heizungAktiv,
                                    int32_t kesselAus) {
  const TKombiParameter& p = Parameter();
  const TInnentank& t = Innentank;
  r.TWW = t.KorrigierterAustritt;
  r.TFuehlerKeinaus = FuehlerAn(Fuehler(FKollEinAus));
  r.TFuehlerBein = FuehlerAn(Fuehler(FNHWWEin));
  r.TFuehlerBaus = FuehlerAn(Fuehler(FNHWWAus));
  r.TFuehlerKab = FuehlerAn(Fuehler(FKollAb));
  r.TFuehlerUVHzg = FuehlerAn(Fuehler(FUVHzg));
  r.TFuehlerHzgBein = FuehlerAn(Fuehler(FNHHzgEin));
  r.TFuehlerHzgBaus = FuehlerAn(Fuehler(FNHHzgAus));
  if (Tankladung) {
    // The collector charges the inner tank: its zones are what counts.
    r.TFuehlerKeinaus = r.TFuehlerKab = t.T1;
    r.TFuehlerBein = r.TFuehlerBaus = t.T3;
  }
  r.TZone1 = t.T1;
  r.TZone2 = t.T2;
  r.TZone3 = t.T3;
  r.TKollRL = WT2.KorrigierterAustritt;
  r.TKesselRL = r.mKessel != 0 ? AustrittAn(kesselAus) : 0.0;
  const int32_t vorlauf = Anschluss(AnsHzgVL);
  if (heizungAktiv) {
    r.THzgVL = AustrittAn(vorlauf);
    if (vorlauf >= 0 && mitKorrektur[static_cast<size_t>(vorlauf)]) r.THzgVLKorr = EintrittAn(vorlauf);
  } else {
    r.THzgVL = r.THzgRL;
  }
  // With return raising, boiler and heating water leave the tank together.
  if (m_mitHeizung && !p.Hzgpuffer && !mitTankWT && r.mKessel > 0 && r.mHzg > 0)
    r.TKesselRL = r.THzgVL = Mischtemperatur(r.mKessel, r.TKesselRL, r.mHzg, r.THzgVL);
  if (mitTankWT) r.TKesselRL = t.WTAustritt;
  if (m_externerKreis) {
    r.TExtLadenAus = r.mExtLaden != 0 ? AustrittAn(Anschluss(AnsExternUnten)) : 0.0;
    r.TExtEntladenAus = r.mExtEntladen != 0 ? AustrittAn(Anschluss(AnsExternOben)) : 0.0;
  }
  r.KollLadenErlaubt = r.TFuehlerKab < p.Tkab ? 1 : 0;

  const TNachheizAnforderung a = Tankladung
                                     ? regleNachheizungOptimiert(zeit, r.TWWSoll, r.TFuehlerKeinaus, r.TFuehlerBein)
                                     : regleNachheizung(zeit, r.THzgVLSoll, r.TWWSoll);
  r.NHAnforderung = a.Anforderung ? 1 : 0;
  r.TNHSollKessel = a.SollKessel;
  r.TWWNHSoll = WWNachheizSoll();
  r.THzgNHSoll = HzgNachheizSoll();
  r.TNHSollKesselKopie = r.TNHSollKessel;
  r.PWW = r.mWW > 0 ? r.mWW * (t.Austritt - r.TKW) * cpWasser : 0.0;
  r.PHzg = heizungAktiv ? (r.THzgVL - r.THzgRL) * r.mHzg * cpWasser : 0.0;
  r.PHzgKopie = r.PHzg;
}

void TKombiSpTank::schreibeErgebnisse(const TKombiSchnittstelle& r, bool heizungAktiv, const TSimZeit& zeit) {
  const TInnentank& t = Innentank;
  setzeErgebnis(ErgHzgRL, heizungAktiv ? r.PHzg : 0.0);
  setzeErgebnis(ErgKollEinAus, r.TFuehlerKeinaus);
  setzeErgebnis(ErgKollAb, r.TFuehlerKab);
  setzeErgebnis(ErgNHWWEin, r.TFuehlerBein);
  setzeErgebnis(ErgNHWWAus, r.TFuehlerBaus);
  if (Fuehler(FNHHzgEin) >= 0) setzeErgebnis(ErgNHHzgEin, r.TFuehlerHzgBein);
  if (Fuehler(FNHHzgAus) >= 0) setzeErgebnis(ErgNHHzgAus, r.TFuehlerHzgBaus);
  if (Fuehler(FUVHzg) >= 0) setzeErgebnis(ErgUVHzg, r.TFuehlerUVHzg);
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
// P4), the inner zones 1 and 2 and the top zone. Every stage moves heat
// between them or across the tank's boundary, so their content changes by
// what entered and left.
void TKombiSpTank::kurzrechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& r = *satz;
  const TKombiParameter& p = Parameter();
  const double n = AnzahlSpeicher, jeTank = 1 / n;
  const double dt = zeit.Schritt * 60.0, jeSekunde = 1 / dt;  // [s], [1/s]
  std::array<TTeil, 4>& teil = m_tankmodell;
  TInnentank& innen = Innentank;
  const auto liter = [&](size_t k) { return teil[k].Liter; };
  // The stages multiply by the parts' kelvin per joule of the set-up, which
  // keeps the hour's fixed cost low.
  const auto heize = [&](size_t k, double energie) { teil[k].Temperatur += energie * m_kelvinJeJoule[k]; };  // [J]
  // One tank's share of the flows and powers of the store.
  const double mWW = r.mWW * jeTank, mHzg = r.mHzg * jeTank, mZirk = r.mZirk * jeTank;
  const double angebot = r.QKollAngebot * jeTank, bedarf = r.PHzg * jeTank, verfuegbar = r.PNachheizung * jeTank;
  const double p1Start = teil[0].Temperatur, p2Start = teil[1].Temperatur;

  double verlust = 0;  // [W]
  for (size_t k = 0; k < 4; ++k) {
    const double w = (teil[k].Temperatur - r.TUmgebung) * teil[k].Verlust;
    verlust += w;
    heize(k, -dt * w);
  }
  if (mZirk != 0) heize(0, -dt * (p1Start - r.TZirkRL) * mZirk * cpWasser);

  // The draw pushes cold water up through part 4 and zone 1, part 3 and
  // zone 2, part 1 and the top zone, each pair mixed with what enters.
  const double vd = dt * mWW / dichteWasser;  // [m3]
  const auto durchmische = [&](size_t k, double& zone, double vZone, double ein) {
    const double v = m_teilvolumen[k];
    const double t = (vZone * zone + v * teil[k].Temperatur + vd * ein) / (v + vd + vZone);
    teil[k].Temperatur = zone = t;
    return t;
  };
  const double aus4 = durchmische(3, innen.T1, innen.V1, r.TKW);
  const double aus3 = durchmische(2, innen.T2, innen.V2, aus4);
  const double warmwasser = durchmische(0, m_t34h, innen.V34, aus3);
  const double pww = mWW * cpWasser * (warmwasser - r.TKW);  // [W]

  // The heating cools part 2, by no more than its flow carries and no more
  // than brings parts 2 and 3 to the return temperature.
  double pHzg = 0;  // [W]
  if (p2Start > r.THzgRL + p.DTUVein && mHzg > 0) {
    const double ueber = p2Start - r.THzgRL;
    double e = std::min(dt * ueber * mHzg * 1.5 * cpWasser, ueber * (liter(1) + liter(2)) * cpWasser);
    e = std::min(e, dt * bedarf);
    heize(1, -e);
    pHzg = e * jeSekunde;
  }
  // Up to five passes from the bottom mix a part colder than the one below
  // with it; a pass that mixes nothing ends them. A pair without water is
  // left as it is.
  const auto ausgleich = [&](size_t bis) {
    for (int durchgang = 0; durchgang < 5; ++durchgang) {
      bool gemischt = false;
      for (size_t unten = 3; unten > bis; --unten) {
        TTeil &u = teil[unten], &o = teil[unten - 1];
        if (!(o.Temperatur < u.Temperatur) || m_jePaar[unten] == 0) continue;
        o.Temperatur = u.Temperatur = (o.Liter * o.Temperatur + u.Liter * u.Temperatur) * m_jePaar[unten];
        gemischt = true;
      }
      if (!gemischt) return;
    }
  };
  ausgleich(1);

  // Collector heat raises part 3 and then part 4 to the collector's flow
  // temperature; what is left over is not taken.
  double ueberschuss = 0;  // [W]
  if (angebot > 0) {
    double e = dt * angebot;
    const double e3 = (r.TKollVL - teil[2].Temperatur) * cpWasser * liter(2);
    if (e3 <= e) {
      teil[2].Temperatur = r.TKollVL;
      e -= e3;
      const double e4 = (r.TKollVL - teil[3].Temperatur) * liter(3) * cpWasser;
      if (e4 <= e) {
        teil[3].Temperatur = r.TKollVL;
        ueberschuss = (e - e4) * jeSekunde;
      } else {
        heize(3, e);
      }
    } else {
      heize(2, e);
    }
  }
  ausgleich(0);

  // Backup into part 1 towards the middle of its switching band.
  double ts = Solltemperatur(r.TWWSoll);
  if (p.mitOptimierterWWNH) ts = GleitenderSollwert(ts, FuehlerAn(Fuehler(FKollEinAus)));
  m_sollStundenschritt = ts;
  double nachheizung = 0;  // [W]
  if (ts + p.DTBein > teil[0].Temperatur && LadezeitErlaubt(zeit) && r.NHAnforderung != 0 && liter(0) > 0)
    nachheizung = std::clamp(liter(0) * cpWasser * ((p.DTBaus + p.DTBein) / 2 + ts - teil[0].Temperatur) * jeSekunde, 0.0,
                             std::max(verfuegbar, 0.0));
  r.TKesselRL = teil[0].Temperatur;
  heize(0, dt * nachheizung);

  r.PWW = pww * n;
  r.PHzg = pHzg * n;
  r.PNachheizung = nachheizung * n;
  if (angebot > 0) r.QKollAngebot -= ueberschuss * n;
  if (mWW > 0) r.TWW = warmwasser;
  r.TKollRL = teil[3].Temperatur;
  r.TFuehlerKeinaus = teil[static_cast<size_t>(m_teilKollEinAus)].Temperatur;
  const double kollAb = teil[static_cast<size_t>(m_teilKollAb)].Temperatur;
  r.KollLadenErlaubt = kollAb < p.Tkab ? 1 : 0;
  r.THzgVL = teil[1].Temperatur;

  double inhalt = 0, summe = 0;
  for (const TTeil& t : teil) {
    inhalt += t.Liter * t.Temperatur;
    summe += t.Liter;
  }
  setzeErgebnis(ErgSpVerluste, verlust * n);
  setzeErgebnis(ErgSpInhalt, 0.0);
  setzeErgebnis(ErgSpUnten, teil[3].Temperatur);
  setzeErgebnis(ErgSpMittel, summe > 0 ? inhalt / summe : 0.0);
  setzeErgebnis(ErgSpOben, teil[0].Temperatur);
  setzeErgebnis(ErgHzgRL, ueberschuss * n);
  if (Fuehler(FKollEinAus) >= 0) setzeErgebnis(ErgKollEinAus, r.TFuehlerKeinaus);
  if (Fuehler(FKollAb) >= 0) setzeErgebnis(ErgKollAb, kollAb);
  if (Fuehler(FNHWWEin) >= 0) setzeErgebnis(ErgNHWWEin, teil[0].Temperatur);
  if (Fuehler(FNHWWAus) >= 0) setzeErgebnis(ErgNHWWAus, teil[0].Temperatur);
  if (Fuehler(FUVHzg) >= 0) setzeErgebnis(ErgNHHzgEin, teil[1].Temperatur);

  // In place of the flow temperature the system gets the collector
  // exchanger's kA of all tanks.
  const double ka = p.kAspezifisch ? Volumen * p.kaspezKF * 1000 : double{p.kafestKF};
  r.TKollVL = ka * n;
}
