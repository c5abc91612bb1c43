// The catalogue tank's set-up of a run: the tables its circuits give, the
// sizing, geometry, label, corrections and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/kern/fehler.h"
#include "plugins/storagelib/tests/orvattest.h"
#include "plugins/storagelib/tests/speicher03test.h"

namespace {

using T = TOrvatSpeicherR;

class OrvatSchrittTest : public OrvatUmgebung {
 protected:
  OrvatAuslegung auslegung{};
  static std::vector<double> hoehen(const auto& tabelle, int32_t anzahl) {
    return {tabelle.Hoehe.begin(), tabelle.Hoehe.begin() + anzahl};
  }
};

// Circuit positions in the flags: 0 Kollganz, 1 Kollu, 2 Ent, 3 EntR,
// 4 Belganz, 5 Belu, 6 NHganz, 7 NHo, 8 NHWT, 9 WW, 10 Leg.
TEST_F(OrvatSchrittTest, TheCircuitsGiveTheTablesSortedByHeight) {
  struct Fall {
    const char* name;
    std::vector<int> kreise;
    std::vector<double> anschluesse, fuehler;
  };
  const std::vector<Fall> faelle = {
      {"upper collector loop", {0}, {0.01, 0.9}, {0.2, 0.9}},
      {"lower collector loop and upper heating", {1, 7}, {0.01, 0.5, 0.5, 0.9}, {0.2, 0.6, 0.8, 0.9}},
      {"through-flow and draw-off", {2, 3}, {0.01, 0.01, 0.33, 0.99, 0.99}, {0.7, 0.95}},
      {"drinking water and legionella", {9, 10}, {0.01, 0.01, 0.99, 0.99}, {0.1, 0.1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = neu();
    schalte(*s, f.kreise);
    auslegung.mitLeg = s->Parameter().Kreise.mitLeg;
    s->initrechne(true, &auslegung);
    EXPECT_EQ(hoehen(s->Anschlusstabelle, s->AnzahlAnschluesse), f.anschluesse);
    EXPECT_EQ(hoehen(s->Fuehlertabelle, s->AnzahlFuehler), f.fuehler);
  }
  // Equal heights keep the order of registration: the collector return
  // before the charging outlet, both at 0.01.
  auslegung.mitLeg = 0;
  auto s = neu();
  schalte(*s, {0, 4});
  s->initrechne(true, &auslegung);
  EXPECT_EQ(s->Anschlussposition(T::AnschlussKollRL), 0);
  EXPECT_EQ(s->Anschlussposition(T::AnschlussBelRL), 1);
  EXPECT_EQ(s->Anschlussposition(T::AnschlussKollVL), 2);
  EXPECT_EQ(s->Anschlussposition(T::AnschlussBelVL), 3);
  EXPECT_EQ(s->Anschlussposition(T::AnschlussNHRL), -1);
  EXPECT_EQ(s->Fuehlerposition(T::FuehlerBelRef), 2);  // 0.5 after the collector's 0.2
}

// The variant records become the working copies, the later one winning.
TEST_F(OrvatSchrittTest, TheWorkingCopiesOfTheChosenVariants) {
  auto s = neu();
  OrvatParameter& p = s->Parameter();
  p.MRNHo.TSollwert = 70;
  schalte(*s, {0, 1, 4, 5, 6, 7});
  s->initrechne(false, &auslegung);
  EXPECT_DOUBLE_EQ(p.aktKoll.Hoben, 0.5);
  EXPECT_DOUBLE_EQ(p.aktBel.Hoben, 0.5);
  EXPECT_DOUBLE_EQ(p.aktNH.TSollwert, 70);
  schalte(*s, {0, 4, 8});
  s->initrechne(false, &auslegung);
  EXPECT_DOUBLE_EQ(p.aktKoll.Hoben, 0.9);
  EXPECT_DOUBLE_EQ(p.aktBel.Hoben, 0.99);
  EXPECT_DOUBLE_EQ(p.aktNH.TSollwert, 60);
}

// More than the layered tank holds is refused, naming the count and the
// circuits; nothing of the tables is written.
TEST_F(OrvatSchrittTest, TooManyConnectionsOrSensorsRefuseTheRun) {
  auto s = neu();  // the default circuits need 11 connections
  try {
    s->initrechne(true, &auslegung);
    ADD_FAILURE() << "not refused";
  } catch (const QuelException& e) {
    const std::string text = e.what();
    EXPECT_NE(text.find("11"), std::string::npos) << text;
    EXPECT_NE(text.find("Kollektorkreis, Durchfluss, Beladung, Nachheizung, Trinkwasser"), std::string::npos) << text;
  }
  EXPECT_EQ(s->AnzahlAnschluesse, 0);
  auslegung.mitZirk = 1;
  try {
    s->initrechne(true, &auslegung);
    ADD_FAILURE() << "not refused";
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("12"), std::string::npos) << e.what();
  }
  // Ten connections are taken.
  schalte(*s, {0, 3, 4, 6, 9});
  auslegung.mitZirk = 0;
  s->initrechne(true, &auslegung);
  EXPECT_EQ(s->AnzahlAnschluesse, 10);
}

TEST_F(OrvatSchrittTest, SizingByAreaAndConsumptionBelongsToTheRun) {
  auto s = neu();
  schalte(*s, {0});
  OrvatParameter& p = s->Parameter();
  p.volumenspezifisch = p.nachVerbrauch = p.nachKollektorflaeche = 1;
  auslegung.Verbrauch = 0.6;
  auslegung.Kollektorflaeche = 20;
  for (int lauf = 1; lauf <= 2; ++lauf) {
    SCOPED_TRACE(lauf);
    s->initrechne(true, &auslegung);
    EXPECT_NEAR(s->Volumen, 1.3, 1e-12);
    EXPECT_NEAR(s->VolumenProVerbrauch(), 0.65 / 0.6, 1e-12);
    EXPECT_NEAR(s->VolumenSpezKoll(), 0.0325, 1e-12);
    EXPECT_DOUBLE_EQ(p.VolumenSpezKoll, 0.05);
    EXPECT_DOUBLE_EQ(p.VolumenSpezVerbr, 0.5);
    ASSERT_EQ(meldungen.Meldungen.size(), static_cast<size_t>(lauf));
    EXPECT_EQ(meldungen.Meldungen.back().Text, "Speicher wird nach KollektorflaEche und Verbrauch ausgelegt");
  }
  auslegung.Verbrauch = 0;
  s->initrechne(true, &auslegung);
  EXPECT_NEAR(s->Volumen, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(s->VolumenProVerbrauch(), 10.0);

  // One basis alone takes the whole volume; the other value is 0.
  p.nachVerbrauch = 0;
  s->initrechne(true, &auslegung);
  EXPECT_NEAR(s->VolumenSpezKoll(), 0.05, 1e-12);
  EXPECT_EQ(s->VolumenProVerbrauch(), 0.0);
  p.nachVerbrauch = 1;
  p.nachKollektorflaeche = 0;
  auslegung.Verbrauch = 0.6;
  s->initrechne(true, &auslegung);
  EXPECT_NEAR(s->Volumen, 0.3, 1e-12);
  EXPECT_NEAR(s->VolumenProVerbrauch(), 0.5, 1e-12);
  EXPECT_EQ(s->VolumenSpezKoll(), 0.0);
  EXPECT_EQ(meldungen.Meldungen.size(), 3u);
}

TEST_F(OrvatSchrittTest, NoVolumeRefusesTheRunAndNoInsulationLosesNothing) {
  auto s = neu();
  schalte(*s, {0});
  s->Parameter().Volumenfest = 0;
  try {
    s->initrechne(true, &auslegung);
    ADD_FAILURE() << "not refused";
  } catch (const QuelException& e) {
    EXPECT_NE(std::string(e.what()).find("Katalogspeicher"), std::string::npos) << e.what();
  }
  s->Parameter().Volumenfest = 0.5;
  s->Parameter().daemmdicke = 0;
  s->initrechne(true, &auslegung);
  EXPECT_EQ(s->UADeckel, 0.0);
  EXPECT_DOUBLE_EQ(s->UAWand, s->UAAnschluesse);  // the connections alone
}

TEST_F(OrvatSchrittTest, GeometryCountLabelAndTheSystemsFlags) {
  auto s = neu();
  schalte(*s, {0, 9});
  OrvatParameter& p = s->Parameter();
  p.anzahlspeicher = 3;
  p.Volumenfest = 0.8;
  p.HdurchD = 2.0;
  s->getKennungPtr()->Typ = "SP 800";
  auslegung.mitZirk = 1;
  auslegung.mitLeg = 1;
  auslegung.Legionellenoption = 0;
  s->initrechne(true, &auslegung);
  EXPECT_EQ(s->AnzahlSpeicher, 3);
  EXPECT_DOUBLE_EQ(auslegung.Gesamtvolumen, 2.4);
  EXPECT_EQ(s->m_texte[0], "3 x SP 800");
  // V = pi D^2 / 4 * 2 D.
  EXPECT_NEAR(s->Hoehe, 2.0 * std::cbrt(0.8 * 2.0 / std::numbers::pi), 1e-12);
  EXPECT_EQ(p.Kreise.mitLeg, 1);
  EXPECT_EQ(p.MRWW.mitZirk, 1);
  EXPECT_EQ(s->Legionellenoption(), 0);
  EXPECT_EQ(s->AnzahlAnschluesse, 7);
}

TEST_F(OrvatSchrittTest, CorrectionFlagsAndDisplayMargins) {
  auto s = neu();
  OrvatKonfiguration satz{};
  satz.Kreisflags[0] = satz.Kreisflags[9] = 1;
  satz.Anschlusskorrektur[KorrKollektor] = 1;
  satz.Anschlusskorrektur[KorrTrinkwasser] = 1;
  satz.Bildvariante = 1;
  s->setparams(&satz);
  s->initrechne(true, &auslegung);
  const auto korrigiert = [&](T::TOrvatAnschluss a) {
    return s->mitKorrektur[static_cast<size_t>(s->Anschlussposition(a))];
  };
  EXPECT_EQ(korrigiert(T::AnschlussKollRL), 1);
  EXPECT_EQ(korrigiert(T::AnschlussKollVL), 0);
  EXPECT_EQ(korrigiert(T::AnschlussWW), 1);
  EXPECT_EQ(korrigiert(T::AnschlussKW), 0);
  EXPECT_EQ(s->AnzeigeRandOben, 15);
  EXPECT_EQ(s->AnzeigeRandUnten, 4);
  // With cold-water admixture the mixed supply is corrected, not the exit.
  s->Parameter().MRWW.mitKWBeimischung = 1;
  satz.Bildvariante = 2;
  s->setparams(&satz);
  s->initrechne(true, &auslegung);
  EXPECT_EQ(korrigiert(T::AnschlussWW), 0);
  EXPECT_EQ(korrigiert(T::AnschlussKollRL), 1);
  EXPECT_EQ(s->AnzeigeRandOben, 27);
  EXPECT_EQ(s->AnzeigeRandUnten, 8);
}

}  // namespace

// One step of a tank with the given circuits at a uniform temperature.
class OrvatRechneTest : public OrvatSchrittTest {
 protected:
  OrvatSpeicherdaten daten{};
  std::unique_ptr<TOffenerOrvatSpeicher> bereit(const std::vector<int>& kreise, double t,
                                                const std::function<void(OrvatParameter&)>& setze = {}) {
    auto s = neu();
    schalte(*s, kreise);
    if (setze) setze(s->Parameter());
    s->initrechne(true, &auslegung);
    s->Gleichmaessig(t);
    daten.TUmgebung = 20;
    return s;
  }
};

TEST_F(OrvatRechneTest, TheTanksShareTheFlowsAndTheLossIsAllOfThem) {
  double verlust[2] = {};
  for (int32_t n : {1, 3}) {
    auto s = bereit({0}, 50, [n](OrvatParameter& p) { p.anzahlspeicher = n; });
    daten.mKoll = 0.3;
    daten.TKollVorlauf = 50;
    s->rechne(Speicher03Zeit(12), &daten);
    const auto vl = static_cast<size_t>(s->Anschlussposition(T::AnschlussKollVL));
    EXPECT_NEAR(s->Anschlusstabelle.Volumen[vl], 0.3 * 60 / 1000 / n, 1e-15) << n;
    verlust[n == 3] = daten.Verlust;
    EXPECT_NEAR(daten.TKollRuecklauf, 50, 0.01);
  }
  EXPECT_GT(verlust[0], 0);
  EXPECT_NEAR(verlust[1], 3 * verlust[0], 1e-9);
}

// The through-flow circuit with water entering at the bottom (20 °C) and in
// the middle (40 °C) of a tank at 60 °C in a room as warm: the water leaves
// at the top at 60 °C, and its heat counts each entry against its own
// temperature: 4180 (0.05 x 40 + 0.03 x 20) W.
TEST_F(OrvatRechneTest, TheThroughFlowsHeatCountsEachEntryAgainstItsOwnTemperature) {
  auto s = bereit({2}, 60);
  daten.TUmgebung = 60;
  daten.mEntUnten = 0.05;
  daten.TEntUnten = 20;
  daten.mEntMitte = 0.03;
  daten.TEntMitte = 40;
  daten.mEntAustritt = 0.08;
  s->rechne(Speicher03Zeit(12), &daten);
  EXPECT_NEAR(daten.TEntAustritt, 60, 1e-9);
  EXPECT_NEAR(daten.QEnt, 4180 * (0.05 * 40 + 0.03 * 20), 1e-6);
}

// Cold water mixed in to 60 °C from a tank at 70 °C takes 5/6 of the draw
// from the tank; a tank not above the target gives the whole draw.
TEST_F(OrvatRechneTest, ColdWaterAdmixture) {
  struct Fall {
    double tank, entnommen, vorlauf;
  };
  for (const Fall& f : {Fall{70, 0.1 * 5 / 6, 60}, Fall{60.005, 0.1, 60.005}}) {
    SCOPED_TRACE(f.tank);
    auto s = bereit({9}, f.tank, [](OrvatParameter& p) {
      p.MRWW.mitKWBeimischung = 1;
      p.MRWW.absTMax = 1;
    });
    daten.mWW = 0.1;
    daten.TKaltwasser = 10;
    daten.TSpeicherWW = f.tank;
    s->rechne(Speicher03Zeit(12), &daten);
    EXPECT_NEAR(daten.mWWSpeicher, f.entnommen, 1e-12);
    EXPECT_NEAR(daten.TWWVorlauf, f.vorlauf, 0.01);
    EXPECT_NEAR(daten.QWW, 0.1 * 4180 * (daten.TWWVorlauf - 10), 1e-6);
  }
}

// Set point 60, switching differences -3 and 3: on below 57, off at 63, a
// supply of 66 asked for while demanded.
TEST_F(OrvatRechneTest, TheAuxiliaryHeatingSwitchesAroundItsSetPoint) {
  struct Fall {
    double tank;
    bool laeuft, an;
  };
  for (const Fall& f : {Fall{56.8, false, true}, Fall{57.2, false, false}, Fall{62.8, true, true},
                        Fall{63.2, true, false}}) {
    SCOPED_TRACE(f.tank);
    auto s = bereit({6}, f.tank, [](OrvatParameter& p) { p.MRNHganz.absSollwert = 1; });
    daten.mNH = f.laeuft ? 0.001 : 0.0;
    daten.TNHVorlauf = f.tank;
    s->rechne(Speicher03Zeit(12), &daten);
    EXPECT_EQ(daten.NHAnforderung, f.an ? 1 : 0);
    EXPECT_DOUBLE_EQ(daten.TNHVorlaufSoll, f.an ? 66.0 : 0.0);
    EXPECT_DOUBLE_EQ(daten.TNHSoll, 60.0);
  }
}

TEST_F(OrvatRechneTest, TheWeeklyScheduleBlocksAnHourUnlessAlwaysAllowed) {
  TSimZeit montag6;
  montag6.TagDesJahres = 4;  // (4 + 3) mod 7 = 0, Monday
  montag6.Stunde = 6;
  TSimZeit montag7 = montag6;
  montag7.Stunde = 7;
  auto s = bereit({6}, 40, [](OrvatParameter& p) {
    p.MRNHganz.ImmerLaden = 0;
    p.MRNHganz.Ladezeiten.Stunden[6] = 0;
  });
  EXPECT_FALSE(s->istLadezeit(montag6));
  EXPECT_TRUE(s->istLadezeit(montag7));
  s->Parameter().aktNH.ImmerLaden = 1;
  EXPECT_TRUE(s->istLadezeit(montag6));
}

// The charging control with the system's offsets and the record's
// differences: on while off when reference + 2 + 1 < 50, stays on while
// switch-off sensor + 1 + 0.5 < 60.
TEST_F(OrvatRechneTest, TheChargingControlWithTheSystemsOffsets) {
  struct Fall {
    double tank;
    bool vorher, danach;
  };
  auslegung.DTBeladungEin = 2;
  auslegung.DTBeladungAus = 1;
  for (const Fall& f : {Fall{46.9, false, true}, Fall{47.1, false, false}, Fall{58.4, true, true},
                        Fall{58.6, true, false}}) {
    SCOPED_TRACE(f.tank);
    auto s = bereit({4}, f.tank, [](OrvatParameter& p) {
      p.MRBelganz.DTRefein = 1;
      p.MRBelganz.DTRefaus = 0.5;
    });
    daten.TBelSollEin = 50;
    daten.TBelSollAus = 60;
    daten.BeladungEin = f.vorher ? 1 : 0;
    s->rechne(Speicher03Zeit(12), &daten);
    EXPECT_EQ(daten.BeladungEin, f.danach ? 1 : 0);
    EXPECT_NEAR(daten.TBelRef, f.tank, 0.01);
    EXPECT_DOUBLE_EQ(daten.TBelRef2, daten.TBelRef);
  }
}

// The legionella circuit: set 65, differences -3 and 3, no schedule; a
// supply of set + 3 while demanded.
TEST_F(OrvatRechneTest, TheLegionellaControl) {
  struct Fall {
    double tank;
    bool laeuft, an;
  };
  auslegung.mitLeg = 1;
  for (const Fall& f : {Fall{61.8, false, true}, Fall{62.2, false, false}, Fall{67.8, true, true},
                        Fall{68.2, true, false}}) {
    SCOPED_TRACE(f.tank);
    auto s = bereit({10}, f.tank, [](OrvatParameter& p) {
      p.MLeg.absSollwert = 1;
      p.MLeg.Ladezeiten.Stunden.fill(0);
    });
    daten.mLeg = f.laeuft ? 0.001 : 0.0;
    daten.TLegVorlauf = f.tank;
    s->rechne(Speicher03Zeit(12), &daten);
    EXPECT_EQ(daten.LegAnforderung, f.an ? 1 : 0);
    EXPECT_EQ(daten.LegLaeuft, f.laeuft ? 1 : 0);
    EXPECT_DOUBLE_EQ(daten.TLegVorlaufSoll, f.an ? 68.0 : 0.0);
  }
}

// A corrected collector outlet at rest reports the water the loop takes
// when it starts (the last flowing step's slice above the connection), not
// the thin cold layer a draw left at the bottom: the starting loop's heat
// on that return is the heat the layers take.
TEST_F(OrvatRechneTest, ARestingCorrectedCollectorOutletReportsTheSliceTheLoopTakes) {
  auto s = bereit({0, 2}, 50, [](OrvatParameter& p) { p.Anschlusskorrektur[KorrKollektor] = 1; });
  const auto rl = static_cast<size_t>(s->Anschlussposition(T::AnschlussKollRL));
  const TSimZeit zeit = Speicher03Zeit(12, 6);
  daten.mKoll = 0.1;
  daten.TKollVorlauf = 50;
  s->rechne(zeit, &daten);
  daten.mKoll = 0;
  daten.mEntUnten = daten.mEntAustritt = 0.002;
  daten.TEntUnten = 10;
  s->rechne(zeit, &daten);
  const double ruhend = daten.TKollRuecklauf;
  EXPECT_LT(s->Anschlusstabelle.Austrittstemperatur[rl], ruhend - 5) << "a cold layer at the bottom";
  daten.mKoll = 0.1;
  daten.mEntUnten = daten.mEntAustritt = 0;
  s->rechne(zeit, &daten);
  EXPECT_NEAR(s->Anschlusstabelle.Austrittstemperatur[rl], ruhend, 0.05) << "the outlet the loop was handed";
}
