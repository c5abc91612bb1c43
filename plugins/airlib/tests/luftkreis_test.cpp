// The air-collector circuit with its collector row and shading, driven
// through its records as an air system drives it: the stored block and its
// file, the places, the duct law and the drying potential, the fan control,
// the flows and the ducts by mode, a steady state against the collector
// efficiency equation, the irradiance tables, the summary, the results, the
// report and the live drawing.
//
// The expected values are computed from the circuit's equations and the
// moist-air fits outside the program (a short Python script), not taken
// from the code.
#include "plugins/airlib/luftkreis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einstellungen/programmvariablen.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/satz.h"
#include "foundation/komponenten/schrittzustand.h"
#include "foundation/tests/fremdeklassengruppe.h"
#include "foundation/tests/pixelflaeche.h"
#include "plugins/airlib/testkit/luftkreisjahr.h"
#include "plugins/airlib/tests/luftumgebung.h"
#include "plugins/basis/zeichenfunktionen.h"
#include "plugins/solarbasis/strahlprozessor.h"
#include "plugins/solarbasis/verschattung.h"

namespace {

constexpr double pi = std::numbers::pi;

// A circuit made in full with its collector (two per row) and shading
// through a factory as the module manager's.
class LuftkreisTest : public LuftUmgebung {
 protected:
  void SetUp() override {
    LuftUmgebung::SetUp();
    m_fabrik = SetzeKomponentenFabrik(Luftkreisfabrik);
    kreis = neuerKreis();
  }
  void TearDown() override {
    TAbstractKomp* k = kreis;
    GibKomponenteFrei(k);
    SetzeKomponentenFabrik(m_fabrik);
    LuftUmgebung::TearDown();
  }
  static QuelarAirCircuit* neuerKreis() {
    auto* k = static_cast<QuelarAirCircuit*>(Luftkreisfabrik("solarair", "QuelarAirCircuit"));
    k->init(true, "Luftkreis", nullptr, nullptr, 0, 0);
    return k;
  }
  TLuftkreisParameter& p() { return kreis->Parameter(); }
  TLuftkollektorParameter& kp() { return kreis->Kollektor()->Parameter(); }

  // The pre-run without weather (the tables are set by the test) and the
  // start of the run; then the irradiance on the plane in every hour.
  void starte(double g) {
    bool bereit = true;
    kreis->vorausrechne(nullptr, bereit, nullptr);
    TSatz satz(&regelung);
    kreis->initrechne(true, &satz);
    p().GEbeneVerschattet.fill(g);
  }
  // The state an air system hands over: air at tEin from the building and
  // outdoors at tAussen, both with mixing ratio x; the fan may run, its
  // reference 20 °C, the defaults' switch differences.
  static Luftkreiszustand zustand(double tEin, double tAussen, double x) {
    Luftkreiszustand s;
    s.TAussen = tAussen;
    s.TRaum = tEin;
    s.xAussen = s.xEin = x;
    s.TEin = tEin;
    s.TReferenz = 20.0;
    s.pEin = Normaldruck;
    s.Bedarf = true;
    s.dTEin = 6.0;
    s.dTAus = 4.0;
    return s;
  }
  void schritt(int32_t minute, Luftkreiszustand& s) {
    TSatz satz(&s);
    kreis->rechne(Minutenschritt(minute), &satz);
  }
  double wert(const char* kurzname) {
    Ergrec* e = kreis->findeErgrecKurz(kurzname);
    EXPECT_NE(e, nullptr) << kurzname;
    return e ? e->Wert : NAN;
  }
  double kollektorwert(const char* kurzname) {
    Ergrec* e = kreis->Kollektor()->findeErgrecKurz(kurzname);
    EXPECT_NE(e, nullptr) << kurzname;
    return e ? e->Wert : NAN;
  }

  QuelarAirCircuit* kreis = nullptr;
  Luftkreisregelung regelung;

 private:
  TKomponentenFabrik m_fabrik = nullptr;
};

// The tail of the default block after the four hourly tables and the
// reserved one (which are zero), byte for byte as the field table gives it
// (written with Python's struct.pack): flows, fan, control settings, field
// of one row of four collectors, tilt π/4 and the five ducts. Mode 1 writes
// the same; mode 2 changes nothing.
TEST_F(LuftkreisTest, DefaultBlockIsTheGoldenBytes) {
  const std::string golden =
      "0000000000000000000000000000000000000000000000000000000000c07240"
      "0000000000005940000000000088f34000000000000000000000000000000000"
      "000000000000000000000000000024400000000000004e400000000000000000"
      "333333333333d33f000000000000f03f00000000000000000000000000000000"
      "0000000000000000000000000000184000000000000010400000000000003840"
      "00000000000000000100000096000000f4000000000000000000000000002340"
      "0000000000001c400000000000004e4001000000000000000000000000001040"
      "000000000000f03f5c8fc2f5285c1f4014ae47e17a1420405c8fc2f5285c1f40"
      "14ae47e17a14204000000000000000000000000000000000182d4454fb21e93f"
      "00000000000000007b14ae47e17ac43f00000000000000009a9999999999a93f"
      "ec51b81e85eba13f7b14ae47e17ac43f000000000000e03f9a9999999999a93f"
      "ec51b81e85eba13f7b14ae47e17ac43f00000000000000007b14ae47e17a943f"
      "ec51b81e85eba13f7b14ae47e17ac43f00000000000000409a9999999999a93f"
      "ec51b81e85eba13f7b14ae47e17ac43f00000000000010409a9999999999a93f"
      "ec51b81e85eba13f";
  constexpr size_t Tabellen = 350408;
  const auto* b = reinterpret_cast<const uint8_t*>(&p());
  const auto pruefe = [&] {
    EXPECT_EQ(Hexbytes(b + Tabellen, sizeof(TLuftkreisParameter) - Tabellen), golden);
    EXPECT_TRUE(std::all_of(b, b + Tabellen, [](uint8_t x) { return x == 0; }));
  };
  pruefe();
  EXPECT_EQ(kreis->getKennungPtr()->Parametergroesse, 350864);

  std::memset(static_cast<void*>(&p()), 0xff, sizeof(TLuftkreisParameter));
  kreis->setzedefaultwerte(1, nullptr);
  pruefe();
  p().Nennvolumenstrom = 123.0;
  kreis->setzedefaultwerte(2, nullptr);
  EXPECT_EQ(p().Nennvolumenstrom, 123.0);
}

// A template sets the fan, one diameter for all ducts, the five lengths in
// duct order and the tilt in degrees; a cell left empty (−1) keeps the
// value. The database has no air collectors yet: the collector stays.
TEST_F(LuftkreisTest, TemplateSetsFanDuctsAndTilt) {
  Vorgabesatz v{};
  v.LKVentilatorVolumenstrom = 250.0;
  v.LKVentilatorLeistung = 40.0;
  v.LKKanaeleDurchmesser = 0.2;
  v.LKKanaeleLaengeAK = 1.0;
  v.LKKanaeleLaengeKA = 2.0;
  v.LKKanaeleLaengeZG = 3.0;
  v.LKKanaeleLaengeVorHX = -1.0;
  v.LKKanaeleLaengeNachHX = 5.0;
  v.KKAufstellwinkel = 30.0;
  v.kollhersteller = "Firma";
  v.KKDatei = "Luftkollektor 1";
  QuelarAirCollector* kollektor = kreis->Kollektor();
  kreis->setzedefaultwerte(4, &v);
  EXPECT_EQ(p().Nennvolumenstrom, 250.0);
  EXPECT_EQ(p().Nennleistung, 40.0);
  const double laengen[] = {1.0, 2.0, 3.0, 2.0, 5.0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p().Luftkanaele[i].Durchmesser, 0.2) << i;
    EXPECT_EQ(p().Luftkanaele[i].Laenge, laengen[i]) << i;
  }
  EXPECT_NEAR(p().Neigung, pi / 6, 1e-15);
  EXPECT_EQ(kreis->Kollektor(), kollektor);
}

