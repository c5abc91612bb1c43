// The steps of the two-store systems: the minute step of the year loop
// with the store exchange and legionella protection, and the hour of the
// hourly run, in the fixed order weather, consumer, collector side, solar
// store, standby store, boiler; then the collector field's part of them.
#include <exception>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypb.h"

void TSAtypBBasis::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypBBasis::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TKesselSchritt& kessel = s.Kessel;
  const TSAtypBdata& p = m_parameter;
  const double raum = p.Umgebungstemperatur;

  // The exchange and the protection decide on the previous step's
  // temperatures.
  const TUmschichtzustand umschichtung{s.UmschichtungAktiv, s.Umschichtstrom, s.Legionellen};
  PruefeUmschichtungUndLegionellen(p, zeit, bereitschaft.WWAustritt, solar.WWAustrittGemischt,
                                   solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);
  const TLegionellenzustand& leg = s.Legionellen;

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, bereitschaft, kessel, raum, zeit);

  double vorlauf = 0.0, massenstrom = 0.0;
  const TKollektorseite kollektor =
      kollektorMinutenschritt(zeit, solar, raum, verbraucher.Solltemperatur, vorlauf, massenstrom);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stores and the boiler need not compute it.
  if (FeinschrittAngefordert()) return;

  // The protection circulates the whole group.
  if (leg.PhaseLaeuft) s.Umschichtstrom = m_umschichtstrom;
  const double umschicht = s.Umschichtstrom;

  // The solar store: cold water and the standby store's top water mixed at
  // its bottom.
  solar.Umgebungstemperatur = raum;
  solar.SolarVorlauf = vorlauf;
  solar.SolarMassenstrom = massenstrom;
  SetzeSolarspeicherZapfung(solar, verbraucher.Zapfstrom, verbraucher.Kaltwassertemperatur, umschicht,
                            bereitschaft.WWAustrittGemischt);
  m_solarspeicher->rechne(zeit, &solar);

  // The standby store: the boiler at its exchanger.
  SetzeBereitschaftsspeicherSchritt(bereitschaft, raum, verbraucher, umschicht, solar, leg.PhaseLaeuft,
                                    p.Legionellen.Schutztemperatur);
  bereitschaft.NHLeistung = kessel.Waerme;
  SpeicherUndKesselMinutenschritt(*m_bereitschaftsspeicher, bereitschaft, *m_kessel, kessel,
                                  m_kesselAuslegung.Volumenstrom, Heiztag(m_wetter, zeit), zeit);

  PruefeLegionellenphasenEnde(p, zeit, solar.Kollektorbezugstemperatur, m_umschichtstrom, umschichtung);
  nachMinutenschritt(solar);

  const double eSolar = solar.WWWaerme;
  const double heizwert = Einsparungsheizwert(Systemdatenblock(), m_brennstoff);
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), kessel.Nutzungsgrad, m_brennstoff,
                      {eSolar, kessel.Brennerwaerme, bereitschaft.Heizstableistung, kollektor.Einstrahlung, heizwert});
  m_ergrecs[m_ergZusatz]->Wert = kessel.Brennerwaerme + bereitschaft.Heizstableistung;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = kollektor.Laeuft ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * kollektor.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

