// The step of the buffer store with fresh-water station and boiler-fed
// heating: weather, heat demand, station on the store's top, the heating on
// the boiler's outlet, the solar circuit, the three-way valve in the
// heating return, the store, then the boiler on the mixed inlet, and the
// eight results.
#include <algorithm>

#include "plugins/basis/mischtemperatur.h"
#include "plugins/plantlib/sakombispeicherfwwstation.h"

namespace {

constexpr double cpWasser = 4180.0;     // [J/(kg K)]
constexpr double Bedarfsschwelle = 1e-9;  // the heating asks for heat above this [W]

}  // namespace

bool TSAKombispeicherFWWstation::PruefeSpeicherdurchlauf(bool offen, double ruecklauf, double ein, double aus,
                                                         double heizbedarf) {
  if (heizbedarf <= 0.0) return false;
  return offen ? ruecklauf < aus : ein > ruecklauf;
}

void TSAKombispeicherFWWstation::setzeSchrittsaetzeZurueck() {
  TSAKombiPufferFWWstation::setzeSchrittsaetzeZurueck();
  m_durchSpeicher = false;
}

// Every input the step reads of the store and the boiler is what they left
// in their previous step.
void TSAKombispeicherFWWstation::minutenschritt(const TSimZeit& zeit) {
  TSpeicher03Schritt& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  const double raum = m_parameter.Umgebungstemperatur;

  rechneBedarf(zeit);
  const double heizbedarf = m_schritt.Heizbedarf.Bedarf;
  const TWWStationSchritt& station = m_schritt.Station;

  // The boiler's outlet supplies the heating; with hot-water priority the
  // heating waits while the station draws and the store reheats.
  const bool gesperrt = m_parameter.WWVorrang != 0 && s.NHEin != 0 && station.Primaerstrom > 0.0;
  Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  const double ruecklauf = RechnePufferheizkreis(*heizkreis, h, m_schritt.Heizbedarf, k.TVorlauf, gesperrt, zeit);
  const double heizstrom = h.MassenstromHT + h.MassenstromNT;
  const double heizungssoll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);

  // The circuit stops at the boiler temperature the store asked for.
  kreis.TOben = s.SollNH2;
  const double kollektorruecklauf = rechneSolarkreis(zeit);
  if (FeinschrittAngefordert()) return;

  m_durchSpeicher = PruefeSpeicherdurchlauf(m_durchSpeicher, ruecklauf, s.THzgEin, s.THzgAus, heizbedarf);

  // The boiler loads the store while the store asked for it in its last
  // step, and only once it runs; it carries the heating's flow on demand.
  const bool nachheizung = s.NHEin != 0;
  k.Volumenstrom = (nachheizung ? m_lademassenstrom : 0.0) + (heizbedarf > Bedarfsschwelle ? heizstrom : 0.0);
  const double laden = k.Betriebstag != 0 && nachheizung ? m_lademassenstrom : 0.0;

  s.TUmgebung = raum;
  s.mBel = kreis.Massenstrom;
  s.TBelVorlauf = kreis.TVorlaufKorrigiert;
  s.mHzg = m_durchSpeicher ? heizstrom : 0.0;
  s.THzgRuecklauf = ruecklauf;
  s.mWW = station.Primaerstrom;
  s.TWWRuecklauf = station.Ruecklauftemperatur;
  s.TNHVorlauf = k.TVorlauf;
  s.mNH = laden;
  s.SollUnten = heizungssoll;
  s.SollVorgabe = station.Primaerstrom > PufferZapfschwelle ? std::max(heizungssoll, station.Mindestvorlauf) : heizungssoll;
  pufferspeicher->rechne(zeit, &s);
  bucheKorrekturinhalt();

  // The boiler takes the heating return as the store hands it on, or past
  // the store, with the store's loading return.
  const double heizungseintritt = m_durchSpeicher ? s.THzgVorlauf : ruecklauf;
  k.Anforderung = laden > 0.0 || heizbedarf > 0.0 ? 1 : 0;
  k.Heiztag = heizbedarf > 0.0 ? 1 : 0;
  k.TRuecklauf = Mischung::Mischtemperatur(heizungseintritt, heizstrom, s.TNHRuecklauf, laden);
  // The store's flow temperature only while it asks for heat (its last one
  // stays in the record).
  k.Solltemperatur = std::max(s.NHEin != 0 ? s.SollNH : 0.0, heizungssoll);
  kessel->rechne(zeit, &k);

  // What the boiler loop gave the store, as the store counts it, and the
  // rest of the boiler's heat, which went to the heating.
  m_ergrecs[KombispeicherErgKesselSpeicher]->Wert = s.QNH;
  m_ergrecs[KombispeicherErgKesselHzg]->Wert = k.Brennerwaerme - s.QNH;
  bucheErgebnisse(zeit, (kreis.TVorlauf - kollektorruecklauf) * kreis.Massenstrom * cpWasser);
}