// A circuit saved and loaded gives the same block; what a file holds in the
// two reference slots (an address of the run that wrote it) is not taken,
// and the slots are saved as zeros.
TEST_F(LuftkreisTest, SavedAndLoadedGivesTheSameBlockWithoutTheReferences) {
  p().Nennvolumenstrom = 275.0;
  p().GEbene[4000] = 512.5;
  std::memset(p().Wetterverweis, 0xab, 8);
  std::memset(p().Kollektorverweis, 0xcd, 4);
  TKomponentenpuffer puffer;
  kreis->speichern(puffer);
  std::memset(p().Wetterverweis, 0, 8);
  std::memset(p().Kollektorverweis, 0, 4);

  auto* geladen = static_cast<QuelarAirCircuit*>(Luftkreisfabrik("", "QuelarAirCircuit"));
  puffer.ZurueckAuf(0);
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Parameter(), &p(), sizeof(TLuftkreisParameter)), 0);
  ASSERT_NE(geladen->Kollektor(), nullptr);
  EXPECT_EQ(&geladen->Kollektor()->Parameter().Kollektoranzahl,
            &static_cast<QuelarAirCollector*>(geladen->getUnterkomponenten()[0].get())->Parameter().Kollektoranzahl);
  EXPECT_NE(geladen->Verschattung(), nullptr);
  TAbstractKomp* frei = geladen;
  GibKomponenteFrei(frei);
}

// The places: the collector, then the shading under the circuit's name. A
// stored circuit whose collector place holds another class of the group is
// refused naming the place; records of another size are refused.
TEST_F(LuftkreisTest, PlacesTakeOnlyTheirClassesAndRecordsOnlyTheirSize) {
  const TKomponentenListe& plaetze = kreis->getUnterkomponenten();
  ASSERT_EQ(plaetze.size(), 2u);
  EXPECT_EQ(plaetze[0]->getKennungPtr()->Klassenname.str(), "QuelarAirCollector");
  EXPECT_EQ(plaetze[1]->getKennungPtr()->Klassengruppe.str(), "Verschattung");
  EXPECT_EQ(kreis->getKennungPtr()->AnzahlUnterkomponenten, 2);
  EXPECT_EQ(kreis->getKennungPtr()->Name.str(), "Solarkreis mit Luftkollektoren");
  EXPECT_EQ(kreis->getKennungPtr()->Klassengruppe.str(), "solarair");
  EXPECT_EQ(kreis->getKennungPtr()->Klassenname.str(), "QuelarAirCircuit");
  EXPECT_EQ(kreis->getKennungPtr()->Klassenindex, 11);

  TKomponentenpuffer fremd;
  MitFremderKlassengruppe(*kreis, "QuelarAirCollector", "QuelarAirCircuit", fremd);
  ErwarteAbgelehntenPlatz<QuelarAirCircuit>(fremd, "Platz 1");

  double falsch = 0;
  TSatz satz(&falsch);
  bool bereit = true;
  const char* faelle[] = {"vorausrechne", "Umluft", "initrechne", "rechne"};
  for (const char* fall : faelle) {
    SCOPED_TRACE(fall);
    try {
      const std::string f = fall;
      if (f == "vorausrechne") kreis->vorausrechne(&satz, bereit, nullptr);
      if (f == "Umluft") kreis->vorausrechne(nullptr, bereit, &satz);
      if (f == "initrechne") kreis->initrechne(true, &satz);
      if (f == "rechne") kreis->rechne(Minutenschritt(1), &satz);
      ADD_FAILURE() << "a record of another size was taken";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
      EXPECT_NE(std::string(e.what()).find("QuelarAirCircuit"), std::string::npos) << e.what();
    }
  }
}

