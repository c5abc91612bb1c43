// The buffer-store system with three connections with stand-ins for its
// nine components: what a new system holds and how it binds its two stores,
// what it settles before a run, who gets what in its steps, and the
// circulation exchanger in its scheme.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/plantlib/pufferanlage.h"
#include "plugins/plantlib/sapufferspeicher3anbindungen.h"
#include "plugins/plantlib/tests/pufferanlagentest.h"
#include "plugins/plantlib/tests/pufferattrappen.h"

namespace {

class SAPufferspeicher3Test : public TPufferanlagenTest<TSAPufferspeicher3anbindungen> {
 protected:
  void TearDown() override {
    RegistriereKomponentendialog(DialogSystemregelung, nullptr);
    TPufferanlagenTest::TearDown();
  }

  TSAPufferspeicher3anbindungen& neueAnlage() {
    return erzeugePufferanlage("TSAPufferspeicher3anbindungen", "Puffer3", Puffer3PlatzKessel);
  }
  TAttrappeSpeicher03& solarspeicher() { return platz<TAttrappeSpeicher03>(Puffer3PlatzSolarspeicher); }
  TAttrappeSpeicher03& kesselspeicher() { return platz<TAttrappeSpeicher03>(Puffer3PlatzKesselspeicher); }
  TAttrappeKessel& kessel() { return platz<TAttrappeKessel>(Puffer3PlatzKessel); }
  TAttrappeHeizkreis& heizkreis() { return platz<TAttrappeHeizkreis>(Puffer3PlatzHeizkreis); }
  TAttrappeHeizwaerme& heizwaerme() { return platz<TAttrappeHeizwaerme>(Puffer3PlatzHeizwaerme); }
  TAttrappeStation& station() { return platz<TAttrappeStation>(Puffer3PlatzStation); }
  TAttrappeSolarkreis& kreis() { return platz<TAttrappeSolarkreis>(Puffer3PlatzSolarkreis); }
  TAttrappeZirkulationsWT& wt() { return platz<TAttrappeZirkulationsWT>(Puffer3PlatzZirkulationsWT); }

