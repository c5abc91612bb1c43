// The combi-store system with fresh-water station and a pool with stand-ins
// for its ten components: identity, results and the combi store's binding,
// the template's secondary flow, the scheme codes, the pool loop's sizing,
// and the step where it differs from the buffer-store system: the heating
// on the boiler's outlet under hot-water priority, the return boost, the
// boiler's flow and inlet, the pool exchanger's own secondary flow and the
// results; the energy balance from annual values set by hand.
#include "plugins/poollib/sasbkombispeicherfwwstation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/ladeinfo.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/pufferattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"
#include "plugins/poollib/tests/solarkreisattrappen.h"

namespace {

using B17 = TSASBKombispeicherFWWStation;

// The boiler that also reports the heat of its burner: 2 kW while asked;
// it takes any product a template names.
class TKesselMitBrenner : public TPoolAttrappeKessel {
 public:
  int32_t ladeAusDatenbank(const std::string&, const std::string&) override { return 1; }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TPoolAttrappeKessel::rechne(zeit, schritt);
    auto& r = *static_cast<TKesselSchritt*>(schritt);
    r.Brennerwaerme = r.Anforderung != 0 ? 2000.0 : 0.0;
  }
};

TAbstractKomp* ErzeugeB17(const std::string& gruppe, const std::string& klasse) {
  if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
  TAbstractKomp* k = nullptr;
  if (klasse == "TSASBKombispeicherFWWstation")
    k = new B17;
  else if (klasse == "Tspeicher03")
    k = new TSpeicherMitKollektorwaerme;
  else if (klasse == "TWWstation")
    k = new TAttrappeStation;
  else if (klasse == "TSolarkreis")
    k = new TKreisMitFlaeche;
  else if (klasse == "Tbrenner_mod")
    k = new TKesselMitBrenner;
  else if (TAbstractKomp* h = ErzeugeHeizungsattrappe(klasse))
    return h;
  else
    return TPoolAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SASBKombispeicherFWWStationTest : public SolarkreisAttrappenTest {
 protected:
  TKomponentenFabrik fabrik() const override { return &ErzeugeB17; }
  B17& anlage() { return static_cast<B17&>(*m_anlage); }
  B17& neueAnlage() {
    erzeugeAnlage("TSASBKombispeicherFWWstation");
    return anlage();
  }
  TKreisMitFlaeche& kreis() { return platz<TKreisMitFlaeche>(FWSBPlatzSolarkreis); }
  TSpeicherMitKollektorwaerme& speicher() { return platz<TSpeicherMitKollektorwaerme>(FWSBPlatzSpeicher); }
  TKesselMitBrenner& kessel() { return platz<TKesselMitBrenner>(FWSBPlatzKessel); }
  TAttrappeStation& station() { return platz<TAttrappeStation>(FWSBPlatzStation); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(FWSBPlatzSchwimmbad); }
  TPoolAttrappeWT& solarWT() { return platz<TPoolAttrappeWT>(FWSBPlatzSolarWT); }
  TPoolAttrappeWT& kesselWT() { return platz<TPoolAttrappeWT>(FWSBPlatzKesselWT); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(FWSBPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(FWSBPlatzHeizwaerme); }
  double ergebnis(const char* kurzname, bool zweite = false) {
    const Ergrec& e = *m_anlage->findeErgrecKurz(kurzname);
    return zweite ? e.Wert2 : e.Wert;
  }
  // A system ready to run whose heating asks 5 kW through its low-
  // temperature branch: 0.2 kg/s returning at 30 °C for a 45 °C supply.
  B17& bereiteHeizungVor() {
    B17& a = neueAnlage();
    heizwaerme().Bedarf = 5000.0;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    bereiteVor();
    return a;
  }
  // Steps of `laenge` minutes from noon of day 181.
  TSimZeit m_zeit = zeitpunkt(180 * 1440 + 720, 6);
  void schritt() {
    anlage().rechne(m_zeit, nullptr);
    NaechsterSchritt(m_zeit);
  }
};

// Row 6, the feature string with both pool marks, eleven results the
// balance window does not count (the loops' "E-KK" carry the solar heat);
// the general tank as a combi store: its connections twice, direct
// reheating and the heating on the reheating return, its filter taken right
// after the first binding, so that a code the manufacturer rule sets
// reaches it at the next binding.
TEST_F(SASBKombispeicherFWWStationTest, ANewSystemIsACombiStoreWithItsElevenResults) {
  B17& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASBKombispeicherFWWstation");
  EXPECT_EQ(int32_t{k.Klassenindex}, 6);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1;SB=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 64);
  ASSERT_EQ(a.getUnterkomponenten().size(), 10u);
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen",  "Nutzungsgrad",        "Deckung Ges.",
                         "E-Solar",        "E-ZusatzHzg",           "E-Solar an Schwimmbad", "E-Solar an Speicher",
                         "Deckung-SB",     "E-Kess SB",             "NH -> Kombisp"};
  // Then two contents: the heat the store's outlet correction holds back
  // and the circuit's return's.
  const TErgrecListe& liste = a.getErgrecListe();
  ASSERT_EQ(liste.size(), size_t{B17::Erg17Anzahl} + 2);
  for (size_t i = 0; i < std::size(namen); ++i) {
    EXPECT_EQ(liste[i]->Kurzname.str(), namen[i]);
    EXPECT_EQ(int32_t{liste[i]->Bilanzkategorie}, 0) << namen[i];
  }
  for (size_t i = B17::Erg17Anzahl; i < liste.size(); ++i) {
    EXPECT_EQ(liste[i]->Kurzname.str(), i == B17::Erg17Anzahl ? "E-SP Korrektur" : "E-RL Inhalt");
    EXPECT_EQ(int32_t{liste[i]->Bilanzkategorie}, 203);
  }
  EXPECT_EQ(speicher().Konfigurationen, 2);
  // The store's services (its picture's choice aside): reheating and the
  // heating on the reheating return, not the buffer's two heating zones.
  std::vector<std::pair<uint8_t, int>> dienste;
  for (const auto& id : speicher().Ids)
    if (id.first >= 10 && id.first <= 15) dienste.push_back(id);
  EXPECT_EQ(dienste, (std::vector<std::pair<uint8_t, int>>{{10, 1}, {15, 1}}));
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;nh=1;puff=0;");
  EXPECT_EQ(int{speicher().Konfiguration.mitMitteneintritt}, 1);

  a.getKennungPtr()->Hersteller = "Marbeck International KG";
  a.setzekomponenten();
  EXPECT_EQ(speicher().Anzeigename, "WTU=1;nh=1;puff=0;");
  a.setzekomponenten();
  EXPECT_EQ(speicher().Anzeigename, "FA=Marbeck;WTU=1;nh=1;puff=0;");
}

