// The type-A system with space heating with stand-ins for its eight
// components: what a new system holds and how it binds its places.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>

#include "foundation/anlagen/assistentdaten.h"
#include "foundation/anlagen/kurzbilanz.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentendetailbez.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/schnellauslegung.h"
#include "plugins/plantlib/satypa_hzg.h"
#include "plugins/plantlib/tests/hzgattrappen.h"
#include "plugins/plantlib/tests/satypaattrappen.h"
#include "plugins/storagelib/wwspeicherdaten.h"

namespace {

// Makes this system and stand-ins of its places, leaving out the classes
// named in `Fehlend`.
struct THzgFabrik {
  static inline std::set<std::string> Fehlend;

  static TAbstractKomp* Erzeuge(const std::string& gruppe, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    if (TAbstractKomp* k = ErzeugeHeizungsattrappe(klasse)) return k;
    TAbstractKomp* k = nullptr;
    if (klasse == "Tsatypa_hzg")
      k = new TSAtypA_Hzg;
    else if (klasse == "TWWspbiv")
      k = new TAttrappeTank("WWspbiv", "TWWspbiv");
    else
      return TAttrappenFabrik::Erzeuge(gruppe, klasse);
    ++Pfade().Urkompindex;
    return k;
  }
};

class SATypAHzgTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    THzgFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&THzgFabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }

  TSAtypA_Hzg& neueAnlage() {
    m_anlage = ErzeugeKomponente("Solaranlagen", "Tsatypa_hzg");
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    return static_cast<TSAtypA_Hzg&>(*m_anlage);
  }
  TSAtypA_Hzg& anlage() { return static_cast<TSAtypA_Hzg&>(*m_anlage); }
  template <typename T>
  T& platz(size_t i) {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[i]);
  }
  TAttrappeTank& tank(size_t i) { return platz<TAttrappeTank>(i); }
  TAttrappeTank& speicher() { return tank(HzgPlatzSpeicher); }
  TAttrappeTank& puffer() { return tank(HzgPlatzPuffer); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(HzgPlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(HzgPlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(HzgPlatzHeizwaerme); }
  TAttrappeFeld2WT& feld() { return platz<TAttrappeFeld2WT>(HzgPlatzKollektorfeld); }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(HzgPlatzVerbraucher); }

  // A new system with the test oil in its boiler, prepared and set up.
  TSAtypA_Hzg& eingerichteteAnlage() {
    neueAnlage();
    kessel().Brennstoff = Testoel();
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    EXPECT_TRUE(bereit);
    anlage().initrechne(true, nullptr);
    return anlage();
  }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = schritt;
    return zeit;
  }
  double wert(size_t i) { return anlage().getErgrecListe()[i]->Wert; }
  double wert2(size_t i) { return anlage().getErgrecListe()[i]->Wert2; }

  TAbstractKomp* m_anlage = nullptr;
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

TEST_F(SATypAHzgTest, ANewSystemHasItsIdentityEightPlacesElevenResultsAndDefaults) {
  TSAtypA_Hzg& anlage = neueAnlage();
  const TKomponentenKennung& k = *anlage.getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Solaranlagen");
  EXPECT_EQ(k.Klassenname.str(), "Tsatypa_hzg");
  EXPECT_EQ(int32_t{k.Klassenindex}, 2);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Name.str(), "Testanlage");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 48);

  const auto& plaetze = anlage.getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  for (size_t i = 0; i < plaetze.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(plaetze[i]);
    EXPECT_TRUE(PasstInPlatz(SATypAHzgPlaetze[i], plaetze[i]->getKennungPtr()->Klassengruppe.str(),
                             plaetze[i]->getKennungPtr()->Klassenname.str()));
  }

  struct Erwartet {
    int32_t art;
    const char* kurzname;
  };
  const Erwartet ergebnisse[] = {{6, "Einsp. HeizoEl"}, {10, "Verm. CO2-Emissionen"}, {5, "Deckung WW"},
                                 {5, "Deckung Hzg"},    {5, "Deckung Ges."},         {5, "Nutzungsgrad"},
                                 {1, "E Solar WW"},     {1, "E Solar Hzg"},          {1, "E-Kess WW"},
                                 {1, "E-Kess Hzg"},     {1, "E-ZusatzHzg"}};
  const TErgrecListe& liste = anlage.getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(ergebnisse));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(ergebnisse[i].kurzname);
    EXPECT_EQ(liste[i]->Kurzname.str(), ergebnisse[i].kurzname);
    EXPECT_EQ(liste[i]->Einheit, ergebnisse[i].art);
    EXPECT_TRUE(IstAktiv(*liste[i]));
  }

  std::memset(&anlage.Parameter(), 0xAB, sizeof anlage.Parameter());
  anlage.setzedefaultwerte(0, nullptr);
  EXPECT_EQ(double{anlage.Parameter().TUmgebung}, 20.0);
  EXPECT_EQ(anlage.Parameter().WWVorrang, 1);
}

