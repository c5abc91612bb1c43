// The step of the catalogue buffer system A1: the loads on the store's top
// outlet, the collector field, the store with the boiler on its upper
// part, and the six results.
#include <algorithm>
#include <exception>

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
  const TWWBereitungSchritt& b = m_schritt.Bereiter;
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;

  // The heater and the heating draw from the store's top outlet of its
  // previous step.
  rechneWarmwasser(zeit, s.TEntAustritt);
  const double heizungsruecklauf = rechneHeizung(zeit, s.TEntAustritt, katalogVorrang());
  if (!rechneKollektorfeldAmKatalogspeicher(zeit)) return;

  setzeSpeicherentnahme(heizungsruecklauf);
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

  schliesseSchrittAb(zeit, s.Verlust);
}
