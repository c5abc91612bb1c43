// The steps of the hot-water and pool system: the minute step of the year
// loop in the fixed order weather, consumer, collector field, store, heat
// exchanger, pool, boiler, then the eleven results; the hour of the hourly
// run computes the weather only.
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_typa.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSASB_typA::rechne(const TSimZeit& zeit, void*) {
  if (vollstaendig()) RechnePoolschritt(*this, zeit, [&] { minutenschritt(zeit); });
}

// A step of the same minute again (the year loop refines it) starts from
// the records of store, boiler, pool and field as the first attempt found
// them.
void TSASB_typA::sichereOderStelleHer(const TSimZeit& zeit) {
  TSchritt& s = m_schritt;
  if (zeit.Zaehler == s.LetzteMinute) {
    s.Speicher = s.Kopie.Speicher;
    s.Kessel = s.Kopie.Kessel;
    s.Pool = s.Kopie.Pool;
    s.Feld = s.Kopie.Feld;
    return;
  }
  s.Kopie = {s.Speicher, s.Kessel, s.Pool, s.Feld};
  s.LetzteMinute = zeit.Zaehler;
}

void TSASB_typA::minutenschritt(const TSimZeit& zeit) {
  sichereOderStelleHer(zeit);
  TWWSpeicherRechendaten& speicher = m_schritt.Speicher;
  TKesselSchritt& kessel = m_schritt.Kessel;
  SchwimmbadKopplung& pool = m_schritt.Pool;
  TKollektorfeldSBDaten& feld = m_schritt.Feld;
  TexternerWTSchritt& wt = m_schritt.WT;
  const double raum = m_parameter.TUmgebung;
  const bool vorrang = m_parameter.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, m_schritt.Wetter.data());

  // The flows of the step follow what store and pool asked of the boiler
  // in the step before.
  const TKesselanteile vorher =
      kessel.Anforderung != 0
          ? TeileKesselwaerme(speicher.NachheizungEin != 0, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang)
          : TKesselanteile{};
  const double speicherStrom = vorher.Speicher ? m_speicherStrom : 0.0;
  const double poolStrom = vorher.Pool ? m_poolStrom : 0.0;

  TWWSchnittstelle& verbraucher = m_schritt.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  feld.TReferenz[0] = speicher.Kollektorbezugstemperatur;
  feld.TZiel[0] = verbraucher.Solltemperatur;
  feld.TRuecklauf[0] = speicher.SolarRuecklaufKorrigiert;
  feld.Anforderung[0] = speicher.KollektorladungErlaubt;
  feld.TReferenz[1] = pool.tBeckenAus;
  feld.TZiel[1] = pool.tRuecklauf;
  feld.TRuecklauf[1] = pool.tBecken;
  feld.Anforderung[1] = pool.solarFreigabe;
  m_feld->rechne(zeit, &feld);
  if (FeinschrittAngefordert()) return;

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlauf[0];
  speicher.SolarMassenstrom = feld.Massenstrom[0];
  const bool speicherHeizt = kessel.Betriebstag != 0 && speicher.NachheizungEin != 0;
  speicher.NHVorlauf = speicherHeizt ? kessel.TVorlauf : 0.0;
  speicher.NHMassenstrom = speicherHeizt ? m_speicherStrom : 0.0;
  m_speicher->rechne(zeit, &speicher);

  const double qPool = PoolMinutenschritt(*m_wt, wt, *m_pool, pool, kessel, mitNachheizung(), poolStrom,
                                          feld.TVorlauf[1], feld.Massenstrom[1], zeit);

  // The boiler's next request from the requests of now.
  const TKesselanteile jetzt =
      TeileKesselwaerme(speicher.NachheizungEin != 0, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang);
  const double qSpeicher = (kessel.TVorlauf - speicher.NHRuecklauf) * speicherStrom * cpWasser;
  kessel.Volumenstrom = speicherStrom + poolStrom;
  kessel.TRuecklauf = kessel.Volumenstrom > 0.0
                          ? (speicherStrom * speicher.NHRuecklauf + poolStrom * wt.TPrimAus) / kessel.Volumenstrom
                          : 0.0;
  kessel.Solltemperatur = KesselSollFuerPool(jetzt, speicher.NHAnforderung, pool.tRuecklauf);
  kessel.Anforderung = jetzt.Speicher || jetzt.Pool ? 1 : 0;
  kessel.Heiztag = Heiztag(m_wetter, zeit) || jetzt.Pool ? 1 : 0;
  m_kessel->rechne(zeit, &kessel);

  const double solarWW = feld.Leistung[0];
  const double solarSB = pool.qSolarAngerechnet;
  const double elektrisch = speicher.Heizstableistung;
  const TSystemdaten& block = Systemdatenblock();
  SetzeEinsparung(*m_ergrecs[ErgEinsparung], *m_ergrecs[ErgCO2], solarWW + solarSB,
                  Einsparungsnutzungsgrad(block, kessel.Nutzungsgrad), Einsparungsheizwert(block, m_brennstoff),
                  m_brennstoff);
  const auto setze = [this](size_t i, double wert, double wert2 = 0.0) {
    m_ergrecs[i]->Wert = wert;
    m_ergrecs[i]->Wert2 = wert2;
  };
  setze(ErgDeckungWW, solarWW, solarWW + qSpeicher + elektrisch);
  setze(ErgNutzungsgrad, solarWW + solarSB, feld.Einstrahlung);
  setze(ErgSolarWW, solarWW);
  setze(ErgSolarSB, solarSB);
  setze(ErgDeckungSB, solarSB, solarSB + qPool);
  setze(ErgDeckungGes, solarSB + solarWW, solarSB + solarWW + qSpeicher + elektrisch + qPool);
  setze(ErgZusatz, qSpeicher + elektrisch + qPool);
  setze(ErgNachheizungSB, qPool);
  setze(ErgNachheizungWW, qSpeicher);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = solarWW != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSASB_typA::kurzrechne(const TSimZeit& zeit, void*) {
  if (Wetterkomponente != nullptr) Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());
}