// The buffer's results carry the detail key "P" and it lists the firm's
// tanks; the store lists those with both heat exchangers.
TEST_F(SATypAHzgTest, BindsTheBufferWithItsDetailKeyAndTheStoreWithBothExchangers) {
  neueAnlage();
  EXPECT_EQ(tank(HzgPlatzPuffer).Detail, "P");
  EXPECT_EQ(tank(HzgPlatzPuffer).Anzeigename, "");
  EXPECT_EQ(tank(HzgPlatzSpeicher).Detail, "");
  EXPECT_EQ(tank(HzgPlatzSpeicher).Anzeigename, "WTU=1;WTO=1");
}

TEST_F(SATypAHzgTest, APlaceThatCannotBeMadeStaysEmptyAndTheOthersAreBound) {
  THzgFabrik::Fehlend = {"THeizkreis"};
  neueAnlage();
  const auto& plaetze = m_anlage->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 8u);
  EXPECT_FALSE(plaetze[HzgPlatzHeizkreis]);
  EXPECT_EQ(tank(HzgPlatzPuffer).Detail, "P");
}

TEST_F(SATypAHzgTest, TheRoomTemperatureComesThroughId26) {
  TSAtypA_Hzg& anlage = neueAnlage();
  double raum = 16.5;
  anlage.seturkompdata(26, &raum);
  EXPECT_EQ(double{anlage.Parameter().TUmgebung}, 16.5);
}

// The fractions are the quotients of the two annual series (left as they
// were without a reference), the tank losses the sum of store and buffer.
TEST_F(SATypAHzgTest, TheAnnualSummaryTakesTheFractionsTheFlagsAndBothTanksLosses) {
  TSAtypA_Hzg& anlage = neueAnlage();
  anlage.Parameter().WWVorrang = 0;
  const auto jahr = [&](const char* kurzname, double wert, double bezug) {
    Ergrec& e = *anlage.findeErgrecKurz(kurzname);
    e.Jahr = wert;
    e.Jahr2 = bezug;
  };
  jahr("Deckung WW", 600.0, 1000.0);
  jahr("Deckung Hzg", 200.0, 0.0);
  jahr("Deckung Ges.", 800.0, 3200.0);
  jahr("Nutzungsgrad", 800.0, 2000.0);
  jahr("E Solar WW", 600.0, 0.0);
  jahr("E Solar Hzg", 200.0, 0.0);
  tank(HzgPlatzSpeicher).E("WV-SP").Jahr = 70.0;
  puffer().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 30.0;

  TMainInfo info{};
  info.DeckungHzg = -7.0;
  info.EHeizstab = -1.0;
  info.Heizungohne = true;
  info.PufferSpohne = true;
  anlage.getmaininfo(info);
  EXPECT_DOUBLE_EQ(info.DeckungWW, 0.6);
  EXPECT_DOUBLE_EQ(info.DeckungHzg, -7.0);
  EXPECT_DOUBLE_EQ(info.DeckungGes, 0.25);
  EXPECT_DOUBLE_EQ(info.Nutzungsgrad, 0.4);
  EXPECT_DOUBLE_EQ(info.ESolarWW, 600.0);
  EXPECT_DOUBLE_EQ(info.ESolarHzg, 200.0);
  EXPECT_DOUBLE_EQ(info.ESpeicherverluste, 100.0);
  EXPECT_FALSE(info.Warmwasservorrang);
  EXPECT_FALSE(info.Heizungohne);
  EXPECT_FALSE(info.PufferSpohne);
  EXPECT_TRUE(info.WWSp2ohne);
  EXPECT_FALSE(info.WWSpHeizstab);
}

