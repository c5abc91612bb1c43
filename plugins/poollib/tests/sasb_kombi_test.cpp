// The combination-store system with a pool with stand-ins for its nine
// components: what a new system holds, the pool's loop, how the boiler's
// heat is shared between store, heating and pool in a step, the repeated
// minute, the feature string and the split of a run, the scheme codes,
// the energy balance with its schema and the balance check.
#include "plugins/poollib/sasb_kombi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/verwaltungsflags.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/kombiattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"

namespace {

constexpr double cp = 4180.0;
// The stand-ins' design: the consumer's 160 l peak day heated from 10 to
// 50 °C in two hours at a 10 K spread; the pool's 60 t heated from 18 to
// 24 °C in 12 hours at a 10 K spread.
constexpr double Ladestrom = 160.0 * 40.0 / 10.0 / 7200.0;              // [kg/s]
constexpr double Poolstrom = 6.0 * 60000.0 * cp / 43200.0 / cp / 10.0;  // [kg/s]

// The field for two connections: while the store is released it gives it
// 0.1 kg/s heated by 5 K (2090 W), while the pool is released 0.2 kg/s
// heated by 10 K (8360 W).
class TFeldZweiAnbindungen : public TPoolAttrappeFeldSB {
 public:
  TFeldZweiAnbindungen() : TPoolAttrappeFeldSB({"E-KK", "E-KK->SP", "E-KK->SB", "Nutz Koll"}) {}
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TPoolAttrappeFeldSB::rechne(zeit, schritt);
    auto& d = *static_cast<TKollektorfeldSBDaten*>(schritt);
    const bool laeuft = d.Anforderung[1] != 0;
    d.Massenstrom[1] = laeuft ? 0.2 : 0.0;
    d.TVorlauf[1] = d.TRuecklauf[1] + (laeuft ? 10.0 : 0.0);
    d.Leistung[1] = laeuft ? 0.2 * cp * 10.0 : 0.0;
  }
};

