// The minute step of the combi-buffer system with a pool in the fixed order
// weather, heat demand, consumer, heating circuits, solar circuit, store,
// the pool's charging exchanger, its solar exchanger, pool, the solar
// exchanger's second pass, boiler; then the ten results.
#include <algorithm>

#include "plugins/basis/datenids.h"
#include "plugins/basis/einsparung.h"
#include "plugins/basis/speicherkorrektur.h"
#include "plugins/basis/mischtemperatur.h"
#include "plugins/plantlib/sakombi.h"
#include "plugins/poollib/poolanlage.h"
#include "plugins/poollib/sasbkombipuffer.h"
#include "plugins/poollib/warmwasserpool.h"

namespace {

constexpr double cpWasser = 4180.0;  // [J/(kg K)]

}  // namespace

void TSASBKombiPuffer::rechne(const TSimZeit& zeit, void*) {
  if (vollstaendig()) RechnePoolschritt(*this, zeit, [&] { minutenschritt(zeit); });
}

// The circuit's inputs of the step from the records the step before left:
// the store's sensor and the smoothed return while it charges the store,
// the pool and its exchanger's smoothed return while it charges the pool,
// the exchanger's last return and the loops held while neither takes heat.
TSolarziel TSASBKombiPuffer::richteKreisAus(const TSimZeit& zeit) {
  TSchritt& s = m_schritt;
  TSolarkreisDaten& kreis = s.Kreis;
  TKombiSchnittstelle& speicher = s.Speicher;
  const SchwimmbadKopplung& pool = s.Pool;
  TSolarzielZustand& z = s.Ziel;
  TSolarzielLage lage;
  lage.SpeicherOffen = speicher.KollLadenErlaubt != 0;
  lage.PoolWill = pool.solarFreigabe != 0;
  lage.Speichervorrang = m_parameter.Speichervorrang != 0;
  lage.TKollektor = kreis.TVorlauf;
  lage.TSpeicher = speicher.TFuehlerKeinaus;
  lage.TPool = pool.tBeckenAus;
  lage.Minute = zeit.MinuteDesJahres;
  const TSolarziel ziel = bestimmeSolarziel(lage, z);

  kreis.TRaum = m_raum;
  kreis.Gesperrt = 0;
  kreis.TOben = speicher.TNHSollKesselKopie;
  TGeglaetteterRuecklauf ruecklauf;
  switch (ziel) {
    case TSolarziel::Speicher:
      kreis.TReferenz = speicher.TFuehlerKeinaus;
      ruecklauf = glaetteRuecklauf(z, kreis.Massenstrom, kreis.TRuecklauf, speicher.TKollRL, zeit.Schritt);
      speicher.TKollRL = ruecklauf.Temperatur;
      z.Speichermodus = 1;
      break;
    case TSolarziel::Schwimmbad:
      kreis.TReferenz = pool.tBeckenAus;
      ruecklauf = glaetteRuecklaufSB(z, kreis.Massenstrom, kreis.TRuecklauf, s.SolarWT.TPrimAus, zeit.Schritt);
      z.Speichermodus = 0;
      break;
    case TSolarziel::Ruhe:
      kreis.TReferenz = pool.tBeckenAus;
      ruecklauf.Temperatur = s.SolarWT.TPrimAus;
      kreis.Gesperrt = 1;
      z.Speichermodus = 0;
      break;
  }
  kreis.TRuecklauf = ruecklauf.Temperatur;
  if (ruecklauf.Feinschritt) pruefeFeinschritt(zeit);
  return ziel;
}