TEST_F(SATypAHzgTest, BeforeARunHeatDemandThenFieldLearnTheWeatherAndTheFieldLosesBothExchangers) {
  TSAtypA_Hzg& anlage = neueAnlage();
  TVorbereitungen::Aufrufe.clear();
  bool bereit = true;
  anlage.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_TRUE(bereit);
  EXPECT_EQ(TVorbereitungen::Aufrufe, (std::vector<std::string>{"THeizwaerme", "TKollektorfelder2WT"}));
  ASSERT_NE(heizwaerme().Wetter, nullptr);
  EXPECT_EQ(heizwaerme().Messdaten, &anlage.Systemdatenblock().Datenimport);
  EXPECT_EQ(feld().Konfig.Wetter, heizwaerme().Wetter);
  EXPECT_EQ(feld().Konfig.WTOptionWW, WTOptionOhne);
  EXPECT_EQ(feld().Konfig.WTOptionHzg, WTOptionOhne);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// An empty place or weather without hourly values refuses the run with a
// warning before any component is prepared.
TEST_F(SATypAHzgTest, AnEmptyPlaceOrMissingClimateRefusesTheRun) {
  struct Fall {
    const char* name;
    const char* fehlend;
    bool klimadaten;
    const char* text;
  };
  const Fall faelle[] = {
      {"no heating circuit", "THeizkreis", true, "Heizkreis"},
      {"no buffer", "Thzgpuffersp", true, "hzgPufferspeicher"},
      {"no climate", "", false, "Klimadaten nicht gefunden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    THzgFabrik::Fehlend = {f.fehlend};
    GibKomponenteFrei(m_anlage);
    TSAtypA_Hzg& anlage = neueAnlage();
    static_cast<TAttrappeWetter&>(*m_anlage->getUnterkomponenten()[HzgPlatzWetter]).MitKlimadaten = f.klimadaten;
    TVorbereitungen::Aufrufe.clear();
    meldungen.Meldungen.clear();
    bool bereit = true;
    anlage.vorausrechne(nullptr, bereit, nullptr);
    EXPECT_FALSE(bereit);
    EXPECT_TRUE(TVorbereitungen::Aufrufe.empty());
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_NE(meldungen.Meldungen[0].Text.find(f.text), std::string::npos);
  }
}

// The set-up hands the heating circuit the building's design values and
// keeps its answer in bytes 26 and 25, sizes the boiler for hot water and
// the heat load together, gives the buffer the collector area alone and
// starts the records from rest.
TEST_F(SATypAHzgTest, TheSetUpSizesTheBoilerForBothAndKeepsTheCircuitsFlags) {
  eingerichteteAnlage();
  speicher().Lanze = 1;
  anlage().initrechne(true, nullptr);
  EXPECT_EQ(heizkreis().Auslegung.Raumtemperatur, 20.0);
  EXPECT_EQ(heizkreis().Auslegung.Heizlast, 8000.0);
  EXPECT_EQ(anlage().Parameter().Heizkreisflag1, 1) << "the low-temperature circuit, byte 26";
  EXPECT_EQ(anlage().Parameter().Heizkreisflag2, 0) << "the high-temperature circuit, byte 25";
  EXPECT_EQ(anlage().Parameter().Lanze, 1);
  // 160 l a day heated by 40 K in two hours: 3715.6 W at a 10 K spread.
  EXPECT_NEAR(anlage().Zusatzmassenstrom(), 0.16 * 1000 / 7200 * 40 / 10, 1e-12);
  EXPECT_EQ(puffer().Auslegung.Kollektorflaeche, 10.0);
  EXPECT_EQ(puffer().Auslegung.Zirkulation, 0);
  EXPECT_EQ(puffer().Auslegung.Tagesverbrauch, 0.0);
  EXPECT_EQ(speicher().Auslegung.Tagesverbrauch, 0.16);
  EXPECT_EQ(anlage().Systemdatenblock().DienstHzg, 1);
  const auto& s = anlage().Schrittsaetze();
  EXPECT_EQ(s.Kessel.TVorlauf, 40.0);
  EXPECT_EQ(s.Kessel.Anforderung, 0);
  EXPECT_EQ(s.Puffer.Kollektorbezugstemperatur, 100.0);
  EXPECT_EQ(s.Puffer.NHAnforderung, -100.0);
  EXPECT_EQ(s.Speicher.WWAustritt, 20.0);
}

// Two steps: the first leaves the boiler asked for heat (or not), the
// second shows who is served. The stand-in boiler warms by 1 K a step, so
// it offers 41 °C in the second; the store returns 45 °C while its water
// flows, the buffer hands the heating return on at 30 °C, the circuits ask
// for 55 and 48 °C at 0.1 and 0.2 kg/s and return at 35 and 28 °C.
TEST_F(SATypAHzgTest, WhoGetsBoilerHeatFollowsThePreviousStepsDemandAndThePriority) {
  struct Fall {
    const char* name;
    bool vorrang, speicherVorher, heizungVorher, speicherJetzt, heizungJetzt;
    bool speicherVersorgt, heizungVersorgt;
    double ruecklauf, soll;  // the boiler's inputs of the second step
  };
  const double m = 0.16 * 1000 / 7200 * 40 / 10;  // the design flow through the store [kg/s]
  const double gemischt = (45.0 * m + 30.0 * 0.3) / (m + 0.3);
  const Fall faelle[] = {
      {"priority: the store alone", true, true, true, true, true, true, false, 45.0, 63.0},
      {"without priority both, the flows added", false, true, true, true, true, true, true, gemischt, 63.0},
      {"the heating alone", true, false, true, false, true, false, true, 30.0, 55.0},
      {"nobody asked before: nobody is served", false, false, false, true, true, false, false, 0.0, 63.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    GibKomponenteFrei(m_anlage);
    eingerichteteAnlage();
    anlage().Parameter().WWVorrang = f.vorrang ? 1 : 0;
    heizwaerme().Bedarf = 5000.0;
    const auto heizungFordert = [&](bool ja) {
      heizkreis().Antwort = Heizkreisschnittstelle{};
      heizkreis().Antwort.MassenstromHT = 0.1;
      heizkreis().Antwort.RuecklaufHT = 35.0;
      heizkreis().Antwort.MassenstromNT = 0.2;
      heizkreis().Antwort.RuecklaufNT = 28.0;
      heizkreis().Antwort.VorlaufSollHT = ja ? 55.0 : 0.0;
      heizkreis().Antwort.VorlaufSollNT = ja ? 48.0 : 0.0;
    };
    heizungFordert(f.heizungVorher);
    speicher().Fordert = f.speicherVorher;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    heizungFordert(f.heizungJetzt);
    speicher().Fordert = f.speicherJetzt;
    anlage().rechne(zeitpunkt(726, 6), nullptr);

    ASSERT_EQ(heizkreis().Eingaben.size(), 2u);
    const Heizkreisschnittstelle& h = heizkreis().Eingaben[1];
    EXPECT_EQ(h.QuelleHT, f.heizungVersorgt ? 41.0 : 0.0);
    EXPECT_EQ(h.QuelleNT, h.QuelleHT);
    const TWWSpeicherRechendaten& s = speicher().Eingaben[1];
    EXPECT_EQ(s.NHVorlauf, 41.0);
    EXPECT_DOUBLE_EQ(s.NHMassenstrom, f.speicherVersorgt ? m : 0.0);
    const TWWSpeicherRechendaten& p = puffer().Eingaben[1];
    EXPECT_DOUBLE_EQ(p.Zapfmassenstrom, f.heizungVersorgt ? 0.3 : 0.0);
    EXPECT_DOUBLE_EQ(p.Kaltwassertemperatur, f.heizungVersorgt ? (0.1 * 35 + 0.2 * 28) / 0.3 : 0.0);
    const TKesselSchritt& k = kessel().Eingaben[1];
    EXPECT_DOUBLE_EQ(k.Volumenstrom, (f.speicherVersorgt ? m : 0.0) + (f.heizungVersorgt ? 0.3 : 0.0));
    EXPECT_DOUBLE_EQ(k.TRuecklauf, f.ruecklauf);
    EXPECT_EQ(k.Solltemperatur, f.soll);
    EXPECT_EQ(k.Anforderung, 1);
    // The boiler's heat by whom it served, from its 41 °C flow.
    EXPECT_DOUBLE_EQ(wert(8), f.speicherVersorgt ? (41.0 - 45.0) * m * 4180 : 0.0);
    EXPECT_DOUBLE_EQ(wert(9), f.heizungVersorgt ? (41.0 - 30.0) * 0.3 * 4180 : 0.0);
  }
}

// The boiler's set flow temperature when store and heating ask without
// priority: the largest of the circuits' and the store's; no demand of
// the building is no heating day.
TEST_F(SATypAHzgTest, TheBoilerGetsTheHighestSetTemperatureAndItsHeatingDayFromTheDemand) {
  const std::pair<double, double> faelle[] = {{70.0, 70.0}, {50.0, 63.0}};
  for (const auto& [ht, soll] : faelle) {
    SCOPED_TRACE(ht);
    GibKomponenteFrei(m_anlage);
    eingerichteteAnlage();
    anlage().Parameter().WWVorrang = 0;
    speicher().Fordert = true;
    heizkreis().Antwort.VorlaufSollHT = ht;
    heizkreis().Antwort.VorlaufSollNT = 40.0;
    heizwaerme().Bedarf = 0.0;
    anlage().rechne(zeitpunkt(720, 6), nullptr);
    heizwaerme().Bedarf = 100.0;
    anlage().rechne(zeitpunkt(726, 6), nullptr);
    ASSERT_EQ(kessel().Eingaben.size(), 2u);
    EXPECT_EQ(kessel().Eingaben[0].Solltemperatur, soll);
    EXPECT_EQ(kessel().Eingaben[0].Heiztag, 0);
    EXPECT_EQ(kessel().Eingaben[1].Heiztag, 1);
  }
}

// The field's inputs come from store and buffer as they left the last
// step, with the hot-water set temperature and no heating target; the
// buffer's collector loop is the field's heating side.
TEST_F(SATypAHzgTest, TheFieldChargesStoreAndBufferFromTheirOwnSensors) {
  eingerichteteAnlage();
  feld().Antwort.TVorlaufHzg = 52.0;
  feld().Antwort.MassenstromHzg = 0.12;
  feld().Antwort.TVorlaufWW = 61.0;
  feld().Antwort.MassenstromWW = 0.08;
  anlage().rechne(zeitpunkt(720, 6), nullptr);
  const TKollektorfeld2WTDaten& d = feld().Eingaben[0];
  EXPECT_EQ(d.TReferenzWW, 100.0);
  EXPECT_EQ(d.TReferenzHzg, 100.0);
  EXPECT_EQ(d.TRuecklaufWW, 20.0);
  EXPECT_EQ(d.AnforderungWW, 0);
  EXPECT_EQ(d.Reserve, 50.0);
  EXPECT_EQ(d.TZielHzg, 0.0);
  EXPECT_EQ(puffer().Eingaben[0].SolarVorlauf, 52.0);
  EXPECT_EQ(puffer().Eingaben[0].SolarMassenstrom, 0.12);
  EXPECT_EQ(puffer().Eingaben[0].NHMassenstrom, 0.0);
  EXPECT_EQ(speicher().Eingaben[0].SolarVorlauf, 61.0);
  EXPECT_EQ(speicher().Eingaben[0].SolarMassenstrom, 0.08);
  anlage().rechne(zeitpunkt(726, 6), nullptr);
  EXPECT_EQ(feld().Eingaben[1].AnforderungWW, 1);
  EXPECT_EQ(feld().Eingaben[1].AnforderungHzg, 1);
}

// One step with Sw = 600 W to hot water, Sh = 400 W from the buffer,
// boiler heat only to the heating (Kh) and the efficiency 0.8: the fractions,
// the savings of both solar heats and the auxiliary heat, which is what the
// boiler's burner put in (5000 W), not what its water handed on. The hour
// writes no result 10 and counts Kh as the demand the buffer left.
TEST_F(SATypAHzgTest, TheResultsOfAStepAndOfAnHour) {
  for (const bool stuendlich : {false, true}) {
    SCOPED_TRACE(stuendlich ? "hour" : "minute");
    GibKomponenteFrei(m_anlage);
    eingerichteteAnlage();
    anlage().Systemdatenblock().BezugHu = 1;
    anlage().Parameter().WWVorrang = 0;
    feld().Antwort.LeistungWW = 600.0;
    feld().Antwort.Einstrahlung = 4000.0;
    puffer().Waerme = 400.0;
    heizwaerme().Bedarf = 1500.0;
    heizkreis().Antwort.MassenstromNT = 0.1;
    heizkreis().Antwort.VorlaufSollNT = 45.0;
    Kurzbilanz summe{};
    double kh = 0.0;
    if (stuendlich) {
      anlage().kurzrechne(zeitpunkt(720, 60), &summe);
      kh = 1500.0 - 400.0;
    } else {
      anlage().rechne(zeitpunkt(714, 6), nullptr);  // the boiler is asked for the heating
      kessel().Waerme = 5000.0;
      anlage().rechne(zeitpunkt(720, 6), nullptr);
      kh = (41.0 - 30.0) * 0.1 * 4180;
    }
    EXPECT_NEAR(wert(0), 1000 / 0.8 / 36e6, 1e-15);
    EXPECT_NEAR(wert(1), 1000 / 0.8 * 7.5e-8, 1e-15);
    EXPECT_EQ(wert(2), 600.0);
    EXPECT_EQ(wert2(2), 600.0);
    EXPECT_EQ(wert(3), 400.0);
    EXPECT_DOUBLE_EQ(wert2(3), 400.0 + kh);
    EXPECT_EQ(wert(4), 1000.0);
    EXPECT_DOUBLE_EQ(wert2(4), 1000.0 + kh);
    EXPECT_EQ(wert(5), 1000.0);
    EXPECT_EQ(wert2(5), 4000.0);
    EXPECT_EQ(wert(6), 600.0);
    EXPECT_EQ(wert(7), 400.0);
    EXPECT_EQ(wert(8), 0.0);
    EXPECT_DOUBLE_EQ(wert(9), kh);
    EXPECT_DOUBLE_EQ(wert(10), stuendlich ? 0.0 : 5000.0);
    if (stuendlich) {
      const Kurzbilanz erwartet = {4000, 1000, 600, 0, kh, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      EXPECT_EQ(summe, erwartet);
      EXPECT_DOUBLE_EQ(kessel().Eingaben[0].Waerme, kh);
    }
  }
}

// The hour: the circuits are offered the buffer's top, or -1000 °C while
// the boiler has its day; what the tanks refused goes back to the field.
TEST_F(SATypAHzgTest, TheHourOffersTheBuffersTopAndHandsBackWhatTheTanksRefused) {
  eingerichteteAnlage();
  feld().Antwort.LeistungWW = 800.0;
  feld().Antwort.LeistungHzg = 500.0;
  speicher().SolarAnteil = 0.75;
  puffer().SolarAnteil = 0.5;
  Kurzbilanz summe{};
  anlage().kurzrechne(zeitpunkt(720, 60), &summe);
  anlage().kurzrechne(zeitpunkt(780, 60), &summe);
  ASSERT_EQ(heizkreis().Eingaben.size(), 2u);
  EXPECT_EQ(heizkreis().Eingaben[0].QuelleHT, 20.0) << "the buffer's top as the run starts";
  EXPECT_EQ(heizkreis().Eingaben[1].QuelleNT, -1000.0) << "the boiler had its day";
  EXPECT_EQ(feld().Eingaben[1].AnforderungWW, 2);
  EXPECT_EQ(feld().Eingaben[1].AnforderungHzg, 2);
  EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.LeistungWW, 200.0);
  EXPECT_EQ(anlage().Schrittsaetze().Kollektorfeld.LeistungHzg, 250.0);
  EXPECT_EQ(wert(6), 600.0);
  EXPECT_EQ(puffer().Eingaben[1].NachheizungEin, 1);
  EXPECT_EQ(puffer().Eingaben[1].NHLeistung, 5000.0) << "the power the boiler offered";
}

// When the year loop computes a minute again it puts back what the system
// registered, also the flags that decide who gets boiler heat: the second
// pass hands store, buffer, circuits and boiler the records of the first.
TEST_F(SATypAHzgTest, ARepeatedMinuteStartsFromTheSameRecordsAndFlags) {
  eingerichteteAnlage();
  anlage().Parameter().WWVorrang = 0;
  speicher().Fordert = true;
  heizkreis().Antwort.MassenstromNT = 0.1;
  heizkreis().Antwort.VorlaufSollNT = 45.0;
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(anlage());
  TSimZeit zeit = zeitpunkt(720, 6);
  for (int i = 0; i < 2; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    anlage().rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  zustand.Vorbereiten(zeit.Zaehler);
  anlage().rechne(zeit, nullptr);
  speicher().Fordert = false;  // what the discarded pass asked must not count
  zustand.Vorbereiten(zeit.Zaehler);
  zeit.Schritt = 1;
  anlage().rechne(zeit, nullptr);

  const auto& k = kessel().Eingaben;
  ASSERT_EQ(k.size(), 4u);
  EXPECT_EQ(k[3].Volumenstrom, k[2].Volumenstrom);
  EXPECT_EQ(k[3].TRuecklauf, k[2].TRuecklauf);
  EXPECT_NE(k[3].Solltemperatur, k[2].Solltemperatur) << "only this step's demand changed";
  EXPECT_EQ(heizkreis().Eingaben[3].QuelleNT, heizkreis().Eingaben[2].QuelleNT);
  EXPECT_EQ(speicher().Eingaben[3].NHVorlauf, speicher().Eingaben[2].NHVorlauf);
  EXPECT_EQ(speicher().Eingaben[3].WWAustritt, speicher().Eingaben[2].WWAustritt);
  EXPECT_EQ(puffer().Eingaben[3].WWAustritt, puffer().Eingaben[2].WWAustritt);
  EXPECT_EQ(anlage().Laufsummen().Schrittminuten, 2 * 6 + 1);
}

// Annual values put into the stand-ins' records [Wh]: in = E-KK + E-Kess +
// E-el HS − the tanks' content changes; out = E-TWW + E-Zirk + both
// circuits + the tanks' losses. The store has no record with the detail
// key "S": it counts 0 and is noted.
TEST_F(SATypAHzgTest, TheBalanceCheckCountsWhatCrossedTheSystemsBorder) {
  eingerichteteAnlage();
  kessel().Brennstoff.VerbrauchKurz = "E-Kess";
  anlage().initrechne(true, nullptr);
  const auto jahr = [](TAttrappe& k, const std::string& name, double wert) { k.E(name).Jahr = wert; };
  const auto p = [](const char* kurz) { return KomponentenBezeichnung(kurz, "P", 0); };
  jahr(feld(), "E-KK", 5000);
  jahr(kessel(), "E-Kess", 9000);
  jahr(speicher(), "E-el HS", 100);
  jahr(speicher(), "E-SP Inhalt", 50);
  jahr(puffer(), p("E-SP Inhalt"), -30);
  jahr(speicher(), "WV-SP", 400);
  jahr(puffer(), p("WV-SP"), 300);
  jahr(verbraucher(), "E-TWW", 3000);
  jahr(verbraucher(), "E-Zirk", 200);
  jahr(heizkreis(), "E-HK HT", 6000);
  jahr(heizkreis(), "E-HK NT", 4000);
  jahr(heizwaerme(), "E-Heiz", 10100);
  anlage().findeErgrecKurz("E Solar WW")->Jahr = 2500;
  anlage().findeErgrecKurz("E Solar Hzg")->Jahr = 2300;

  Bilanzpruefsatz satz;
  meldungen.Nachrichten.clear();
  anlage().bilanzpruefen(&satz);
  EXPECT_EQ(satz.Klassenname.str(), "Tsatypa_hzg");
  EXPECT_EQ(double{satz.Solarwaerme}, 4800.0);
  EXPECT_EQ(double{satz.Heizkreisenergie}, 10000.0);
  EXPECT_EQ(double{satz.Heizwaermebedarf}, 10100.0);
  EXPECT_EQ(satz.Speicherverluste[0], 400.0);
  EXPECT_EQ(satz.Speicherverluste[1], 0.0);
  EXPECT_EQ(satz.Speicherverluste[2], 300.0);
  EXPECT_EQ(double{satz.Gesamtverluste}, 700.0);
  EXPECT_EQ(double{satz.EnergieEin}, 5000 + 9000 + 100 - 50 + 30);
  EXPECT_EQ(double{satz.EnergieAus}, 3000 + 200 + 10000 + 700);
  EXPECT_DOUBLE_EQ(satz.RelativeDifferenz, (14080.0 - 13900.0) / 14080.0);
  bool sGemeldet = false;
  for (const std::string& n : meldungen.Nachrichten)
    sGemeldet = sGemeldet || n.find(KomponentenBezeichnung("WV-SP", "S", 0)) != std::string::npos;
  EXPECT_TRUE(sGemeldet);
}

TEST_F(SATypAHzgTest, FillsTheEnergyBalanceFromItsComponentsAndItsOwnResults) {
  eingerichteteAnlage();
  const std::pair<const char*, double> kreis[] = {{"G Brutto, Versch.", 9000}, {"G Bezug, Versch.", 8000},
                                                  {"WV-Koll opt", 2000},       {"WV-Koll therm", 1500},
                                                  {"WV-Koll Rohrinnen", 200},  {"WV-Koll RohrauSZen", 300}};
  for (const auto& [name, jahr] : kreis) feld().Kreis().E(name).Jahr = jahr;
  feld().E("E-KK WW").Jahr = 2500;
  feld().E("E-KK Hzg").Jahr = 1500;
  speicher().E("WV-SP").Jahr = 400;
  speicher().E("E-el HS").Jahr = 50;
  puffer().E(KomponentenBezeichnung("WV-SP", "P", 0)).Jahr = 250;
  kessel().E("PE-WaErmeerzeuger").Jahr = 12000;
  verbraucher().E("E-Zirk").Jahr = 150;
  verbraucher().E("E-TWW").Jahr = 3000;
  heizkreis().E("E-HK HT").Jahr = 6000;
  heizkreis().E("E-HK NT").Jahr = 0;
  anlage().findeErgrecKurz("E-Kess WW")->Jahr = 900;
  anlage().findeErgrecKurz("E-Kess Hzg")->Jahr = 8000;
  anlage().findeErgrecKurz("E Solar Hzg")->Jahr = 1400;

  TEnergiebilanz werte{};
  anlage().geturkompdata(DatenIdEnergiebilanz, werte.data());
  TEnergiebilanz erwartet{};
  for (const auto& [i, v] : std::initializer_list<std::pair<size_t, double>>{
           {68, 9000}, {0, 8000}, {1, 2000}, {2, 1500}, {4, 200}, {5, 300}, {6, 2500}, {17, 1500},
           {3, 2500 + 1500 + 300 + 200}, {7, 400}, {12, 50}, {18, 250}, {9, 12000}, {8, 150}, {11, 3000},
           {21, 6000}, {22, 0}, {10, 900}, {20, 8000}, {19, 1400}})
    erwartet[i] = v;
  EXPECT_EQ(werte, erwartet);

  // The arrows of the circuits: the low-temperature one delivered nothing,
  // so it is hidden and the other centred. A schema without arrow 23 keeps
  // arrow 22 as filled and notes it.
  const char* text =
      "<schema><head maxarrowwidth=\"10\"/><objects><arrow id=\"1\"/><arrow id=\"22\"/><arrow id=\"23\"/>"
      "</objects></schema>";
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(text));
  pugi::xml_node schema = doc.document_element();
  TMainInfo info{};
  info.EHeizstab = -1.0;
  anlage().FillEnergieSchema(schema, info);
  pugi::xml_node objekte = schema.child("objects");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "23").attribute("visible").value(), "0");
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "22").attribute("align").value(), "center");

  ASSERT_TRUE(doc.load_string(text));
  schema = doc.document_element();
  objekte = schema.child("objects");
  objekte.remove_child(objekte.find_child_by_attribute("id", "23"));
  heizkreis().E("E-HK HT").Jahr = 0;
  meldungen.Nachrichten.clear();
  anlage().FillEnergieSchema(schema, info);
  EXPECT_FALSE(objekte.find_child_by_attribute("id", "22").attribute("visible"));
  EXPECT_STREQ(objekte.find_child_by_attribute("id", "1").attribute("width").value(), "6.66666667");
  EXPECT_EQ(meldungen.Nachrichten.size(), 1u);
}

