// The collector field with two heat exchangers, step by step on a stand-in
// loop whose outlet the test sets: hot-water priority, the heating timer and
// its pause, the start step of a direct charge, the heating exchanger's two
// passes, repeated minutes, the hourly choice of the side; and as a
// component: identity, sizing, configuration, saving, summary.
#include "plugins/collectorlib/kollektorfelder2wt.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;

class Kollektorfeld2WTTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = static_cast<TKollektorfelder2WT*>(FeldFabrik("", "TKollektorfelder2WT"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
    feld->setzedefaultwerte(0, nullptr);
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Puts the stand-in loop (418 W/K, 10 m²) in place of the real one.
  void mitTestKreis() { kreis = ErsetzeDurchTestKreis(*feld, feld->Kollektorkreis()); }
  // Configures the heating exchanger (the hot-water one always goes) and
  // prepares a run: hot-water store at 40 °C, heating side at 25 °C, both
  // asking.
  void starte(bool mitWTHzg = false) {
    TKollektorfeld2WTKonfig konfig;
    konfig.WTOptionWW = WTOptionOhne;
    konfig.WTOptionHzg = mitWTHzg ? WTOptionMit : WTOptionOhne;
    feld->setparams(&konfig);
    feld->initrechne(true, &flaeche);
    d = TKollektorfeld2WTDaten{};
    d.TReferenzWW = d.TRuecklaufWW = 40.0;
    d.TReferenzHzg = d.TRuecklaufHzg = 25.0;
    d.TZielHzg = 30.0;
    zaehler = 0;
  }
  // One step after the previous one, both sides asking unless the test says
  // otherwise; the loop gives `tAus` and `g`.
  void schritt(double tAus, uint8_t ww = 1, uint8_t hzg = 1, double g = 1000.0, int32_t dauer = 6) {
    kreis->TAus = tAus;
    kreis->Einstrahlung = g;
    d.AnforderungWW = ww;
    d.AnforderungHzg = hzg;
    feld->rechne(Zeitpunkt(zaehler, dauer), &d);
    zaehler += dauer;
  }
  double wert(const char* kurzname) { return feld->findeErgrecKurz(kurzname)->Wert; }
  bool ww() const { return feld->Zustand().PumpeWW != 0; }
  bool hzg() const { return feld->Zustand().PumpeHzg != 0; }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollektorfelder2WT* feld = nullptr;
  TTestKreis* kreis = nullptr;
  TKollektorfeld2WTDaten d;
  double flaeche = 0;
  int32_t zaehler = 0;
};

TEST_F(Kollektorfeld2WTTest, IsTheFieldOfRowFiveWithLoopAndTwoExchangers) {
  const TKomponentenKennung& k = *feld->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "kollektorfelder2WT");
  EXPECT_EQ(k.Klassenname.str(), "TKollektorfelder2WT");
  EXPECT_EQ(k.Klassenindex, 5);
  EXPECT_EQ(k.Name.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 3);
  EXPECT_EQ(k.Parametergroesse, 128);
  ASSERT_NE(feld->Kollektorkreis(), nullptr);
  EXPECT_EQ(feld->Kollektorkreis()->getKennungPtr()->Klassenname.str(), "TKollektorkreis");
  int32_t index = 1;
  for (TAbstractKomp* wt : {feld->WaermetauscherWW(), feld->WaermetauscherHzg()}) {
    SCOPED_TRACE(index);
    ASSERT_NE(wt, nullptr);
    EXPECT_EQ(wt->getKennungPtr()->Name.str(), "Kollektorkreis WaErmetauscher");
    EXPECT_EQ(wt->getmyowner(), feld);
    std::string detail;
    wt->getDetailschluessel(detail);
    EXPECT_EQ(detail, "KK");
    EXPECT_EQ(wt->getDetailindex(), index++);
  }
  EXPECT_NE(feld->WaermetauscherWW()->getErgrecListe()[0]->Kurzname.str(),
            feld->WaermetauscherHzg()->getErgrecListe()[0]->Kurzname.str());

  struct Ergebnis {
    const char* kurzname;
    int32_t art;
    uint8_t ausgabe, bilanz;
  };
  const Ergebnis erwartet[] = {
      {"T-Ein/Aus WW", 0, 0, 0}, {"T-Ein/Aus Hzg", 0, 0, 0}, {"T-KK RL", 17, 1, 0},  {"T-KK RL Max", 15, 2, 0},
      {"T-KK VL", 17, 1, 0},     {"T-KK DT", 17, 1, 0},      {"T-KK DT2", 17, 1, 0}, {"Vp-KF", 6, 1, 0},
      {"E-KK", 1, 2, 0},         {"E-KK WW", 1, 2, 199},     {"E-KK Hzg", 1, 2, 199}, {"Nutz Koll", 5, 2, 0}};
  const TErgrecListe& liste = feld->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(erwartet[i].kurzname);
    EXPECT_EQ(liste[i]->Kurzname.str(), erwartet[i].kurzname);
    EXPECT_EQ(liste[i]->Einheit, erwartet[i].art);
    EXPECT_EQ(liste[i]->Ausgabe, erwartet[i].ausgabe);
    EXPECT_EQ(liste[i]->Bilanzkategorie, erwartet[i].bilanz);
  }
}

