// The steps of the combination-store system: the minute step of the year
// loop and the hour of the hourly run. Each hands values from component to
// component through the exchange records in the fixed order weather, heat
// demand, heating circuit, consumer, collector field, store, boiler, then
// computes the fourteen results.
#include <algorithm>
#include <exception>

#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/sakombi.h"

namespace {

// The heating circuits take what they need of a boiler in its operating
// day in the hourly run [°C].
constexpr double KesselquelleStunde = 100.0;

}  // namespace

void TSAKombi::rechne(const TSimZeit& zeit, void*) {
  if (!vollstaendig()) return;
  try {
    minutenschritt(zeit);
  } catch (const std::exception&) {
    // The owner is told and ends the run; the step's remaining results are
    // not written.
    meldeRechenfehler(0, zeit);
  }
}

void TSAKombi::feldeingaben() {
  const TKombiSchnittstelle& s = m_schritt.Speicher;
  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feld.TInnen = m_raum;
  feld.TReferenz = s.TFuehlerKeinaus;
  feld.TBasis = m_schritt.Verbraucher.Solltemperatur;
  feld.TRuecklauf = s.TKollRL;
  feld.TOben = s.TFuehlerBein;
}

void SetzeKombizapfung(TKombiSchnittstelle& s, const TWWSchnittstelle& v, double raum) {
  s.TUmgebung = raum;
  s.TWWSoll = v.Solltemperatur;
  s.TKW = v.Kaltwassertemperatur;
  s.mWW = v.Zapfstrom;
  s.TZirkRL = v.ZirkRuecklauftemperatur;
  s.mZirk = v.Zirkulationsstrom;
}

void SetzeKombiheizung(TKombiSchnittstelle& s, const Heizkreisschnittstelle& heizkreis) {
  s.mHzg = heizkreis.MassenstromHT + heizkreis.MassenstromNT;
  if (s.mHzg > 0.0) {
    s.THzgRL = Heizungsruecklauf(heizkreis);
  } else {
    s.mHzg = 0.0;
    s.THzgRL = 0.0;
  }
}

void TSAKombi::speichereingaben() { SetzeKombizapfung(m_schritt.Speicher, m_schritt.Verbraucher, m_raum); }

void TSAKombi::minutenschritt(const TSimZeit& zeit) {
  TSchrittsaetze& r = m_schritt;
  TKombiSchnittstelle& s = r.Speicher;
  Heizkreisschnittstelle& heizkreis = r.Heizkreis;
  TKesselSchritt& kessel = r.Kessel;
  const bool vorrang = leseBlock().WWVorrang != 0;

  Wetterkomponente->rechne(zeit, r.Wetter.data());
  // Whom the boiler serves follows from the previous step's requests, and
  // only while the boiler was asked for heat then.
  const TKesseldienst alt = HeizkreiseMinutenschritt(*m_heizwaerme, r.Heizbedarf, *m_heizkreis, heizkreis, kessel,
                                                     s.NHAnforderung != 0, vorrang, zeit);
  const double mww = alt.Speicher ? m_ladekreis.Massenstrom : 0.0;
  const double mhz = alt.Heizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;

  TWWSchnittstelle& verbraucher = r.Verbraucher;
  verbraucher.MischgrenzeA = kessel.Betriebstag;
  verbraucher.Vorlauftemperatur = s.TWW;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  // A pass that asked for finer steps is computed again in one-minute
  // passes: the store and the boiler need not compute it.
  TKollektorschritt kollektor;
  if (!kollektorschritt(zeit, kollektor)) return;

  speichereingaben();
  s.TKollVL = kollektor.Vorlauf;
  s.mKoll = kollektor.Massenstrom;
  s.TKesselVL = kessel.TVorlauf;
  s.mKessel = mww;
  s.mHzg = mhz;
  s.THzgRL = mhz > 0.0 ? Heizungsruecklauf(heizkreis) : 0.0;
  m_speicher->rechne(zeit, &s);

  // What store and heating ask of the boiler now decides the next step.
  const TKesseldienst neu = Kesselanfrage(s.NHAnforderung != 0, heizkreis, vorrang);
  const bool heizzeit = r.Heizbedarf.Bedarf > 0.0 || Heiztag(m_wetter, zeit);
  const TKesselwaerme kw = BedieneKessel(kessel, alt, neu, s.mKessel, s.mHzg,
                                         TKesselspeicher{s.TKesselRL, s.TNHSollKessel}, s.THzgVL, heizkreis, heizzeit);
  m_kessel->rechne(zeit, &kessel);

  // A boiler whose water is colder than the store's outlet gives no heat:
  // the water it passes only cools in it, which its own record counts.
  setzeErgebnisse({kollektor.Waerme, s.PHzg, std::max(kw.WW, 0.0), std::max(kw.Hzg, 0.0), kollektor.Einstrahlung},
                  einsparungsheizwert(), m_trennung);

  meldeSchrittzeiten(zeit, kollektor.Laeuft, kollektor.Laufzeit);
}

