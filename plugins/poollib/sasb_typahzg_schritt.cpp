// The steps of the hot-water, heating and pool system: the minute step of
// the year loop in the fixed order weather, heat demand, heating circuits,
// consumer, collector field, buffer, store, heat exchanger, pool, boiler,
// then the fourteen results; the hour of the hourly run computes the
// weather only.
#include "plugins/basis/einsparung.h"
#include "plugins/plantlib/heizungsteil.h"
#include "plugins/plantlib/satypa.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasb_typahzg.h"

void TSAsb_typAhzg::rechne(const TSimZeit& zeit, void*) {
  if (vollstaendig()) RechnePoolschritt(*this, zeit, [&] { minutenschritt(zeit); });
}

// A step of the same minute again (the year loop refines it) starts from
// the records of store, buffer, boiler, field, heating circuits and pool as
// the first attempt found them.
void TSAsb_typAhzg::sichereOderStelleHer(const TSimZeit& zeit) {
  TSchritt& s = m_schritt;
  if (zeit.Zaehler == s.LetzteMinute) {
    s.Speicher = s.Kopie.Speicher;
    s.Puffer = s.Kopie.Puffer;
    s.Kessel = s.Kopie.Kessel;
    s.Feld = s.Kopie.Feld;
    s.Heizkreis = s.Kopie.Heizkreis;
    s.Pool = s.Kopie.Pool;
    return;
  }
  s.Kopie = {s.Speicher, s.Puffer, s.Kessel, s.Feld, s.Heizkreis, s.Pool};
  s.LetzteMinute = zeit.Zaehler;
}

