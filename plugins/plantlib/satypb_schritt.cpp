// The steps of the type-B system: the minute step of the year loop with
// the store exchange and legionella protection, and the hour of the hourly
// run, in the fixed order weather, consumer, collector field, solar store,
// standby store, boiler.
#include <exception>

#include "plugins/plantlib/satypb.h"

void TSAtypB::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypB::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TKesselSchritt& kessel = s.Kessel;
  const TSAtypBdata& p = m_parameter;
  const double raum = p.Umgebungstemperatur;

  // The exchange and the protection decide on the previous step's
  // temperatures.
  if (p.Speicherumschichtung != 0) {
    const bool aktiv = s.UmschichtungAktiv != 0;
    const bool weiter = Umschichtung(aktiv, bereitschaft.WWAustritt, solar.WWAustrittGemischt,
                                     p.SpeicherumschichtungEin, p.SpeicherumschichtungAus);
    if (weiter != aktiv) s.Umschichtstrom = weiter ? m_umschichtstrom : 0.0;
    s.UmschichtungAktiv = weiter ? 1 : 0;
  }
  TLegionellenzustand& leg = s.Legionellen;
  if (p.Legionellenschaltung != 0)
    pruefeLegionellenStart(true, p.Legionellen, zeit, leg.TemperaturErreicht, leg.Phasenbeginn, leg.PhaseLaeuft,
                           leg.Erreichtzeit, solar.Kollektorbezugstemperatur);

  Wetterkomponente->rechne(zeit, s.Wetter.data());

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, bereitschaft, kessel, raum, zeit);

  TKollektorfeldDaten& feld = s.Kollektorfeld;
  feld.TInnen = raum;
  feld.TReferenz = solar.Kollektorbezugstemperatur;
  feld.TBasis = verbraucher.Solltemperatur;
  feld.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  feld.Freigabe = solar.KollektorladungErlaubt;
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the stores and the boiler need not compute it.
  if (FeinschrittAngefordert()) return;

  // The protection circulates the whole group.
  if (leg.PhaseLaeuft) s.Umschichtstrom = m_umschichtstrom;
  const double umschicht = s.Umschichtstrom;
  const double zapf = verbraucher.Zapfstrom;
  const double durchfluss = zapf + umschicht;

  // The solar store: cold water and the standby store's top water mixed at
  // its bottom.
  solar.Umgebungstemperatur = raum;
  solar.WWSolltemperatur = 0.0;
  solar.SolarVorlauf = feld.TVorlauf;
  solar.SolarMassenstrom = feld.Massenstrom;
  solar.NHVorlauf = 0.0;
  solar.NHMassenstrom = 0.0;
  solar.NHLeistung = 0.0;
  solar.Zapfmassenstrom = durchfluss;
  solar.Kaltwassertemperatur =
      durchfluss > 0.0
          ? (zapf * verbraucher.Kaltwassertemperatur + umschicht * bereitschaft.WWAustrittGemischt) / durchfluss
          : 0.0;
  solar.ZirkRuecklauf = 0.0;
  solar.ZirkMassenstrom = 0.0;
  m_solarspeicher->rechne(zeit, &solar);

  // The standby store: the solar store's water at its bottom, the boiler at
  // its exchanger, raised to the protection temperature while a phase runs.
  const double soll = verbraucher.Solltemperatur;
  const double schutz = p.Legionellen.Schutztemperatur;
  bereitschaft.Umgebungstemperatur = raum;
  bereitschaft.WWSolltemperatur = leg.PhaseLaeuft && soll < schutz ? schutz : soll;
  bereitschaft.SolarVorlauf = 0.0;
  bereitschaft.SolarMassenstrom = 0.0;
  bereitschaft.NHLeistung = kessel.Waerme;
  bereitschaft.Kaltwassertemperatur = solar.WWAustrittGemischt;
  bereitschaft.Zapfmassenstrom = durchfluss;
  bereitschaft.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  bereitschaft.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
  SpeicherUndKesselMinutenschritt(*m_bereitschaftsspeicher, bereitschaft, *m_kessel, kessel,
                                  m_kesselAuslegung.Volumenstrom, Heiztag(m_wetter, zeit), zeit);

  if (leg.PhaseLaeuft) {
    pruefeLegionellenEnde(p.Legionellen, zeit, leg.Phasenbeginn, leg.PhaseLaeuft, leg.Erreichtzeit,
                          solar.Kollektorbezugstemperatur);
    if (!leg.PhaseLaeuft) s.Umschichtstrom = 0.0;
  }

  const double eSolar = solar.WWWaerme;
  const double heizwert = Systemdatenblock().BezugHu != 0 ? m_brennstoff.Heizwert : m_brennstoff.Brennwert;
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), kessel.Nutzungsgrad, m_brennstoff,
                      {eSolar, kessel.Waerme, bereitschaft.Heizstableistung, feld.Einstrahlung, heizwert});
  m_ergrecs[ErgZusatz]->Wert = kessel.Waerme + bereitschaft.Heizstableistung;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = feld.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

// The hour: no exchange, no protection and no operating times. The solar store takes what it
// can of the field's offer, the rest goes back to the field for the next
// hour; the boiler offers a power and answers the heat the standby store
// took, and the savings count on the lower heating value.
void TSAtypB::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& solar = s.Solarspeicher;
  TWWSpeicherRechendaten& bereitschaft = s.Bereitschaftsspeicher;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, bereitschaft, raum, zeit);

  TKollektorfeldDaten& feld = s.Kollektorfeld;
  feld.TInnen = raum;
  feld.TReferenz = solar.Kollektorbezugstemperatur;
  feld.TBasis = verbraucher.Solltemperatur;
  feld.TRuecklauf = solar.SolarRuecklaufKorrigiert;
  feld.TVorlauf = solar.SolarVorlauf;
  feld.Freigabe = solar.KollektorladungErlaubt != 0 ? 2 : 0;
  m_kollektorfeld->kurzrechne(zeit, &feld);

  UebernimmVerbrauchereingaben(verbraucher, raum, solar);
  solar.WWSolltemperatur = 0.0;
  solar.ZirkRuecklauf = 0.0;
  solar.ZirkMassenstrom = 0.0;
  SetzeSpeicherStunde(solar, {feld.Leistung, feld.TVorlauf, feld.TRuecklauf, feld.Massenstrom}, TKesselSchritt{});
  m_solarspeicher->kurzrechne(zeit, &solar);
  feld.Leistung -= solar.SolarLeistung;

  UebernimmVerbrauchereingaben(verbraucher, raum, bereitschaft);
  bereitschaft.Kaltwassertemperatur = solar.WWAustritt;
  SetzeSpeicherStunde(bereitschaft, {0.0, 0.0, 0.0, 0.0}, kessel);
  m_bereitschaftsspeicher->kurzrechne(zeit, &bereitschaft);
  const double zusatz = KesselStunde(*m_kessel, kessel, Heiztag(m_wetter, zeit), bereitschaft.NHRuecklauf,
                                     bereitschaft.NHLeistung, zeit);

  const double eSolar = solar.WWWaerme;
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), kessel.Nutzungsgrad, m_brennstoff,
                      {eSolar, zusatz, 0.0, feld.Einstrahlung, m_brennstoff.Heizwert});
  m_ergrecs[ErgZusatz]->Wert = zusatz;
  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, eSolar, eSolar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}