  TSAPufferspeicher3anbindungen& eingerichteteAnlage() {
    neueAnlage();
    return eingerichtet();
  }
  static std::set<size_t> gesetzteBytes(const Speicheranschlusssatz& k) {
    const auto* b = reinterpret_cast<const uint8_t*>(&k);
    std::set<size_t> gesetzt;
    for (size_t i = 0; i < 29; ++i)
      if (b[i] != 0) gesetzt.insert(i);
    return gesetzt;
  }
};

TEST_F(SAPufferspeicher3Test, ANewSystemHasItsIdentityResultsAndNineBoundPlaces) {
  TSAPufferspeicher3anbindungen& a = neueAnlage();
  const TKomponentenKennung& k = *a.getKennungPtr();
  EXPECT_EQ(k.Klassenname.str(), "TSAPufferspeicher3anbindungen");
  EXPECT_EQ(int32_t{k.Klassenindex}, 38);
  EXPECT_EQ(k.Hersteller.str(), "Standard");
  EXPECT_EQ(k.Typ.str(), "C5");
  EXPECT_EQ(k.Optionen.str(), "WW=1;Hzg=1;SB=0;WWSpAlt=0;KombiSp=0;Puffer=1");
  EXPECT_EQ(int32_t{k.Parametergroesse}, 304);
  ASSERT_EQ(a.getUnterkomponenten().size(), 9u);
  EXPECT_EQ(a.pufferspeicher, &solarspeicher());
  EXPECT_EQ(a.KesselPufferSpeicher, &kesselspeicher());
  EXPECT_EQ(a.kessel, &kessel());
  EXPECT_EQ(a.FWstation, &station());
  EXPECT_EQ(a.WT_zirk, &wt());
  ASSERT_NE(a.Regelung(), nullptr);
  EXPECT_EQ(uint8_t{a.Parameter().ZirkWT}, 1);
  EXPECT_EQ(uint8_t{a.Parameter().Merker16}, 1);

  // The ten results in their order, none of them a balance energy, and the
  // heat the store's outlet correction holds back, a content.
  const char* namen[] = {"Einsp. HeizoEl", "Verm. CO2-Emissionen", "Nutzungsgrad", "Deckung Ges.",
                         "E-SK",           "E-Solar",              "E-ZusatzHzg",  "E-SolarHzg",
                         "E-SolarTWW",     "E-SolarZirk",          "E-SP Korrektur"};
  const TErgrecListe& e = a.getErgrecListe();
  ASSERT_EQ(e.size(), std::size(namen));
  for (size_t i = 0; i < e.size(); ++i) {
    const std::string name = i == 0 ? "Einsp. " : namen[i];  // the savings are named by the fuel
    EXPECT_EQ(e[i]->Kurzname.str().substr(0, name.size()), name) << i;
    EXPECT_EQ(e[i]->Bilanzkategorie, i + 1 == e.size() ? 203 : 0) << i;
  }

  // The solar store: bytes 4, 7, 18 to 20 and 26 with "S", sent around its
  // four services with 0; the boiler store: bytes 7, 10, 18 and 19 with "P",
  // then direct reheating. No option text, no picture.
  EXPECT_EQ(gesetzteBytes(solarspeicher().Konfiguration), (std::set<size_t>{4, 7, 18, 19, 20, 26}));
  EXPECT_EQ(solarspeicher().Konfiguration.Detail.str(), "S");
  EXPECT_EQ(solarspeicher().Konfigurationen, 2);
  EXPECT_EQ(solarspeicher().Ids, (std::vector<std::pair<uint8_t, int>>{{11, 0}, {12, 0}, {17, 0}, {16, 0}}));
  EXPECT_EQ(gesetzteBytes(kesselspeicher().Konfiguration), (std::set<size_t>{7, 10, 18, 19}));
  EXPECT_EQ(kesselspeicher().Konfiguration.Detail.str(), "P");
  EXPECT_EQ(kesselspeicher().Konfigurationen, 1);
  EXPECT_EQ(kesselspeicher().Ids, (std::vector<std::pair<uint8_t, int>>{{10, 1}}));
  EXPECT_EQ(solarspeicher().Anzeigename, "");
  EXPECT_TRUE(station().Ids.empty());
  // Only the circuit's defaults: the system neither hides it nor its heating circuit's pictures.
  EXPECT_EQ(kreis().Ids, (std::vector<std::pair<uint8_t, bool>>{{2, false}}));
  std::string filter;
  a.getFirmenkennungFilter(filter);
  EXPECT_EQ(filter, "");
  Ladeinfo info;
  EXPECT_FALSE(a.getladeinfoZeile(info));
  EXPECT_FALSE(a.hatStundenmodell());
  EXPECT_THROW(PruefeStundenmodell(a), std::runtime_error);
}

TEST_F(SAPufferspeicher3Test, ASavedSystemLoadsByteEqualWithItsTypeAndPlaces) {
  TSAPufferspeicher3anbindungen& a = neueAnlage();
  a.Parameter().ZirkWT = 0;
  a.Parameter().WWVorrang = 1;
  const std::vector<uint8_t> vorher = bytes(&a.Parameter(), sizeof a.Parameter());
  const std::string datei = pfad("puffer3.var");
  SpeichereKomponentendatei(a, datei);
  TKomponentenPlatz platz = LadeAnlage(KomponentenFabrik(), nullptr, datei);
  auto& b = static_cast<TSAPufferspeicher3anbindungen&>(*platz.get());
  EXPECT_EQ(bytes(&b.Parameter(), sizeof b.Parameter()), vorher);
  ASSERT_EQ(b.getUnterkomponenten().size(), 9u);
  EXPECT_EQ(b.KesselPufferSpeicher, b.getUnterkomponenten()[Puffer3PlatzKesselspeicher].get());
  EXPECT_EQ(b.WT_zirk, b.getUnterkomponenten()[Puffer3PlatzZirkulationsWT].get());
  EXPECT_EQ(b.getKennungPtr()->Typ.str(), "C5");
}

TEST_F(SAPufferspeicher3Test, TheRunsSetUpTellsTheStationAndSizesBothStoresAndTheExchanger) {
  for (const uint8_t zirkWT : {1, 0}) {
    SCOPED_TRACE(int{zirkWT});
    neueAnlage().Parameter().ZirkWT = zirkWT;
    bool bereit = true;
    anlage().vorausrechne(nullptr, bereit, nullptr);
    anlage().initrechne(true, nullptr);
    TSAPufferspeicher3anbindungen& a = anlage();
    EXPECT_EQ(station().Auslegung.ZirkulationAussen, zirkWT);
    EXPECT_EQ(station().Auslegung.Umgebungstemperatur, 20.0);
    // Neither a set temperature nor the picture with pipes only for the station.
    for (const auto& [id, wert] : station().Ids) EXPECT_TRUE(id != 34 && id != 28) << int{id};
    const TexternerWTStart& s = wt().Start;
    EXPECT_EQ((std::array<int, 2>{s.Beimischventil, s.Drehzahlgeregelt}), (std::array<int, 2>{0, 0}));
    EXPECT_EQ((std::array<double, 3>{s.MinVol, s.MaxVol, s.PMax}), (std::array<double, 3>{10.0, 90.0, 400.0}));
    EXPECT_EQ(solarspeicher().Einrichtungen, 2);
    EXPECT_EQ(kesselspeicher().Einrichtungen, 1);
    EXPECT_EQ(solarspeicher().Kopplung.Kollektorflaeche, 6.0);
    EXPECT_EQ(kesselspeicher().Kopplung.Kollektorflaeche, 0.0);
    EXPECT_EQ(kesselspeicher().Kopplung.MitHeizung, 1);
    // Residential use to the solar store; no picture to either store.
    const auto& ids = solarspeicher().Ids;
    EXPECT_NE(std::find(ids.begin(), ids.end(), std::pair<uint8_t, int>{30, 1}), ids.end());
    for (const auto& [id, wert] : kesselspeicher().Ids) EXPECT_TRUE(id != 30 && id != 31) << int{id};
    for (const auto& [id, wert] : ids) EXPECT_NE(id, 31);
    // The boiler loop by the boiler store's 1 m³, 8 kW heating and the station's 30 kW.
    EXPECT_NEAR(a.Kesselmassenstrom(), 8000.0 / 41800.0 + 30000.0 / 41800.0, 1e-12);
    EXPECT_EQ(a.Schrittsaetze3().Kesselspeicher.TWWVorlauf, 20.0);
  }
}

TEST_F(SAPufferspeicher3Test, ARunWithAnEmptyPlaceIsRefused) {
  TPufferFabrik::Fehlend = {"TexternerWT"};
  TSAPufferspeicher3anbindungen& a = neueAnlage();
  bool bereit = true;
  a.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  a.initrechne(true, nullptr);
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_TRUE(kesselspeicher().Eingaben.empty());
}

// Hand-set children: station and exchanger on the boiler store's top, their
// returns and the heating's into the solar store, what leaves the solar
// store into the boiler store, the solar heat as the consumers drew it.
TEST_F(SAPufferspeicher3Test, TheStepChainsTheStoresAndCountsTheSolarHeatByConsumer) {
  TSAPufferspeicher3anbindungen& a = eingerichteteAnlage();
  kesselspeicher().Antwort.TWWVorlauf = 62.0;
  solarspeicher().Antwort.TWWVorlauf = 55.0;
  solarspeicher().Antwort.THzgVorlauf = 40.0;
  solarspeicher().Antwort.TBelRuecklauf = 30.0;
  station().Zapfstrom = 0.05;
  station().Ruecklauf = 20.0;
  station().Zirkulationsstrom = 0.02;
  wt().Primaerstrom = 0.01 * 4180.0;
  wt().Ruecklauf = 45.0;
  heizkreis().Antwort.MassenstromNT = 0.2;
  heizkreis().Antwort.RuecklaufNT = 30.0;
  heizkreis().Antwort.VorlaufSollNT = 35.0;
  heizkreis().Antwort.VorlaufSollHT = 52.0;
  kreis().Antwort.Massenstrom = 0.1;
  kreis().Antwort.TVorlauf = 40.0;
  a.rechne(zeitpunkt(600, 6), nullptr);  // the stores report
  a.rechne(zeitpunkt(606, 6), nullptr);

  EXPECT_EQ(station().Eingaben.back().Vorlauftemperatur, 62.0);
  const TexternerWTSchritt& w = wt().Eingaben.back();
  EXPECT_DOUBLE_EQ(w.WpSekundaer, 0.02 * 4180.0);
  EXPECT_EQ(w.SollTemp, ModusPrimaerstrom);
  EXPECT_EQ((std::array<double, 3>{w.TPrimEin, w.TSekEin, w.TSekAus}), (std::array<double, 3>{62.0, 45.0, 50.0}));
  EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, 62.0);

