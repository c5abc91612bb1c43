// The row of air collectors on its own: the stored block, the steady state
// against the collector efficiency equation, flows with and without
// leakage, the flow factor, the standing air, repeated minutes, and the
// guards against stored data and wrong records.
#include "plugins/airlib/luftkollektor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "foundation/anlagen/maininfo.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/ergrec.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/satz.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/airlib/tests/luftumgebung.h"

namespace {

// A collector of the defaults, two in its row.
class LuftkollektorTest : public LuftUmgebung {
 protected:
  void SetUp() override {
    LuftUmgebung::SetUp();
    kollektor = neuerKollektor();
  }
  void TearDown() override {
    GibKomponenteFrei(kollektor);
    LuftUmgebung::TearDown();
  }
  static TAbstractKomp* neuerKomponente() { return new QuelarAirCollector; }
  static int32_t blockgroesse(TAbstractKomp& k) {
    TKomponentenKennung kennung;
    k.getKennung(kennung);
    return kennung.Parametergroesse;
  }
  static QuelarAirCollector* neuerKollektor() {
    auto* k = new QuelarAirCollector;
    k->init(true, "Luftkollektor", nullptr, nullptr, 0, 0);
    k->setzedefaultwerte(0, nullptr);
    return k;
  }
  QuelarAirCollector& luko() { return *static_cast<QuelarAirCollector*>(kollektor); }
  TLuftkollektorParameter& p() { return luko().Parameter(); }

  // The circuit's pre-run and start of run.
  void starte(bool amEintritt = false) {
    Kollektorvorgaben vorgaben;
    vorgaben.VolumenstromAmEintritt = amEintritt;
    TSatz satz(&vorgaben);
    bool bereit = true;
    kollektor->vorausrechne(&satz, bereit, nullptr);
    kollektor->initrechne(true, &vorgaben);
  }
  // The record as the circuit fills it for a step: V the nominal flow of
  // the row [m³/h], at the outlet unless the run says otherwise.
  static Luftkollektorzustand zustand(double g, double tEin, double tAussen, double x, double v) {
    Luftkollektorzustand k;
    k.VNenn = v;
    k.VKoll = v;
    k.pEin = k.pAus = Normaldruck;
    k.G = g;
    k.xEin = k.xAus = k.xAussen = x;
    k.TEin = tEin;
    k.TAussen = tAussen;
    return k;
  }
  void schritt(int32_t minute, Luftkollektorzustand& k) {
    TSatz satz(&k);
    kollektor->rechne(Minutenschritt(minute), &satz);
  }
  // `minuten` steps of the same input, the record filled anew each time.
  Luftkollektorzustand dauer(int32_t minuten, const Luftkollektorzustand& eingang) {
    Luftkollektorzustand k = eingang;
    for (int32_t m = 1; m <= minuten; ++m) {
      k = eingang;
      schritt(m, k);
    }
    return k;
  }
  double wert(const char* kurzname) {
    Ergrec* e = kollektor->findeErgrecKurz(kurzname);
    EXPECT_NE(e, nullptr) << kurzname;
    return e ? e->Wert : NAN;
  }
  // The flow factor the last step's optical losses imply.
  double flussfaktor(double g) {
    const double einstrahlung = g * p().BezugsflaecheKollektor;
    return (1.0 - wert("WV-Koll opt") / einstrahlung) / p().eta0;
  }