// The field is released while the store allows collector loading; its
// heat is the solar heat.
bool TSAKombi::kollektorschritt(const TSimZeit& zeit, TKollektorschritt& k) {
  const TKombiSchnittstelle& s = m_schritt.Speicher;
  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feldeingaben();
  feld.TFuehler = s.TFuehlerBein;
  feld.Freigabe = s.KollLadenErlaubt;
  m_kollektorfeld->rechne(zeit, &feld);
  if (FeinschrittAngefordert()) return false;
  k = {feld.TVorlauf,     feld.TRuecklauf,       feld.Massenstrom,
       feld.Leistung,     feld.Einstrahlung,     feld.Leistung != 0.0,
       zeit.Schritt * feld.RelativerDurchfluss};
  return true;
}

// The field's flow temperature still holds the one the store received in
// the previous hour.
void TSAKombi::kollektorstunde(const TSimZeit& zeit, TKollektorschritt& k) {
  TKollektorfeldDaten& feld = m_schritt.Kollektorfeld;
  feldeingaben();
  feld.Freigabe = m_schritt.Speicher.KollLadenErlaubt != 0 ? 2 : 0;
  m_kollektorfeld->kurzrechne(zeit, &feld);
  k = {feld.TVorlauf,    feld.TRuecklauf, feld.Massenstrom, feld.Leistung,
       feld.Einstrahlung, false,          zeit.Schritt * feld.RelativerDurchfluss};
}

void TSAKombi::weiseKollektorwaermeZurueck(double waerme) { m_schritt.Kollektorfeld.Leistung = waerme; }

double TSAKombi::einsparungsheizwert() const { return Einsparungsheizwert(Systemdatenblock(), m_brennstoff); }

