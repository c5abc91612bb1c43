// The step of the firm system GAC2: the loads on the boiler's outlet, the
// collector field on the general store, the store's two outlets drawn,
// the boiler on them and the seven results.
#include <exception>

#include "plugins/largeplantlib/sagac2.h"
#include "plugins/plantlib/pufferanlage.h"

void TSAGAC2::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    meldeRechenfehler(0, zeit);
  }
}

void TSAGAC2::minutenschritt(const TSimZeit& zeit) {
  TSpeicher03Schritt& s = m_speicher;
  TKesselSchritt& k = m_schritt.Kessel;
  const TWWBereitungSchritt& b = m_schritt.Bereiter;
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  const TKollektorfeldDaten& f = m_schritt.Kollektorfeld;

  // The heater and the heating draw the boiler's outlet of its previous
  // step; with priority the heating waits while the heater's tank asks to
  // be charged.
  rechneWarmwasser(zeit, k.TVorlauf);
  const double heizungsruecklauf = rechneHeizung(zeit, k.TVorlauf, wwVorrang() && b.LadungEin != 0);
  // The field on the store's collector sensor and return, its matched
  // flow on the store's threshold sensor.
  m_schritt.Kollektorfeld.TOben = s.TSchwellwert;
  if (!rechneKollektorfeld(zeit, s.TKollEinAus, s.TBelRuecklauf, s.KollAbschalten == 0)) return;

  s.TUmgebung = raumtemperatur();
  s.TBelVorlauf = f.TVorlauf;
  s.mBel = f.Massenstrom;
  s.mHzg = h.MassenstromHT + h.MassenstromNT;
  s.THzgRuecklauf = heizungsruecklauf;
  s.mWW = b.MPrimaer;
  s.TWWRuecklauf = b.MPrimaer > 0.0 ? b.TPrimaerRueck : 0.0;
  pufferspeicher->rechne(zeit, &s);
  bucheKorrekturinhalt();

  SetzeSAGAC2Kessel(k, h, b, s, m_schritt.Heizbedarf.Bedarf);
  kessel->rechne(zeit, &k);

  // What the sun covers of hot water and circulation: of the heat the
  // heater took, the part the store's hot-water outlet gave. Only the
  // collectors charge the store, the boiler lifts what leaves it.
  schliesseSchrittAb(zeit, s.Verlust);
  SetzeBereiterdeckung(*m_ergrecs[ErgDeckungWWZirk], s.QWW, Bereiterwaerme(b));
}