  TAbstractKomp* kollektor = nullptr;
};

// The default block, byte for byte as its field table gives it (written
// with Python's struct.pack, the derived fields as products of their
// defaults); the reserved double at 176 holds 5, the gaps are zero. Mode 1
// writes the same; other modes change nothing.
TEST_F(LuftkollektorTest, DefaultBlockIsTheGoldenBytes) {
  const std::string golden =
      "01000000020000000000000000000000fa7e6abc749309409cc420b07268a13f"
      "e3a59bc420b0ea3f000000000000f03f00000000000079400000000000003e40"
      "0000000000000000000000000000000014ae47e17a140040000000000000f03f"
      "9a9999999999a93fd656ec2fbb27b73f8b6ce7fba9f1fc3f14ae47e17a140040"
      "0000000000002440000000000040af40000000000088e340b81e85eb51b8be3f"
      "9a9999999999a93fb81e85eb51b89e3f0000000000001440cdccccccccccec3f"
      "b81e85eb51b8ee3f0000000000000000";
  const auto hex = [](const TLuftkollektorParameter& block) { return Hexbytes(&block, sizeof block); };
  EXPECT_EQ(hex(p()), golden);
  EXPECT_EQ(blockgroesse(*kollektor), 208);

  std::memset(static_cast<void*>(&p()), 0xff, sizeof(TLuftkollektorParameter));
  kollektor->setzedefaultwerte(1, nullptr);
  EXPECT_EQ(hex(p()), golden);
  p().Kollektoranzahl = 7;
  kollektor->setzedefaultwerte(2, nullptr);
  EXPECT_EQ(p().Kollektoranzahl, 7);
  EXPECT_EQ(QuelarAirCollector::maxKollektoren(), 25);
}

// One collector with the defaults, KEta 1 and no leakage, 800 W/m² and
// 10 °C inlet and outdoor air at x = 0.005, 100 m³/h at the outlet, after
// 300 one-minute steps, against the steady-state efficiency equation of
// ISO 9806, η = η0 − a1 ΔT/G − a2 ΔT²/G, solved independently for the
// outlet temperature at which the enthalpy flow of the air equals A G η
// (the outlet mass flow from 100 m³/h at the outlet temperature): with ΔT
// from the mean of inlet and outlet 44.72 °C, 1,088.03 W, η 0.7518; from
// the outlet 40.62 °C, 972.18 W, η 0.6718; from the inlet ΔT = 0, so
// η = η0 = 0.834, 49.04 °C, 1,206.96 W. The bisection stops within 0.5 W
// and the mass still settles, hence 0.05 K and 2 W.
TEST_F(LuftkollektorTest, SteadyStateFollowsTheEfficiencyEquation) {
  struct Fall {
    const char* name;
    uint8_t basis;
    double tAus, waerme, eta;
  };
  const Fall faelle[] = {
      {"mean of inlet and outlet", 1, 44.72, 1088.0, 0.7518},
      {"outlet", 0, 40.62, 972.2, 0.6718},
      {"inlet", 2, 49.04, 1207.0, 0.834},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Kollektoranzahl = 1;
    p().LeckageKollektor = 0.0;
    p().KEta = 1.0;
    p().Temperaturbasis = f.basis;
    starte();
    const Luftkollektorzustand k = dauer(300, zustand(800.0, 10.0, 10.0, 0.005, 100.0));
    EXPECT_NEAR(k.TAus, f.tAus, 0.05);
    EXPECT_NEAR(wert("T_LK-Aus"), f.tAus, 0.05);
    EXPECT_NEAR(wert("dH_luft"), f.waerme, 2.0);
    EXPECT_NEAR(wert("dH_luft") / (800.0 * 1.809), f.eta, 0.0015);
    EXPECT_LT(std::abs(wert("PDQ SN")), 1.0);
    // Absorbed power and losses close on the irradiance of the reference
    // area; the air takes what the mass does not.
    EXPECT_NEAR(wert("Qabs_LK") + wert("WV-Koll opt") + wert("WV-Koll therm"), wert("G Bezug, Versch."), 1e-6);
    EXPECT_NEAR(wert("dH_luft") + wert("PDQ SN"), wert("Qabs_LK"), 0.5);
    EXPECT_NEAR(wert("G Brutto, Versch."), 800.0 * 2.01, 1e-9);
  }
}

// A day of two collectors in a row with the default leakage: the fan runs
// while the irradiance exceeds 150 W/m², the air stands otherwise. In every
// minute the irradiance on the reference area goes into the optical and
// thermal losses, the stored heat and the heat to the air, to within the
// bisection's 0.5 W per collector, also in the minute the fan starts with
// the air cooler than the mass.
TEST_F(LuftkollektorTest, EveryMinuteOfADayClosesItsBalance) {
  starte();
  double groesster = 0.0;
  for (int32_t m = 1; m <= 1440; ++m) {
    const double g = std::max(0.0, 900.0 * std::sin((m - 360) * 3.141592653589793 / 720.0));
    const double aussen = 5.0 + 8.0 * g / 900.0;
    Luftkollektorzustand k = zustand(g, aussen, aussen, 0.004, g > 150.0 ? 300.0 : 0.0);
    schritt(m, k);
    ASSERT_TRUE(std::isfinite(k.TAus)) << "minute " << m;
    const double rest =
        wert("G Bezug, Versch.") - wert("WV-Koll opt") - wert("WV-Koll therm") - wert("PDQ SN") - wert("dH_luft");
    groesster = std::max(groesster, std::abs(rest));
  }
  EXPECT_LE(groesster, 2 * 0.5);
}

// The bisection's bracket: from a row at 0 °C with almost no mass
// (40 J/K) and no losses (no irradiance, inlet and outdoor air alike,
// losses from the inlet), air of 300 m³/h (0.1077 kg/s, m cp ≈ 108.4 W/K)
// leaves at Tin × m cp / (m cp + C/dt): 39.76 °C for 40 °C, beyond the
// first 30 K and inside the once widened 45 K; for 50 °C the solution lies
// beyond that too and the search ends at the widened end.
TEST_F(LuftkollektorTest, BracketIsWidenedOnceBeyondThirtyKelvin) {
  struct Fall {
    const char* name;
    double tEin, tAus, toleranz;
  };
  const Fall faelle[] = {
      {"inside the first bracket", 20.0, 20.0 * 108.4 / (108.4 + 40.0 / 60.0), 0.01},
      {"inside the widened bracket", 40.0, 40.0 * 108.4 / (108.4 + 40.0 / 60.0), 0.01},
      {"beyond the widened bracket", 50.0, 45.0, 0.01},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Kollektoranzahl = 1;
    p().LeckageKollektor = 0.0;
    p().Masse = 0.01;
    p().Temperaturbasis = 2;
    starte();
    Luftkollektorzustand k = zustand(0.0, f.tEin, f.tEin, 0.0, 300.0);
    schritt(1, k);
    EXPECT_NEAR(k.TAus, f.tAus, f.toleranz);
  }
}

// Without flow the air stands: hand values of two minutes from 0 °C with the
// losses from the start outlet temperature (0 °C, as outdoors), x = 0:
//   minute 1: QNetto = 1.809 × 800 × 0.834 = 1,206.96 W, the air stays at
//     0 °C, the mass rises by 60 × 1,206.96 / 40,000 = 1.81045 K;
//   minute 2: air mass ρ(0 °C) × 0.09045 m³, rate λ A / (cp m H) / 1.5 =
//     0.0049504/s, so the air closes 1 − e^(−0.29703) = 25.698 % of its gap
//     to the mass: 0.46524 °C, taking 0.91742 W; the mass ends at
//     1.81045 + 60 × (1,206.96 − 0.91742) / 40,000 = 3.61952 °C.
// The mass changes by (QNetto − QLuft) dt / capacity; no flow is reported.
TEST_F(LuftkollektorTest, StandingAirApproachesTheMassWhichKeepsTheRest) {
  p().Kollektoranzahl = 1;
  p().Temperaturbasis = 2;
  starte();
  Luftkollektorzustand k = zustand(800.0, 0.0, 0.0, 0.0, 0.0);
  schritt(1, k);
  const QuelarAirCollector::TZustand& z = luko().Zustand();
  EXPECT_NEAR(z.QNetto[0], 1206.9648, 1e-9);
  EXPECT_NEAR(z.TMasseAlt[0], 1.8104472, 1e-9);
  EXPECT_NEAR(z.TKoll[0], 0.0, 1e-12);

  k = zustand(800.0, 0.0, 0.0, 0.0, 0.0);
  const double masseVorher = z.TMasseAlt[0];
  schritt(2, k);
  EXPECT_NEAR(z.TKoll[0], 0.46524076, 1e-7);
  EXPECT_NEAR(z.QLuft[0], 0.91742157, 1e-6);
  EXPECT_NEAR(z.TMasseAlt[0], 3.61951827, 1e-7);
  EXPECT_NEAR(z.TMasseAlt[0] - masseVorher, (z.QNetto[0] - z.QLuft[0]) * 60.0 / 40000.0, 1e-12);
  EXPECT_NEAR(wert("PDQ SN"), z.QNetto[0] - z.QLuft[0], 1e-9);
  EXPECT_EQ(wert("V_LK-Ein"), 0.0);
  EXPECT_EQ(wert("M_LK-Ein"), 0.0);
  EXPECT_EQ(wert("M_LK-Aus"), 0.0);
  EXPECT_EQ(k.TAus, z.TKoll[0]);
}

// A longer step brings the standing air nearer to the mass, never past it:
// after the same warm-up, one step of 60 minutes leaves the air closer to
// the mass than one of a minute does.
TEST_F(LuftkollektorTest, StandingAirApproachesTheMassFurtherInALongerStep) {
  p().Kollektoranzahl = 1;
  const auto luftNach = [&](int32_t minuten) {
    starte();
    Luftkollektorzustand k = zustand(800.0, 0.0, 0.0, 0.0, 0.0);
    schritt(1, k);
    const double masse = luko().Zustand().TMasseAlt[0];
    k = zustand(0.0, 0.0, 0.0, 0.0, 0.0);
    TSimZeit zeit = Minutenschritt(2);
    zeit.Schritt = minuten;
    TSatz satz(&k);
    kollektor->rechne(zeit, &satz);
    return luko().Zustand().TKoll[0] / masse;  // share of the gap closed
  };
  const double kurz = luftNach(1), lang = luftNach(60);
  EXPECT_GT(kurz, 0.2);
  EXPECT_LT(kurz, 0.3);
  EXPECT_GT(lang, 0.99);
  EXPECT_LE(lang, 1.0);
}

// The flow factor from the optical losses of a step of one collector at
// 0 °C and x = 0, where the outlet flow equals the nominal one: KEta 1 holds
// the coefficients at every flow; KEta 0.5 goes linearly from VMin to VMax
// and stays in 0..1; data with VMax = VMin keep the coefficients (f = 1).
TEST_F(LuftkollektorTest, FlowFactorGoesFromKEtaAtVMinToOneAtVMax) {
  struct Fall {
    const char* name;
    double kEta, vMin, vMax, v, f;
  };
  const Fall faelle[] = {
      {"KEta 1 at the minimum", 1.0, 30, 400, 30, 1.0},
      {"KEta 1 in between", 1.0, 30, 400, 150, 1.0},
      {"KEta 1 beyond the maximum", 1.0, 30, 400, 600, 1.0},
      {"KEta 0.5 at the minimum", 0.5, 30, 400, 30, 0.5},
      {"KEta 0.5 half way", 0.5, 30, 400, 215, 0.75},
      {"KEta 0.5 at the maximum", 0.5, 30, 400, 400, 1.0},
      {"KEta 0.5 above the maximum", 0.5, 30, 400, 600, 1.0},
      {"KEta 0.5 below the minimum", 0.5, 30, 400, 10, 0.5 - 0.5 * 20.0 / 370.0},
      {"KEta 1.5 below the minimum", 1.5, 30, 400, 10, 1.0},
      {"VMax = VMin", 0.5, 100, 100, 50, 1.0},
      {"VMax below VMin", 0.5, 200, 100, 150, 1.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Kollektoranzahl = 1;
    p().LeckageKollektor = 0.0;
    p().KEta = f.kEta;
    p().VMin = f.vMin;
    p().VMax = f.vMax;
    starte();
    Luftkollektorzustand k = zustand(800.0, 0.0, 0.0, 0.0, f.v);
    schritt(1, k);
    EXPECT_NEAR(flussfaktor(800.0), f.f, 1e-9);
    EXPECT_TRUE(std::isfinite(wert("dH_luft")));
  }
}

// Flows of a row of one collector. Without leakage the flows and mixing
// ratios stay; a row the fan pulls (nominal flow at the outlet) draws 3 %
// outdoor air in, one it pushes loses 3 %; the step through the heat
// exchanger has no leakage. Outdoor air at x = 0.01, the row's at 0.005.
TEST_F(LuftkollektorTest, LeakageDrawsInOrLosesAirAsTheFanPullsOrPushes) {
  struct Fall {
    const char* name;
    double leckage;
    bool amEintritt, mitWT;
    double ausZuEin, xAus;
  };
  const Fall faelle[] = {
      {"no leakage, pulled", 0.0, false, false, 1.0, 0.005},
      {"no leakage, pushed", 0.0, true, false, 1.0, 0.005},
      {"pulled", 0.03, false, false, 1.0 / 0.97, 0.005 / (1.0 - 0.03 * 0.01)},
      {"pushed", 0.03, true, false, 0.97, 0.005},
      {"through the exchanger", 0.03, false, true, 1.0, 0.005},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p().Kollektoranzahl = 1;
    p().LeckageKollektor = f.leckage;
    starte(f.amEintritt);
    Luftkollektorzustand k = zustand(600.0, 15.0, 15.0, 0.005, 200.0);
    k.xAussen = 0.01;
    k.mitWT = f.mitWT;
    schritt(1, k);
    EXPECT_GT(wert("M_LK-Ein"), 0.0);
    EXPECT_NEAR(wert("M_LK-Aus") / wert("M_LK-Ein"), f.ausZuEin, 1e-12);
    EXPECT_NEAR(k.xAus, f.xAus, 1e-15);
    EXPECT_EQ(k.xEin, 0.005);
    EXPECT_EQ(k.pAus, Normaldruck);
  }
}

// A pushed row starts from the inlet flow the circuit gives; a pulled row of
// two collectors takes the outlet mass flow from the nominal flow at the
// last outlet of the step before and lets (1 − leakage)² of it in.
TEST_F(LuftkollektorTest, RowTakesItsMassFlowFromTheSideTheFanHolds) {
  p().LeckageKollektor = 0.1;
  starte(true);
  Luftkollektorzustand k = zustand(0.0, 20.0, 20.0, 0.0, 0.0);
  k.VKoll = 360.0;
  schritt(1, k);
  // 360 m³/h of dry air at 20 °C: 0.1 m³/s × p M / (R T).
  const double mEin = 0.1 * Normaldruck * 0.02897 / (8.314472 * 293.15);
  EXPECT_NEAR(wert("M_LK-Ein"), 0.9 * mEin, 1e-12);  // the second collector's inlet
  EXPECT_NEAR(wert("M_LK-Aus"), 0.81 * mEin, 1e-12);

  // Without irradiance and at 20 °C everywhere the row settles at 20 °C.
  starte(false);
  dauer(120, zustand(0.0, 20.0, 20.0, 0.0, 360.0));
  EXPECT_NEAR(luko().Zustand().TKoll[1], 20.0, 0.01);
  EXPECT_NEAR(wert("M_LK-Aus"), mEin, mEin * 1e-4);
  EXPECT_NEAR(wert("M_LK-Ein"), 0.9 * wert("M_LK-Aus"), 1e-12);
}

// A stored count beyond the room of the row is brought to 1..25 on loading,
// whether the stored block has the current size or an older one (then the
// rest takes the defaults), and said once in the debug log; a count set in
// memory is never computed past 25.
TEST_F(LuftkollektorTest, KeepsTheCollectorCountInsideTheRow) {
  struct Fall {
    const char* name;
    int32_t gespeichert, erwartet, blockgroesse;
  };
  const Fall faelle[] = {
      {"26 of the current block", 26, 25, 208},
      {"26 of a shorter block", 26, 25, 200},
      {"0", 0, 1, 208},
      {"-3", -3, 1, 208},
      {"25 stays", 25, 25, 208},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    meldungen.Nachrichten.clear();
    TAbstractKomp* quelle = neuerKollektor();
    static_cast<QuelarAirCollector*>(quelle)->Parameter().Kollektoranzahl = f.gespeichert;
    TKomponentenKennung kennung;
    quelle->getKennung(kennung);
    kennung.Parametergroesse = f.blockgroesse;
    quelle->setKennung(kennung);
    TKomponentenpuffer puffer;
    quelle->speichern(puffer);
    GibKomponenteFrei(quelle);

    puffer.ZurueckAuf(0);
    TAbstractKomp* geladen = neuerKomponente();
    geladen->laden(true, nullptr, puffer, nullptr);
    auto* g = static_cast<QuelarAirCollector*>(geladen);
    EXPECT_EQ(g->Parameter().Kollektoranzahl, f.erwartet);
    EXPECT_EQ(blockgroesse(*geladen), 208);
    const size_t gesagt = f.gespeichert == f.erwartet ? 0u : 1u;
    EXPECT_EQ(meldungen.Nachrichten.size(), gesagt);
    if (gesagt == 1u && !meldungen.Nachrichten.empty()) {
      EXPECT_NE(meldungen.Nachrichten[0].find(std::to_string(f.gespeichert)), std::string::npos);
    }
    GibKomponenteFrei(geladen);
  }

  p().Kollektoranzahl = 26;
  starte();
  Luftkollektorzustand k = zustand(500.0, 10.0, 10.0, 0.005, 300.0);
  schritt(1, k);
  EXPECT_NEAR(wert("G Bezug, Versch."), 25 * 1.809 * 500.0, 1e-9);
  EXPECT_TRUE(std::isfinite(k.TAus));
}

// A repeated minute gives what its first pass gave when the year loop puts
// the registered state back. Asked for the same minute again without that,
// the row takes the record as the first pass found it, even when the owner
// hands it changed.
TEST_F(LuftkollektorTest, RepeatedMinuteGivesTheSameResult) {
  starte();
  TSchrittzustandsspeicher speicher;
  speicher.Erfasse(luko());
  const Luftkollektorzustand eingang = zustand(700.0, 12.0, 8.0, 0.006, 250.0);
  Luftkollektorzustand k = eingang;
  for (int32_t m = 1; m <= 5; ++m) {
    speicher.Vorbereiten(m);
    k = eingang;
    schritt(m, k);
  }
  const double tAus = k.TAus, waerme = wert("dH_luft"), masse = luko().Zustand().TMasseAlt[1];
  speicher.Vorbereiten(5);
  k = eingang;
  schritt(5, k);
  EXPECT_EQ(k.TAus, tAus);
  EXPECT_EQ(wert("dH_luft"), waerme);
  EXPECT_EQ(luko().Zustand().TMasseAlt[1], masse);

  k = eingang;
  k.G = 100.0;
  schritt(5, k);
  EXPECT_EQ(k.G, 700.0);
  EXPECT_EQ(wert("G_LK (mitV)"), 700.0);
}

// Records of the wrong size are refused; a fault of the computation (here a
// negative mixing ratio) is reported once as a calculation error and kept.
TEST_F(LuftkollektorTest, RefusesWrongRecordsAndReportsAFaultOfTheStep) {
  starte();
  double falsch = 0;
  TSatz satz(&falsch);
  bool bereit = true;
  for (int fall = 0; fall < 2; ++fall) {
    SCOPED_TRACE(fall == 0 ? "rechne" : "vorausrechne");
    try {
      if (fall == 0)
        kollektor->rechne(Minutenschritt(1), &satz);
      else
        kollektor->vorausrechne(&satz, bereit, nullptr);
      ADD_FAILURE() << "a record of another size was taken";
    } catch (const QuelException& e) {
      EXPECT_EQ(e.Nummer(), FehlerFalscherSatz);
      EXPECT_NE(std::string(e.what()).find("QuelarAirCollector"), std::string::npos) << e.what();
    }
  }

  for (int32_t m = 1; m <= 2; ++m) {
    Luftkollektorzustand k = zustand(800.0, 10.0, 10.0, -0.001, 100.0);
    schritt(m, k);
  }
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  ASSERT_EQ(kollektor->getFehlerliste().size(), 1u);
  EXPECT_NE(kollektor->getFehlerliste()[0].Meldung.find("Mixing Ratio cannot be negative."), std::string::npos);
}

// The results in their order with their kinds and the balance bytes kept
// on loading; none counts as supplied energy (199 to 203), the circuit's
// system books the solar heat once through its own record.
TEST_F(LuftkollektorTest, KeepsItsResultsInOrderWithKindsAndBalanceBytes) {
  struct Satz {
    const char* kurz;
    uint8_t art, bilanz;
  };
  const Satz erwartet[] = {
      {"T_LK-Ein", 0, 0},           {"T_LK-Aus", 0, 0},        {"T_LK_fl", 0, 0},   {"V_LK-Ein", 8, 0},
      {"V_LK-Aus", 8, 0},           {"M_LK-Ein", 10, 0},       {"M_LK-Aus", 10, 0}, {"G_LK (mitV)", 34, 0},
      {"WV-Koll opt", 1, 197},      {"WV-Koll therm", 1, 197}, {"Qabs_LK", 1, 0},   {"PDQ SN", 1, 196},
      {"LK E Ein", 1, 0},           {"LK E Aus", 1, 0},        {"dH_luft", 1, 0},   {"G Brutto, Versch.", 1, 0},
      {"G Bezug, Versch.", 1, 198},
  };
  const TErgrecListe& liste = kollektor->getErgrecListe();
  ASSERT_EQ(liste.size(), std::size(erwartet));
  for (size_t i = 0; i < liste.size(); ++i) {
    SCOPED_TRACE(erwartet[i].kurz);
    EXPECT_EQ(liste[i]->Kurzname.str(), erwartet[i].kurz);
    EXPECT_EQ(liste[i]->Einheit, erwartet[i].art);
    EXPECT_EQ(liste[i]->Bilanzkategorie, erwartet[i].bilanz);
    EXPECT_EQ(liste[i]->Ausgabe, ErgrecImmerAusgeben);
  }
}

// What the collector tells about itself: the identity of class-table row 10
// in the full form of this class only, the product-database flags, the
// dialog that a run without windows cancels, the name flag, and the annual
// summary.
TEST_F(LuftkollektorTest, DescribesItselfAsRowTenAndFillsTheSummary) {
  TKomponentenKennung kennung;
  kollektor->getKennung(kennung);
  EXPECT_EQ(kennung.Name.str(), "Solarer Luftkollektor");
  EXPECT_EQ(kennung.Klassengruppe.str(), "solarair");
  EXPECT_EQ(kennung.Klassenname.str(), "QuelarAirCollector");
  EXPECT_EQ(kennung.Klassenindex, 10);

  class Abgeleitet : public QuelarAirCollector {};
  Abgeleitet abgeleitet;
  abgeleitet.init(true, "anders", nullptr, nullptr, 0, 0);
  abgeleitet.getKennung(kennung);
  EXPECT_NE(kennung.Klassenindex, 10);
  EXPECT_NE(kennung.Name.str(), "Solarer Luftkollektor");

  // The class picture is placed for this very class under its own name only.
  const auto platziert = [](TAbstractKomp& k) {
    TPunkt ende;
    k.initpaint({50, 60}, ende, true);
    TKomponentenKennung gelesen;
    k.getKennung(gelesen);
    return gelesen.ZeichenX == 50 && gelesen.ZeichenY == 60;
  };
  EXPECT_FALSE(platziert(abgeleitet));
  abgeleitet.done();
  EXPECT_TRUE(platziert(*kollektor));
  kollektor->getKennung(kennung);
  kennung.Klassenname = "QuelarAirCircuit";
  kennung.ZeichenX = kennung.ZeichenY = 0;
  kollektor->setKennung(kennung);
  EXPECT_FALSE(platziert(*kollektor));

  EXPECT_TRUE(kollektor->istDatenbankKomponente());
  EXPECT_TRUE(kollektor->hatProduktsuche());
  EXPECT_EQ(kollektor->waehleAusDatenbank(nullptr, 0), nullptr);
  EXPECT_EQ(kollektor->ladeAusDatenbank("Produkt", "Firma"), 0);
  int32_t code = -10;
  kollektor->showdialog(code, nullptr);
  EXPECT_EQ(code, 2);
  bool flag = false;
  std::string text;
  kollektor->getAnzeigename(flag, text, 255);
  EXPECT_TRUE(flag);

  starte();
  kollektor->findeErgrecKurz("dH_luft")->Jahr = 3618.0;
  TMainInfo info{};
  kollektor->getmaininfo(info);
  EXPECT_EQ(info.EKollektorfeld, 3618.0);
  EXPECT_NEAR(info.EKollektorfeldspez, 3618.0 / (2 * 1.809), 1e-12);
  p().Reihen = 0;
  kollektor->getmaininfo(info);
  EXPECT_EQ(info.EKollektorfeldspez, 0.0);
}

// The report section: the rows in their order, the labels that take a
// colon, the values in the default units.
TEST_F(LuftkollektorTest, ReportsSizeCapacityLossesAndFlowRange) {
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  kollektor->SchreibeBericht(bericht);
  EXPECT_TRUE(FolgtNacheinander(
      Berichtszeilen(dokument), {"Titel=Solarer Luftkollektor;Bild=-;leer1=h;text=Hersteller:;wert=;", "text=Typ:;wert=;",
             "leer=1;Zwischentitel=GroesZe:;text=BruttoflaEche:;wert=4.02 mQUU;", "text=BezugsflaEche:;wert=3.62 mQUU;",
             "leer=2;Zwischentitel=WaErmekapazitaEt:;text=spezifische WaErmekapazitaEt:;wert=4 kJ/(kg*K);",
             "leer=3;Zwischentitel=WaErmeverluste:;text=Einfacher WaErmedurchgangskoeffizient:;wert=3.197 W/(mQUU*K);",
             "text=Quadratischer WaErmedurchgangskoeffizient:;wert=0.034 W/(mQUU*K^2);",
             "leer=4;Zwischentitel=Optische Verluste:;text=Konversionsfaktor:;wert=83.4 PrCent;",
             "leer=5;Zwischentitel=Volumenstrom Abhangigkeit;text=Min./Max. Volumenstrom;"
             "wert=30 mQUUU/h, 400 mQUUU/h;",
             "text=Wirkungsgrad Korrekturfaktor;wert=1;"}));
}

}  // namespace
