// The target-temperature collector loop, step by step on a stand-in loop
// whose outlet and irradiance the test sets: switching without exchanger,
// the control factor, the solar-station mode with its iteration, top
// charging with interval runs, the exchanger passes, repeated minutes and
// the hourly step; and as a component: identity, exchange ids, saving and
// template defaults.
#include "plugins/collectorlib/kollektorkreis06.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

constexpr double cWasser = 4180.0;

class Kollektorkreis06Test : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    kk = static_cast<TKollektorkreis06*>(FeldFabrik("", "TKollektorkreis06"));
    kk->init(true, "", nullptr, nullptr, 0, 0);
    kk->setmyowner(&owner);
  }
  void TearDown() override {
    TAbstractKomp* k = kk;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // Puts the stand-in loop in place of the real one.
  void mitTestKreis(TTestKreis* neu = nullptr) {
    kreis = neu ? neu : new TTestKreis;
    ++Pfade().Urkompindex;
    kreis->init(true, "Testkreis", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = kk->Kollektorkreis();
    kk->ersetzeKomponente(alt, kreis);
    kk->setzekomponenten();
  }
  void mitTestWT() {
    wt = new TTestWT;
    ++Pfade().Urkompindex;
    wt->init(true, "Test-WT", nullptr, nullptr, 0, 0);
    TAbstractKomp* alt = kk->Waermetauscher();
    kk->ersetzeKomponente(alt, wt);
    kk->setzekomponenten();
  }
  void ohneWT() { kk->seturkompdata(DatenIdKreisOhneWT, nullptr); }
  // Prepares a run on the weather record with a store reference of 20 °C.
  void starte() {
    TKollektorkreis06Konfig konfig;
    konfig.Wetter = &wetter;
    kk->setparams(&konfig);
    kk->initrechne(true, &auslegung);
    d = TKollektorkreis06Daten{};
    d.TRaum = d.TReferenz = d.TRuecklauf = 20.0;
    owner.Feinschritte = 0;
  }
  // One step; the loop gives `tAus` and `g`, and the collector sensor reads
  // `tAus` too (the loop's outlet of the step before).
  void schritt(double tAus, double g = 1000.0, int32_t dauer = 6) {
    kreis->TAus = tAus;
    kreis->Einstrahlung = g;
    d.TKollektor = tAus;
    kk->rechne(Zeitpunkt(zaehler, dauer), &d);
    zaehler += dauer;
  }
  double faktor() const { return kk->Zustand().Faktor; }
  Ergrec& ergebnis(const char* kurzname) { return ErgebnisOhneDetail(*kk, kurzname); }
  double wert(const char* kurzname) { return ergebnis(kurzname).Wert; }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKreisOwner owner;
  TKollektorkreis06* kk = nullptr;
  TTestKreis* kreis = nullptr;
  TTestWT* wt = nullptr;
  TWetterDaten wetter;
  TKollektorkreis06Auslegung auslegung;
  TKollektorkreis06Daten d;
  int32_t zaehler = 0;
};

TEST_F(Kollektorkreis06Test, IsTheLoopOfRowTwelveWithLoopAndExchanger) {
  const TKomponentenKennung& k = *kk->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "Kollektorkreis06");
  EXPECT_EQ(k.Klassenname.str(), "TKollektorkreis06");
  EXPECT_EQ(k.Klassenindex, 12);
  EXPECT_EQ(k.Name.str(), "Kollektorkreis");
  EXPECT_EQ(k.Parametergroesse, 176);
  ASSERT_NE(kk->Kollektorkreis(), nullptr);
  ASSERT_NE(kk->Waermetauscher(), nullptr);
  EXPECT_EQ(kk->Waermetauscher()->getKennungPtr()->Name.str(), "Kollektorkreis WaErmetauscher");
  std::string detail;
  kk->Waermetauscher()->getDetailschluessel(detail);
  EXPECT_EQ(detail, "KK");

  struct Ergebnis {
    const char* kurzname;
    int32_t art;
    uint8_t ausgabe, bilanz;
  };
  const Ergebnis erwartet[] = {{"E-KK", 1, 2, 199},        {"Nutz Koll", 5, 2, 0},    {"T-KK Ein/Aus", 0, 1, 0},
                               {"T Koll out", 17, 1, 0},   {"Volumenstrom", 6, 1, 0}, {"Regel-Faktor", 12, 1, 0}};
  const TErgrecListe& liste = kk->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(erwartet[i].kurzname);
    EXPECT_EQ(UebersetzeZusammengesetzt(liste[i]->Kurzname.str()), erwartet[i].kurzname + std::string(" (KK)"));
    EXPECT_EQ(liste[i]->Einheit, erwartet[i].art);
    EXPECT_EQ(liste[i]->Ausgabe, erwartet[i].ausgabe);
    EXPECT_EQ(liste[i]->Bilanzkategorie, erwartet[i].bilanz);
  }
  kk->Parameter().Station = 1;
  kk->setzedefaultwerte(0, nullptr);
  const TKollektorkreis06Parameter& p = kk->Parameter();
  EXPECT_EQ(p.Volumenstrom, 40.0);
  EXPECT_EQ(p.MinFaktor, 0.15);
  EXPECT_EQ(p.Ausschaltleistung, 250.0);
  EXPECT_EQ(p.Station, 1) << "the defaults leave the station";
}

