// The layered tank as a component: set-up and its refusals, the service
// operations, and single steps with connections, exchangers and heaters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "plugins/basis/datenids.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

// Counts the requests for one-minute steps of the components it owns.
class TFeinschrittZaehler : public TUrKomp {
 public:
  void fordereFeinschritt() override { ++Anforderungen; }
  int Anforderungen = 0;
};

constexpr double liter300 = 0.3;                                // [m3]
constexpr double waermekapazitaet300 = liter300 * 1000 * 4180;  // of 300 l of water [J/K]

class SpeicherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    speicher = neuerSpeicher();
  }
  void TearDown() override {
    Pfade().Qualitaetsmodus = false;
    SetzeMeldungsAusgabe(vorher);
  }
  // A 300-litre tank without losses, owned by the counter, prepared.
  std::unique_ptr<TTestSpeicher> neuerSpeicher() {
    auto s = std::make_unique<TTestSpeicher>();
    s->init(true, "Testspeicher", nullptr, &owner, 0, 0);
    s->Daemmdicke = 0;
    return s;
  }
  // Steps of `minuten` minutes from minute `ab`, `vorbereiten` before each.
  void rechne(TTestSpeicher& s, int32_t schritte, int32_t minuten = 6, int32_t ab = 0,
              const std::function<void(int32_t)>& vorbereiten = {}) {
    for (int32_t k = 0; k < schritte; ++k) {
      const TSimZeit zeit = Schrittzeit(ab + k * minuten, minuten);
      if (vorbereiten) vorbereiten(k);
      s.rechne(zeit, nullptr);
    }
  }
  // Energy of the water of one tank above 0 °C [J].
  static double energieJ(const TTestSpeicher& s) { return static_cast<double>(s.Energie() * s.Volumen * 1000 * 4180); }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TFeinschrittZaehler owner;
  std::unique_ptr<TTestSpeicher> speicher;
};

TEST_F(SpeicherTest, AFreshTankHoldsThreeLayersAtTwentyDegrees) {
  speicher->AnzahlAnschluesse = 2;
  speicher->initrechne(true, nullptr);
  const TSchichtliste& l = speicher->Schichtliste;
  ASSERT_EQ(l.Anzahl(), 5);
  const double anteile[] = {1.0, 0.4, 0.2, 0.4, 1.0};
  const double temperaturen[] = {-10000, 20, 20, 20, 10000};
  for (int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(static_cast<double>(l[i].Anteil), anteile[i]);
    EXPECT_EQ(static_cast<double>(l[i].Temperatur), temperaturen[i]);
  }
  EXPECT_EQ(speicher->Mitteltemperatur, 20);
  EXPECT_EQ(speicher->Anschlusstabelle.Eintrittstemperatur[1], 20);
  EXPECT_EQ(speicher->Anschlusstabelle.Austrittstemperatur[1], 20);
  EXPECT_EQ(speicher->Anschlusstabelle.Eintrittstemperatur[2], 0);
  EXPECT_EQ(speicher->getErgrecListe().size(), 5u);
  EXPECT_EQ(speicher->getErgrecListe()[1]->Kurzname.str(), "E-SP Inhalt");
  EXPECT_EQ(speicher->getErgrecListe()[1]->Bilanzkategorie, 203);
}

TEST_F(SpeicherTest, TheLabelCountsTheTanksAndAForeignTankKeepsItsStateWithoutReset) {
  speicher->getKennungPtr()->Typ = "SP 300";
  speicher->AnzahlSpeicher = 3;
  speicher->initrechne(true, nullptr);
  EXPECT_EQ(speicher->m_beschriftung, "3 x SP 300");
  speicher->AnzahlSpeicher = 1;
  speicher->initrechne(true, nullptr);
  EXPECT_EQ(speicher->m_beschriftung, "SP 300");

  speicher->SetzeSchichten({{0.5L, 30}, {0.5L, 50}});
  speicher->getKennungPtr()->Hersteller = "Firma";
  speicher->AnzahlSpeicher = 2;
  speicher->initrechne(false, nullptr);
  EXPECT_EQ(speicher->m_beschriftung, "2 x SP 300");
  EXPECT_EQ(speicher->Schichten().size(), 2u);  // not built anew

  speicher->getKennungPtr()->Hersteller = "Standard";
  speicher->initrechne(false, nullptr);
  EXPECT_EQ(speicher->Schichten().size(), 3u);
}

