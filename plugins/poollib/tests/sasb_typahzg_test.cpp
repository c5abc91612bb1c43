// The hot-water, heating and pool system with stand-ins for its ten
// components: how it binds and sizes them, how the boiler's heat is shared
// between store, heating and pool in a step, the heating season, the
// repeated minute, a run started twice, the refused runs, the summary's
// flags, the energy balance with its schema and the balance check.
#include "plugins/poollib/sasb_typahzg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"

namespace {

std::string mitDetail(const char* kurzname, const char* detail) { return KomponentenBezeichnung(kurzname, detail, 0); }

TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
  if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
  TAbstractKomp* k = nullptr;
  if (klasse == "TSASB_typAhzg")
    k = new TSAsb_typAhzg;
  else if (klasse == "TWarmwasserverbraucher")
    k = new TAttrappeVerbraucher;
  else if (klasse == "TWWspbiv")
    k = new TSpeicherMitVolumen;
  else if (klasse == "TWetter")
    k = new TWetterMitTagesmittel;
  else if (klasse == "TKollektorfelderSB1")
    k = new TPoolAttrappeFeldSB({"E-KK", "E-KK WW", "E-KK Hzg", "E-KK->SB"});
  else if (TAbstractKomp* h = ErzeugeHeizungsattrappe(klasse))
    return h;
  else
    return TPoolAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SASBTypAHzgTest : public PoolAttrappenTest {
 protected:
  void SetUp() override {
    TSpeicherMitVolumen::Volumen = 0.3;
    TWetterMitTagesmittel::Tagesmittel = 5.0;
    PoolAttrappenTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &Erzeuge; }
  TSAsb_typAhzg& anlage() { return static_cast<TSAsb_typAhzg&>(*m_anlage); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(SBHPlatzVerbraucher); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(SBHPlatzHeizwaerme); }
  TPoolAttrappeFeldSB& feld() { return platz<TPoolAttrappeFeldSB>(SBHPlatzKollektorfeld); }
  TSpeicherMitVolumen& speicher() { return platz<TSpeicherMitVolumen>(SBHPlatzSpeicher); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(SBHPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(SBHPlatzHeizkreis); }
  TAttrappeTank& puffer() { return platz<TAttrappeTank>(SBHPlatzPuffer); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(SBHPlatzSchwimmbad); }
  TPoolAttrappeWT& wt() { return platz<TPoolAttrappeWT>(SBHPlatzWaermetauscher); }

  // A new system whose pool asks for auxiliary heat in every step at
  // `temperatur` when it has auxiliary heating, and whose low-temperature
  // circuit asks for 45 °C at 0.2 kg/s returning at 30 °C.
  TSAsb_typAhzg& bereiteAnlage(bool nachheizung, bool vorrang = true, double temperatur = 20.0) {
    erzeugeAnlage("TSASB_typAhzg");
    anlage().Parameter().WWVorrang = vorrang ? 1 : 0;
    becken().MitNachheizung = nachheizung ? 1 : 0;
    becken().Verlauf.assign(50, {temperatur, nachheizung ? 1 : 0});
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    heizwaerme().Bedarf = 3000.0;
    bereiteVor();
    return anlage();
  }
  void schritte(int anzahl, int32_t ab = 720) {
    for (int i = 0; i < anzahl; ++i) anlage().rechne(zeitpunkt(ab + 6 * i, 6), nullptr);
  }
  double ergebnis(size_t i) { return anlage().getErgrecListe()[i]->Wert; }
};

TEST_F(SASBTypAHzgTest, ANewSystemHasItsIdentityPlacesResultsAndConnections) {
  erzeugeAnlage("TSASB_typAhzg");
  TSAsb_typAhzg& a = anlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASB_typAhzg");
  EXPECT_EQ(static_cast<int32_t>(k.Klassenindex), 3);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0");
  EXPECT_EQ(static_cast<int32_t>(k.Parametergroesse), 48);
  ASSERT_EQ(a.getUnterkomponenten().size(), 10u);
  EXPECT_EQ(a.getkollektorkreis1_obj(), &feld());
  EXPECT_EQ(double{a.Parameter().TUmgebung}, 20.0);
  EXPECT_EQ(int{a.Parameter().WWVorrang}, 1);
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung WW",  "Deckung Hzg", "Deckung-SB",
                         "Deckung Ges.",   "Nutzungsgrad",         "E Solar WW",  "E Solar Hzg", "E-SB Solar",
                         "E-Kess WW",      "E-Kess Hzg",           "E-Kess SB",   "E-ZusatzHzg"};
  ASSERT_EQ(a.getErgrecListe().size(), 14u);
  for (size_t i = 0; i < 14; ++i) EXPECT_EQ(a.getErgrecListe()[i]->Kurzname.str(), namen[i]);

  const auto& anb = feld().Anbindungen;
  const char* anbindungen[] = {"WW-Speicher", "Hzg-Pufferspeicher", "Schwimmbad"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(anb[i].Name.str(), anbindungen[i]);
    EXPECT_EQ(int{anb[i].Vorhanden}, 1);
    EXPECT_EQ(int{anb[i].WTOption}, i == 2 ? WTOptionMit : WTOptionOhne);
  }
  EXPECT_EQ(int{anb[3].Vorhanden}, 0);
  EXPECT_EQ(wt().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_EQ(puffer().Detail, "P");
  EXPECT_EQ(speicher().getKennungPtr()->Klassenname.str(), "TWWspbiv");
  EXPECT_FALSE(a.hatStundenmodell()) << "the hourly quick run would show no solar heat as if valid";
}

// The store's loop: the peak day heated from 10 °C in two hours at a 10 K
// spread, or the store turned over in six hours; the boiler's design flow
// adds the pool's loop (its power heating 60 t from 18 to 24 °C in 12 hours
// at a 10 K spread) and its heating power is the building's design load.
TEST_F(SASBTypAHzgTest, TheLoopsFollowThePeakDayTheStoreVolumeAndThePool) {
  for (const auto& [volumen, strom] : {std::pair{0.3, 0.1389}, std::pair{5.0, 0.2315}}) {
    SCOPED_TRACE(volumen);
    TSpeicherMitVolumen::Volumen = volumen;
    erzeugeAnlage("TSASB_typAhzg");
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    bereiteVor();
    EXPECT_NEAR(anlage().Speicherkreisstrom(), strom, 5e-5);
    const double pool = 6.0 * 60000.0 * 4180.0 / 43200.0 / 4180.0 / 10.0;
    EXPECT_NEAR(anlage().Poolkreisstrom(), pool, 1e-12);
    EXPECT_NEAR(double{kessel().Auslegung.Volumenstrom}, anlage().Speicherkreisstrom() + pool, 1e-12);
    EXPECT_EQ(double{kessel().Auslegung.Leistung3}, 8000.0);
    EXPECT_EQ(double{kessel().Auslegung.Leistung1}, 0.0) << "no pool power in this type's boiler design";
    EXPECT_EQ(int{anlage().Parameter().Heizkreisflag1}, 1);
    EXPECT_EQ(int{anlage().Parameter().Heizkreisflag2}, 0);
    EXPECT_EQ(int{anlage().Systemdatenblock().DienstHzg}, 1);
  }
}

// In the step after store, heating and pool all asked: with priority only
// the store is served and the circuits see no supply; without it all three
// are, and the boiler's set temperature is the largest demand, the pool's
// return + 10 K among them.
TEST_F(SASBTypAHzgTest, HotWaterPriorityDecidesWhetherHeatingAndPoolAreServedWhileTheStoreAsks) {
  struct Fall {
    bool vorrang;
    double poolTemperatur;
    bool andereBedient;
    double kesselSoll;
  };
  for (const Fall& f : {Fall{true, 20.0, false, 63.0}, Fall{false, 20.0, true, 63.0},
                        Fall{false, 60.0, true, 72.0}}) {
    SCOPED_TRACE(std::to_string(f.vorrang) + " " + std::to_string(f.poolTemperatur));
    bereiteAnlage(true, f.vorrang, f.poolTemperatur);
    schritte(2);  // the store stand-in asks after its first step
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_DOUBLE_EQ(kessel().Eingaben[0].Solltemperatur, f.kesselSoll);
    EXPECT_EQ(int{kessel().Eingaben[0].Anforderung}, 1);
    const Heizkreisschnittstelle& kreis = heizkreis().Eingaben[1];
    EXPECT_EQ(kreis.QuelleNT > 0.0, f.andereBedient);
    if (!f.andereBedient) {
      EXPECT_EQ(double{kreis.QuelleHT} + double{kreis.QuelleNT}, 0.0);
    }
    EXPECT_EQ(becken().Eingaben[1].massenstromNachheizung > 0.0, f.andereBedient);
    EXPECT_EQ(ergebnis(TSAsb_typAhzg::ErgKesselSB) > 0.0, f.andereBedient);
    EXPECT_EQ(puffer().Eingaben[1].Zapfmassenstrom > 0.0, f.andereBedient) << "the heating return through the buffer";
    EXPECT_GT(speicher().Eingaben[1].NHMassenstrom, 0.0) << "the store is served either way";
  }
}

// Without priority: the boiler's flow is the three loops', its return their
// flow-weighted mix; what it gives the store and the heating follows from
// its flow temperature (the stand-ins: the store returns 45 °C, the buffer
// 30 °C, the exchanger takes half the difference of its inlets across).
TEST_F(SASBTypAHzgTest, TheBoilersReturnIsTheMixOfItsThreeLoops) {
  TSAsb_typAhzg& a = bereiteAnlage(true, false);
  schritte(2);
  const TKesselSchritt& k = kessel().Eingaben[1];
  const double ms = a.Speicherkreisstrom(), mh = 0.2, mp = a.Poolkreisstrom();
  const double tv = kessel().Eingaben[1].TVorlauf;  // the flow of the step, as the boiler left it after the first
  const double tPrimAus = tv - 0.5 * (tv - 20.0);
  EXPECT_NEAR(double{k.Volumenstrom}, ms + mh + mp, 1e-12);
  EXPECT_NEAR(double{k.TRuecklauf}, (ms * 45.0 + mh * 30.0 + mp * tPrimAus) / (ms + mh + mp), 1e-9);
  EXPECT_NEAR(ergebnis(TSAsb_typAhzg::ErgKesselWW), (tv - 45.0) * ms * 4180.0, 1e-6);
  EXPECT_NEAR(ergebnis(TSAsb_typAhzg::ErgKesselHzg), (tv - 30.0) * mh * 4180.0, 1e-6);
  EXPECT_NEAR(ergebnis(TSAsb_typAhzg::ErgKesselSB), 0.5 * (tv - 20.0) * mp * 4180.0, 1e-6);
  EXPECT_NEAR(ergebnis(TSAsb_typAhzg::ErgZusatz),
              ergebnis(TSAsb_typAhzg::ErgKesselWW) + ergebnis(TSAsb_typAhzg::ErgKesselHzg) +
                  ergebnis(TSAsb_typAhzg::ErgKesselSB),
              1e-6);
}

// The pool gets the boiler's heat only with auxiliary heating, its request
// and the boiler's release; else neither the exchanger nor the results see
// a stream.
TEST_F(SASBTypAHzgTest, ThePoolIsHeatedByTheBoilerOnlyWithAuxiliaryHeatingRequestAndRelease) {
  for (const auto& [nachheizung, freigabe] : {std::pair{true, 1}, std::pair{true, 0}, std::pair{false, 1}}) {
    SCOPED_TRACE(std::to_string(nachheizung) + " " + std::to_string(freigabe));
    bereiteAnlage(nachheizung);
    kessel().Betriebstag = static_cast<uint8_t>(freigabe);
    schritte(3);  // the store asks in the second step only
    const bool geheizt = nachheizung && freigabe != 0;
    EXPECT_EQ(becken().Eingaben[2].massenstromNachheizung > 0.0, geheizt);
    EXPECT_EQ(wt().Eingaben[2].WpSekundaer > 0.0, geheizt);
    EXPECT_EQ(wt().Eingaben[2].WpPrimaer > 0.0, geheizt);
    EXPECT_EQ(ergebnis(TSAsb_typAhzg::ErgKesselSB) > 0.0, geheizt);
    if (!geheizt) {
      EXPECT_EQ(ergebnis(TSAsb_typAhzg::ErgKesselSB), 0.0);
    }
  }
}

// The boiler's heating season follows the heating demand or a pool that
// asks, whatever the outdoor temperature.
TEST_F(SASBTypAHzgTest, TheHeatingSeasonFollowsTheDemandOrThePoolOnly) {
  struct Fall {
    double bedarf;
    bool nachheizung, vorrang;
    int heiztag;
  };
  for (const Fall& f : {Fall{0.0, false, true, 0}, Fall{3000.0, false, true, 1}, Fall{0.0, true, false, 1},
                        Fall{0.0, true, true, 0}}) {
    SCOPED_TRACE(std::to_string(f.bedarf) + " " + std::to_string(f.nachheizung) + " " + std::to_string(f.vorrang));
    bereiteAnlage(f.nachheizung, f.vorrang);
    heizwaerme().Bedarf = f.bedarf;
    schritte(1);  // the store asks after it: with priority the pool waits
    EXPECT_EQ(int{kessel().Eingaben[0].Heiztag}, f.heiztag);
  }
}

TEST_F(SASBTypAHzgTest, ARepeatedMinuteStartsFromTheRecordsOfItsFirstAttempt) {
  TSAsb_typAhzg& a = bereiteAnlage(true);
  schritte(1);
  a.rechne(zeitpunkt(726, 6), nullptr);
  const TWWSpeicherRechendaten speicherVorher = speicher().Eingaben.back();
  const TWWSpeicherRechendaten pufferVorher = puffer().Eingaben.back();
  const Heizkreisschnittstelle kreisVorher = heizkreis().Eingaben.back();
  const TKollektorfeldSBDaten feldVorher = feld().Eingaben.back();
  const SchwimmbadKopplung poolVorher = becken().Eingaben.back();
  const TKesselSchritt kesselVorher = kessel().Eingaben.back();
  a.rechne(zeitpunkt(726, 1), nullptr);
  EXPECT_EQ(std::memcmp(&speicher().Eingaben.back(), &speicherVorher, sizeof speicherVorher), 0);
  EXPECT_EQ(std::memcmp(&puffer().Eingaben.back(), &pufferVorher, sizeof pufferVorher), 0);
  EXPECT_EQ(std::memcmp(&heizkreis().Eingaben.back(), &kreisVorher, sizeof kreisVorher), 0);
  EXPECT_EQ(std::memcmp(&feld().Eingaben.back(), &feldVorher, sizeof feldVorher), 0);
  EXPECT_EQ(double{becken().Eingaben.back().tBecken}, double{poolVorher.tBecken});
  EXPECT_EQ(int{kessel().Eingaben.back().Anforderung}, int{kesselVorher.Anforderung});
  EXPECT_EQ(double{kessel().Eingaben.back().TVorlauf}, double{kesselVorher.TVorlauf});
}

// A second run of the same system starts as the first: without a boiler
// request left from the run before.
TEST_F(SASBTypAHzgTest, ASecondRunStartsWithoutTheBoilersRequestOfTheFirst) {
  TSAsb_typAhzg& a = bereiteAnlage(true, false);
  schritte(1);
  ASSERT_EQ(int{a.Kesselsatz().Anforderung}, 1);
  a.initrechne(true, nullptr);
  EXPECT_EQ(int{a.Kesselsatz().Anforderung}, 0);
  schritte(1);
  EXPECT_EQ(double{becken().Eingaben.back().massenstromNachheizung}, 0.0);
  EXPECT_EQ(double{speicher().Eingaben.back().NHMassenstrom}, 0.0);
  EXPECT_EQ(double{heizkreis().Eingaben.back().QuelleNT}, 0.0);
}

TEST_F(SASBTypAHzgTest, ARunWithAnEmptyPlaceIsRefused) {
  for (const char* klasse : {"TexternerWt", "TSchwimmbad", "Thzgpuffersp", "THeizkreis", "THeizwaerme"}) {
    SCOPED_TRACE(klasse);
    TPoolAttrappenFabrik::Fehlend = {klasse};
    erzeugeAnlage("TSASB_typAhzg");
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(720, 6), nullptr);  // nothing to step, nothing fails
  }
}

// The pool's and the total fraction always; the auxiliary-heating flags
// follow the pool; the element flag only with a store element.
TEST_F(SASBTypAHzgTest, TheSummaryCarriesThePoolsFractionsAlwaysAndItsFlagsByAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    TSAsb_typAhzg& a = bereiteAnlage(nachheizung);
    for (size_t i : {TSAsb_typAhzg::ErgDeckungSB, TSAsb_typAhzg::ErgDeckungGes, TSAsb_typAhzg::ErgDeckungHzg}) {
      a.getErgrecListe()[i]->Jahr = 1.0;
      a.getErgrecListe()[i]->Jahr2 = 4.0;
    }
    TMainInfo info{};
    info.DeckungSB = info.DeckungGes = info.DeckungHzg = -1.0;
    info.EHeizstab = -1.0;
    a.getmaininfo(info);
    EXPECT_EQ(info.DeckungSB, 0.25);
    EXPECT_EQ(info.DeckungGes, 0.25);
    EXPECT_EQ(info.DeckungHzg, 0.25);
    EXPECT_EQ(bool{info.Nachheizungohne}, !nachheizung);
    EXPECT_EQ(bool{info.mitDeckungSB}, nachheizung);
    EXPECT_FALSE(bool{info.Heizungohne});
    EXPECT_FALSE(bool{info.PufferSpohne});
    EXPECT_TRUE(bool{info.Warmwasservorrang});
    EXPECT_FALSE(bool{info.WWSpHeizstab});
  }
}

