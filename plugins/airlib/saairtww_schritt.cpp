// The minute step of the air system with hot water: the weather, the
// draw, the mode, the air loop with the heat exchanger, the store, the
// building, the boiler and the fourteen results.
#include <cmath>
#include <exception>

#include "foundation/komponenten/satz.h"
#include "plugins/airlib/luftanlagetww.h"
#include "plugins/plantlib/satypa.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAAirTWW::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAAirTWW::minutenschritt(const TSimZeit& zeit) {
  rechneWetter(zeit);
  VerbraucherMinutenschritt(*Warmwasserverbraucher, m_ww.Verbraucher, m_ww.Speicher, m_schritt.Kessel,
                            m_parameter.Umgebungstemperatur, zeit);
  const bool heizen = pruefeHeizbetrieb(zeit);
  rechneLuftkreis(heizen, zeit);
  rechneSpeicher(zeit);
  rechneGebaeude(heizen, zeit);
  rechneKessel(zeit);

  const Luftkreiszustand& z = m_schritt.Luft;
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = z.VAus > 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = z.VAus > 0.0 ? zeit.Schritt : 0.0;
  TStdSA::rechne(zeit, &Schrittwerte);
  setzeErgebnisse(heizen);
}

// The building takes the air while it asks for heat (its ventilated rooms
// against the circuit's limits) and the air leaving the collectors in the
// last step stood above the fan's switch-off difference.
bool TSAAirTWW::pruefeHeizbetrieb(const TSimZeit& zeit) {
  Luftkreiszustand& z = m_schritt.Luft;
  z.TAussen = aussentemperatur();
  z.TRaum = m_schritt.Gebaeude.TZwangsbelueftet;
  z.TReferenz = bezugstemperatur();
  z.pEin = 101325.0;
  z.Bedarf = true;
  return heizbedarf(z.TRaum, zeit) && z.TAus - z.TReferenz > m_regelung.dTAusHeizung;
}

void TSAAirTWW::rechneLuftkreis(bool heizen, const TSimZeit& zeit) {
  Luftkreiszustand& z = m_schritt.Luft;
  TSatz luft(&z);
  if (heizen) {
    z.mitWT = false;
    z.dTEin = m_regelung.dTEinHeizung;
    z.dTAus = m_regelung.dTAusHeizung;
    setzeHeizungseinlass();
    SolarAirCircuit->rechne(zeit, &luft);
    rechneWaermetauscher(false, zeit);
    m_durchlaeufe = 1;
    return;
  }
  // Hot water: the loop is closed over the exchanger, whose outlet of the
  // last pass the circuit takes in; each pass starts the circuit from the
  // minute's state.
  z.mitWT = true;
  z.TReferenz = m_ww.Speicher.Kollektorbezugstemperatur;
  z.Bedarf = z.TReferenz < m_regelung.MaxSpeichertemperatur;
  z.dTEin = m_regelung.dTEinWarmwasser;
  z.dTAus = m_regelung.dTAusWarmwasser;
  for (m_durchlaeufe = 1;; ++m_durchlaeufe) {
    m_kreiszustand.Vorbereiten(zeit.Zaehler);
    z.TEin = m_ww.WT.TPrimAus;
    z.xEin = z.xAus;
    SolarAirCircuit->rechne(zeit, &luft);
    rechneWaermetauscher(true, zeit);
    if (m_durchlaeufe >= MaxDurchlaeufe || !(z.CAus > 0.0) ||
        std::fabs(m_ww.WT.TPrimAus - z.TEin) <= Durchlaufgenauigkeit)
      break;
  }
}

void TSAAirTWW::rechneWaermetauscher(bool aktiv, const TSimZeit& zeit) {
  const Luftkreiszustand& z = m_schritt.Luft;
  TexternerWTSchritt& w = m_ww.WT;
  const bool durchstroemt = aktiv && z.CAus > 0.0;
  w.WpPrimaer = durchstroemt ? kollektorluftKapazitaet() : 0.0;
  m_ww.Speicher.SolarMassenstrom = durchstroemt ? m_wasserstrom : 0.0;
  w.WpSekundaer = m_ww.Speicher.SolarMassenstrom * cpWasser;
  w.SollTemp = 0.0;
  w.TPrimEin = z.TAus;
  w.TSekEin = m_ww.Speicher.SolarRuecklaufKorrigiert;
  WT->rechne(zeit, &w);
}

