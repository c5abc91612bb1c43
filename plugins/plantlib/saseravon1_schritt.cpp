// The step of the manufacturer's buffer-store system: weather, heat demand,
// consumer, heater, heating circuit, collector field, tank, boiler and the
// seven results.
#include <algorithm>
#include <exception>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saseravon1.h"

namespace {

// The tank's upper zone keeps the heater's charging this far above the hot
// water asked for [K].
constexpr double BereiterUeberhoehung = 10.0;
constexpr double cpWasser = 4180.0;  // [J/(kg K)]

// What a load's flow takes of the tank from its outlet to its return [W];
// a return warmer than the outlet takes nothing.
double Entnahme(double strom, double vorlauf, double ruecklauf) {
  return strom > 0.0 ? std::max(strom * cpWasser * (vorlauf - ruecklauf), 0.0) : 0.0;
}

}  // namespace

void TSASeravon1::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSASeravon1::minutenschritt(const TSimZeit& zeit) {
  TPufferdaten& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TWWSchnittstelle& v = m_schritt.Verbraucher;
  TWWBereitungSchritt& b = m_schritt.Bereiter;
  Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The consumer draws what the heater made in its previous step.
  v.Umgebungstemperatur = raum;
  v.Vorlauftemperatur = b.TWarmAus;
  v.MischgrenzeA = k.Betriebstag;
  verbraucher->rechne(zeit, &v);

  // The heater charges from the tank's upper zone of its previous step.
  b.TUmgebung = raum;
  b.TWarmSoll = v.Solltemperatur;
  b.MZapf = v.Zapfstrom;
  b.TKalt = v.Kaltwassertemperatur;
  b.MZirk = v.Zirkulationsstrom;
  b.TZirkRueck = v.ZirkRuecklauftemperatur;
  b.TPufferAus = b.TPufferEin = b.TPufferAusschalt = s.THTVL;
  wwbereiter->rechne(zeit, &b);
  const bool zapft = b.MPrimaer > 0.0;

  const bool gesperrt = m_parameter.WWVorrang != 0 && s.Kesselanforderung != 0 && zapft;
  RechnePufferheizkreis(*heizkreis, h, m_schritt.Heizbedarf, s.THTVL, s.TNTVL, gesperrt, zeit);

  const double referenz = SeravonKollektorreferenz(h.VorlaufSollHT, v.Solltemperatur, s.TFuehlerKEinAus);
  f.TInnen = raum;
  f.TReferenz = s.TFuehlerKEinAus;
  f.TBasis = referenz;
  f.TRuecklauf = s.TKollRLKorr;
  f.Freigabe = s.KollLadenErlaubt;
  kollfeld->rechne(zeit, &f);
  // A pass that asked for finer steps is computed again: the rest of it
  // need not be.
  if (FeinschrittAngefordert()) return;

  s.TUmgebung = raum;
  s.TKollVL = f.TVorlauf;
  s.mKoll = f.Massenstrom;
  s.TReferenzKUV = referenz;
  s.TKesselVL = k.TVorlauf;
  s.mKessel = k.Volumenstrom;
  double sollHT = h.VorlaufSollHT;
  if (b.LadungEin != 0 && v.Solltemperatur + BereiterUeberhoehung > sollHT)
    sollHT = v.Solltemperatur + BereiterUeberhoehung;
  s.SollTempHT = sollHT;
  s.SollTempNT = h.VorlaufSollNT;
  s.mNT = h.MassenstromNT;
  s.mHT = h.MassenstromHT + b.MPrimaer;
  VerteileSeravonRuecklaeufe(s, m_speicherAuslegung.mitRLUV != 0, m_parameter.Heizzweig1 != 0,
                             m_parameter.Heizzweig2 != 0, {h.RuecklaufHT, h.MassenstromHT},
                             {h.RuecklaufNT, h.MassenstromNT}, {b.TPrimaerRueck, b.MPrimaer});
  pufferspeicher->rechne(zeit, &s);

  k.TRuecklauf = s.TKesselRL;
  k.Anforderung = s.Kesselanforderung;
  k.Heiztag = m_schritt.Heizbedarf.Bedarf > 0.0 ? 1 : 0;
  k.Solltemperatur = s.Kesselanforderung != 0 ? s.TKesselSoll : 0.0;
  kessel->rechne(zeit, &k);

  // The field's heat is the solar heat: the tank corrects the field's
  // return, which the field computes its heat with.
  const double solar = f.Leistung;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, f.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});
  // What the sun covers of hot water and circulation: of the heat the
  // heater took from the tank, the part beyond the boiler's heat, which the
  // draws take first.
  const double bereiter = Bereiterwaerme(b);
  const double heizung =
      Entnahme(h.MassenstromHT, s.THTVL, h.RuecklaufHT) + Entnahme(h.MassenstromNT, s.TNTVL, h.RuecklaufNT);
  const double kesselwaerme = s.mKessel * cpWasser * (s.TKesselVL - s.TKesselRL);
  const double solaranteil =
      m_schritt.Kesselwaerme.Solaranteil(kesselwaerme, bereiter + heizung, zeit.Schritt * 60.0);
  SetzeBereiterdeckung(*m_ergrecs[SeravonErgDeckungWW], solaranteil * bereiter, bereiter);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = zapft ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
