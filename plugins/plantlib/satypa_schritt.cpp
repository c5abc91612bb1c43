// The steps of the type-A system: the minute step of the year loop and the
// hour of the hourly run. Each hands values from component to component
// through the exchange records in the fixed order weather, consumer,
// collector field, store, boiler, then computes the six results.
#include "plugins/plantlib/satypa.h"

#include <algorithm>
#include <exception>

#include "foundation/anlagen/kurzbilanz.h"
#include "plugins/basis/einsparung.h"

namespace {

// The boiler's efficiency counts with its heating season below this daily
// mean outdoor temperature [°C].
constexpr double HeizgrenzeTagesmittel = 14.0;

}  // namespace

bool TSAtypA::heiztag(const TSimZeit& zeit) const { return Heiztag(m_wetter, zeit); }

bool Heiztag(const TWetterDaten& wetter, const TSimZeit& zeit) {
  const int32_t tag = std::clamp(zeit.TagDesJahres, 1, 365);
  return wetter.Tagesmittel[tag - 1] < HeizgrenzeTagesmittel;
}

void TSAtypA::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypA::minutenschritt(const TSimZeit& zeit) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feldeingaben(raum);
  feld.Freigabe = speicher.KollektorladungErlaubt;
  m_kollektorfeld->rechne(zeit, &feld);
  // Finer steps are asked for mostly by the collector loop. A pass that
  // asked is computed again in one-minute passes: the store and the boiler
  // need not compute it.
  if (FeinschrittAngefordert()) return;

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlauf;
  speicher.SolarMassenstrom = feld.Massenstrom;
  SpeicherUndKesselMinutenschritt(*m_speicher, speicher, *m_kessel, kessel, m_zusatzkreis.Massenstrom,
                                  heiztag(zeit), zeit);

  const double heizwert = Einsparungsheizwert(Systemdatenblock(), m_brennstoff);
  const double solar = feld.Leistung;
  setzeErgebnisse(solar, kessel.Brennerwaerme, speicher.Heizstableistung, feld.Einstrahlung, heizwert);

  meldeSchrittzeiten(zeit, solar);
}

void TSAtypA::feldeingaben(double raum) {
  const TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feld.TInnen = raum;
  feld.TReferenz = speicher.Kollektorbezugstemperatur;
  feld.TBasis = m_schritt.Verbraucher.Solltemperatur;
  feld.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
}

void UebernimmVerbrauchereingaben(const TWWSchnittstelle& verbraucher, double raum, TWWSpeicherRechendaten& speicher) {
  speicher.Umgebungstemperatur = raum;
  speicher.WWSolltemperatur = verbraucher.Solltemperatur;
  speicher.Kaltwassertemperatur = verbraucher.Kaltwassertemperatur;
  speicher.Zapfmassenstrom = verbraucher.Zapfstrom;
  speicher.ZirkRuecklauf = verbraucher.ZirkRuecklauftemperatur;
  speicher.ZirkMassenstrom = verbraucher.Zirkulationsstrom;
}

void TSAtypA::meldeSchrittzeiten(const TSimZeit& zeit, double solar) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * m_schritt.Kollektorfeld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAtypA::setzeErgebnisse(double solar, double zusatz, double elektrisch, double einstrahlung, double heizwert) {
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad, m_brennstoff,
                      {solar, zusatz, elektrisch, einstrahlung, heizwert});
  m_ergrecs[ErgZusatz]->Wert = zusatz + elektrisch;
}

// The solar heat saves the heater's fuel at the boiler's efficiency of the
// step, or at the reference's.
void SetzeTypAErgebnisse(TErgrecListe& e, const TSystemdaten& block, double kesselnutzungsgrad,
                         const TBrennstoffRecord& brennstoff, const TTypASchritt& s) {
  SetzeEinsparung(*e[0], *e[1], s.Solar, Einsparungsnutzungsgrad(block, kesselnutzungsgrad), s.Heizwert, brennstoff);
  e[2]->Wert = s.Solar;
  e[2]->Wert2 = s.Solar + s.Zusatz + s.Elektrisch;
  e[3]->Wert = s.Solar;
  e[3]->Wert2 = s.Einstrahlung;
  e[4]->Wert = s.Solar;
}

// The hour differs from the minute step: the components' hourly models,
// the store's heat taken from the collector loop is the solar heat (what it
// refused goes back to the field for the next hour), the boiler offers a
// power and answers the heat the store took, and the savings always count
// on the lower heating value.
void TSAtypA::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feldeingaben(raum);
  feld.TVorlauf = speicher.SolarVorlauf;
  feld.Freigabe = speicher.KollektorladungErlaubt != 0 ? 2 : 0;
  m_kollektorfeld->kurzrechne(zeit, &feld);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, {feld.Leistung, feld.TVorlauf, feld.TRuecklauf, feld.Massenstrom}, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double solar = speicher.SolarLeistung;
  const double zusatz = KesselStunde(*m_kessel, kessel, heiztag(zeit), speicher.NHRuecklauf, speicher.NHLeistung, zeit);

  setzeErgebnisse(solar, zusatz, 0.0, feld.Einstrahlung, m_brennstoff.Heizwert);
  feld.Leistung -= solar;

  meldeSchrittzeiten(zeit, solar);
  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, solar, solar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}