// Element 7 is the store's connection, 18 the buffer's, 39 the pool's; 42
// the exchanger's heat to the pool, shown only when there was any; of the
// two circuits one without heat is hidden and the other centred.
TEST_F(SASBTypAHzgTest, FillsTheEnergyBalanceAndItsSchemaByTheArrowRules) {
  struct Fall {
    double nachheizung, ht, nt;
  };
  for (const Fall& f : {Fall{0.0, 0.0, 5000.0}, Fall{700.0, 5000.0, 0.0}, Fall{0.0, 3000.0, 2000.0}}) {
    SCOPED_TRACE(std::to_string(f.nachheizung) + " " + std::to_string(f.ht) + " " + std::to_string(f.nt));
    erzeugeAnlage("TSASB_typAhzg");
    TSAsb_typAhzg& a = anlage();
    feld().setzeKollektorjahr();
    feld().E("E-KK WW").Jahr = 2500.0;
    feld().E("E-KK Hzg").Jahr = 1200.0;
    feld().E("E-KK->SB").Jahr = 1100.0;
    speicher().E("WV-SP").Jahr = 400.0;
    puffer().E(mitDetail("WV-SP", "P")).Jahr = 300.0;
    verbraucher().E("E-Zirk").Jahr = 0.0;
    verbraucher().E("E-TWW").Jahr = 2400.0;
    heizkreis().E("E-HK HT").Jahr = f.ht;
    heizkreis().E("E-HK NT").Jahr = f.nt;
    becken().E("WV-SB").Jahr = 12000.0;
    becken().E("E-SB Strahlung").Jahr = 8800.0;
    wt().E(mitDetail("E-WT", "NH-SB")).Jahr = f.nachheizung;
    a.getErgrecListe()[TSAsb_typAhzg::ErgKesselWW]->Jahr = 500.0;
    a.getErgrecListe()[TSAsb_typAhzg::ErgSolarHzg]->Jahr = 900.0;
    a.getErgrecListe()[TSAsb_typAhzg::ErgKesselHzg]->Jahr = 4000.0;

    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ(w[6], 2500.0);
    EXPECT_EQ(w[17], 1200.0);
    EXPECT_EQ(w[38], 1100.0);
    EXPECT_EQ(w[3], 2500.0 + 1200.0 + 1100.0 + 200.0 + 100.0);
    EXPECT_EQ(w[7], 400.0);
    EXPECT_EQ(w[18], 300.0);
    EXPECT_EQ(w[10], 500.0);
    EXPECT_EQ(w[19], 900.0);
    EXPECT_EQ(w[20], 4000.0);
    EXPECT_EQ(w[21], f.ht);
    EXPECT_EQ(w[22], f.nt);
    EXPECT_EQ(w[39], 12000.0);
    EXPECT_EQ(w[40], 8800.0);
    EXPECT_EQ(w[41], f.nachheizung);

    pugi::xml_document vorlage;
    ASSERT_TRUE(vorlage.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B3.xml").c_str()));
    pugi::xml_node wurzel = vorlage.document_element();
    TMainInfo info{};
    info.EHeizstab = -1.0;
    a.FillEnergieSchema(wurzel, info);
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto pfeil = [&](int id) {
      return objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str());
    };
    const auto attribut = [&](int id, const char* name) { return std::string(pfeil(id).attribute(name).as_string()); };
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18, 19, 20, 21, 22, 23, 39, 40, 41, 42, 69})
      EXPECT_TRUE(pfeil(id)) << id;
    double breiteste = 0.0;
    for (pugi::xml_node p : objekte.children("arrow")) breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_EQ(attribut(42, "visible"), f.nachheizung != 0.0 ? "1" : "0");
    EXPECT_EQ(attribut(9, "visible"), "0");
    EXPECT_EQ(attribut(12, "align"), "center");
    EXPECT_EQ(attribut(22, "visible"), f.ht == 0.0 ? "0" : "1");
    EXPECT_EQ(attribut(23, "visible"), f.ht != 0.0 && f.nt == 0.0 ? "0" : "1");
    EXPECT_EQ(attribut(23, "align"), f.ht == 0.0 ? "center" : "right");
    EXPECT_EQ(attribut(22, "align"), f.ht != 0.0 && f.nt == 0.0 ? "center" : "left");
  }
}

