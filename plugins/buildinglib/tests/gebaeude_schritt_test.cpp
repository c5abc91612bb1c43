// The dynamic building's step: the air and heating-curve helpers by hand
// values, the forced air change of every ventilation case, and steps of a
// started building (heating period, heating water, comfort hours, a minute
// computed again).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/tests/testordner.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/buildinglib/gebaeude.h"
#include "plugins/buildinglib/raum.h"
#include "tools/bestest/bestest.h"
#include "tools/bestest/gebaeudejahr.h"

namespace {

// ρc of air at 101325 Pa [J/(m³ K)]: ρ = p × 0.02897 / ((T + 273.15) × 8.314472),
// c_p = a (a × 3.94853e-4 − 0.192536) + 1027.93 with a = T + 273.15.
// 20 °C: ρ = 1.204316 kg/m³, c_p = 1005.421 J/(kg K): 1210.844.
// 40 °C: ρ = 1.127400 kg/m³, c_p = 1006.358 J/(kg K): 1134.568.
constexpr double RhoC20 = 1210.844;
constexpr double RhoC40 = 1134.568;

}  // namespace

TEST(GebaeudeLuftTest, AirHelpersByHand) {
  EXPECT_NEAR(RhoC20, rhoCAir, 1e-3);
  EXPECT_DOUBLE_EQ(TBuilding::Temperaturkorrektur(20.0), 1.0);
  EXPECT_NEAR(TBuilding::Temperaturkorrektur(40.0), 313.15 / 293.15, 1e-15);
  // 30 K on 0.1 m³/s: 3 × ρc.
  EXPECT_NEAR(TBuilding::Luftwaermestrom(10.0, 40.0, 0.1), 3.0 * RhoC20, 3e-3);
  EXPECT_NEAR(TBuilding::Luftwaermestrom(40.0, 10.0, 0.1), -3.0 * RhoC20, 3e-3);

  struct Fall {
    double ta, wa, tb, wb, mischung;
  };
  const Fall faelle[] = {
      {10.0, 1.0, 40.0, 3.0, 32.5},   // (40 × 3 + 10 × 1) / 4
      {10.0, -2.0, 40.0, 1.0, 40.0},  // a negative weight counts as 0
      {10.0, 1.0, 40.0, -1.0, 10.0},
      {10.0, 0.0, 40.0, 0.0, 0.0},    // nothing flows: 0, not 0 / 0
  };
  for (const Fall& f : faelle)
    EXPECT_DOUBLE_EQ(TBuilding::Mischtemperatur(f.ta, f.wa, f.tb, f.wb), f.mischung) << f.wa << " " << f.wb;
}

namespace {

// The bundled weather, loaded once; its design temperature −12 °C for the
// heating curve's cases.
const TWetterDaten& Wetter() {
  static const TBestestWetter wetter(QUEL_PROGRAMM_DIR "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv");
  static const TWetterDaten daten = [] {
    TWetterDaten d = wetter.Daten();
    d.Normaussentemperatur = -12.0;
    return d;
  }();
  return daten;
}

TSimZeit Minute(int32_t zaehler) {
  TSimZeit z;
  SetzeMinute(zaehler, z);
  z.Schritt = 1;
  return z;
}

class GebaeudeSchrittTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    RichteGebaeudeordnerEin(QUEL_PROGRAMM_DIR "/", ordner.string() + "/");
    eigner = std::make_unique<TGebaeudeeigner>(Wetter());
    eigner->SetzeKonstanteNutzung(20.0, 0.0, 1.0);
  }
  // The building's current value of that short name.
  double wert(const std::string& kurzname) const {
    for (const auto& e : eigner->Gebaeude().getErgrecListe())
      if (e->Kurzname.str() == kurzname) return e->Wert;
    ADD_FAILURE() << kurzname;
    return 0.0;
  }
  void TearDown() override {
    eigner.reset();
    TestMitOrdner::TearDown();
  }
  std::unique_ptr<TGebaeudeeigner> eigner;
};

}  // namespace