// A duct of D 0.16 m, t 0.05 m, λ 0.035 W/(m K) at 0.1 kg/s of dry air from
// 50 °C with 0 °C around: 0.5 m bring it to 49.9127 °C, giving 8.848 W.
// Without length, conductivity, diameter or flow the air passes as it came;
// without insulation it leaves at the temperature around.
TEST(Luftkanal, CoolsTheAirTowardsItsSurroundings) {
  struct Fall {
    const char* name;
    TLuftkanal kanal;
    double m, tAus, verlust;
  };
  const Fall faelle[] = {
      {"insulated duct", {0.16, 0.5, 0.05, 0.035}, 0.1, 49.912718, 8.848438},
      {"no length", {0.16, 0.0, 0.05, 0.035}, 0.1, 50.0, 0.0},
      {"no conductivity", {0.16, 0.5, 0.05, 0.0}, 0.1, 50.0, 0.0},
      {"no diameter", {0.0, 0.5, 0.05, 0.035}, 0.1, 50.0, 0.0},
      {"no flow", {0.16, 0.5, 0.05, 0.035}, 0.0, 50.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const TKanalaustritt a = DurchstroemeKanal(f.kanal, 50.0, 0.0, f.m, 0.0);
    EXPECT_NEAR(a.T, f.tAus, 1e-6);
    EXPECT_NEAR(a.Verlust, f.verlust, 1e-6);
    if (f.verlust == 0) {
      EXPECT_EQ(a.T, 50.0);
      EXPECT_EQ(a.Verlust, 0.0);
    }
  }
  EXPECT_EQ(DurchstroemeKanal({0.16, 0.5, 0.0, 0.035}, 50.0, 3.0, 0.1, 0.0).T, 3.0);
}

// The water 0.1 kg/s of air at x = 0.005 and 101,325 Pa can take up: the
// bisection between 0 °C and the air's temperature to 0.05 K. Air at
// 0.05 °C or colder, without flow or with x ≥ 1 takes up nothing.
TEST(Trocknungspotenzial, FromTheSaturationTheAirReachesByEvaporation) {
  struct Fall {
    double m, x, t, w;  // [kg/s], [kg/kg], [°C], [kg/s]
  };
  const Fall faelle[] = {
      {0.1, 0.005, 40.0, 9.211422e-4}, {0.1, 0.005, 60.0, 1.557292e-3}, {0.1, 0.005, 100.0, 2.968743e-3},
      {0.1, 0.02, 30.0, 1.696409e-4},  {0.1, 0.005, 0.2, 2.254181e-6},  {0.1, 0.005, 0.05, 0.0},
      {0.1, 0.005, 0.04, 0.0},         {0.1, 0.005, -5.0, 0.0},         {0.0, 0.005, 40.0, 0.0},
      {-0.1, 0.005, 40.0, 0.0},        {0.1, 1.0, 40.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.m) + " kg/s, x " + std::to_string(f.x) + ", " + std::to_string(f.t) + " °C");
    const double w = Trocknungspotenzial(f.m, f.x, Normaldruck, f.t);
    EXPECT_NEAR(w, f.w, std::abs(f.w) * 1e-6);
    if (f.w == 0) {
      EXPECT_EQ(w, 0.0);
    }
  }
}

// The fan starts when the air leaving stands more than 6 K above the
// reference (not at 6 K), keeps running at exactly 4 K, stops below it and
// whenever the building asks for no heat.
TEST_F(LuftkreisTest, FanSwitchesWithItsHysteresis) {
  struct Schritt {
    bool bedarf;
    double ueber;  // TAus − TReferenz [K]
    double f;
  };
  const Schritt folge[] = {
      {true, 6.0, 0.0},  {true, 6.01, 1.0}, {true, 4.0, 1.0},   {true, 3.99, 0.0},  {true, 5.0, 0.0},
      {false, 10.0, 0.0}, {true, 10.0, 1.0}, {false, 10.0, 0.0},
  };
  starte(500.0);
  int32_t minute = 0;
  for (const Schritt& s : folge) {
    SCOPED_TRACE(std::to_string(minute) + ": " + std::to_string(s.ueber) + " K");
    Luftkreiszustand z = zustand(20.0, 10.0, 0.005);
    z.Bedarf = s.bedarf;
    z.TAus = 20.0 + s.ueber;
    schritt(++minute, z);
    EXPECT_EQ(kreis->Ventilatorfaktor(), s.f);
    EXPECT_EQ(wert("Vent."), s.f);
    EXPECT_EQ(wert("Vent. Strom"), s.f * 100.0);
  }
  // A row without collectors never starts its fan.
  p().KollektorenProReihe = 0;
  Luftkreiszustand z = zustand(20.0, 10.0, 0.005);
  z.TAus = 40.0;
  schritt(++minute, z);
  EXPECT_EQ(kreis->Ventilatorfaktor(), 0.0);
}

// A photovoltaic fan runs at 0.423 ln G − 1.913 of its flow, at most all of
// it: 0.03499 at 100 W/m², 1 (from 1.00898) at 1000 W/m². With the
// defaults (300 m³/h, collectors' minimum 30 m³/h) it stops below
// 116.6 W/m². The flow at the inlet shows the share.
TEST_F(LuftkreisTest, PhotovoltaicFanRunsAtTheShareItsIrradianceGives) {
  struct Fall {
    double g, vMin, f;
  };
  const Fall faelle[] = {
      {100.0, 0.0, 0.0349869887}, {1000.0, 0.0, 1.0}, {100.0, 30.0, 0.0}, {116.6, 30.0, 0.0},
      {116.7, 30.0, 0.1003135661}, {0.0, 0.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.g) + " W/m², VMin " + std::to_string(f.vMin));
    kp().PVVentilator = 1;
    kp().VMin = f.vMin;
    p().VolumenstromAmEintritt = 1;
    starte(f.g);
    Luftkreiszustand z = zustand(20.0, 10.0, 0.005);
    z.TAus = 40.0;
    schritt(1, z);
    EXPECT_NEAR(kreis->Ventilatorfaktor(), f.f, 1e-10);
    EXPECT_NEAR(wert("V_LKK-Ein"), 300.0 * f.f / 3600.0, 1e-9);
    EXPECT_EQ(wert("Vent."), f.f > 0 ? 1.0 : 0.0);
    EXPECT_EQ(wert("Vent. Strom"), 0.0);
  }
}

