// The step of the process-heat system with buffer store: weather, process
// load, collector field, store, boiler and the six results.
#include <exception>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapw_1.h"

namespace {

// The boiler's set temperature without demand: it stays off [°C].
constexpr double KesselAus = -1000.0;

}  // namespace

void TSAPW_1::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAPW_1::minutenschritt(const TSimZeit& zeit) {
  TKesselSchritt& k = m_schritt.Kessel;
  Prozesswaermeschnittstelle& last = m_schritt.Last;
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  last.Vorlauf = Lastvorlauf();
  pwaerme->rechne(zeit, &last);

  f.TInnen = m_parameter.Umgebungstemperatur;
  setzeFeld(f);
  kollektorfeld->rechne(zeit, &f);
  if (FeinschrittAngefordert()) return;

  rechneSpeicher(zeit);
  setzeKessel(k);
  kessel->rechne(zeit, &k);

  const double solar = f.Leistung;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, f.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = last.Massenstrom > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}

// The field on the store's collector sensor, released unless the store's
// collector connection is too hot.
void TSAPW_1::setzeFeld(TKollektorfeldDaten& f) const {
  const OrvatSpeicherdaten& s = m_schritt.Speicher;
  f.TReferenz = f.TBasis = s.TKollEinAus;
  f.TRuecklauf = s.TKollRuecklauf;
  f.Freigabe = s.KollUebertemperatur != 0 ? 0 : 1;
}

// The process draws from the top and returns into the bottom.
void TSAPW_1::rechneSpeicher(const TSimZeit& zeit) {
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  const TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  const Prozesswaermeschnittstelle& last = m_schritt.Last;
  s.TUmgebung = m_parameter.Umgebungstemperatur;
  s.TKollVorlauf = f.TVorlauf;
  s.mKoll = f.Massenstrom;
  s.mEntAustritt = s.mEntUnten = last.Massenstrom;
  s.mEntMitte = 0.0;
  s.TEntUnten = last.Ruecklauf;
  setzeNachheizung(s);
  pufferspeicher->rechne(zeit, &s);
}

// The boiler's loop on the store's upper part, with the boiler's previous
// outlet and flow; the store asks for the process's supply.
void TSAPW_1::setzeNachheizung(OrvatSpeicherdaten& s) const {
  const TKesselSchritt& k = m_schritt.Kessel;
  s.TNHVorlauf = k.TVorlauf;
  s.mNH = k.Volumenstrom;
  s.TNHSollVariabel = m_schritt.Last.Nennvorlauf;
}

// The store decides when the boiler heats and to what.
void TSAPW_1::setzeKessel(TKesselSchritt& k) const {
  const OrvatSpeicherdaten& s = m_schritt.Speicher;
  k.TRuecklauf = s.TNHAustritt;
  k.Anforderung = s.NHAnforderung;
  k.Solltemperatur = s.NHAnforderung != 0 ? s.TNHVorlaufSoll : KesselAus;
}
