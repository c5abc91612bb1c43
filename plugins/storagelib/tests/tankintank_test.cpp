// The refined model and the tank-in-tank coupling of the layered tank: the
// wall's heat transfer, the draw through the inner zones, the charging of
// the inner tank, the refined lance and coil, and the energy each of them
// keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

class TFeinschrittZaehler : public TUrKomp {
 public:
  void fordereFeinschritt() override { ++Anforderungen; }
  int Anforderungen = 0;
};

// A tank of 0.5 m3 with an inner tank of 0.04 m3 between the heights 0.01
// and 0.99, zones of 10, 20 and 70 % with boundaries at 0.3 and 0.6, set up
// as the tank-in-tank store does: the layered tank holds the outer water,
// and its heights count the outer water below them.
class TTankInTankSpeicher : public TTestSpeicher {
 public:
  double V = 0.5, Vt = 0.04, HdurchD = 1.8;

  void initrechne(bool voll, void* daten) override {
    Liter = (V - Vt) * 1000;
    TTestSpeicher::initrechne(voll, daten);
    Durchmesser = std::cbrt(4 * V / (std::numbers::pi * HdurchD));
    Querschnittsflaeche = std::numbers::pi * Durchmesser * Durchmesser / 4;
    Hoehe = HdurchD * Durchmesser;
    const double hkw = 0.01, h12 = 0.3, h23 = 0.6, hww = 0.99;
    TInnentank& t = Innentank;
    t.V1 = Vt * 0.1;
    t.V2 = Vt * 0.2;
    t.V34 = Vt * 0.7;
    t.d1 = std::sqrt(t.V1 / ((h12 - hkw) * Hoehe) / Querschnittsflaeche);
    t.d2 = std::sqrt(t.V2 / ((h23 - h12) * Hoehe) / Querschnittsflaeche);
    t.d3 = std::sqrt(t.V34 / ((hww - h23) * Hoehe) / Querschnittsflaeche);
    Hoehentabelle.Hoehe = {0, hkw, h12, h23, hww, 1};
    Hoehentabelle.Volumen = {0, hkw, h12 - t.V1 / V, h23 - (t.V1 + t.V2) / V, hww - Vt / V, 1 - Vt / V};
    const double s = Hoehentabelle.Volumen[5];
    t.Z1 = Hoehentabelle.Volumen[1] / s;
    t.Z2 = Hoehentabelle.Volumen[2] / s;
    t.Z3 = Hoehentabelle.Volumen[3] / s;
    t.Z4 = Hoehentabelle.Volumen[4] / s;
    t.Z = 0.3;
    t.Wanddicke = 0.003;
    mitTankInTank = 1;
  }

  // Heat of the outer layers and the zones above 0 °C [J].
  double Energie() const {
    return (static_cast<double>(TTestSpeicher::Energie()) * Volumen + Innentank.Inhalt()) * 1000 * 4180;
  }
  // Puts layers and zones by hand, with the mean the step starts from.
  void SetzeZustand(const std::vector<TSchicht>& schichten, double t1, double t2, double t3, double t4) {
    SetzeSchichten(schichten);
    Innentank.T1 = t1;
    Innentank.T2 = t2;
    Innentank.T3 = t3;
    Innentank.T4 = t4;
    Mitteltemperatur = Energie() / ((Volumen + Innentank.Volumen()) * 1000 * 4180);
  }
};

class TankInTankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    speicher = std::make_unique<TTankInTankSpeicher>();
    speicher->init(true, "Kombispeicher", nullptr, &owner, 0, 0);
    speicher->Daemmdicke = 0;
  }
  void TearDown() override {
    Pfade().Qualitaetsmodus = false;
    SetzeMeldungsAusgabe(vorher);
  }
  void schritt(int32_t minute, int32_t minuten = 6) { speicher->rechne(Schrittzeit(minute, minuten), nullptr); }
  // A plain 300-litre tank without losses, prepared.
  std::unique_ptr<TTestSpeicher> einfacherSpeicher(bool modell) {
    auto s = std::make_unique<TTestSpeicher>();
    s->init(true, "Testspeicher", nullptr, &owner, 0, 0);
    s->Daemmdicke = 0;
    s->Modell_4_2 = modell;
    s->initrechne(true, nullptr);
    return s;
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  TFeinschrittZaehler owner;
  std::unique_ptr<TTankInTankSpeicher> speicher;
  const std::vector<TSchicht> warm = {{0.3, 40}, {0.4, 55}, {0.3, 65}};
};