void VerbraucherStunde(TAbstractKomp& komponente, TWWSchnittstelle& verbraucher,
                       const TWWSpeicherRechendaten& speicher, double raum, const TSimZeit& zeit) {
  verbraucher.Vorlauftemperatur = speicher.WWAustritt;
  verbraucher.Umgebungstemperatur = raum;
  komponente.rechne(zeit, &verbraucher);
}

void SetzeSpeicherStunde(TWWSpeicherRechendaten& speicher, const TSolarStunde& solar, const TKesselSchritt& kessel) {
  speicher.SolarLeistung = solar.Leistung;
  speicher.SolarVorlauf = solar.Vorlauf;
  speicher.SolarRuecklauf = solar.Ruecklauf;
  speicher.SolarMassenstrom = solar.Massenstrom;
  speicher.NachheizungEin = kessel.Betriebstag;
  speicher.NHLeistung = kessel.Solltemperatur;  // the power the boiler offered last hour [W]
}

double KesselStunde(TAbstractKomp& komponente, TKesselSchritt& kessel, bool heiztag, double ruecklauf, double waerme,
                    const TSimZeit& zeit) {
  kessel.Heiztag = heiztag ? 1 : 0;
  kessel.TRuecklauf = ruecklauf;
  kessel.Waerme = waerme;
  komponente.kurzrechne(zeit, &kessel);
  return kessel.Waerme;
}

void AddiereStundensummen(void* kurzbilanz, const TStundensummen& stunde, const Ergrec* wwVorgabe,
                          const Ergrec* wwLieferung) {
  if (kurzbilanz == nullptr) return;
  Kurzbilanz& summe = *static_cast<Kurzbilanz*>(kurzbilanz);
  summe[0] += stunde.Einstrahlung;
  summe[1] += stunde.Solar;
  summe[2] += stunde.SolarWW;
  summe[4] += stunde.Zusatz;
  summe[5] += stunde.ZusatzWW;
  if (wwVorgabe != nullptr) summe[12] += wwVorgabe->Wert;
  if (wwLieferung != nullptr) summe[13] += wwLieferung->Wert;
}

void VerbraucherMinutenschritt(TAbstractKomp& komponente, TWWSchnittstelle& verbraucher,
                               const TWWSpeicherRechendaten& speicher, const TKesselSchritt& kessel, double raum,
                               const TSimZeit& zeit) {
  // The draw mixes down to the set temperature more tightly while auxiliary
  // heat is at hand (the boiler's day as of its previous step, or the
  // store's element).
  verbraucher.MischgrenzeA = kessel.Betriebstag != 0 || speicher.HeizstabHeuteVerfuegbar != 0 ? 1 : 0;
  verbraucher.Vorlauftemperatur = speicher.WWAustritt;
  verbraucher.Umgebungstemperatur = raum;
  komponente.rechne(zeit, &verbraucher);
}

void SpeicherUndKesselMinutenschritt(TAbstractKomp& speicherkomponente, TWWSpeicherRechendaten& speicher,
                                     TAbstractKomp& kesselkomponente, TKesselSchritt& kessel,
                                     double zusatzmassenstrom, bool heiztag, const TSimZeit& zeit) {
  SpeicherUndKesselMinutenschritt(speicherkomponente, speicher, &kesselkomponente, kessel, zusatzmassenstrom, heiztag,
                                  zeit);
}

void SpeicherUndKesselMinutenschritt(TAbstractKomp& speicherkomponente, TWWSpeicherRechendaten& speicher,
                                     TAbstractKomp* kesselkomponente, TKesselSchritt& kessel,
                                     double zusatzmassenstrom, bool heiztag, const TSimZeit& zeit) {
  // The boiler's water flows through the upper exchanger at the design flow
  // while the boiler had its operating day and the store asks for heat.
  const bool nachheizen = kessel.Betriebstag != 0 && speicher.NachheizungEin != 0;
  speicher.NHVorlauf = nachheizen ? kessel.TVorlauf : 0.0;
  speicher.NHMassenstrom = nachheizen ? zusatzmassenstrom : 0.0;
  speicherkomponente.rechne(zeit, &speicher);

  kessel.Heiztag = heiztag ? 1 : 0;
  kessel.TRuecklauf = speicher.NHRuecklauf;
  kessel.Solltemperatur = speicher.NHAnforderung;
  kessel.Anforderung = speicher.NachheizungEin;
  kessel.Volumenstrom = speicher.NHMassenstrom;
  if (kesselkomponente != nullptr) kesselkomponente->rechne(zeit, &kessel);
}