struct TSBKombiFabrik {
  static inline const char* Speicherklasse = "TKombiSpWT";
  static TAbstractKomp* Neu(const std::string& gruppe, const std::string& klasse) {
    if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* h = ErzeugeHeizungsattrappe(klasse)) return h;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSASB_Kombi")
      k = new TSASB_kombi;
    else if (klasse == "TKombiSpWT")
      k = new TAttrappeKombi(Speicherklasse);
    else if (klasse == "TWarmwasserverbraucher")
      k = new TAttrappeVerbraucher;
    else if (klasse == "TWetter")
      k = new TWetterMitTagesmittel;
    else if (klasse == "TKollektorfelderSB1")
      k = new TFeldZweiAnbindungen;
    else
      return TPoolAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SASBKombiTest : public PoolAttrappenTest {
 protected:
  void SetUp() override {
    TSBKombiFabrik::Speicherklasse = "TKombiSpWT";
    TWetterMitTagesmittel::Tagesmittel = 5.0;
    PoolAttrappenTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &TSBKombiFabrik::Neu; }
  TSASB_kombi& anlage() { return static_cast<TSASB_kombi&>(*m_anlage); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(KombiPlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(KombiPlatzHeizwaerme); }
  TFeldZweiAnbindungen& feld() { return platz<TFeldZweiAnbindungen>(KombiPlatzKollektorfeld); }
  TAttrappeKombi& speicher() { return platz<TAttrappeKombi>(KombiPlatzSpeicher); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(KombiPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(KombiPlatzHeizkreis); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(SBKPlatzSchwimmbad); }
  TPoolAttrappeWT& wt() { return platz<TPoolAttrappeWT>(SBKPlatzWaermetauscher); }

  // A new system whose pool at 20 °C asks for auxiliary heat in every step
  // (it returns 22 °C), whose store asks when `speicherFragt` and whose
  // low-temperature circuit asks for 45 °C at 0.2 kg/s returning at 30 °C
  // when `heizungFragt`.
  TSASB_kombi& bereiteAnlage(bool nachheizung, bool vorrang, bool speicherFragt, bool heizungFragt) {
    erzeugeAnlage("TSASB_Kombi");
    anlage().Block().WWVorrang = vorrang ? 1 : 0;
    becken().MitNachheizung = nachheizung ? 1 : 0;
    becken().Verlauf.assign(50, {20.0, 1});
    speicher().Fordert = speicherFragt;
    if (heizungFragt) {
      heizkreis().Antwort.MassenstromNT = 0.2;
      heizkreis().Antwort.RuecklaufNT = 30.0;
      heizkreis().Antwort.VorlaufSollNT = 45.0;
    }
    heizwaerme().Bedarf = 3000.0;
    bereiteVor();
    return anlage();
  }
  TSimZeit schritt(int i) const { return zeitpunkt(720 + 6 * i, 6); }
  void schritte(int anzahl) {
    for (int i = 0; i < anzahl; ++i) anlage().rechne(schritt(i), nullptr);
  }
};

TEST_F(SASBKombiTest, ANewSystemHasItsIdentityPlacesResultsAndConnections) {
  erzeugeAnlage("TSASB_Kombi");
  TSASB_kombi& a = anlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASB_Kombi");
  EXPECT_EQ(static_cast<int32_t>(k.Klassenindex), 5);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=1;WWSpAlt=1;KombiSp=1;Puffer=0;Tank=0");
  EXPECT_EQ(static_cast<int32_t>(k.Parametergroesse), 152);
  EXPECT_EQ(a.Parameterbytes().size(), 152u);
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(double{a.Block().Raumtemperatur}, 20.0);
  EXPECT_EQ(int{a.Block().WWVorrang}, 1);
  EXPECT_EQ(a.Parameterbytes()[9], 1) << "the priority at byte 9 of the stored block";
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung Ges.", "Deckung WW",    "Deckung Hzg",
                         "Nutzungsgrad",   "E Solar WW",           "E Solar Hzg",  "E-SB Solar",    "E-Kess WW",
                         "E-Kess Hzg",     "Deckung-SB",           "E-ZusatzHzg",  "E Solar Kombi", "E-Kessel-Speicher",
                         "E-Kessel-Hzg"};
  ASSERT_EQ(a.getErgrecListe().size(), 16u);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(a.getErgrecListe()[i]->Kurzname.str(), namen[i]);

  const auto& anb = feld().Anbindungen;
  EXPECT_EQ(anb[0].Name.str(), "Kombispeicher");
  EXPECT_EQ(int{anb[0].WTOption}, WTOptionOhne);
  EXPECT_EQ(anb[1].Name.str(), "Schwimmbad");
  EXPECT_EQ(int{anb[1].WTOption}, WTOptionMit);
  for (size_t i : {0u, 1u}) EXPECT_EQ(int{anb[i].Vorhanden}, 1);
  for (size_t i : {2u, 3u}) EXPECT_EQ(int{anb[i].Vorhanden}, 0);
  EXPECT_EQ(wt().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_NE(speicher().Anzeigename.find("Puff=0"), std::string::npos);
  EXPECT_EQ(int{speicher().Einstellung.mitExternemKreis}, 1);
  EXPECT_FALSE(a.hatStundenmodell()) << "the hourly quick run would show the pool's results as 0";
}

// The pool's loop: its power heating 60 t from 18 to 24 °C in 12 hours at a
// 10 K spread; the boiler's flow adds it to the store's loading.
TEST_F(SASBKombiTest, ThePoolLoopAndTheBoilersFlowFollowThePool) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    TSASB_kombi& a = bereiteAnlage(nachheizung, true, false, false);
    EXPECT_NEAR(a.Poolkreisstrom(), Poolstrom, 1e-12);
    EXPECT_NEAR(double{wt().Start.PMax}, 34833.3333333, 1e-6);
    EXPECT_EQ(int{becken().Start.nachheizungMoeglich}, 1);
    EXPECT_NEAR(double{kessel().Auslegung.Volumenstrom}, Ladestrom + Poolstrom, 1e-12);
    EXPECT_EQ(int{a.Block().Nachheizung}, nachheizung ? 1 : 0);
    EXPECT_EQ(a.Parameterbytes()[26], nachheizung ? 1 : 0);
    TLaufsatz lauf{};
    a.getparams(&lauf);
    EXPECT_EQ(int{lauf.Weitere[1]}, nachheizung ? 1 : 0);
    TVerwaltungsrec rec{};
    wt().getVerwaltungsrec(rec);
    EXPECT_EQ(int{rec.Flag[0]}, nachheizung ? 1 : 0);
    EXPECT_EQ(int{rec.Flag[2]}, nachheizung ? 1 : 0);
    const TSystemdaten& block = a.Systemdatenblock();
    EXPECT_EQ(int{block.DienstWW}, 1);
    EXPECT_EQ(int{block.DienstHzg}, 1);
    EXPECT_EQ(int{block.DienstSB}, 1);
  }
}

// The second step of each case, served by what the first asked: the
// heating's supply, the exchanger's flows, the pool's auxiliary stream,
// the boiler's set temperature of the first step and the boiler's heats.
// The exchanger stand-in takes half the difference of its inlets across;
// the store returns 40 °C to the boiler and its heating side is at 35 °C.
TEST_F(SASBKombiTest, TheBoilersHeatIsSharedBetweenStoreHeatingAndPool) {
  struct Fall {
    const char* name;
    bool nachheizung, vorrang, speicher, heizung;
    uint8_t freigabe;
    double kesselSoll;  // of the first step [°C]
    bool heizungBedient;
    double poolStrom;        // [kg/s]
    double kesselRuecklauf;  // [°C]
    double zusatz;           // E-ZusatzHzg [W]
  };
  const double poolAllein = 6.0 * Poolstrom * cp;  // 32 °C into 20 °C water: 6 K across
  const double alleDrei = (62.0 - 40.0) * Ladestrom * cp + (62.0 - 35.0) * 0.2 * cp + 21.0 * Poolstrom * cp;
  const Fall faelle[] = {
      {"only the pool asks: its return + 10 K", true, true, false, false, 1, 32.0, false, Poolstrom, 26.0, poolAllein},
      {"hot-water priority while the store asks", true, true, true, true, 1, 62.0, false, 0.0, 40.0,
       (62.0 - 40.0) * Ladestrom * cp},
      {"without priority all three are served", true, false, true, true, 1, 62.0, true, Poolstrom,
       (Ladestrom * 40.0 + 0.2 * 35.0 + Poolstrom * 41.0) / (Ladestrom + 0.2 + Poolstrom), alleDrei},
      {"the boiler not released: no stream through the exchanger", true, true, false, false, 0, 32.0, false, 0.0, 32.0,
       0.0},
      {"the pool without auxiliary heating", false, true, false, false, 1, 0.0, false, 0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bereiteAnlage(f.nachheizung, f.vorrang, f.speicher, f.heizung);
    kessel().Betriebstag = f.freigabe;
    schritte(2);
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_DOUBLE_EQ(kessel().Eingaben[0].Solltemperatur, f.kesselSoll);
    EXPECT_EQ(heizkreis().Eingaben[1].QuelleNT > 0.0, f.heizungBedient);
    EXPECT_NEAR(becken().Eingaben[1].massenstromNachheizung, f.poolStrom, 1e-12);
    EXPECT_NEAR(wt().Eingaben[1].WpPrimaer, f.poolStrom * cp, 1e-9);
    EXPECT_NEAR(wt().Eingaben[1].WpSekundaer, f.poolStrom * cp, 1e-9);
    EXPECT_NEAR(kessel().Eingaben[1].TRuecklauf, f.kesselRuecklauf, 1e-9);
    EXPECT_NEAR(wert(TSASB_kombi::SBKZusatz), f.zusatz, 1e-6);
    EXPECT_NEAR(speicher().Eingaben[1].mKessel, f.speicher ? Ladestrom : 0.0, 1e-12);
  }
}

// Store and pool both take solar heat (2090 W and 8360 W in the second
// step); the total fraction counts the pool's only with its auxiliary
// heating, the boiler's heat to the pool (20,900 W) then among the rest.
TEST_F(SASBKombiTest, TheTotalFractionCountsThePoolOnlyWithItsAuxiliaryHeating) {
  struct Fall {
    bool nachheizung;
    double gesamt, gesamt2, zusatz;
  };
  const double kesselPool = 6.0 * Poolstrom * cp;
  for (const Fall& f :
       {Fall{false, 2090.0, 2090.0, 0.0}, Fall{true, 2090.0 + 8360.0, 2090.0 + kesselPool + 8360.0, kesselPool}}) {
    SCOPED_TRACE(f.nachheizung);
    TSASB_kombi& a = bereiteAnlage(f.nachheizung, true, false, false);
    schritte(2);
    EXPECT_NEAR(wert(TSASB_kombi::SBKDeckungGes), f.gesamt, 1e-6);
    EXPECT_NEAR(wert2(TSASB_kombi::SBKDeckungGes), f.gesamt2, 1e-6);
    EXPECT_NEAR(wert(TSASB_kombi::SBKSolarSB), 8360.0, 1e-6);
    EXPECT_NEAR(wert(TSASB_kombi::SBKSolarKombi), 2090.0, 1e-9);
    EXPECT_NEAR(wert(TSASB_kombi::SBKNutzungsgrad), 2090.0 + 8360.0, 1e-6);
    EXPECT_NEAR(wert(TSASB_kombi::SBKDeckungSB), 8360.0, 1e-6);
    EXPECT_NEAR(wert2(TSASB_kombi::SBKDeckungSB), 8360.0 + f.zusatz, 1e-6);
    EXPECT_NEAR(wert(TSASB_kombi::SBKZusatz), f.zusatz, 1e-6);

    for (size_t i : {TSASB_kombi::SBKDeckungSB, TSASB_kombi::SBKDeckungGes}) {
      a.getErgrecListe()[i]->Jahr = 1.0;
      a.getErgrecListe()[i]->Jahr2 = 4.0;
    }
    auto info = std::make_unique<TMainInfo>();
    info->DeckungSB = -1.0;
    a.getmaininfo(*info);
    EXPECT_EQ(bool{info->Nachheizungohne}, !f.nachheizung);
    EXPECT_EQ(bool{info->mitDeckungSB}, f.nachheizung);
    EXPECT_EQ(info->DeckungSB, f.nachheizung ? 0.25 : -1.0);
    EXPECT_EQ(info->DeckungGes, 0.25);
    EXPECT_TRUE(bool{info->PufferSpohne});
    EXPECT_FALSE(bool{info->Heizungohne});
    EXPECT_TRUE(bool{info->Warmwasservorrang});
  }
}

// Two steps, a third the year loop discards after store and pool asked
// and repeats in one-minute steps with both quiet: the repeat starts from
// the records the third started from.
TEST_F(SASBKombiTest, ARepeatedMinuteStartsFromTheRecordsOfItsFirstPass) {
  TSASB_kombi& a = bereiteAnlage(true, false, true, false);
  becken().Verlauf = {{20.0, 1}, {21.0, 1}, {22.0, 1}, {23.0, 0}};  // the repeat asks for nothing
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(schritt(i).Zaehler);
    a.rechne(schritt(i), nullptr);
  }
  TSimZeit zeit = schritt(2);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  speicher().Fordert = false;
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  a.rechne(zeit, nullptr);

  ASSERT_EQ(kessel().Eingaben.size(), 4u);
  const auto gleich = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof x) == 0; };
  EXPECT_TRUE(gleich(speicher().Eingaben[3], speicher().Eingaben[2]));
  EXPECT_TRUE(gleich(heizkreis().Eingaben[3], heizkreis().Eingaben[2]));
  EXPECT_TRUE(gleich(becken().Eingaben[3], becken().Eingaben[2]));
  EXPECT_TRUE(gleich(wt().Eingaben[3], wt().Eingaben[2]));
  EXPECT_EQ(kessel().Eingaben[3].TVorlauf, kessel().Eingaben[2].TVorlauf);
  EXPECT_EQ(kessel().Eingaben[3].Volumenstrom, kessel().Eingaben[2].Volumenstrom);
  EXPECT_NE(kessel().Eingaben[3].Anforderung, kessel().Eingaben[2].Anforderung) << "only this pass's requests";
}

