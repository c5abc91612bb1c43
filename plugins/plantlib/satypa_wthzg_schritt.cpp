// The steps of the type-A system with space heating through a heat
// exchanger: the minute step of the year loop and the hour of the hourly
// run. Each hands values from component to component through the exchange
// records, the minute step in the fixed order weather, consumer, collector
// field, heat demand, heating circuit, buffer, store, boiler, the hour in
// the order weather, heat demand, heating circuit, consumer, collector
// field, store, buffer, boiler; then each computes the eleven results.
#include <algorithm>

#include "foundation/anlagen/kurzbilanz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_wthzg.h"

namespace {

// The heating exchanger's secondary outlet aims at this temperature [°C].
constexpr double PufferZiel = 50.0;

// The catalogue buffer as the field sees its heating side: the switching
// sensor, the corrected return, the flow temperature it was last handed
// and whether it may be charged (not while too hot).
TWWSpeicherRechendaten pufferseite(const OrvatSpeicherdaten& puffer) {
  TWWSpeicherRechendaten seite{};
  seite.Kollektorbezugstemperatur = puffer.TKollEinAus;
  seite.SolarRuecklaufKorrigiert = puffer.TKollRuecklauf;
  seite.SolarVorlauf = puffer.TKollVorlauf;
  seite.KollektorladungErlaubt = puffer.KollUebertemperatur == 0 ? 1 : 0;
  return seite;
}

// The return on its way to the boiler: the buffer's outlet while the
// return passes it, else the circuits' own.
double ruecklaufZumKessel(const OrvatSpeicherdaten& puffer, double ruecklauf) {
  return puffer.mEntR > 0.0 ? puffer.TEntRAustritt : ruecklauf;
}

}  // namespace

void TSAtypA_WTHzg::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  OrvatSpeicherdaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;
  const bool vorrang = m_parameter.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  SetzeFeldeingaben(feld, speicher, pufferseite(puffer), verbraucher.Solltemperatur);
  feld.TZielHzg = PufferZiel;
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the heating, which neither reads nor gives anything the
  // consumer and the field see in this step, the tanks and the boiler need
  // not compute it.
  if (FeinschrittAngefordert()) return;

  const TKesseldienst alt = HeizkreiseMinutenschritt(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel,
                                                     speicher.NachheizungEin != 0, vorrang, zeit);
  const double ruecklauf = Heizungsruecklauf(heizkreis);
  const double ms = alt.Speicher ? m_zusatzkreis.Massenstrom : 0.0;
  const double mh = alt.Heizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;

  pufferschritt(zeit, feld.TVorlaufHzg, feld.MassenstromHzg, mh, ruecklauf);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlaufWW;
  speicher.SolarMassenstrom = feld.MassenstromWW;
  speicher.NHVorlauf = kessel.TVorlauf;
  speicher.NHMassenstrom = ms;
  m_speicher->rechne(zeit, &speicher);

  // What store and heating ask of the boiler now decides the next step.
  const TKesseldienst neu = Kesselanfrage(speicher.NachheizungEin != 0, heizkreis, vorrang);
  const TKesselwaerme kesselwaerme = BedieneKessel(kessel, alt, neu, ms, mh, speicher,
                                                   ruecklaufZumKessel(puffer, ruecklauf), heizkreis,
                                                   s.Heizbedarf.Bedarf > 0.0);
  m_kessel->rechne(zeit, &kessel);

  const double heizwert = Einsparungsheizwert(Systemdatenblock(), m_brennstoff);
  const double sw = feld.LeistungWW;
  const double sh = puffer.QEntR;
  const double el = speicher.Heizstableistung;
  setzeErgebnisse({sw, sh, kesselwaerme.WW, kesselwaerme.Hzg, el, feld.Einstrahlung}, heizwert);
  m_ergrecs[ErgZusatz]->Wert = kessel.Brennerwaerme + el;
  meldeSchrittzeiten(zeit, sw != 0.0 || feld.LeistungHzg != 0.0);
}

