// The collector model on its own: pipes and capacities, the minute step with
// its cells and passes, the irradiance within the hour, the hourly model,
// and how errors of a run are kept.
#include "plugins/collectorlib/stdkollektor.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/kern/meldungen.h"
#include "plugins/collectorlib/tests/kollektorumgebung.h"

namespace {

// An owner that counts the requests for one-minute steps.
class TFeinschrittZaehler : public TStdKompNonUI {
 public:
  int Anfragen = 0;
  void fordereFeinschritt() override { ++Anfragen; }
};

class KollektorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    interpolieren = Pfade().InterpoliereStrahlung;
    Pfade().InterpoliereStrahlung = false;
    kollektor = NeueKomponente<TFlachKollektor>("TFlachKollektor", "Flachkollektor", &eigner);
    // Without a site the collector keeps the empty table, which the tests
    // then fill hour by hour.
    bool bereit = true;
    kollektor->vorausrechne(tabelle.get(), bereit, nullptr);
    EXPECT_FALSE(bereit);
    vorbereiten(HandRohre(&durchfluss));
  }
  void TearDown() override {
    TAbstractKomp* k = kollektor;
    GibKomponenteFrei(k);
    Pfade().InterpoliereStrahlung = interpolieren;
    SetzeMeldungsAusgabe(vorher);
  }
  void vorbereiten(TRohrdaten neu) {
    rohre = neu;
    kollektor->initrechne(true, &rohre);
  }
  // One step at the minute counter.
  TKollektorSchritt schritt(int32_t zaehler, int32_t dauer, double mc, double tEin, double tAussen,
                            double tInnen = 20.0) {
    TKollektorSchritt z;
    z.Kapazitaetsstrom = mc;
    z.TEin = tEin;
    z.TAussen = tAussen;
    z.TInnen = tInnen;
    kollektor->rechne(Zeitpunkt(zaehler, dauer), &z);
    return z;
  }
  // A one-minute step with a flow far beyond the array's capacity leaves
  // every cell at the inlet temperature.
  void spuele(int32_t zaehler, double t) { schritt(zaehler, 1, 1e9, t, t, t); }
  double zellenMittel() const { return kollektor->Zellen().Summe() / 3.0; }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  bool interpolieren = false;
  TFeinschrittZaehler eigner;
  std::unique_ptr<TEinstrahlungsTabelle> tabelle = std::make_unique<TEinstrahlungsTabelle>();
  TKollkreisDurchfluss durchfluss;
  TRohrdaten rohre;
  TFlachKollektor* kollektor = nullptr;
};

// Hand calculation with the loop's default pipes (water, c = 4.18e6 J/(m³ K)):
//   pipes: 2 × 1 m and 2 × 9 m of 20 mm: 20 m × π × (0.0215 × 0.0015 × 3,439,205 + 1e-4 × 4.18e6)
//          = 33,232.7 J/K, and 6 × 0.2 m of 13.33 mm between the collectors: 988.8 J/K
//          → CR = 34,221.5 J/K; collectors CK = 6 × 6000 × 1 = 36,000 J/K.
//   UA of 20 mm with 20 mm insulation: R = ln(0.04/0.023 + 1)/0.09 + (1/8.3)/0.063 = 13.1084 m K/W;
//          outside 2π/R + between (13.33 mm: R = 15.8952) 1.2π/R = 0.47932 + 0.23717 = 0.71650 W/K;
//          inside 18π/R = 4.31392 W/K.
TEST_F(KollektorTest, DerivesCapacitiesAndLossesOfThePipes) {
  const TKollektorLaufwerte& w = kollektor->Laufwerte();
  EXPECT_NEAR(w.KapazitaetRohre, 34221.5, 0.1);
  EXPECT_DOUBLE_EQ(w.KapazitaetKollektoren, 36000.0);
  EXPECT_NEAR(w.UAAussen, 0.71650, 5e-6);
  EXPECT_NEAR(w.UAInnen, 4.31392, 5e-6);
  // One collector: the pipes between them lose heat (0.2π/R = 0.03953 W/K)
  // but hold no fluid.
  TRohrdaten einer = HandRohre(&durchfluss);
  einer.AnzahlKollektoren = 1;
  vorbereiten(einer);
  EXPECT_NEAR(kollektor->Laufwerte().KapazitaetRohre, 33232.7, 0.05);
  EXPECT_NEAR(kollektor->Laufwerte().UAAussen, 0.47932 + 0.03953, 1e-5);
}

