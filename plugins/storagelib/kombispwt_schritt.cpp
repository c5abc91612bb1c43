// The steps of the exchanger combination tank: the minute step, which feeds
// the layered tank with the store's connections and the hot-water exchanger
// and reads the results back, and the hourly step on the four-part model.
//
// The system's record carries the flows of all tanks of the store; one tank
// is modelled, so every flow is divided by their number and every power
// reported is that of all of them.
#include <algorithm>
#include <cmath>

#include "plugins/storagelib/gegenstromwt.h"
#include "plugins/storagelib/kombispwt.h"
#include "plugins/storagelib/mischung.h"

namespace {

constexpr double cpWasser = 4180.0;      // [J/(kg K)]
constexpr double dichteWasser = 1000.0;  // [kg/m3]

// The previous step's heating counts as running above this power [W].
constexpr double heizungLaeuft = 1e-11;
// A capacity ratio of the hot-water exchanger at or below this stands for
// an external exchanger that keeps the hot water at its set temperature.
constexpr double tauZieltemperatur = 0.001;
// The tank-side flow the external exchanger's target search may take [kg/s].
constexpr double tankseiteMin = 1.0 / 60.0, tankseiteMax = 1.0 / 3.0;
// Height of the external exchanger's upper return.
constexpr double hoeheRuecklaufOben = 0.99;

// The layered tank's records, first in the list.
enum TSpeicherergebnis { ErgSpVerluste, ErgSpInhalt, ErgSpUnten, ErgSpMittel, ErgSpOben };

}  // namespace