TEST_F(GebaeudeSchrittTest, HeatingPeriod) {
  struct Fall {
    int32_t von, bis, tag;
    bool drin;
  };
  const Fall faelle[] = {
      {244, 151, 200, false}, {244, 151, 151, true}, {244, 151, 244, true}, {244, 151, 1, true},
      {244, 151, 365, true},  {100, 200, 99, false}, {100, 200, 100, true}, {100, 200, 200, true},
      {100, 200, 201, false},
  };
  TBuilding& b = eigner->Gebaeude();
  for (const Fall& f : faelle) {
    eigner->Parameter().HeizperiodeVon = f.von;
    eigner->Parameter().HeizperiodeBis = f.bis;
    EXPECT_EQ(b.istHeizperiode(f.tag), f.drin) << f.von << " to " << f.bis << ", day " << f.tag;
  }
}

// 0.1 m³/s at 40 °C carry what 0.1 × 1134.568 / 1210.844 = 0.093701 m³/s
// of air at 20 °C carry; a capacity flow handed over counts instead.
TEST_F(GebaeudeSchrittTest, CollectorAirAsAirAt20Degrees) {
  Gebaeudeschritt s{};
  s.TLuko = 40.0;
  s.LukoVolumenstrom = 0.1;
  EXPECT_EQ(eigner->Gebaeude().Luftkollektorstrom(s), 0.0);  // no collectors
  eigner->Parameter().Luftkollektoren = 1;
  EXPECT_NEAR(eigner->Gebaeude().Luftkollektorstrom(s), 0.1 * RhoC40 / RhoC20, 1e-6);
  EXPECT_NEAR(eigner->Gebaeude().Luftkollektorstrom(s), 0.093701, 1e-6);
  // The owner hands over the capacity flow its circuit counts for the moist
  // air: 121.0844 W/K are 0.1 m³/s of air at 20 °C, whatever the volume.
  s.LukoKapazitaetsstrom = 121.0844;
  EXPECT_NEAR(eigner->Gebaeude().Luftkollektorstrom(s), 0.1, 1e-6);
  EXPECT_NEAR(eigner->Gebaeude().Luftkollektorvolumen(s), 0.093701, 1e-6);
}

// The default building supplies all of its 9 × 9 × 2.5 × 2 = 405 m³ (with
// mechanical ventilation, or collectors on all floors' whole floor). The
// ventilation profile gives 1 per hour: m = 1 / 3600 / 1 (the extract air
// starts at 20 °C), m V = 0.1125 m³/s. Collector air x = 0.2 m³/s is
// above m V, x = 0.05 m³/s below.
TEST_F(GebaeudeSchrittTest, AirChangeRatesOfEveryCase) {
  constexpr double V = 405.0, m = 1.0 / 3600.0, mV = V * m;
  struct Fall {
    const char* name;
    bool mechanisch, kollektoren, umluft, nurAbluft, vorwaermung;
    double x;
    TLuftwechsel erwartet;  // n_m, n_r, n_f, n_c, q_in, q_by
  };
  const Fall faelle[] = {
      {"mechanical, no collectors", true, false, false, false, false, 0.0, {m, m, m, 0.0, 0.0, 0.0}},
      {"mechanical, recirculation", true, true, true, false, false, 0.2, {m, m, 0.2 / V + m, 0.0, 0.2, 0.0}},
      {"mechanical, exhaust only, x > m V", true, true, false, true, false, 0.2,
       {m, 0.2 / V, 0.2 / V, 0.2 / V, 0.2, 0.0}},
      {"mechanical, exhaust only, x < m V", true, true, false, true, false, 0.05, {m, m, m, 0.05 / V, 0.05, 0.0}},
      {"mechanical, preheating, x > m V", true, true, false, false, true, 0.2, {m, m, m, m, mV, 0.2 - mV}},
      {"mechanical, preheating, x < m V", true, true, false, false, true, 0.05, {m, m, m, 0.05 / V, 0.05, 0.0}},
      {"mechanical, collectors", true, true, false, false, false, 0.2,
       {m, 0.2 / V + m, 0.2 / V + m, 0.2 / V, 0.2, 0.0}},
      {"no ventilation, no collectors", false, false, false, false, false, 0.0, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0}},
      {"collectors, recirculation", false, true, true, false, false, 0.2, {0.0, 0.0, 0.2 / V, 0.0, 0.2, 0.0}},
      {"collectors", false, true, false, false, false, 0.2, {0.0, 0.2 / V, 0.2 / V, 0.2 / V, 0.2, 0.0}},
  };
  TBuilding& b = eigner->Gebaeude();
  Gebaeudeparameter& p = eigner->Parameter();
  for (const Fall& f : faelle) {
    p.MechanischeLueftung = f.mechanisch;
    p.NurAbluft = f.nurAbluft;
    p.Zuluftvorwaermung = f.vorwaermung ? 2.0 : 0.0;
    Gebaeudestart start{};
    start.HeizungMoeglich = start.KuehlungMoeglich = 1;
    start.Luftkollektoren = f.kollektoren;
    b.initrechne(false, &start);  // the supplied volume
    ASSERT_DOUBLE_EQ(start.Gebaeudevolumen, V);
    const TLuftwechsel l = b.Luftwechselraten(p.Profile[ProfilLueftung], Minute(600), f.umluft, f.x);
    const TLuftwechsel& e = f.erwartet;
    EXPECT_NEAR(l.mechanisch, e.mechanisch, 1e-15) << f.name;
    EXPECT_NEAR(l.Raeume, e.Raeume, 1e-15) << f.name;
    EXPECT_NEAR(l.gesamt, e.gesamt, 1e-15) << f.name;
    EXPECT_NEAR(l.Kollektor, e.Kollektor, 1e-15) << f.name;
    EXPECT_NEAR(l.qEin, e.qEin, 1e-15) << f.name;
    EXPECT_NEAR(l.qBypass, e.qBypass, 1e-15) << f.name;
  }
}

