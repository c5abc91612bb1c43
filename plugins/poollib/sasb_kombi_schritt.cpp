// The minute step of the combination-store system with a pool in the fixed
// order weather, heat demand, heating circuit, consumer, collector field,
// store, heat exchanger, pool, boiler, and its sixteen results. A repeated
// minute starts from the records the year loop's step-state store put back.
#include <algorithm>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/sasb_kombi.h"
#include "plugins/poollib/warmwasserpool.h"

void TSASB_kombi::rechne(const TSimZeit& zeit, void* schritt) {
  if (poolVollstaendig()) TSAKombi::rechne(zeit, schritt);
}

void TSASB_kombi::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& r = m_schritt;
  TKombiSchnittstelle& s = r.Speicher;
  Heizkreisschnittstelle& heizkreis = r.Heizkreis;
  TKesselSchritt& kessel = r.Kessel;
  TKollektorfeldSBDaten& feld = m_pool.Feld;
  SchwimmbadKopplung& pool = m_pool.Pool;
  const bool vorrang = m_block.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, r.Wetter.data());
  // Whom the boiler serves follows from the previous step's requests, and
  // only while the boiler was asked for heat then; with priority the
  // heating and the pool wait while the store asks.
  const bool speicherFragte = s.NHAnforderung != 0;
  const TKesseldienst alt = HeizkreiseMinutenschritt(*m_heizwaerme, r.Heizbedarf, *m_heizkreis, heizkreis, kessel,
                                                     speicherFragte, vorrang, zeit);
  const bool poolAlt =
      kessel.Anforderung != 0 &&
      TeileKesselwaerme(speicherFragte, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang).Pool;
  const double mww = alt.Speicher ? m_ladekreis.Massenstrom : 0.0;
  const double mhz = alt.Heizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;
  const double mpool = poolAlt ? m_poolStrom : 0.0;

  TWWSchnittstelle& verbraucher = r.Verbraucher;
  verbraucher.MischgrenzeA = kessel.Betriebstag;
  verbraucher.Vorlauftemperatur = s.TWW;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  // The store first, the pool through the field's exchanger.
  feld.TReferenz[0] = s.TFuehlerKeinaus;
  feld.TZiel[0] = verbraucher.Solltemperatur;
  feld.TRuecklauf[0] = s.TKollRL;
  feld.Anforderung[0] = s.KollLadenErlaubt;
  feld.TReferenz[1] = pool.tBeckenAus;
  feld.TZiel[1] = pool.tRuecklauf;
  feld.TRuecklauf[1] = pool.tBecken;
  feld.Anforderung[1] = pool.solarFreigabe;
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the rest need not compute it.
  if (FeinschrittAngefordert()) return;

  speichereingaben();
  s.TKollVL = feld.TVorlauf[0];
  s.mKoll = feld.Massenstrom[0];
  s.TKesselVL = kessel.TVorlauf;
  s.mKessel = mww;
  s.mHzg = mhz;
  s.THzgRL = mhz > 0.0 ? Heizungsruecklauf(heizkreis) : 0.0;
  m_speicher->rechne(zeit, &s);

  const double qNachheizungPool = PoolMinutenschritt(*m_wt, m_pool.WT, *m_poolplatz, pool, kessel, mitNachheizung(),
                                                     mpool, feld.TVorlauf[1], feld.Massenstrom[1], zeit);

  // What store, heating and pool ask of the boiler now decides the next
  // step; its return is the flow-weighted mix of the three loops it fed.
  const bool speicherFragt = s.NHAnforderung != 0;
  const TKesseldienst neu = Kesselanfrage(speicherFragt, heizkreis, vorrang);
  const bool poolNeu =
      TeileKesselwaerme(speicherFragt, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang).Pool;
  const bool heizzeit = r.Heizbedarf.Bedarf > 0.0 || Heiztag(m_wetter, zeit);
  const TKesselwaerme kw = BedieneKessel(kessel, alt, neu, mww, mhz, TKesselspeicher{s.TKesselRL, s.TNHSollKessel},
                                         s.THzgVL, heizkreis, heizzeit);
  kessel.Volumenstrom = mww + mhz + mpool;
  kessel.TRuecklauf = kessel.Volumenstrom > 0.0
                          ? (mww * s.TKesselRL + mhz * s.THzgVL + mpool * m_pool.WT.TPrimAus) / kessel.Volumenstrom
                          : 0.0;
  kessel.Solltemperatur =
      HebeKesselsollFuerPool(kessel.Solltemperatur, neu.Speicher || neu.Heizung, poolNeu, pool.tRuecklauf);
  if (poolNeu) kessel.Anforderung = 1;
  m_kessel->rechne(zeit, &kessel);

  // A boiler whose water is colder than the store's outlet gives no heat.
  setzePoolergebnisse({feld.Leistung[0], s.PHzg, pool.qSolarAngerechnet, std::max(kw.WW, 0.0), std::max(kw.Hzg, 0.0),
                       qNachheizungPool, feld.Einstrahlung});
  meldeSchrittzeiten(zeit, feld.Leistung[0] != 0.0 || feld.Leistung[1] != 0.0, zeit.Schritt * feld.RelativerDurchfluss);
}

// Without the pool's auxiliary heating its solar heat replaces nothing the
// boiler would have given, and the total fraction leaves it out.
void TSASB_kombi::setzePoolergebnisse(const TPoolwaermen& w) {
  const auto e = [this](TPoolergebnis i) -> Ergrec& { return *m_ergrecs[i]; };
  const auto anteil = [&](TPoolergebnis i, double zaehler, double nenner) {
    e(i).Wert = zaehler;
    e(i).Wert2 = nenner;
  };
  const double solar = w.Speicher + w.Pool;
  const double kessel = w.KesselWW + w.KesselHzg + w.KesselPool;
  SetzeEinsparung(e(SBKEinsparung), e(SBKCO2), solar,
                  Einsparungsnutzungsgrad(Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad), einsparungsheizwert(),
                  m_brennstoff);
  if (mitNachheizung())
    anteil(SBKDeckungGes, solar, w.Speicher + kessel + w.Pool);
  else
    anteil(SBKDeckungGes, w.Speicher, w.Speicher + kessel);
  anteil(SBKNutzungsgrad, solar, w.Einstrahlung);
  if (m_trennung) {
    const double solarWW = w.Speicher - w.SolarHzg;
    anteil(SBKDeckungWW, solarWW, solarWW + w.KesselWW);
    anteil(SBKDeckungHzg, w.SolarHzg, w.SolarHzg + w.KesselHzg);
    e(SBKSolarWW).Wert = solarWW;
    e(SBKSolarHzg).Wert = w.SolarHzg;
    e(SBKKesselWW).Wert = w.KesselWW;
    e(SBKKesselHzg).Wert = w.KesselHzg;
  }
  e(SBKSolarSB).Wert = w.Pool;
  anteil(SBKDeckungSB, w.Pool, w.Pool + w.KesselPool);
  e(SBKZusatz).Wert = kessel;
  e(SBKSolarKombi).Wert = w.Speicher;
  e(SBKKesselSpeicher).Wert = w.KesselWW;
  e(SBKKesselHeizung).Wert = w.KesselHzg;
}
