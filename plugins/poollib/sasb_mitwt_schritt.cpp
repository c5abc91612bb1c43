// The steps of the pool system with heat exchanger and auxiliary heating:
// the minute step of the year loop in the fixed order weather, collector
// field, heat exchanger, boiler, pool, then the six results; and the hour
// of the hourly run, which computes weather and field only.
#include "plugins/basis/einsparung.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_mitwt.h"

namespace {

constexpr double cpWasser = 4180.0;     // [J/(kg K)]
constexpr double KesselUeberhoehung = 20.0;  // the boiler's set flow above the pool's return [K]
constexpr uint8_t FreigabeStunde = 2;   // the field's second class of release, in the hourly run

}  // namespace

// A step of the same minute again (the year loop refines it) starts from
// the records of pool, exchanger and boiler as the first attempt found them.
void TSAsb_mitWT::sichereOderStelleHer(const TSimZeit& zeit) {
  TSchritt& s = m_schritt;
  if (zeit.Zaehler == s.LetzteMinute) {
    s.Pool = s.Kopie.Pool;
    s.WT = s.Kopie.WT;
    s.Kessel = s.Kopie.Kessel;
    return;
  }
  s.Kopie = {s.Pool, s.WT, s.Kessel};
  s.LetzteMinute = zeit.Zaehler;
}

// The field sees the pool after its last step.
void TSAsb_mitWT::setzeFeldeingaben() {
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldSBDaten& feld = m_schritt.Feld;
  feld.TReferenz[0] = pool.tBeckenAus;
  feld.TZiel[0] = pool.tRuecklauf;
  feld.TRuecklauf[0] = pool.tBecken;
}

void TSAsb_mitWT::minutenschritt(const TSimZeit& zeit) {
  sichereOderStelleHer(zeit);
  SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldSBDaten& feld = m_schritt.Feld;
  TexternerWTSchritt& wt = m_schritt.WT;
  TKesselSchritt& kessel = m_schritt.Kessel;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  setzeFeldeingaben();
  feld.Anforderung[0] = pool.solarFreigabe;
  m_feld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the rest need not compute it.
  if (FeinschrittAngefordert()) return;

  // The exchanger passes the boiler's heat while the pool asks and the
  // boiler's time program allows. The pool sends its water at its own
  // temperature, which is the temperature it counts a stream's heat from.
  const bool anforderung = mitNachheizung() && pool.nachheizAnforderung != 0;
  const bool heizt = anforderung && kessel.Betriebstag != 0;
  wt.WpPrimaer = wt.WpSekundaer = heizt ? m_wtStrom * cpWasser : 0.0;
  wt.SollTemp = pool.tBecken;
  wt.TPrimEin = kessel.TVorlauf;
  wt.TSekEin = pool.tBecken;
  m_wt->rechne(zeit, &wt);

  pool.massenstromNachheizung = heizt ? wt.WpSekundaer / cpWasser : 0.0;
  if (heizt) pool.tZulaufNachheizung = wt.TSekAus;
  if (pool.solarFreigabe != 0) {
    pool.massenstromSolar = feld.Massenstrom[0];
    pool.tZulaufSolar = feld.TVorlauf[0];
  } else {
    pool.massenstromSolar = 0.0;
  }

  kessel.TRuecklauf = wt.TPrimAus;
  kessel.Anforderung = anforderung ? 1 : 0;
  kessel.Solltemperatur = pool.tRuecklauf + KesselUeberhoehung;
  kessel.Volumenstrom = m_wtStrom;
  kessel.Heiztag = 1;
  m_kessel->rechne(zeit, &kessel);

  m_pool->rechne(zeit, &pool);

  // The solar heat saves the boiler's fuel at the boiler's efficiency of
  // the step, unless a reference system is defined or there is no boiler
  // in use.
  const TSystemdaten& block = Systemdatenblock();
  const double q = pool.qSolarAngerechnet;
  const double nutzungsgrad = Einsparungsnutzungsgrad(block, mitNachheizung() ? kessel.Nutzungsgrad : 0.0);
  SetzePooleinsparung(*m_ergrecs[ErgEinsparung], *m_ergrecs[ErgCO2], q, nutzungsgrad, block, m_brennstoff);
  m_ergrecs[ErgDeckung]->Wert = q;
  m_ergrecs[ErgDeckung]->Wert2 = q + kessel.Waerme;
  m_ergrecs[ErgNutzungsgrad]->Wert = q;
  m_ergrecs[ErgNutzungsgrad]->Wert2 = feld.Einstrahlung;
  m_ergrecs[ErgSolar]->Wert = q;
  m_ergrecs[ErgZusatz]->Wert = kessel.Waerme;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = feld.Leistung[0] != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAsb_mitWT::kurzrechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldSBDaten& feld = m_schritt.Feld;
  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());
  setzeFeldeingaben();
  feld.TVorlauf[0] = pool.tZulaufSolar;
  feld.Anforderung[0] = pool.ueberMaximum != 0 ? 0 : FreigabeStunde;
  m_feld->kurzrechne(zeit, &feld);
}