// Defaults on 10 m² of the real loop: 40 l/(h m²) of 40 % glycol on the loop
// side, 35 l/(h m²) of water on the secondary side; the exchangers that are
// there are marked as present.
TEST_F(Kollektorfeld2WTTest, SizesLoopAndSecondaryFlowsFromTheArea) {
  static_cast<TKollkreis*>(feld->Kollektorkreis())->Parameter().Anzahl = 10;
  EXPECT_EQ(feld->Kollektorflaeche(), 0.0);
  TKollektorfeld2WTKonfig konfig;
  konfig.WTOptionWW = WTOptionOhne;
  feld->setparams(&konfig);
  feld->initrechne(true, &flaeche);
  EXPECT_NEAR(feld->NennKapazitaetsstrom(), 415.47, 0.005);
  EXPECT_NEAR(feld->SekKapazitaetsstrom(), 406.39, 0.005);
  EXPECT_EQ(flaeche, 10.0);
  EXPECT_EQ(feld->Kollektorflaeche(), 10.0);
  EXPECT_EQ(feld->Parameter().MitWTWW, 0);
  EXPECT_EQ(feld->Parameter().MitWTHzg, 1);
}

TEST_F(Kollektorfeld2WTTest, GivesHotWaterPriority) {
  mitTestKreis();
  starte();
  for (int i = 0; i < 3; ++i) schritt(20.0);  // past the heating pause of the run's start
  schritt(70.0);
  schritt(70.0);  // the collector sensor reads 70 °C: both sides could start
  EXPECT_TRUE(ww());
  EXPECT_FALSE(hzg());
  for (int i = 0; i < 20; ++i) {
    schritt(70.0);
    ASSERT_TRUE(ww());
    ASSERT_FALSE(hzg());
  }
  EXPECT_GT(d.MassenstromWW, 0.0);
  EXPECT_EQ(d.MassenstromHzg, 0.0);
  EXPECT_EQ(d.LeistungHzg, 0.0);
  EXPECT_NEAR(d.LeistungWW, 418.0 * (70.0 - 40.0), 1e-9);
  EXPECT_EQ(wert("T-KK DT"), 30.0);
  EXPECT_EQ(wert("T-KK DT2"), 0.0);
  // Once the hot-water side stops asking, the heating side takes the loop.
  schritt(70.0, 0);
  EXPECT_FALSE(ww());
  EXPECT_TRUE(hzg());
}

