// The steps of the type-A system with space heating: the minute step of the
// year loop and the hour of the hourly run. Each hands values from
// component to component through the exchange records in the fixed order
// weather, heat demand, heating circuit, consumer, collector field, buffer,
// store, boiler, then computes the eleven results.
#include <algorithm>
#include <exception>

#include "foundation/anlagen/kurzbilanz.h"
#include "plugins/plantlib/satypa_hzg.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]
// The hourly run offers the heating circuits this source temperature while
// the boiler has its operating day: they take the supply they need.
constexpr double QuelleKessel = -1000.0;

// A positive required flow temperature of either circuit asks for heat.
bool heizkreisFordert(const Heizkreisschnittstelle& h) { return h.VorlaufSollHT > 0.0 || h.VorlaufSollNT > 0.0; }

}  // namespace

void TSAtypA_Hzg::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAtypA_Hzg::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;
  const bool vorrang = m_parameter.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  m_heizwaerme->rechne(zeit, &s.Heizbedarf);

  // Boiler heat reaches store and heating only when the boiler was asked
  // for heat in the previous step; then whoever asked then gets it, the
  // heating not while hot water has priority and the store asks.
  bool versorgtSpeicher = false, versorgtHeizung = false;
  if (kessel.Anforderung != 0) {
    versorgtSpeicher = speicher.NachheizungEin != 0;
    versorgtHeizung = heizkreisFordert(heizkreis) && !(vorrang && versorgtSpeicher);
  }
  heizkreis.Bedarf = s.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = s.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = versorgtHeizung ? kessel.TVorlauf : 0.0;
  m_heizkreis->rechne(zeit, &heizkreis);
  const double ms = versorgtSpeicher ? m_zusatzkreis.Massenstrom : 0.0;
  const double mh = versorgtHeizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  feldeingaben();
  m_kollektorfeld->rechne(zeit, &feld);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the tanks and the boiler need not compute it.
  if (FeinschrittAngefordert()) return;

  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = 0.0;
  puffer.SolarVorlauf = feld.TVorlaufHzg;
  puffer.SolarMassenstrom = feld.MassenstromHzg;
  puffer.NHVorlauf = 0.0;
  puffer.NHMassenstrom = 0.0;
  puffereingabenVomHeizkreis(versorgtHeizung);
  m_puffer->rechne(zeit, &puffer);
  const double pufferAustritt = puffer.WWAustrittGemischt;  // the heating return on its way to the boiler

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlaufWW;
  speicher.SolarMassenstrom = feld.MassenstromWW;
  speicher.NHVorlauf = kessel.TVorlauf;
  speicher.NHMassenstrom = ms;
  m_speicher->rechne(zeit, &speicher);

  // What store and heating ask of the boiler now decides the next step.
  const bool fordertSpeicher = speicher.NachheizungEin != 0;
  const bool fordertHeizung = heizkreisFordert(heizkreis) && !(vorrang && fordertSpeicher);

  const double kw = (kessel.TVorlauf - speicher.NHRuecklauf) * ms * cpWasser;
  const double kh = (kessel.TVorlauf - pufferAustritt) * mh * cpWasser;
  kessel.Volumenstrom = ms + mh;
  if (versorgtSpeicher && versorgtHeizung)
    kessel.TRuecklauf = ms + mh > 0.0 ? (speicher.NHRuecklauf * ms + pufferAustritt * mh) / (ms + mh) : 0.0;
  else if (versorgtSpeicher)
    kessel.TRuecklauf = speicher.NHRuecklauf;
  else if (versorgtHeizung)
    kessel.TRuecklauf = pufferAustritt;
  else
    kessel.TRuecklauf = 0.0;
  const double heizkreisSoll = std::max(heizkreis.VorlaufSollHT, heizkreis.VorlaufSollNT);
  if (fordertSpeicher && fordertHeizung)
    kessel.Solltemperatur = std::max(heizkreisSoll, speicher.NHAnforderung);
  else if (fordertSpeicher)
    kessel.Solltemperatur = speicher.NHAnforderung;
  else if (fordertHeizung)
    kessel.Solltemperatur = heizkreisSoll;
  else
    kessel.Solltemperatur = 0.0;
  kessel.Anforderung = fordertSpeicher || fordertHeizung ? 1 : 0;
  kessel.Heiztag = s.Heizbedarf.Bedarf > 0.0 ? 1 : 0;
  m_kessel->rechne(zeit, &kessel);

  const double heizwert = Systemdatenblock().BezugHu != 0 ? m_brennstoff.Heizwert : m_brennstoff.Brennwert;
  const double sw = feld.LeistungWW;
  const double sh = puffer.WWWaerme;
  setzeErgebnisse(sw, sh, kw, kh, speicher.Heizstableistung, feld.Einstrahlung, heizwert);
  m_ergrecs[ErgZusatz]->Wert = kw + kh + speicher.Heizstableistung;
  meldeSchrittzeiten(zeit, sw != 0.0 || feld.LeistungHzg != 0.0);
}

void TSAtypA_Hzg::feldeingaben() {
  const TSchrittsaetze& s = m_schritt;
  TKollektorfeld2WTDaten& feld = m_schritt.Kollektorfeld;
  feld.TReferenzWW = s.Speicher.Kollektorbezugstemperatur;
  feld.TRuecklaufWW = s.Speicher.SolarRuecklaufKorrigiert;
  feld.AnforderungWW = s.Speicher.KollektorladungErlaubt;
  feld.Reserve = s.Verbraucher.Solltemperatur;
  feld.TReferenzHzg = s.Puffer.Kollektorbezugstemperatur;
  feld.TRuecklaufHzg = s.Puffer.SolarRuecklaufKorrigiert;
  feld.AnforderungHzg = s.Puffer.KollektorladungErlaubt;
  feld.TZielHzg = 0.0;  // the field of this system has no heating exchanger
}