TEST_F(SATypAHzgTest, NamesItsSchemeByManufacturerAndLance) {
  struct Fall {
    const char* name;
    const char* klasse;
    const char* hersteller;
    uint8_t lanze;
    const char* bisher;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"standard", "Tsatypa_hzg", "Standard", 0, "", "A3"},
      {"a firm's code", "Tsatypa_hzg", "gavor bt", 0, "", "GAV A3"},
      {"the lance over every firm's code", "Tsatypa_hzg", "Gavor BT", 1, "", "A3.1"},
      {"a firm that keeps its code", "Tsatypa_hzg", "Corvell GmbH", 0, "X 3", "X 3"},
      {"another class keeps its own", "TSAtypA_WThzg", "Gavor BT", 1, "A4", "A4"},
  };
  neueAnlage();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKomponentenKennung& kennung = *anlage().getKennungPtr();
    kennung.Klassenname = f.klasse;
    kennung.Hersteller = f.hersteller;
    kennung.Typ = f.bisher;
    anlage().Parameter().Lanze = f.lanze;
    Ladeinfo zeilen;
    anlage().getladeinfoZeile(zeilen);
    EXPECT_EQ(kennung.Typ.str(), f.erwartet);
  }
}

// The scheme of 500 x 380 pixels with stand-ins of 100 x 60: the field 190
// below the origin, the store 170 above the field's end, the boiler 8 right
// of the store's end and 26 below its top (its flow level with the store's
// reheating flow), the consumer 86 right of the store and 69 above it (its
// pipe on the store's), the buffer where the boiler ends (covering none of
// it) and 59 below where the consumer ends, the circuits 149 above the
// buffer where it ends.
TEST_F(SATypAHzgTest, DrawsItsComponentsWhereTheSchemePutsThem) {
  neueAnlage();
  TPunkt ende;
  anlage().initpaint({10, 0}, ende, true);
  int32_t breite = 0, hoehe = 0;
  anlage().getPosition(breite, hoehe);
  EXPECT_EQ(breite, 500);
  EXPECT_EQ(hoehe, 380);
  const auto an = [](const TAttrappe& k) { return std::pair{k.Gezeichnet.X, k.Gezeichnet.Y}; };
  EXPECT_EQ(an(feld()), std::pair(10, 190));
  EXPECT_EQ(an(speicher()), std::pair(110, 80));
  EXPECT_EQ(an(kessel()), std::pair(218, 106));
  EXPECT_EQ(an(verbraucher()), std::pair(196, 11));
  EXPECT_EQ(an(puffer()), std::pair(318, 130));
  EXPECT_EQ(an(heizkreis()), std::pair(418, -19));
}