  const TSpeicher03Schritt& s = solarspeicher().Eingaben.back();
  EXPECT_DOUBLE_EQ(s.mWW, 0.06);
  EXPECT_DOUBLE_EQ(s.TWWRuecklauf, (0.05 * 20.0 + 0.01 * 45.0) / 0.06);
  EXPECT_DOUBLE_EQ(s.mHzg, 0.2);
  EXPECT_DOUBLE_EQ(s.THzgRuecklauf, 30.0);
  EXPECT_EQ(s.mNH, 0.0);
  const TSpeicher03Schritt& p = kesselspeicher().Eingaben.back();
  EXPECT_DOUBLE_EQ(p.mWW, 0.26);
  EXPECT_DOUBLE_EQ(p.TWWRuecklauf, (0.06 * 55.0 + 0.2 * 40.0) / 0.26);
  // The larger branch's demand, and the station's while it draws.
  EXPECT_EQ(double{p.SollVorgabe}, 55.0);

  const TErgrecListe& e = a.getErgrecListe();
  EXPECT_DOUBLE_EQ(e[Puffer3ErgSolarTWW]->Wert, 7315.0);  // 0.05 kg/s from 55 to 20 °C
  EXPECT_DOUBLE_EQ(e[Puffer3ErgSolarZirk]->Wert, 0.01 * 4180.0 * 10.0);
  EXPECT_DOUBLE_EQ(e[Puffer3ErgSolarHzg]->Wert, 0.2 * 4180.0 * 10.0);
  EXPECT_DOUBLE_EQ(e[Puffer3ErgSolar]->Wert, 7315.0 + 418.0 + 8360.0);
  EXPECT_DOUBLE_EQ(e[Puffer3ErgSK]->Wert, 0.1 * 4180.0 * 10.0);
  EXPECT_DOUBLE_EQ(e[PufferErgDeckung]->Wert, e[Puffer3ErgSolar]->Wert);