void TSAtypA_Hzg::puffereingabenVomHeizkreis(bool fliesst) {
  const Heizkreisschnittstelle& h = m_schritt.Heizkreis;
  TWWSpeicherRechendaten& puffer = m_schritt.Puffer;
  const double m = fliesst ? h.MassenstromHT + h.MassenstromNT : 0.0;
  puffer.Zapfmassenstrom = m;
  puffer.Kaltwassertemperatur = m > 0.0 ? (h.MassenstromHT * h.RuecklaufHT + h.MassenstromNT * h.RuecklaufNT) / m : 0.0;
  puffer.ZirkRuecklauf = 0.0;
  puffer.ZirkMassenstrom = 0.0;
}

// The fuel power the solar heat replaces is that heat over the reference
// efficiency (when the system compares with a reference heat generator) or
// over the boiler's efficiency of the step.
void TSAtypA_Hzg::setzeErgebnisse(double sw, double sh, double kw, double kh, double qe, double einstrahlung,
                                  double heizwert) {
  const TSystemdaten& block = Systemdatenblock();
  const double eta = block.Referenzflag != 0 ? block.Referenznutzungsgrad : m_schritt.Kessel.Nutzungsgrad;
  const double brennstoffleistung = (sw + sh) / eta;  // [W]
  const auto e = [this](TErgebnis i) -> Ergrec& { return *m_ergrecs[i]; };
  const auto anteil = [&](TErgebnis i, double zaehler, double nenner) {
    e(i).Wert = zaehler;
    e(i).Wert2 = nenner;
  };
  e(ErgEinsparung).Wert = brennstoffleistung / heizwert;
  e(ErgCO2).Wert = brennstoffleistung * m_brennstoff.CO2Emission;
  anteil(ErgDeckungWW, sw, sw + kw + qe);
  anteil(ErgDeckungHzg, sh, sh + kh);
  anteil(ErgDeckungGesamt, sw + sh, sw + sh + kw + kh + qe);
  anteil(ErgNutzungsgrad, sw + sh, einstrahlung);
  e(ErgSolarWW).Wert = sw;
  e(ErgSolarHzg).Wert = sh;
  e(ErgKesselWW).Wert = kw;
  e(ErgKesselHzg).Wert = kh;
}

void TSAtypA_Hzg::meldeSchrittzeiten(const TSimZeit& zeit, bool solar) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solar ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * m_schritt.Kollektorfeld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

// The hour differs from the minute step: the components' hourly models;
// the heat each tank took from the collector loop is its solar heat (what
// it refused goes back to the field for the next hour); the boiler offers a
// power, the store answers what it took, the heating what the buffer did
// not cover; the savings always count on the lower heating value.
void TSAtypA_Hzg::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  const double raum = m_parameter.TUmgebung;

  Wetterkomponente->kurzrechne(zeit, s.Wetter.data());
  m_heizwaerme->kurzrechne(zeit, &s.Heizbedarf);

  heizkreis.Bedarf = s.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = s.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = kessel.Betriebstag != 0 ? QuelleKessel : puffer.WWAustritt;
  m_heizkreis->kurzrechne(zeit, &heizkreis);

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherStunde(*m_verbraucher, verbraucher, speicher, raum, zeit);

  TKollektorfeld2WTDaten& feld = s.Kollektorfeld;
  feldeingaben();
  feld.TVorlaufWW = speicher.SolarVorlauf;
  feld.TVorlaufHzg = puffer.SolarVorlauf;
  feld.AnforderungWW = speicher.KollektorladungErlaubt != 0 ? 2 : 0;
  feld.AnforderungHzg = puffer.KollektorladungErlaubt != 0 ? 2 : 0;
  m_kollektorfeld->kurzrechne(zeit, &feld);

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  SetzeSpeicherStunde(speicher, {feld.LeistungWW, feld.TVorlaufWW, feld.TRuecklaufWW, feld.MassenstromWW}, kessel);
  m_speicher->kurzrechne(zeit, &speicher);
  const double sw = speicher.SolarLeistung;
  const double kw = speicher.NHLeistung;

  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = verbraucher.Solltemperatur;
  SetzeSpeicherStunde(puffer, {feld.LeistungHzg, feld.TVorlaufHzg, feld.TRuecklaufHzg, feld.MassenstromHzg}, kessel);
  puffereingabenVomHeizkreis(true);
  m_puffer->kurzrechne(zeit, &puffer);
  const double sh = puffer.WWWaerme;
  const double kh = s.Heizbedarf.Bedarf - sh;

  KesselStunde(*m_kessel, kessel, s.Heizbedarf.Bedarf > 0.0, speicher.NHRuecklauf, kw + kh, zeit);

  setzeErgebnisse(sw, sh, kw, kh, 0.0, feld.Einstrahlung, m_brennstoff.Heizwert);
  feld.LeistungWW -= sw;
  feld.LeistungHzg -= puffer.SolarLeistung;

  meldeSchrittzeiten(zeit, sw != 0.0 || puffer.SolarLeistung != 0.0);
  AddiereStundensummen(kurzbilanz, {feld.Einstrahlung, sw + sh, sw, kw + kh, kw}, nullptr, nullptr);
}