// "DRE B17" for Dressel, "VTX B17" for Ventrix, in any letter case.
TEST_F(SASBKombispeicherFWWStationTest, SchemeCodesFollowTheManufacturer) {
  B17& a = neueAnlage();
  const std::pair<const char*, const char*> faelle[] = {
      {"Standard", "B17"},     {"Dressel & CO", "DRE B17"}, {"DRESSEL & co", "DRE B17"},
      {"Ventrix", "VTX B17"}, {"ventrix", "VTX B17"},      {"Dressel", "B17"},
  };
  for (const auto& [hersteller, code] : faelle) {
    SCOPED_TRACE(hersteller);
    a.getKennungPtr()->Hersteller = hersteller;
    Ladeinfo info;
    EXPECT_TRUE(a.getladeinfoZeile(info));
    EXPECT_EQ(a.getKennungPtr()->Typ.str(), code);
  }
}

// A template row's three collector-loop volume flows, each only when
// positive: the first and the second as the flow per area, the third as a
// fixed flow.
TEST_F(SASBKombispeicherFWWStationTest, ATemplateRowSetsThePoolExchangersSecondaryFlow) {
  B17& a = neueAnlage();
  const struct {
    double KFVWW, KFVWWS, KFVWWabs;
    double Strom;
    int ProFlaeche;
  } faelle[] = {
      {30.0, -1.0, -1.0, 30.0, 1}, {30.0, -1.0, 300.0, 300.0, 0}, {-1.0, 25.0, -1.0, 25.0, 1},
      {30.0, 50.0, -1.0, 50.0, 1}, {0.0, 0.0, 0.0, 40.0, 1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.Strom);
    a.setzedefaultwerte(0, nullptr);
    Vorgabesatz v{};
    v.KFVWW = f.KFVWW;
    v.KFVWWS = f.KFVWWS;
    v.KFVWWabs = f.KFVWWabs;
    a.setzedefaultwerte(4, &v);
    const double strom = a.Parameter().SBVolumenstrom;
    EXPECT_EQ(strom, f.Strom);
    EXPECT_EQ(int{a.Parameter().SBProFlaeche}, f.ProFlaeche);
  }
}