// Mode 1 offers the system as one for heating and hot water at the design
// value 0.2, without its store as a choice; mode 3 turns the storage days
// of the base's estimate into volumes: the store's (days + 1.5) × the daily
// draw, the buffer's (days + 1) × 600 l per 6 kW of heat load, and 0 for a
// fraction that cannot be reached.
TEST_F(SATypAHzgTest, TheQuickDesignOffersHeatingAndSizesStoreAndBuffer) {
  neueAnlage();
  auto d = std::make_unique<TQUEL_assiData>();
  anlage().TSSchnellauslegung(1, d.get());
  EXPECT_EQ(double{d->Auslegungswert}, 0.2);
  EXPECT_EQ(d->MitHeizung, 1);
  EXPECT_EQ(d->MitWarmwasser, 1);
  EXPECT_EQ(d->MitSchwimmbad, 0);
  EXPECT_EQ(d->SpeicherVorhanden, 0);
  EXPECT_EQ(d->Merkmale.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=0");

  auto e = std::make_unique<TQUEL_assiData>();
  for (int tag = 0; tag < AuslegungTage; ++tag) {
    e->Einstrahlung[tag] = 4.0;
    e->Absorbiert[tag] = 2.5;
    e->Heizbedarf[tag] = tag < 120 || tag > 280 ? 40.0 : 0.0;
    e->WWBedarf[tag] = 8.0;
  }
  e->WWBedarfTag = 200.0;
  e->Heizlast = 8000.0;
  auto basis = std::make_unique<TQUEL_assiData>(*e);
  Schnellauslegung(*basis);
  anlage().TSSchnellauslegung(3, e.get());
  int erreichbar = 0;
  for (int i = 0; i < AuslegungStufen; ++i) {
    SCOPED_TRACE(i);
    const bool ja = basis->Erreichbar[i] != 0;
    erreichbar += ja ? 1 : 0;
    EXPECT_DOUBLE_EQ(e->Speicher1[i], ja ? (basis->Speicher1[i] + 1.5) * 200.0 : 0.0);
    EXPECT_DOUBLE_EQ(e->Speicher2[i], ja ? (basis->Speicher2[i] + 1.0) * 8000.0 / 6000.0 * 600.0 : 0.0);
  }
  EXPECT_GT(erreichbar, 0);
}

}  // namespace