void TKombiSpWT::rechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& s = *satz;
  const TKombiParameter& p = m_parameter.Kombi;
  const double n = AnzahlSpeicher;
  const double minuten = zeit.Schritt;
  // Water of one tank in the step per kg/s of the whole store [m3].
  const double je = 60.0 / dichteWasser * minuten / n;
  try {
    const double twwAlt = s.TWW;
    TUmgebung = s.TUmgebung;
    WT2.Eintritt = s.TKollVL;
    WT2.Durchfluss = s.mKoll / n;
    WT2.KorrigierterAustritt = s.TKollRL;
    WT2.Waerme = 0;

    // The circulation's return joins the cold water at the exchanger's inlet.
    m_wwGesamt = s.mWW;
    m_wwEintritt = s.TKW;
    if (s.mZirk > 0) {
      m_wwGesamt = s.mWW + s.mZirk;
      m_wwEintritt = Mischtemperatur(s.mZirk, s.TZirkRL, s.mWW, s.TKW);
    }
    WT1.Durchfluss = m_wwGesamt / n;
    WT1.Eintritt = m_wwEintritt;
    WT1.Waerme = 0;
    WT1.KorrigierterAustritt = twwAlt;

    Anschlusstabelle.Volumen.fill(0.0);
    if (p.WTWWExtern) externerWarmwasserWT(s, je);
    if (m_externerKreis) externerKreis(s, je);
    const bool heizungAktiv = heizungsseite(s, je);
    const int32_t kesselAus = kesselseite(s, je);

    TStandardspeicher2::rechne(zeit, daten);

    // The hot water, before and after the outlet correction.
    double roh = WT1.Austritt;
    s.TWW = WT1.KorrigierterAustritt;
    if (p.WTWWExtern) {
      const double tank = AustrittAn(Anschluss(AnsWWExternAus));
      roh = p.TauWWWT > tauZieltemperatur
                ? tank
                : GegenstromWT(m_wwEintritt, tank, m_wwGesamt, m_wwTankseite, p.KoKAfest).Austritt1;
      s.TWW = roh;
      if (mitKorrektur[KorrekturWT1 - 1] && m_wwGesamt > 0)
        s.TWW = Fehlerkorrektur(zeit, KorrekturWT1, m_wwGesamt * 60 / dichteWasser * minuten, twwAlt, roh);
    }

    s.TFuehlerKeinaus = FuehlerAn(Fuehler(FKollEinAus));
    s.TFuehlerBein = FuehlerAn(Fuehler(FNHWWEin));
    s.TFuehlerBaus = FuehlerAn(Fuehler(FNHWWAus));
    s.TFuehlerKab = FuehlerAn(Fuehler(FKollAb));
    s.TFuehlerUVHzg = FuehlerAn(Fuehler(FUVHzg));
    s.TFuehlerHzgBein = FuehlerAn(Fuehler(FNHHzgEin));
    s.TFuehlerHzgBaus = FuehlerAn(Fuehler(FNHHzgAus));
    s.TKollRL = WT2.KorrigierterAustritt;
    s.TKesselRL = s.mKessel != 0 ? AustrittAn(kesselAus) : 0.0;
    const int32_t vorlauf = Anschluss(AnsHzgVL);
    if (heizungAktiv) {
      s.THzgVL = AustrittAn(vorlauf);
      if (vorlauf >= 0 && mitKorrektur[static_cast<size_t>(vorlauf)]) s.THzgVLKorr = EintrittAn(vorlauf);
    } else {
      s.THzgVL = s.THzgRL;
    }
    // With return raising, boiler and heating water leave the tank together.
    if (m_mitHeizung && !p.Hzgpuffer && s.mKessel > 0 && s.mHzg > 0)
      s.TKesselRL = s.THzgVL = Mischtemperatur(s.mKessel, s.TKesselRL, s.mHzg, s.THzgVL);
    if (m_externerKreis) {
      s.TExtLadenAus = s.mExtLaden != 0 ? AustrittAn(Anschluss(AnsExternUnten)) : 0.0;
      s.TExtEntladenAus = s.mExtEntladen != 0 ? AustrittAn(Anschluss(AnsExternOben)) : 0.0;
    }
    s.KollLadenErlaubt = s.TFuehlerKab < p.Tkab ? 1 : 0;

    const TNachheizAnforderung a = regleNachheizung(zeit, s.THzgVLSoll, s.TWWSoll);
    s.NHAnforderung = a.Anforderung ? 1 : 0;
    s.TNHSollKessel = a.SollKessel;
    s.TWWNHSoll = WWNachheizSoll();
    s.THzgNHSoll = HzgNachheizSoll();
    s.TNHSollKesselKopie = s.TNHSollKessel;
    s.PWW = s.mWW > 0 ? (roh - s.TKW) * s.mWW * cpWasser : 0.0;
    s.PHzg = heizungAktiv ? (s.THzgVL - s.THzgRL) * s.mHzg * cpWasser : 0.0;
    s.PHzgKopie = s.PHzg;

    setzeErgebnis(ErgHzgRL, heizungAktiv ? s.PHzg : 0.0);
    setzeErgebnis(ErgKollEinAus, s.TFuehlerKeinaus);
    setzeErgebnis(ErgKollAb, s.TFuehlerKab);
    setzeErgebnis(ErgNHWWEin, s.TFuehlerBein);
    setzeErgebnis(ErgNHWWAus, s.TFuehlerBaus);
    setzeFuehlerergebnis(ErgNHHzgEin, FNHHzgEin, s.TFuehlerHzgBein);
    setzeFuehlerergebnis(ErgNHHzgAus, FNHHzgAus, s.TFuehlerHzgBaus);
    setzeFuehlerergebnis(ErgUVHzg, FUVHzg, s.TFuehlerUVHzg);
  } catch (const std::exception& fehler) {
    meldeFehlerImSchritt(fehler.what());
  }
}