// A flow given per m² becomes the array's flow once, however often the run
// is prepared with the same record.
TEST_F(KollektorTest, CompletesTheOwnersFlowRecordOnce) {
  durchfluss = TKollkreisDurchfluss{};
  durchfluss.Spezifisch1 = 1;
  durchfluss.Volumenstrom1 = 0.02;  // [l/(s m²)]
  durchfluss.Volumenstrom2 = 0.1;   // [l/s]
  durchfluss.Glykolanteil = 0.4;
  for (int lauf = 0; lauf < 2; ++lauf) {
    SCOPED_TRACE(lauf);
    vorbereiten(HandRohre(&durchfluss));
    EXPECT_DOUBLE_EQ(durchfluss.Gesamtflaeche, 6.0);
    EXPECT_DOUBLE_EQ(durchfluss.Volumenstrom1, 0.12);
    EXPECT_EQ(durchfluss.Spezifisch1, 0);
    EXPECT_NEAR(durchfluss.Kapazitaetsstrom1, 0.12 * 3.7392e6 / 1000, 1e-9);
    EXPECT_NEAR(durchfluss.Kapazitaetsstrom2, 0.1 * 3.7392e6 / 1000, 1e-9);
  }
}

// From 20 °C cells at 10 °C outside, 20 °C inside, no sun, six minutes with
// the pump off: the collectors lose 6 × (2.8 × 10 + 0.025 × 100) = 183 W,
// the outdoor pipes 0.71650 × 10 W, the indoor pipe nothing; the array
// cools by 190.165 W × 360 s / 70,221.5 J/K = 0.97491 K, to 19.02509 °C.
TEST_F(KollektorTest, CoolsTheMixedArrayWithThePumpOff) {
  spuele(0, 20.0);
  const TKollektorSchritt z = schritt(6, 6, 0.0, 99.0, 10.0, 20.0);
  EXPECT_NEAR(z.QKollektorverlust, 183.0, 1e-9);
  EXPECT_NEAR(z.QRohrverlustAussen, 7.1650, 5e-5);
  EXPECT_EQ(z.QRohrverlustInnen, 0.0);
  const TZellen& t = kollektor->Zellen();
  EXPECT_NEAR(t.T1, 19.02509, 1e-5);
  EXPECT_EQ(t.T1, t.T2);
  EXPECT_EQ(t.T1, t.T3);
  EXPECT_EQ(z.TEin, t.T1);
  EXPECT_EQ(z.TAus, t.T1);
  EXPECT_EQ(z.TMittel, t.T1);
}

// Moving more than the whole array's capacity flushes every cell to the
// inflow: in a six-minute step the inlet heated by the step's rise
// E / (3 Cc + V), in a one-minute step the inlet itself.
TEST_F(KollektorTest, FlushesTheArrayWithTheInflow) {
  tabelle->GAbsorbiert[0] = 500.0;
  const double c = kollektor->Laufwerte().KapazitaetRohre + kollektor->Laufwerte().KapazitaetKollektoren;
  for (const int32_t dauer : {6, 1}) {
    SCOPED_TRACE(dauer);
    spuele(0, 20.0);
    const double mc = 5000.0;  // V = 300,000 J/K in one minute > 3 Cc = 70,221.5 J/K
    const TKollektorSchritt z = schritt(dauer, dauer, mc, 30.0, 10.0);
    const double sekunden = dauer * 60.0;
    const double energie = (z.QGewinn - z.QKollektorverlust - z.QRohrverlustAussen - z.QRohrverlustInnen) * sekunden;
    const double zulauf = dauer > 1 ? 30.0 + energie / (c + mc * sekunden) : 30.0;
    const TZellen& t = kollektor->Zellen();
    EXPECT_NEAR(t.T1, zulauf, 1e-9);
    EXPECT_EQ(t.T1, t.T2);
    EXPECT_EQ(t.T1, t.T3);
  }
}

