// The steps of the thermosiphon system: the minute step of the year loop and
// the hour of the hourly run, which is the minute step with the hour's
// clock. Values go from component to component through the exchange records
// in the fixed order weather, consumer, gravity loop, store, heater.
#include <algorithm>
#include <exception>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/plantlib/satypsiphon.h"

namespace {

// The outdoor air temperature's place in the weather's step values.
constexpr size_t WetterLufttemperatur = 5;
// The passes of an hour of the hourly run [min].
constexpr int32_t StundenTeilschritt = 6;

}  // namespace

void TSATypSiphon::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit, true);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

// The hour runs the minute step over the hour in the year loop's passes of
// six minutes: the gravity loop and the store are minute models, and one
// pass of an hour would lose each start of circulation's announcing pass
// and switch the loop only once an hour. The hour's mean heats go into the
// run's totals as the other hot-water systems' hours do, and every result
// of the tree holds the hour's mean (a value taken at the interval's end its
// last pass's).
void TSATypSiphon::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSimZeit teil = zeit;
  teil.Schritt = std::min(zeit.Schritt, StundenTeilschritt);
  const int32_t teile = std::max(zeit.Schritt / teil.Schritt, 1);
  std::fill(m_stundensummen.begin(), m_stundensummen.end(), 0.0);
  double einstrahlung = 0.0;
  try {
    for (int32_t i = 0; i < teile; ++i) {
      minutenschritt(teil, false);
      summiereTeilschritt();
      einstrahlung += m_schritt.Kollektorfeld.Einstrahlung / teile;
      NaechsterSchritt(teil);
    }
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
    return;
  }
  setzeStundenmittel(teile);
  const double solar = m_ergrecs[ErgSolar]->Wert, zusatz = m_ergrecs[ErgZusatz]->Wert;
  AddiereStundensummen(kurzbilanz, {einstrahlung, solar, solar, zusatz, zusatz}, m_wwVorgabe, m_wwLieferung);
}

void TSATypSiphon::summiereTeilschritt() {
  const size_t n = m_stundenergebnisse.size();
  for (size_t i = 0; i < n; ++i) {
    m_stundensummen[i] += m_stundenergebnisse[i]->Wert;
    m_stundensummen[n + i] += m_stundenergebnisse[i]->Wert2;
  }
}

void TSATypSiphon::setzeStundenmittel(int32_t teile) {
  const size_t n = m_stundenergebnisse.size();
  for (size_t i = 0; i < n; ++i) {
    Ergrec& e = *m_stundenergebnisse[i];
    if (e.Einheit == ErgrecMomentanwert) continue;
    e.Wert = m_stundensummen[i] / teile;
    e.Wert2 = m_stundensummen[n + i] / teile;
  }
}

void TSATypSiphon::minutenschritt(const TSimZeit& zeit, bool verfeinerbar) {
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  const TSATypSiphondata& p = m_parameter;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  // The taps get the heater's water while it has its day, else the store's.
  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  verbraucher.Umgebungstemperatur = m_raum;
  verbraucher.Vorlauftemperatur =
      m_kessel != nullptr && kessel.Betriebstag != 0 ? kessel.TVorlauf : speicher.WWAustritt;
  m_verbraucher->rechne(zeit, &verbraucher);

  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feld.TInnen = m_raum;
  feld.TReferenz = speicher.Kollektorbezugstemperatur;
  feld.TBasis = verbraucher.Solltemperatur;
  feld.TRuecklauf = speicher.SolarRuecklaufKorrigiert;
  feld.Freigabe = speicher.KollektorladungErlaubt;
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass in which the loop switched is computed again in one-minute
  // passes: store and heater need not compute it.
  if (verfeinerbar && FeinschrittAngefordert()) return;

  UebernimmVerbrauchereingaben(verbraucher, m_raum, speicher);
  speicher.Umgebungstemperatur = SiphonSpeicherumgebung(p.Aufstellung, m_raum, m_schritt.Wetter[WetterLufttemperatur],
                                                        m_dach, zeit.TagDesJahres);
  speicher.SolarVorlauf = feld.TVorlauf;
  speicher.SolarMassenstrom = feld.Massenstrom;
  speicher.NHVorlauf = 0.0;  // no auxiliary loop: the heater sits after the store
  speicher.NHMassenstrom = 0.0;
  m_speicher->rechne(zeit, &speicher);

  double heizerwaerme = 0.0;
  if (m_kessel != nullptr) {
    kessel.Heiztag = Heiztag(m_wetter, zeit) ? 1 : 0;
    kessel.TRuecklauf = speicher.WWAustrittGemischt;
    kessel.Anforderung = kessel.TRuecklauf < verbraucher.Solltemperatur ? 1 : 0;
    kessel.Solltemperatur = verbraucher.Solltemperatur;
    kessel.Volumenstrom = verbraucher.Zapfstrom + verbraucher.Zirkulationsstrom;
    m_kessel->rechne(zeit, &kessel);
    heizerwaerme = kessel.Brennerwaerme;
  }

  // With the heater after the store the solar heat is what the store hands
  // the draw, as long as nothing else heats the store.
  const bool nurSolarImSpeicher = m_kessel != nullptr && m_zirkulation == 0 && p.Heizstab == 0;
  const double solar = nurSolarImSpeicher ? speicher.WWWaerme : feld.Leistung;
  const double elektrisch = speicher.Heizstableistung;
  const TSystemdaten& block = Systemdatenblock();
  const double heizwert = Einsparungsheizwert(block, m_brennstoff);
  // Without a heater the savings count against the block's reference efficiency.
  const double nutzungsgrad = m_kessel != nullptr ? kessel.Nutzungsgrad : block.Referenznutzungsgrad;
  SetzeTypAErgebnisse(m_ergrecs, block, nutzungsgrad, m_brennstoff,
                      {solar, heizerwaerme, elektrisch, feld.Einstrahlung, heizwert});
  m_ergrecs[ErgZusatz]->Wert = heizerwaerme + elektrisch;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = feld.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}