// Reference 20 °C, switching on above 28 °C and off at 23 °C.
TEST_F(Kollektorkreis06Test, SwitchesWithoutExchangerByTheDifferences) {
  struct Fall {
    const char* name;
    uint8_t vorher, gesperrt;
    double tc;
    uint8_t nachher;
    int32_t feinschritte;
  };
  const Fall faelle[] = {
      {"at the switch-on difference", 0, 0, 28.0, 0, 0},  {"above it", 0, 0, 28.01, 1, 1},
      {"above the switch-off difference", 1, 0, 23.01, 1, 0}, {"at it", 1, 0, 23.0, 0, 0},
      {"below it", 1, 0, 22.99, 0, 1},                     {"blocked", 1, 1, 60.0, 0, 1},
      {"blocked while off", 0, 1, 60.0, 0, 0},             {"stagnating", 1, 0, 130.01, 0, 1},
  };
  mitTestKreis();
  ohneWT();
  starte();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    owner.Feinschritte = 0;
    d.PumpeEin = f.vorher;
    d.Gesperrt = f.gesperrt;
    kreis->Aufrufe.clear();
    schritt(f.tc);
    EXPECT_EQ(d.PumpeEin, f.nachher);
    // A running loop asks for a fine step when its outlet falls or nears
    // the switch-off difference; the stand-in's outlet does neither here.
    if (f.nachher == 0) {
      EXPECT_EQ(owner.Feinschritte, f.feinschritte);
    }
    ASSERT_EQ(kreis->Aufrufe.size(), 1u);
    EXPECT_EQ(kreis->Aufrufe[0].Kapazitaetsstrom, f.nachher ? kreis->C0 : 0.0);
    EXPECT_EQ(d.Massenstrom, f.nachher ? kreis->C0 / cWasser : 0.0);
    EXPECT_EQ(d.TKollektor, f.tc);
  }
}

// Target 30 °C (20 + 10 K); a start sets f to 0.15 and the feedback of the
// step scales it by 1 + 0.2 x minutes x (outlet - target) within 0.15 and 3.
TEST_F(Kollektorkreis06Test, AimsTheFactorAtTheTarget) {
  struct Fall {
    int32_t dauer;
    double tAus, faktor;
  };
  const Fall faelle[] = {{6, 31.0, 0.15 * 2.2}, {1, 31.0, 0.15 * 1.2}, {6, 30.0, 0.15}, {6, 60.0, 3.0}, {6, 29.0, 0.15}};
  mitTestKreis();
  ohneWT();
  kk->Parameter().Drehzahlgeregelt = 1;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.dauer << " min, " << f.tAus << " °C");
    starte();
    schritt(f.tAus, 1000.0, f.dauer);
    ASSERT_EQ(d.PumpeEin, 1);
    EXPECT_NEAR(d.Massenstrom, 0.15 * kreis->C0 / cWasser, 1e-15);
    EXPECT_NEAR(faktor(), f.faktor, 1e-12);
    EXPECT_NEAR(wert("Regel-Faktor"), f.faktor, 1e-12);
  }
}

