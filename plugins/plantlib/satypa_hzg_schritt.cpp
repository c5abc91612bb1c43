// The steps of the type-A system with space heating: the minute step of the
// year loop and the hour of the hourly run. Each hands values from
// component to component through the exchange records in the fixed order
// weather, heat demand, heating circuit, consumer, collector field, buffer,
// store, boiler, then computes the eleven results.
#include "foundation/anlagen/kurzbilanz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa_hzg.h"

void TSAtypA_Hzg::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;
  const bool vorrang = m_parameter.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  const TKesseldienst alt = HeizkreiseMinutenschritt(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel,
                                                     speicher.NachheizungEin != 0, vorrang, zeit);
  const bool versorgtSpeicher = alt.Speicher, versorgtHeizung = alt.Heizung;
  const double ms = versorgtSpeicher ? m_zusatzkreis.Massenstrom : 0.0;
  const double mh = versorgtHeizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  SetzeFeldeingaben(feld, speicher, puffer, verbraucher.Solltemperatur);
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the tanks and the boiler need not compute it.
  if (FeinschrittAngefordert()) return;

  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = 0.0;
  puffer.SolarVorlauf = feld.TVorlaufHzg;
  puffer.SolarMassenstrom = feld.MassenstromHzg;
  puffer.NHVorlauf = 0.0;
  puffer.NHMassenstrom = 0.0;
  SetzePufferzapfung(puffer, heizkreis, versorgtHeizung);
  m_puffer->rechne(zeit, &puffer);
  const double pufferAustritt = puffer.WWAustrittGemischt;  // the heating return on its way to the boiler

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlaufWW;
  speicher.SolarMassenstrom = feld.MassenstromWW;
  speicher.NHVorlauf = kessel.TVorlauf;
  speicher.NHMassenstrom = ms;
  m_speicher->rechne(zeit, &speicher);

  // What store and heating ask of the boiler now decides the next step.
  const TKesseldienst neu = Kesselanfrage(speicher.NachheizungEin != 0, heizkreis, vorrang);
  const TKesselwaerme kesselwaerme =
      BedieneKessel(kessel, alt, neu, ms, mh, speicher, pufferAustritt, heizkreis, s.Heizbedarf.Bedarf > 0.0);
  const double kw = kesselwaerme.WW, kh = kesselwaerme.Hzg;
  m_kessel->rechne(zeit, &kessel);

  const double heizwert = Einsparungsheizwert(Systemdatenblock(), m_brennstoff);
  const double sw = feld.LeistungWW;
  const double sh = puffer.WWWaerme;
  setzeErgebnisse({sw, sh, kw, kh, speicher.Heizstableistung, feld.Einstrahlung}, heizwert);
  m_ergrecs[ErgZusatz]->Wert = kessel.Brennerwaerme + speicher.Heizstableistung;
  meldeSchrittzeiten(zeit, sw != 0.0 || feld.LeistungHzg != 0.0);
}

// The hour differs from the minute step: the components' hourly models;
// the heat each tank took from the collector loop is its solar heat (what
// it refused goes back to the field for the next hour); the boiler offers a
// power, the store answers what it took, the heating what the buffer did
// not cover; the savings always count on the lower heating value.
void TSAtypA_Hzg::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());
  HeizungsStunde(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel.Betriebstag != 0, puffer.WWAustritt,
                 zeit);

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  FeldStunde(*m_kollektorfeld, feld, speicher, puffer, verbraucher.Solltemperatur, zeit);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, {feld.LeistungWW, feld.TVorlaufWW, feld.TRuecklaufWW, feld.MassenstromWW}, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double sw = speicher.SolarLeistung;
  const double kw = speicher.NHLeistung;

  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = verbraucher.Solltemperatur;
  SetzeSpeicherStunde(puffer, {feld.LeistungHzg, feld.TVorlaufHzg, feld.TRuecklaufHzg, feld.MassenstromHzg}, kessel);
  SetzePufferzapfung(puffer, heizkreis, true);
  m_puffer->kurzrechne(zeit, &puffer);
  const double sh = puffer.WWWaerme;
  const double kh = s.Heizbedarf.Bedarf - sh;

  KesselStunde(*m_kessel, kessel, s.Heizbedarf.Bedarf > 0.0, speicher.NHRuecklauf, kw + kh, zeit);

  setzeErgebnisse({sw, sh, kw, kh, 0.0, feld.Einstrahlung}, m_brennstoff.Heizwert);
  feld.LeistungWW -= sw;
  feld.LeistungHzg -= puffer.SolarLeistung;

  meldeSchrittzeiten(zeit, sw != 0.0 || puffer.SolarLeistung != 0.0);
  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, sw + sh, sw, kw + kh, kw}, nullptr, nullptr);
}