// After a run only the Tank value changes, a leading manufacturer entry
// stays; the split follows this run's store, circulation and circuits,
// whatever the block held from the run before.
TEST_F(SASBKombiTest, TheRunSetsTheTankFeatureAndTheSplitFromItsOwnStore) {
  struct Fall {
    const char* speicherklasse;
    uint8_t tankVorher;
    const char* merkmale;
    bool trennung;
  };
  for (const Fall& f : {Fall{"TKombiSpTank", 0, "FA=Marbeck International KG;WW=1;Hzg=1;SB=1;Tank=1", true},
                        Fall{"TKombiSpWT", 1, "FA=Marbeck International KG;WW=1;Hzg=1;SB=1;Tank=0", false}}) {
    SCOPED_TRACE(f.speicherklasse);
    TSBKombiFabrik::Speicherklasse = f.speicherklasse;
    erzeugeAnlage("TSASB_Kombi");
    anlage().getKennungPtr()->Optionen = "FA=Marbeck International KG;WW=1;Hzg=1;SB=1;Tank=x";
    verbraucher().Zirkulation = 1;  // with a circuit only a tank-in-tank store splits
    anlage().Block().Tank = f.tankVorher;
    bereiteVor();
    EXPECT_EQ(anlage().getKennungPtr()->Optionen.str(), f.merkmale);
    EXPECT_EQ(anlage().trennungMoeglich(), f.trennung);
    EXPECT_EQ(int{anlage().Block().Tank}, f.trennung ? 1 : 0);
    for (size_t i : {TSASB_kombi::SBKDeckungWW, TSASB_kombi::SBKDeckungHzg, TSASB_kombi::SBKSolarWW,
                     TSASB_kombi::SBKSolarHzg, TSASB_kombi::SBKKesselWW, TSASB_kombi::SBKKesselHzg})
      EXPECT_EQ(int{anlage().getErgrecListe()[i]->Ausgabe}, f.trennung ? 1 : 3) << i;
    for (size_t i : {TSASB_kombi::SBKSolarSB, TSASB_kombi::SBKDeckungSB, TSASB_kombi::SBKKesselSpeicher})
      EXPECT_NE(int{anlage().getErgrecListe()[i]->Ausgabe}, 3) << i;
  }
}

