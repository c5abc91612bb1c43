// The hot-water and pool system with stand-ins for its seven components:
// how it binds and sizes them, how the boiler's heat is shared between
// store and pool in a step, the repeated minute, a run started twice, the
// refused runs, the summary's flags and the scheme codes.
#include "plugins/poollib/sasb_typa.h"
#include "plugins/poollib/sasb_typahzg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/systemblock.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/poollib/tests/poolattrappen.h"

namespace {

TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
  if (TPoolAttrappenFabrik::Fehlend.count(klasse)) return nullptr;
  TAbstractKomp* k = nullptr;
  if (klasse == "TSASB_typA")
    k = new TSASB_typA;
  else if (klasse == "TWarmwasserverbraucher")
    k = new TAttrappeVerbraucher;
  else if (klasse == "TWWspbiv")
    k = new TSpeicherMitVolumen;
  else if (klasse == "TWetter")
    k = new TWetterMitTagesmittel;
  else if (klasse == "TKollektorfelderSB1")
    k = new TPoolAttrappeFeldSB({"E-KK", "E-KK->SP", "E-KK->SB"});
  else
    return TPoolAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

class SASBTypATest : public PoolAttrappenTest {
 protected:
  void SetUp() override {
    TSpeicherMitVolumen::Volumen = 0.3;
    TWetterMitTagesmittel::Tagesmittel = 5.0;
    PoolAttrappenTest::SetUp();
  }
  TKomponentenFabrik fabrik() const override { return &Erzeuge; }
  TSASB_typA& anlage() { return static_cast<TSASB_typA&>(*m_anlage); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(SBAPlatzVerbraucher); }
  TPoolAttrappeFeldSB& feld() { return platz<TPoolAttrappeFeldSB>(SBAPlatzKollektorfeld); }
  TSpeicherMitVolumen& speicher() { return platz<TSpeicherMitVolumen>(SBAPlatzSpeicher); }
  TPoolAttrappeKessel& kessel() { return platz<TPoolAttrappeKessel>(SBAPlatzKessel); }
  TPoolAttrappeBecken& becken() { return platz<TPoolAttrappeBecken>(SBAPlatzSchwimmbad); }
  TPoolAttrappeWT& wt() { return platz<TPoolAttrappeWT>(SBAPlatzWaermetauscher); }

  // A new system whose pool asks for auxiliary heat in every step at
  // `temperatur` when it has auxiliary heating.
  TSASB_typA& bereiteAnlage(bool nachheizung, bool vorrang = true, double temperatur = 20.0) {
    erzeugeAnlage("TSASB_typA");
    anlage().Parameter().WWVorrang = vorrang ? 1 : 0;
    becken().MitNachheizung = nachheizung ? 1 : 0;
    becken().Verlauf.assign(50, {temperatur, nachheizung ? 1 : 0});
    bereiteVor();
    return anlage();
  }
  void schritte(int anzahl, int32_t ab = 720) {
    for (int i = 0; i < anzahl; ++i) anlage().rechne(zeitpunkt(ab + 6 * i, 6), nullptr);
  }
};

TEST_F(SASBTypATest, ANewSystemHasItsIdentityPlacesResultsAndConnections) {
  erzeugeAnlage("TSASB_typA");
  TSASB_typA& a = anlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSASB_typA");
  EXPECT_EQ(static_cast<int32_t>(k.Klassenindex), 4);
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=0;WWSpAlt=0;KombiSp=0;SB=1;Puffer=0");
  EXPECT_EQ(static_cast<int32_t>(k.Parametergroesse), 48);
  EXPECT_EQ(a.getUnterkomponenten().size(), 7u);
  EXPECT_EQ(double{a.Parameter().TUmgebung}, 20.0);
  EXPECT_EQ(int{a.Parameter().WWVorrang}, 1);
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Deckung WW", "Nutzungsgrad",
                         "E Solar WW", "E-SB Solar", "Deckung-SB", "Deckung Ges.", "E-ZusatzHzg",
                         "Nachheizung an Schwimmbad", "Nachheizung an Warmwasser"};
  ASSERT_EQ(a.getErgrecListe().size(), 11u);
  for (size_t i = 0; i < 11; ++i) EXPECT_EQ(a.getErgrecListe()[i]->Kurzname.str(), namen[i]);

