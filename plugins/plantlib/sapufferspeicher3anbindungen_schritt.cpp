// The step of the buffer-store system with three connections: weather, heat
// demand, solar circuit, station, circulation exchanger and heating circuit
// on the boiler store's supply, the solar store on their returns, the boiler
// store on what leaves the solar store, the boiler on the boiler store's
// demand, then the ten results.
#include <algorithm>
#include <exception>

#include "plugins/basis/mischtemperatur.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"

namespace {

constexpr double cpWasser = 4180.0;         // [J/(kg K)]
constexpr double ZapfungSchwelle = 1e-11;  // the station draws above this [kg/s]

}  // namespace

void TSAPufferspeicher3anbindungen::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig3() || !anlagenregelung) return;
  try {
    minutenschritt3(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAPufferspeicher3anbindungen::minutenschritt3(const TSimZeit& zeit) {
  TSpeicher03Schritt& s = m_schritt.Speicher;  // the solar store
  TSpeicher03Schritt& p = m_schritt3.Kesselspeicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The solar circuit reads nothing of this step's consumers, so it runs
  // first: a pass it asks to refine is thrown away before they are computed.
  double kollektorruecklauf = 0.0;
  if (!rechneSolarkreis(zeit, kollektorruecklauf)) return;
  const bool pumpe = kreis.Massenstrom > 0.0;

  // Station, circulation exchanger and heating on the boiler store's top.
  const double versorgung = p.TWWVorlauf;
  TWWStationSchritt& station = m_schritt.Station;
  station.Vorlauftemperatur = versorgung;
  FWstation->rechne(zeit, &station);

  TexternerWTSchritt& wt = m_schritt3.Zirkulation;
  wt.WpPrimaer = 0.0;
  wt.WpSekundaer = station.Zirkulationsstrom * cpWasser;
  wt.SollTemp = ModusPrimaerstrom;
  wt.TPrimEin = versorgung;
  wt.TSekEin = station.ZirkRuecklauf;
  wt.TSekAus = station.ZirkVorlauf;
  WT_zirk->rechne(zeit, &wt);
  const double mZirk = wt.WpPrimaer / cpWasser;

  // Hot-water priority holds the heating back while the boiler store
  // reheats and the station draws: the solar store never reheats.
  const bool gesperrt = m_parameter.WWVorrang != 0 && p.NHEin != 0 && station.Primaerstrom > 0.0;
  const double heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, m_schritt.Heizkreis, m_schritt.Heizbedarf, versorgung, gesperrt, zeit);
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;

  // The solar store takes every return: the station's and the circulation
  // exchanger's through its hot-water connections, the heating's through
  // its heating connections.
  const double mWW = station.Primaerstrom;
  s.TUmgebung = raum;
  s.mBel = kreis.Massenstrom;
  s.TBelVorlauf = kreis.TVorlaufKorrigiert;
  s.mHzg = h.MassenstromHT + h.MassenstromNT;
  s.THzgRuecklauf = heizungsruecklauf;
  s.mWW = mWW + mZirk;
  s.TWWRuecklauf = Mischung::Mischtemperatur(station.Ruecklauftemperatur, mWW, wt.TPrimAus, mZirk);
  pufferspeicher->rechne(zeit, &s);
  bucheKorrekturinhalt();

  // What leaves the solar store enters the boiler store, which the boiler
  // loads once it was asked for heat and runs.
  p.TUmgebung = raum;
  p.mWW = mWW + s.mHzg + mZirk;
  p.TWWRuecklauf = Kesselspeicherzulauf(s.TWWVorlauf, mWW, s.THzgVorlauf, s.mHzg, s.TWWVorlauf, mZirk);
  p.TNHVorlauf = k.TVorlauf;
  k.Volumenstrom = k.Betriebstag != 0 && m_schritt.Kesselanforderung != 0 ? m_kesselmassenstrom : 0.0;
  p.mNH = k.Volumenstrom;
  p.SollVorgabe = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (mWW > ZapfungSchwelle) p.SollVorgabe = std::max(p.SollVorgabe, station.Mindestvorlauf);
  KesselPufferSpeicher->rechne(zeit, &p);

  // The boiler on the boiler store's own demand.
  const bool heizbedarf = m_schritt.Heizbedarf.Bedarf > 0.0;
  k.Solltemperatur = p.SollNH;
  k.TRuecklauf = p.TNHRuecklauf;
  k.Anforderung = p.NHEin;
  k.Heiztag = heizbedarf ? 1 : 0;
  m_schritt.Kesselanforderung = k.Anforderung;
  kessel->rechne(zeit, &k);

  // The solar heat is what the consumers drew from the solar store.
  const double solarHzg = cpWasser * s.mHzg * (s.THzgVorlauf - s.THzgRuecklauf);
  const double solarTWW = cpWasser * mWW * (s.TWWVorlauf - station.Ruecklauftemperatur);
  const double solarZirk = cpWasser * mZirk * (s.TWWVorlauf - wt.TPrimAus);
  const double solar = solarHzg + solarTWW + solarZirk;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, kreis.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad},
                        {Puffer3ErgSolar, Puffer3ErgZusatz});
  m_ergrecs[Puffer3ErgSK]->Wert = (kreis.TVorlauf - kollektorruecklauf) * kreis.Massenstrom * cpWasser;
  m_ergrecs[Puffer3ErgSolarHzg]->Wert = solarHzg;
  m_ergrecs[Puffer3ErgSolarTWW]->Wert = solarTWW;
  m_ergrecs[Puffer3ErgSolarZirk]->Wert = solarZirk;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = pumpe ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = mWW > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = pumpe ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