// The buffer's inputs: the room and the heating exchanger's secondary side,
// no through-flow and no auxiliary heat; the heating return (`heizstrom`
// at `ruecklauf`) passes it only while both of its return sensors are at
// least as warm as the return, else nothing flows there.
void TSAtypA_WTHzg::pufferschritt(const TSimZeit& zeit, double vorlauf, double massenstrom, double heizstrom,
                                  double ruecklauf) {
  OrvatSpeicherdaten& puffer = m_schritt.Puffer;
  puffer.TUmgebung = m_parameter.TUmgebung;
  puffer.TKollVorlauf = vorlauf;
  puffer.mKoll = massenstrom;
  puffer.mEntAustritt = puffer.mEntMitte = puffer.mEntUnten = 0.0;
  puffer.mNH = 0.0;
  const bool fliesst = heizstrom > 0.0 && puffer.TEntREin >= ruecklauf && puffer.TEntRAus >= ruecklauf;
  puffer.mEntR = fliesst ? heizstrom : 0.0;
  puffer.TEntRRuecklauf = fliesst ? ruecklauf : 0.0;
  m_puffer->rechne(zeit, &puffer);
}

// The catalogue buffer has no hourly model: it steps the hour in passes of
// six minutes with the hour's heating-side collector flow, deciding before
// each pass whether the heating return passes it.
TSAtypA_WTHzg::TPufferstunde TSAtypA_WTHzg::pufferStunde(const TSimZeit& stunde, double vorlauf, double massenstrom) {
  constexpr int32_t Teilschritt = 6;  // [min]
  OrvatSpeicherdaten& puffer = m_schritt.Puffer;
  const Heizkreisschnittstelle& heizkreis = m_schritt.Heizkreis;
  TSimZeit zeit = stunde;
  zeit.Schritt = Teilschritt;
  TPufferstunde summe{};
  for (int32_t minute = 0; minute < stunde.Schritt; minute += Teilschritt) {
    pufferschritt(zeit, vorlauf, massenstrom, heizkreis.MassenstromHT + heizkreis.MassenstromNT,
                  Heizungsruecklauf(heizkreis));
    summe.Heizung += puffer.QEntR * Teilschritt / stunde.Schritt;
    summe.Solar += puffer.QKoll * Teilschritt / stunde.Schritt;
  }
  return summe;
}

// The hour runs the whole chain as the type-A system with space heating
// does: the heating circuits are offered the buffer's return outlet, or
// the boiler while it had its operating day; the catalogue buffer steps
// the hour in passes of six minutes; the boiler's hour serves the heat the store took and the
// heat demand the buffer did not cover. Collector heat a tank did not take
// goes back to the field for the next hour; the savings count on the lower
// heating value.
void TSAtypA_WTHzg::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  OrvatSpeicherdaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());
  HeizungsStunde(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel.Betriebstag != 0,
                 puffer.TEntRAustritt, zeit);

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  FeldStunde(*m_kollektorfeld, feld, speicher, pufferseite(puffer), verbraucher.Solltemperatur, zeit);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, {feld.LeistungWW, feld.TVorlaufWW, feld.TRuecklaufWW, feld.MassenstromWW}, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double sw = speicher.SolarLeistung;
  const double kw = speicher.NHLeistung;

  const double bedarf = s.Heizbedarf.Bedarf;
  const TPufferstunde pufferstunde = pufferStunde(zeit, feld.TVorlaufHzg, feld.MassenstromHzg);
  const double sh = std::clamp(pufferstunde.Heizung, 0.0, bedarf);
  const double kh = bedarf - sh;

  KesselStunde(*m_kessel, kessel, bedarf > 0.0, speicher.NHRuecklauf, kw + kh, zeit);

  setzeErgebnisse({sw, sh, kw, kh, 0.0, feld.Einstrahlung}, m_brennstoff.Heizwert);
  m_ergrecs[ErgZusatz]->Wert = kw + kh;
  const double pufferSolar = std::max(pufferstunde.Solar, 0.0);
  feld.LeistungWW -= sw;
  feld.LeistungHzg = std::max(feld.LeistungHzg - pufferSolar, 0.0);

  meldeSchrittzeiten(zeit, sw != 0.0 || pufferSolar != 0.0);
  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, sw + sh, sw, kw + kh, kw}, nullptr, nullptr);
}