TEST_F(TankInTankTest, TheRefinedModelWorksWithFinerLayersAndASmallerTolerance) {
  for (const bool modell : {false, true}) {
    speicher->Modell_4_2 = modell;
    speicher->initrechne(true, nullptr);
    EXPECT_EQ(speicher->Nennschichtdicke, modell ? 0.009999999 : 0.049999999);
    EXPECT_EQ(speicher->Mischtoleranz, modell ? 1.0 : 5.0);
    EXPECT_EQ(speicher->Innentank.T1, 20);
    EXPECT_EQ(speicher->Innentank.T4, 20);
  }
}

TEST_F(TankInTankTest, TheWallTransfersHeatByFreeConvectionOrTheRefinedLaw) {
  struct Fall {
    bool modell;
    double exponent, tz, tl, erwartet, toleranz;
  };
  const Fall faelle[] = {
      {false, 0, 50, 60, 231.3, 0.05},
      {false, 0, 60, 50, 231.3, 0.05},  // the same either way round
      {false, 0, 60, 60, 0, 0},
      // A difference above 100 K counts as 100 K: 50^(1/3) (3.1 (20 + 600) / 4 + 110) ...
      {false, 0, 20, 200, 1 / (1 / (std::cbrt(50.0) * 590.5) + 1 / (std::cbrt(50.0) * 311.5) + 0.003 / 20), 1e-9},
      {true, 0.5, 50, 60, std::sqrt(60.0) / 0.3, 1e-12},
      {true, 0.5, 60, 60, std::sqrt(60.0) / 0.3, 1e-12},
  };
  speicher->Innentank.Wanddicke = 0.003;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.modell << " " << f.tz << " " << f.tl);
    speicher->Modell_4_2 = f.modell;
    speicher->WT1.Temperaturexponent = f.exponent;
    EXPECT_NEAR(speicher->Waermedurchgang(f.tz, f.tl), f.erwartet, f.toleranz);
  }
}

// Outer layers and zones of the same temperature exchange nothing, so the
// zones change by the draw alone.
TEST_F(TankInTankTest, TheDrawPushesColdWaterThroughTheZones) {
  speicher->initrechne(true, nullptr);
  TInnentank& t = speicher->Innentank;
  // 6 l in the step, more than zone 1 holds (4 l): zone 1 becomes cold
  // water, its 4 l at 60 °C and 2 l of cold water go on into zone 2.
  speicher->SetzeZustand({{1.0, 60}}, 60, 60, 60, 60);
  t.Zapfung = 0.006 * 1000 / 360;
  t.TKalt = 10;
  schritt(0);
  EXPECT_EQ(t.T1, 10);
  EXPECT_GE(owner.Anforderungen, 1);
  const double d = (0.004 * 60 + 10 * 0.002) / 0.006;
  EXPECT_NEAR(t.T2, (0.002 * 60 + 0.006 * d) / 0.008, 1e-9);
  // Zone 3 takes in the water and grows; the outlet is zone 4.
  EXPECT_NEAR(t.Z, (0.3 * 0.028 + 0.006) / 0.028, 1e-12);
  EXPECT_NEAR(t.T3, 60, 1e-9);
  EXPECT_NEAR(t.Austritt, 60, 1e-9);

  // Less than 2 % of zones 3 and 4 would stay above zone 3: the two are
  // mixed, the boundary goes back to 0.1, and the mix is drawn.
  speicher->SetzeZustand({{1.0, 40}}, 40, 40, 40, 60);
  t.Z = 0.9;
  t.Zapfung = 0.003 * 1000 / 360;
  t.TKalt = 40;
  schritt(6);
  const double mix = 0.9 * 40 + 0.1 * 60;
  EXPECT_NEAR(t.Austritt, mix, 1e-9);
  EXPECT_NEAR(t.T4, mix, 1e-9);
  EXPECT_NEAR(t.Z, (0.1 * 0.028 + 0.003) / 0.028, 1e-12);
  EXPECT_NEAR(t.T3, (mix * 0.0028 + 0.003 * 40) / 0.0058, 1e-9);
  EXPECT_TRUE(speicher->getFehlerliste().empty());
}