// At the target the feedback keeps f; only an irradiance change beyond 5 %
// scales it and runs the loop once more.
TEST_F(Kollektorkreis06Test, FollowsTheIrradianceBeyondFivePerCent) {
  struct Fall {
    double gVorher, g;
    size_t laeufe;
    double faktor;
  };
  const Fall faelle[] = {{1000.0, 1050.0, 1, 0.5},
                         {1000.0, 950.0, 1, 0.5},
                         {1000.0, 1051.0, 2, 0.5 * 1.051},
                         {1000.0, 900.0, 2, 0.5},  // not below the smallest factor
                         {0.0, 1000.0, 1, 0.5},
                         {1000.0, 100000.0, 2, 3.0}};
  mitTestKreis();
  ohneWT();
  kk->Parameter().Drehzahlgeregelt = 1;
  kk->Parameter().MinFaktor = 0.5;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.g);
    starte();
    schritt(30.0, f.gVorher);
    ASSERT_EQ(faktor(), 0.5);
    kreis->Aufrufe.clear();
    schritt(30.0, f.g);
    ASSERT_EQ(kreis->Aufrufe.size(), f.laeufe);
    EXPECT_NEAR(kreis->Aufrufe.back().Kapazitaetsstrom, f.faktor * kreis->C0, 1e-9);
    EXPECT_NEAR(faktor(), f.faktor, 1e-12);
  }
}

// The station's kA goes to the exchanger as its fixed value and to the
// loop's own exchanger model.
TEST_F(Kollektorkreis06Test, SizesTheStationsExchanger) {
  const struct {
    uint8_t station;
    double kA;
  } faelle[] = {{0, 696.6666666666666}, {1, 2090.0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.station));
    kk->seturkompdata(DatenIdSolarstation, nullptr);
    kk->Parameter().Station = f.station;
    starte();
    EXPECT_TRUE(kk->Stationsmodus());
    EXPECT_NEAR(kk->ModellKA(), f.kA, 1e-9);
    EXPECT_NEAR(static_cast<TexternerWT*>(kk->Waermetauscher())->Parameter.kAWert, f.kA, 1e-9);
  }
}

// The station keeps the pump on while the step before delivered more than
// 250 W, whatever the temperatures, and aims at the store top + 5 K.
TEST_F(Kollektorkreis06Test, RunsTheStationByPowerAndTheTopTemperature) {
  mitTestKreis();
  mitTestWT();
  kk->seturkompdata(DatenIdSolarstation, nullptr);
  kk->Parameter().Drehzahlgeregelt = 0;  // the station controls the flow all the same
  struct Fall {
    uint8_t vorher;
    double leistung, tc, tOben;
    uint8_t nachher;
    double faktor;  // after the step
  };
  const Fall faelle[] = {
      {0, 0.0, 40.0, 50.0, 1, 0.15 * 2.2},  // started at 0.15; outlet 56 °C, 1 K above 50 + 5
      {1, 251.0, 10.0, 50.0, 1, -1},
      {1, 249.0, 90.0, 50.0, 0, -1},
      {1, 250.0, 90.0, 50.0, 0, -1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.leistung);
    starte();
    d.PumpeEin = f.vorher;
    d.Leistung = f.leistung;
    d.TOben = f.tOben;
    kreis->TAus = 56.0;
    d.TKollektor = f.tc;
    kk->rechne(Zeitpunkt(0, 6), &d);
    EXPECT_EQ(d.PumpeEin, f.nachher);
    if (f.faktor > 0) {
      EXPECT_NEAR(faktor(), f.faktor, 1e-12);
    }
  }
}

