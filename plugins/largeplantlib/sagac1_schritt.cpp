// The step of the firm system GAC1: the consumer on the station's hot
// water, the station on the store's outlets, the collector field on the
// store's collector connection, the store with the station's two draws
// and the seven results.
#include <exception>

#include "plugins/largeplantlib/sagac1.h"
#include "plugins/plantlib/katalogtank.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSAGAC1::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAGAC1::minutenschritt(const TSimZeit& zeit) {
  TWWSchnittstelle& v = m_schritt.Verbraucher;
  TWWBereitungHzgSchritt& b = m_schritt.Station;
  TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  TSpeicher03Schritt& s = m_schritt.Speicher;
  const Heizbedarfsschritt& h = m_schritt.Heizbedarf;
  const double raum = m_parameter.Umgebungstemperatur;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The consumer draws the station's hot water of its previous step; the
  // station answers no operating state, so the consumer mixes by its
  // second limit.
  v.MischgrenzeA = 0;
  v.Vorlauftemperatur = b.TWarmAus;
  v.Umgebungstemperatur = raum;
  wwverbraucher->rechne(zeit, &v);

  // The station on the store's outlets and sensors of its previous step.
  b.TUmgebung = raum;
  b.TWarmSoll = v.Solltemperatur;
  b.MZapf = v.Zapfstrom;
  b.TKalt = v.Kaltwassertemperatur;
  b.MZirk = v.Zirkulationsstrom;
  b.TZirkRueck = v.ZirkRuecklauftemperatur;
  b.TPufferAus = SAGAC1Pufferzulauf(s, b.LadungEin != 0);
  b.TPufferHzVorlauf = SAGAC1Heizungszulauf(s);
  b.TPufferEin = s.TWWEin;
  b.TPufferAusschalt = s.TWWAus;
  b.TPufferHzEin = s.THzgEin;
  b.TPufferHzAus = s.THzgAus;
  b.QHzBedarf = h.Bedarf;
  b.HzWert2 = h.Lastanteil;
  wwbereiterundHzg->rechne(zeit, &b);

  // The field on the store's collector sensor and return, its matched
  // flow on the store's threshold sensor.
  f.TOben = s.TSchwellwert;
  RechneKollektorfeld(*kollfeld, f, raum, s.TKollEinAus, s.TBelRuecklauf, s.KollAbschalten == 0, zeit);
  if (FeinschrittAngefordert()) return;

  s.TUmgebung = raum;
  s.TBelVorlauf = f.TVorlauf;
  s.mBel = f.Massenstrom;
  SetzeSAGAC1Entnahme(s, b);
  pufferspeicher->rechne(zeit, &s);

  const auto setze = [this](size_t i, double wert, double bezug) {
    Ergrec& e = *m_ergrecs[i];
    e.Wert = wert;
    e.Wert2 = bezug;
  };
  setze(ErgNutzungsgrad, b.QSolarGesamt, f.Einstrahlung);
  setze(ErgDeckungGes, b.QSolarGesamt, b.QSolarGesamt + b.QKesselGesamt);
  setze(ErgDeckungWW, b.QSolarWW, b.QSolarWW + b.QKesselWW);
  m_ergrecs[ErgSolarWW]->Wert = b.QSolarWW;
  m_ergrecs[ErgSolarHzg]->Wert = b.QSolarHz;
  m_ergrecs[ErgZusatz]->Wert = b.QKesselGesamt;
  m_ergrecs[ErgKollektorAnPuffer]->Wert = s.mBel > 0.0 ? s.mBel * cpWasser * (s.TBelVorlauf - s.TBelRuecklauf) : 0.0;

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = f.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = b.MPrimaer > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
