// The steps of the heating-rod systems: the minute step of the year loop and
// the hour of the hourly run, in the fixed order weather, consumer,
// collector side, store, heater, then the six results.
#include "plugins/plantlib/saelektro.h"

// The store reheats its top with its rod within its own control and reports
// the rod's power. A heater in the heater place (none in a new system) gets
// the store's demand; the system sizes no flow for it, so its water does
// not reach the store.
void TSAElektroBasis::minutenschritt(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = *m_parameterfelder.TUmgebung;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  const TSolarMinute solar = m_seite.minute(zeit, speicher, raum, verbraucher.Solltemperatur);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the store and the heater need not compute it.
  if (FeinschrittAngefordert()) return;

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = solar.Vorlauf;
  speicher.SolarMassenstrom = solar.Massenstrom;
  SpeicherUndKesselMinutenschritt(*m_speicher, speicher, m_kessel, kessel, 0.0, Heiztag(m_wetter, zeit), zeit);

  setzeErgebnisse(solar.Waerme, kessel.Brennerwaerme, speicher.Heizstableistung, solar.Einstrahlung, Heizwert());
  meldeSchrittzeiten(zeit, solar.Laeuft, solar.Laufzeitanteil);
}

// The hour: the store takes what it can of the collector side's offer (the
// rest is offered again next hour) and reheats with its rod; a heater in
// the heater place offers the power of its previous hour. All six results
// are written, the rod's heat counted as auxiliary heat as in the minute
// step; the savings count on the lower heating value.
void TSAElektroBasis::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = *m_parameterfelder.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  double einstrahlung = 0.0;
  const TSolarStunde angebot = m_seite.stunde(zeit, speicher, raum, verbraucher.Solltemperatur, einstrahlung);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, angebot, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double solar = speicher.SolarLeistung;
  m_seite.genommen(solar);

  double zusatz = 0.0;
  if (m_kessel != nullptr)
    zusatz = KesselStunde(*m_kessel, kessel, Heiztag(m_wetter, zeit), speicher.NHRuecklauf, speicher.NHLeistung, zeit);
  const double heizstab = speicher.Heizstableistung;

  setzeErgebnisse(solar, zusatz, heizstab, einstrahlung, m_brennstoff.Heizwert);
  addiereStunde(kurzbilanz, einstrahlung, solar, zusatz + heizstab);
}