// A heating charge stops in the step after its timer passes 60 minutes; the
// hot-water side may start in that step; the heating request is ignored for
// the next 10 minutes, also without hot water asking.
TEST_F(Kollektorfeld2WTTest, StopsAHeatingChargeAfterItsHourAndPauses) {
  struct Fall {
    const char* name;
    uint8_t wwNachher;  // the hot-water side asks from the stop on
    bool wwStartet;
  };
  for (const Fall& f : {Fall{"hot water takes over", 1, true}, Fall{"nobody takes over", 0, false}}) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    starte();
    d.TReferenzWW = 80.0;  // the hot-water side cannot start while hot
    for (int i = 0; i < 2; ++i) schritt(50.0, 1, 1);
    ASSERT_FALSE(hzg()) << "the pause of the run's start";
    schritt(50.0, 1, 1);  // timer 12 minutes: the heating pump starts, the timer restarts
    ASSERT_TRUE(hzg());
    int32_t schritte = 1;
    while (feld->Zustand().Heiztimer <= 60) {
      schritt(50.0, 1, 1);
      ASSERT_TRUE(hzg());
      ++schritte;
    }
    EXPECT_EQ(schritte, 11);  // the timer reads 66 after the eleventh step
    d.TReferenzWW = 40.0;
    schritt(50.0, f.wwNachher, 1);
    EXPECT_FALSE(hzg());
    EXPECT_EQ(d.AnforderungHzg, 0);
    EXPECT_EQ(ww(), f.wwStartet);
    EXPECT_EQ(d.MassenstromHzg, 0.0);
    schritt(50.0, 0, 1);  // timer 6: still the pause
    EXPECT_FALSE(hzg());
    EXPECT_EQ(d.AnforderungHzg, 0);
    schritt(50.0, 0, 1);  // timer 12: the heating side may start again
    EXPECT_TRUE(hzg());
  }
}