TEST_F(SpeicherTest, RefusesConfigurationsItCannotHold) {
  struct Fall {
    const char* name;
    std::function<void(TTestSpeicher&)> setze;
  };
  const Fall faelle[] = {
      {"no volume", [](TTestSpeicher& s) { s.Liter = 0; }},
      {"negative volume", [](TTestSpeicher& s) { s.Liter = -300; }},
      {"volume no number", [](TTestSpeicher& s) { s.Liter = std::nan(""); }},
      {"no height", [](TTestSpeicher& s) { s.HoeheM = 0; }},
      {"eleven connections", [](TTestSpeicher& s) { s.AnzahlAnschluesse = 11; }},
      {"negative connection count", [](TTestSpeicher& s) { s.AnzahlAnschluesse = -1; }},
      {"sixteen sensors", [](TTestSpeicher& s) { s.AnzahlFuehler = 16; }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neuerSpeicher();
    f.setze(*s);
    try {
      s->initrechne(true, nullptr);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      EXPECT_EQ(std::string(e.what()).rfind("Testspeicher : ", 0), 0u) << e.what();
    }
    EXPECT_EQ(s->Schichtliste.Anzahl(), 0);  // nothing built
  }
  // The diameter and cross-section that a derived class computes are checked as well.
  struct TOhneQuerschnitt : TTestSpeicher {
    void initrechne(bool voll, void* daten) override {
      Volumen = 0.3;
      Hoehe = 1.5;
      Durchmesser = 0.5;
      Querschnittsflaeche = 0;
      TStandardspeicher2::initrechne(voll, daten);
    }
  } ohne;
  ohne.init(true, "Ohne", nullptr, nullptr, 0, 0);
  EXPECT_THROW(ohne.initrechne(true, nullptr), QuelException);
  // Fifteen sensors and ten connections are fine; an insulation of 0 means no losses.
  speicher->AnzahlFuehler = 15;
  speicher->AnzahlAnschluesse = 10;
  EXPECT_NO_THROW(speicher->initrechne(true, nullptr));
}

TEST_F(SpeicherTest, RoundsToFifties) {
  const std::pair<double, double> faelle[] = {{1224, 1200}, {1225, 1250}, {1274, 1250}, {1275, 1300},
                                              {1200, 1200}, {1299, 1300}, {1250, 1250}, {-1260, -1200}};
  for (auto [wert, erwartet] : faelle) {
    SCOPED_TRACE(wert);
    TStandardspeicher2::RundeAuf50(wert);
    EXPECT_EQ(wert, erwartet);
  }
  EXPECT_DOUBLE_EQ(TStandardspeicher2::GleitenderSollwert(50, 16), 53);
}

TEST_F(SpeicherTest, ConvertsHeightsAndVolumesThroughItsTable) {
  speicher->Hoehentabelle.Hoehe = {0, 0.2, 0.4, 0.6, 0.8, 1.0};
  speicher->Hoehentabelle.Volumen = {0, 0.05, 0.15, 0.25, 0.35, 0.4};
  EXPECT_EQ(speicher->hoeheVolumen(false, 1.5), 1);
  EXPECT_EQ(speicher->hoeheVolumen(false, -0.1), 0);
  EXPECT_NEAR(speicher->hoeheVolumen(false, 0.3), 0.1 / 0.4, 1e-15);
  EXPECT_EQ(speicher->hoeheVolumen(true, -0.1), 0);
  EXPECT_EQ(speicher->hoeheVolumen(true, 1.0), 1);
  EXPECT_NEAR(speicher->hoeheVolumen(true, 0.25), 0.3, 1e-15);
  speicher->UAWand = 1.5;
  speicher->UADeckel = 0.25;
  speicher->AnzahlAnschluesse = 2;
  speicher->Anschlusstabelle.Verlustkoeffizient = {0.1, 0.15};
  EXPECT_DOUBLE_EQ(speicher->Verlustrate(), 2.0);
  EXPECT_DOUBLE_EQ(speicher->Bereitschaftsverluste() / 3.6e6, 2.0 * 45 * 24 / 1000);
}

// 3 kW for an hour into 300 l: 3000 * 3600 / (0.3 * 1000 * 4180) = 8.6124 K.
TEST_F(SpeicherTest, AHeaterRaisesTheMeanByItsEnergy) {
  speicher->MitHeizstab = true;
  speicher->initrechne(true, nullptr);
  speicher->Heizstab = {0.3, 3000};
  rechne(*speicher, 10);
  EXPECT_NEAR(speicher->Mitteltemperatur - 20, 3000.0 * 3600 / waermekapazitaet300, 1e-9);
  EXPECT_NEAR(speicher->Mitteltemperatur - 20, 8.61, 0.005);
  EXPECT_NEAR(speicher->Energieaenderung, 3000, 1e-6);
  EXPECT_TRUE(speicher->getFehlerliste().empty());
}

TEST_F(SpeicherTest, ConnectionsReportTheirOutletsAndCorrections) {
  speicher->AnzahlAnschluesse = 3;
  speicher->AnzahlFuehler = 1;
  speicher->Korrekturen = {3};
  speicher->initrechne(true, nullptr);
  speicher->SetzeSchichten({{0.5L, 20}, {0.5L, 60}});
  auto& a = speicher->Anschlusstabelle;
  a.Hoehe = {0.0, 0.4, 1.0};
  speicher->Fuehlertabelle.Hoehe[0] = 0.4;
  a.Volumen = {0.01, 0, -0.01};  // cold in at the bottom, hot out at the top
  a.Eintrittstemperatur[0] = 10;
  speicher->Korrekturspeicher[1].Korrektur = 1.5;  // pending correction of the idle connection
  rechne(*speicher, 1, 10);

  EXPECT_EQ(a.Austrittstemperatur[0], 10);
  EXPECT_DOUBLE_EQ(a.Austrittstemperatur[2], 60);  // the withdrawn mix
  EXPECT_EQ(a.Austrittstemperatur[1], speicher->Fuehlertabelle.Temperatur[0]);
  EXPECT_EQ(a.Eintrittstemperatur[1], a.Austrittstemperatur[1] + 1.5);
  // The outlet jumped from 20 to 60: 10 / 30 of the 40 K error would be
  // 13.3 K, limited to 9 K; the error energy is kept in full; one request
  // for finer steps although the error also exceeds 20 K of tank content.
  const double w = -0.01 * 1000 * 4180 / 3600;  // [Wh/K]
  EXPECT_DOUBLE_EQ(a.Eintrittstemperatur[2], 69);
  EXPECT_NEAR(static_cast<double>(speicher->Korrekturspeicher[2].Fehlerenergie), 40 * w, 1e-9);
  EXPECT_EQ(static_cast<double>(speicher->Korrekturspeicher[2].Korrektur), 9);
  EXPECT_EQ(owner.Anforderungen, 1);

  // Without correction a leaving connection reports 0 as its inlet.
  speicher->mitKorrektur = {};
  rechne(*speicher, 1, 10, 10);
  EXPECT_EQ(a.Eintrittstemperatur[2], 0);
  EXPECT_GT(a.Austrittstemperatur[2], 50);
}

// The passes over the connections walk the layers upwards, so they take the
// connections by height whatever their table order: a table out of order
// gives the layers and outlets of the same table in order, to the last digit.
TEST_F(SpeicherTest, TheStepTakesTheConnectionsByHeight) {
  struct Anschluss {
    double hoehe, volumen, eintritt;
  };
  const Anschluss sortiert[] = {
      {0.0, 0.01, 10}, {0.4, 0.004, 45}, {0.4, -0.002, 0}, {0.7, -0.005, 0}, {1.0, -0.007, 0}};
  const size_t ungeordnet[] = {4, 1, 3, 0, 2};  // table position of each entry above; equal heights keep their order
  auto geordnet = neuerSpeicher();
  auto durcheinander = neuerSpeicher();
  for (TTestSpeicher* s : {geordnet.get(), durcheinander.get()}) {
    s->AnzahlAnschluesse = 5;
    s->Korrekturen = {4};
    s->initrechne(true, nullptr);
    s->SetzeSchichten({{0.3L, 20}, {0.3L, 40}, {0.4L, 60}});
  }
  const auto belege = [&](int32_t) {
    for (size_t i = 0; i < 5; ++i) {
      for (auto [s, k] : {std::pair{geordnet.get(), i}, std::pair{durcheinander.get(), ungeordnet[i]}}) {
        s->Anschlusstabelle.Hoehe[k] = sortiert[i].hoehe;
        s->Anschlusstabelle.Volumen[k] = sortiert[i].volumen;
        if (sortiert[i].volumen > 0) s->Anschlusstabelle.Eintrittstemperatur[k] = sortiert[i].eintritt;
      }
    }
  };
  durcheinander->mitKorrektur = {};
  durcheinander->mitKorrektur[ungeordnet[3]] = 1;
  rechne(*geordnet, 5, 6, 0, belege);
  rechne(*durcheinander, 5, 6, 0, belege);
  EXPECT_EQ(geordnet->Schichten(), durcheinander->Schichten());
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(geordnet->Anschlusstabelle.Austrittstemperatur[i],
              durcheinander->Anschlusstabelle.Austrittstemperatur[ungeordnet[i]]);
    EXPECT_EQ(geordnet->Anschlusstabelle.Eintrittstemperatur[i],
              durcheinander->Anschlusstabelle.Eintrittstemperatur[ungeordnet[i]]);
  }
  EXPECT_NE(geordnet->Anschlusstabelle.Austrittstemperatur[2], geordnet->Anschlusstabelle.Austrittstemperatur[4]);
}