// TCalcParams' heating curve: TheatingCurvemax 15 °C, fHeatingCurvemin 0.3;
// the weather's design temperature −12 °C.
TEST_F(GebaeudeSchrittTest, HeatingCurve) {
  eigner->Starte();
  TBuilding& b = eigner->Gebaeude();
  ASSERT_DOUBLE_EQ(b.Heizungssteuerung().TAuslegung, -12.0);
  ASSERT_DOUBLE_EQ(b.Heizungssteuerung().TheatingCurvemax, 15.0);
  ASSERT_DOUBLE_EQ(b.Heizungssteuerung().fHeatingCurvemin, 0.3);
  struct Fall {
    double t, vorlauf;
  };
  // 1.5 °C lies half-way: 55 − 25 × 0.5 × (1 − 0.3) = 46.25.
  const Fall faelle[] = {{-20.0, 55.0}, {-12.0, 55.0}, {1.5, 46.25}, {15.0, 37.5}, {25.0, 37.5}};
  for (const Fall& f : faelle) EXPECT_NEAR(b.Heizkurve(30.0, 55.0, f.t), f.vorlauf, 1e-12) << f.t;
}

namespace {
constexpr int32_t Tag = MinutenProTag;
// The heating water as the owner's heater counts it.
constexpr double Heizwasserkapazitaet = 4180.0;  // [J/(kg K)]
}  // namespace