// The step in which a direct charge starts passes no loop flow and no
// power; the negative mass flow of that side announces the flow to come.
TEST_F(Kollektorfeld2WTTest, AnnouncesTheStartOfADirectChargeWithANegativeFlow) {
  struct Fall {
    const char* name;
    uint8_t ww, hzg;
    uint8_t drehzahl;
  };
  const Fall faelle[] = {{"hot water", 1, 0, 0}, {"heating", 0, 1, 0}, {"hot water, speed-controlled", 1, 0, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter() = StandardKollektorfeld2WTParameter();
    feld->Parameter().Drehzahlgeregelt = f.drehzahl;
    feld->Parameter().MinVolumen = 0.5;
    starte();
    for (int i = 0; i < 2; ++i) schritt(20.0, f.ww, f.hzg);
    schritt(60.0, f.ww, f.hzg);  // the collector sensor reads 60 °C from here on
    schritt(60.0, f.ww, f.hzg);
    ASSERT_TRUE(ww() || hzg());
    const double erwartet = -418.0 / cWasser;
    EXPECT_NEAR(f.ww ? d.MassenstromWW : d.MassenstromHzg, erwartet, 1e-12);
    EXPECT_EQ(f.ww ? d.MassenstromHzg : d.MassenstromWW, 0.0);
    EXPECT_EQ(kreis->Aufrufe.back().Kapazitaetsstrom, 0.0);
    EXPECT_EQ(d.LeistungWW + d.LeistungHzg, 0.0);
    EXPECT_EQ(d.RelativerDurchfluss, 0.0);
    for (const char* k : {"T-KK RL", "T-KK VL", "Vp-KF", "E-KK"}) EXPECT_EQ(wert(k), 0.0) << k;
    schritt(60.0, f.ww, f.hzg);
    const double relativ = f.drehzahl ? 0.5 : 1.0;
    EXPECT_NEAR(f.ww ? d.MassenstromWW : d.MassenstromHzg, relativ * 0.1, 1e-12);
    EXPECT_NEAR(d.RelativerDurchfluss, relativ, 1e-12);
    const double tRueck = f.ww ? 40.0 : 25.0;
    EXPECT_EQ(kreis->Aufrufe.back().TEin, tRueck);
    EXPECT_NEAR(d.LeistungWW + d.LeistungHzg, relativ * 418.0 * (60.0 - tRueck), 1e-9);
    EXPECT_EQ(f.ww ? d.TVorlaufWW : d.TVorlaufHzg, 60.0);
    // 418 W/K of 40 % glycol [l/s].
    EXPECT_NEAR(wert("Vp-KF"), relativ * 418.0 / 3739.2, 1e-12);
  }
}

// "Vp-KF" is the loop's flow in l/s, as in the other fields: the nominal
// 40 l/(h m²) over 10 m² read 0.11111 l/s (not the 0.011111 per m², which
// the results would show as litres per second).
TEST_F(Kollektorfeld2WTTest, ReportsTheLoopFlow) {
  class TFesterKreis : public TTestKreis {
   public:
    void initrechne(bool, void* daten) override {
      auto& f = *static_cast<TKollkreisDurchfluss*>(daten);
      f.Gesamtflaeche = Flaeche;
      f.Kapazitaetsstrom1 = f.Volumenstrom1 * Flaeche * 3739200.0 / 1000.0;  // [W/K] of 40 % glycol
    }
  };
  kreis = ErsetzeDurchTestKreis<TFesterKreis>(*feld, feld->Kollektorkreis());
  starte();
  for (int i = 0; i < 5; ++i) schritt(70.0, 1, 0);
  ASSERT_TRUE(ww());
  EXPECT_NEAR(wert("Vp-KF"), 0.11111, 5e-6);
}

// Through the heating exchanger the heating side receives, step by step,
// what the loop handed on; its mass flow is the exchanger's secondary flow.
TEST_F(Kollektorfeld2WTTest, HandsTheHeatingSideWhatTheLoopDeliversThroughTheExchanger) {
  struct Fall {
    const char* name;
    uint8_t sekDrehzahl, drehzahl;
  };
  for (const Fall& f : {Fall{"fixed flows", 0, 0}, Fall{"speed-controlled loop", 0, 1},
                        Fall{"speed-controlled secondary pump", 1, 0}}) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter() = StandardKollektorfeld2WTParameter();
    feld->Parameter().SekDrehzahlgeregelt = f.sekDrehzahl;
    feld->Parameter().Drehzahlgeregelt = f.drehzahl;
    starte(true);
    for (int i = 0; i < 2; ++i) schritt(20.0, 0, 1);
    schritt(60.0, 0, 1);
    double g = 1000.0;
    for (const double tAus : {60.0, 55.0, 45.0, 35.0}) {
      SCOPED_TRACE(tAus);
      schritt(tAus, 0, 1, g *= 1.3);
      ASSERT_TRUE(hzg());
      EXPECT_GT(d.MassenstromHzg, 0.0);
      EXPECT_EQ(d.MassenstromWW, 0.0);
      const double erhalten = d.MassenstromHzg * cWasser * (d.TVorlaufHzg - d.TRuecklaufHzg);
      EXPECT_NEAR(erhalten, d.LeistungHzg, 1e-6 * std::max(1.0, std::abs(d.LeistungHzg)));
      EXPECT_GT(d.LeistungHzg, 0.0);
    }
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// The maximum return temperature is the run's maximum from -99 °C on, and 0
// from the step at minute 522,020 on.
TEST_F(Kollektorfeld2WTTest, ResetsTheMaximumReturnTemperatureOnceARun) {
  mitTestKreis();
  starte();
  schritt(20.0);
  EXPECT_EQ(wert("T-KK RL Max"), 40.0);
  d.TRuecklaufHzg = 45.0;
  schritt(20.0);
  d.TRuecklaufHzg = d.TRuecklaufWW = -120.0;
  schritt(20.0);
  EXPECT_EQ(wert("T-KK RL Max"), 45.0);
  for (const auto& [minute, maximum] : {std::pair{522014, 45.0}, {522020, 0.0}, {522026, 0.0}}) {
    zaehler = minute;
    schritt(20.0);
    EXPECT_EQ(wert("T-KK RL Max"), maximum) << minute;
  }
}

TEST_F(Kollektorfeld2WTTest, StartsARepeatedMinuteFromTheSameState) {
  for (const bool mitWT : {false, true}) {
    SCOPED_TRACE(mitWT);
    mitTestKreis();
    feld->Parameter().Drehzahlgeregelt = 1;
    starte(mitWT);
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(*feld);
    const double ausgaenge[] = {20.0, 20.0, 60.0, 62.0, 65.0, 27.0};
    for (size_t i = 0; i < std::size(ausgaenge); ++i) {
      const uint8_t wwAnf = i < 4 ? 0 : 1;
      zustand.Vorbereiten(zaehler);
      schritt(ausgaenge[i], wwAnf, 1, 1000.0 + 150.0 * i);
      const TKollektorfelder2WT::TSchrittzustand z1 = feld->Zustand();
      const TKollektorfeld2WTDaten d1 = d;
      zaehler -= 6;
      d.TVorlaufHzg = d.TVorlaufWW = 99.0;  // a repeated minute must not depend on what the system left
      zustand.Vorbereiten(zaehler);
      schritt(ausgaenge[i], wwAnf, 1, 1000.0 + 150.0 * i);
      const TKollektorfelder2WT::TSchrittzustand& z2 = feld->Zustand();
      EXPECT_EQ(z2.TAus, z1.TAus) << i;
      EXPECT_EQ(z2.TRueck, z1.TRueck) << i;
      EXPECT_EQ(z2.MaxRuecklauf, z1.MaxRuecklauf) << i;
      EXPECT_EQ(z2.PumpeWW, z1.PumpeWW) << i;
      EXPECT_EQ(z2.PumpeHzg, z1.PumpeHzg) << i;
      EXPECT_EQ(z2.Heiztimer, z1.Heiztimer) << i;
      EXPECT_EQ(z2.Drehzahlfaktor, z1.Drehzahlfaktor) << i;
      EXPECT_EQ(z2.GVorher, z1.GVorher) << i;
      EXPECT_EQ(z2.WT.TSekAus, z1.WT.TSekAus) << i;
      EXPECT_EQ(z2.WT.WpSekundaer, z1.WT.WpSekundaer) << i;
      EXPECT_EQ(d.MassenstromHzg, d1.MassenstromHzg) << i;
      EXPECT_EQ(d.MassenstromWW, d1.MassenstromWW) << i;
      EXPECT_EQ(d.LeistungHzg, d1.LeistungHzg) << i;
      EXPECT_EQ(d.LeistungWW, d1.LeistungWW) << i;
      EXPECT_EQ(d.AnforderungHzg, d1.AnforderungHzg) << i;
    }
    EXPECT_TRUE(hzg() || ww());
  }
}

// The hourly model: the hot-water side takes the hour while it asks, unless
// it would gain less than 0.3 G while the heating side asks and its return is
// warmer than the heating side's.
TEST_F(Kollektorfeld2WTTest, GivesTheHourToTheHeatingSideWhenHotWaterGainsLittle) {
  class TStundenKreis : public TTestKreis {
   public:
    std::vector<TKollkreisSchnittstelle> Eingaenge;
    double Anstieg = 10.0;  // of the loop over its inlet [K]
    void kurzrechne(const TSimZeit&, void* schritt) override {
      auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
      Eingaenge.push_back(s);
      s.TAus = s.TEin + Anstieg;
      s.Einstrahlung = 10000.0;
    }
  };
  struct Fall {
    const char* name;
    uint8_t ww, hzg;
    double anstieg, rlWW, rlHzg;
    bool heizung;     // the heating side takes the hour
    size_t laeufe;    // hourly runs of the loop
  };
  const Fall faelle[] = {
      {"hot water gains enough", 1, 1, 10.0, 45.0, 30.0, false, 1},     // 4180 W > 3000 W
      {"hot water gains little", 1, 1, 5.0, 45.0, 30.0, true, 2},       // 2090 W < 3000 W
      {"heating side warmer", 1, 1, 5.0, 30.0, 35.0, false, 1},
      {"heating does not ask", 1, 0, 5.0, 45.0, 30.0, false, 1},
      {"only heating asks", 0, 1, 5.0, 45.0, 30.0, true, 1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto* stunden = ErsetzeDurchTestKreis<TStundenKreis>(*feld, feld->Kollektorkreis());
    stunden->Anstieg = f.anstieg;
    starte();
    d.AnforderungWW = f.ww;
    d.AnforderungHzg = f.hzg;
    d.TRuecklaufWW = f.rlWW;
    d.TRuecklaufHzg = f.rlHzg;
    d.TVorlaufWW = 50.0;
    d.TVorlaufHzg = 35.0;
    d.LeistungWW = 100.0;  // rejected by the system
    d.LeistungHzg = 50.0;
    feld->kurzrechne(Zeitpunkt(600, 60), &d);
    ASSERT_EQ(stunden->Eingaenge.size(), f.laeufe);
    const TKollkreisSchnittstelle& e = stunden->Eingaenge.back();
    const double p = 418.0 * f.anstieg;
    EXPECT_EQ(e.Zusatzverlust, 150.0);
    EXPECT_EQ(e.Kapazitaetsstrom, 418.0);
    EXPECT_EQ(e.TInnen, 20.0);
    if (f.heizung) {
      EXPECT_EQ(e.TEin, f.rlHzg + 1.0);
      EXPECT_EQ(e.DTMin, 25.0 - f.rlHzg + 3.0);
      EXPECT_EQ(e.Vorlauftemperatur, 35.0);
      EXPECT_NEAR(d.LeistungHzg, p, 1e-9);
      EXPECT_EQ(d.TRuecklaufHzg, f.rlHzg + 1.0);
      EXPECT_EQ(d.TVorlaufHzg, f.rlHzg + 1.0 + f.anstieg);
      EXPECT_NEAR(d.MassenstromHzg, 0.1, 1e-12);
      EXPECT_EQ(d.LeistungWW, 0.0);
      EXPECT_EQ(d.MassenstromWW, 0.0);
      EXPECT_EQ(d.TVorlaufWW, 0.0);
      EXPECT_NEAR(wert("E-KK Hzg"), p, 1e-9);
    } else {
      EXPECT_EQ(e.TEin, f.rlWW + 2.0);
      EXPECT_EQ(e.DTMin, 40.0 - f.rlWW + 3.0);
      EXPECT_NEAR(d.LeistungWW, p, 1e-9);
      EXPECT_EQ(d.TRuecklaufWW, f.rlWW + 2.0);
      EXPECT_NEAR(d.MassenstromWW, 0.1, 1e-12);
      EXPECT_EQ(d.LeistungHzg, 0.0);
      EXPECT_EQ(d.TRuecklaufHzg, 0.0);
      EXPECT_NEAR(wert("E-KK WW"), p, 1e-9);
    }
    EXPECT_NEAR(wert("E-KK"), p - 150.0, 1e-9);
    EXPECT_EQ(d.Einstrahlung, 10000.0);
  }
}

TEST_F(Kollektorfeld2WTTest, RemovesButNeverMakesExchangers) {
  feld->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis (2 WT) : keine Parameter");
  TKollektorfeld2WTKonfig konfig;
  konfig.WTOptionWW = WTOptionOhne;
  konfig.WTOptionHzg = WTOptionMit;
  feld->setparams(&konfig);
  EXPECT_EQ(feld->WaermetauscherWW(), nullptr);
  ASSERT_NE(feld->WaermetauscherHzg(), nullptr);
  EXPECT_EQ(feld->WaermetauscherHzg(), feld->getUnterkomponenten()[2].get());
  konfig.WTOptionWW = WTOptionMit;
  konfig.WTOptionHzg = WTOptionOhne;
  feld->setparams(&konfig);
  EXPECT_EQ(feld->WaermetauscherWW(), nullptr);
  EXPECT_EQ(feld->WaermetauscherHzg(), nullptr);
  EXPECT_EQ(feld->getUnterkomponenten().size(), 3u);
  EXPECT_EQ(feld->WTOptionHzg(), WTOptionOhne);

  // Empty places survive saving and loading.
  feld->Parameter().DTEin = 6.5;
  TKomponentenpuffer puffer;
  feld->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TKollektorfelder2WT");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* f = static_cast<TKollektorfelder2WT*>(geladen);
  EXPECT_EQ(f->Parameter().DTEin, 6.5);
  ASSERT_NE(f->Kollektorkreis(), nullptr);
  EXPECT_EQ(f->Kollektorkreis()->getmyowner(), geladen);
  EXPECT_EQ(f->WaermetauscherWW(), nullptr);
  EXPECT_EQ(f->WaermetauscherHzg(), nullptr);
  EXPECT_EQ(f->getUnterkomponenten().size(), 3u);
  GibKomponenteFrei(geladen);
}

// A hot-water exchanger left in place 1 by an old file is sized but never
// run: the hot-water side is charged directly all the same.
TEST_F(Kollektorfeld2WTTest, ChargesHotWaterDirectlyBesideAnOldExchanger) {
  mitTestKreis();
  TKollektorfeld2WTKonfig konfig;
  feld->setparams(&konfig);
  feld->initrechne(true, &flaeche);
  EXPECT_EQ(feld->Parameter().MitWTWW, 1);
  d = TKollektorfeld2WTDaten{};
  d.TReferenzWW = d.TRuecklaufWW = 40.0;
  for (int i = 0; i < 3; ++i) schritt(70.0, 1, 0);
  ASSERT_TRUE(ww());
  EXPECT_NEAR(d.MassenstromWW, 0.1, 1e-12);
  EXPECT_EQ(d.TVorlaufWW, 70.0);
  EXPECT_EQ(feld->WaermetauscherWW()->getErgrecListe()[0]->Wert, 0.0);  // "E-WT"
}

TEST_F(Kollektorfeld2WTTest, AddsTheLoopEnergyToTheAnnualSummary) {
  mitTestKreis();
  starte();
  feld->findeErgrecKurz("E-KK")->Jahr = 4000.0;  // [Wh]
  TMainInfo info{};
  info.Kollektorkreisanz = 3;
  info.EKollektorkreis = 100.0;
  info.EKollektorfeld = 500.0;
  feld->getmaininfo(info);
  EXPECT_EQ(info.Kollektorkreisanz, 1);
  EXPECT_EQ(info.Kollektorfeldbez.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(info.EKollektorkreis, 4100.0);
  EXPECT_EQ(info.EKollektorfeld, 4500.0);
  EXPECT_EQ(info.EKollektorkreisspez, 400.0);
  EXPECT_EQ(info.EKollektorfeldspez, 450.0);
}

// The report names the fittings only while the hot-water exchanger was left
// as it was (as the field with one heat exchanger does for its exchanger).
TEST_F(Kollektorfeld2WTTest, ReportsTheFittingsOnlyWithTheHotWaterExchangerKept) {
  for (const auto& [option, armaturen] : {std::pair{WTOptionUnveraendert, true}, {WTOptionOhne, false}}) {
    SCOPED_TRACE(option);
    TKollektorfeld2WTKonfig konfig;
    konfig.WTOptionWW = option;
    feld->setparams(&konfig);
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    feld->SchreibeBericht(bericht);
    std::ostringstream text;
    dokument.save(text);
    EXPECT_NE(text.str().find("Anbindung Kollektorkreis"), std::string::npos);
    EXPECT_EQ(text.str().find("Anzahl der ungedaEmmten Armaturen:") != std::string::npos, armaturen);
  }
}

// Template mode 4 takes the loop flow and the glycol share when they are
// set; on a field without sub-components (no collector to look up in the
// product database).
TEST(Kollektorfeld2WTVorlage, TakesTheTemplatesLoopFlowAndGlycol) {
  auto* feld = new TKollektorfelder2WT;
  ++Pfade().Urkompindex;
  feld->init(true, "", nullptr, nullptr, 0, 0);
  ASSERT_EQ(feld->Kollektorkreis(), nullptr);
  feld->setzedefaultwerte(0, nullptr);
  auto v = std::make_unique<Vorgabesatz>();
  v->KFVWW = 0;
  v->KFProzGlyk = -1;
  feld->setzedefaultwerte(4, v.get());
  EXPECT_EQ(feld->Parameter().Volumenstrom, 40.0);
  EXPECT_EQ(feld->Parameter().Glykolanteil, 0.4);
  v->KFVWW = 30;
  v->KFProzGlyk = 0;
  feld->setzedefaultwerte(4, v.get());
  EXPECT_EQ(feld->Parameter().Volumenstrom, 30.0);
  EXPECT_EQ(feld->Parameter().Glykolanteil, 0.0);
  TAbstractKomp* k = feld;
  GibKomponenteFrei(k);
}

}  // namespace