// The default pool (60 t heated from 8.833 to 22 °C in 12 hours: 76,442 W)
// is charged at a 10 K spread with 1.8288 kg/s; 40 l/(h m²) on 10 m² pass
// the solar exchanger's pool side at 0.1111 kg/s.
TEST_F(SASBKombispeicherFWWStationTest, SizesThePoolLoopAtATenKelvinSpread) {
  TKreisMitFlaeche::Flaeche = 10.0;
  TPoolAttrappenFabrik::EchtesBecken = true;
  B17& a = neueAnlage();
  bereiteVor();
  EXPECT_NEAR(kesselWT().Start.PMax, 76442.0, 1.0);
  EXPECT_NEAR(a.Poolkreisstrom(), 1.8288, 5e-5);
  EXPECT_NEAR(a.FvpsekundaerSKWT(), 0.11111, 5e-6);
}

// With hot-water priority the heating waits while the store asks for the
// burner and the station draws; otherwise both branches get the boiler's
// outlet of its last step (60 °C: the store's set flow temperature).
TEST_F(SASBKombispeicherFWWStationTest, TheHeatingRunsOnTheBoilersOutletUnlessHotWaterHasPriority) {
  const struct {
    uint8_t Vorrang, Nachheizung;
    double Zapfung;  // [kg/s]
    double Vorlauf;  // offered to both branches [°C]
  } faelle[] = {{1, 1, 0.05, 0.0}, {0, 1, 0.05, 60.0}, {1, 0, 0.05, 60.0}, {1, 1, 0.0, 60.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.Vorrang} << int{f.Nachheizung} << f.Zapfung);
    B17& a = neueAnlage();
    a.Parameter().WWVorrang = f.Vorrang;
    heizwaerme().Bedarf = 5000.0;
    speicher().Antwort.NHEin = f.Nachheizung;
    speicher().Antwort.SollNH = 60.0;
    station().Zapfstrom = f.Zapfung;
    bereiteVor();
    schritt();
    EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, 50.0) << "the boiler's start";
    schritt();
    EXPECT_EQ(heizkreis().Eingaben.back().QuelleHT, f.Vorlauf);
    EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, f.Vorlauf);
  }
}

// The heating return (30 °C) passes through the store once the store's
// first comparison temperature after its last step lies above it, and
// stays while its second one does; without demand it never does.
TEST_F(SASBKombispeicherFWWStationTest, TheReturnBoostOpensAndClosesOnTheStoresTwoTemperatures) {
  B17& a = bereiteHeizungVor();
  const struct {
    double Ein, Aus;  // the store's comparison temperatures after the step [°C]
    double Bedarf;    // [W]
    bool Durch;       // on those of the step before
  } schritte[] = {
      {35.0, 40.0, 5000.0, false},  // the start's 0 °C: closed
      {25.0, 31.0, 5000.0, true},   // 35 > 30: opens
      {25.0, 30.0, 5000.0, true},   // 31 > 30: stays
      {35.0, 40.0, 5000.0, false},  // 30 is not above 30: closes
      {35.0, 40.0, 5000.0, true},   // opens again
      {35.0, 40.0, 0.0, false},     // no demand
  };
  for (size_t i = 0; i < std::size(schritte); ++i) {
    SCOPED_TRACE(i);
    speicher().Antwort.THzgEin = schritte[i].Ein;
    speicher().Antwort.THzgAus = schritte[i].Aus;
    heizwaerme().Bedarf = schritte[i].Bedarf;
    schritt();
    EXPECT_EQ(a.DurchSpeicher(), schritte[i].Durch);
    const TSpeicher03Schritt& s = speicher().Eingaben.back();
    EXPECT_EQ(s.mHzg, schritte[i].Durch ? 0.2 : 0.0);
    EXPECT_EQ(s.THzgRuecklauf, 30.0);
  }
}

// The standby zone's set point is the heating's 45 °C, raised to the
// station's 55 °C only while it draws, formed anew each step; the store
// gets no lower zone's set point of its own.
TEST_F(SASBKombispeicherFWWStationTest, TheStandbySetPointFollowsTheHeatingAndTheDrawEachStep) {
  bereiteHeizungVor();
  const std::pair<double, double> schritte[] = {{0.0, 45.0}, {0.05, 55.0}, {0.0, 45.0}, {1e-12, 45.0}};
  for (const auto& [zapfung, soll] : schritte) {
    SCOPED_TRACE(zapfung);
    station().Zapfstrom = zapfung;
    schritt();
    EXPECT_EQ(speicher().Eingaben.back().SollVorgabe, soll);
    EXPECT_EQ(speicher().Eingaben.back().SollUnten, 0.0);
  }
}