// The loop inlet follows the loop outlet through the station: the stand-in
// gives the same outlet every pass, so the second pass settles; a loop that
// delivers nothing ends the iteration after its first pass; one whose outlet
// swings runs eleven passes, counted once after the run and never shown.
TEST_F(Kollektorkreis06Test, IteratesThroughTheStation) {
  class TSchwingkreis : public TTestKreis {
   public:
    bool Schwingt = false;
    void rechne(const TSimZeit& zeit, void* schritt) override {
      if (Schwingt) TAus = TAus == 50.0 ? 51.0 : 50.0;
      TTestKreis::rechne(zeit, schritt);
    }
  };
  auto* schwingend = new TSchwingkreis;
  mitTestKreis(schwingend);
  mitTestWT();
  kk->seturkompdata(DatenIdSolarstation, nullptr);
  starte();
  d.PumpeEin = 1;
  d.Leistung = 1000.0;
  d.TOben = 40.0;
  schritt(50.0);
  EXPECT_EQ(kreis->Aufrufe.size(), 2u);
  const double ntu = kk->ModellKA() / kreis->C0;
  const double e = ntu / (ntu + 1.0);
  EXPECT_NEAR(kreis->Aufrufe[1].TEin, 50.0 - e * (50.0 - 20.0), 1e-9) << "equal capacity flows on both sides";

  kreis->Aufrufe.clear();
  d.TRuecklauf = 50.0;  // the loop delivers nothing: T_in = T_out
  schritt(50.0);
  EXPECT_EQ(kreis->Aufrufe.size(), 1u);
  d.TRuecklauf = 20.0;

  kreis->Aufrufe.clear();
  schwingend->Schwingt = true;
  for (const double tAus : {50.0, 51.0}) {  // each step's first pass swings away from the last one
    d.PumpeEin = 1;
    d.Leistung = 1000.0;
    schritt(tAus);
  }
  EXPECT_EQ(kreis->Aufrufe.size(), 22u);
  EXPECT_EQ(kk->Zustand().NichtKonvergiert, 2);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_TRUE(kk->getFehlerliste().empty());
  kk->nachrechne(0);
  ASSERT_EQ(kk->getFehlerliste().size(), 1u);
  EXPECT_NE(kk->getFehlerliste()[0].Meldung.find("2 "), std::string::npos);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

// With its own exchanger the loop runs fixed flows; the exchanger's second
// pass gets the new loop outlet and the secondary outlet of the balance. A
// first pass that moves no heat hands nothing over and ends the step
// without an error.
TEST_F(Kollektorkreis06Test, PassesTheHeatThroughItsExchanger) {
  mitTestKreis();
  mitTestWT();
  starte();
  d.TRuecklauf = 30.0;
  schritt(50.0);  // off: the sensor reads 20 °C from the start of the run
  schritt(50.0);
  ASSERT_EQ(d.PumpeEin, 1);
  const double cFest = 40.0 / 3600.0 * cWasser;
  ASSERT_EQ(wt->Aufrufe.size(), 3u);
  const TexternerWTSchritt& erster = wt->Aufrufe[1];
  EXPECT_EQ(erster.WpPrimaer, cFest);
  EXPECT_EQ(erster.WpSekundaer, cFest);
  EXPECT_EQ(erster.SollTemp, 0.0);
  EXPECT_EQ(erster.TPrimEin, 50.0);
  EXPECT_EQ(erster.TSekEin, 30.0);
  EXPECT_EQ(kreis->Aufrufe.back().TEin, 45.0);
  const TexternerWTSchritt& zweiter = wt->Aufrufe[2];
  EXPECT_EQ(zweiter.SollTemp, ModusSekundaerstrom);
  EXPECT_EQ(zweiter.TSekAus, 30.0 + 5.0);
  EXPECT_EQ(d.TKollektor, 35.0);
  EXPECT_EQ(d.Massenstrom, cFest / cWasser);
  EXPECT_EQ(d.Leistung, cFest * 5.0);

  wt->Abkuehlung = 0.0;
  wt->Aufrufe.clear();
  schritt(50.0);
  ASSERT_EQ(d.PumpeEin, 1);
  EXPECT_EQ(wt->Aufrufe.size(), 1u) << "no second pass";
  EXPECT_EQ(d.TKollektor, 30.0);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(kk->getFehlerliste().empty());
}

// Top charging in summer: 5-minute interval runs while the collector is
// only above the switch-on difference, then a pause until more than 11
// minutes have passed since the stop; above the target it starts at once.
TEST_F(Kollektorkreis06Test, ChargesTheTopInIntervalsInSummer) {
  mitTestKreis();
  ohneWT();
  kk->Parameter().Toplade = 1;
  const int32_t tag = 180;
  wetter.Tagesmittel[tag - 1] = 14.1;
  starte();
  d.TOben = 40.0;  // target 45 °C
  zaehler = (tag - 1) * MinutenProTag + 600;
  std::string verlauf;
  for (int32_t i = 0; i < 18; ++i) {
    schritt(30.0, 1000.0, 1);
    verlauf += d.PumpeEin ? '1' : '0';
  }
  EXPECT_EQ(verlauf, "111110000000000001");
  schritt(30.0, 1000.0, 1);
  schritt(30.0, 1000.0, 1);
  schritt(30.0, 1000.0, 1);
  schritt(30.0, 1000.0, 1);
  schritt(30.0, 1000.0, 1);
  ASSERT_EQ(d.PumpeEin, 0);
  schritt(30.0, 1000.0, 1);
  EXPECT_EQ(d.PumpeEin, 0);
  schritt(46.0, 1000.0, 1);
  EXPECT_EQ(d.PumpeEin, 1) << "above the target";

  // A day of exactly 14 °C is no summer: the plain rules keep the pump on.
  wetter.Tagesmittel[tag - 1] = 14.0;
  starte();
  verlauf.clear();
  for (int32_t i = 0; i < 8; ++i) {
    schritt(30.0, 1000.0, 1);
    verlauf += d.PumpeEin ? '1' : '0';
  }
  EXPECT_EQ(verlauf, "11111111");
}

// Matchflow and sensor switching move the target of the speed control.
TEST_F(Kollektorkreis06Test, TakesTheTargetFromMatchflowAndSensorSwitching) {
  struct Fall {
    const char* name;
    uint8_t absolut, matchflow, fuehler;
    double tMatchflow, tFuehler, ziel;
  };
  const Fall faelle[] = {
      {"relative", 0, 0, 0, 0.0, 0.0, 30.0},
      {"absolute", 1, 0, 0, 0.0, 0.0, 60.0},
      {"Matchflow below its threshold", 0, 1, 0, 44.0, 0.0, 40.0},
      {"Matchflow at its threshold", 0, 1, 0, 45.0, 0.0, 30.0},
      {"sensor switching", 0, 0, 1, 0.0, 35.0, 55.0},
      {"sensor at its limit", 0, 0, 1, 0.0, 50.0, 30.0},
  };
  mitTestKreis();
  ohneWT();
  TKollektorkreis06Parameter& p = kk->Parameter();
  p.Drehzahlgeregelt = 1;
  p.MinFaktor = 1.0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p.ZielAbsolut = f.absolut;
    p.Matchflow = f.matchflow;
    p.Fuehlerumschaltung = f.fuehler;
    starte();
    d.TMatchflow = f.tMatchflow;
    d.TFuehler = f.tFuehler;
    d.TFuehlerGrenze = 50.0;
    // One minute, an outlet 0.1 K above the target: f = 1 x 1.02.
    schritt(f.ziel + 0.1, 1000.0, 1);
    EXPECT_NEAR(faktor(), 1.02, 1e-9);
  }
}

