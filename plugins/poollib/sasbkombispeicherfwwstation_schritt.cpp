// The parts of the minute step in which the combi-store system with
// fresh-water station and a pool differs from the buffer-store system: the
// heating on the boiler's outlet, the return boost through the store, the
// store's inputs, the boiler on three returns, and its results.
#include <algorithm>

#include "plugins/basis/datenids.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"
#include "plugins/poollib/sasbkombispeicherfwwstation.h"

namespace {

constexpr double cpWasser = 4180.0;       // [J/(kg K)]
constexpr double Bedarfsschwelle = 1e-9;  // the heating asks for heat above this [W]
// The boiler's set temperature for the pool's loop above the pool's return [K].
constexpr double PoolUeberhoehung = 10.0;

}  // namespace

void TSASBKombispeicherFWWStation::rechneHeizkreis(const TSimZeit& zeit) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  const bool gesperrt = m_parameter.WWVorrang != 0 && p.Speicher.NHEin != 0 && p.Station.Primaerstrom > 0.0;
  m_heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, p.Heizkreis, p.Heizbedarf, p.Kessel.TVorlauf, gesperrt, zeit);
}

// Every input the store and the boiler read of each other is what they left
// in their previous step.
double TSASBKombispeicherFWWStation::rechneSpeicher(const TSimZeit& zeit, TSolarziel ziel) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  TSpeicher03Schritt& s = p.Speicher;
  TKesselSchritt& k = p.Kessel;
  const Heizkreisschnittstelle& h = p.Heizkreis;
  const TSolarkreisDaten& kreis = p.Solarkreis;
  const double heizbedarf = p.Heizbedarf.Bedarf;
  const double heizstrom = h.MassenstromHT + h.MassenstromNT;
  m_durchSpeicher = TSAKombispeicherFWWstation::PruefeSpeicherdurchlauf(m_durchSpeicher, m_heizungsruecklauf,
                                                                        s.THzgEin, s.THzgAus, heizbedarf);

  // The boiler loads the store while the store asked for it in its last
  // step, and only on an operating day; it carries the heating's flow on
  // demand.
  const bool nachheizung = s.NHEin != 0;
  k.Volumenstrom = (nachheizung ? m_ladestrom : 0.0) + (heizbedarf > Bedarfsschwelle ? heizstrom : 0.0);
  SetzeHeizpuffereingaenge(p, m_raum, ziel == TSolarziel::Speicher ? kreis.Massenstrom : 0.0, kreis.TVorlauf,
                           m_heizungsruecklauf, k.Betriebstag != 0 && nachheizung ? m_ladestrom : 0.0);
  s.mHzg = m_durchSpeicher ? heizstrom : 0.0;
  // The standby zone keeps what the heating needs, and what the station
  // needs while it draws; no lower zone of its own.
  const double heizungssoll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  s.SollVorgabe = p.Station.Primaerstrom > PufferZapfschwelle ? std::max(heizungssoll, p.Station.Mindestvorlauf)
                                                              : heizungssoll;
  s.SollUnten = 0.0;
  pufferspeicher->rechne(zeit, &s);
  bucheKorrekturinhalt(DatenIdKorrekturwaermeGesamt);
  return s.mBel * cpWasser * (s.TBelVorlauf - s.TBelRuecklauf);
}

// The boiler takes the pool loop's return, the heating's (lifted through
// the store or straight) and the store's loading return.
void TSASBKombispeicherFWWStation::rechneKessel(const TSimZeit& zeit) {
  TPufferschrittsaetze& p = m_schritt.Puffer;
  const TSpeicher03Schritt& s = p.Speicher;
  const Heizkreisschnittstelle& h = p.Heizkreis;
  const SchwimmbadKopplung& pool = m_schritt.Pool;
  const TexternerWTSchritt& wt = m_schritt.KesselWT;
  TKesselSchritt& k = p.Kessel;
  const double heizbedarf = p.Heizbedarf.Bedarf;
  k.Anforderung = s.mNH > 0.0 || heizbedarf > 0.0 || pool.nachheizAnforderung != 0 ? 1 : 0;
  k.Heiztag = heizbedarf > 0.0 ? 1 : 0;
  const double heizungseintritt = m_durchSpeicher ? s.THzgVorlauf : m_heizungsruecklauf;
  k.TRuecklauf = Mischung::Mischtemperatur3(wt.TPrimAus, wt.WpPrimaer / cpWasser, heizungseintritt,
                                            h.MassenstromHT + h.MassenstromNT, s.TNHRuecklauf, s.mNH);
  k.Solltemperatur = std::max({s.SollNH, h.VorlaufSollHT, h.VorlaufSollNT, pool.tRuecklauf + PoolUeberhoehung});
  kessel->rechne(zeit, &k);
}

// The overall fraction counts the circuit's whole heat when the boiler also
// heats the pool, else the store's share; the pool's fraction its solar
// stream's heat.
void TSASBKombispeicherFWWStation::buchePoolergebnisse(const TSchrittwaerme& q) {
  const TKesselSchritt& k = m_schritt.Puffer.Kessel;
  const auto setze = [this](size_t i, double wert, double wert2 = 0.0) {
    m_ergrecs[i]->Wert = wert;
    m_ergrecs[i]->Wert2 = wert2;
  };
  const double solar = m_nachheizung ? q.Solar : q.Speicher;
  setze(PufferErgDeckung, solar, solar + k.Brennerwaerme);
  setze(Erg17SolarSB, q.Pool);
  setze(Erg17SolarSpeicher, q.Speicher);
  setze(Erg17DeckungSB, q.Pool, q.Pool + q.Nachheizung);
  setze(Erg17KesselSB, q.Nachheizung);
  setze(Erg17KesselSpeicher, m_schritt.Puffer.Speicher.QNH);
}

void TSASBKombispeicherFWWStation::setzeSchrittsaetzeZurueck() {
  TSASBKombiPufferFWWStation::setzeSchrittsaetzeZurueck();
  m_durchSpeicher = false;
}