void TSAsb_typAhzg::minutenschritt(const TSimZeit& zeit) {
  sichereOderStelleHer(zeit);
  TSchritt& s = m_schritt;
  TWWSpeicherRechendaten& speicher = s.Speicher;
  TWWSpeicherRechendaten& puffer = s.Puffer;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  SchwimmbadKopplung& pool = s.Pool;
  TKollektorfeldSBDaten& feld = s.Feld;
  const double raum = m_parameter.TUmgebung;
  const bool vorrang = m_parameter.WWVorrang != 0;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  // The flows of the step follow what store, heating and pool asked of the
  // boiler in the step before; with priority the others wait while the
  // store asks, and the circuits see no supply.
  const bool speicherFragte = speicher.NachheizungEin != 0;
  const TKesseldienst alt = HeizkreiseMinutenschritt(*m_heizwaerme, s.Heizbedarf, *m_heizkreis, heizkreis, kessel,
                                                     speicherFragte, vorrang, zeit);
  const bool poolAlt = kessel.Anforderung != 0 &&
                       TeileKesselwaerme(speicherFragte, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang).Pool;
  const double speicherStrom = alt.Speicher ? m_speicherStrom : 0.0;
  const double heizStrom = alt.Heizung ? heizkreis.MassenstromHT + heizkreis.MassenstromNT : 0.0;
  const double poolStrom = poolAlt ? m_poolStrom : 0.0;

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  VerbraucherMinutenschritt(*m_verbraucher, verbraucher, speicher, kessel, raum, zeit);

  feld.TReferenz[0] = speicher.Kollektorbezugstemperatur;
  feld.TZiel[0] = verbraucher.Solltemperatur;
  feld.TRuecklauf[0] = speicher.SolarRuecklaufKorrigiert;
  feld.Anforderung[0] = speicher.KollektorladungErlaubt;
  feld.TReferenz[1] = puffer.Kollektorbezugstemperatur;
  feld.TZiel[1] = 0.0;
  feld.TRuecklauf[1] = puffer.SolarRuecklaufKorrigiert;
  feld.Anforderung[1] = puffer.KollektorladungErlaubt;
  feld.TReferenz[2] = pool.tBeckenAus;
  feld.TZiel[2] = pool.tRuecklauf;
  feld.TRuecklauf[2] = pool.tBeckenAus;
  feld.Anforderung[2] = pool.solarFreigabe;
  m_feld->rechne(zeit, &feld);
  if (FeinschrittAngefordert()) return;

  // The heating return passes through the buffer on its way to the boiler.
  puffer.Umgebungstemperatur = raum;
  puffer.WWSolltemperatur = 0.0;
  puffer.SolarVorlauf = feld.TVorlauf[1];
  puffer.SolarMassenstrom = feld.Massenstrom[1];
  puffer.NHVorlauf = 0.0;
  puffer.NHMassenstrom = 0.0;
  SetzePufferzapfung(puffer, heizkreis, alt.Heizung);
  m_puffer->rechne(zeit, &puffer);
  const double pufferAustritt = puffer.WWAustrittGemischt;

  UebernimmVerbrauchereingaben(verbraucher, raum, speicher);
  speicher.SolarVorlauf = feld.TVorlauf[0];
  speicher.SolarMassenstrom = feld.Massenstrom[0];
  speicher.NHVorlauf = kessel.TVorlauf;
  speicher.NHMassenstrom = speicherStrom;
  m_speicher->rechne(zeit, &speicher);

  const double qPool = PoolMinutenschritt(*m_wt, s.WT, *m_pool, pool, kessel, mitNachheizung(), poolStrom,
                                          feld.TVorlauf[2], feld.Massenstrom[2], zeit);

  // The boiler's next request from the requests of now; its return the
  // flow-weighted mix of the three loops it fed.
  const bool speicherFragt = speicher.NachheizungEin != 0;
  const TKesseldienst neu = Kesselanfrage(speicherFragt, heizkreis, vorrang);
  const bool poolNeu = TeileKesselwaerme(speicherFragt, mitNachheizung() && pool.nachheizAnforderung != 0, vorrang).Pool;
  const TKesselwaerme kesselwaerme = BedieneKessel(kessel, alt, neu, speicherStrom, heizStrom, speicher,
                                                   pufferAustritt, heizkreis, s.Heizbedarf.Bedarf > 0.0 || poolNeu);
  kessel.Volumenstrom = speicherStrom + heizStrom + poolStrom;
  kessel.TRuecklauf = kessel.Volumenstrom > 0.0 ? (speicherStrom * speicher.NHRuecklauf + heizStrom * pufferAustritt +
                                                   poolStrom * s.WT.TPrimAus) /
                                                      kessel.Volumenstrom
                                                : 0.0;
  kessel.Solltemperatur =
      HebeKesselsollFuerPool(kessel.Solltemperatur, neu.Speicher || neu.Heizung, poolNeu, pool.tRuecklauf);
  if (poolNeu) kessel.Anforderung = 1;
  m_kessel->rechne(zeit, &kessel);

  const double solarWW = feld.Leistung[0];
  const double solarHzg = puffer.WWWaerme;
  const double solarSB = pool.qSolarAngerechnet;
  const double qSpeicher = kesselwaerme.WW, qHeizung = kesselwaerme.Hzg;
  const double elektrisch = speicher.Heizstableistung;
  const double solar = solarWW + solarHzg + solarSB;
  const TSystemdaten& block = Systemdatenblock();
  SetzeEinsparung(*m_ergrecs[ErgEinsparung], *m_ergrecs[ErgCO2], solar,
                  Einsparungsnutzungsgrad(block, kessel.Nutzungsgrad), Einsparungsheizwert(block, m_brennstoff),
                  m_brennstoff);
  const auto setze = [this](size_t i, double wert, double wert2 = 0.0) {
    m_ergrecs[i]->Wert = wert;
    m_ergrecs[i]->Wert2 = wert2;
  };
  const double zusatz = qSpeicher + qHeizung + elektrisch + qPool;
  setze(ErgDeckungWW, solarWW, solarWW + qSpeicher + elektrisch);
  setze(ErgDeckungHzg, solarHzg, solarHzg + qHeizung);
  setze(ErgDeckungSB, solarSB, solarSB + qPool);
  // Without auxiliary heating the pool's solar heat replaces nothing the
  // boiler would have given.
  const double solarGesamt = mitNachheizung() ? solar : solarWW + solarHzg;
  setze(ErgDeckungGes, solarGesamt, solarGesamt + zusatz);
  setze(ErgNutzungsgrad, solar, feld.Einstrahlung);
  setze(ErgSolarWW, solarWW);
  setze(ErgSolarHzg, solarHzg);
  setze(ErgSolarSB, solarSB);
  setze(ErgKesselWW, qSpeicher);
  setze(ErgKesselHzg, qHeizung);
  setze(ErgKesselSB, qPool);
  setze(ErgZusatz, zusatz);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis =
      feld.Leistung[0] != 0.0 || feld.Leistung[1] != 0.0 || feld.Leistung[2] != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = zeit.Schritt * feld.RelativerDurchfluss;
  TStdSA::rechne(zeit, &Schrittwerte);
}

void TSAsb_typAhzg::kurzrechne(const TSimZeit& zeit, void*) {
  if (Wetterkomponente != nullptr) Wetterkomponente->kurzrechne(zeit, m_schritt.Wetter.data());
}
