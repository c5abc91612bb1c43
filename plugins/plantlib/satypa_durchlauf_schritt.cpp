// The steps of the once-through heater systems: the minute step of the year
// loop and the hour of the hourly run, in the fixed order weather,
// consumer, collector side, store, heater, then the six results.
#include <algorithm>

#include "plugins/plantlib/satypa_durchlauf.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAtypA_DurchlaufBasis::minutenschritt(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  // The tap water comes out of the heater, as it left it in its last step;
  // the draw mixes more tightly while auxiliary heat is at hand.
  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  verbraucher.MischgrenzeA = kessel.Betriebstag != 0 || speicher.HeizstabHeuteVerfuegbar != 0 ? 1 : 0;
  verbraucher.Vorlauftemperatur = kessel.TVorlauf;
  verbraucher.Umgebungstemperatur = raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  const TSolarMinute solar = m_seite.minute(zeit, speicher, raum, verbraucher.Solltemperatur);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the store and the heater need not compute it.
  if (FeinschrittAngefordert()) return;

  // The store takes solar heat only.
  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = solar.Vorlauf;
  speicher.SolarMassenstrom = solar.Massenstrom;
  speicher.NHVorlauf = 0.0;
  speicher.NHMassenstrom = 0.0;
  m_speicher->rechne(zeit, &speicher);

  // Draw and circulation pass the heater, which fires while the store's
  // outlet is below the set temperature.
  kessel.Heiztag = Heiztag(m_wetter, zeit) ? 1 : 0;
  kessel.TRuecklauf = speicher.WWAustrittGemischt;
  kessel.Anforderung = speicher.WWAustritt < verbraucher.Solltemperatur ? 1 : 0;
  kessel.Solltemperatur = verbraucher.Solltemperatur;
  kessel.Volumenstrom = verbraucher.Zapfstrom + verbraucher.Zirkulationsstrom;
  m_kessel->rechne(zeit, &kessel);

  setzeErgebnisse(solar.Waerme, kessel.Brennerwaerme, speicher.Heizstableistung, solar.Einstrahlung, Heizwert());
  meldeSchrittzeiten(zeit, solar.Laeuft, solar.Laufzeitanteil);
}

double DurchlaufStunde(const TWWSchnittstelle& verbraucher, double speicheraustritt, double leistung) {
  const double soll = verbraucher.Solltemperatur;
  const double zapfung = verbraucher.Zapfstrom * cpWasser * std::max(0.0, soll - speicheraustritt);
  const double zirkulation =
      verbraucher.Zirkulationsstrom * cpWasser * std::max(0.0, soll - verbraucher.ZirkRuecklauftemperatur);
  return std::min(zapfung + zirkulation, std::max(0.0, leistung));
}

// The hour: the store takes what it can of the collector side's offer (the
// rest is offered again next hour); the monovalent store does not reheat.
// The tap takes the heater's water, the set temperature while the heater
// has power; the heater lifts the hour's draw from the store's mean outlet
// of the hour within the power it offered. The savings count on the lower
// heating value; the hour counts no operating times.
void TSAtypA_DurchlaufBasis::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;
  const double leistung = m_stundenleistung;
  const double austrittVorher = speicher.WWAustritt;

  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  verbraucher.Vorlauftemperatur =
      leistung > 0.0 ? std::max(austrittVorher, m_verbraucherAuslegung.Solltemperatur) : austrittVorher;
  verbraucher.Umgebungstemperatur = raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  double einstrahlung = 0.0;
  const TSolarStunde angebot = m_seite.stunde(zeit, speicher, raum, verbraucher.Solltemperatur, einstrahlung);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, angebot, kessel);
  // The store takes solar heat only.
  speicher.NachheizungEin = 0;
  speicher.NHLeistung = 0.0;
  m_speicher->kurzrechne(zeit, &speicher);
  const double solar = speicher.SolarLeistung;
  m_seite.genommen(solar);

  const double austritt = 0.5 * (austrittVorher + speicher.WWAustritt);
  const double bedarf = DurchlaufStunde(verbraucher, austritt, leistung);
  const double zusatz = KesselStunde(*m_kessel, kessel, Heiztag(m_wetter, zeit), austritt, bedarf, zeit);
  m_stundenleistung = kessel.Solltemperatur;

  setzeErgebnisse(solar, zusatz, 0.0, einstrahlung, m_brennstoff.Heizwert);
  addiereStunde(kurzbilanz, einstrahlung, solar, zusatz);
}