// Day 10 at 1.5 °C outside, rooms wanting 25 °C, 70 °C offered: the
// radiators' curve (45 °C return, 55 °C flow) gives 45 + 10 × (1 − 0.5 ×
// 0.7) = 51.5 °C, below the offer; the flow drawn carries the heat from 70
// °C down to the return. Day 200 lies outside the heating period: nothing
// flows whatever the source offers. Neither supply air nor collector air.
TEST_F(GebaeudeSchrittTest, HeatingWaterInAndOutsideTheHeatingPeriod) {
  SetzeKonstantesProfil(eigner->Parameter().Profile[ProfilSolltemperatur], 25.0);
  eigner->Starte();
  Gebaeudeschritt& s = eigner->Schrittsatz();
  for (int32_t i = 0; i < 60; ++i) eigner->Schritt(Minute(9 * Tag + 600 + i), 1.5);
  EXPECT_EQ(s.Heizperiode, 1);
  EXPECT_EQ(s.HeizungGesperrt, 0);
  EXPECT_DOUBLE_EQ(s.TSoll, 25.0);
  EXPECT_NEAR(s.THeizkurve, 51.5, 1e-12);
  EXPECT_NEAR(wert("T-VL Hzg"), 51.5, 1e-12);
  const double p = wert("E-Hzg");
  ASSERT_GT(p, 0.0);
  EXPECT_LT(s.THeizwasserRuecklauf, 51.5);
  EXPECT_NEAR(s.Heizwasserstrom, p / (70.0 - s.THeizwasserRuecklauf) / Heizwasserkapazitaet, 1e-12 * s.Heizwasserstrom);
  EXPECT_EQ(wert("Vp-Hzg"), s.Heizwasserstrom);
  for (const char* name : {"T-VL Lftg", "E-Lftg", "Vp-Lftg", "LW Lftg", "LW Luko", "Vp-Luko", "E-Luko"})
    EXPECT_EQ(wert(name), 0.0) << name;

  for (int32_t i = 0; i < 60; ++i) eigner->Schritt(Minute(199 * Tag + 600 + i), 1.5);
  EXPECT_EQ(s.Heizperiode, 0);
  EXPECT_EQ(s.HeizungGesperrt, 1);
  EXPECT_EQ(s.THeizkurve, 0.0);
  EXPECT_EQ(s.THeizwasserRuecklauf, 0.0);
  EXPECT_EQ(s.Heizwasserstrom, 0.0);
  EXPECT_EQ(wert("T-VL Hzg"), 0.0);
  EXPECT_EQ(wert("E-Hzg"), 0.0);
}

// 0.1 m³/s of collector air at 40 °C, without mechanical ventilation, into
// all 405 m³ at 0 °C outside: x = 0.093701 m³/s of 20 °C air; the rooms get
// x / V = 2.31359e-4 / s, that is 0.0138816 air changes a minute, at 40 °C
// (nothing of the unit's air mixes in); the collector air brings
// (40 − 0) × x × 1210.844 = 4538.27 W and is 313.15 / 293.15 × x =
// 0.100093 m³/s at its own temperature.
TEST_F(GebaeudeSchrittTest, CollectorAirIntoTheBuilding) {
  eigner->Luftkollektoren = true;
  eigner->TLuko = 40.0;
  eigner->LukoVolumenstrom = 0.1;
  eigner->Starte();
  eigner->Schritt(Minute(9 * Tag + 600), 0.0);
  EXPECT_NEAR(wert("LW Luko"), 0.01388156, 1e-8);
  EXPECT_NEAR(wert("LW Lftg"), wert("LW Luko"), 1e-15);
  EXPECT_NEAR(wert("T-VL Lftg"), 40.0, 1e-12);
  EXPECT_NEAR(wert("E-Luko"), 4538.27, 0.01);
  EXPECT_NEAR(wert("Vp-Luko"), 0.100093, 1e-6);
  EXPECT_EQ(wert("Vp-Luko Bypass"), 0.0);
  EXPECT_EQ(wert("T-VL Luko"), 40.0);
}

// A source of 10 °C in the heating period is below every room: it gives no
// heat, and no water flows (a return at the source's temperature gave
// 0 / 0 before).
TEST_F(GebaeudeSchrittTest, NoHeatDrawnNoFlow) {
  eigner->THeizwasser = 10.0;
  eigner->Starte();
  Gebaeudeschritt& s = eigner->Schrittsatz();
  for (int32_t i = 0; i < 10; ++i) eigner->Schritt(Minute(9 * Tag + 600 + i), 1.5);
  EXPECT_LE(wert("E-Hzg"), 0.0);
  EXPECT_TRUE(std::isfinite(s.THeizwasserRuecklauf));
  EXPECT_EQ(s.Heizwasserstrom, 0.0);
  EXPECT_EQ(wert("Vp-Hzg"), 0.0);
}