  const auto& anb = feld().Anbindungen;
  EXPECT_EQ(anb[0].Name.str(), "WW-Speicher");
  EXPECT_EQ(static_cast<uint8_t>(anb[0].WTOption), 255);
  EXPECT_EQ(anb[1].Name.str(), "Schwimmbad");
  EXPECT_EQ(int{anb[1].WTOption}, WTOptionMit);
  EXPECT_EQ(int{anb[2].Vorhanden} + int{anb[3].Vorhanden}, 0);
  EXPECT_EQ(wt().Einstellung.Detailschluessel.str(), "NH-SB");
  EXPECT_FALSE(a.hatStundenmodell()) << "the hourly quick run would show no solar heat as if valid";
}

// The store's loop: the peak day heated from 10 °C in two hours at a 10 K
// spread, or the store turned over in six hours.
TEST_F(SASBTypATest, TheStoreLoopFollowsThePeakDayOrTheStoreVolume) {
  for (const auto& [volumen, strom] : {std::pair{0.3, 0.1389}, std::pair{5.0, 0.2315}}) {
    SCOPED_TRACE(volumen);
    TSpeicherMitVolumen::Volumen = volumen;
    erzeugeAnlage("TSASB_typA");
    verbraucher().Tagesvolumen = 0.2;
    verbraucher().Solltemperatur = 60.0;
    bereiteVor();
    EXPECT_NEAR(anlage().Speicherkreisstrom(), strom, 5e-5);
  }
}

// Which of store and pool gets the boiler's flow in the step after both
// asked: with priority the pool waits while the store asks, without it
// both are served and the boiler's set temperature is the larger demand.
TEST_F(SASBTypATest, HotWaterPriorityDecidesWhetherThePoolIsServedWhileTheStoreAsks) {
  struct Fall {
    bool vorrang;
    double poolTemperatur;
    bool poolGeheizt;
    double kesselSoll;
  };
  for (const Fall& f : {Fall{true, 20.0, false, 63.0}, Fall{false, 20.0, true, 63.0},
                        Fall{false, 60.0, true, 72.0}}) {
    SCOPED_TRACE(f.vorrang);
    TSASB_typA& a = bereiteAnlage(true, f.vorrang, f.poolTemperatur);
    schritte(2);  // the store stand-in asks after its first step
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_DOUBLE_EQ(kessel().Eingaben[0].Solltemperatur, f.kesselSoll);
    const SchwimmbadKopplung& zweiter = becken().Eingaben[1];
    EXPECT_EQ(zweiter.massenstromNachheizung > 0.0, f.poolGeheizt);
    EXPECT_EQ(a.getErgrecListe()[TSASB_typA::ErgNachheizungSB]->Wert > 0.0, f.poolGeheizt);
    EXPECT_GT(speicher().Eingaben[1].NHMassenstrom, 0.0) << "the store is served either way";
  }
}

// The pool gets the boiler's heat only with auxiliary heating, its request
// and the boiler's release; else neither the exchanger nor the results see
// a stream.
TEST_F(SASBTypATest, ThePoolIsHeatedByTheBoilerOnlyWithAuxiliaryHeatingRequestAndRelease) {
  for (const auto& [nachheizung, freigabe] : {std::pair{true, 1}, std::pair{true, 0}, std::pair{false, 1}}) {
    SCOPED_TRACE(std::to_string(nachheizung) + " " + std::to_string(freigabe));
    TSASB_typA& a = bereiteAnlage(nachheizung);
    kessel().Betriebstag = static_cast<uint8_t>(freigabe);
    schritte(3);  // the store asks in the second step only
    const bool geheizt = nachheizung && freigabe != 0;
    EXPECT_EQ(becken().Eingaben[2].massenstromNachheizung > 0.0, geheizt);
    EXPECT_EQ(wt().Eingaben[2].WpSekundaer > 0.0, geheizt);
    EXPECT_EQ(a.getErgrecListe()[TSASB_typA::ErgNachheizungSB]->Wert > 0.0, geheizt);
    if (!geheizt) EXPECT_EQ(double{a.getErgrecListe()[TSASB_typA::ErgNachheizungSB]->Wert}, 0.0);
  }
}