  // Nothing leaves the solar store: the boiler store's inflow is at 0 °C.
  station().Zapfstrom = 0.0;
  station().Zirkulationsstrom = 0.0;
  wt().Primaerstrom = 0.0;
  heizkreis().Antwort = {};
  a.rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(kesselspeicher().Eingaben.back().mWW, 0.0);
  EXPECT_EQ(kesselspeicher().Eingaben.back().TWWRuecklauf, 0.0);
  EXPECT_EQ(TSAPufferspeicher3anbindungen::Kesselspeicherzulauf(50.0, 0.0, 40.0, 0.0, 30.0, 0.0), 0.0);
  EXPECT_EQ(e[Puffer3ErgSolar]->Wert, 0.0);
}

// The boiler runs on the boiler store's own demand and set temperature,
// whatever the controller's operating hours say, and loads the store from
// the step after its demand.
TEST_F(SAPufferspeicher3Test, TheBoilerFollowsTheBoilerStoresDemand) {
  neueAnlage();
  std::memset(anlage().Parameter().Steuersatz.Betriebszeiten, 0, sizeof anlage().Parameter().Steuersatz.Betriebszeiten);
  bool bereit = true;
  anlage().vorausrechne(nullptr, bereit, nullptr);
  TSAPufferspeicher3anbindungen& a = anlage();
  a.initrechne(true, nullptr);
  TSpeicher03Schritt& antwort = kesselspeicher().Antwort;
  antwort.NHEin = 1;
  antwort.SollNH = 66.0;
  antwort.TNHRuecklauf = 41.0;
  a.rechne(zeitpunkt(600, 6), nullptr);
  EXPECT_EQ(kesselspeicher().Eingaben.back().mNH, 0.0);
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 1);
  EXPECT_EQ(kessel().Eingaben.back().Solltemperatur, 66.0);
  EXPECT_EQ(kessel().Eingaben.back().TRuecklauf, 41.0);
  a.rechne(zeitpunkt(606, 6), nullptr);
  EXPECT_EQ(kesselspeicher().Eingaben.back().mNH, a.Kesselmassenstrom());
  EXPECT_EQ(solarspeicher().Eingaben.back().mNH, 0.0);
  antwort.NHEin = 0;
  a.rechne(zeitpunkt(612, 6), nullptr);
  EXPECT_EQ(kessel().Eingaben.back().Anforderung, 0);
  a.rechne(zeitpunkt(618, 6), nullptr);
  EXPECT_EQ(kesselspeicher().Eingaben.back().mNH, 0.0);
}

// Hot-water priority holds the heating back while the boiler store reheats
// and the station draws; the solar store's flag, which never asks, does not.
TEST_F(SAPufferspeicher3Test, HotWaterPriorityFollowsTheBoilerStoresReheating) {
  struct Fall {
    uint8_t kesselspeicher, solarspeicher;
    double zapfung;
    bool gesperrt;
  };
  const Fall faelle[] = {{1, 0, 0.1, true}, {0, 1, 0.1, false}, {1, 1, 0.0, false}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int{f.kesselspeicher} << int{f.solarspeicher} << f.zapfung);
    TSAPufferspeicher3anbindungen& a = eingerichteteAnlage();
    a.Parameter().WWVorrang = 1;
    kesselspeicher().Antwort.NHEin = f.kesselspeicher;
    kesselspeicher().Antwort.TWWVorlauf = 60.0;
    solarspeicher().Antwort.NHEin = f.solarspeicher;
    station().Zapfstrom = f.zapfung;
    heizkreis().Antwort.MassenstromNT = 0.2;
    heizkreis().Antwort.RuecklaufNT = 30.0;
    a.rechne(zeitpunkt(600, 6), nullptr);
    a.rechne(zeitpunkt(606, 6), nullptr);
    EXPECT_EQ(heizkreis().Eingaben.back().QuelleNT, f.gesperrt ? 0.0 : 60.0);
    EXPECT_DOUBLE_EQ(solarspeicher().Eingaben.back().mHzg, f.gesperrt ? 0.0 : 0.2);
  }
}