// The drinking water is heated outside the tank by tank water taken at the
// hot-water height; the cooled water returns split between the cold-water
// height and the top. With a capacity ratio of at most 0.001 the tank-side
// flow is the one that brings the hot water to its set temperature, else the
// drinking water itself passes through the tank. The immersed exchanger
// takes no part.
void TKombiSpWT::externerWarmwasserWT(const TKombiSchnittstelle& s, double je) {
  const TKombiParameter& p = m_parameter.Kombi;
  double tankseite = m_wwGesamt;  // [kg/s]
  double ruecklauf = m_wwEintritt;
  m_wwTankseite = 0;
  if (p.TauWWWT <= tauZieltemperatur) {
    const double oben = Schichtliste[Schichtliste.Anzahl() - 2].Temperatur;
    const TZieltemperaturErgebnis z =
        WTZieltemperatur(m_wwEintritt, oben, m_wwGesamt, tankseiteMax, tankseiteMin, p.KoKAfest, s.TWWSoll);
    tankseite = m_wwTankseite = z.Durchfluss2;
    ruecklauf = z.Austritt2;
  }
  const double aus = -tankseite * je;
  setzeVolumenAn(Anschluss(AnsWWExternAus), aus);
  setzeVolumenAn(Anschluss(AnsWWExternRL), -(1 - p.WTWWkaKoeffMP) * aus);
  setzeVolumenAn(Anschluss(AnsWWExternRLOben), -p.WTWWkaKoeffMP * aus);
  setzeEintrittAn(Anschluss(AnsWWExternRL), ruecklauf);
  setzeEintrittAn(Anschluss(AnsWWExternRLOben), ruecklauf);
  WT1.Durchfluss = 0;
}

// Charging enters at the top and leaves at the bottom, discharging the
// other way round; discharging wins when both flow. The loop's correction
// stays off.
void TKombiSpWT::externerKreis(const TKombiSchnittstelle& s, double je) {
  const TKombiParameter& p = m_parameter.Kombi;
  const int32_t unten = Anschluss(AnsExternUnten), oben = Anschluss(AnsExternOben);
  for (const int32_t k : {unten, oben}) {
    setzeEintrittAn(k, 0);
    if (k >= 0) mitKorrektur[static_cast<size_t>(k)] = 0;
  }
  const auto stroemung = [&](int32_t ein, int32_t aus, double m, double t, double hOben, double hUnten) {
    setzeVolumenAn(ein, m * je);
    setzeEintrittAn(ein, t);
    setzeVolumenAn(aus, -m * je);
    if (oben >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(oben)] = hOben;
    if (unten >= 0) Anschlusstabelle.Hoehe[static_cast<size_t>(unten)] = hUnten;
  };
  if (s.mExtLaden > 0) stroemung(oben, unten, s.mExtLaden, s.TExtLadenEin, p.hBeloben, p.hBelUnten);
  if (s.mExtEntladen > 0) stroemung(unten, oben, s.mExtEntladen, s.TExtEntladenEin, p.hEntOben, p.hEntUnten);
}

// With buffer function the heating always draws on the tank. With return
// raising a heating flow passes through it; without flow the state of the
// previous step and the return-raising sensor decide whether the side
// counts as running (switch-on and switch-off differences).
bool TKombiSpWT::heizungsseite(const TKombiSchnittstelle& s, double je) {
  if (!m_mitHeizung) return false;
  const TKombiParameter& p = m_parameter.Kombi;
  const int32_t ruecklauf = Anschluss(AnsHzgRL), vorlauf = Anschluss(AnsHzgVL);
  setzeEintrittAn(ruecklauf, s.THzgRL);
  bool aktiv = true;
  if (!p.Hzgpuffer) {
    const bool lief = std::fabs(s.PHzg) > heizungLaeuft;
    const double schwelle = s.THzgRL + (lief ? p.DTUVaus : p.DTUVein);
    aktiv = s.mHzg > 0 || s.TFuehlerUVHzg >= schwelle;
  }
  if (aktiv && s.mHzg > 0) {
    setzeVolumenAn(ruecklauf, s.mHzg * je);
    setzeVolumenAn(vorlauf, -s.mHzg * je);
  }
  return aktiv;
}