// The boiler's heating season: the day's mean below 14 °C, or the pool asking.
TEST_F(SASBTypATest, ADayAtFourteenDegreesIsAHeatingDayOnlyWhileThePoolAsks) {
  TWetterMitTagesmittel::Tagesmittel = 14.0;
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    bereiteAnlage(nachheizung);
    schritte(2);
    // After the second step the store does not ask, so the pool's request
    // counts despite the priority.
    EXPECT_EQ(int{kessel().Eingaben[1].Heiztag}, nachheizung ? 1 : 0);
  }
  TWetterMitTagesmittel::Tagesmittel = 13.9;
  bereiteAnlage(false);
  schritte(1);
  EXPECT_EQ(int{kessel().Eingaben[0].Heiztag}, 1);
}

TEST_F(SASBTypATest, ARepeatedMinuteStartsFromTheRecordsOfItsFirstAttempt) {
  TSASB_typA& a = bereiteAnlage(true);
  schritte(1);
  a.rechne(zeitpunkt(726, 6), nullptr);
  const TWWSpeicherRechendaten speicherVorher = speicher().Eingaben.back();
  const SchwimmbadKopplung poolVorher = becken().Eingaben.back();
  const TKesselSchritt kesselVorher = kessel().Eingaben.back();
  a.rechne(zeitpunkt(726, 1), nullptr);
  EXPECT_EQ(std::memcmp(&speicher().Eingaben.back(), &speicherVorher, sizeof speicherVorher), 0);
  EXPECT_EQ(double{becken().Eingaben.back().tBecken}, double{poolVorher.tBecken});
  EXPECT_EQ(int{kessel().Eingaben.back().Anforderung}, int{kesselVorher.Anforderung});
}

// A second run of the same system starts as the first: without a boiler
// request left from the run before.
TEST_F(SASBTypATest, ASecondRunStartsWithoutTheBoilersRequestOfTheFirst) {
  TSASB_typA& a = bereiteAnlage(true, false);
  schritte(1);
  ASSERT_EQ(int{a.Kesselsatz().Anforderung}, 1);
  a.initrechne(true, nullptr);
  EXPECT_EQ(int{a.Kesselsatz().Anforderung}, 0);
  schritte(1);
  EXPECT_EQ(double{becken().Eingaben.back().massenstromNachheizung}, 0.0);
  EXPECT_EQ(double{speicher().Eingaben.back().NHMassenstrom}, 0.0);
}

TEST_F(SASBTypATest, ARunWithAnEmptyPlaceIsRefused) {
  for (const char* klasse : {"TexternerWt", "TSchwimmbad", "TWWspbiv"}) {
    SCOPED_TRACE(klasse);
    TPoolAttrappenFabrik::Fehlend = {klasse};
    erzeugeAnlage("TSASB_typA");
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    anlage().initrechne(true, nullptr);
    anlage().rechne(zeitpunkt(720, 6), nullptr);  // nothing to step, nothing fails
  }
}

TEST_F(SASBTypATest, TheSummaryCarriesThePoolsFractionsOnlyWithAuxiliaryHeating) {
  for (const bool nachheizung : {false, true}) {
    SCOPED_TRACE(nachheizung);
    TSASB_typA& a = bereiteAnlage(nachheizung);
    for (size_t i : {TSASB_typA::ErgDeckungSB, TSASB_typA::ErgDeckungGes}) {
      a.getErgrecListe()[i]->Jahr = 1.0;
      a.getErgrecListe()[i]->Jahr2 = 4.0;
    }
    TMainInfo info{};
    info.DeckungSB = info.DeckungGes = -1.0;
    info.EHeizstab = -1.0;
    a.getmaininfo(info);
    EXPECT_EQ(info.DeckungSB, nachheizung ? 0.25 : -1.0);
    EXPECT_EQ(info.DeckungGes, nachheizung ? 0.25 : -1.0);
    EXPECT_EQ(bool{info.Nachheizungohne}, !nachheizung);
    EXPECT_EQ(bool{info.mitDeckungSB}, nachheizung);
  }
}