TEST_F(Kollektorkreis06Test, StartsARepeatedMinuteFromTheSameState) {
  mitTestKreis();
  kk->Parameter().Drehzahlgeregelt = 1;
  for (const bool mitWT : {true, false}) {
    SCOPED_TRACE(mitWT);
    if (mitWT) {
      mitTestWT();
    } else {
      ohneWT();
    }
    starte();
    d.TOben = 40.0;
    TSchrittzustandsspeicher zustand;
    zustand.Erfasse(*kk);
    for (int32_t i = 0; i < 4; ++i) {
      const double tAus = 40.0 + 5.0 * i;
      const TKollektorkreis06Daten dVorher = d;
      zustand.Vorbereiten(zaehler);
      schritt(tAus, 1000.0 + 300.0 * i);
      const TKollektorkreis06::TSchrittzustand z1 = kk->Zustand();
      const TKollektorkreis06Daten d1 = d;
      zaehler -= 6;
      d = dVorher;
      zustand.Vorbereiten(zaehler);
      schritt(tAus, 1000.0 + 300.0 * i);
      const TKollektorkreis06::TSchrittzustand& z2 = kk->Zustand();
      EXPECT_EQ(z2.Faktor, z1.Faktor);
      EXPECT_EQ(z2.Fuehlerzustand, z1.Fuehlerzustand);
      EXPECT_EQ(z2.Kreis.TAus, z1.Kreis.TAus);
      EXPECT_EQ(z2.Kreis.Einstrahlung, z1.Kreis.Einstrahlung);
      EXPECT_EQ(z2.WT.TSekAus, z1.WT.TSekAus);
      EXPECT_EQ(z2.WT.TPrimAus, z1.WT.TPrimAus);
      EXPECT_EQ(d.PumpeEin, d1.PumpeEin);
      EXPECT_EQ(d.TKollektor, d1.TKollektor);
      EXPECT_EQ(d.Massenstrom, d1.Massenstrom);
      EXPECT_EQ(d.Leistung, d1.Leistung);
    }
    zaehler = 0;
  }
}

