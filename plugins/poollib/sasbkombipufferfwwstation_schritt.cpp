// The minute step of the buffer-store system with fresh-water station and a
// pool in the fixed order weather, heat demand, station, heating circuits,
// solar circuit, store, the pool's charging exchanger, its solar exchanger,
// pool, the solar exchanger's second pass, boiler; then the eleven results.
#include <algorithm>

#include "plugins/basis/datenids.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/basis/speicherkorrektur.h"
#include "plugins/plantlib/sakombipufferfwwstation.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasbkombipufferfwwstation.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
// The boiler's set temperature for the pool's loop above the pool's return [K].
constexpr double PoolUeberhoehung = 20.0;

}  // namespace

void TSASBKombiPufferFWWStation::rechne(const TSimZeit& zeit, void*) {
  if (vollstaendig()) RechnePoolschritt(*this, zeit, [&] { minutenschritt(zeit); });
}

// The circuit's inputs of the step from the records the step before left:
// the store's sensor and the smoothed return while it charges the store,
// the pool and its exchanger's last return while it charges the pool, the
// store's return and the loops held while neither takes heat. Leaving the
// store clears the smoothing's sum.
TSolarziel TSASBKombiPufferFWWStation::richteKreisAus(const TSimZeit& zeit) {
  TSolarkreisDaten& kreis = m_schritt.Puffer.Solarkreis;
  TSpeicher03Schritt& speicher = m_schritt.Puffer.Speicher;
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TSolarzielZustand& z = m_schritt.Ziel;
  TSolarzielLage lage;
  lage.SpeicherOffen = speicher.KollAbschalten == 0;
  lage.PoolWill = pool.solarFreigabe != 0;
  lage.Speichervorrang = m_parameter.Speichervorrang != 0;
  lage.TKollektor = kreis.TVorlauf;
  lage.TSpeicher = speicher.TKollEinAus;
  lage.TPool = pool.tBeckenAus;
  lage.Minute = zeit.MinuteDesJahres;
  const TSolarziel ziel = bestimmeSolarziel(lage, z);

  kreis.TRaum = m_raum;
  kreis.Gesperrt = 0;
  switch (ziel) {
    case TSolarziel::Speicher: {
      kreis.TReferenz = speicher.TKollEinAus;
      const TGeglaetteterRuecklauf r =
          glaetteRuecklauf(z, kreis.Massenstrom, kreis.TRuecklauf, speicher.TBelRuecklauf, zeit.Schritt);
      kreis.TRuecklauf = speicher.TBelRuecklauf = r.Temperatur;
      z.Speichermodus = 1;
      if (r.Feinschritt) pruefeFeinschritt(zeit);
      break;
    }
    case TSolarziel::Schwimmbad:
      kreis.TReferenz = pool.tBeckenAus;
      kreis.TRuecklauf = m_schritt.SolarWT.TPrimAus;
      z.SummeSpeicher = 0;
      z.Speichermodus = 0;
      break;
    case TSolarziel::Ruhe:
      kreis.TReferenz = speicher.TKollEinAus;
      kreis.TRuecklauf = speicher.TBelRuecklauf;
      kreis.Gesperrt = 1;
      z.SummeSpeicher = 0;
      z.Speichermodus = 0;
      break;
  }
  return ziel;
}

void TSASBKombiPufferFWWStation::rechneHeizkreis(const TSimZeit& zeit) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  m_heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, p.Heizkreis, p.Heizbedarf, p.Speicher.THzgVorlauf, false, zeit);
}

// The boiler charges the store while the store asked for it in its last
// step, and only on an operating day.
double TSASBKombiPufferFWWStation::rechneSpeicher(const TSimZeit& zeit, TSolarziel ziel) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  TSpeicher03Schritt& s = p.Speicher;
  TKesselSchritt& k = p.Kessel;
  const TSolarkreisDaten& kreis = p.Solarkreis;
  const bool nachheizung = s.NHEin != 0;
  k.Volumenstrom = nachheizung ? m_ladestrom : 0.0;
  SetzeHeizpuffereingaenge(p, m_raum, ziel == TSolarziel::Speicher ? kreis.Massenstrom : 0.0, kreis.TVorlauf,
                           m_heizungsruecklauf, k.Betriebstag != 0 && nachheizung ? k.Volumenstrom : 0.0);
  pufferspeicher->rechne(zeit, &s);
  if (m_ergKorrektur >= 0) BucheKorrekturinhalt(m_ergrecs, m_ergKorrektur, pufferspeicher, DatenIdKorrekturwaermeSammler);
  return s.mBel * cpWasser * (s.TBelVorlauf - s.TBelRuecklauf);
}