// Element 7 is the store's connection, 39 the pool's; the pool's passive
// gain (41) and the boiler's heat to it (42) show only when there was any.
TEST_F(SASBTypATest, FillsTheEnergyBalanceAndShowsThePoolsArrowsOnlyWithTheirHeat) {
  for (const double nachheizung : {0.0, 700.0}) {
    SCOPED_TRACE(nachheizung);
    erzeugeAnlage("TSASB_typA");
    TSASB_typA& a = anlage();
    feld().setzeKollektorjahr();
    feld().E("E-KK->SP").Jahr = 2500.0;
    feld().E("E-KK->SB").Jahr = 1100.0;
    speicher().E("WV-SP").Jahr = 400.0;
    verbraucher().E("E-Zirk").Jahr = 0.0;
    verbraucher().E("E-TWW").Jahr = 2400.0;
    becken().E("WV-SB").Jahr = 12000.0;
    becken().E("E-SB Strahlung").Jahr = 8800.0;
    a.getErgrecListe()[TSASB_typA::ErgNachheizungWW]->Jahr = 500.0;
    a.getErgrecListe()[TSASB_typA::ErgNachheizungSB]->Jahr = nachheizung;

    TEnergiebilanz w{};
    a.geturkompdata(DatenIdEnergiebilanz, w.data());
    EXPECT_EQ(w[6], 2500.0);
    EXPECT_EQ(w[38], 1100.0);
    EXPECT_EQ(w[3], 2500.0 + 1100.0 + 200.0 + 100.0);
    EXPECT_EQ(w[7], 400.0);
    EXPECT_EQ(w[10], 500.0);
    EXPECT_EQ(w[11], 2400.0);
    EXPECT_EQ(w[39], 12000.0);
    EXPECT_EQ(w[40], 8800.0);
    EXPECT_EQ(w[41], nachheizung);

    const TPoolSchema schema(a);
    EXPECT_EQ(schema.sichtbar("arrow", 42), nachheizung != 0.0);
    EXPECT_TRUE(schema.sichtbar("arrow", 39));
    EXPECT_TRUE(schema.sichtbar("arrow", 40));

    // The shipped template: every arrow of the balance is there, the
    // largest is exactly as wide as the template allows; without
    // circulation its arrow is hidden and the hot water's centred.
    pugi::xml_document vorlage;
    ASSERT_TRUE(vorlage.load_file((std::string(QUEL_PROGRAMM_DIR) + "/Reports/EBS_B1.xml").c_str()));
    pugi::xml_node wurzel = vorlage.document_element();
    TMainInfo info{};
    info.EHeizstab = -1.0;
    a.FillEnergieSchema(wurzel, info);
    const pugi::xml_node objekte = wurzel.child("objects");
    const auto pfeil = [&](int id) {
      return objekte.find_child_by_attribute("arrow", "id", std::to_string(id).c_str());
    };
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 39, 40, 41, 42, 69}) EXPECT_TRUE(pfeil(id)) << id;
    double breiteste = 0.0;
    for (pugi::xml_node p : objekte.children("arrow")) breiteste = std::max(breiteste, p.attribute("width").as_double());
    EXPECT_DOUBLE_EQ(breiteste, wurzel.child("head").attribute("maxarrowwidth").as_double());
    EXPECT_EQ(std::string(pfeil(42).attribute("visible").as_string()), nachheizung != 0.0 ? "1" : "0");
    EXPECT_EQ(std::string(pfeil(9).attribute("visible").as_string()), "0");
    EXPECT_EQ(std::string(pfeil(12).attribute("align").as_string()), "center");
    EXPECT_EQ(std::string(pfeil(13).attribute("visible").as_string()), "0");
  }
}