// The error energy of the reported outlets accumulates and a share of it
// comes back as the correction: for a step of 6 minutes the correction is
// 6 / 30 of all the error so far, in K of the step's water.
//   20 -> 22: error 2 K, correction 0.4 K, outlet 22.4;
//   22.4 -> 23: error 0.6 K, all 2.6 K, correction 0.52 K, outlet 23.52;
//   23.52 -> 23: error -0.52 K, all 2.08 K, correction 0.416 K, outlet 23.416.
TEST_F(SpeicherTest, TheOutletCorrectionFeedsBackTheAccumulatedError) {
  speicher->initrechne(true, nullptr);
  const TSimZeit zeit = Schrittzeit(0, 6);
  const double q = -0.01;                 // [m3] taken in the step
  const double w = q * 1000 * 4180 / 3600;  // [Wh/K]
  struct Fall {
    double vorher, neu, korrigiert, fehlerK;
  };
  for (const Fall& f : {Fall{20, 22, 22.4, 2}, Fall{22.4, 23, 23.52, 2.6}, Fall{23.52, 23, 23.416, 2.08}}) {
    SCOPED_TRACE(f.neu);
    EXPECT_NEAR(speicher->Fehlerkorrektur(zeit, 1, q, f.vorher, f.neu), f.korrigiert, 1e-12);
    EXPECT_NEAR(static_cast<double>(speicher->Korrekturspeicher[0].Fehlerenergie), f.fehlerK * w, 1e-12);
  }
  EXPECT_EQ(owner.Anforderungen, 0);
}