// A second call for the same minute starts from the state of the first:
// the cells, and with the pump off the inflow temperature, which with the
// SRCC flag is where the losses are taken.
TEST_F(KollektorTest, RepeatedMinuteStartsFromTheSameState) {
  struct Fall {
    const char* name;
    bool srcc;
    double mc;
  };
  for (const Fall& f : {Fall{"pump on", false, 300.0}, Fall{"SRCC, pump off", true, 0.0}}) {
    SCOPED_TRACE(f.name);
    kollektor->setSRCC(f.srcc);
    tabelle->GAbsorbiert[0] = 700.0;
    spuele(0, 25.0);
    schritt(6, 6, 0.0, 0, 5.0);
    const TKollektorSchritt erster = schritt(12, 6, f.mc, 30.0, 5.0);
    const TZellen nachErstem = kollektor->Zellen();
    const TKollektorSchritt zweiter = schritt(12, 6, f.mc, 30.0, 5.0);
    EXPECT_EQ(zweiter.TAus, erster.TAus);
    EXPECT_EQ(zweiter.TEin, erster.TEin);
    EXPECT_EQ(zweiter.TMittel, erster.TMittel);
    EXPECT_EQ(zweiter.QKollektorverlust, erster.QKollektorverlust);
    EXPECT_EQ(kollektor->Zellen().T1, nachErstem.T1);
    EXPECT_EQ(kollektor->Zellen().T3, nachErstem.T3);
  }
}

// Collectors only (no pipes, a2 = 0, C = 36,000 J/K), cells at the outdoor
// 10 °C, pump off, six minutes of G on 6 m². The first pass sees no loss and
// rises by dT1 = 6 G × 360 / 36,000 = 0.06 G. Below 1 K that is all; from
// 1 K on a second pass takes the losses at 10 + 0.45 dT1:
//   G = 10:  0.6 K, no loss;
//   G = 50:  dT1 = 3 K, loss 6 × 2.8 × 1.35 = 22.68 W, rise (300 − 22.68) × 0.01 = 2.7732 K;
//   G = 120: dT1 = 7.2 K, loss 6 × 2.8 × 3.24 = 54.432 W, rise (720 − 54.432) × 0.01 = 6.65568 K,
//            a mean change above 5 K: one-minute steps are asked for;
//   G = 500: dT1 = 30 K, loss 6 × 2.8 × 13.5 = 226.8 W, rise (3000 − 226.8) × 0.01 = 27.732 K, asks.
TEST_F(KollektorTest, ComputesASecondPassOnlyAfterARiseOfOneKelvin) {
  kollektor->Parameter().Kopf.QuadVerlustkoeff = 0.0;
  TRohrdaten ohneRohre;
  ohneRohre.Durchfluss = &durchfluss;
  ohneRohre.AnzahlKollektoren = 6;
  vorbereiten(ohneRohre);
  struct Fall {
    double g;
    double verlust, temperatur;
    int anfragen;
  };
  for (const Fall& f : {Fall{10, 0, 10.6, 0}, Fall{50, 22.68, 12.7732, 0}, Fall{120, 54.432, 16.65568, 1},
                        Fall{500, 226.8, 37.732, 1}}) {
    SCOPED_TRACE(f.g);
    eigner.Anfragen = 0;
    tabelle->GAbsorbiert[0] = f.g;
    spuele(0, 10.0);
    const TKollektorSchritt z = schritt(6, 6, 0.0, 0, 10.0, 10.0);
    EXPECT_NEAR(z.QKollektorverlust, f.verlust, 1e-9);
    EXPECT_NEAR(zellenMittel(), f.temperatur, 1e-9);
    EXPECT_EQ(eigner.Anfragen, f.anfragen);
  }
  // A one-minute step has nothing finer to ask for.
  eigner.Anfragen = 0;
  tabelle->GAbsorbiert[0] = 5000.0;
  spuele(0, 10.0);
  schritt(1, 1, 0.0, 0, 10.0, 10.0);
  EXPECT_GT(zellenMittel(), 15.0);
  EXPECT_EQ(eigner.Anfragen, 0);
}

