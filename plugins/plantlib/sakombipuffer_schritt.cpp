// The minute step of the combi-buffer system and its eight results. The
// hour is the combination-store system's: only the results differ.
#include <algorithm>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/sakombipuffer.h"

void TSAKombipuffer::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& r = m_schritt;
  TKombiSchnittstelle& s = r.Speicher;
  Heizkreisschnittstelle& heizkreis = r.Heizkreis;
  TKesselSchritt& kessel = r.Kessel;

  Wetterkomponente->rechne(zeit, r.Wetter.data());
  m_heizwaerme->rechne(zeit, &r.Heizbedarf);
  heizkreis.Bedarf = r.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = r.Heizbedarf.Lastanteil;
  // The circuits take the store's heating outlet of the step before for
  // their whole step, as the store corrected it: over the run they take
  // the heat that left the store.
  heizkreis.QuelleHT = heizkreis.QuelleNT = s.THzgVLKorr;
  m_heizkreis->rechne(zeit, &heizkreis);

  // The flag byte still holds the boiler's operating state of the step
  // before: only then does the boiler loop flow.
  const bool inBetrieb = s.NHAnforderung != 0;
  const double mk = inBetrieb ? m_ladekreis.Massenstrom : 0.0;

  TWWSchnittstelle& verbraucher = r.Verbraucher;
  verbraucher.MischgrenzeA = inBetrieb ? 1 : 0;
  verbraucher.Vorlauftemperatur = s.TWW;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  // A pass that asked for finer steps is computed again in one-minute
  // passes: the store and the boiler need not compute it.
  TKollektorschritt kollektor;
  if (!kollektorschritt(zeit, kollektor)) return;

  speichereingaben();
  s.THzgVLSoll = std::max(heizkreis.VorlaufSollHT, heizkreis.VorlaufSollNT);
  s.TKollVL = kollektor.Vorlauf;
  s.mKoll = kollektor.Massenstrom;
  s.TKesselVL = kessel.TVorlauf;
  s.mKessel = mk;
  SetzeKombiheizung(s, heizkreis);
  m_speicher->rechne(zeit, &s);

  const double qHeizung = (s.THzgVL - s.THzgRL) * s.mHzg * cpWasser;
  const double qKessel = (kessel.TVorlauf - s.TKesselRL) * mk * cpWasser;

  // The store's demand of this step starts the boiler; its operating state
  // goes back through the flag byte for the next step.
  kessel.Anforderung = s.NHAnforderung != 0 ? 1 : 0;
  kessel.Volumenstrom = mk;
  kessel.Heiztag = r.Heizbedarf.Bedarf > 0.0 || Heiztag(m_wetter, zeit) ? 1 : 0;
  kessel.TRuecklauf = s.TKesselRL;
  kessel.Solltemperatur = s.TNHSollKessel;
  m_kessel->rechne(zeit, &kessel);
  s.NHAnforderung = kessel.Betriebstag;

  setzeErgebnisse({kollektor.Waerme, qHeizung, qKessel, 0.0, kollektor.Einstrahlung}, einsparungsheizwert(), false);
  meldeSchrittzeiten(zeit, kollektor.Laeuft, kollektor.Laufzeit);
}

void TSAKombipuffer::setzeErgebnisse(const TKombiwaermen& w, double heizwert, bool) {
  const auto e = [this](TPuffererergebnis i) -> Ergrec& { return *m_ergrecs[i]; };
  const double zusatz = w.KesselWW + w.KesselHzg;
  SetzeEinsparung(e(PufEinsparung), e(PufCO2), w.Solar,
                  Einsparungsnutzungsgrad(Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad), heizwert, m_brennstoff);
  e(PufDeckungGes).Wert = w.Solar;
  e(PufDeckungGes).Wert2 = w.Solar + zusatz;
  e(PufNutzungsgrad).Wert = w.Solar;
  e(PufNutzungsgrad).Wert2 = w.Einstrahlung;
  e(PufZusatz).Wert = zusatz;
  e(PufSolar).Wert = w.Solar;
  e(PufKesselSpeicher).Wert = zusatz;
  e(PufSpeicherHeizung).Wert = w.SolarHzg + w.KesselHzg;
}
