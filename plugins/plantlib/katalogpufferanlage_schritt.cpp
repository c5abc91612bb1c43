// The parts of a catalogue buffer system's step that every such system
// takes alike: the loads on the supply line, the collector field, the
// catalogue store's draw and the step's close.
#include "plugins/plantlib/katalogpufferanlage.h"
#include "plugins/plantlib/katalogtank.h"
#include "plugins/plantlib/pufferanlage.h"

// Calculates the parts of one step on the shared step records, each part reading what earlier ones
// left there. Weather, heat demand, consumer and heater come first; the heating circuit then uses
// the heat demand, and the priority test uses the heater's primary flow. The store's draw needs
// the flows of heater, heating and field, so it follows all three. The close turns the field's and
// the boiler's records into results and running times.
void TKatalogpufferanlage::rechneWarmwasser(const TSimZeit& zeit, double zulauf) {
  const TKesselSchritt& k = m_schritt.Kessel;
  TWWSchnittstelle& v = m_schritt.Verbraucher;
  TWWBereitungSchritt& b = m_schritt.Bereiter;
  const double raum = raumtemperatur();

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());
  heizwaerme->rechne(zeit, &m_schritt.Heizbedarf);

  // The consumer draws the heater's hot water of its previous step.
  v.MischgrenzeA = k.Betriebstag;
  // Consumer and heater depend on each other: one needs the hot-water temperature, the other the
  // draw. Taking the temperature from the step before breaks the circle; the first step finds the
  // 50 °C of the reset.
  v.Vorlauftemperatur = b.TWarmAus;
  v.Umgebungstemperatur = raum;
  wwverbraucher->rechne(zeit, &v);

  b.TUmgebung = raum;
  // From here the consumer's results become the heater's inputs, so the consumer must already have
  // been calculated for this step.
  b.TWarmSoll = v.Solltemperatur;
  b.MZapf = v.Zapfstrom;
  b.TKalt = v.Kaltwassertemperatur;
  b.MZirk = v.Zirkulationsstrom;
  b.TZirkRueck = v.ZirkRuecklauftemperatur;
  b.TPufferAus = zulauf;
  wwbereiter->rechne(zeit, &b);
}

double TKatalogpufferanlage::rechneHeizung(const TSimZeit& zeit, double zulauf, bool gesperrt) {
  return RechnePufferheizkreis(*heizkreis, m_schritt.Heizkreis, m_schritt.Heizbedarf, zulauf, gesperrt, zeit);
}

bool TKatalogpufferanlage::katalogVorrang() const {
  // All three conditions must hold: with MPrimaer at 0 the heating keeps its supply even while the
  // store asks for heat.
  return wwVorrang() && m_schritt.Speicher.NHAnforderung != 0 && m_schritt.Bereiter.MPrimaer > 0.0;
}

bool TKatalogpufferanlage::rechneKollektorfeld(const TSimZeit& zeit, double referenz, double ruecklauf,
                                               bool freigabe) {
  RechneKollektorfeld(*kollfeld, m_schritt.Kollektorfeld, raumtemperatur(), referenz, ruecklauf, freigabe, zeit);
  // The load parts do not report a request for finer steps, so the caller learns of it from this
  // answer.
  return !FeinschrittAngefordert();
}

bool TKatalogpufferanlage::rechneKollektorfeldAmKatalogspeicher(const TSimZeit& zeit) {
  RechneFeldAmKatalogtank(*kollfeld, m_schritt.Kollektorfeld, m_schritt.Speicher, raumtemperatur(), zeit);
  return !FeinschrittAngefordert();
}

void TKatalogpufferanlage::setzeSpeicherentnahme(double heizungsruecklauf) {
  OrvatSpeicherdaten& s = m_schritt.Speicher;
  const TWWBereitungSchritt& b = m_schritt.Bereiter;
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  s.TUmgebung = raumtemperatur();
  SetzeKatalogtankzulauf(s, m_schritt.Kollektorfeld);
  const double heizstrom = h.MassenstromHT + h.MassenstromNT;
  // What leaves at the top returns through the middle and the bottom: heating flows of 300 and 200
  // with a primary flow of 400 give 900 out, 500 into the middle and 400 into the bottom.
  s.mEntAustritt = heizstrom + b.MPrimaer;
  s.mEntMitte = heizstrom;
  s.TEntMitte = heizungsruecklauf;
  s.mEntUnten = b.MPrimaer;
  // Without primary flow the temperature is set to 0, so no return temperature of an earlier step
  // lingers.
  s.TEntUnten = b.MPrimaer > 0.0 ? b.TPrimaerRueck : 0.0;
}

double TKatalogpufferanlage::schliesseSchrittAb(const TSimZeit& zeit, double verlust) {
  const TKollektorfeldDaten& f = m_schritt.Kollektorfeld;
  const TKesselSchritt& k = m_schritt.Kessel;
  // The solar heat is what the field brought less what the buffer lost.
  const double solar = f.Leistung - verlust;
  SetzePufferergebnisse(m_ergrecs, Systemdatenblock(), m_brennstoff,
                        {solar, f.Einstrahlung, k.Brennerwaerme, k.Nutzungsgrad});

  Schrittwerte.Schrittminuten = zeit.Schritt;
  // Any heat other than 0 counts the whole step, while the running time below is weighted by flow:
  // a step of 4 at relative flow 0.5 adds 4 here and 2 there.
  Schrittwerte.MinutenKollektorkreis = f.Leistung != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * f.RelativerDurchfluss;
  Schrittwerte.MinutenPufferkreis = m_schritt.Bereiter.MPrimaer > 0.0 ? zeit.Schritt : 0;
  TStdSA::rechne(zeit, &Schrittwerte);
  return solar;
}
