// The step of the buffer-store system with system controller: weather,
// heat demand, solar circuit, station, heating circuit, store, then the
// controller's decision for the boiler and the six results.
#include <exception>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAPufferspeicher::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig() || !anlagenregelung) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

// The heating circuit on the store's heating supply; while hot water has
// priority, the store reheats and the station draws, the circuit gets no
// heat and the store no heating return.
void TSAPufferspeicher::rechneHeizkreis(const TSimZeit& zeit, double& ruecklauf) {
  const TSpeicher03Schritt& s = m_schritt.Speicher;
  const bool gesperrt = m_parameter.WWVorrang != 0 && s.NHEin != 0 && m_schritt.Station.Primaerstrom > 0.0;
  ruecklauf = RechnePufferheizkreis(*heizkreis, m_schritt.Heizkreis, m_schritt.Heizbedarf, s.THzgVorlauf, gesperrt, zeit);
}

// The circuit on the store's collector sensors and its return of the
// previous step, limited by the controller.
bool TSAPufferspeicher::rechneSolarkreis(const TSimZeit& zeit, double& kollektorruecklauf) {
  const TSpeicher03Schritt& s = m_schritt.Speicher;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  kreis.TRaum = m_parameter.Umgebungstemperatur;
  kreis.TReferenz = s.TKollEinAus;
  kreis.TRuecklauf = s.TBelRuecklauf;
  kreis.Gesperrt = s.KollAbschalten;
  kreis.TOben = anlagenregelung->grenztemperatur(kreis.TVorlauf, s.TKollEinAus, s.TKollEinAus);
  kollektorruecklauf = kreis.TRuecklauf;
  Solarkreis->rechne(zeit, &kreis);
  return !FeinschrittAngefordert();
}

void TSAPufferspeicher::minutenschritt(const TSimZeit& zeit) {
  TSpeicher03Schritt& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  Tanlagenregelung& regelung = *anlagenregelung;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The solar circuit reads nothing of this step's station and heating
  // circuit, so it runs first: a pass it asks to refine is thrown away
  // before they are computed.
  double kollektorruecklauf = 0.0;
  if (!rechneSolarkreis(zeit, kollektorruecklauf)) return;
  const bool pumpe = kreis.Massenstrom > 0.0;

  TWWStationSchritt& station = m_schritt.Station;
  station.Vorlauftemperatur = s.TWWVorlauf;
  FWstation->rechne(zeit, &station);

  double heizungsruecklauf = 0.0;
  rechneHeizkreis(zeit, heizungsruecklauf);

  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  s.TUmgebung = raum;
  s.mBel = kreis.Massenstrom;
  s.TBelVorlauf = kreis.TVorlaufKorrigiert;
  s.mHzg = h.MassenstromHT + h.MassenstromNT;
  s.THzgRuecklauf = heizungsruecklauf;
  s.mWW = station.Primaerstrom;
  s.TWWRuecklauf = station.Ruecklauftemperatur;
  s.TNHVorlauf = k.TVorlauf;
  // The boiler loads the store only once it was asked for heat and runs.
  k.Volumenstrom = k.Betriebstag != 0 && m_schritt.Kesselanforderung != 0 ? m_kesselmassenstrom : 0.0;
  s.mNH = k.Volumenstrom;
  s.SollVorgabe = k.Solltemperatur;
  pufferspeicher->rechne(zeit, &s);

  // The controller's decision on the hour's averaged outdoor temperature.
  k.TRuecklauf = s.TNHRuecklauf;
  const double aussen = m_mittel[static_cast<size_t>(zeit.MinuteDesJahres / 60) % StundenImJahr];
  const bool heizbedarf = m_schritt.Heizbedarf.Bedarf > 0.0;
  const bool anforderung = regelung.kesselAnforderung(zeit, m_schritt.Kesselanforderung != 0, s.TNHAus, s.TNHEin,
                                                      pumpe, heizbedarf, aussen, s.THzgEin);
  k.Heiztag = heizbedarf ? 1 : 0;
  k.Anforderung = anforderung ? 1 : 0;
  k.Solltemperatur = regelung.kesselSolltemperatur(zeit, aussen, s.THzgEin, s.TNHEin);
  // The generator loads the hot-water zone whenever hot water asks or the
  // heating does not, the heating zone otherwise.
  s.NHOben = !(regelung.heizAnforderung(heizbedarf, aussen, s.THzgEin) &&
               !regelung.nachheizAnforderung(zeit, anforderung, s.TNHEin, s.TNHAus, pumpe))
                 ? 1
                 : 0;
  m_schritt.Kesselanforderung = k.Anforderung;
  kessel->rechne(zeit, &k);

  const double solar = (kreis.TVorlauf - kollektorruecklauf) * kreis.Massenstrom * cpWasser;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, kreis.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = station.Primaerstrom > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = pumpe ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