// With the fan off no air moves: the ducts pass the temperatures on, the
// air leaves as the row holds it, and there is no fan power, no enthalpy
// gain, no duct loss and no drying potential.
TEST_F(LuftkreisTest, StandingFanMovesNoAir) {
  for (TLuftkanal& k : p().Luftkanaele) k.Laenge = 3.0;
  starte(800.0);
  Luftkreiszustand z = zustand(18.0, 5.0, 0.005);
  z.TRaum = 22.0;
  z.Bedarf = false;  // the fan does not start, however warm the air
  for (int32_t m = 1; m <= 30; ++m) schritt(m, z);
  EXPECT_EQ(kreis->Ventilatorfaktor(), 0.0);
  for (const char* kurz : {"M_LKK-Ein", "M_LKK-Aus", "V_LKK-Ein", "V_LKK-Aus", "LKK E Ein", "LKK E Aus", "LKK DHluft",
                           "Elk_G-K", "Elk_K-G", "Ev_Lkl-in-G", "Elk_zuWT", "Elk_vonWT", "Vent. Strom", "Vent.",
                           "LKK Trocknung"})
    EXPECT_EQ(wert(kurz), 0.0) << kurz;
  EXPECT_EQ(kollektorwert("T_LK-Ein"), 18.0);
  EXPECT_EQ(z.TAus, kollektorwert("T_LK-Aus"));
  EXPECT_EQ(wert("T_LKK-Aus"), z.TAus);
}

// The flows of the first step after the pre-run (fan on, 300 m³/h, two
// collectors in the row), with the circuit's leakage per collector: at the
// outlet from the row's outlet state the pre-run sets (20 °C, 101,300 Pa,
// x 0.1), the inlet (1 − leakage)² of it; at the inlet from the air
// entering, the outlet (1 − leakage)² of it; no leakage through the heat
// exchanger.
TEST_F(LuftkreisTest, FlowsFollowTheSideTheNominalFlowHoldsAndTheLeakage) {
  struct Fall {
    const char* name;
    bool amEintritt, mitWT;
    double leckage, mEin, mAus;
  };
  const double aussen = 0.0968857780, innen = 0.1001708789;  // [kg/s]
  const Fall faelle[] = {
      {"outlet, no leakage", false, false, 0.0, aussen, aussen},
      {"outlet, 10 %", false, false, 0.1, 0.81 * aussen, aussen},
      {"outlet, 10 %, heat exchanger", false, true, 0.1, aussen, aussen},
      {"inlet, 10 %", true, false, 0.1, innen, 0.81 * innen},
      {"inlet, 10 %, heat exchanger", true, true, 0.1, innen, innen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().VolumenstromAmEintritt = f.amEintritt;
    p().Leckage = f.leckage;
    starte(800.0);
    Luftkreiszustand z = zustand(20.0, 20.0, 0.005);
    z.TAus = 40.0;
    z.mitWT = f.mitWT;
    schritt(1, z);
    EXPECT_NEAR(z.mEin, f.mEin, 1e-9);
    EXPECT_NEAR(z.mAus, f.mAus, 1e-9);
    EXPECT_EQ(wert("M_LKK-Ein"), z.mEin);
    EXPECT_EQ(wert("M_LKK-Aus"), z.mAus);
    if (f.mEin == f.mAus) {
      EXPECT_EQ(z.mEin, z.mAus);
    }
    // The row gets its share, at the collector inlet.
    EXPECT_EQ(kreis->Kollektorzustand().mEin, z.mEin);
    if (f.amEintritt) {
      EXPECT_NEAR(wert("V_LKK-Ein"), 300.0 / 3600.0, 1e-12);
    }
  }
  p().VolumenstromAmEintritt = 0;
  p().Leckage = 0.1;
  starte(800.0);
  Luftkreiszustand z = zustand(20.0, 20.0, 0.005);
  z.TAus = 40.0;
  schritt(1, z);
  EXPECT_NEAR(z.VEin, 235.2983532, 1e-6);
}

// Which ducts the air passes (all 1 m long here, air from the building at
// 20 °C, 15 °C around the inside ducts, 0 °C outdoors): fresh air without
// the exchanger through the building (duct 2) and outdoors to the
// collector (0); recirculation only the outdoor duct (0); a hot-water step
// from the exchanger (4) and outdoors (0), and back outdoors (1) and to
// the exchanger (3). The collector's inlet is what the inlet ducts leave.
TEST_F(LuftkreisTest, DuctsAreTakenByTheWayTheAirGoes) {
  struct Fall {
    const char* name;
    bool umluft, mitWT;
    std::vector<size_t> kanaele;
    double tKollektorEin;
  };
  const Fall faelle[] = {
      {"fresh air", false, false, {0, 1, 2}, 19.8835536},
      {"recirculation", true, false, {0, 1}, 19.9281674},
      {"hot water", false, true, {0, 1, 3, 4}, 19.9102737},
      {"hot water in recirculation", true, true, {0, 1, 3, 4}, 19.9102737},
  };
  const char* verluste[] = {"Elk_G-K", "Elk_K-G", "Ev_Lkl-in-G", "Elk_zuWT", "Elk_vonWT"};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (TLuftkanal& k : p().Luftkanaele) k.Laenge = 1.0;
    p().Umluft = f.umluft;
    starte(800.0);
    Luftkreiszustand z = zustand(20.0, 0.0, 0.005);
    z.TRaum = 15.0;
    z.TAus = 40.0;
    z.mitWT = f.mitWT;
    schritt(1, z);
    for (size_t i = 0; i < 5; ++i) {
      const bool genommen = std::find(f.kanaele.begin(), f.kanaele.end(), i) != f.kanaele.end();
      EXPECT_EQ(wert(verluste[i]) != 0, genommen) << verluste[i];
    }
    EXPECT_NEAR(kollektorwert("T_LK-Ein"), f.tKollektorEin, 1e-6);
  }
}