// In: the field's three connections, the boiler and the store's element;
// out: hot water, circulation, the heating circuits, the losses of store
// and buffer and what the two streams brought into the pool.
TEST_F(SASBTypAHzgTest, TheBalanceCheckClosesOverStoreBufferHeatingAndPool) {
  erzeugeAnlage("TSASB_typAhzg");
  TSAsb_typAhzg& a = anlage();
  feld().E("E-KK WW").Jahr = 2500.0;
  feld().E("E-KK Hzg").Jahr = 1200.0;
  feld().E("E-KK->SB").Jahr = 1100.0;
  feld().E("E-KK").Jahr = 4800.0;  // the same heat once more: not counted
  kessel().E("E-Kess").Jahr = 9000.0;
  speicher().E("E-el HS").Jahr = 100.0;
  verbraucher().E("E-TWW").Jahr = 2400.0;
  verbraucher().E("E-Zirk").Jahr = 300.0;
  speicher().E("WV-SP").Jahr = 400.0;
  speicher().E("E-SP Inhalt").Jahr = 50.0;
  puffer().E(mitDetail("WV-SP", "P")).Jahr = 250.0;
  puffer().E(mitDetail("E-SP Inhalt", "P")).Jahr = -20.0;
  heizkreis().E("E-HK HT").Jahr = 3000.0;
  heizkreis().E("E-HK NT").Jahr = 5000.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;
  becken().E("E-SB Inhalt").Jahr = -2300.0;  // the streams brought 12000 − 8800 − 2300 = 900
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 4800.0);
  EXPECT_EQ(double{satz.EnergieEin}, 4800.0 + 9000.0 + 100.0 - 50.0 + 20.0);
  EXPECT_EQ(double{satz.EnergieAus}, 2400.0 + 300.0 + 3000.0 + 5000.0 + 400.0 + 250.0 + 900.0);
  EXPECT_NEAR(double{satz.RelativeDifferenz}, (13870.0 - 12250.0) / 13870.0, 1e-12);
}

}  // namespace