// The hourly model decides the pump; the hour's outlet and flow are
// recorded as a minute step records them. A failing hour is kept once and
// said once after the run.
TEST_F(Kollektorkreis06Test, RunsTheHourlyModelOfTheLoop) {
  class TStundenKreis : public TTestKreis {
   public:
    TKollkreisSchnittstelle Eingang;
    bool Fehler = false;
    void kurzrechne(const TSimZeit&, void* schritt) override {
      if (Fehler) throw std::runtime_error("kaputt");
      auto& s = *static_cast<TKollkreisSchnittstelle*>(schritt);
      Eingang = s;
      s.TAus = 55.0;
      s.Einstrahlung = 5000.0;
    }
  };
  auto* stunden = new TStundenKreis;
  mitTestKreis(stunden);
  ohneWT();
  starte();
  TKollektorkreis06Stunde h;
  h.TReferenz = 30.0;
  h.TRuecklauf = 25.0;
  h.TVorlauf = 33.0;
  h.PumpeEin = 1;
  h.Energie = 400.0;
  kk->kurzrechne(Zeitpunkt(600, 60), &h);
  const TKollkreisSchnittstelle& e = stunden->Eingang;
  EXPECT_EQ(e.Kapazitaetsstrom, 418.0);
  EXPECT_EQ(e.TInnen, 20.0);
  EXPECT_EQ(e.TEin, 30.0);
  EXPECT_EQ(e.Vorlauftemperatur, 33.0);
  EXPECT_EQ(e.DTMin, 8.0);  // 30 - 25 + 3
  EXPECT_EQ(e.DTEinschalt, 8.0);
  EXPECT_EQ(e.Zusatzverlust, 400.0);
  EXPECT_EQ(h.Energie, 418.0 * 25.0);
  EXPECT_EQ(h.Massenstrom, 418.0 / cWasser);
  EXPECT_EQ(h.TRuecklauf, 30.0);
  EXPECT_EQ(h.TVorlauf, 55.0);
  EXPECT_EQ(h.Einstrahlung, 5000.0);
  EXPECT_EQ(wert("E-KK"), 418.0 * 25.0 - 400.0);
  EXPECT_EQ(ergebnis("Nutz Koll").Wert2, 5000.0);
  EXPECT_EQ(wert("T-KK Ein/Aus"), 30.0);
  EXPECT_EQ(wert("T Koll out"), 60.0 * 55.0);
  EXPECT_EQ(ergebnis("T Koll out").Wert2, 60.0);
  EXPECT_EQ(wert("Volumenstrom"), 418.0 / cWasser);

  stunden->Fehler = true;
  kk->kurzrechne(Zeitpunkt(660, 60), &h);
  kk->kurzrechne(Zeitpunkt(720, 60), &h);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
  EXPECT_EQ(kk->getFehlerliste().size(), 1u);
  kk->nachrechne(0);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Fehler in kollektorkreis 06 - kurzrechne");
}

// Only ids 3, 4 and 20 act; the others reach neither the base (id 33 would
// set an alternative picture) nor the exchanger (id 32 its kA, id 5 its
// result output).
TEST_F(Kollektorkreis06Test, AnswersItsOwnExchangeIdsOnly) {
  auto* wtKomp = static_cast<TexternerWT*>(kk->Waermetauscher());
  const double kAVorher = wtKomp->Parameter.kAWert;
  ASSERT_NE(wtKomp->getErgrecListe()[0]->Ausgabe, ErgrecNichtAusgeben);
  double kA = 1234.0;
  kk->seturkompdata(DatenIdFesterKAWert, &kA);
  uint8_t aus = 0;
  kk->seturkompdata(5, &aus);
  TAlternativesBild bild;
  bild.Flag = 1;
  bild.Name = "anders.bmp";
  kk->seturkompdata(33, &bild);
  EXPECT_EQ(wtKomp->Parameter.kAWert, kAVorher);
  EXPECT_NE(wtKomp->getErgrecListe()[0]->Ausgabe, ErgrecNichtAusgeben);
  EXPECT_EQ(kk->getKennungPtr()->AlternativesBild, 0);

  kk->seturkompdata(DatenIdHerstellerregelung, nullptr);
  EXPECT_TRUE(kk->istVentrixRegelung());
  kk->seturkompdata(DatenIdSolarstation, nullptr);
  EXPECT_TRUE(kk->Stationsmodus());
  kk->seturkompdata(DatenIdKreisOhneWT, nullptr);
  EXPECT_FALSE(kk->Stationsmodus());
  EXPECT_EQ(kk->Waermetauscher(), nullptr);
}