// One collector of the defaults with KEta 1, no leakage and the losses
// from the mean of inlet and outlet, 800 W/m², inlet and outdoor air at
// 10 °C and x 0.005, 100 m³/h at the outlet, after 300 one-minute steps:
// the efficiency equation of ISO 9806 puts the collector outlet at 44.72 °C
// and the heat to the air at 1,088.0 W (0.0307935 kg/s). The outdoor duct
// to the building (0.5 m) takes 6.13 W: the air leaves at 44.525 °C with
// 1,081.9 W above the outdoor air, 100.08 m³/h at 101,300 Pa, a heat
// capacity flow of 31.12 W/K and a drying potential of 3.254e-4 kg/s.
TEST_F(LuftkreisTest, SteadyStateThroughTheCircuitFollowsTheEfficiencyEquation) {
  kp().Kollektoranzahl = 1;
  kp().LeckageKollektor = 0.0;
  kp().KEta = 1.0;
  kp().Temperaturbasis = 1;
  p().Nennvolumenstrom = 100.0;
  starte(800.0);
  Luftkreiszustand z;
  for (int32_t m = 1; m <= 300; ++m) {
    z = zustand(10.0, 10.0, 0.005);
    z.TReferenz = -100.0;  // the fan runs throughout
    schritt(m, z);
  }
  EXPECT_NEAR(kollektorwert("T_LK-Aus"), 44.7206, 0.05);
  EXPECT_NEAR(z.TAus, 44.5249, 0.05);
  EXPECT_NEAR(z.mAus, 0.0307935, 2e-6);
  EXPECT_EQ(z.mEin, z.mAus);
  EXPECT_NEAR(z.VEin, 89.1785, 0.005);
  EXPECT_NEAR(z.VAus, 100.0769, 0.02);
  EXPECT_NEAR(z.CAus, 31.1154, 0.005);
  EXPECT_EQ(z.xAus, 0.005);
  EXPECT_EQ(z.pAus, Normaldruck);
  EXPECT_NEAR(wert("Elk_K-G"), 6.134, 0.01);
  EXPECT_NEAR(wert("LKK E Ein"), 0.0, 1e-9);
  EXPECT_NEAR(wert("LKK DHluft"), 1081.9, 2.0);
  EXPECT_NEAR(wert("LKK DHluft") + wert("Elk_K-G"), kollektorwert("dH_luft"), 0.5);
  EXPECT_NEAR(wert("LKK Rel.F. Aus"), 0.08634, 2e-4);
  EXPECT_NEAR(wert("LKK Rel.F. Ein"), 0.658118, 1e-6);
  EXPECT_NEAR(wert("LKK Trocknung"), 3.254e-4, 2e-6);
  EXPECT_NEAR(wert("G Bezug, Versch."), 800.0 * 1.809, 1e-9);
  const Ergrec& nutzung = *kreis->findeErgrecKurz("Nutz Koll");
  EXPECT_EQ(nutzung.Wert, wert("LKK DHluft"));
  EXPECT_NEAR(nutzung.Wert2, 800.0 * 2.01, 1e-9);
  EXPECT_EQ(wert("Vent. Strom"), 100.0);
  EXPECT_EQ(wert("Vent."), 1.0);
  EXPECT_EQ(kreis->findeErgrecKurz("Vent.")->Wert2, 1.0);
}

// The irradiance on the plane for every hour is the flat-plate processor's
// with the collector's factors: b0 0.07198 for IAM50 0.96, IAMDiffus 0.9,
// η0 0.834, no shading; azimuth and tilt go in as stored, also south of the
// equator. The pre-run also sets the row's outlet state of the first step
// and takes the recirculation flag.
TEST_F(LuftkreisTest, IrradianceTablesOfTheYearComeFromTheFlatPlateProcessor) {
  auto stunden = std::make_unique<TStundenwerte>();
  for (int32_t h = 0; h < StundenImJahr; ++h) {
    const size_t i = static_cast<size_t>(h);
    (*stunden)[ReiheGlobal * StundenImJahr + i] = 500.0;
    (*stunden)[ReiheDirekt * StundenImJahr + i] = 300.0;
    (*stunden)[ReiheDiffus * StundenImJahr + i] = 200.0;
  }
  const TStundenwerte* block = stunden.get();
  TWetterDaten wetter;
  wetter.Breitengrad = -0.6;
  wetter.Laengengrad = 0.3;
  wetter.Zeitverschiebung = 0.5;
  wetter.Stundenwerte = &block;
  p().Azimut = 0.4;
  p().Neigung = 0.7;
  TSatz wettersatz(&wetter);
  bool umluft = true;
  TSatz umluftsatz(&umluft);
  bool bereit = true;
  kreis->vorausrechne(&wettersatz, bereit, &umluftsatz);
  EXPECT_TRUE(bereit);
  EXPECT_EQ(kreis->Wetter(), &wetter);
  EXPECT_EQ(p().Umluft, 1);

  TStundenreihe ohneSchatten;
  ohneSchatten.fill(1.0);
  std::array<double, 12> diffus;
  diffus.fill(1.0);
  TFlachStrahlprozessor prozessor;
  prozessor.initialisiere(0, &block, -0.6, 0.3, 0.5, 0.7, 0.4, diffus, 0.9, &ohneSchatten, 0.0719782, 0.834);
  double summe = 0;
  int32_t mitDirekt = 0;
  for (int32_t stunde = 1; stunde <= StundenImJahr; ++stunde) {
    double gesamt = 0, verschattet = 0, absorbiert = 0, f1 = 0, f2 = 0;
    prozessor.berechneStunde(stunde, gesamt, verschattet, absorbiert, f1, f2);
    const size_t h = static_cast<size_t>(stunde - 1);
    ASSERT_NEAR(p().GEbene[h], gesamt, 1e-9) << stunde;
    ASSERT_NEAR(p().GEbeneVerschattet[h], verschattet, 1e-9) << stunde;
    ASSERT_NEAR(p().GAbsorbiert[h], absorbiert, 1e-4) << stunde;
    ASSERT_NEAR(p().KDirekt[h], f1 * f2, 1e-5) << stunde;
    summe += gesamt;
    if (f2 > 0 && f2 < 1) ++mitDirekt;
  }
  EXPECT_GT(mitDirekt, 1000);
  EXPECT_NEAR(p().SummeGEbene, summe, 1e-6 * summe);
  EXPECT_NEAR(p().SummeGEbeneVerschattet, summe, 1e-6 * summe);
  EXPECT_NEAR(B0AusK50(0.96), 0.0719782, 1e-7);

  const Luftkollektorzustand& k = kreis->Kollektorzustand();
  EXPECT_EQ(k.TAus, 20.0);
  EXPECT_EQ(k.pAus, 101300.0);
  EXPECT_EQ(k.xAus, 0.1);

  // Without weather there is nothing to compute, and the run is not ready.
  TWetterDaten ohne;
  TSatz ohneSatz(&ohne);
  kreis->vorausrechne(&ohneSatz, bereit, nullptr);
  EXPECT_FALSE(bereit);
  EXPECT_EQ(p().SummeGEbene, 0.0);
  EXPECT_EQ(p().GEbene[4000], 0.0);
}

