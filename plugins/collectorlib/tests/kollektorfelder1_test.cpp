// The collector field with one heat exchanger, step by step on a stand-in
// loop whose outlet the test sets: the pump's switching, the start step,
// the speed control and its targets, the two exchanger passes, repeated
// minutes, the hourly step; and as a component: identity, configuration,
// template defaults, saving, summary and report.
#include "plugins/collectorlib/kollektorfelder1.h"

#include <gtest/gtest.h>

#include "foundation/komponenten/schrittzustand.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/grenzpruefung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;

class KollektorfeldTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = static_cast<TKollektorfelder1*>(FeldFabrik("", "TKollektorfelder1"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Puts the stand-in loop in place of the real one.
  void mitTestKreis() {
    kreis = new TTestKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Testkreis", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = feld->Kollektorkreis();
    feld->ersetzeKomponente(alt, kreis);
  }
  // Configures the exchanger option and prepares a run with a store at 20 °C.
  void starte(int32_t wtOption = WTOptionOhne) {
    TKollektorfeldKonfig konfig;
    konfig.WTOption = wtOption;
    feld->setparams(&konfig);
    feld->initrechne(true, &flaeche);
    d = TKollektorfeldDaten{};
    d.TInnen = d.TReferenz = d.TRuecklauf = d.TBasis = d.TOben = 20.0;
  }
  // One step after the previous one; the loop gives `tAus` and `g`.
  void schritt(double tAus, double g = 1000.0, int32_t dauer = 6) {
    kreis->TAus = tAus;
    kreis->Einstrahlung = g;
    feld->rechne(Zeitpunkt(zaehler, dauer), &d);
    zaehler += dauer;
  }
  // The pump running since the step before: off, start, running.
  void pumpeAn(double tAus = 60.0) {
    schritt(tAus);
    schritt(tAus);
    schritt(tAus);
    ASSERT_TRUE(feld->Zustand().PumpeEin);
  }
  double wert(const char* kurzname) { return feld->findeErgrecKurz(kurzname)->Wert; }
  double wert2(const char* kurzname) { return feld->findeErgrecKurz(kurzname)->Wert2; }
  // Heat the store receives in this step [W].
  double speicherleistung() const { return d.Massenstrom * cWasser * (d.TVorlauf - d.TRuecklauf); }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollektorfelder1* feld = nullptr;
  TTestKreis* kreis = nullptr;
  TKollektorfeldDaten d;
  double flaeche = 0;
  int32_t zaehler = 0;
};

TEST_F(KollektorfeldTest, IsTheFieldOfRowSixWithLoopAndExchanger) {
  const TKomponentenKennung& k = *feld->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "kollektorfelder1");
  EXPECT_EQ(k.Klassenname.str(), "TKollektorfelder1");
  EXPECT_EQ(k.Klassenindex, 6);
  EXPECT_EQ(k.Name.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(k.AnzahlUnterkomponenten, 2);
  EXPECT_EQ(k.Parametergroesse, 200);
  ASSERT_NE(feld->Kollektorkreis(), nullptr);
  EXPECT_EQ(feld->Kollektorkreis()->getKennungPtr()->Klassenname.str(), "TKollektorkreis");
  EXPECT_EQ(feld->Kollektorkreis()->getmyowner(), feld);
  ASSERT_NE(feld->Waermetauscher(), nullptr);
  EXPECT_EQ(feld->Waermetauscher()->getKennungPtr()->Name.str(), "Kollektorkreis WaErmetauscher");
  EXPECT_EQ(feld->Waermetauscher()->getmyowner(), feld);
  std::string detail;
  feld->Waermetauscher()->getDetailschluessel(detail);
  EXPECT_EQ(detail, "KK");
  EXPECT_EQ(UebersetzeZusammengesetzt(feld->Waermetauscher()->getErgrecListe()[0]->Kurzname.str()), "E-WT (KK)");

  struct Ergebnis {
    const char* kurzname;
    int32_t art;
    uint8_t ausgabe, bilanz;
  };
  // The loop's temperatures are means while it runs (ratio records, 17).
  const Ergebnis erwartet[] = {{"T-KK Ein/Aus", 0, 0, 0}, {"T-KK RL", 17, 1, 0}, {"T-KK RL Max", 15, 2, 0},
                               {"T-KK VL", 17, 1, 0},     {"T-KK DT", 17, 1, 0}, {"Vp-KF", 6, 1, 0},
                               {"E-KK", 1, 2, 199},       {"Nutz Koll", 5, 2, 0}};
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

// 40 l/(h m²) of 40 % glycol over 10 m²: 40 / 3600 l/s x 10 x 3,739.2 J/(l K).
TEST_F(KollektorfeldTest, SizesTheNominalLoopFlowFromTheArea) {
  auto* kollkreis = static_cast<TKollkreis*>(feld->Kollektorkreis());
  kollkreis->Parameter().Anzahl = 10;  // flat-plate collectors of 1 m²
  EXPECT_EQ(feld->Kollektorflaeche(), 0.0);
  starte();
  EXPECT_NEAR(feld->NennKapazitaetsstrom(), 415.47, 0.005);
  EXPECT_EQ(flaeche, 10.0);
  EXPECT_EQ(feld->Kollektorflaeche(), 10.0);
}

// The decision of a step reads the loop outlet of the step before; the
// store reference is 20 °C, the differences 8 K on and 3 K off.
TEST_F(KollektorfeldTest, SwitchesThePumpByTheDifferences) {
  struct Fall {
    const char* name;
    bool vorherAn;
    uint8_t spreizung;
    bool mitWT;
    uint8_t freigabe;
    double tRuecklauf, tAus;
    bool an;
  };
  const Fall faelle[] = {
      {"exactly 8 K above the reference stays off", false, 0, false, 1, 20, 28.0, false},
      {"just above 8 K starts", false, 0, false, 1, 20, 28.001, true},
      {"exactly 3 K above the reference stops", true, 0, false, 1, 25, 23.0, false},
      {"just above 3 K above the reference runs", true, 0, false, 1, 25, 23.5, true},
      {"spread of exactly 3 K stops", true, 1, false, 1, 25, 28.0, false},
      {"spread above 3 K runs", true, 1, false, 1, 25, 28.5, true},
      {"disabled stops a running pump", true, 0, false, 0, 20, 90.0, false},
      {"disabled never starts", false, 0, false, 0, 20, 90.0, false},
      {"with exchanger 3 K above the store return stops", true, 0, true, 1, 25, 28.0, false},
      {"with exchanger above 3 K over the store return runs", true, 0, true, 1, 25, 28.5, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter().AusSpreizung = f.spreizung;
    starte(f.mitWT ? WTOptionMit : WTOptionOhne);
    d.TRuecklauf = f.tRuecklauf;
    if (f.vorherAn) pumpeAn();
    schritt(f.tAus);
    EXPECT_EQ(feld->Zustand().PumpeEin != 0, f.vorherAn);
    d.Freigabe = f.freigabe;
    schritt(f.tAus);
    EXPECT_EQ(feld->Zustand().PumpeEin != 0, f.an);
    zaehler = 0;
  }
}

// Without a heat exchanger the loop passes nothing in the step the pump
// starts, and the flow to come is announced with a negative sign.
TEST_F(KollektorfeldTest, AnnouncesTheStartWithANegativeFlow) {
  struct Fall {
    const char* name;
    uint8_t drehzahl;
    double massenstrom;  // of the start step [kg/s]
  };
  for (const Fall& f : {Fall{"fixed flow", 0, -0.1}, Fall{"speed-controlled from 15 %", 1, -0.015}}) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter().Drehzahlgeregelt = f.drehzahl;
    starte();
    schritt(60.0);
    EXPECT_EQ(d.Massenstrom, 0.0);
    schritt(60.0);
    EXPECT_NEAR(d.Massenstrom, f.massenstrom, 1e-12);
    EXPECT_EQ(kreis->Aufrufe.back().Kapazitaetsstrom, 0.0);
    EXPECT_EQ(d.RelativerDurchfluss, 0.0);
    for (const char* k : {"T-KK RL", "T-KK VL", "T-KK DT", "Vp-KF", "E-KK"}) EXPECT_EQ(wert(k), 0.0) << k;
    // The temperatures count no running time while nothing flows, then one.
    const auto laufzeit = [&] { return std::vector<double>{wert2("T-KK RL"), wert2("T-KK VL"), wert2("T-KK DT")}; };
    EXPECT_EQ(laufzeit(), std::vector<double>(3, 0.0));
    schritt(60.0);
    EXPECT_EQ(laufzeit(), std::vector<double>(3, 1.0));
    EXPECT_NEAR(d.Massenstrom, -f.massenstrom, 1e-12);
    EXPECT_NEAR(kreis->Aufrufe.back().Kapazitaetsstrom, -f.massenstrom * cWasser, 1e-9);
    EXPECT_EQ(kreis->Aufrufe.back().TEin, 20.0);
    EXPECT_EQ(d.TVorlauf, 60.0);
    EXPECT_NEAR(d.Leistung, speicherleistung(), 1e-9);
    EXPECT_EQ(wert("T-KK VL"), 60.0);
    EXPECT_EQ(wert("T-KK DT"), 40.0);
    EXPECT_NEAR(wert("Vp-KF"), -f.massenstrom * cWasser / 3739.2, 1e-12);  // [l/s] of 40 % glycol
    zaehler = 0;
  }
}

// The speed control's flow after the feed-forward shows as the relative
// flow of the step: min 15 %, max 300 % of the nominal flow.
TEST_F(KollektorfeldTest, FollowsTheIrradianceWithinTheFlowLimits) {
  struct Fall {
    const char* name;
    double g, maxVolumen;
    double relativ;
    size_t laeufe;  // loop runs in the step
  };
  const Fall faelle[] = {
      {"a change of exactly 5 % leaves the flow", 1050.0, 3.0, 0.15, 1},
      {"a larger change scales the flow", 1100.0, 3.0, 0.165, 2},
      {"cut to the maximum", 30000.0, 3.0, 3.0, 2},
      {"raised to the minimum", 100.0, 3.0, 0.15, 2},
      {"a maximum below the minimum gives the minimum", 2000.0, 0.1, 0.15, 2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter().Drehzahlgeregelt = 1;
    feld->Parameter().MaxVolumen = f.maxVolumen;
    starte();
    schritt(60.0);
    schritt(60.0);  // the start step at the smallest flow
    kreis->Aufrufe.clear();
    schritt(60.0, f.g);
    EXPECT_NEAR(d.RelativerDurchfluss, f.relativ, 1e-12);
    ASSERT_EQ(kreis->Aufrufe.size(), f.laeufe);
    EXPECT_NEAR(kreis->Aufrufe.back().Kapazitaetsstrom, f.relativ * 418.0, 1e-9);
    zaehler = 0;
  }
}

// The feedback sets the next step's flow: f x (1 + 0.008 (T_loop - target)
// x 6 min), from f = 0.15 and a loop outlet of 70 °C, store at 20 °C.
TEST_F(KollektorfeldTest, AimsTheFlowAtTheTargetTemperature) {
  struct Fall {
    const char* name;
    std::function<void(TKollektorfeldParameter&, TKollektorfeldDaten&)> setze;
    double ziel;
  };
  const Fall faelle[] = {
      {"10 K above the reference", [](auto&, auto&) {}, 30.0},
      {"absolute",
       [](auto& p, auto&) {
         p.ZielAbsolut = 1;
         p.TZiel = 50.0;
       },
       50.0},
      {"matched flow below the threshold",
       [](auto& p, auto& d) {
         p.MatchedFlow = 1;
         d.TOben = 40.0;
       },
       40.0},
      {"matched flow at the threshold",
       [](auto& p, auto& d) {
         p.MatchedFlow = 1;
         d.TOben = 45.0;
       },
       30.0},
      {"above the loop inlet",
       [](auto& p, auto& d) {
         p.BezugRuecklauf = 1;
         d.TRuecklauf = 25.0;
       },
       35.0},
      {"sensor switching",
       [](auto& p, auto& d) {
         p.Fuehlerumschaltung = 1;
         d.TFuehler = 30.0;
         d.TFuehlerGrenze = 60.0;
       },
       50.0},
      {"sensor above its limit",
       [](auto& p, auto& d) {
         p.Fuehlerumschaltung = 1;
         d.TFuehler = 70.0;
         d.TFuehlerGrenze = 60.0;
       },
       30.0},
      {"absolute overrides matched flow and sensor switching",
       [](auto& p, auto& d) {
         p.ZielAbsolut = 1;
         p.TZiel = 50.0;
         p.MatchedFlow = p.Fuehlerumschaltung = 1;
         d.TOben = 40.0;
         d.TFuehler = 30.0;
         d.TFuehlerGrenze = 60.0;
       },
       50.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    mitTestKreis();
    feld->Parameter() = StandardKollektorfeldParameter();
    feld->Parameter().Drehzahlgeregelt = 1;
    starte();
    f.setze(feld->Parameter(), d);
    schritt(60.0);
    schritt(60.0);
    schritt(70.0);
    EXPECT_NEAR(feld->Zustand().Drehzahlfaktor, 0.15 * (1.0 + 0.008 * (70.0 - f.ziel) * 6.0), 1e-12);
    zaehler = 0;
  }
}

// Without speed control the second pass scales the first pass's secondary
// rise like the primary drop, so the store receives exactly what the loop
// delivered, also when the loop outlet falls below the first pass's primary
// outlet.
TEST_F(KollektorfeldTest, HandsTheStoreWhatTheLoopDeliversThroughTheExchanger) {
  mitTestKreis();
  starte(WTOptionMit);
  schritt(60.0);
  EXPECT_EQ(d.Massenstrom, 0.0);
  EXPECT_EQ(d.TVorlauf, 20.0);
  for (const double tAus : {60.0, 50.0, 35.0, 22.0}) {
    SCOPED_TRACE(tAus);
    schritt(tAus);
    ASSERT_TRUE(feld->Zustand().PumpeEin);
    EXPECT_GT(d.Massenstrom, 0.0);
    EXPECT_NEAR(speicherleistung(), d.Leistung, 1e-9 * std::max(1.0, std::abs(d.Leistung)));
    EXPECT_NEAR(feld->Waermetauscher()->getErgrecListe()[0]->Wert, d.Leistung, 1e-6);  // "E-WT"
  }
  EXPECT_LT(d.Leistung, 0.0);  // the last outlet lay below the loop inlet
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A pump that starts on a loop colder than the store's return would make the
// first pass cool the store; with a target the store already exceeds, there
// is nothing for the second pass to aim at, and nothing is transferred.
TEST_F(KollektorfeldTest, TransfersNothingWhenTheFirstPassGivesNoHeat) {
  mitTestKreis();
  feld->Parameter().Drehzahlgeregelt = 1;
  starte(WTOptionMit);
  d.TRuecklauf = 50.0;  // target 20 + 10 K lies below it
  schritt(40.0);
  schritt(40.0);
  ASSERT_TRUE(feld->Zustand().PumpeEin);
  EXPECT_EQ(d.TVorlauf, 50.0);
  EXPECT_EQ(speicherleistung(), 0.0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  // With a target above the return the exchanger finds the secondary flow.
  d.TRuecklauf = 25.0;
  schritt(60.0);
  EXPECT_GT(speicherleistung(), 0.0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A first pass on a loop outlet that equals the store's return moves no heat
// on the primary side: the step hands nothing over, with or without speed
// control, even though the loop warms within the step and the target lies
// above the return.
TEST_F(KollektorfeldTest, HandsNothingOverAfterAFirstPassWithoutHeat) {
  for (const uint8_t drehzahlgeregelt : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(drehzahlgeregelt));
    mitTestKreis();
    feld->Parameter().Drehzahlgeregelt = drehzahlgeregelt;
    feld->Parameter().ZielAbsolut = 1;
    feld->Parameter().TZiel = 70.0;
    starte(WTOptionMit);
    d.TRuecklauf = 60.0;
    schritt(60.0);
    schritt(70.0);
    ASSERT_TRUE(feld->Zustand().PumpeEin);
    EXPECT_EQ(feld->Zustand().WT.TPrimAus, 60.0);
    EXPECT_EQ(d.TVorlauf, 60.0);
    EXPECT_EQ(speicherleistung(), 0.0);
    EXPECT_EQ(feld->Waermetauscher()->getErgrecListe()[0]->Wert, 0.0);  // "E-WT"
    EXPECT_TRUE(meldungen.Meldungen.empty());
    EXPECT_TRUE(feld->getFehlerliste().empty());
    zaehler = 0;
  }
}

// A system that answers exchange id 11 imposes the secondary flow each step.
TEST_F(KollektorfeldTest, TakesTheSecondaryFlowTheSystemImposes) {
  class TVorgebendeAnlage : public TStdKompNonUI {
   public:
    void geturkompdata(uint8_t id, void* daten) override {
      if (id == DatenIdSekundaerstromVorgegeben) *static_cast<uint8_t*>(daten) = 1;
    }
  } anlage;
  mitTestKreis();
  starte(WTOptionMit);
  pumpeAn();
  EXPECT_NEAR(feld->Zustand().WT.WpSekundaer, 40.0 / 3600.0 * cWasser * 10.0, 1e-9);  // 40 l/(h m²) on 10 m²
  feld->setmyowner(&anlage);
  starte(WTOptionMit);
  d.SekMassenstrom = 0.05;
  pumpeAn();
  EXPECT_NEAR(feld->Zustand().WT.WpSekundaer, 0.05 * cWasser, 1e-9);
  EXPECT_NEAR(d.Massenstrom, 0.05, 1e-12);
  feld->setmyowner(nullptr);
}

// A loop the factory could not make: the field sizes nothing, and a step
// says so once per run, in the error list and as a calculation error.
TEST(KollektorfeldOhneKreis, ReportsTheMissingLoopOncePerRun) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  auto* feld = new TKollektorfelder1;
  ++Pfade().Urkompindex;
  feld->init(true, "", nullptr, nullptr, 0, 0);
  double flaeche = 5.0;
  feld->initrechne(true, &flaeche);
  EXPECT_EQ(flaeche, 0.0);
  TKollektorfeldDaten d;
  for (int32_t minute = 0; minute < 18; minute += 6) feld->rechne(Zeitpunkt(minute, 6), &d);
  EXPECT_EQ(feld->getFehlerliste().size(), 1u);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  feld->initrechne(true, &flaeche);
  feld->rechne(Zeitpunkt(0, 6), &d);
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
  TAbstractKomp* k = feld;
  GibKomponenteFrei(k);
  SetzeMeldungsAusgabe(vorher);
}

TEST_F(KollektorfeldTest, StartsARepeatedMinuteFromTheSameState) {
  for (const int32_t option : {WTOptionOhne, WTOptionMit}) {
    SCOPED_TRACE(option);
    mitTestKreis();
    feld->Parameter().Drehzahlgeregelt = 1;
    starte(option);
    // The year loop's mechanism for a repeated minute, driven by hand.
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(*feld);
    schritt(60.0);
    for (int32_t i = 0; i < 3; ++i) {  // the start, running steps with changing irradiance
      const double tAus = i == 2 ? 21.0 : 60.0 + 5.0 * i;
      const TKollektorfelder1::TSchrittzustand vorher = feld->Zustand();
      zustand.Vorbereiten(zaehler);
      schritt(tAus, 1000.0 + 200.0 * i);
      const TKollektorfelder1::TSchrittzustand z1 = feld->Zustand();
      const TKollektorfeldDaten d1 = d;
      zaehler -= 6;
      d.TVorlauf = 99.0;  // a repeated minute must not depend on what the system left
      zustand.Vorbereiten(zaehler);
      schritt(tAus, 1000.0 + 200.0 * i);
      const TKollektorfelder1::TSchrittzustand& z2 = feld->Zustand();
      EXPECT_NE(z1.Drehzahlfaktor, vorher.Drehzahlfaktor);
      EXPECT_EQ(z2.PumpeEin, z1.PumpeEin);
      EXPECT_EQ(z2.TAus, z1.TAus);
      EXPECT_EQ(z2.TRueck, z1.TRueck);
      EXPECT_EQ(z2.Drehzahlfaktor, z1.Drehzahlfaktor);
      EXPECT_EQ(z2.GVorher, z1.GVorher);
      EXPECT_EQ(z2.Tagesmaximum, z1.Tagesmaximum);
      EXPECT_EQ(z2.WT.TSekAus, z1.WT.TSekAus);
      EXPECT_EQ(z2.WT.WpSekundaer, z1.WT.WpSekundaer);
      EXPECT_EQ(d.Massenstrom, d1.Massenstrom);
      EXPECT_EQ(d.TVorlauf, d1.TVorlauf);
      EXPECT_EQ(d.Leistung, d1.Leistung);
    }
    zaehler = 0;
  }
}

// The hourly model: the loop is fed 5 K above the store's return, decides the
// pump itself and gives back the flow it ran and the inlet it shifted to.
TEST_F(KollektorfeldTest, RunsTheHourlyModelOfTheLoop) {
  class TStundenKreis : public TTestKreis {
   public:
    TKollkreisSchnittstelle Eingang;
    void kurzrechne(const TSimZeit&, void* schritt) override {
      auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
      Eingang = s;
      s.Kapazitaetsstrom = 300.0;
      s.TEin += 2.0;
      s.TAus = 55.0;
      s.Einstrahlung = 5000.0;
    }
  };
  auto* stunden = new TStundenKreis;
  ++Pfade().Urkompindex;
  stunden->init(true, "", nullptr, nullptr, 0, 0);
  TAbstractKomp* alt = feld->Kollektorkreis();
  feld->ersetzeKomponente(alt, stunden);
  starte();
  d.TReferenz = 30.0;
  d.TRuecklauf = 25.0;
  d.TVorlauf = 33.0;
  d.Leistung = 400.0;  // rejected by the system
  feld->kurzrechne(Zeitpunkt(600, 60), &d);
  const TKollkreisSchnittstelle& e = stunden->Eingang;
  EXPECT_EQ(e.TEin, 30.0);
  EXPECT_EQ(e.DTMin, 8.0);  // 30 - 25 + 3
  EXPECT_EQ(e.DTEinschalt, 8.0);
  EXPECT_EQ(e.Vorlauftemperatur, 33.0);
  EXPECT_EQ(e.Zusatzverlust, 400.0);
  EXPECT_EQ(e.Kapazitaetsstrom, 418.0);
  EXPECT_EQ(e.TInnen, 20.0);
  EXPECT_EQ(d.Leistung, 300.0 * (55.0 - 32.0));
  EXPECT_EQ(d.Massenstrom, 300.0 / cWasser);
  EXPECT_EQ(d.TRuecklauf, 32.0);
  EXPECT_EQ(d.TVorlauf, 55.0);
  EXPECT_EQ(d.Einstrahlung, 5000.0);
  EXPECT_EQ(wert("E-KK"), 6900.0 - 400.0);
  EXPECT_EQ(wert("T-KK RL"), 32.0);
  EXPECT_EQ(feld->findeErgrecKurz("Nutz Koll")->Wert2, 5000.0);
  d.Freigabe = 0;
  feld->kurzrechne(Zeitpunkt(660, 60), &d);
  EXPECT_EQ(stunden->Eingang.Kapazitaetsstrom, 0.0);
}

TEST_F(KollektorfeldTest, AddsOrDropsTheExchangerAsConfigured) {
  feld->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis : keine Parameter");

  TKollektorfeldBild bild;
  bild.Flag = 1;
  bild.Name = "Feld2.bmp";
  TKollektorfeldKonfig konfig;
  konfig.WTOption = WTOptionOhne;
  konfig.Bild = &bild;
  konfig.MatchedFlowAngeboten = 1;
  feld->setparams(&konfig);
  EXPECT_EQ(feld->Waermetauscher(), nullptr);
  ASSERT_EQ(feld->getUnterkomponenten().size(), 2u);
  EXPECT_EQ(feld->getUnterkomponenten()[1].get(), nullptr);
  EXPECT_EQ(feld->getKennungPtr()->AlternativesBild, 1);
  EXPECT_EQ(feld->getKennungPtr()->AlternativerBildname.str(), "Feld2.bmp");
  EXPECT_EQ(feld->Parameter().MatchedFlowAngeboten, 1);

  konfig = TKollektorfeldKonfig{};
  feld->setparams(&konfig);  // unchanged
  EXPECT_EQ(feld->Waermetauscher(), nullptr);
  konfig.WTOption = WTOptionMit;
  feld->setparams(&konfig);
  ASSERT_NE(feld->Waermetauscher(), nullptr);
  EXPECT_EQ(feld->Waermetauscher(), feld->getUnterkomponenten()[1].get());
  EXPECT_EQ(feld->Waermetauscher()->getKennungPtr()->Name.str(), "Kollektorkreis WaErmetauscher");
  TAbstractKomp* wt = feld->Waermetauscher();
  feld->setparams(&konfig);  // keeps the one there is
  EXPECT_EQ(feld->Waermetauscher(), wt);

  // The loop's record is not the field's: refused, the exchanger stays.
  TKollkreisEinstellung kreis;
  EXPECT_THROW(feld->setparams(&kreis), QuelException);
  EXPECT_EQ(feld->Waermetauscher(), wt);
}

TEST_F(KollektorfeldTest, KeepsAnEmptyExchangerPlaceThroughSaving) {
  TKollektorfeldKonfig konfig;
  konfig.WTOption = WTOptionOhne;
  feld->setparams(&konfig);
  feld->Parameter().DTEin = 6.5;
  TKomponentenpuffer puffer;
  feld->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TKollektorfelder1");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* f = static_cast<TKollektorfelder1*>(geladen);
  EXPECT_EQ(f->Parameter().DTEin, 6.5);
  ASSERT_NE(f->Kollektorkreis(), nullptr);
  EXPECT_EQ(f->Kollektorkreis()->getmyowner(), geladen);
  EXPECT_EQ(f->Waermetauscher(), nullptr);
  EXPECT_EQ(f->getUnterkomponenten().size(), 2u);
  GibKomponenteFrei(geladen);
}

// Pump control by "KFDREHZAHL", on a field without sub-components (no
// collector to look up in the product database).
TEST(KollektorfeldVorlage, TakesTheTemplatesPumpControl) {
  struct Fall {
    int32_t drehzahl;
    uint8_t drehzahlVorher;
    uint8_t geregelt, matched, fuehler, bezug;
    double ziel, schwelle;
  };
  const Fall faelle[] = {
      {0, 1, 0, 0, 0, 0, 12, 45}, {1, 0, 1, 0, 0, 0, 12, 45}, {2, 0, 1, 0, 0, 0, 10, 45}, {3, 0, 1, 1, 0, 0, 12, 45},
      {4, 0, 1, 0, 1, 0, 12, 45}, {5, 1, 1, 0, 0, 0, 12, 45}, {5, 0, 0, 0, 0, 0, 12, 45}, {6, 0, 1, 1, 0, 1, 12, 50},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.drehzahl);
    auto* feld = new TKollektorfelder1;
    ++Pfade().Urkompindex;
    feld->init(true, "", nullptr, nullptr, 0, 0);
    ASSERT_EQ(feld->Kollektorkreis(), nullptr);
    feld->Parameter().Drehzahlgeregelt = f.drehzahlVorher;
    feld->Parameter().MatchedFlow = feld->Parameter().Fuehlerumschaltung = 1;
    auto v = std::make_unique<Vorgabesatz>();
    v->KFVWW = 30;
    v->KFVWWS = -1;
    v->KFProzGlyk = 0;
    v->KFVWWabs = -1;
    v->KFDREHZAHL = f.drehzahl;
    v->KFPumpeMin = 20;
    v->KFPumpemax = 150;
    v->KFDeltaTrel = 12;
    v->KFDeltaTschwell = 15;
    v->KFFuehlerumschDeltaT = 18;
    v->KFkollkreisan = 7;
    v->KFkollkreisaus = 4;
    feld->setzedefaultwerte(4, v.get());
    const TKollektorfeldParameter& p = feld->Parameter();
    EXPECT_EQ(p.Drehzahlgeregelt, f.geregelt);
    EXPECT_EQ(p.MatchedFlow, f.matched);
    EXPECT_EQ(p.Fuehlerumschaltung, f.fuehler);
    EXPECT_EQ(p.BezugRuecklauf, f.bezug);
    EXPECT_EQ(p.TZiel, f.ziel);
    EXPECT_EQ(p.MatchedFlowSchwelle, f.schwelle);
    EXPECT_EQ(p.Volumenstrom, 30.0);
    EXPECT_EQ(p.VolumenstromSpezifisch, 1);
    EXPECT_EQ(p.SekVolumenstrom, 40.0);
    EXPECT_EQ(p.Glykolanteil, 0.0);
    EXPECT_EQ(p.MinVolumen, 0.2);
    EXPECT_EQ(p.MaxVolumen, 1.5);
    EXPECT_EQ(p.MatchedFlowDT, 15.0);
    EXPECT_EQ(p.FuehlerumschaltDT, 18.0);
    EXPECT_EQ(p.DTEin, 7.0);
    EXPECT_EQ(p.DTAus, 4.0);
    EXPECT_EQ(p.AnzahlArmaturen, 4);

    // A fixed flow, a district-heating system and one manufacturer's templates.
    v->KFVWWabs = 500;
    v->KlassenName = "TSANahwaerme";
    v->Hersteller = "Talveno";
    feld->setzedefaultwerte(4, v.get());
    EXPECT_EQ(p.Volumenstrom, 500.0);
    EXPECT_EQ(p.VolumenstromSpezifisch, 0);
    EXPECT_EQ(p.AnzahlArmaturen, 0);
    EXPECT_EQ(p.DTEin, 5.0);
    EXPECT_EQ(p.DTAus, 3.0);
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
  }
}

TEST_F(KollektorfeldTest, AddsTheLoopEnergyToTheAnnualSummary) {
  mitTestKreis();
  starte();
  feld->findeErgrecKurz("E-KK")->Jahr = 4000.0;  // [Wh]
  TMainInfo info{};
  info.Kollektorkreisanz = 3;
  info.EKollektorkreis = 100.0;
  info.EKollektorfeld = 500.0;
  feld->getmaininfo(info);
  EXPECT_EQ(info.Kollektorkreisanz, 0);
  EXPECT_EQ(info.Kollektorfeldbez.str(), "Anbindung Kollektorkreis");
  EXPECT_EQ(info.EKollektorkreis, 4100.0);
  EXPECT_EQ(info.EKollektorfeld, 4500.0);
  EXPECT_EQ(info.EKollektorkreisspez, 400.0);
  EXPECT_EQ(info.EKollektorfeldspez, 450.0);
}

// Every attribute value of the report's rows, in order.
std::vector<std::string> berichtswerte(const pugi::xml_node& bericht) {
  std::vector<std::string> w;
  for (const pugi::xml_node zeile : bericht.child("Gruppe").child("Felder").children("Zeilen"))
    for (const pugi::xml_attribute a : zeile.attributes()) w.push_back(a.value());
  return w;
}

// The fittings only where the system may have an exchanger; the switch-off
// rule as configured; before a run the flows are 0, with no division by a
// missing area.
TEST_F(KollektorfeldTest, ReportsFlowsMediumAndControl) {
  struct Fall {
    const char* name;
    int32_t wtOption;
    uint8_t spreizung;
    bool armaturen;
    const char* ausschalten;
  };
  const Fall faelle[] = {
      {"never configured", WTOptionUnveraendert, 0, true, "Ausschalten unterhalb der Differenz:"},
      {"without exchanger", WTOptionOhne, 0, false, "Ausschalten unterhalb der Differenz:"},
      {"spread", WTOptionMit, 1, true, "Spreizung am WaErmetauscher im PrimaErkreis "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKollektorfeldKonfig konfig;
    konfig.WTOption = f.wtOption;
    feld->setparams(&konfig);
    feld->Parameter().AusSpreizung = f.spreizung;
    pugi::xml_document dokument;
    pugi::xml_node bericht = dokument.append_child("Projektbericht");
    feld->SchreibeBericht(bericht);
    const std::vector<std::string> w = berichtswerte(bericht);
    const auto hat = [&w](const std::string& text) { return std::find(w.begin(), w.end(), text) != w.end(); };
    EXPECT_TRUE(hat("Anbindung Kollektorkreis"));
    EXPECT_TRUE(hat("0 l/h"));
    EXPECT_EQ(hat("Anzahl der ungedaEmmten Armaturen:"), f.armaturen);
    EXPECT_EQ(hat("4"), f.armaturen);
    EXPECT_TRUE(hat(f.ausschalten));
    EXPECT_TRUE(hat("3.59 kJ/(kg*K)"));  // 0.4 x 2700 + 0.6 x 4180 J/(kg K)
  }
}

TEST(Grenzpruefung, MovesAValueIntoItsLimitsAndMaySaySo) {
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = SetzeMeldungsAusgabe(&meldungen);
  EXPECT_EQ(PruefeMaximum(false, 3.0, 4.0), 3.0);
  EXPECT_EQ(PruefeMaximum(true, 3.0, 3.0), 3.0);
  EXPECT_EQ(PruefeMinimum(false, 0.15, 0.1), 0.15);
  EXPECT_EQ(PruefeMinimum(true, 0.15, 0.2), 0.2);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  PruefeMaximum(true, 3.5, 4.0);
  PruefeMinimum(true, 0.15, 0.1);
  SetzeMeldungsAusgabe(vorher);
  ASSERT_EQ(meldungen.Nachrichten.size(), 2u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Maximum = 3.5");
  EXPECT_EQ(meldungen.Nachrichten[1], "Minimum = 0.15");
}

}  // namespace