// The hour: no exchange, no protection and no operating times. The solar
// store takes what it can of the collector side's offer, the rest goes back
// to it for the next hour; the boiler offers a power and answers the heat
// the standby store took, and the savings count on the lower heating value.
void TSAtypBBasis::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, bereitschaft, raum, zeit);

  double einstrahlung = 0.0;
  const TSolarStunde angebot = kollektorStunde(zeit, solar, raum, verbraucher.Solltemperatur, einstrahlung);

  UebernimmVerbrauchereingaben(verbraucher, raum, solar);
  solar.WWSolltemperatur = 0.0;
  solar.ZirkRuecklauf = 0.0;
  solar.ZirkMassenstrom = 0.0;
  SetzeSpeicherStunde(solar, angebot, TKesselSchritt{});
  m_solarspeicher->kurzrechne(zeit, &solar);
  kollektorStundeGenommen(solar.SolarLeistung);

  UebernimmVerbrauchereingaben(verbraucher, raum, bereitschaft);
  bereitschaft.Kaltwassertemperatur = solar.WWAustritt;
  SetzeSpeicherStunde(bereitschaft, {0.0, 0.0, 0.0, 0.0}, kessel);
  m_bereitschaftsspeicher->kurzrechne(zeit, &bereitschaft);
  const double zusatz = KesselStunde(*m_kessel, kessel, Heiztag(m_wetter, zeit), bereitschaft.NHRuecklauf,
                                     bereitschaft.NHLeistung, zeit);

  const double eSolar = solar.WWWaerme;
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), kessel.Nutzungsgrad, m_brennstoff,
                      {eSolar, zusatz, 0.0, einstrahlung, m_brennstoff.Heizwert});
  m_ergrecs[m_ergZusatz]->Wert = zusatz;
  AddiereStundensummen(kurzbilanz, {einstrahlung, eSolar, eSolar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}

void SetzeSolarspeicherZapfung(TWWSpeicherRechendaten& solar, double zapf, double kaltwasser, double umschicht,
                               double ruecklauf) {
  const double durchfluss = zapf + umschicht;
  solar.WWSolltemperatur = 0.0;
  solar.NHVorlauf = 0.0;
  solar.NHMassenstrom = 0.0;
  solar.NHLeistung = 0.0;
  solar.Zapfmassenstrom = durchfluss;
  solar.Kaltwassertemperatur = durchfluss > 0.0 ? (zapf * kaltwasser + umschicht * ruecklauf) / durchfluss : 0.0;
  solar.ZirkRuecklauf = 0.0;
  solar.ZirkMassenstrom = 0.0;
}

void SetzeBereitschaftsspeicherSchritt(TWWSpeicherRechendaten& bereitschaft, double raum,
                                       const TWWSchnittstelle& verbraucher, double umschicht,
                                       const TWWSpeicherRechendaten& solar, bool schutzphase,
                                       double schutztemperatur) {
  const double soll = verbraucher.Solltemperatur;
  bereitschaft.Umgebungstemperatur = raum;
  bereitschaft.WWSolltemperatur = schutzphase && soll < schutztemperatur ? schutztemperatur : soll;
  bereitschaft.SolarVorlauf = 0.0;
  bereitschaft.SolarMassenstrom = 0.0;
  bereitschaft.Kaltwassertemperatur = solar.WWAustrittGemischt;
  bereitschaft.Zapfmassenstrom = verbraucher.Zapfstrom + umschicht;
  bereitschaft.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  bereitschaft.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
}

TKollektorseite TSAtypB::kollektorMinutenschritt(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar,
                                                 double raum, double solltemperatur, double& vorlauf,
                                                 double& massenstrom) {
  TKollektorfeldDaten& feld = m_feld;
  feld.TInnen = raum;
  feld.TReferenz = solar.Kollektorbezugstemperatur;
  feld.TBasis = solltemperatur;
  feld.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  feld.Freigabe = solar.KollektorladungErlaubt;
  m_kollektor->rechne(zeit, &feld);
  vorlauf = feld.TVorlauf;
  massenstrom = feld.Massenstrom;
  return {feld.Einstrahlung, feld.Leistung != 0.0, feld.RelativerDurchfluss};
}

TSolarStunde TSAtypB::kollektorStunde(const TSimZeit& zeit, const TWWSpeicherRechendaten& solar, double raum,
                                      double solltemperatur, double& einstrahlung) {
  TKollektorfeldDaten& feld = m_feld;
  feld.TInnen = raum;
  feld.TReferenz = solar.Kollektorbezugstemperatur;
  feld.TBasis = solltemperatur;
  feld.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  feld.TVorlauf = solar.SolarVorlauf;
  feld.Freigabe = solar.KollektorladungErlaubt != 0 ? 2 : 0;
  m_kollektor->kurzrechne(zeit, &feld);
  einstrahlung = feld.Einstrahlung;
  return {feld.Leistung, feld.TVorlauf, feld.TRuecklauf, feld.Massenstrom};
}

void TSAtypB::kollektorStundeGenommen(double genommen) { m_feld.Leistung -= genommen; }