// The start of a run takes the served zone's largest flow and the hot-water
// flag, sizes the field from the collector (three of 1.809/2.01 m² in each
// of two rows) and hands out the field's area, the control settings and
// the total nominal flow.
TEST_F(LuftkreisTest, StartOfRunExchangesTheControlSettings) {
  kp().Kollektoranzahl = 3;
  p().AnzahlReihen = 2.0;
  p().Umluft = 1;
  regelung.MaxVolumenstrom = 0.25;
  regelung.mitWarmwasser = false;
  starte(0.0);
  EXPECT_EQ(p().MaxVolumenstrom, 900.0);
  EXPECT_EQ(p().mitWarmwasser, 0);
  EXPECT_EQ(p().KollektorenProReihe, 3.0);
  EXPECT_NEAR(p().BezugsflaecheReihe, 5.427, 1e-12);
  EXPECT_NEAR(p().BruttoflaecheReihe, 6.03, 1e-12);
  EXPECT_NEAR(p().Bezugsflaeche, 10.854, 1e-12);
  EXPECT_NEAR(p().Bruttoflaeche, 12.06, 1e-12);
  EXPECT_EQ(p().Kollektorhoehe, 0.05);
  EXPECT_NEAR(regelung.Bruttoflaeche, 12.06, 1e-12);
  EXPECT_NEAR(regelung.Gesamtvolumenstrom, 600.0 / 3600.0, 1e-15);
  EXPECT_TRUE(regelung.Umluft);
  EXPECT_EQ(regelung.dTEinHeizung, 6.0);
  EXPECT_EQ(regelung.dTAusHeizung, 4.0);
  EXPECT_EQ(regelung.MaxRaumtemperatur, 24.0);
  EXPECT_EQ(regelung.Ueberhitzung, 0.0);
  EXPECT_TRUE(regelung.MaxRaumtempNachProfil);
  EXPECT_EQ(regelung.ProfilVonTag, 150);
  EXPECT_EQ(regelung.ProfilBisTag, 244);
  EXPECT_EQ(regelung.dTEinWarmwasser, 9.5);
  EXPECT_EQ(regelung.dTAusWarmwasser, 7.0);
  EXPECT_EQ(regelung.MaxSpeichertemperatur, 60.0);
  // Without a record the run starts all the same.
  kreis->initrechne(true, nullptr);
  EXPECT_EQ(p().MaxVolumenstrom, 900.0);
}

// A repeated minute starts from the state of its first pass when the year
// loop puts the registered state back: the fan factor and the row's record.
TEST_F(LuftkreisTest, RepeatedMinuteStartsFromTheSameState) {
  starte(700.0);
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(*kreis);
  Luftkreiszustand z;
  for (int32_t m = 1; m <= 5; ++m) {
    speicher.Vorbereiten(m);
    z = zustand(12.0, 8.0, 0.006);
    z.TAus = m < 5 ? 20.0 : 30.0;  // the fan starts in minute 5
    schritt(m, z);
  }
  const double tAus = z.TAus, dh = wert("LKK DHluft");
  ASSERT_EQ(kreis->Ventilatorfaktor(), 1.0);
  speicher.Vorbereiten(5);
  EXPECT_EQ(kreis->Ventilatorfaktor(), 0.0);
  z = zustand(12.0, 8.0, 0.006);
  z.TAus = 30.0;
  schritt(5, z);
  EXPECT_EQ(z.TAus, tAus);
  EXPECT_EQ(wert("LKK DHluft"), dh);
}

// The annual summary after an hour with the fan running: a fan the system
// powers books its 100 W for the hour, a photovoltaic one books nothing and
// shows no power per row, while the total fan power shows for both. The
// field is told with its azimuth turned when no site says north; the
// installed power counts 0.7 kW per m² of gross area.
TEST_F(LuftkreisTest, SummaryBooksNoElectricityForAPhotovoltaicFan) {
  for (const bool pv : {false, true}) {
    SCOPED_TRACE(pv ? "photovoltaic fan" : "fan on the system's power");
    kp().PVVentilator = pv;
    p().AnzahlReihen = 2.0;
    p().Azimut = 0.3;
    starte(1000.0);
    for (int32_t m = 1; m <= 60; ++m) {
      Luftkreiszustand z = zustand(15.0, 10.0, 0.005);
      z.TAus = 40.0;
      schritt(m, z);
      EXPECT_EQ(wert("Vent."), 1.0);
      EXPECT_EQ(wert("Vent. Strom"), pv ? 0.0 : 200.0);
      std::string zeile;
      kreis->SammleErgebnisse(Minutenschritt(m), zeile, 1, 1);
    }
    kreis->nachrechne(0);
    TMainInfo info{};
    info.tgesamt = 60;
    kreis->getmaininfo(info);
    EXPECT_TRUE(info.mitLuftkollektoren);
    EXPECT_NEAR(info.EElektrischeHilfsenergie, pv ? 0.0 : 200.0, 1e-9);
    EXPECT_EQ(info.VentilatorleistungProReihe, pv ? 0.0 : 100.0);
    EXPECT_EQ(info.Gesamtventilatorleistung, 200.0);
    EXPECT_EQ(info.VolumenstromProReihe, 300.0);
    EXPECT_EQ(info.Gesamtvolumenstrom, 600.0);
    EXPECT_NEAR(info.StundenVentilatorInBetrieb, 1.0, 1e-12);
    EXPECT_EQ(info.Kollektorfelder[0].Anzahl, 4.0);
    EXPECT_NEAR(info.Kollektorfelder[0].Azimut, 0.3 - pi, 1e-15);
    EXPECT_EQ(info.Kollektorfelder[0].Aufstellwinkel, pi / 4);
    EXPECT_NEAR(info.Bruttoflaeche, 8.04, 1e-12);
    EXPECT_NEAR(info.Bezugsflaeche, 7.236, 1e-12);
    EXPECT_NEAR(info.InstallierteKollLeistung, 0.7 * 8.04, 1e-12);
    EXPECT_NEAR(info.EKollektorkreis, kreis->findeErgrecKurz("LKK DHluft")->Jahr, 1e-12);
    EXPECT_NEAR(info.EKollektorkreisspez, info.EKollektorkreis / 7.236, 1e-9);
    EXPECT_NEAR(info.EKollektorfeld, kreis->Kollektor()->findeErgrecKurz("dH_luft")->Jahr, 1e-12);
    EXPECT_GT(info.EKollektorkreis, 0.0);
  }
}

