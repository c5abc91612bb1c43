// The combi-buffer system with a pool with stand-ins for its ten
// components: identity, places, bindings and defaults, the scheme codes,
// the set-up of the pool's loops, the routing of the circuit's heat in the
// step, the pool exchangers' passes, the boiler's share for the pool, the
// repeated minute, the refused runs, the energy balance and its schema.
#include "plugins/poollib/sasbkombipuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"
#include "plugins/poollib/tests/solarkreisattrappen.h"

namespace {

using KP = TSASBKombiPuffer;

TAbstractKomp* ErzeugeKombipufferSB(const std::string& gruppe, const std::string& klasse) {
  if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
  TAbstractKomp* k = nullptr;
  if (klasse == "TSASBKombiPuffer")
    k = new TSASBKombiPuffer;
  else if (klasse == "TWarmwasserverbraucher")
    k = new TAttrappeVerbraucher;
  else if (klasse == "TKombiSpWT")
    k = new TAttrappeKombi("TKombiSpWT");
  else if (klasse == "TSolarkreis")
    k = new TKreisMitFlaeche;
  else if (TAbstractKomp* h = ErzeugeHeizungsattrappe(klasse))
    return h;
  else
    return TPoolAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SASBKombiPufferTest : public SolarkreisAttrappenTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &ErzeugeKombipufferSB; }
  KP& anlage() { return static_cast<KP&>(*m_anlage); }
  KP& neueAnlage() {
    erzeugeAnlage("TSASBKombiPuffer");
    return anlage();
  }
  TKreisMitFlaeche& kreis() { return platz<TKreisMitFlaeche>(KPSBPlatzSolarkreis); }
  TAttrappeKombi& speicher() { return platz<TAttrappeKombi>(KPSBPlatzSpeicher); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(KPSBPlatzKessel); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(KPSBPlatzSchwimmbad); }
  TPoolAttrappeWT& solarWT() { return platz<TPoolAttrappeWT>(KPSBPlatzSolarWT); }
  TPoolAttrappeWT& kesselWT() { return platz<TPoolAttrappeWT>(KPSBPlatzKesselWT); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KPSBPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KPSBPlatzHeizwaerme); }
  static TVerwaltungsrec verwaltung(TAbstractKomp& k) {
    TVerwaltungsrec v{};
    k.getVerwaltungsrec(v);
    return v;
  }
  std::vector<uint8_t> kreisIds() { return KreisIds(kreis()); }
  // Steps of `laenge` minutes from noon of day 181.
  void schritte(int n, int32_t beginn = 180 * 1440 + 720, int32_t laenge = 6) {
    TSimZeit zeit = zeitpunkt(beginn, laenge);
    for (int i = 0; i < n; ++i) {
      anlage().rechne(zeit, nullptr);
      NaechsterSchritt(zeit);
    }
  }
};