// Three coupling passes on their own (no mixing step between them), with
// losses through both pipes of the inner tank: the wall's heat into the
// zones, the layers cut at the zone boundaries and the draw through the
// zones. The first two draws (7.2 l) overflow zone 1 and move the top of
// zone 3; the third either fits above zone 3 with more than 2 % of zones 3
// and 4 to spare (1.8 l) or does not (7.2 l), which mixes zones 3 and 4 and
// resets the boundary. Expected values: referenz/tankintank_schritte.py.
TEST_F(TankInTankTest, TheCouplingStepsGiveTheEquationsValues) {
  struct Schritt {
    double zapfung, austritt, z;
    double zonen[4];
  };
  struct Fall {
    const char* name;
    Schritt schritte[3];
  };
  const Fall faelle[] = {
      {"the draw moves Z",
       {{0.02, 55.6417616708936, 0.557142857142857, {10, 26.9816921225541, 47.8445502024182, 55.6417616708936}},
        {0.02, 58.4338488853099, 0.814285714285714, {10, 24.474897667345, 49.1369563804155, 58.4338488853099}},
        {0.005, 60.0540477741822, 0.878571428571429,
         {21.9259761857299, 38.9783034997892, 52.1633183992462, 60.0540477741822}}}},
      {"the third draw resets Z",
       {{0.02, 55.6417616708936, 0.557142857142857, {10, 26.9816921225541, 47.8445502024182, 55.6417616708936}},
        {0.02, 58.4338488853099, 0.814285714285714, {10, 24.474897667345, 49.1369563804155, 58.4338488853099}},
        {0.02, 54.3402021522246, 0.357142857142857, {10, 23.9514087983105, 44.8044649165895, 54.3402021522246}}}},
  };
  // The outer layers after the third pass, by the outer water below them;
  // the pieces below and above the inner tank and beside each zone.
  const std::pair<double, double> schichten[] = {
      {0.00543478260869565, 40},          {0.155434782608696, 38.6149770346863}, {0.308695652173913, 52.4448267714086},
      {0.471739130434783, 52.5546073570417}, {0.66304347826087, 53.9944115432214}, {0.7175, 62.0671320387605},
      {0.78167701863354, 62.3792612881207},  {0.875031055900621, 62.8727768928735}, {0.955419254658385, 63.4763289497662},
      {0.994565217391304, 61.6102458654612}};
  const TSimZeit zeit = Schrittzeit(0, 6);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    speicher->initrechne(true, nullptr);
    TTankInTankSpeicher& s = *speicher;
    s.SetzeZustand(warm, 30, 35, 45, 50);
    s.Zeit = &zeit;
    s.TUmgebung = 15;
    TInnentank& t = s.Innentank;
    t.LeitungUnten = 0.2;
    t.LeitungOben = 0.3;
    t.TKalt = 10;
    s.Anschlussverlust = 0;
    for (const Schritt& k : f.schritte) {
      SCOPED_TRACE(k.zapfung);
      t.Zapfung = k.zapfung;
      s.rechneTankInTank();
      EXPECT_NEAR(t.Austritt, k.austritt, 1e-9);
      EXPECT_NEAR(t.Z, k.z, 1e-12);
      const double zonen[] = {t.T1, t.T2, t.T3, t.T4};
      for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(zonen[i], k.zonen[i], 1e-9) << "zone " << i + 1;
    }
    const auto schichtBei = [&](double y) -> double {
      double unten = 0;
      for (const auto& [anteil, temperatur] : s.Schichten()) {
        if (y < unten + anteil) return temperatur;
        unten += anteil;
      }
      return NAN;
    };
    for (const auto& [y, temperatur] : schichten) EXPECT_NEAR(schichtBei(y), temperatur, 1e-9) << "layer at " << y;
    EXPECT_NEAR(s.Anschlussverlust, 58.36154898834986, 1e-9);
  }
}