// The results in their order with kinds, output flags and the balance
// bytes kept on loading. None of the circuit's tree counts as supplied
// energy (199 to 203): the air system books the solar heat once.
TEST_F(LuftkreisTest, KeepsItsResultsInOrderAndBooksNoSuppliedEnergy) {
  struct Satz {
    const char* kurz;
    uint8_t art, bilanz, ausgabe = ErgrecImmerAusgeben;
  };
  const Satz erwartet[] = {
      {"M_LKK-Ein", 10, 0},       {"M_LKK-Aus", 10, 0},        {"V_LKK-Ein", 8, 0},     {"V_LKK-Aus", 8, 0},
      {"T_LKK-Ein", 0, 0},        {"T_LKK-Aus", 0, 0},         {"LKK Rel.F. Ein", 12, 0}, {"LKK Rel.F. Aus", 12, 0},
      {"LKK MV Ein", 12, 0},      {"LKK MV Aus", 12, 0},       {"LKK E Ein", 1, 0},     {"LKK E Aus", 1, 0},
      {"LKK DHluft", 1, 0},       {"Elk_G-K", 1, 197},         {"Elk_K-G", 1, 197},     {"Ev_Lkl-in-G", 1, 0},
      {"Elk_zuWT", 1, 197},       {"Elk_vonWT", 1, 197},       {"G Bezug, Versch.", 1, 0, 3},
      {"Vent. Strom", 2, 0},      {"Nutz Koll", 5, 0},         {"Vent.", 12, 0},        {"LKK Trocknung", 10, 0},
  };
  const TErgrecListe& liste = kreis->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(erwartet[i].kurz);
    EXPECT_EQ(liste[i]->Kurzname.str(), erwartet[i].kurz);
    EXPECT_EQ(liste[i]->Einheit, erwartet[i].art);
    EXPECT_EQ(liste[i]->Bilanzkategorie, erwartet[i].bilanz);
    EXPECT_EQ(liste[i]->Ausgabe, erwartet[i].ausgabe);
  }
  TErgrecVerweise baum;
  kreis->sammleErgrecs(&baum);
  EXPECT_GT(baum.size(), liste.size());
  for (const Ergrec* e : baum)
    EXPECT_FALSE(e->Bilanzkategorie >= 199 && e->Bilanzkategorie <= 203) << e->Kurzname.str();
}

// A fault of the computation (a negative mixing ratio) is reported once as
// a calculation error and kept; the run goes on.
TEST_F(LuftkreisTest, ReportsAFaultOfTheStepOnce) {
  starte(800.0);
  for (int32_t m = 1; m <= 3; ++m) {
    Luftkreiszustand z = zustand(20.0, 10.0, -0.001);
    z.TAus = 40.0;
    schritt(m, z);
  }
  ASSERT_EQ(kreis->getFehlerliste().size(), 1u);
  EXPECT_NE(kreis->getFehlerliste()[0].Meldung.find("Mixing Ratio cannot be negative."), std::string::npos);
  EXPECT_EQ(std::count_if(meldungen.Meldungen.begin(), meldungen.Meldungen.end(),
                          [](const auto& m) { return m.Text.find("Rechenfehler") != std::string::npos; }),
            1);
}

// What the circuit tells about itself: the name flag, the dialog that a run
// without windows cancels (the owner is asked to prepare again), and a new
// collector bringing its count and its product flow.
TEST_F(LuftkreisTest, DialogNameAndReplacedCollector) {
  bool flag = false;
  std::string text;
  kreis->getAnzeigename(flag, text, 255);
  EXPECT_TRUE(flag);

  struct TOwner : TStdKomp {
    int32_t Aufrufe = 0;
    void initrechne(bool voll, void* daten) override {
      EXPECT_FALSE(voll);
      EXPECT_EQ(daten, nullptr);
      ++Aufrufe;
    }
  } owner;
  kreis->setmyowner(&owner);
  int32_t code = 0;
  kreis->showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  EXPECT_EQ(owner.Aufrufe, 1);
  kreis->setmyowner(nullptr);

  auto* neu = static_cast<QuelarAirCollector*>(Luftkreisfabrik("solarair", "QuelarAirCollector"));
  neu->init(true, "anderer", nullptr, nullptr, 0, 0);
  neu->Parameter().Kollektoranzahl = 5;
  neu->Parameter().VProdukt = 180.0;
  TAbstractKomp* alt = kreis->Kollektor();
  kreis->ersetzeKomponente(alt, neu);
  EXPECT_EQ(kreis->Kollektor(), neu);
  EXPECT_EQ(p().KollektorenProReihe, 5.0);
  EXPECT_EQ(p().Nennvolumenstrom, 180.0);
}