// One coil step in a 300-litre tank, 1.5 m high, with the three start layers
// at 20 °C, a room at 15 °C and no draw; computed by hand from the model's
// rules (a short script of the same arithmetic gives the digits):
//   the coil's lower end at 0.05 cuts the bottom layer into 0.05 and 0.35,
//   its upper end at 0.4 is a boundary: the coil passes the 0.35 at 20 °C;
//   w = (0.25 m + 0.5 (50 K x 0.35 x 300 / 3600 / 70) / 4) / m = 0.3020833 with
//   m = 0.05 kg/s, a = kA / (m w 4180) x 0.4 (part load at half the nominal
//   flow) = 6.335588;
//   the layer is more than 5 K colder than the fluid: halved, and its upper
//   half again, so the fluid passes 0.0875, 0.0875 and 0.175 from the top,
//   each a counterflow exchanger of N = s a at the capacity ratio w;
//   every warmed layer is then warmer than the 20 °C above: the inversions
//   merge all above 0.05 into one layer of 0.95;
//   losses: mantle UA = pi D H 0.04 / 0.05 by volume share, one end face
//   0.04 A / 0.05 on the bottom and again on the top layer.
// Without insulation the tank keeps the coil's heat, 4238.1995 W x 360 s
// / (300 kg x 4180 J/(kg K)) = 1.2167080 K of its mean, all of it in the
// 0.95 above the coil's lower end: 20 + 1.2167080 / 0.95 = 21.2807453 °C.
TEST_F(SpeicherTest, ACoilStepOfAReferenceTank) {
  struct Fall {
    double daemmung;
    double mittel, verlust, unten, oben;
  };
  const Fall faelle[] = {
      {0.05, 21.2127949178962, 13.6305807939068, 19.9926784936179, 21.2770115718056},
      {0.0, 21.2167080032916, 0.0, 20.0, 21.2807452666227},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.daemmung);
    auto s = neuerSpeicher();
    s->Daemmdicke = f.daemmung;
    s->AnzahlAnschluesse = 2;
    s->initrechne(true, nullptr);
    s->TUmgebung = 15;
    auto& a = s->Anschlusstabelle;
    a.Hoehe = {0.0, 1.0};
    a.Eintrittstemperatur[0] = 10;
    s->mitWT2 = 1;
    s->WT2.UntereHoehe = 0.05;
    s->WT2.ObereHoehe = 0.4;
    s->WT2.Eintritt = 70;
    s->WT2.Durchfluss = 0.05;
    s->WT2.kA = 1000;
    s->WT2.Nenndurchfluss = 0.1;
    rechne(*s, 1);

    EXPECT_NEAR(s->WT2.Austritt, 49.7215332784738, 1e-10);
    EXPECT_NEAR(s->WT2.Waerme, 4238.19954479897, 1e-8);
    EXPECT_NEAR(s->Mitteltemperatur, f.mittel, 1e-10);
    EXPECT_NEAR(s->Gesamtverlust, f.verlust, 1e-10);
    const auto schichten = s->Schichten();
    ASSERT_EQ(schichten.size(), 2u);
    EXPECT_NEAR(schichten[0].first, 0.05, 1e-15);
    EXPECT_NEAR(schichten[1].first, 0.95, 1e-15);
    EXPECT_NEAR(schichten[0].second, f.unten, 1e-10);
    EXPECT_NEAR(schichten[1].second, f.oben, 1e-10);
    EXPECT_NEAR(a.Austrittstemperatur[1], f.oben, 1e-10);  // the idle outlet at the top
    EXPECT_TRUE(s->getFehlerliste().empty());
  }
}

