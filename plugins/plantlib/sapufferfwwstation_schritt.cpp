// The step of the buffer-store system with fresh-water station: weather,
// heat demand, station, heating circuit, collector field, store, boiler and
// the six results.
#include <algorithm>
#include <exception>

#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferfwwstation.h"

namespace {

// The boiler's set temperature without demand: it stays off [°C].
constexpr double KesselAus = -1000.0;

}  // namespace

void TSAPufferFWWStation::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAPufferFWWStation::minutenschritt(const TSimZeit& zeit) {
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  TWWStationSchritt& station = m_schritt.Station;
  Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // Station and heating take the store's top outlet of its previous step.
  station.Vorlauftemperatur = s.TEntAustritt;
  FWstation->rechne(zeit, &station);
  const bool zapft = station.Primaerstrom > 0.0;
  const bool gesperrt = m_parameter.WWVorrang != 0 && s.NHAnforderung != 0 && zapft;
  const double heizungsruecklauf =
      RechnePufferheizkreis(*heizkreis, h, m_schritt.Heizbedarf, s.TEntAustritt, gesperrt, zeit);

  TKollektorschritt kollektor;
  if (!kollektorschritt(zeit, s, raum, kollektor)) return;

  s.TUmgebung = raum;
  s.TKollVorlauf = kollektor.Vorlauf;
  s.mKoll = kollektor.Massenstrom;
  const double heizstrom = h.MassenstromHT + h.MassenstromNT;
  s.mEntAustritt = heizstrom + station.Primaerstrom;
  s.mEntMitte = heizstrom;
  s.TEntMitte = heizungsruecklauf;
  s.mEntUnten = station.Primaerstrom;
  s.TEntUnten = zapft ? station.Ruecklauftemperatur : 0.0;
  s.TNHVorlauf = k.TVorlauf;
  s.mNH = k.Volumenstrom;
  double soll = std::max(h.VorlaufSollHT, h.VorlaufSollNT);
  if (station.Primaerstrom > PufferZapfschwelle) soll = std::max(soll, station.Mindestvorlauf);
  s.TNHSollVariabel = soll;
  pufferspeicher->rechne(zeit, &s);

  k.TRuecklauf = s.TNHAustritt;
  k.Anforderung = s.NHAnforderung;
  k.Heiztag = m_schritt.Heizbedarf.Bedarf > 0.0 ? 1 : 0;
  k.Solltemperatur = s.NHAnforderung != 0 ? s.TNHVorlaufSoll : KesselAus;
  kessel->rechne(zeit, &k);

  const double solar = kollektor.Waerme;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, kollektor.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = kollektor.Laufzeit;
  Schrittwerte.MinutenPufferkreis = zapft ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}

// The field is released unless the store's collector connection is too
// hot; its heat is the solar heat.
bool TSAPufferFWWStation::kollektorschritt(const TSimZeit& zeit, const OrvatSpeicherdaten& s, double raum,
                                           TKollektorschritt& k) {
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  f.TInnen = raum;
  f.TReferenz = f.TBasis = s.TKollEinAus;
  f.TRuecklauf = s.TKollRuecklauf;
  f.Freigabe = s.KollUebertemperatur != 0 ? 0 : 1;
  kollfeld->rechne(zeit, &f);
  if (FeinschrittAngefordert()) return false;
  k = {f.TVorlauf, f.Massenstrom, f.Leistung, f.Einstrahlung, zeit.Schritt * f.RelativerDurchfluss};
  return true;
}