// The report section: the rows in their order with the defaults, the
// period of the profile as dates of the year, month first or day first as
// the user's dates go.
TEST_F(LuftkreisTest, ReportsFieldFanControlAndDucts) {
  const auto bericht = [&] {
    pugi::xml_document dokument;
    pugi::xml_node wurzel = dokument.append_child("Projektbericht");
    kreis->SchreibeBericht(wurzel);
    return Berichtszeilen(dokument);
  };
  const std::string leer = "text=;wert=;\n";
  const std::string kanal = "text=LaEnge ;wert=";
  EXPECT_TRUE(FolgtNacheinander(bericht(), {
      leer + "Titel=Solarkreis mit Luftkollektoren;Bild=",
      "\n" + leer + "leer=1;Zwischentitel=Parameter;\ntext=Anzahl der Kollektoren pro Reihe;wert=4;\n",
      "text=Anzahl Reihen;wert=1;\ntext=GesamtbruttoflaEche;wert=8.04 mQUU;\n",
      "text=GesamtbezugsflaEche;wert=7.84 mQUU;\ntext=Analagebetrieb;wert=Frischluft;\n",
      leer + "leer=1;Zwischentitel=Aufstellung;\ntext=Azimut;wert=0.00 GGG;\ntext=Neigung;wert=45.00 GGG;\n",
      leer + "leer=1;Zwischentitel=Ventilator;\ntext=Volumenstrom pro Reihe;wert=300 mQUUU/h;\n",
      "text=Gesamtvolumenstrom;wert=300 mQUUU/h;\ntext=Nennleistung pro Reihe;wert=100.00 W;\n",
      leer + "leer=2;Zwischentitel=Steuerung: Solare Luftheizung;\n",
      "text=Ventilator ein (bzw. Referenztemperatur);wert=6.0 GGGC;\n",
      "text=Ventilator aus (bzw. Referenztemperatur);wert=4.0 GGGC;\n",
      "text=Maximalraumtemperatur: ;wert=24.0 GGGC;\n",
      "text=Maximalraumtemperatur nach GebaEude-Nutzungsprofil;wert=;\n",
      "text=    0.0 GGGC uEber GebaEude-Solltemperatur;wert=von 5/30 - bis 9/1;\n",
      leer + "leer=1;Zwischentitel=Steuerung: Solares Warmwasser;\n",
      "text=Ventilator ein (bzw. Referenztemperatur);wert=9.5 GGGC;\n",
      "text=Ventilator aus (bzw. Referenztemperatur);wert=7.0 GGGC;\n",
      "text=Maximalspeichertemperatur: ;wert=60.0 GGGC;\n",
      leer + "leer=1;Zwischentitel=Luftkanal: Lufteinlass durch GebaEude (Innen);\n" + kanal,
      "0.0 m;\ntext=Dicke der WaErmedaEmmung ;wert=2.0 cm;\n",
      "text=WaErmeleitzahl der WaErmedaEmmung ;wert=0.035 W/(m*K);\n",
      "leer=1;Zwischentitel=Luftkanal: von GebaEude zu Kollektor (DrausZen);\n" + kanal,
      leer + "leer=1;Zwischentitel=Luftkanal: von Kollektor zu GebaEude (DrausZen);\n" + kanal + "0.5 m;\n",
      leer + "leer=1;Zwischentitel=Luftkanal: vor Luft-Wasser WT (Innen);\n" + kanal,
      "leer=1;Zwischentitel=Luftkanal: nach Luft-Wasser WT (Innen);\n" + kanal,
  }));

  kp().PVVentilator = 1;
  p().mitWarmwasser = 0;
  DatumTagZuerst = true;
  const std::string anders = bericht();
  DatumTagZuerst = false;
  EXPECT_TRUE(FolgtNacheinander(anders, {"text=PV-betriebener Ventilator;wert=;\n", "wert=von 30.5. - bis 1.9.;\n",
                             "Zwischentitel=Luftkanal: von Kollektor zu GebaEude (DrausZen);"}));
  for (const char* fehlt : {"Nennleistung pro Reihe", "Solares Warmwasser", "vor Luft-Wasser WT", "nach Luft-Wasser"})
    EXPECT_EQ(anders.find(fehlt), std::string::npos) << fehlt;
}

// During a run the air leaving and entering show their temperatures on the
// ducts the air takes, at the drawing's scale (truncated).
TEST_F(LuftkreisTest, LiveDrawingColoursTheDuctsTheAirTakes) {
  InitTemperaturFarben();
  struct Fall {
    const char* name;
    bool warmwasser, mitWT, umluft;
    TRechteck aus, ein;
  };
  const Fall faelle[] = {
      {"fresh air", false, false, false, {134, 41, 141, 51}, {100, 170, 109, 179}},
      {"recirculation", false, false, true, {134, 41, 141, 51}, {130, 155, 141, 164}},
      {"hot water, exchanger", true, true, false, {147, 56, 157, 84}, {147, 135, 157, 147}},
      {"hot water, past it", true, false, false, {162, 41, 171, 51}, {100, 170, 109, 179}},
      {"hot water in recirculation", true, false, true, {162, 41, 171, 51}, {160, 155, 171, 164}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    regelung.mitWarmwasser = f.warmwasser;
    p().Umluft = f.umluft;
    starte(0.0);
    Luftkreiszustand z = zustand(12.0, 5.0, 0.005);
    z.mitWT = f.mitWT;
    schritt(1, z);
    kreis->resize({0, 0}, 0.5);
    TPixelflaeche flaeche(400, 400);
    kreis->paintsimul(&flaeche);
    const auto farbe = [&](int32_t x, int32_t y) { return flaeche.Pixel(x, y); };
    EXPECT_EQ(farbe(f.aus.Left, f.aus.Top), Temperaturfarbe(z.TAus));
    EXPECT_EQ(farbe(f.aus.Right, f.aus.Bottom), Temperaturfarbe(z.TAus));
    EXPECT_EQ(farbe(f.ein.Left, f.ein.Top), Temperaturfarbe(12.0));
    EXPECT_EQ(farbe(f.ein.Right, f.ein.Bottom), Temperaturfarbe(12.0));
    EXPECT_EQ(farbe(f.ein.Right + 1, f.ein.Bottom + 1), 0xFFFFFFu);
  }
}

}  // namespace