// The store asked for the burner in its last step: the boiler's flow is
// the store's loading flow (the station's 30 kW over 10 K: 0.7177 kg/s)
// and, above 1e-9 W of demand, the heating's 0.2 kg/s; its inlet mixes the
// heating return (30 °C, or the store's heating outlet of 38 °C with the
// boost) with the store's loading return (40 °C); its set temperature the
// largest of the store's 62 °C, the heating's 45 °C and the pool's.
TEST_F(SASBKombispeicherFWWStationTest, TheBoilerCarriesTheHeatingAndMixesItsThreeReturns) {
  const struct {
    double Bedarf;
    bool Durch;
    double Strom, Eintritt;
  } faelle[] = {
      {5000.0, false, 0.917703, 37.82065}, {5000.0, true, 0.917703, 39.56413},
      {1e-10, false, 0.717703, 37.82065},  {0.0, false, 0.717703, 37.82065},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.Bedarf << f.Durch);
    bereiteHeizungVor();
    TSpeicher03Schritt& antwort = speicher().Antwort;
    antwort.NHEin = 1;
    antwort.SollNH = 62.0;
    antwort.TNHRuecklauf = 40.0;
    antwort.THzgVorlauf = 38.0;
    antwort.THzgEin = antwort.THzgAus = f.Durch ? 35.0 : 0.0;
    schritt();
    heizwaerme().Bedarf = f.Bedarf;
    schritt();
    const TKesselSchritt& k = kessel().Eingaben.back();
    EXPECT_NEAR(speicher().Eingaben.back().mNH, 0.717703, 1e-6);
    EXPECT_NEAR(k.Volumenstrom, f.Strom, 1e-6);
    EXPECT_NEAR(k.TRuecklauf, f.Eintritt, 1e-5);
    EXPECT_EQ(k.Solltemperatur, 62.0);
    EXPECT_EQ(int{k.Heiztag}, f.Bedarf > 0.0 ? 1 : 0);
  }
}

// Charging the pool (pool priority), the solar exchanger's pool side runs
// at the block's 40 l/(h m²) on 10 m² whatever the circuit's flow; the
// pool's fraction counts the heat of that stream (not the pool's own
// count, which the stand-in takes on its water before it warms).
TEST_F(SASBKombispeicherFWWStationTest, ThePoolSideOfTheSolarExchangerRunsAtItsOwnFlow) {
  TKreisMitFlaeche::Flaeche = 10.0;
  for (const double primaer : {0.05, 0.3}) {
    SCOPED_TRACE(primaer);
    B17& a = neueAnlage();
    a.Parameter().Speichervorrang = 0;
    kreis().Antwort.Massenstrom = primaer;
    kreis().Antwort.TVorlauf = 50.0;
    bereiteVor();
    schritt();
    schritt();
    const TexternerWTSchritt& wt = solarWT().Eingaben[solarWT().Eingaben.size() - 2];
    EXPECT_NEAR(wt.WpPrimaer, primaer * 4180.0, 1e-9);
    EXPECT_NEAR(wt.WpSekundaer, 464.444, 1e-3);
    const double solarSB = ergebnis("E-Solar an Schwimmbad");
    EXPECT_GT(solarSB, 0.0);
    EXPECT_EQ(ergebnis("Deckung-SB"), solarSB);
    EXPECT_NE(solarSB, a.Schritt().Pool.qSolarAngerechnet);
  }
}

// Charging the store: 0.1 kg/s at 60 °C against the 20 °C the store
// returned at the start (16,720 W from the circuit), the store returning
// 30 °C (12,540 W into it), the boiler's 2 kW: the overall fraction on the
// store's share, with the pool's auxiliary heating on the circuit's whole
// heat; the boiler's heat into the store as the store counts it.
TEST_F(SASBKombispeicherFWWStationTest, TheOverallFractionFollowsThePoolsAuxiliaryHeating) {
  for (const uint8_t nachheizung : {0, 1}) {
    SCOPED_TRACE(int{nachheizung});
    neueAnlage();
    becken().Freigabe = 0;
    becken().MitNachheizung = nachheizung;
    heizwaerme().Bedarf = 5000.0;
    kreis().Antwort.Massenstrom = 0.1;
    kreis().Antwort.TVorlauf = 60.0;
    speicher().Antwort.TBelRuecklauf = 30.0;
    speicher().Antwort.QNH = 1500.0;
    bereiteVor();
    schritt();
    const double solar = nachheizung != 0 ? 16720.0 : 12540.0;
    EXPECT_NEAR(ergebnis("E-Solar"), 16720.0, 1e-6);
    EXPECT_NEAR(ergebnis("E-Solar an Speicher"), 12540.0, 1e-6);
    EXPECT_NEAR(ergebnis("Deckung Ges."), solar, 1e-6);
    EXPECT_NEAR(ergebnis("Deckung Ges.", true), solar + 2000.0, 1e-6);
    EXPECT_EQ(ergebnis("NH -> Kombisp"), 1500.0);
  }
}