// One minute of the exchanger charging the inner tank: its kA at 50 °C is
// 1.3 times the rated one, the water it heats (46.2 °C) rises into zone 2,
// colder than zone 3. Expected values: referenz/tankintank_schritte.py.
TEST_F(TankInTankTest, OneChargingStepGivesTheEquationsValues) {
  speicher->Modell_4_2 = 1;
  speicher->initrechne(true, nullptr);
  TTankInTankSpeicher& s = *speicher;
  s.SetzeZustand(warm, 30, 45, 55, 60);
  const TSimZeit zeit = Schrittzeit(0, 1);
  s.Zeit = &zeit;
  s.TUmgebung = 15;
  s.Anschlussverlust = 0;
  s.WT2.Durchfluss = 0.03;
  s.WT2.Eintritt = 50;
  s.WT2.kA = 400;
  s.WT2.Verhaeltnisfaktor = 0.99;
  s.WT2.Temperaturkoeffizient = 0.01;
  s.WT2.VerlustUnten = s.WT2.VerlustOben = 0.1;
  s.rechneTankladung();
  const TInnentank& t = s.Innentank;
  EXPECT_NEAR(s.WT2.Austritt, 33.9430833175549, 1e-9);
  EXPECT_NEAR(s.WT2.Waerme, 2013.53735197861, 1e-7);
  EXPECT_NEAR(t.T1, 36.6765305023923, 1e-9);
  EXPECT_NEAR(t.T2, 45.2691582272343, 1e-9);
  EXPECT_EQ(t.T3, 55);
  EXPECT_EQ(t.T4, 60);
  EXPECT_NEAR(s.Anschlussverlust, 3, 1e-12);
  EXPECT_EQ(owner.Anforderungen, 0);
}

// With the store's sizing, 0.05 kg/s moves 17.8 l a 6-minute step through
// a zone 1 of 4 l (and zones 2 and 3 of 8 and 8.4 l): the zones still stay
// between the coldest and the hottest water that entered them, and the
// year loop is asked for finer steps. The outer water is as cold as the
// coldest zone, so the wall brings nothing in.
TEST_F(TankInTankTest, AChargingPlugLargerThanAZoneKeepsTheZonesWithinTheirWater) {
  struct Fall {
    const char* name;
    double zonen[4], eintritt;
  };
  const Fall faelle[] = {
      {"heated water colder than zone 2 stays in zone 1", {20, 30, 30, 30}, 30},
      {"hot water into a cold inner tank", {20, 20, 20, 20}, 60},
      {"heated water between zone 2 and zone 3", {20, 40, 60, 60}, 50},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    speicher = std::make_unique<TTankInTankSpeicher>();
    speicher->init(true, "Kombispeicher", nullptr, &owner, 0, 0);
    speicher->Daemmdicke = 0;
    speicher->Modell_4_2 = 1;
    speicher->initrechne(true, nullptr);
    TTankInTankSpeicher& s = *speicher;
    s.Tankladung = 1;
    s.WT2.kA = 0.5 * 4 * 1000 / 0.35;  // 4 W/K per litre over the exchanger's height
    s.WT2.Verhaeltnisfaktor = 0.99;
    s.SetzeZustand({{1.0, 20}}, f.zonen[0], f.zonen[1], f.zonen[2], f.zonen[3]);
    owner.Anforderungen = 0;
    const double kaelteste = std::min(*std::min_element(f.zonen, f.zonen + 4), f.eintritt);
    const double waermste = std::max(*std::max_element(f.zonen, f.zonen + 4), f.eintritt);
    for (int32_t k = 0; k < 5; ++k) {
      s.WT2.Durchfluss = 0.05;
      s.WT2.Eintritt = f.eintritt;
      const double vorher = s.Energie();
      schritt(k * 6);
      const TInnentank& t = s.Innentank;
      for (const double tz : {t.T1, t.T2, t.T3, t.T4}) {
        EXPECT_GE(tz, kaelteste - 1e-9) << "step " << k;
        EXPECT_LE(tz, waermste + 1e-9) << "step " << k;
      }
      EXPECT_NEAR(s.Energie() - vorher, s.WT2.Waerme * 360, 1e-9 * vorher) << "step " << k;
      EXPECT_LE(s.WT2.Austritt, waermste);
    }
    EXPECT_GE(owner.Anforderungen, 5);
  }
}

TEST_F(TankInTankTest, OnlyWithRueckwaermungDoesHeatFlowBackFromTheZones) {
  for (const uint8_t zurueck : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(zurueck));
    speicher->initrechne(true, nullptr);
    speicher->Innentank.Rueckwaermung = zurueck;
    speicher->SetzeZustand({{1.0, 20}}, 60, 60, 60, 60);
    const double vorher = speicher->Energie();
    schritt(0);
    const TInnentank& t = speicher->Innentank;
    for (const double tz : {t.T1, t.T2, t.T3, t.T4}) {
      if (zurueck)
        EXPECT_LT(tz, 60);
      else
        EXPECT_DOUBLE_EQ(tz, 60);
    }
    EXPECT_NEAR(speicher->Energie(), vorher, 1e-9 * vorher);
  }
}

