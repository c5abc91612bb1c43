// The step of the catalogue buffer system A1: weather, heat demand,
// consumer, hot-water heater, heating circuit, collector field, store,
// boiler and the six results.
#include <algorithm>
#include <exception>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/saorvata1.h"

namespace {

// The boiler's set temperature without demand: it stays off [°C].
constexpr double KesselAus = -1000.0;

}  // namespace

void TSAOrvatA1::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAOrvatA1::minutenschritt(const TSimZeit& zeit) {
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TWWSchnittstelle& v = m_schritt.Verbraucher;
  TWWBereitungSchritt& b = m_schritt.Bereiter;
  Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The consumer draws the heater's hot water of its previous step.
  v.MischgrenzeA = k.Betriebstag;
  v.Vorlauftemperatur = b.TWarmAus;
  v.Umgebungstemperatur = raum;
  wwverbraucher->rechne(zeit, &v);

  // The heater charges from the store's top outlet of its previous step.
  b.TUmgebung = raum;
  b.TWarmSoll = v.Solltemperatur;
  b.MZapf = v.Zapfstrom;
  b.TKalt = v.Kaltwassertemperatur;
  b.MZirk = v.Zirkulationsstrom;
  b.TZirkRueck = v.ZirkRuecklauftemperatur;
  b.TPufferAus = s.TEntAustritt;
  wwbereiter->rechne(zeit, &b);

  const bool laedt = b.MPrimaer > 0.0;
  const bool gesperrt = m_parameter.WWVorrang != 0 && s.NHAnforderung != 0 && laedt;
  const double heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, h, m_schritt.Heizbedarf, s.TEntAustritt, gesperrt, zeit);

  // The field is released unless the store's collector connection is too
  // hot.
  f.TInnen = raum;
  f.TReferenz = f.TBasis = s.TKollEinAus;
  f.TRuecklauf = s.TKollRuecklauf;
  f.Freigabe = s.KollUebertemperatur != 0 ? 0 : 1;
  kollfeld->rechne(zeit, &f);
  if (FeinschrittAngefordert()) return;

  s.TUmgebung = raum;
  s.TKollVorlauf = f.TVorlauf;
  s.mKoll = f.Massenstrom;
  const double heizstrom = h.MassenstromHT + h.MassenstromNT;
  s.mEntAustritt = heizstrom + b.MPrimaer;
  s.mEntMitte = heizstrom;
  s.TEntMitte = heizungsruecklauf;
  s.mEntUnten = b.MPrimaer;
  s.TEntUnten = laedt ? b.TPrimaerRueck : 0.0;
  s.TNHVorlauf = k.TVorlauf;
  s.mNH = k.Volumenstrom;
  double soll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (b.LadungEin != 0) soll = std::max(soll, b.SollTempUebernahme);
  s.TNHSollVariabel = soll;
  pufferspeicher->rechne(zeit, &s);

  k.TRuecklauf = s.TNHAustritt;
  k.Anforderung = s.NHAnforderung;
  k.Heiztag = m_schritt.Heizbedarf.Bedarf > 0.0 ? 1 : 0;
  k.Solltemperatur = s.NHAnforderung != 0 ? s.TNHVorlaufSoll : KesselAus;
  kessel->rechne(zeit, &k);

  // The solar heat is what the field brought less what the buffer lost.
  const double solar = f.Leistung - s.Verlust;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, f.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = f.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = laedt ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
