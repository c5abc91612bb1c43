// The step of the buffer store with fresh-water station and heating:
// weather, heat demand, station, heating circuit, solar circuit, store,
// then the boiler on the store's own reheating demand and the heating's,
// and the six results.
#include <algorithm>
#include <exception>

#include "plugins/plantlib/sakombipufferfwwstation.h"

namespace {

constexpr double cpWasser = 4180.0;       // [J/(kg K)]

}  // namespace

void TSAKombiPufferFWWstation::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAKombiPufferFWWstation::minutenschritt(const TSimZeit& zeit) {
  TSpeicher03Schritt& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  const double raum = m_parameter.Umgebungstemperatur;

  rechneBedarf(zeit);

  // The heating runs on the store's heating supply whatever the station
  // draws: the hot-water priority is the boiler's.
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  const double heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, m_schritt.Heizkreis, m_schritt.Heizbedarf, s.THzgVorlauf, false, zeit);
  const double heizungssoll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);

  const double kollektorruecklauf = rechneSolarkreis(zeit);
  if (FeinschrittAngefordert()) return;

  // The boiler loads the store while the store asked for it in its last
  // step, and only once it runs.
  const bool nachheizung = s.NHEin != 0;
  k.Volumenstrom = nachheizung ? m_lademassenstrom : 0.0;
  SetzeHeizpuffereingaenge(m_schritt, raum, kreis.Massenstrom, kreis.TVorlaufKorrigiert, heizungsruecklauf,
                           k.Betriebstag != 0 && nachheizung ? k.Volumenstrom : 0.0);
  pufferspeicher->rechne(zeit, &s);

  const bool heizbedarf = m_schritt.Heizbedarf.Bedarf > 0.0;
  k.Anforderung = s.mNH > 0.0 || heizbedarf ? 1 : 0;
  k.Heiztag = heizbedarf ? 1 : 0;
  k.TRuecklauf = s.TNHRuecklauf;
  // The store names a flow temperature for the boiler while it asks for
  // heat; its last one stays in the record after it stopped asking.
  k.Solltemperatur = std::max(s.NHEin != 0 ? s.SollNH : 0.0, heizungssoll);
  kessel->rechne(zeit, &k);

  bucheErgebnisse(zeit, (kreis.TVorlauf - kollektorruecklauf) * kreis.Massenstrom * cpWasser);
}

void SetzeHeizpuffereingaenge(TPufferschrittsaetze& p, double raum, double mKoll, double tKoll, double heizungsruecklauf,
                              double mKessel) {
  TSpeicher03Schritt& s = p.Speicher;
  const Heizkreisschnittstelle& h = p.Heizkreis;
  const TWWStationSchritt& station = p.Station;
  s.TUmgebung = raum;
  s.mBel = mKoll;
  s.TBelVorlauf = tKoll;
  s.mHzg = h.MassenstromHT + h.MassenstromNT;
  s.THzgRuecklauf = heizungsruecklauf;
  s.mWW = station.Primaerstrom;
  s.TWWRuecklauf = station.Ruecklauftemperatur;
  s.TNHVorlauf = p.Kessel.TVorlauf;
  s.mNH = mKessel;
  s.SollUnten = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (station.Primaerstrom > PufferZapfschwelle && s.SollVorgabe < station.Mindestvorlauf)
    s.SollVorgabe = station.Mindestvorlauf;
}

void TSAKombiPufferFWWstation::rechneBedarf(const TSimZeit& zeit) {
  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);
  m_schritt.Station.Vorlauftemperatur = m_schritt.Speicher.TWWVorlauf;
  FWstation->rechne(zeit, &m_schritt.Station);
}

// The solar heat counts against the return the circuit was handed: the
// store's from its previous step.
double TSAKombiPufferFWWstation::rechneSolarkreis(const TSimZeit& zeit) {
  const TSpeicher03Schritt& s = m_schritt.Speicher;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  kreis.TRaum = m_parameter.Umgebungstemperatur;
  kreis.TReferenz = s.TKollEinAus;
  kreis.TRuecklauf = s.TBelRuecklauf;
  kreis.Gesperrt = s.KollAbschalten;
  Solarkreis->rechne(zeit, &kreis);
  return s.TBelRuecklauf;
}

void TSAKombiPufferFWWstation::bucheErgebnisse(const TSimZeit& zeit, double solar) {
  const TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  const TKesselSchritt& k = m_schritt.Kessel;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, kreis.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = m_schritt.Station.Primaerstrom > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = kreis.Massenstrom > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