// In: both connections of the field, the boiler and the store's element;
// out: hot water, circulation, the store's losses and what the two streams
// brought into the pool.
TEST_F(SASBTypATest, TheBalanceCheckClosesOverStoreAndPool) {
  erzeugeAnlage("TSASB_typA");
  TSASB_typA& a = anlage();
  feld().E("E-KK->SP").Jahr = 2500.0;
  feld().E("E-KK->SB").Jahr = 1100.0;
  kessel().E("E-Kess").Jahr = 900.0;
  speicher().E("E-el HS").Jahr = 100.0;
  verbraucher().E("E-TWW").Jahr = 2400.0;
  verbraucher().E("E-Zirk").Jahr = 300.0;
  speicher().E("WV-SP").Jahr = 400.0;
  speicher().E("E-SP Inhalt").Jahr = 50.0;
  becken().E("WV-SB").Jahr = 12000.0;
  becken().E("E-SB Strahlung").Jahr = 8800.0;
  becken().E("E-SB Inhalt").Jahr = -2300.0;  // the streams brought 12000 − 8800 − 2300 = 900
  Bilanzpruefsatz satz{};
  a.bilanzpruefen(&satz);
  EXPECT_EQ(double{satz.Kollektorkreiswaerme}, 3600.0);
  EXPECT_EQ(double{satz.EnergieEin}, 3600.0 + 900.0 + 100.0 - 50.0);
  EXPECT_EQ(double{satz.EnergieAus}, 2400.0 + 300.0 + 400.0 + 900.0);
  EXPECT_NEAR(double{satz.RelativeDifferenz}, 550.0 / 4550.0, 1e-12);
}

// Both hot-water systems with a pool: "B1" without and "B3" with space
// heating, which has no Dressel form.
TEST(SASBTypAKennung, TheSchemeCodeFollowsClassManufacturerAndLance) {
  using TKennung = std::string (*)(bool, const std::string&, const std::string&);
  struct Fall {
    TKennung kennung;
    bool lanze;
    const char* hersteller;
    const char* bisher;
    const char* code;
  };
  const TKennung b1 = &SASBTypAKennung, b3 = &SASBTypAHzgKennung;
  for (const Fall& f : {Fall{b1, false, "Standard", "", "B1"}, Fall{b1, true, "Standard", "", "B1.1"},
                        Fall{b1, false, "Dressel & CO", "", "DRE B1"}, Fall{b1, true, "Dressel & CO", "", "B1.1"},
                        Fall{b1, false, "GAVOR BT", "", "GAV B1"}, Fall{b1, false, "Lucchena", "", "LCA B1"},
                        Fall{b1, false, "Quentra", "", "QTR B1"}, Fall{b1, false, "Corvell GmbH", "X7", "X7"},
                        Fall{b1, true, "Corvell GmbH", "X7", "B1.1"}, Fall{b1, false, "Brisset Loval", "", "B1"},
                        Fall{b1, false, "Brisset Loval", "BL 1", "BL 1"}, Fall{b3, false, "Standard", "", "B3"},
                        Fall{b3, true, "Standard", "", "B3.1"}, Fall{b3, false, "Dressel & CO", "", "B3"},
                        Fall{b3, false, "Marbeck International KG", "", "Marbeck B3"},
                        Fall{b3, false, "Bramwick", "", "BRA B3"}, Fall{b3, false, "Lucchena", "", "LCA B3"},
                        Fall{b3, false, "Quentra", "", "QTR B3"}, Fall{b3, true, "Gavor BT", "", "B3.1"},
                        Fall{b3, false, "Corvell Italy", "C3", "C3"}, Fall{b3, false, "Brisset Loval", "", "B3"}}) {
    SCOPED_TRACE(std::string(f.hersteller) + " " + std::to_string(f.lanze));
    EXPECT_EQ(f.kennung(f.lanze, f.hersteller, f.bisher), f.code);
  }
}

}  // namespace