// Five floors make three zones. With the set temperature 1.5 K below the
// coldest room every zone is too hot (a room above set + 1 K): 3 / 60 of an
// hour per minute. 11 minutes make 0.55 of the hour, which counts at the
// next hour; 10 make 0.5, which does not.
TEST_F(GebaeudeSchrittTest, AnHourTooHotNeedsMoreThanHalfOfIt) {
  for (const int32_t minuten : {10, 11}) {
    eigner = std::make_unique<TGebaeudeeigner>(Wetter());
    Gebaeudeparameter& p = eigner->Parameter();
    p.Geschosse = 5.0;
    eigner->SetzeKonstanteNutzung(100.0, 0.0, 1.0);
    eigner->THeizwasser = 0.0;  // no heat
    eigner->Starte();
    TBuilding& b = eigner->Gebaeude();
    ASSERT_EQ(b.Zonen(), 3);
    eigner->Schritt(Minute(0), 20.0);  // too cold, a 20th of the hour
    SetzeKonstantesProfil(p.Profile[ProfilSolltemperatur], wert("T-min GebaEude") - 1.5);
    for (int32_t i = 1; i <= minuten; ++i) eigner->Schritt(Minute(i), 20.0);
    eigner->Schritt(Minute(60), 20.0);
    b.nachrechne(0);
    double zuHeiss = -1.0, zuKalt = -1.0;
    for (const auto& e : b.getErgrecListe()) {
      if (e->Kurzname.str() == "Kuehlen zu heisZ") zuHeiss = e->Jahr;
      if (e->Kurzname.str() == "Heizen zu kalt") zuKalt = e->Jahr;
    }
    EXPECT_EQ(zuHeiss, minuten == 11 ? 1.0 : 0.0) << minuten;
    EXPECT_EQ(zuKalt, 0.0) << minuten;
  }
}

// The pre-run's minutes lie in the December before the year: they count no
// comfort hours, and the year's last open hour is counted at the end. Two
// zones too hot for 31 minutes of hour 0 (31 × 2 / 60 of it) make one hour,
// after three hours of pre-run just as hot.
TEST_F(GebaeudeSchrittTest, ComfortHoursCountTheYearUpToItsLastHour) {
  eigner->SetzeKonstanteNutzung(100.0, 0.0, 1.0);
  eigner->THeizwasser = 0.0;  // no heat
  eigner->Starte();
  TBuilding& b = eigner->Gebaeude();
  ASSERT_EQ(b.Zonen(), 2);
  const auto vorlauf = [](int32_t zaehler) {
    TSimZeit z = Minute(zaehler);
    z.Vorlauf = 1;
    return z;
  };
  eigner->Schritt(vorlauf(-181), 20.0);
  SetzeKonstantesProfil(eigner->Parameter().Profile[ProfilSolltemperatur], wert("T-min GebaEude") - 1.5);
  for (int32_t i = -180; i < 0; ++i) eigner->Schritt(vorlauf(i), 20.0);
  for (int32_t i = 0; i < 31; ++i) eigner->Schritt(Minute(i), 20.0);
  b.nachrechne(0);
  double zuHeiss = -1.0;
  for (const auto& e : b.getErgrecListe())
    if (e->Kurzname.str() == "Kuehlen zu heisZ") zuHeiss = e->Jahr;
  EXPECT_EQ(zuHeiss, 1.0);
}

// The year loop computes a minute again with the same counter when it
// refines a step: the second pass starts from what the first found.
TEST_F(GebaeudeSchrittTest, AMinuteComputedAgainGivesTheSameStep) {
  SetzeKonstantesProfil(eigner->Parameter().Profile[ProfilSolltemperatur], 22.0);
  eigner->Starte();
  Gebaeudeschritt& s = eigner->Schrittsatz();
  for (int32_t i = 0; i < 59; ++i) eigner->Schritt(Minute(9 * Tag + 600 + i), 1.5);
  const Gebaeudeschritt vorher = s;
  const TSimZeit zeit = Minute(9 * Tag + 659);
  eigner->Schritt(zeit, 1.5);
  const Gebaeudeschritt erster = s;
  std::vector<double> werte;
  for (const auto& e : eigner->Gebaeude().getErgrecListe()) werte.push_back(e->Wert);
  ASSERT_GT(wert("E-Hzg"), 0.0);

  s = vorher;
  eigner->Schritt(zeit, 1.5);
  EXPECT_EQ(std::memcmp(&s, &erster, sizeof s), 0);
  size_t i = 0;
  for (const auto& e : eigner->Gebaeude().getErgrecListe()) EXPECT_EQ(e->Wert, werte[i++]) << e->Kurzname.str();
}