// Id 10 adds the reference area and the annual "E-KK" to what the caller
// holds; id 6 the collector area of the run.
TEST_F(Kollektorkreis06Test, AddsAreaAndEnergyForTheCaller) {
  static_cast<TKollkreis*>(kk->Kollektorkreis())->Parameter().Anzahl = 10;  // flat-plate collectors of 1 m²
  ergebnis("E-KK").Jahr = 5000.0;
  double summe[4] = {2.0, 0.0, 0.0, 100.0};
  kk->geturkompdata(DatenIdKreisSumme, summe);
  EXPECT_EQ(summe[0], 12.0);
  EXPECT_EQ(summe[3], 5100.0);
  EXPECT_EQ(kk->JahresenergieKK(), 5000.0);
  EXPECT_EQ(kk->Bezugsflaeche(), 10.0);
  ohneWT();
  starte();
  double flaeche = 1.0;
  kk->geturkompdata(DatenIdKollektorflaeche, &flaeche);
  EXPECT_EQ(flaeche, 11.0);
  EXPECT_EQ(auslegung.Flaeche, 10.0);
  EXPECT_NEAR(auslegung.Volumenstrom, 400.0 / 3600.0, 1e-15);
}

TEST_F(Kollektorkreis06Test, SavesAnEmptyExchangerPlaceAndLoadsWithoutIt) {
  ohneWT();
  kk->Parameter().DTEin = 6.5;
  TKomponentenpuffer puffer;
  kk->speichern(puffer);
  puffer.ZurueckAuf(0);
  TAbstractKomp* geladen = FeldFabrik("", "TKollektorkreis06");
  geladen->laden(true, nullptr, puffer, nullptr);
  auto* k = static_cast<TKollektorkreis06*>(geladen);
  EXPECT_EQ(k->Parameter().DTEin, 6.5);
  ASSERT_NE(k->Kollektorkreis(), nullptr);
  EXPECT_EQ(k->Waermetauscher(), nullptr);
  EXPECT_EQ(k->getUnterkomponenten().size(), 2u);
  GibKomponenteFrei(geladen);
}

TEST_F(Kollektorkreis06Test, SaysSoWithoutParameters) {
  kk->setparams(nullptr);
  ASSERT_EQ(meldungen.Nachrichten.size(), 1u);
  EXPECT_EQ(meldungen.Nachrichten[0], "Anbindung Kollektorkreis : keine Parameter");
}

// Pump control by "KFDREHZAHL", on a loop without sub-components.
TEST(Kollektorkreis06Vorlage, TakesTheTemplatesFlowsAndPumpControl) {
  struct Fall {
    int32_t drehzahl;
    uint8_t geregelt;
    double minimum, ziel;
  };
  const Fall faelle[] = {{0, 0, 0.15, 12.0}, {1, 1, 0.25, 12.0}, {2, 1, 0.15, 10.0}, {5, 1, 0.15, 12.0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.drehzahl);
    auto* kreis = new TKollektorkreis06;
    ++Pfade().Urkompindex;
    kreis->init(true, "", nullptr, nullptr, 0, 0);
    kreis->Parameter() = StandardKollektorkreis06Parameter();
    kreis->Parameter().Drehzahlgeregelt = 1;
    kreis->Parameter().TZielRelativ = 12.0;
    auto v = std::make_unique<Vorgabesatz>();
    v->KFVWWabs = 300.0;
    v->KFProzGlyk = 0.0;
    v->KFPumpemax = 200.0;
    v->KFPumpeMin = 25.0;
    v->KFkollkreisan = 6.0;
    v->KFkollkreisaus = 2.0;
    v->KFDREHZAHL = f.drehzahl;
    kreis->setzedefaultwerte(4, v.get());
    const TKollektorkreis06Parameter& p = kreis->Parameter();
    EXPECT_EQ(p.Volumenstrom, 300.0);
    EXPECT_EQ(p.VolumenstromSpezifisch, 0);
    EXPECT_EQ(p.Glykolanteil, 0.0);
    EXPECT_EQ(p.MaxFaktor, 2.0);
    EXPECT_EQ(p.DTEin, 6.0);
    EXPECT_EQ(p.DTAus, 2.0);
    EXPECT_EQ(p.Drehzahlgeregelt, f.geregelt);
    EXPECT_EQ(p.MinFaktor, f.minimum);
    EXPECT_EQ(p.TZielRelativ, f.ziel);
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
  }
}

}  // namespace