// The exchanger's water enters the store's lower coil; the boiler's water
// its upper coil while the boiler has its day and the store asks for heat.
void TSAAirTWW::rechneSpeicher(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& s = m_ww.Speicher;
  const TKesselSchritt& k = m_schritt.Kessel;
  UebernimmVerbrauchereingaben(m_ww.Verbraucher, m_parameter.Umgebungstemperatur, s);
  s.SolarVorlauf = s.SolarMassenstrom > 0.0 ? m_ww.WT.TSekAus : s.SolarRuecklaufKorrigiert;
  const bool nachheizen = k.Betriebstag != 0 && s.NHAnforderung > 0.0;
  s.NHVorlauf = nachheizen ? k.TVorlauf : 0.0;
  s.NHMassenstrom = nachheizen ? m_ladestrom : 0.0;
  WWspbiv->rechne(zeit, &s);
}

void TSAAirTWW::rechneGebaeude(bool heizen, const TSimZeit& zeit) {
  const Luftkreiszustand& z = m_schritt.Luft;
  Gebaeudeschritt& g = m_schritt.Gebaeude;
  g.TAussen = aussentemperatur();
  g.TLuko = z.TAus;
  g.LukoVolumenstrom = heizen ? z.VAus / 3600.0 : 0.0;
  g.LukoKapazitaetsstrom = heizen ? kollektorluftKapazitaet() : 0.0;
  g.Umluftvolumenstrom = heizen && m_umluft ? z.VEin / 3600.0 : 0.0;
  g.THeizwasser = m_schritt.Kessel.TVorlauf;
  Building->rechne(zeit, &g);
}

// The boiler serves the store and, in its heating season, the building's
// heating: the higher of both flow temperatures, both flows, and the
// flow-weighted return.
void TSAAirTWW::rechneKessel(const TSimZeit& zeit) {
  const TWWSpeicherRechendaten& s = m_ww.Speicher;
  const Gebaeudeschritt& g = m_schritt.Gebaeude;
  TKesselSchritt& k = m_schritt.Kessel;
  k.Heiztag = heiztag(zeit) ? 1 : 0;
  double soll = s.NHAnforderung, ruecklauf = s.NHRuecklauf, strom = s.NHMassenstrom;
  if (g.Heizperiode != 0 && g.THeizkurve > soll) soll = g.THeizkurve;
  const double gesamt = strom + g.Heizwasserstrom;
  if (gesamt > 0.0) ruecklauf = (strom * ruecklauf + g.Heizwasserstrom * g.THeizwasserRuecklauf) / gesamt;
  k.Solltemperatur = soll;
  k.TRuecklauf = ruecklauf;
  k.Volumenstrom = gesamt;
  k.Anforderung = soll > 0.0 ? 1 : 0;
  kessel->rechne(zeit, &k);
}

// In heating the building's collector heat, in hot water the air's gain;
// outside the building's heating season only the hot water saves fuel.
void TSAAirTWW::setzeErgebnisse(bool heizen) {
  TErgrecListe& e = m_ergrecs;
  const Gebaeudeschritt& g = m_schritt.Gebaeude;
  const TWWSpeicherRechendaten& s = m_ww.Speicher;
  const double qh = heizen ? aktuell(m_eLuko) : 0.0;
  const double qw = heizen ? 0.0 : aktuell(m_dhLuft);
  const double q = qh + qw;
  const bool heizperiode = g.Heizperiode != 0;
  const double gespart = heizperiode ? q : qw;
  e[ErgTLuft]->Wert = g.TLuko;
  e[ErgSolarHzg]->Wert = qh;
  e[ErgSolarWW]->Wert = qw;
  setzeEinsparung(gespart);
  e[ErgNutzungsgrad]->Wert = q;
  e[ErgNutzungsgrad]->Wert2 = aktuell(m_gBezug);
  e[ErgDeckung]->Wert = gespart;
  e[ErgDeckung]->Wert2 = gespart + kesselwaerme();
  e[ErgSolar]->Wert = q;
  e[ErgLufthzg]->Wert = qh;
  e[ErgZusatz]->Wert = kesselwaerme();
  e[ErgKesselHzg]->Wert = (g.THeizwasser - g.THeizwasserRuecklauf) * g.Heizwasserstrom * cpWasser;
  e[ErgKesselSpeicher]->Wert = (s.NHVorlauf - s.NHRuecklauf) * s.NHMassenstrom * cpWasser;
  e[ErgDeckungWW]->Wert = qw;
  e[ErgDeckungWW]->Wert2 = m_ww.Verbraucher.Bedarfsleistung;
  e[ErgDeckungHzg]->Wert = heizperiode ? qh : 0.0;
  e[ErgDeckungHzg]->Wert2 = e[ErgKesselHzg]->Wert + qh;
}
