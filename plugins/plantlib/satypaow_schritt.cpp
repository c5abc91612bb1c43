// The steps of the type-A system with a solar circuit: the minute step of
// the year loop and the hour of the hourly run, in the fixed order weather,
// consumer, solar circuit, store, boiler, then the seven results.
#include <exception>

#include "foundation/anlagen/kurzbilanz.h"
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypaow.h"

namespace {

constexpr double cpWasser = 4180.0;             // [J/(kg K)]

}  // namespace

bool TSAtypAOW::heiztag(const TSimZeit& zeit) const { return Heiztag(m_wetter, zeit); }

void TSAtypAOW::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypAOW::minutenschritt(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  // The solar heat counts against the return the circuit was handed: the
  // store's from its previous step.
  TSolarkreisDaten& kreis = m_schritt.Solarkreis;
  SetzeKreiseingaben(kreis, speicher, raum);
  const double ruecklauf = kreis.TRuecklauf;
  m_solarkreis->rechne(zeit, &kreis);
  if (FeinschrittAngefordert()) return;

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = kreis.TVorlauf;
  speicher.SolarMassenstrom = kreis.Massenstrom;
  SpeicherUndKesselMinutenschritt(*m_speicher, speicher, *m_kessel, kessel, m_zusatzkreis.Massenstrom,
                                  heiztag(zeit), zeit);

  const double massenstrom = kreis.Massenstrom;
  const double solar = (kreis.TVorlauf - ruecklauf) * massenstrom * cpWasser;
  m_ergrecs[ErgAnSpeicher]->Wert =
      (speicher.SolarVorlauf - speicher.SolarRuecklauf) * speicher.SolarMassenstrom * cpWasser;
  m_ergrecs[ErgZusatz]->Wert = kessel.Brennerwaerme + speicher.Heizstableistung;
  setzeErgebnisse(solar, kessel.Brennerwaerme, speicher.Heizstableistung, kreis.Einstrahlung,
                  Einsparungsheizwert(Systemdatenblock(), m_brennstoff));

  meldeSchrittzeiten(zeit, massenstrom);
}

void TSAtypAOW::meldeSchrittzeiten(const TSimZeit& zeit, double massenstrom) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = massenstrom != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = massenstrom > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAtypAOW::setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung, double heizwert) {
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad, m_brennstoff,
                      {solar, zusatz, elektrisch, einstrahlung, heizwert});
}

// As the type-A system's hour, with the circuit's first loop in the
// field's place: the store's take is the solar heat, what it refused goes
// back to the loop for the next hour.
void TSAtypAOW::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  TKollektorkreis06Stunde& h = m_stunde;
  h.Reserve1 = raum;
  h.TReferenz = speicher.Kollektorbezugstemperatur;
  h.Reserve2 = verbraucher.Solltemperatur;
  h.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
  h.TVorlauf = speicher.SolarVorlauf;
  h.PumpeEin = speicher.KollektorladungErlaubt;
  m_solarkreis->kurzrechne(zeit, &h);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, {h.Energie, h.TVorlauf, h.TRuecklauf, h.Massenstrom}, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double solar = speicher.SolarLeistung;
  const double zusatz = KesselStunde(*m_kessel, kessel, heiztag(zeit), speicher.NHRuecklauf, speicher.NHLeistung, zeit);

  setzeErgebnisse(solar, zusatz, 0.0, h.Einstrahlung, m_brennstoff.Heizwert);
  h.Energie -= solar;

  meldeSchrittzeiten(zeit, h.Massenstrom);
  AddiereStundensummen(kurzbilanz, {h.Einstrahlung, solar, solar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}