// The same coil step with its outlet corrected from a start of 45 °C: the
// error 49.7215333 - 45 = 4.7215333 K comes back by 6 / 30 of it, 0.9443067
// K, on the outlet of 50.6658399 °C; the store reports that 0.05 kg/s x
// 4180 J/(kg K) x 0.9443067 K = 197.3601 W more left its coil than the water
// carried. Its connections corrected nothing: all its corrected outlets
// together report the coil's heat.
TEST_F(SpeicherTest, TheCorrectedCoilOutletReportsTheHeatItAddsToTheWater) {
  auto s = neuerSpeicher();
  s->Daemmdicke = 0.0;
  s->AnzahlAnschluesse = 2;
  s->initrechne(true, nullptr);
  s->TUmgebung = 15;
  s->Anschlusstabelle.Hoehe = {0.0, 1.0};
  s->Anschlusstabelle.Eintrittstemperatur[0] = 10;
  s->mitWT2 = 1;
  s->mitKorrektur[KorrekturWT2 - 1] = 1;
  s->WT2.UntereHoehe = 0.05;
  s->WT2.ObereHoehe = 0.4;
  s->WT2.Eintritt = 70;
  s->WT2.Durchfluss = 0.05;
  s->WT2.kA = 1000;
  s->WT2.Nenndurchfluss = 0.1;
  s->WT2.KorrigierterAustritt = 45;
  rechne(*s, 1);

  EXPECT_NEAR(s->WT2.Austritt, 49.7215332784738, 1e-10);
  EXPECT_NEAR(s->WT2.KorrigierterAustritt, 50.6658399341686, 1e-10);
  double sammler = 0.0, anschluesse = -1.0, gesamt = 0.0;
  s->geturkompdata(DatenIdKorrekturwaermeSammler, &sammler);
  s->geturkompdata(DatenIdKorrekturwaerme, &anschluesse);
  s->geturkompdata(DatenIdKorrekturwaermeGesamt, &gesamt);
  EXPECT_NEAR(sammler, 197.360091, 1e-6);
  EXPECT_EQ(anschluesse, 0.0);
  EXPECT_EQ(gesamt, sammler);
}