void TSASBKombiPuffer::minutenschritt(const TSimZeit& zeit) {
  TSchritt& s = m_schritt;
  TKombiSchnittstelle& speicher = s.Speicher;
  Heizkreisschnittstelle& heizkreis = s.Heizkreis;
  TKesselSchritt& kessel = s.Kessel;
  SchwimmbadKopplung& pool = s.Pool;
  TSolarkreisDaten& kreis = s.Kreis;

  Wetterkomponente->rechne(zeit, s.Wetter.data());
  m_heizwaerme->rechne(zeit, &s.Heizbedarf);

  TWWSchnittstelle& verbraucher = s.Verbraucher;
  verbraucher.MischgrenzeA = kessel.Betriebstag != 0 ? 1 : 0;
  verbraucher.Vorlauftemperatur = speicher.TWW;
  verbraucher.Umgebungstemperatur = m_raum;
  m_verbraucher->rechne(zeit, &verbraucher);

  // The circuits take the store's heating outlet of the step before, as
  // the store corrected it.
  heizkreis.Bedarf = s.Heizbedarf.Bedarf;
  heizkreis.Lastanteil = s.Heizbedarf.Lastanteil;
  heizkreis.QuelleHT = heizkreis.QuelleNT = speicher.THzgVLKorr;
  m_heizkreis->rechne(zeit, &heizkreis);

  const TSolarziel ziel = richteKreisAus(zeit);
  m_solarkreis->rechne(zeit, &kreis);
  // A pass that asked for finer steps is computed again in one-minute
  // passes: the rest of it need not be.
  if (FeinschrittAngefordert()) return;

  // The store asked for the boiler in the step before.
  const double mSpeicher = speicher.NHAnforderung != 0 ? m_kesselStrom : 0.0;
  SetzeKombizapfung(speicher, verbraucher, m_raum);
  speicher.THzgVLSoll = std::max(heizkreis.VorlaufSollHT, heizkreis.VorlaufSollNT);
  speicher.TKollVL = kreis.TVorlauf;
  speicher.mKoll = ziel == TSolarziel::Speicher ? kreis.Massenstrom : 0.0;
  speicher.TKesselVL = kessel.TVorlauf;
  speicher.mKessel = mSpeicher;
  SetzeKombiheizung(speicher, heizkreis);
  m_speicher->rechne(zeit, &speicher);
  BucheKorrekturinhalt(m_ergrecs, ErgKorrektur, m_speicher, DatenIdKorrekturwaermeSammler);

  // The pool's auxiliary heating through its exchanger while it asks and
  // the boiler runs; the boiler's flow feeds both loops.
  const double qNachheizung =
      PoolNachheizschritt(*m_kesselWT, s.KesselWT, pool, kessel, m_nachheizung, m_poolStrom, zeit);
  const double mPool = pool.massenstromNachheizung;
  // The solar exchanger carries the circuit's flow while the circuit
  // charges the pool, the pool its own secondary stream.
  SolarWTPoolschritt(*m_solarWT, s.SolarWT, *m_pool, pool, kreis.TVorlauf,
                     s.Ziel.Speichermodus == 0 ? kreis.Massenstrom : 0.0, FvpsekundaerSKWT(), zeit);

  kessel.Anforderung = mSpeicher > 0.0 || s.Heizbedarf.Bedarf > 0.0 || mPool > 0.0 ? 1 : 0;
  kessel.Heiztag = s.Heizbedarf.Bedarf > 0.0 || mPool > 0.0 ? 1 : 0;
  kessel.Volumenstrom = mSpeicher + mPool;
  if (kessel.Volumenstrom > 0.0)
    kessel.TRuecklauf = Mischung::Mischtemperatur(s.KesselWT.TPrimAus, mPool, speicher.TKesselRL, mSpeicher);
  // The largest set temperature the circuits and the store ask for, never
  // below what the pool's auxiliary heating needs.
  kessel.Solltemperatur =
      HebeKesselsollFuerPool(std::max({heizkreis.VorlaufSollHT, heizkreis.VorlaufSollNT, speicher.TNHSollKessel}),
                             true, true, pool.tRuecklauf);
  m_kessel->rechne(zeit, &kessel);

  const double qSolar = (kreis.TVorlauf - kreis.TRuecklauf) * kreis.Massenstrom * cpWasser;
  const double qSpeicher = (speicher.TKollVL - speicher.TKollRL) * speicher.mKoll * cpWasser;
  const double qPool = (pool.tZulaufSolar - pool.tBecken) * pool.massenstromSolar * cpWasser;
  // The heat store and pool took is the solar heat the summary reports; the
  // savings and the efficiency count it (the circuit's heat differs from it
  // by what the smoothing of its return has not yet made up).
  const double genutzt = qSpeicher + qPool;
  const TSystemdaten& block = Systemdatenblock();
  SetzeEinsparung(*m_ergrecs[ErgEinsparung], *m_ergrecs[ErgCO2], genutzt,
                  Einsparungsnutzungsgrad(block, kessel.Nutzungsgrad), Einsparungsheizwert(block, m_brennstoff),
                  m_brennstoff);
  const auto setze = [this](size_t i, double wert, double wert2 = 0.0) {
    m_ergrecs[i]->Wert = wert;
    m_ergrecs[i]->Wert2 = wert2;
  };
  setze(ErgNutzungsgrad, genutzt, kreis.Einstrahlung);
  setze(ErgDeckungGes, qSpeicher, qSpeicher + kessel.Waerme);
  setze(ErgSolar, qSolar);
  setze(ErgZusatz, kessel.Waerme);
  setze(ErgSolarSB, qPool);
  setze(ErgSolarSpeicher, qSpeicher);
  setze(ErgDeckungSB, pool.qSolarAngerechnet, pool.qSolarAngerechnet + qNachheizung);
  setze(ErgKesselSB, qNachheizung);
  // What the circuit delivered with its smoothed return beyond what store
  // and pool took.
  setze(ErgRuecklaufinhalt, qSolar - qSpeicher - qPool);

  Schrittwerte.Schrittminuten = zeit.Schritt;
  Schrittwerte.MinutenKollektorkreis = qSolar != 0.0 ? zeit.Schritt : 0;
  Schrittwerte.MinutenPufferkreis = 0;
  Schrittwerte.LaufzeitKollektorkreis = kreis.Massenstrom > 0.0 ? zeit.Schritt : 0.0;
  TStdSA::rechne(zeit, &Schrittwerte);
}