TEST_F(SASBKombiTest, TheSchemeCodeFollowsStoreCircuitAndManufacturer) {
  struct Fall {
    bool tank, heizkreis;
    const char* hersteller;
    const char* bisher;
    const char* code;
  };
  const Fall faelle[] = {
      {false, true, "Standard", "", "B5"},
      {false, true, "Marbeck International KG", "", "Marbeck B5"},
      {false, true, "Gavor BT", "", "GAV B5"},
      {false, true, "Ventrix", "", "VTX B5.2"},
      {false, false, "Standard", "", "B5.1"},
      {false, false, "Dressel & CO", "", "B5.1"},
      {true, true, "Standard", "", "B5.2"},
      {true, true, "Dressel & CO", "", "DRE B5.2"},
      {true, true, "Marbeck International KG", "", "Marbeck B5.2"},
      {true, true, "Lucchena", "", "LCA B5.2"},
      {true, true, "Quentra", "", "QTR B5.2"},
      {true, true, "Dovrane", "", "DOV B5.2"},
      {true, true, "Gavor BT", "", "GAV B5"},
      {true, true, "Ventrix", "", "VTX B5.2"},
      {true, false, "Standard", "", "B5.3"},
      {true, false, "Dressel & CO", "", "DRE B5.3"},
      {true, true, "Corvell GmbH", "COR -Deu- B5.2", "COR -Deu- B5.2"},
      {true, true, "Brisset Loval", "", "B5.2"},
      {true, true, "Brisset Loval", "BL B5", "BL B5"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.hersteller) + " " + std::to_string(f.tank) + std::to_string(f.heizkreis));
    EXPECT_EQ(SASBKombiKennung(f.tank, f.heizkreis, f.hersteller, f.bisher), f.code);
  }
  // Through the system: its block's flags; a class built on it (another
  // class name in its identity) keeps the code it has.
  erzeugeAnlage("TSASB_Kombi");
  TSASB_kombi& a = anlage();
  a.Block().Tank = 1;
  a.Block().HTKreis = 0;
  a.Block().NTKreis = 0;
  Ladeinfo info;
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "B5.3");
  a.getKennungPtr()->Klassenname = "TFIRMASASBKOMBI";
  a.getKennungPtr()->Typ = "XY B5";
  a.getladeinfoZeile(info);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "XY B5");
}