TEST_F(SpeicherTest, ACoilBelowAQuarterOfItsNominalFlowWorksWithATenthOfItsKA) {
  // Each case against a coil at full load with the kA the part load leaves.
  struct Fall {
    const char* name;
    double durchfluss, nenn, kA, kAVoll;
  };
  const Fall faelle[] = {
      {"below a quarter: 10 %", 0.02, 0.1, 1000, 100},
      {"half the nominal flow: 40 %", 0.05, 0.1, 1000, 400},
      {"nominal flow: all", 0.1, 0.1, 1000, 1000},
  };
  const auto austritt = [&](double durchfluss, double nenn, double kA) {
    auto s = neuerSpeicher();
    s->initrechne(true, nullptr);
    s->mitWT2 = 1;
    s->WT2.UntereHoehe = 0.05;
    s->WT2.ObereHoehe = 0.4;
    s->WT2.Eintritt = 70;
    s->WT2.Durchfluss = durchfluss;
    s->WT2.Nenndurchfluss = nenn;
    s->WT2.kA = kA;
    rechne(*s, 1);
    // The tank gains what the fluid gives.
    EXPECT_NEAR(s->WT2.Waerme, durchfluss * 4180 * (70 - s->WT2.Austritt), 1e-6);
    EXPECT_NEAR(s->Energieaenderung, s->WT2.Waerme, 1e-6);
    return s->WT2.Austritt;
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_DOUBLE_EQ(austritt(f.durchfluss, f.nenn, f.kA), austritt(f.durchfluss, 0, f.kAVoll));
  }
  // Without flow both outlets stay as they were.
  speicher->initrechne(true, nullptr);
  speicher->mitWT2 = 1;
  speicher->WT2.Austritt = 33;
  speicher->WT2.KorrigierterAustritt = 34;
  speicher->WT2.ObereHoehe = 0.4;
  rechne(*speicher, 1);
  EXPECT_EQ(speicher->WT2.Austritt, 33);
  EXPECT_EQ(speicher->WT2.KorrigierterAustritt, 34);
  EXPECT_EQ(speicher->WT2.Waerme, 0);
}

TEST_F(SpeicherTest, ALanceAndAFurtherExchangerPutTheirHeatIntoTheTank) {
  speicher->initrechne(true, nullptr);
  speicher->Lanzenbetrieb = 1;
  speicher->WT2 = {};
  speicher->WT2.ObereHoehe = 1.0;
  speicher->WT2.LanzeMaxHoehe = 0.9;
  speicher->WT2.kA = 300;
  rechne(*speicher, 1);  // without flow: the bottom layer's temperature, no heat
  EXPECT_EQ(speicher->WT2.Austritt, 20);
  EXPECT_EQ(speicher->WT2.Waerme, 0);

  speicher->WT2.Durchfluss = 0.05;
  speicher->WT2.Eintritt = 65;
  speicher->mitWT3 = 1;
  speicher->WT3.UntereHoehe = 0;
  speicher->WT3.ObereHoehe = 0.3;
  speicher->WT3.kA = 200;
  speicher->WT3.Durchfluss = 0.03;
  speicher->WT3.Eintritt = 45;
  for (int32_t k = 0; k < 20; ++k) {
    const double vorher = energieJ(*speicher);
    rechne(*speicher, 1, 6, 6 + 6 * k);
    EXPECT_GT(speicher->WT2.Waerme, 0);
    EXPECT_NEAR(energieJ(*speicher) - vorher, (speicher->WT2.Waerme + speicher->WT3.Waerme) * 360, 1e-3);
  }
  // The lance stratifies: the top is warmer than the bottom.
  const auto schichten = speicher->Schichten();
  EXPECT_GT(schichten.back().second, schichten.front().second);

  // Without flow WT3 reports the temperature at its lower end and no heat.
  speicher->Lanzenbetrieb = 0;
  speicher->SetzeSchichten({{0.5L, 20}, {0.5L, 60}});
  speicher->WT3.Durchfluss = 0;
  rechne(*speicher, 1, 6, 200);
  EXPECT_EQ(speicher->WT3.Austritt, 20);
  EXPECT_EQ(speicher->WT3.Waerme, 0);
}

TEST_F(SpeicherTest, TheBackupHeaterStopsAtItsPowerAndItsSetTemperature) {
  speicher->initrechne(true, nullptr);
  speicher->mitNachheizung = 1;
  speicher->Nachheizung = {0.5, 2000, 50, 0};
  rechne(*speicher, 1);
  EXPECT_DOUBLE_EQ(speicher->Nachheizung.Leistung, 2000);
  EXPECT_NEAR(speicher->Energieaenderung, 2000, 1e-6);

  speicher->Nachheizung.MaxLeistung = 1e9;
  rechne(*speicher, 1, 6, 6);
  EXPECT_LT(speicher->Nachheizung.Leistung, 1e9);
  for (auto [anteil, temperatur] : speicher->Schichten()) EXPECT_LE(temperatur, 51 + 1e-9);
  EXPECT_NEAR(speicher->Schichten().back().second, 51, 1e-9);
}