// Where the boiler's water enters and leaves; returns the position of the
// connection it leaves from. In boiler mode the hot-water backup set point
// of the previous step sends it in at the top and out at the middle inlet,
// otherwise in at the middle inlet; without boiler mode a boiler colder than
// the tank at the backup's switch-on sensor enters at the middle inlet.
int32_t TKombiSpWT::kesselseite(const TKombiSchnittstelle& s, double je) {
  const int32_t mitte = Anschluss(AnsKesselVLMitte);
  int32_t ein = Anschluss(AnsKesselVL), aus = Anschluss(AnsKesselRL);
  if (m_kesselmodus) {
    if (s.TWWNHSoll > 0)
      aus = mitte;
    else
      ein = mitte;
  } else if (mitte >= 0 && s.TKesselVL < FuehlerAn(Fuehler(FNHWWEin))) {
    ein = mitte;
  }
  for (const int32_t k : {Anschluss(AnsKesselVL), mitte}) setzeEintrittAn(k, s.TKesselVL);
  setzeVolumenAn(ein, s.mKessel * je);
  setzeVolumenAn(aus, -s.mKessel * je);
  return aus;
}

// The hour on one tank: parts 1 to 4 from the top. The flows, the collector
// offer, the heating demand and the available backup of the record are the
// store's and are shared among its tanks.
void TKombiSpWT::kurzrechne(const TSimZeit& zeit, void* daten) {
  auto* satz = static_cast<TKombiSchnittstelle*>(daten);
  if (satz == nullptr) return;
  TKombiSchnittstelle& s = *satz;
  const TKombiParameter& p = m_parameter.Kombi;
  const double n = AnzahlSpeicher;
  const double dt = zeit.Schritt * 60.0;  // [s]
  std::array<TTeil, 4>& teil = m_zonen;
  const double jeTank = 1 / n;
  const double mWW = s.mWW * jeTank, mHzg = s.mHzg * jeTank, mZirk = s.mZirk * jeTank;
  const double angebot = s.QKollAngebot * jeTank, bedarf = s.PHzg * jeTank, verfuegbar = s.PNachheizung * jeTank;
  std::array<double, 4> start{};
  for (size_t k = 0; k < 4; ++k) start[k] = teil[k].Temperatur;
  const auto heize = [&](size_t k, double energie) { teil[k].Temperatur += energie * m_jeJoule[k]; };

  double verlust = 0;  // [W]
  for (size_t k = 0; k < 4; ++k) {
    const double w = (teil[k].Temperatur - s.TUmgebung) * teil[k].Verlust;
    verlust += w;
    if (dt * w != 0) heize(k, -dt * w);
  }
  Verlustleistung = verlust;
  if (mZirk != 0) heize(0, -dt * mZirk * (start[0] - s.TZirkRL) * cpWasser);

  // The drinking water rises through the parts in counterflow, each part a
  // counterflow exchanger of its share of kA at its temperature of the
  // hour's start.
  double tw = s.TKW;
  double pww = 0;  // [W]
  if (mWW != 0) {
    const double w = mWW * cpWasser;  // [W/K]
    for (size_t k = 4; k-- > 0;) {
      // The part's effectiveness x / (x + 1) with x = kA / W.
      const double d = (start[k] - tw) * teil[k].kA / (teil[k].kA + w);
      tw += d;
      heize(k, -dt * w * d);
    }
    pww = w * (tw - s.TKW);
  }

  // The heating takes from part 2, by no more than its flow carries, than
  // brings parts 2 and 3 to the return temperature and than it asks for.
  double pHzg = 0;  // [W]
  if (start[1] > s.THzgRL + p.DTUVein && mHzg > 0) {
    const double ueber = start[1] - s.THzgRL;
    const double q = std::min({dt * ueber * mHzg * cpWasser, ueber * (teil[1].Inhalt + teil[2].Inhalt) * cpWasser,
                               dt * bedarf});
    heize(1, -q);
    pHzg = q / dt;
  }
  // Up to five passes from the bottom; a pass that mixes nothing ends them,
  // as every further one would mix nothing either.
  const auto schichte = [&](size_t bis) {
    for (int durchgang = 0; durchgang < 5; ++durchgang) {
      bool gemischt = false;
      for (size_t unten = 3; unten > bis; --unten) {
        TTeil &u = teil[unten], &o = teil[unten - 1];
        if (o.Temperatur < u.Temperatur) {
          o.Temperatur = u.Temperatur = (o.Inhalt * o.Temperatur + u.Inhalt * u.Temperatur) * m_jePaar[unten];
          gemischt = true;
        }
      }
      if (!gemischt) return;
    }
  };
  schichte(1);

  // Collector heat raises part 3 and then part 4 to the collector's flow
  // temperature; only when both reach it is the rest of the offer not taken.
  double ueberschuss = 0;  // [W]
  if (angebot > 0) {
    double e = dt * angebot;
    const double e3 = (s.TKollVL - teil[2].Temperatur) * teil[2].Inhalt * cpWasser;
    if (e3 <= e) {
      teil[2].Temperatur = s.TKollVL;
      e -= e3;
      const double e4 = (s.TKollVL - teil[3].Temperatur) * teil[3].Inhalt * cpWasser;
      if (e4 <= e) {
        teil[3].Temperatur = s.TKollVL;
        ueberschuss = (e - e4) / dt;
      } else {
        heize(3, e);
      }
    } else {
      heize(2, e);
    }
  }
  schichte(0);

  // Backup into part 1, aiming at the middle of its switching band.
  double ts = Solltemperatur(s.TWWSoll);
  if (p.mitOptimierterWWNH) ts = GleitenderSollwert(ts, FuehlerAn(Fuehler(FKollEinAus)));
  m_solltemperatur = ts;
  double nachheizung = 0;  // [W]
  if (teil[0].Temperatur < ts + p.DTBein && LadezeitErlaubt(zeit) && s.NHAnforderung != 0)
    nachheizung = teil[0].Inhalt * cpWasser * ((p.DTBaus + p.DTBein) / 2 + ts - teil[0].Temperatur) / dt;
  nachheizung = std::clamp(nachheizung, 0.0, std::max(verfuegbar, 0.0));
  s.TKesselRL = teil[0].Temperatur;
  heize(0, dt * nachheizung);

  s.PWW = pww * n;
  s.PHzg = pHzg * n;
  s.PNachheizung = nachheizung * n;
  s.QKollAngebot -= ueberschuss * n;
  if (mWW > 0) s.TWW = tw;
  s.TKollRL = teil[3].Temperatur;
  s.TFuehlerKeinaus = teil[static_cast<size_t>(m_teilKollEinAus)].Temperatur;
  const double kollAb = teil[static_cast<size_t>(m_teilKollAb)].Temperatur;
  s.KollLadenErlaubt = kollAb < p.Tkab ? 1 : 0;
  s.THzgVL = teil[1].Temperatur;

  double inhalt = 0, summe = 0;
  for (const TTeil& t : teil) {
    inhalt += t.Inhalt * t.Temperatur;
    summe += t.Inhalt;
  }
  setzeErgebnis(ErgSpVerluste, verlust * n);
  setzeErgebnis(ErgSpInhalt, 0.0);
  setzeErgebnis(ErgSpUnten, teil[3].Temperatur);
  setzeErgebnis(ErgSpMittel, summe > 0 ? inhalt / summe : 0.0);
  setzeErgebnis(ErgSpOben, teil[0].Temperatur);
  setzeErgebnis(ErgHzgRL, ueberschuss * n);
  setzeFuehlerergebnis(ErgKollEinAus, FKollEinAus, s.TFuehlerKeinaus);
  setzeFuehlerergebnis(ErgKollAb, FKollAb, kollAb);
  setzeFuehlerergebnis(ErgNHWWEin, FNHWWEin, teil[0].Temperatur);
  setzeFuehlerergebnis(ErgNHWWAus, FNHWWAus, teil[0].Temperatur);
  setzeFuehlerergebnis(ErgNHHzgEin, FUVHzg, teil[1].Temperatur);

  // In place of the flow temperature the system gets the collector
  // exchanger's kA of all tanks.
  const double ka = p.kAspezifisch ? Volumen * p.kaspezKF * 1000 : double{p.kafestKF};
  s.TKollVL = ka * n;
}