void TSAKombi::meldeSchrittzeiten(const TSimZeit& zeit, bool laeuft, double laufzeit) {
  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = laeuft ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = laufzeit;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAKombi::setzeErgebnisse(const TKombiwaermen& w, double heizwert, bool trennung) {
  const auto e = [this](TErgebnis i) -> Ergrec& { return *m_ergrecs[i]; };
  const auto anteil = [&](TErgebnis i, double zaehler, double nenner) {
    e(i).Wert = zaehler;
    e(i).Wert2 = nenner;
  };
  const double solarWW = w.Solar - w.SolarHzg;
  SetzeEinsparung(e(ErgEinsparung), e(ErgCO2), w.Solar,
                  Einsparungsnutzungsgrad(Systemdatenblock(), m_schritt.Kessel.Nutzungsgrad), heizwert, m_brennstoff);
  anteil(ErgDeckungGes, w.Solar, w.Solar + w.KesselWW + w.KesselHzg);
  anteil(ErgNutzungsgrad, w.Solar, w.Einstrahlung);
  if (trennung) {
    anteil(ErgDeckungWW, solarWW, solarWW + w.KesselWW);
    anteil(ErgDeckungHzg, w.SolarHzg, w.SolarHzg + w.KesselHzg);
    e(ErgSolarWW).Wert = solarWW;
    e(ErgSolarHzg).Wert = w.SolarHzg;
    e(ErgKesselWW).Wert = w.KesselWW;
    e(ErgKesselHzg).Wert = w.KesselHzg;
  }
  e(ErgZusatz).Wert = w.KesselWW + w.KesselHzg;
  e(ErgSolar).Wert = w.Solar;
  e(ErgKesselSpeicher).Wert = w.KesselWW;
  e(ErgKesselHeizung).Wert = w.KesselHzg;
}

// The hour differs from the minute step: the components' hourly models;
// the heat the store took from the collector loop is the solar heat (what
// it refused goes back to the field for the next hour); the boiler is asked
// for the store's reheating and what the store did not give the heating;
// the savings always count on the lower heating value.
void TSAKombi::kurzrechne(const TSimZeit& zeit, void* kurzbilanz) {
  if (!vollstaendig()) return;
  TSchrittsaetze& r = m_schritt;
  TKombiSchnittstelle& s = r.Speicher;
  Heizkreisschnittstelle& heizkreis = r.Heizkreis;
  TKesselSchritt& kessel = r.Kessel;

  Wetterkomponente->kurzrechne(zeit, r.Wetter.data());
  m_heizwaerme->kurzrechne(zeit, &r.Heizbedarf);
  heizkreis.Bedarf = r.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = r.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = kessel.Betriebstag != 0 ? KesselquelleStunde : s.THzgVL;
  m_heizkreis->kurzrechne(zeit, &heizkreis);
  // The heat the circuits drew in the hour is the power they delivered: with
  // the circuits' water at 4180 J/(kg K) each circuit's flow × (the supply
  // it took of the one offered − its return) × 4180.
  const double qhk = heizkreis.LeistungHT + heizkreis.LeistungNT;

  TWWSchnittstelle& verbraucher = r.Verbraucher;
  if (kesselbetriebFuerVerbraucherStunde()) verbraucher.MischgrenzeA = kessel.Betriebstag != 0 ? 1 : 0;
  verbraucher.Vorlauftemperatur = s.TWW;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  TKollektorschritt kollektor;
  kollektorstunde(zeit, kollektor);

  speichereingaben();
  const double angebot = kollektor.Waerme;
  s.QKollAngebot = angebot;
  s.TKollVL = kollektor.Vorlauf;
  s.TKollRL = kollektor.Ruecklauf;
  s.mKoll = kollektor.Massenstrom;
  s.NHAnforderung = kessel.Betriebstag;
  s.PNachheizung = kessel.Solltemperatur;  // the power the boiler offered last hour [W]
  s.mHzg = heizkreis.MassenstromHT + heizkreis.MassenstromNT;
  s.THzgRL = s.mHzg > 0.0 ? Heizungsruecklauf(heizkreis) : 0.0;
  s.PHzg = qhk;
  m_speicher->kurzrechne(zeit, &s);

  const double solar = s.QKollAngebot;
  const double kesselWW = s.PNachheizung;
  const double solarHzg = s.PHzg;
  const double kesselHzg = qhk - solarHzg;
  KesselStunde(*m_kessel, kessel, Heiztag(m_wetter, zeit), s.TKesselRL, kesselWW + kesselHzg, zeit);

  setzeErgebnisse({solar, solarHzg, kesselWW, kesselHzg, kollektor.Einstrahlung}, m_brennstoff.Heizwert, true);
  weiseKollektorwaermeZurueck(angebot - solar);

  meldeSchrittzeiten(zeit, solar != 0.0, kollektor.Laufzeit);
  AddiereStundensummen(kurzbilanz, {kollektor.Einstrahlung, solar, solar - solarHzg, kesselWW + kesselHzg, kesselWW},
                       m_wwVorgabe, m_wwLieferung);
}