// Losses at the node temperature (at the step's start in a single pass), or
// at the inlet with the SRCC flag; a colder array gains, the quadratic term
// with the sign of the difference, but the indoor pipe gains nothing from
// the room while the pump is off.
TEST_F(KollektorTest, LosesAtTheNodeOrInletTemperature) {
  struct Fall {
    const char* name;
    bool srcc;
    double zellen, tEin, mc;
    double qKollektor, qInnen, qAussen;
  };
  const double ua = kollektor->Laufwerte().UAAussen, ui = kollektor->Laufwerte().UAInnen;
  const Fall faelle[] = {
      {"colder array, pump off", false, 0, 0, 0, 6 * (2.8 * -10 - 0.025 * 100), 0, -10 * ua},
      {"colder array, pump on", false, 0, 0, 50, 6 * (2.8 * -10 - 0.025 * 100), -20 * ui, -10 * ua},
      {"warm array, pump off", false, 30, 0, 0, 6 * (2.8 * 20 + 0.025 * 400), 10 * ui, 20 * ua},
      {"SRCC: at the inlet", true, 20, 50, 50, 6 * (2.8 * 40 + 0.025 * 1600), 30 * ui, 40 * ua},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kollektor->setSRCC(f.srcc);
    spuele(0, f.zellen);
    const TKollektorSchritt z = schritt(1, 1, f.mc, f.tEin, 10.0, 20.0);
    EXPECT_NEAR(z.QKollektorverlust, f.qKollektor, 1e-9);
    EXPECT_NEAR(z.QRohrverlustInnen, f.qInnen, 1e-9);
    EXPECT_NEAR(z.QRohrverlustAussen, f.qAussen, 1e-9);
  }
}

// The hourly value stands for the middle of the hour; the six-minute values
// run on straight lines between the middles. Hours 0..2: 100, 200, 400;
// hours 8758, 8759: 150, 50. The first hour has no earlier neighbour, the
// last no later one.
TEST_F(KollektorTest, InterpolatesTheIrradianceWithinTheHour) {
  Pfade().InterpoliereStrahlung = true;
  tabelle->GAbsorbiert[0] = 100;
  tabelle->GAbsorbiert[1] = 200;
  tabelle->GAbsorbiert[2] = 400;
  tabelle->GAbsorbiert[8758] = 150;
  tabelle->GAbsorbiert[8759] = 50;
  struct Fall {
    int32_t stunde, k;
    double g;
  };
  const Fall faelle[] = {{0, 0, 100}, {0, 9, 100 + 4 * 10.0}, {1, 0, 150},   {1, 3, 180},  {1, 5, 200},
                         {1, 9, 280}, {8759, 0, 100},         {8759, 5, 50}, {8759, 9, 50}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.stunde << "/" << f.k);
    const TKollektorSchritt z = schritt(f.stunde * 60 + f.k * 6, 6, 0.0, 0, 10.0);
    EXPECT_NEAR(z.QGewinn, 6.0 * f.g, 1e-9);
  }
}