// One upward pass: a zone colder than the one below it is mixed with it.
TEST_F(TankInTankTest, TheZoneBalanceMixesInversionsInOnePass) {
  speicher->initrechne(true, nullptr);
  TInnentank& t = speicher->Innentank;
  t.T1 = 50;
  t.T2 = 40;
  t.T3 = 30;
  t.T4 = 20;
  const double vorher = t.Inhalt();
  speicher->ZonenAusgleich();
  const double t12 = (0.004 * 50 + 0.008 * 40) / 0.012;
  EXPECT_NEAR(t.T1, t12, 1e-12);
  const double t23 = (0.008 * t12 + 0.0084 * 30) / 0.0164;
  EXPECT_NEAR(t.T2, t23, 1e-12);
  EXPECT_NEAR(t.T3, 0.3 * t23 + 0.7 * 20, 1e-12);
  EXPECT_EQ(t.T4, t.T3);
  EXPECT_NEAR(t.Inhalt(), vorher, 1e-15);
}

// Heat in by the fluids, out by the draw and the losses, equals the change
// of the layers and zones, step by step; the tank's own balance and the
// inner balance check stay silent in quality mode.
TEST_F(TankInTankTest, EveryWayOfHeatingTheInnerTankKeepsTheEnergy) {
  struct Fall {
    const char* name;
    bool daemmung, modell;
    std::function<void(TTankInTankSpeicher&)> setze;
  };
  const Fall faelle[] = {
      {"the coupling and the draw", false, false, [](TTankInTankSpeicher&) {}},
      {"with losses and heat flowing back", true, true,
       [](TTankInTankSpeicher& s) {
         s.Innentank.Rueckwaermung = 1;
         s.Innentank.LeitungUnten = 0.2;
         s.Innentank.LeitungOben = 0.3;
       }},
      {"charging the inner tank", false, true,
       [](TTankInTankSpeicher& s) {
         s.Tankladung = 1;
         s.WT2.kA = 400;
         s.WT2.Verhaeltnisfaktor = 0.99;
         s.WT2.Temperaturkoeffizient = 0.01;
         s.WT2.VerlustUnten = s.WT2.VerlustOben = 0.1;
       }},
      {"the exchanger inside the inner tank", false, true,
       [](TTankInTankSpeicher& s) {
         s.mitTankWT = 1;
         s.Innentank.WTEffektivitaet = 0.6;
         s.WT1.Temperaturexponent = 0.3;
       }},
  };
  Pfade().Qualitaetsmodus = true;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    speicher = std::make_unique<TTankInTankSpeicher>();
    speicher->init(true, "Kombispeicher", nullptr, &owner, 0, 0);
    speicher->Daemmdicke = f.daemmung ? 0.1 : 0.0;
    speicher->Modell_4_2 = f.modell;
    speicher->Schichtleitung = 0.2;
    speicher->initrechne(true, nullptr);
    f.setze(*speicher);
    speicher->SetzeZustand(warm, 30, 35, 45, 50);
    TTankInTankSpeicher& s = *speicher;
    for (int32_t k = 0; k < 40; ++k) {
      s.Innentank.Zapfung = k % 4 == 1 ? 0.05 : (k % 4 == 2 ? 0.005 : 0.0);
      s.Innentank.TKalt = 10;
      s.WT2.Durchfluss = s.Tankladung && k % 3 != 0 ? 0.03 : 0.0;
      s.WT2.Eintritt = 70;
      s.Innentank.WTDurchfluss = s.mitTankWT && k % 2 == 0 ? 0.1 : 0.0;
      s.Innentank.WTEintritt = 75;
      const double vorher = s.Energie();
      schritt(k * 6);
      const double sekunden = 360;
      double zu = s.Innentank.Zapfung * 4180 * (s.Innentank.TKalt - s.Innentank.Austritt) * sekunden;
      if (s.WT2.Durchfluss > 0) zu += s.WT2.Waerme * sekunden;
      if (s.mitTankWT) zu += s.Innentank.WTWaerme * sekunden;
      zu -= s.Gesamtverlust * sekunden;
      ASSERT_NEAR(s.Energie() - vorher, zu, 1e-9 * vorher) << "step " << k;
    }
    EXPECT_TRUE(meldungen.Meldungen.empty());
    EXPECT_TRUE(s.getFehlerliste().empty());
    if (s.Tankladung) {
      EXPECT_GT(s.Innentank.T3, 45);  // the charged water reached the top
    }
  }
}

