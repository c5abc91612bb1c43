// The steps of the type-B system with space heating: the minute step of the
// year loop with the store exchange, legionella protection and the boiler's
// service of standby store and heating circuits, and the hour of the hourly
// run. Each hands values through the exchange records in the fixed order
// weather, heat demand, heating circuit, consumer, collector field, buffer,
// solar store, standby store, boiler, then computes the eleven results.
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypb.h"
#include "plugins/plantlib/satypb_hzg.h"

void TSAtypB_Hzg::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const TSAtypB_Hzgdata& p = m_parameter;
  const double raum = p.Umgebungstemperatur;
  const bool vorrang = p.Warmwasservorrang != 0;

  // The exchange and the protection decide on the previous step's
  // temperatures.
  const TUmschichtzustand umschichtung{s.UmschichtungAktiv, s.Umschichtstrom, s.Legionellen};
  PruefeUmschichtungUndLegionellen(p, zeit, bereitschaft.WWAustritt, solar.WWAustrittGemischt,
                                   solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  m_heizwaerme->rechne(zeit, &s.Heizbedarf);

  // Boiler heat reaches the standby store and the heating only when the
  // boiler was asked for heat in the previous step; then whoever asked then
  // gets it, the heating not while hot water has priority and the store asks.
  const TKesseldienst alt =
      kessel.Anforderung != 0 ? Kesselanfrage(bereitschaft.NachheizungEin != 0, heizkreis, vorrang) : TKesseldienst{};
  const bool versorgtSpeicher = alt.Speicher, versorgtHeizung = alt.Heizung;
  s.WarmwasserFordert = versorgtSpeicher ? 1 : 0;
  s.HeizungFordert = versorgtHeizung ? 1 : 0;

  heizkreis.Bedarf = s.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = s.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = versorgtHeizung ? kessel.TVorlauf : 0.0;
  m_heizkreis->rechne(zeit, &heizkreis);
  const double ms = versorgtSpeicher ? m_kesselAuslegung.Volumenstrom : 0.0;
  const double mh = versorgtHeizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;
  s.Warmwasserstrom = ms;
  s.Heizungsstrom = mh;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, bereitschaft, kessel, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  SetzeFeldeingaben(feld, solar, puffer, 0.0);
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stores and the boiler need not compute it.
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

  // The protection circulates the whole group.
  if (s.Legionellen.PhaseLaeuft) s.Umschichtstrom = m_umschichtstrom;
  const double umschicht = s.Umschichtstrom;
  solar.Umgebungstemperatur = raum;
  solar.SolarVorlauf = feld.TVorlaufWW;
  solar.SolarMassenstrom = feld.MassenstromWW;
  SetzeSolarspeicherZapfung(solar, verbraucher.Zapfstrom, verbraucher.Kaltwassertemperatur, umschicht,
                            bereitschaft.WWAustrittGemischt);
  m_solarspeicher->rechne(zeit, &solar);

  SetzeBereitschaftsspeicherSchritt(bereitschaft, raum, verbraucher, umschicht, solar, s.Legionellen.PhaseLaeuft,
                                    p.Legionellen.Schutztemperatur);
  bereitschaft.NHVorlauf = kessel.TVorlauf;
  bereitschaft.NHMassenstrom = ms;
  bereitschaft.NHLeistung = 0.0;
  m_bereitschaftsspeicher->rechne(zeit, &bereitschaft);

  // What store and heating ask of the boiler now decides the next step.
  const TKesseldienst neu = Kesselanfrage(bereitschaft.NachheizungEin != 0, heizkreis, vorrang);
  const TKesselwaerme kesselwaerme =
      BedieneKessel(kessel, alt, neu, ms, mh, bereitschaft, pufferAustritt, heizkreis, s.Heizbedarf.Bedarf > 0.0);
  const double kw = kesselwaerme.WW, kh = kesselwaerme.Hzg;
  m_kessel->rechne(zeit, &kessel);

  PruefeLegionellenphasenEnde(p, zeit, solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);

  const double heizwert = Einsparungsheizwert(Systemdatenblock(), m_brennstoff);
  setzeErgebnisse({solar.WWWaerme, puffer.WWWaerme, kw, kh, bereitschaft.Heizstableistung, feld.Einstrahlung},
                  heizwert);

  meldeSchrittzeiten(zeit, feld.LeistungWW != 0.0 || feld.LeistungHzg != 0.0);
}

void TSAtypB_Hzg::setzeErgebnisse(const THeizungswaermen& w, double heizwert) {
  THeizungsanlage::setzeErgebnisse(w, heizwert);
  m_ergrecs[ErgZusatz]->Wert = m_schritt.Kessel.Brennerwaerme + w.Elektrisch;
}

// The hour: no exchange, no protection, no demand flags and no operating
// times. Each store takes what it can of its exchanger's offer, the rest
// goes back to the field for the next hour; the boiler offers a power, the
// standby store answers what it took, the heating what the buffer did not
// cover; the savings count on the lower heating value.
void TSAtypB_Hzg::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());
  HeizungsStunde(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel.Betriebstag != 0, puffer.WWAustritt,
                 zeit);

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, bereitschaft, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  FeldStunde(*m_kollektorfeld, feld, solar, puffer, 0.0, zeit);

  UebernimmVerbrauchereingaben(verbraucher, raum, solar);
  solar.WWSolltemperatur = 0.0;
  solar.ZirkRuecklauf = 0.0;
  solar.ZirkMassenstrom = 0.0;
  SetzeSpeicherStunde(solar, {feld.LeistungWW, feld.TVorlaufWW, feld.TRuecklaufWW, feld.MassenstromWW},
                      TKesselSchritt{});
  m_solarspeicher->kurzrechne(zeit, &solar);
  feld.LeistungWW -= solar.SolarLeistung;
  const double sw = solar.WWWaerme;

  UebernimmVerbrauchereingaben(verbraucher, raum, bereitschaft);
  bereitschaft.Kaltwassertemperatur = solar.WWAustritt;
  SetzeSpeicherStunde(bereitschaft, {0.0, 0.0, 0.0, 0.0}, kessel);
  m_bereitschaftsspeicher->kurzrechne(zeit, &bereitschaft);
  const double kw = bereitschaft.NHLeistung;

  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = verbraucher.Solltemperatur;
  SetzeSpeicherStunde(puffer, {feld.LeistungHzg, feld.TVorlaufHzg, feld.TRuecklaufHzg, feld.MassenstromHzg}, kessel);
  SetzePufferzapfung(puffer, heizkreis, true);
  m_puffer->kurzrechne(zeit, &puffer);
  feld.LeistungHzg -= puffer.SolarLeistung;
  const double sh = puffer.WWWaerme;
  const double kh = s.Heizbedarf.Bedarf - sh;

  KesselStunde(*m_kessel, kessel, s.Heizbedarf.Bedarf > 0.0, bereitschaft.NHRuecklauf, kw + kh, zeit);

  setzeErgebnisse({sw, sh, kw, kh, 0.0, feld.Einstrahlung}, m_brennstoff.Heizwert);

  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, sw + sh, sw, kw + kh, kw}, m_wwVorgabe, m_wwLieferung);
}