// Element 7 is the store's connection, 39 the pool's, 4 both with the
// pipe losses; 40 and 41 the pool's losses and passive gain, 42 the
// exchanger's heat to it, shown with 41 only when there was any.
TEST_F(SASBKombiTest, FillsTheEnergyBalanceAndItsSchemaByThePoolsArrowRules) {
  struct Fall {
    double strahlung, nachheizung;
  };
  for (const Fall& f : {Fall{0.0, 0.0}, Fall{8800.0, 700.0}}) {
    SCOPED_TRACE(f.nachheizung);
    erzeugeAnlage("TSASB_Kombi");
    TSASB_kombi& a = anlage();
    feld().setzeKollektorjahr();
    feld().E("E-KK->SP").Jahr = 2500.0;
    feld().E("E-KK->SB").Jahr = 1100.0;
    speicher().E("WV-SP").Jahr = 400.0;
    speicher().E("E-SP Hzg RL").Jahr = 900.0;
    verbraucher().E("E-Zirk").Jahr = 50.0;
    verbraucher().E("E-TWW").Jahr = 2400.0;
    heizkreis().E("E-HK HT").Jahr = 3000.0;
    heizkreis().E("E-HK NT").Jahr = 2000.0;
    becken().E("WV-SB").Jahr = 12000.0;
    becken().E("E-SB Strahlung").Jahr = f.strahlung;
    wt().E(KomponentenBezeichnung("E-WT", "NH-SB", 0)).Jahr = f.nachheizung;
    a.getErgrecListe()[TSASB_kombi::SBKKesselSpeicher]->Jahr = 500.0;
    a.getErgrecListe()[TSASB_kombi::SBKKesselHeizung]->Jahr = 4000.0;
    a.getKennungPtr()->Typ = "B5";

    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ(w[6], 2500.0);
    EXPECT_EQ(w[38], 1100.0);
    EXPECT_EQ(w[3], 2500.0 + 1100.0 + 200.0 + 100.0);
    EXPECT_EQ(w[7], 400.0);
    EXPECT_EQ(w[8], 50.0);
    EXPECT_EQ(w[10], 500.0);
    EXPECT_EQ(w[11], 2400.0);
    EXPECT_EQ(w[20], 4000.0);
    EXPECT_EQ(w[21], 3000.0);
    EXPECT_EQ(w[22], 2000.0);
    EXPECT_EQ(w[23], 900.0);
    EXPECT_EQ(w[39], 12000.0);
    EXPECT_EQ(w[40], f.strahlung);
    EXPECT_EQ(w[41], f.nachheizung);

    pugi::xml_document vorlage;
    ASSERT_TRUE(vorlage.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B5.xml").c_str()));
    pugi::xml_node wurzel = vorlage.document_element();
    a.FillEnergieSchema(wurzel, TMainInfo{});
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto attribut = [&](int id, const char* name) {
      return std::string(
          objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str()).attribute(name).as_string());
    };
    double breiteste = 0.0;
    for (pugi::xml_node p : objekte.children("arrow"))
      breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_EQ(attribut(41, "visible"), f.strahlung != 0.0 ? "1" : "0");
    EXPECT_EQ(attribut(42, "visible"), f.nachheizung != 0.0 ? "1" : "0");
    EXPECT_EQ(attribut(39, "visible"), "1");
    EXPECT_EQ(attribut(22, "visible"), "1");
  }
}