// Ten places of the published classes, the 64-byte block, the feature
// string with both pool marks, ten results that the balance window does
// not count (the loops' "E-KK" carry the solar heat); the circuit drawn
// with its connection pipe, its manufacturer's control and without a
// network's results; the firm's combination buffers; the solar exchanger
// with one pump, the charging exchanger with both.
TEST_F(SASBKombiPufferTest, ANewSystemHasItsPlacesBlockResultsAndBindings) {
  KP& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASBKombiPuffer");
  EXPECT_EQ(int32_t{k.Klassenindex}, 8);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 64);
  const auto& plaetze = a.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 10u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SASBKombiPufferPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }
  // None a balance energy but the two contents: the heat the store's
  // exchanger correction holds back and the smoothed return's.
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Nutzungsgrad",          "Deckung Ges.",
                         "E-Solar",        "E-ZusatzHzg",          "E-Solar an Schwimmbad", "E-Solar an Speicher",
                         "Deckung-SB",     "E-Kess SB",            "E-SP Korrektur",        "E-RL Inhalt"};
  const TErgrecListe& liste = a.getErgrecListe();
  ASSERT_EQ(liste.size(), size_t{KP::ErgAnzahl});
  for (size_t i = 0; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]);
    EXPECT_EQ(int32_t{liste[i]->Bilanzkategorie}, i >= KP::ErgKorrektur ? 203 : 0) << namen[i];
  }
  EXPECT_EQ(kreisIds(), (std::vector<uint8_t>{DatenIdMitAnschlussrohr, DatenIdHerstellerregelung,
                                              DatenIdKreisErgebnisse}));
  EXPECT_EQ(speicher().Anzeigename, "Puff=1");
  EXPECT_EQ(int{solarWT().Einstellung.PumpeRechts}, 1);
  EXPECT_EQ(solarWT().Einstellung.Detailschluessel.str(), "SB");
  EXPECT_EQ(int{solarWT().Einstellung.PumpeLinks}, 0);
  EXPECT_EQ(int{kesselWT().Einstellung.PumpeRechts}, 1);
  EXPECT_EQ(kesselWT().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_EQ(int{kesselWT().Einstellung.PumpeLinks}, 1);

  kreis().Ids.clear();
  std::memset(&a.Parameter(), 0xAB, sizeof a.Parameter());
  a.setzedefaultwerte(0, nullptr);
  const TSASBKombiPufferdata& p = a.Parameter();
  const double raum = p.Umgebungstemperatur, strom = p.SBVolumenstrom;
  EXPECT_EQ(raum, 20.0);
  EXPECT_EQ((std::vector<int>{p.HTAnbindung, p.NTAnbindung, p.WWAnbindung}), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ((std::vector<int>{p.Heizzweig1, p.Heizzweig2, p.Merker16, p.WWVorrang, p.Speichervorrang,
                              p.SBProFlaeche}),
            (std::vector<int>{1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(strom, 40.0);
  EXPECT_EQ(kreisIds(), std::vector<uint8_t>{2});
  EXPECT_FALSE(a.hatStundenmodell());
  // Its dialog is not registered yet: the call counts as cancelled.
  int32_t code = 0;
  a.showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
}

// "B5.5", "VTX B5.5" for Ventrix in any letter case; a Ventrix system's
// new loop also gets the manufacturer's control.
TEST_F(SASBKombiPufferTest, SchemeCodesAndANewLoopFollowTheManufacturer) {
  KP& a = neueAnlage();
  erwarteCodesUndNeueSchleife(a, kreis(), "B5.5");
}

// 40 l/(h m²) on 10 m² is 0.1111 kg/s, 40 l/h 0.01111 kg/s. The default
// pool (60 t heated from 8.833 to 22 °C in 12 hours: 76,442 W) is charged
// at a 20 K spread with 0.9144 kg/s; both exchangers are sized for that
// power, the boiler also when the pool has auxiliary heating.
TEST_F(SASBKombiPufferTest, SizesThePoolsLoopsAndTheSolarExchangersSecondaryFlow) {
  TKreisMitFlaeche::Flaeche = 10.0;
  TPoolAttrappenFabrik::EchtesBecken = true;
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    KP& a = neueAnlage();
    platz<TSchwimmbad>(KPSBPlatzSchwimmbad).Parameter.mitNachheizung = nachheizung ? 1 : 0;
    bereiteVor();
    EXPECT_NEAR(a.getinstallierteflaeche(), 10.0, 0.0);
    EXPECT_NEAR(a.FvpsekundaerSKWT(), 0.11111, 5e-6);
    a.Parameter().SBProFlaeche = 0;
    EXPECT_NEAR(a.FvpsekundaerSKWT(), 0.011111, 5e-7);
    EXPECT_NEAR(a.Poolkreisstrom(), 0.9144, 5e-5);
    EXPECT_NEAR(kesselWT().Start.PMax, 76442.0, 1.0);
    EXPECT_NEAR(solarWT().Start.PMax, 76442.0, 1.0);
    EXPECT_NEAR(kessel().Auslegung.Leistung1, nachheizung ? 76442.0 : 0.0, 1.0);
    EXPECT_EQ(a.getMitsbNH(), nachheizung);
    EXPECT_EQ(int{verwaltung(kesselWT()).Flag[0]}, nachheizung ? 1 : 0);
    EXPECT_EQ(int{verwaltung(kesselWT()).Flag[2]}, nachheizung ? 1 : 0);
  }
}

// The circuit runs at 0.1 kg/s and brings 50 °C; the pool (24 °C set, from
// 18 °C) accepts. First step: nothing accepted yet, so the loops are held
// and return what the pool exchanger last gave back (10 °C at the start).
// Second: the store may be charged and its sensor (20 °C) lies more than
// 2 K below the collectors: the store takes the flow, the return smoothed
// against its return of 20 °C: C = 41.8, S = (10 - 20) C, 20 + 15 = 35 °C.
// Third (a one-minute step: the return is more than 10 K off its target,
// which asks for them): the store's sensor at 49 °C, the pool wanting: the
// pool's exchanger takes the flow and the store none; the exchanger's sides at
// 418 W/K and 40 x 6 / 3600 x 4180 = 278.67 W/K, the pool's stream
// 0.0667 kg/s; its second pass hands back 50 - dT x 2/3 at the marker.
TEST_F(SASBKombiPufferTest, RoutesTheCircuitsHeatToStoreOrPoolAndHandsThePoolItsStream) {
  KP& a = neueAnlage();
  heizwaerme().Bedarf = 0.0;
  bereiteVor();
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  schritte(1);
  const TSolarkreisDaten ruhe = kreis().Eingaben.back();
  EXPECT_EQ(int{ruhe.Gesperrt}, 1);
  EXPECT_EQ(ruhe.TRuecklauf, 10.0);
  EXPECT_EQ(ruhe.TReferenz, 18.0);
  EXPECT_EQ(double{speicher().Eingaben.back().mKoll}, 0.0);

  schritte(1, 180 * 1440 + 726);
  const TSolarkreisDaten laden = kreis().Eingaben.back();
  EXPECT_EQ(int{laden.Gesperrt}, 0);
  EXPECT_EQ(laden.TReferenz, 20.0);
  EXPECT_NEAR(laden.TRuecklauf, 35.0, 1e-12);
  const TKombiSchnittstelle& sp = speicher().Eingaben.back();
  EXPECT_EQ(double{sp.mKoll}, 0.1);
  EXPECT_EQ(double{sp.TKollVL}, 50.0);
  EXPECT_NEAR(double{sp.TKollRL}, 35.0, 1e-12);
  EXPECT_NEAR(a.getErgrecListe()[KP::ErgSolar]->Wert, (50.0 - 35.0) * 0.1 * 4180.0, 1e-9);
  EXPECT_EQ(a.getErgrecListe()[KP::ErgSolarSB]->Wert, 0.0);

  a.Schritt().Speicher.TFuehlerKeinaus = 49.0;
  solarWT().Eingaben.clear();
  const double tBeckenAus = a.Schritt().Pool.tBeckenAus;
  schritte(1, 180 * 1440 + 732, 1);
  const TSolarkreisDaten pool = kreis().Eingaben.back();
  EXPECT_EQ(pool.TReferenz, tBeckenAus);
  EXPECT_EQ(double{speicher().Eingaben.back().mKoll}, 0.0);
  ASSERT_EQ(solarWT().Eingaben.size(), 2u);
  const TexternerWTSchritt erster = solarWT().Eingaben[0], zweiter = solarWT().Eingaben[1];
  EXPECT_NEAR(erster.WpPrimaer, 418.0, 1e-9);
  EXPECT_NEAR(erster.WpSekundaer, 278.6667, 5e-5);
  EXPECT_EQ(erster.TPrimEin, 50.0);
  const double dT = 0.5 * (50.0 - erster.TSekEin);  // what the stand-in takes across
  const SchwimmbadKopplung& k = becken().Eingaben.back();
  EXPECT_NEAR(k.massenstromSolar, 0.066667, 5e-7);
  EXPECT_NEAR(k.tZulaufSolar, erster.TSekEin + dT, 1e-12);
  EXPECT_EQ(zweiter.SollTemp, -12345.0);
  EXPECT_NEAR(zweiter.TPrimAus, 50.0 - dT * 2.0 / 3.0, 1e-9);
  EXPECT_GT(a.getErgrecListe()[KP::ErgSolarSB]->Wert, 0.0);
  EXPECT_EQ(a.getErgrecListe()[KP::ErgSolarSpeicher]->Wert, 0.0);

  // Store priority off: the pool whenever it wants, even with the store cold.
  a.Parameter().Speichervorrang = 0;
  a.Schritt().Speicher.TFuehlerKeinaus = 20.0;
  schritte(1, 180 * 1440 + 733, 1);
  EXPECT_EQ(double{speicher().Eingaben.back().mKoll}, 0.0);
  EXPECT_EQ(kreis().Eingaben.back().TReferenz, a.Schritt().Pool.tBeckenAus - 0.1);
}

// The pool (asking after its first step at 20 °C, its return 22 °C)
// receives the boiler's heat through the charging exchanger only with its
// auxiliary heating and while the boiler runs: both sides at the loop's
// 0.4167 kg/s (34,833 W at 20 K), the boiler's flow that much, its set
// temperature the pool's return + 10 K. Without auxiliary heating nothing
// flows and the summary says so.
TEST_F(SASBKombiPufferTest, HeatsThePoolThroughTheChargingExchangerOnlyWithAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    KP& a = neueAnlage();
    heizwaerme().Bedarf = 0.0;
    becken().MitNachheizung = nachheizung ? 1 : 0;
    becken().Freigabe = 0;
    becken().Verlauf.assign(5, {20.0, 1});
    bereiteVor();
    const double strom = (24.0 - 18.0) * 60000.0 / 12.0 / 3600.0 / 20.0;
    EXPECT_NEAR(a.Poolkreisstrom(), strom, 1e-6);
    schritte(2);
    const TexternerWTSchritt& wt = kesselWT().Eingaben.back();
    const TKesselSchritt& k = kessel().Eingaben.back();
    const SchwimmbadKopplung& pool = becken().Eingaben.back();
    if (nachheizung) {
      EXPECT_NEAR(wt.WpPrimaer, strom * 4180.0, 1e-4);
      EXPECT_NEAR(wt.WpSekundaer, strom * 4180.0, 1e-4);
      EXPECT_EQ(wt.TSekEin, 20.0);
      EXPECT_EQ(wt.SollTemp, 22.0);
      EXPECT_NEAR(pool.massenstromNachheizung, strom, 1e-9);
      EXPECT_NEAR(k.Volumenstrom, strom, 1e-9);
      EXPECT_EQ(int{k.Anforderung}, 1);
      EXPECT_EQ(int{k.Heiztag}, 1);
      EXPECT_EQ(k.TRuecklauf, wt.TPrimEin - 0.5 * (wt.TPrimEin - 20.0));
      EXPECT_GT(a.getErgrecListe()[KP::ErgKesselSB]->Wert, 0.0);
    } else {
      EXPECT_EQ(wt.WpPrimaer, 0.0);
      EXPECT_EQ(pool.massenstromNachheizung, 0.0);
      EXPECT_EQ(k.Volumenstrom, 0.0);
      EXPECT_EQ(int{k.Anforderung}, 0);
      EXPECT_EQ(a.getErgrecListe()[KP::ErgKesselSB]->Wert, 0.0);
    }
    EXPECT_EQ(k.Solltemperatur, 32.0);
    TMainInfo info{};
    info.DeckungSB = -1.0;
    a.getmaininfo(info);
    EXPECT_EQ(info.Nachheizungohne, !nachheizung);
    EXPECT_EQ(info.mitDeckungSB, nachheizung);
    EXPECT_TRUE(info.TrennungWW_hzg_nichtmgl);
    if (!nachheizung) EXPECT_EQ(info.DeckungSB, -1.0);
  }
}

// A pass that starts pool charging after a store step moves the pool
// period's start and the pool's smoothing sum; when the year loop
// discards it to compute the minute again, the routing state, the sums
// and the records are back as the pass found them.
TEST_F(SASBKombiPufferTest, ARepeatedMinuteRestoresTheRoutingAndTheSmoothing) {
  KP& a = neueAnlage();
  bereiteVor();
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(180 * 1440 + 720, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  ASSERT_EQ(int{a.Schritt().Ziel.Speichermodus}, 1);
  a.Schritt().Speicher.TFuehlerKeinaus = 49.0;
  zustand.Vorbereiten(zeit.Zaehler);
  const KP::TSchritt vorher = a.Schritt();
  a.rechne(zeit, nullptr);
  ASSERT_EQ(a.Schritt().Ziel.LetzteUmschaltung, zeit.MinuteDesJahres);
  ASSERT_NE(a.Schritt().Ziel.SummeSB, vorher.Ziel.SummeSB);
  zustand.Vorbereiten(zeit.Zaehler);
  const TSolarzielZustand& z = a.Schritt().Ziel;
  EXPECT_EQ(z.LetzteUmschaltung, vorher.Ziel.LetzteUmschaltung);
  EXPECT_EQ(z.SummeSB, vorher.Ziel.SummeSB);
  EXPECT_EQ(z.SummeSpeicher, vorher.Ziel.SummeSpeicher);
  EXPECT_EQ(z.Speichermodus, vorher.Ziel.Speichermodus);
  EXPECT_EQ(std::memcmp(&a.Schritt().SolarWT, &vorher.SolarWT, sizeof vorher.SolarWT), 0);
  EXPECT_EQ(std::memcmp(&a.Schritt().Kreis, &vorher.Kreis, sizeof vorher.Kreis), 0);
}

TEST_F(SASBKombiPufferTest, ARunWithAnEmptyPlaceIsRefusedNamingIt) {
  erwarteLeerePlaetzeAbgelehnt("TSASBKombiPuffer",
                               {{"TexternerWt", "externerWT"},
                                {"TSchwimmbad", "Schwimmbad"},
                                {"TSolarkreis", "Solarkreis"},
                                {"TKombiSpWT", "Kombispeicher"},
                                {"THeizkreis", "Heizkreis"}});
}

// The loops' values summed (two loops: "E-KK" 3000 and 1000 Wh); element 4
// is the loops' whole heat with their pipe losses, element 7 what reached
// the store (less the 1500 Wh to the pool, element 39); the boiler's heat
// to the store less its 400 Wh to the pool. The pool's arrows show only
// with their energy; the largest arrow is the schema's full width.
TEST_F(SASBKombiPufferTest, FillsTheEnergyBalanceAndItsSchema) {
  KP& a = neueAnlage();
  SetzeZweiSchleifen(kreis());
  a.getErgrecListe()[KP::ErgSolarSB]->Jahr = 1500.0;
  a.getErgrecListe()[KP::ErgKesselSB]->Jahr = 400.0;
  kessel().E("E-Kess").Jahr = 2400.0;
  becken().E("WV-SB").Jahr = 700.0;
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  const auto e = [&w](int n) { return w[static_cast<size_t>(n - 1)]; };
  EXPECT_EQ(e(4), 4000.0 + 300.0);
  EXPECT_EQ(e(7), 2500.0);
  EXPECT_EQ(e(39), 1500.0);
  EXPECT_EQ(e(11), 2000.0);
  EXPECT_EQ(e(42), 400.0);
  EXPECT_EQ(e(40), 700.0);
  EXPECT_EQ(e(69), 18000.0);

  Ladeinfo info;
  a.getladeinfoZeile(info);
  {
    TPoolSchema schema(a);
    EXPECT_TRUE(schema.sichtbar("arrow", 42));
    EXPECT_EQ(schema.element("arrow", 1).attribute("width").as_double(), 0.0);
  }
  a.getErgrecListe()[KP::ErgKesselSB]->Jahr = 0.0;
  TPoolSchema ohne(a);
  EXPECT_FALSE(ohne.sichtbar("arrow", 42));
  EXPECT_TRUE(ohne.sichtbar("arrow", 39));
}

}  // namespace
