// The steps of the pool system without heat exchanger: the minute step of
// the year loop in the fixed order weather, collector field, pool, then the
// four results; and the hour of the hourly run, which computes weather and
// field only.
#include "plugins/basis/einsparung.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_ohnewt.h"

// The field sees the pool after its last step and runs only while the pool
// accepts solar heat.
void TSAsb_ohneWT::setzeFeldeingaben() {
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldDaten& feld = m_schritt.Feld;
  feld.TInnen = m_parameter.TUmgebung;
  feld.TReferenz = pool.tBeckenAus;
  feld.TBasis = pool.tRuecklauf;
  feld.TRuecklauf = pool.tBecken;
}

void TSAsb_ohneWT::minutenschritt(const TSimZeit& zeit) {
  SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldDaten& feld = m_schritt.Feld;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  setzeFeldeingaben();
  feld.Freigabe = pool.solarFreigabe;
  m_feld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the pool need not compute it.
  if (FeinschrittAngefordert()) return;

  pool.massenstromSolar = feld.Massenstrom;
  pool.tZulaufSolar = feld.TVorlauf;
  pool.massenstromNachheizung = 0.0;
  m_pool->rechne(zeit, &pool);

  const TSystemdaten& block = Systemdatenblock();
  const double q = pool.qSolarAngerechnet;
  SetzePooleinsparung(*m_ergrecs[ErgEinsparung], *m_ergrecs[ErgCO2], q, block.Referenznutzungsgrad, block,
                      m_brennstoff);
  m_ergrecs[ErgNutzungsgrad]->Wert = q;
  m_ergrecs[ErgNutzungsgrad]->Wert2 = feld.Einstrahlung;
  m_ergrecs[ErgSolar]->Wert = q;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = feld.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAsb_ohneWT::kurzrechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldDaten& feld = m_schritt.Feld;
  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());
  setzeFeldeingaben();
  feld.TVorlauf = pool.tZulaufSolar;
  feld.Freigabe = pool.ueberMaximum != 0 ? 0 : 1;
  m_feld->kurzrechne(zeit, &feld);
}
