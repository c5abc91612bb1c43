// The minute step of the solar system for space-heating support: values go
// from component to component through the exchange records in the fixed
// order weather, heat demand, heating circuits, collector field, buffer,
// boiler, then the six results.
#include <exception>

#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypa_nurhzg.h"

namespace {

// The boiler of this system serves no hot-water store.
const TWWSpeicherRechendaten KeinSpeicher{};

}  // namespace

void TSAtypA_Nur_Hzg::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypA_Nur_Hzg::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  m_heizwaerme->rechne(zeit, &s.Heizbedarf);

  // The boiler serves the circuits in this step when it was asked for heat
  // in the previous one and a circuit asked for a supply temperature then.
  const TKesseldienst alt =
      kessel.Anforderung != 0 ? Kesselanfrage(false, heizkreis, false) : TKesseldienst{};
  heizkreis.Bedarf = s.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = s.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = alt.Heizung ? kessel.TVorlauf : 0.0;
  m_heizkreis->rechne(zeit, &heizkreis);
  const double mh = alt.Heizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;  // [kg/s]

  // The field sees the buffer as it left the last step.
  TKollektorfeldDaten& feld = s.Kollektorfeld;
  feld.TInnen = m_raum;
  feld.TReferenz = puffer.Kollektorbezugstemperatur;
  feld.TBasis = 0.0;
  feld.TRuecklauf = puffer.SolarRuecklaufKorrigiert;
  feld.Freigabe = puffer.KollektorladungErlaubt;
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the buffer and the boiler need not compute it.
  if (FeinschrittAngefordert()) return;

  // The whole heating return flows through the buffer, warm or not.
  puffer.Umgebungstemperatur = m_raum;
  puffer.WWSolltemperatur = 0.0;
  puffer.SolarVorlauf = feld.TVorlauf;
  puffer.SolarMassenstrom = feld.Massenstrom;
  puffer.NHVorlauf = 0.0;
  puffer.NHMassenstrom = 0.0;
  SetzePufferzapfung(puffer, heizkreis, alt.Heizung);
  m_puffer->rechne(zeit, &puffer);
  // The return on its way from the buffer's top to the boiler [°C].
  const double pufferAustritt = mh > 0.0 ? puffer.WWAustrittGemischt : 0.0;

  // What the circuits ask now decides the next step; the boiler lifts the
  // buffer's outlet to its flow temperature.
  const TKesseldienst neu = Kesselanfrage(false, heizkreis, false);
  BedieneKessel(kessel, alt, neu, 0.0, mh, KeinSpeicher, pufferAustritt, heizkreis, s.Heizbedarf.Bedarf > 0.0);
  m_kessel->rechne(zeit, &kessel);

  // The savings always count on the fuel's net calorific value.
  const double solar = puffer.WWWaerme;
  const double zusatz = kessel.Brennerwaerme;
  SetzeTypAErgebnisse(m_ergrecs, Systemdatenblock(), kessel.Nutzungsgrad, m_brennstoff,
                      {solar, zusatz, 0.0, feld.Einstrahlung, m_brennstoff.Heizwert});
  m_ergrecs[ErgZusatz]->Wert = zusatz;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = feld.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}