TEST_F(TankInTankTest, ARepeatedMinuteStartsFromTheSameInnerState) {
  speicher->Modell_4_2 = 1;
  speicher->initrechne(true, nullptr);
  speicher->Tankladung = 1;
  speicher->WT2.kA = 300;
  speicher->WT2.Verhaeltnisfaktor = 0.99;
  speicher->SetzeZustand(warm, 30, 35, 45, 50);
  const auto eingaben = [&](int32_t m) {
    speicher->Innentank.Zapfung = (m / 6) % 2 ? 0.05 : 0.0;
    speicher->Innentank.TKalt = 10;
    speicher->WT2.Durchfluss = 0.03;
    speicher->WT2.Eintritt = 60 + m % 7;
  };
  for (int32_t m = 0; m < 60; m += 6) {
    eingaben(m);
    schritt(m);
  }
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(*speicher);
  zustand.Vorbereiten(60);
  const auto werte = [&] {
    const TInnentank& t = speicher->Innentank;
    return std::vector<double>{t.T1, t.T2, t.T3, t.T4, t.Z, t.Austritt, t.KorrigierterAustritt,
                               speicher->WT2.Austritt, speicher->Mitteltemperatur};
  };
  eingaben(60);
  schritt(60);
  const std::vector<double> erster = werte();
  zustand.Vorbereiten(60);
  eingaben(60);
  schritt(60);
  EXPECT_EQ(werte(), erster);
}

// With the refined model the coil's capacity ratio is scaled by the ratio
// factor: a factor of 1 gives the coil of the plain model.
TEST_F(TankInTankTest, TheRefinedCoilScalesItsCapacityRatio) {
  const auto waerme = [&](bool modell, double faktor) {
    auto s = einfacherSpeicher(modell);
    s->SetzeSchichten({{0.5, 20}, {0.5, 40}});
    s->mitWT2 = 1;
    s->WT2 = {};
    s->WT2.UntereHoehe = 0.1;
    s->WT2.ObereHoehe = 0.5;
    s->WT2.kA = 500;
    s->WT2.Durchfluss = 0.05;
    s->WT2.Eintritt = 60;
    s->WT2.Konvektionsfaktor = 0.5;
    s->WT2.Verhaeltnisfaktor = faktor;
    s->rechne(Schrittzeit(0, 6), nullptr);
    return s->WT2.Waerme;
  };
  EXPECT_EQ(waerme(true, 1.0), waerme(false, 0.5));
  EXPECT_NE(waerme(true, 0.5), waerme(false, 0.5));
}

// The refined lance: the heat the fluid gives is the heat the slice brings
// into the tank; without flow it reports the bottom layer and keeps that as
// the slice temperature.
TEST_F(TankInTankTest, TheRefinedLanceBringsTheFluidsHeatIntoTheTank) {
  auto s = einfacherSpeicher(true);
  s->SetzeSchichten({{0.3, 20}, {0.4, 35}, {0.3, 50}});
  s->Lanzenbetrieb = 1;
  s->WT2.UntereHoehe = 0.05;
  s->WT2.ObereHoehe = 0.9;
  s->WT2.LanzeMinHoehe = 0.4;
  s->WT2.kA = 600;
  s->WT2.Verhaeltnisfaktor = 0.99;
  s->WT2.Durchflussexponent = 0.2;
  s->WT2.Temperaturkoeffizient = 0.1;
  s->WT2.Durchfluss = 0;
  s->rechne(Schrittzeit(0, 6), nullptr);
  EXPECT_EQ(s->WT2.Waerme, 0);
  EXPECT_EQ(s->WT2.Austritt, 20);
  EXPECT_EQ(s->WT2.Scheibentemperatur, 20);

  s->WT2.Durchfluss = 0.02;
  s->WT2.Eintritt = 65;
  for (int32_t k = 1; k < 5; ++k) {
    const double vorher = static_cast<double>(s->Energie()) * s->Volumen * 1000 * 4180;
    s->rechne(Schrittzeit(k * 6, 6), nullptr);
    const double nachher = static_cast<double>(s->Energie()) * s->Volumen * 1000 * 4180;
    EXPECT_NEAR(nachher - vorher, s->WT2.Waerme * 360, 1e-9 * vorher);
    EXPECT_GT(s->WT2.Scheibentemperatur, 20);
    EXPECT_LT(s->WT2.Scheibentemperatur, 65);
  }
  EXPECT_TRUE(s->getFehlerliste().empty());
}

}  // namespace