// The circuit's return keeps what the circuit delivered beyond what store
// and pool took in; the circuit's flow is 0.1 kg/s at 50 °C. Charging the
// store against the start's return of 20 °C it delivers 12,540 W, the store
// returning 30 °C takes 8,360 W: 4,180 W stay in the return. The store's
// corrected outlets report 250 W beyond the water, 100 W of them its
// connections': all 250 W are held back, as the circuit counts the store's
// heat on the exchanger's corrected outlet too. Then the pool (pool
// priority, 40 l/(h m²) on 9 m²: 0.1 kg/s on its side too): the circuit
// returns at the exchanger's outlet of the step before, the pool's 18.1 °C,
// and delivers 0.1 x 4180 x (50 - 18.1) = 13,334.2 W; the exchanger hands
// half of the 31.9 K on, 6,667.1 W into the pool's water of 18.1 °C before
// its step, and the other 6,667.1 W stay in the return. The pool's solar
// heat as the system reports it counts against the water after its step
// (18.2 °C): 0.1 x 4180 x (34.05 - 18.2) = 6,625.3 W.
TEST_F(SASBKombispeicherFWWStationTest, TheReturnKeepsWhatStoreAndPoolDidNotTakeIn) {
  TKreisMitFlaeche::Flaeche = 9.0;
  B17& a = neueAnlage();
  a.Parameter().Speichervorrang = 0;
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 50.0;
  speicher().Antwort.TBelRuecklauf = 30.0;
  speicher().KorrekturAnschluesse = 100.0;
  speicher().KorrekturGesamt = 250.0;
  bereiteVor();
  const struct {
    double Solar, Speicher, Pool, Ruecklauf;  // [W]
  } schritte[] = {{12540.0, 8360.0, 0.0, 4180.0}, {13334.2, 0.0, 6625.3, 6667.1}};
  for (const auto& s : schritte) {
    SCOPED_TRACE(s.Solar);
    schritt();
    EXPECT_NEAR(ergebnis("E-Solar"), s.Solar, 1e-6);
    EXPECT_NEAR(ergebnis("E-Solar an Speicher"), s.Speicher, 1e-6);
    EXPECT_NEAR(ergebnis("E-Solar an Schwimmbad"), s.Pool, 1e-6);
    EXPECT_NEAR(ergebnis("E-RL Inhalt"), s.Ruecklauf, 1e-6);
    EXPECT_EQ(ergebnis("E-SP Korrektur"), -250.0);
  }
}

// Annual values set by hand: element 7 the loops' heat (1,000 + 500 Wh)
// less the pool's 300, 11 the boiler's heat into the store, 21 the rest of
// its heat less the pool's 50 (to the heating directly), 24 the heating
// circuits' heat less that.
TEST_F(SASBKombispeicherFWWStationTest, TheEnergyBalanceSplitsTheBoilersHeat) {
  B17& a = neueAnlage();
  TAbstractKomp& k = kreis();
  static_cast<TAttrappe&>(*k.getUnterkomponenten()[1]).E(MitKreis("E-KK", 1)).Jahr = 1000.0;
  static_cast<TAttrappe&>(*k.getUnterkomponenten()[2]).E(MitKreis("E-KK", 2)).Jahr = 500.0;
  a.findeErgrecKurz("E-Solar an Schwimmbad")->Jahr = 300.0;
  a.findeErgrecKurz("E-ZusatzHzg")->Jahr = 9000.0;
  a.findeErgrecKurz("NH -> Kombisp")->Jahr = 2500.0;
  kesselWT().E(KomponentenBezeichnung("E-WT", "NH-SB", 0)).Jahr = 50.0;
  kessel().E("E-Kess").Jahr = 9000.0;
  heizkreis().E("E-HK HT").Jahr = 4000.0;
  heizkreis().E("E-HK NT").Jahr = 3000.0;
  TEnergiebilanz w{};
  a.geturkompdata(DatenIdEnergiebilanz, w.data());
  EXPECT_EQ(w[6], 1200.0);
  EXPECT_EQ(w[3], 1500.0 + w[4] + w[5]);
  EXPECT_EQ(w[38], 300.0);
  EXPECT_EQ(w[41], 50.0);
  EXPECT_EQ(w[10], 2500.0);
  EXPECT_EQ(w[20], 6450.0);
  EXPECT_EQ(w[21], 4000.0);
  EXPECT_EQ(w[22], 3000.0);
  EXPECT_EQ(w[23], 550.0);
}

}  // namespace