TEST_F(SpeicherTest, AStepThatCannotRunIsOneCalculationErrorPerRun) {
  speicher->initrechne(true, nullptr);
  speicher->AnzahlAnschluesse = MaxAnschluesse + 1;
  rechne(*speicher, 3);
  ASSERT_EQ(speicher->getFehlerliste().size(), 1u);
  EXPECT_NE(speicher->getFehlerliste()[0].Meldung.find("Zu viele AnschluEsse"), std::string::npos);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);  // the calculation-error box, once
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(speicher->Schichten().size(), 3u);  // the state stays

  // A tank never prepared gives the same kind of error, not a crash.
  auto roh = neuerSpeicher();
  rechne(*roh, 1);
  EXPECT_EQ(roh->getFehlerliste().size(), 1u);
}

// An error of another kind later in the run is kept as well and written to
// the debug log with its minute; only the first shows the box.
TEST_F(SpeicherTest, ALaterErrorOfAnotherKindIsKeptAndLogged) {
  namespace fs = std::filesystem;
  const fs::path ordner = fs::temp_directory_path() / ("quel-speicherlog-" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  std::ofstream(ordner / "debugmode.txt") << "";
  SetzeProgrammDatei((ordner / "quelpro").string());  // debug mode, the log shown as plain messages

  speicher->initrechne(true, nullptr);
  const int32_t anschluesse = speicher->AnzahlAnschluesse;
  speicher->AnzahlAnschluesse = MaxAnschluesse + 1;
  rechne(*speicher, 2);
  speicher->AnzahlAnschluesse = anschluesse;
  // In quality mode a flow at a connection the tank does not use.
  Pfade().Qualitaetsmodus = true;
  speicher->Anschlusstabelle.Volumen[MaxAnschluesse - 1] = 0.001;
  rechne(*speicher, 2, 6, 12);
  SetzeProgrammDatei("");
  fs::remove_all(ordner);

  ASSERT_EQ(speicher->getFehlerliste().size(), 2u);
  EXPECT_NE(speicher->getFehlerliste()[0].Meldung.find("Zu viele AnschluEsse"), std::string::npos);
  EXPECT_NE(speicher->getFehlerliste()[1].Meldung.find("unbenutzte Rohre"), std::string::npos);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  const std::vector<std::string>& log = meldungen.Nachrichten;
  ASSERT_EQ(log.size(), 4u);
  EXPECT_NE(log[0].find("Zu viele AnschluEsse"), std::string::npos);
  EXPECT_EQ(log[1], "Minute des Jahres: 0");
  EXPECT_NE(log[2].find("unbenutzte Rohre"), std::string::npos);
  EXPECT_EQ(log[3], "Minute des Jahres: 12");
}

TEST_F(SpeicherTest, QualityModeAsksOnceAboutTheBalanceAndBatchRunsGoOn) {
  Pfade().Qualitaetsmodus = true;
  // An exchanger flow without an exchanger: its heat appears in the balance
  // but never reaches the tank.
  const auto fehlbilanz = [&] {
    speicher->initrechne(true, nullptr);
    speicher->WT2.Durchfluss = 0.1;
    speicher->WT2.Eintritt = 60;
  };
  fehlbilanz();
  rechne(*speicher, 3);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
  EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Bilanzfehler:\r\nPSpeicher komplett  ", 0), 0u);
  ASSERT_EQ(speicher->getFehlerliste().size(), 1u);
  EXPECT_EQ(speicher->getFehlerliste()[0].Meldung, "Testspeicher : Fehler in interner Energiebilanz eines Speichers");

  // Answered with No, the run gets its calculation error.
  meldungen.Meldungen.clear();
  meldungen.Antworten = {mrNo};
  fehlbilanz();
  rechne(*speicher, 2);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_NE(meldungen.Meldungen[1].Text.find("Rechenfehler"), std::string::npos);
  EXPECT_EQ(speicher->getFehlerliste().size(), 1u);

  // A connection beyond the used ones that moves water fails the layer checks.
  meldungen.Meldungen.clear();
  speicher->initrechne(true, nullptr);
  speicher->Anschlusstabelle.Volumen[4] = 0.001;
  rechne(*speicher, 1);
  ASSERT_EQ(speicher->getFehlerliste().size(), 1u);
  EXPECT_EQ(speicher->getFehlerliste()[0].Meldung, "Testspeicher : Speicher-Bilanztest: vp<>0 fuEr unbenutzte Rohre!");

  // Without the quality mode nothing is checked.
  Pfade().Qualitaetsmodus = false;
  meldungen.Meldungen.clear();
  fehlbilanz();
  rechne(*speicher, 2);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(speicher->getFehlerliste().empty());
}

// Putting back the registered state before a step makes the step repeat the
// first pass exactly: layers, outlets, corrections and the lance's slice,
// and the hot-water exchanger, which the run switched on.
TEST_F(SpeicherTest, ARepeatedMinuteStartsFromTheSameState) {
  speicher->AnzahlAnschluesse = 2;
  speicher->Korrekturen = {1, 2, KorrekturWT1, KorrekturWT3};
  speicher->Schichtleitung = 0.2;
  speicher->initrechne(true, nullptr);
  speicher->Anschlusstabelle.Hoehe = {0.0, 1.0};
  speicher->Lanzenbetrieb = 1;
  speicher->WT2.ObereHoehe = 1;
  speicher->WT2.LanzeMaxHoehe = 0.95;
  speicher->WT2.kA = 400;
  speicher->mitWT3 = 1;
  speicher->WT3.UntereHoehe = 0.5;
  speicher->WT3.ObereHoehe = 0.8;
  speicher->WT3.kA = 300;
  speicher->mitNachheizung = 1;
  speicher->Nachheizung = {0.8, 1500, 45, 0};
  speicher->mitWT1 = 1;
  speicher->WT1.UntereHoehe = 0.2;
  speicher->WT1.ObereHoehe = 0.9;
  speicher->WT1.kA = 500;
  // Inputs of minute m: what a derived class writes before each step.
  const auto eingaben = [&](int32_t m) {
    const double zapfung = (m / 6) % 5 != 2 ? 0.004 : 0.0;
    speicher->Anschlusstabelle.Volumen = {zapfung, -zapfung};
    speicher->Anschlusstabelle.Eintrittstemperatur[0] = 10;
    speicher->WT2.Durchfluss = (m / 6) % 3 == 0 ? 0.0 : 0.04;
    speicher->WT2.Eintritt = 60 + (m % 7);
    speicher->WT3.Durchfluss = 0.02;
    speicher->WT3.Eintritt = 30 + (m % 11);
    speicher->WT1.Durchfluss = (m / 6) % 4 == 1 ? 0.0 : 0.03;
    speicher->WT1.Eintritt = 10;
  };
  for (int32_t m = 0; m < 300; m += 6) {
    eingaben(m);
    speicher->rechne(Schrittzeit(m, 6), nullptr);
  }

  // The year loop's store of step state: a copy before the first pass of
  // minute 300, put back before the second.
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(*speicher);
  zustand.Vorbereiten(300);
  // Every value the step leaves for the next one or for its owner.
  const auto werte = [&] {
    std::vector<long double> w;
    for (int32_t i = 0; i < speicher->Schichtliste.Anzahl(); ++i)
      w.insert(w.end(), {speicher->Schichtliste[i].Anteil, speicher->Schichtliste[i].Temperatur});
    for (const TKorrektur& k : speicher->Korrekturspeicher) w.insert(w.end(), {k.Fehlerenergie, k.Korrektur});
    const auto& a = speicher->Anschlusstabelle;
    for (size_t i = 0; i < 2; ++i) w.insert(w.end(), {a.Eintrittstemperatur[i], a.Austrittstemperatur[i]});
    for (const TWaermetauscher* wt :
         {static_cast<TWaermetauscher*>(&speicher->WT1), static_cast<TWaermetauscher*>(&speicher->WT2),
          &speicher->WT3})
      w.insert(w.end(), {wt->Austritt, wt->KorrigierterAustritt, wt->Waerme});
    w.insert(w.end(), {speicher->WT2.Scheibentemperatur, speicher->Nachheizung.Leistung, speicher->Mitteltemperatur,
                       speicher->Gesamtverlust, speicher->Energieaenderung});
    return w;
  };
  eingaben(300);
  speicher->rechne(Schrittzeit(300, 6), nullptr);
  const std::vector<long double> ersterDurchgang = werte();
  zustand.Vorbereiten(300);
  eingaben(300);
  speicher->rechne(Schrittzeit(300, 6), nullptr);
  EXPECT_EQ(werte(), ersterDurchgang);
  // Without putting the state back the minute comes out differently.
  eingaben(300);
  speicher->rechne(Schrittzeit(300, 6), nullptr);
  EXPECT_NE(werte(), ersterDurchgang);
  EXPECT_TRUE(speicher->getFehlerliste().empty());
}

}  // namespace