// The boiler runs for the store, the heating season or the pool; its inlet
// mixes the pool loop's return and the store's, its set temperature is the
// store's, at least the pool's return + 20 K.
void TSASBKombiPufferFWWStation::rechneKessel(const TSimZeit& zeit) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  const TSpeicher03Schritt& s = p.Speicher;
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  TKesselSchritt& k = p.Kessel;
  const bool heizbedarf = p.Heizbedarf.Bedarf > 0.0;
  k.Anforderung = s.mNH > 0.0 || heizbedarf || pool.massenstromNachheizung > 0.0 ? 1 : 0;
  k.Heiztag = heizbedarf ? 1 : 0;
  if (k.Volumenstrom > 0.0)
    k.TRuecklauf =
        Mischung::Mischtemperatur(m_schritt.KesselWT.TPrimAus, pool.massenstromNachheizung, s.TNHRuecklauf, s.mNH);
  k.Solltemperatur = std::max(pool.tRuecklauf + PoolUeberhoehung, s.SollNH);
  kessel->rechne(zeit, &k);
}

void TSASBKombiPufferFWWStation::minutenschritt(const TSimZeit& zeit) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  SchwimmbadKopplung& pool = m_schritt.Pool;
  TSolarkreisDaten& kreis = p.Solarkreis;

  Wetterkomponente->rechne(zeit, p.Wetter.data());
  heizwaerme->rechne(zeit, &p.Heizbedarf);
  p.Station.Vorlauftemperatur = p.Speicher.TWWVorlauf;
  FWstation->rechne(zeit, &p.Station);
  rechneHeizkreis(zeit);

  const TSolarziel ziel = richteKreisAus(zeit);
  Solarkreis->rechne(zeit, &kreis);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the rest of it need not be.
  if (FeinschrittAngefordert()) return;

  TSchrittwaerme q;
  q.Speicher = rechneSpeicher(zeit, ziel);
  // The pool's auxiliary heating through its exchanger while it asks and
  // the boiler runs; the boiler's flow feeds both loops.
  q.Nachheizung =
      PoolNachheizschritt(*SBKesselWT, m_schritt.KesselWT, pool, p.Kessel, m_nachheizung, m_poolStrom, zeit);
  p.Kessel.Volumenstrom += pool.massenstromNachheizung;
  // The solar exchanger carries the circuit's flow while the circuit
  // charges the pool.
  const double primaer = m_schritt.Ziel.Speichermodus == 0 ? kreis.Massenstrom : 0.0;
  const double beckenVorher = pool.tBecken;
  SolarWTPoolschritt(*SBSKWT, m_schritt.SolarWT, *schwimmbad, pool, kreis.TVorlauf, primaer,
                     solarWTSekundaerstrom(primaer), zeit);
  rechneKessel(zeit);

  q.Solar = (kreis.TVorlauf - kreis.TRuecklauf) * kreis.Massenstrom * cpWasser;
  q.Pool = (pool.tZulaufSolar - pool.tBecken) * pool.massenstromSolar * cpWasser;
  // The pool took the stream's heat against its water before its step.
  const double poolAufnahme = (pool.tZulaufSolar - beckenVorher) * pool.massenstromSolar * cpWasser;
  q.Ruecklauf = q.Solar - q.Speicher - poolAufnahme;
  bucheErgebnisse(zeit, q);
}

// The heat store and pool took is the solar heat the summary reports; the
// savings and the efficiency count it (the circuit's heat, "E-Solar",
// differs from it by what stays in its return, which the return's record
// books where the system has it).
void TSASBKombiPufferFWWStation::bucheErgebnisse(const TSimZeit& zeit, const TSchrittwaerme& q) {
  const TPufferschrittsaetze& p = m_schritt.Puffer;
  const TKesselSchritt& k = p.Kessel;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {q.Speicher + q.Pool, p.Solarkreis.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});
  m_ergrecs[PufferErgSolar]->Wert = q.Solar;
  buchePoolergebnisse(q);
  if (m_ergRuecklaufinhalt >= 0) m_ergrecs[static_cast<size_t>(m_ergRuecklaufinhalt)]->Wert = q.Ruecklauf;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = q.Solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = p.Solarkreis.Massenstrom > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = p.Station.Primaerstrom > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSASBKombiPufferFWWStation::buchePoolergebnisse(const TSchrittwaerme& q) {
  const double kesselwaerme = m_schritt.Puffer.Kessel.Brennerwaerme;
  const auto setze = [this](size_t i, double wert, double wert2 = 0.0) {
    m_ergrecs[i]->Wert = wert;
    m_ergrecs[i]->Wert2 = wert2;
  };
  setze(PufferErgDeckung, q.Speicher, q.Speicher + kesselwaerme);
  setze(ErgSolarSB, q.Pool);
  setze(ErgSolarSpeicher, q.Speicher);
  setze(ErgSolarkreisSpeicher, q.Solar);
  const double angerechnet = m_schritt.Pool.qSolarAngerechnet;
  setze(ErgDeckungSB, angerechnet, angerechnet + q.Nachheizung);
  setze(ErgKesselSB, q.Nachheizung);
}