// A minute the year loop computes again starts both stores, the exchanger
// and the boiler from the same records.
TEST_F(SAPufferspeicher3Test, ARepeatedMinuteGivesTheFirstAttemptsValues) {
  TSAPufferspeicher3anbindungen& a = eingerichteteAnlage();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  kesselspeicher().Antwort.NHEin = 1;
  kesselspeicher().Antwort.TWWVorlauf = 58.0;
  solarspeicher().Antwort.TWWVorlauf = 40.0;
  kreis().Antwort.Massenstrom = 0.05;
  kreis().Antwort.TVorlauf = 45.0;
  station().Zapfstrom = 0.1;
  station().Zirkulationsstrom = 0.02;
  wt().Primaerstrom = 30.0;
  heizwaerme().Bedarf = 3000.0;
  TSimZeit zeit = zeitpunkt(600, 6);
  for (int i = 0; i < 3; ++i) {
    zustand.Vorbereiten(zeit.Zaehler);
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  // Other answers in the minute that is repeated: a record its first
  // attempt left would show in the second.
  kesselspeicher().Antwort.NHEin = 0;
  kesselspeicher().Antwort.TWWVorlauf = 61.0;
  solarspeicher().Antwort.TWWVorlauf = 43.0;
  wt().Primaerstrom = 20.0;
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const TSpeicher03Schritt solar1 = solarspeicher().Eingaben.back();
  const TSpeicher03Schritt kessel1 = kesselspeicher().Eingaben.back();
  const TexternerWTSchritt wt1 = wt().Eingaben.back();
  const TKesselSchritt brenner1 = kessel().Eingaben.back();
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  EXPECT_EQ(bytes(&solarspeicher().Eingaben.back(), sizeof solar1), bytes(&solar1, sizeof solar1));
  EXPECT_EQ(bytes(&kesselspeicher().Eingaben.back(), sizeof kessel1), bytes(&kessel1, sizeof kessel1));
  EXPECT_EQ(bytes(&wt().Eingaben.back(), sizeof wt1), bytes(&wt1, sizeof wt1));
  EXPECT_EQ(bytes(&kessel().Eingaben.back(), sizeof brenner1), bytes(&brenner1, sizeof brenner1));
}

// The controller's dialog takes its settings back without setting the run up.
TEST_F(SAPufferspeicher3Test, TheControllersDialogOnlyTakesItsSettings) {
  TSAPufferspeicher3anbindungen& a = neueAnlage();
  RegistriereKomponentendialog(DialogSystemregelung, [](TAbstractKomp&, int32_t& code, void* daten) {
    static_cast<TSystemregelungRec*>(daten)->WWZielwert = 65.0;
    code = 1;
  });
  EXPECT_EQ(a.showregeldialog(), 1);
  EXPECT_EQ(double{a.Parameter().Steuersatz.WWZielwert}, 65.0);
  EXPECT_EQ(solarspeicher().Einrichtungen, 0);
}

// The 850 x 480 scheme: the boiler store right of the solar store, the
// circulation exchanger only while it serves.
TEST_F(SAPufferspeicher3Test, TheSchemeDrawsTheCirculationExchangerWhileItServes) {
  for (const uint8_t zirkWT : {1, 0}) {
    SCOPED_TRACE(int{zirkWT});
    TSAPufferspeicher3anbindungen& a = neueAnlage();
    a.Parameter().ZirkWT = zirkWT;
    TPunkt ende;
    a.initpaint({0, 0}, ende, true);
    EXPECT_EQ(ende.X, 850);
    EXPECT_EQ(ende.Y, 480);
    EXPECT_EQ(wt().Gezeichnet.X >= 0, zirkWT != 0);
    EXPECT_GE(kesselspeicher().Gezeichnet.X, solarspeicher().Gezeichnet.X + 140);
  }
}

}  // namespace