// In: the field's two connections, the boiler and the store's element;
// out: hot water, circulation, the heating circuits, the store's losses
// and what the two streams brought into the pool.
TEST_F(SASBKombiTest, TheBalanceCheckClosesOverStoreHeatingAndPool) {
  erzeugeAnlage("TSASB_Kombi");
  TSASB_kombi& a = anlage();
  feld().E("E-KK->SP").Jahr = 2500.0;
  feld().E("E-KK->SB").Jahr = 1100.0;
  feld().E("E-KK").Jahr = 3600.0;  // the same heat once more: not counted
  kessel().E("E-Kess").Jahr = 9000.0;
  verbraucher().E("E-TWW").Jahr = 2400.0;
  verbraucher().E("E-Zirk").Jahr = 300.0;
  speicher().E("WV-SP").Jahr = 400.0;
  speicher().E("E-SP Inhalt").Jahr = 50.0;
  heizkreis().E("E-HK HT").Jahr = 3000.0;
  heizkreis().E("E-HK NT").Jahr = 4000.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;
  becken().E("E-SB Inhalt").Jahr = -2300.0;  // the streams brought 12000 − 8800 − 2300 = 900
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 3600.0);
  EXPECT_EQ(double{satz.EnergieEin}, 3600.0 + 9000.0 - 50.0);
  EXPECT_EQ(double{satz.EnergieAus}, 2400.0 + 300.0 + 3000.0 + 4000.0 + 400.0 + 900.0);
  EXPECT_NEAR(double{satz.RelativeDifferenz}, (12550.0 - 11000.0) / 12550.0, 1e-12);
}

TEST_F(SASBKombiTest, ARunWithAnEmptyPlaceIsRefused) {
  for (const char* klasse : {"TexternerWt", "TSchwimmbad", "TKollektorfelderSB1", "THeizkreis"}) {
    SCOPED_TRACE(klasse);
    TPoolAttrappenFabrik::Fehlend = {klasse};
    erzeugeAnlage("TSASB_Kombi");
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    anlage().initrechne(true, nullptr);
    anlage().rechne(schritt(0), nullptr);  // nothing to step, nothing fails
  }
}

}  // namespace