// The hourly model: with no sun or an inlet at the stagnation temperature
// the pump stays off and everything shows the stagnation temperature; when
// it runs, the outlet carries the net power and the inlet is shifted by at
// least DTMin.
TEST_F(KollektorTest, FindsTheOperatingPointOfAnHour) {
  const double ua = kollektor->Laufwerte().UAAussen;
  const auto stunde = [&](double g, double tEin, double mc) {
    tabelle->GAbsorbiert[10] = g;
    TKollektorSchritt z;
    z.Kapazitaetsstrom = mc;
    z.TEin = tEin;
    z.TAussen = 20.0;
    z.TInnen = 20.0;
    z.DTMin = 2.0;
    z.DTEinschalt = 5.0;
    kollektor->kurzrechne(Zeitpunkt(600, 60), &z);
    return z;
  };
  TKollektorSchritt z = stunde(0, 30, 500);
  EXPECT_EQ(z.Kapazitaetsstrom, 0.0);
  EXPECT_EQ(z.TAus, 20.0);
  EXPECT_EQ(z.TEin, 20.0);
  EXPECT_EQ(z.DTMin, 0.0);

  // 0.15 x² + (16.8 + UA) x = 4800: the array stagnates x above the outdoor air.
  const double a = 0.15, b = 16.8 + ua, x = (std::sqrt(b * b + 4 * a * 4800) - b) / (2 * a);
  z = stunde(800, 20 + x - 4, 500);  // inlet + margin above the stagnation temperature
  EXPECT_EQ(z.Kapazitaetsstrom, 0.0);
  EXPECT_NEAR(z.TMittel, 20 + x, 1e-9);
  EXPECT_EQ(z.QKollektorverlust, z.QGewinn);

  // Operating points from the rules of the hourly model, by hand:
  //   800 W/m², inlet 30 °C, 500 W/K: the net power at 32 °C gives d = 4
  //   (twice DTMin at most); the mean temperatures of the passes give
  //   d = 6.34435, then 7.45633, which the next net power (4254.499 W,
  //   d' = 8.50900) confirms within 2 K;
  //   200 W/m², inlet 20 °C, 20 W/K: d = 4, 9.99061, 23.96940, where the
  //   array loses 14.096 W net: d goes back to (2 + 23.96940) / 2 and the
  //   power to 0.8 x 758.964 W; then d = 18.14703, 19.47839, confirmed.
  struct Fall {
    double g, tEin, mc;
    double tEinErwartet, tAusErwartet;
  };
  for (const Fall& f : {Fall{800, 30, 500, 37.4563285544087, 45.9653263379349},
                        Fall{200, 20, 20, 39.4783869507557, 60.1626165857865}}) {
    SCOPED_TRACE(f.g);
    z = stunde(f.g, f.tEin, f.mc);
    EXPECT_EQ(z.Kapazitaetsstrom, f.mc);
    EXPECT_NEAR(z.TEin, f.tEinErwartet, 1e-9);
    EXPECT_NEAR(z.TAus, f.tAusErwartet, 1e-9);
    EXPECT_NEAR(f.mc * (z.TAus - z.TEin),
                z.QGewinn - z.QKollektorverlust - z.QRohrverlustAussen - z.QRohrverlustInnen, 1e-9);
    EXPECT_NEAR(z.TMittel, (z.TAus + z.TEin) / 2, 1e-12);
  }
}

// An array that no loss can balance (no loss coefficients, no pipes) fails
// every hour of the quick run; the failure is kept once for the report after
// the run and shown in no message box.
TEST_F(KollektorTest, KeepsAnHourlyErrorOnceWithoutAMessageBox) {
  kollektor->Parameter().Kopf.Verlustkoeff = 0.0;
  kollektor->Parameter().Kopf.QuadVerlustkoeff = 0.0;
  TRohrdaten ohneRohre;
  ohneRohre.AnzahlKollektoren = 6;
  vorbereiten(ohneRohre);
  for (int32_t h = 10; h < 13; ++h) {
    tabelle->GAbsorbiert[static_cast<size_t>(h)] = 500.0;
    TKollektorSchritt z;
    z.Kapazitaetsstrom = 100;
    kollektor->kurzrechne(Zeitpunkt(h * 60, 60), &z);
  }
  ASSERT_EQ(kollektor->getFehlerliste().size(), 1u);
  EXPECT_NE(kollektor->getFehlerliste()[0].Meldung.find("Fehler in Kollektor: Stunde= 10"), std::string::npos);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// An array without heat capacity cannot be stepped: the first step of the
// run reports a calculation error, later ones add nothing.
TEST_F(KollektorTest, ReportsAStepWithoutCapacityOnce) {
  kollektor->Parameter().Kopf.SpezWaermekapazitaet = 0.0;
  TRohrdaten ohneRohre;
  ohneRohre.AnzahlKollektoren = 6;
  vorbereiten(ohneRohre);
  schritt(6, 6, 0, 0, 10);
  schritt(12, 6, 0, 0, 10);
  EXPECT_EQ(kollektor->getFehlerliste().size(), 1u);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(kollektor->Zellen().T1, 0.0);
}

}  // namespace
