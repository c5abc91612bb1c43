// The auxiliary boiler on its own: sizing, the minute and hourly steps, the
// flow control, the guarded divisions, stored blocks of older formats and
// what it reports. The fuels database the build made supplies its fuel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include <pugixml.hpp>

#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/ladespalte.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/basis/brennstoffauswahl.h"
#include "plugins/storagelib/tests/kesseltest.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

constexpr double c = 4180.0;

class KesselTest : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    kessel = std::make_unique<TPruefKessel>();
    kessel->init(true, "wird nicht verwendet", nullptr, nullptr, 0, 0);
  }
  void TearDown() override {
    kessel.reset();
    BrennstoffUmgebung::TearDown();
  }
  // The run set-up with the hot-water part (and heating part) of the demand.
  TKesselAuslegung auslegen(double warmwasser, double heizung = 0.0, bool regelung = true) {
    TKesselAuslegung s;
    s.Leistung2 = warmwasser;
    s.Leistung3 = heizung;
    s.Volumenstromregelung = regelung ? 1 : 0;
    kessel->initrechne(true, &s);
    return s;
  }
  // A minute step of 6 minutes on 15 January (a heating-season day).
  void schritt(TKesselSchritt& r, int32_t minute = 14 * 1440 + 600) { kessel->rechne(Schrittzeit(minute, 6), &r); }

  std::unique_ptr<TPruefKessel> kessel;
};

TEST_F(KesselTest, ANewBoilerIsModulatingSizedByDemandAndAlwaysInOperation) {
  const TBrennerParameter& p = kessel->Parameter;
  EXPECT_TRUE(p.Modulierend && !p.Einstufig && !p.Zweistufig);
  EXPECT_TRUE(p.LeistungSpezifisch);
  EXPECT_EQ(std::count(std::begin(p.Betriebstage), std::end(p.Betriebstage), 1), 365);
  EXPECT_TRUE(kessel->BezugHeizwert);
  EXPECT_EQ(p.Brennstoff.Guid.str(), getBrennstoffGuid(0));
  const TKomponentenKennung& k = *kessel->getKennungPtr();
  EXPECT_EQ(k.Name.str(), "Zusatzheizung");
  EXPECT_EQ(k.Klassengruppe.str(), "Kessel");
  EXPECT_EQ(k.Klassenname.str(), "Tbrenner_mod");
  EXPECT_EQ(int32_t{k.Klassenindex}, 27);
  EXPECT_EQ(int32_t{k.Parametergroesse}, 2888);
}

TEST_F(KesselTest, PowerIsTheSystemsDemandOrTheNominalPower) {
  struct Fall {
    const char* name;
    double l1, l2, l3, l4;
    bool vorrang, spezifisch;
    double erwartet;  // [W]
  };
  const Fall faelle[] = {
      {"all parts add up", 0, 3000, 8000, 0, false, true, 11000},
      {"priority takes the larger heating part", 0, 3000, 8000, 0, true, true, 8000},
      {"priority takes the larger hot-water part", 0, 9000, 8000, 0, true, true, 9000},
      {"parts 1 and 4 count with hot water", 1000, 2000, 3500, 1000, true, true, 4000},
      {"a fixed boiler ignores the demand", 0, 3000, 8000, 0, false, false, 10000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kessel->Parameter.LeistungSpezifisch = f.spezifisch;
    TKesselAuslegung s;
    s.Leistung1 = f.l1;
    s.Leistung2 = f.l2;
    s.Leistung3 = f.l3;
    s.Leistung4 = f.l4;
    s.Vorrang = f.vorrang;
    kessel->initrechne(true, &s);
    EXPECT_DOUBLE_EQ(s.Leistung, f.erwartet);
    EXPECT_DOUBLE_EQ(kessel->VerfuegbareLeistung, f.erwartet);
    EXPECT_EQ(s.Brennstoff.Guid.str(), kessel->Parameter.Brennstoff.Guid.str());
  }
}

// Hand calculation: 10 kW at 40 K and 30 K, the water of 6 minutes x 1.2 at
// the larger flow.
TEST_F(KesselTest, WorkingFlowsAndWaterContentFollowThePowerAndSpreads) {
  const TKesselAuslegung s = auslegen(10000);
  EXPECT_NEAR(kessel->Volumenstrom1, 0.0598, 1e-4);
  EXPECT_NEAR(kessel->Volumenstrom2, 0.0797, 1e-4);
  EXPECT_DOUBLE_EQ(s.Volumenstrom, kessel->Volumenstrom2);
  EXPECT_NEAR(kessel->WasserMasse, 34.45, 0.01);

  // Without flow control the given design flow stays and sets the content.
  TKesselAuslegung fest;
  fest.Leistung2 = 10000;
  fest.Volumenstrom = 0.1;
  kessel->initrechne(true, &fest);
  EXPECT_DOUBLE_EQ(fest.Volumenstrom, 0.1);
  EXPECT_NEAR(kessel->WasserMasse, 43.2, 1e-9);

  struct Fall {
    const char* name;
    uint8_t einstufig, zweistufig;
    double v1, v2;  // [kg/s]
  };
  const Fall faelle[] = {
      {"single stage: the nominal spread", 1, 0, 10000 / (c * 30), 0},
      {"two-stage: low stage at half power and 15 K", 0, 1, 5000 / (c * 15), 10000 / (c * 30)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kessel->Parameter.Einstufig = f.einstufig;
    kessel->Parameter.Zweistufig = f.zweistufig;
    kessel->Parameter.Modulierend = 0;
    auslegen(10000);
    EXPECT_DOUBLE_EQ(kessel->Volumenstrom1, f.v1);
    EXPECT_DOUBLE_EQ(kessel->Volumenstrom2, f.v2);
  }
}

// A spread of 0 gives no working flow: the run is refused rather than
// computing with infinite flows. Spreads of the other burner kinds do not
// count.
TEST_F(KesselTest, RefusesARunWhoseBurnerSpreadIsZero) {
  struct Fall {
    const char* name;
    uint8_t einstufig, zweistufig, modulierend;
    double TBrennerParameter::*spreizung;
    bool abgelehnt;
  };
  const Fall faelle[] = {
      {"modulating, largest spread", 0, 0, 1, &TBrennerParameter::MaxSpreizung, true},
      {"modulating, nominal spread", 0, 0, 1, &TBrennerParameter::NennSpreizung, true},
      {"two-stage, low stage", 0, 1, 0, &TBrennerParameter::SpreizungErsteStufe, true},
      {"single stage", 1, 0, 0, &TBrennerParameter::NennSpreizung, true},
      {"single stage ignores the largest spread", 1, 0, 0, &TBrennerParameter::MaxSpreizung, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kessel->setzedefaultwerte(0, nullptr);
    TBrennerParameter& p = kessel->Parameter;
    p.Einstufig = f.einstufig;
    p.Zweistufig = f.zweistufig;
    p.Modulierend = f.modulierend;
    p.*f.spreizung = 0.0;
    TKesselAuslegung s;
    s.Leistung2 = 10000;
    if (f.abgelehnt) {
      try {
        kessel->initrechne(true, &s);
        ADD_FAILURE() << "no exception";
      } catch (const QuelException& e) {
        EXPECT_EQ(e.Nummer(), FehlerRechenfehler);
      }
    } else {
      EXPECT_NO_THROW(kessel->initrechne(true, &s));
      EXPECT_TRUE(std::isfinite(kessel->Volumenstrom1));
    }
  }
}

TEST_F(KesselTest, EfficiencyFollowsReturnTemperatureHeatingSeasonAndBasis) {
  auslegen(10000);
  kessel->Parameter.EtaRuecklaufTLow_HO = 0.9;
  kessel->Parameter.EtaRuecklaufTHigh_HO = 0.72;
  kessel->Parameter.NutzungsgradSommer_HO = 0.45;
  struct Fall {
    const char* name;
    uint8_t heiztag, anforderung;
    bool tagAus;
    double volumenstrom, ruecklauf, vorlauf;
    bool bezugHu;
    double erwartet;
  };
  const Fall faelle[] = {
      {"at the low point", 1, 1, false, 0.05, 40, 50, true, 1.0},
      {"halfway between the points", 1, 1, false, 0.05, 50, 50, true, 0.9},
      {"at the high point", 1, 1, false, 0.05, 60, 70, true, 0.8},
      {"below the low point", 1, 1, false, 0.05, 20, 50, true, 1.0},
      {"above the high point", 1, 1, false, 0.05, 80, 80, true, 0.8},
      {"without flow the boiler water counts", 1, 1, false, 0.0, 20, 55, true, 0.85},
      {"outside the heating season", 0, 1, false, 0.05, 40, 50, true, 0.5},
      {"burner without demand: the mean", 1, 0, false, 0.05, 40, 50, true, 0.9},
      {"a day off: the mean", 1, 1, true, 0.05, 40, 50, true, 0.9},
      {"upper heating value", 1, 1, false, 0.05, 50, 50, false, 0.81},
      {"upper heating value in summer", 0, 1, false, 0.05, 50, 50, false, 0.45},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    uint8_t bezug = f.bezugHu ? 1 : 0;
    kessel->seturkompdata(6, &bezug);
    kessel->Parameter.Betriebstage[14] = f.tagAus ? 0 : 1;
    TKesselSchritt r;
    r.Heiztag = f.heiztag;
    r.Anforderung = f.anforderung;
    r.Volumenstrom = f.volumenstrom;
    r.TRuecklauf = f.ruecklauf;
    r.TVorlauf = f.vorlauf;
    r.Solltemperatur = 70;
    schritt(r);
    EXPECT_NEAR(r.Nutzungsgrad, f.erwartet, 1e-12);
    EXPECT_EQ(r.Betriebstag, f.tagAus ? 0 : 1);
  }
}

// 0.1 kg/s from 60 °C back at 40 °C carries 8360 W, and the burner lifting
// the water back to 60 °C puts in just that; at 40 °C the efficiency is 1.0
// on either basis, so the fuel amount is the heat over the heating value of
// the basis.
TEST_F(KesselTest, FuelAmountIsTheFuelPowerOverTheHeatingValueOfTheBasis) {
  auslegen(10000, 0, false);
  TBrennstoffRecord& b = kessel->Parameter.Brennstoff;
  b.Heizwert = 36e6;
  b.Brennwert = 40e6;
  struct Fall {
    const char* name;
    uint8_t bezugHu;
    double brennwert, heizwert;  // [J per amount unit] of the basis used
  };
  const Fall faelle[] = {
      {"lower heating value", 1, 40e6, 36e6},
      {"upper heating value", 0, 40e6, 40e6},
      {"a fuel without upper heating value counts with the lower", 0, 0, 36e6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    b.Brennwert = f.brennwert;
    uint8_t bezug = f.bezugHu;
    kessel->seturkompdata(6, &bezug);
    TKesselSchritt r;
    r.Heiztag = 1;
    r.Anforderung = 1;  // a burner that may fire counts on the curve: 1.0 at 40 °C
    r.Volumenstrom = 0.1;
    r.TVorlauf = 60;
    r.TRuecklauf = 40;
    r.Solltemperatur = 60;
    schritt(r);
    EXPECT_DOUBLE_EQ(r.Waerme, 8360.0);
    EXPECT_NEAR(r.Brennerwaerme, 8360.0, 1e-9);
    EXPECT_NEAR(kessel->Wert("E-Kess"), 8360.0, 1e-9);
    EXPECT_NEAR(kessel->Wert("PE-WaErmeerzeuger"), 8360.0, 1e-9);
    EXPECT_NEAR(kessel->getErgrecListe()[2]->Wert, 8360.0 / f.heizwert, 1e-15);
    EXPECT_DOUBLE_EQ(kessel->Wert("Vp-Kess"), 0.1);
    EXPECT_DOUBLE_EQ(kessel->Wert("T-Kess RL"), 40.0);
    EXPECT_DOUBLE_EQ(kessel->Wert("T-Kess VL"), 60.0);
  }
  // The fuel result is named and counted after the fuel.
  const Ergrec& e = *kessel->getErgrecListe()[2];
  EXPECT_EQ(UebersetzeZusammengesetzt(e.Kurzname.str()), "Verbr. " + b.Name.str());
  EXPECT_EQ(e.Einheit, b.Einheitencode);
  EXPECT_EQ(b.VerbrauchKurz.str(), e.Kurzname.str());
}

TEST_F(KesselTest, AStepCarriesTheWaterOfTheLastStepAndMixesInTheReturn) {
  auslegen(10000);  // 34.45 kg of water
  TKesselSchritt r;
  r.Heiztag = 1;
  r.Volumenstrom = 0.0797;
  r.TVorlauf = 60;
  r.TRuecklauf = 40;
  schritt(r);
  EXPECT_DOUBLE_EQ(r.Waerme, 0.0797 * c * 20);
  EXPECT_NEAR(r.TVorlauf, 60 - 20 * (360 * 0.0797 / kessel->WasserMasse), 1e-12);

  // A boiler colder than its return takes heat from the flow into its
  // water; that is no heat of the boiler's, and it burns nothing.
  TKesselSchritt kalt;
  kalt.Heiztag = 1;
  kalt.Volumenstrom = 0.05;
  kalt.TVorlauf = 20;
  kalt.TRuecklauf = 40;
  schritt(kalt);
  EXPECT_DOUBLE_EQ(kalt.Waerme, 0.05 * c * -20);
  EXPECT_EQ(kalt.Brennerwaerme, 0);
  EXPECT_EQ(kessel->Wert("E-Kess"), 0);
  EXPECT_DOUBLE_EQ(kessel->Wert("E-Kess Inhalt"), 0.05 * c * 20);  // what the water took up
  EXPECT_EQ(kessel->Wert("PE-WaErmeerzeuger"), 0);
  EXPECT_EQ(double{kessel->getErgrecListe()[2]->Wert}, 0);

  // Without flow no heat leaves, and the temperatures record 0.
  TKesselSchritt still;
  still.Heiztag = 1;
  still.TVorlauf = 60;
  still.TRuecklauf = 40;
  schritt(still);
  EXPECT_EQ(still.Waerme, 0);
  EXPECT_EQ(still.TVorlauf, 60);
  EXPECT_EQ(kessel->Wert("T-Kess RL"), 0);
  EXPECT_EQ(kessel->Wert("T-Kess VL"), 0);
}

TEST_F(KesselTest, BurnerHeatsTowardsTheSetTemperatureWithinItsPowerOnOperatingDays) {
  auslegen(10000);
  const double m = kessel->WasserMasse;
  struct Fall {
    const char* name;
    bool tagAus;
    uint8_t anforderung;
    double vorlauf, soll, erwartet;  // [°C]
    double brenner;                  // the burner's heat, the boiler's own [W]
  };
  const Fall faelle[] = {
      {"reaches the set temperature", false, 1, 50, 70, 70, m * c * 20 / 360},
      {"limited by the power", false, 1, 20, 80, 20 + 360 * 10000 / (m * c), 10000},
      {"never cools towards the set temperature", false, 1, 75, 70, 75, 0},
      {"no demand", false, 0, 50, 70, 50, 0},
      {"a day off", true, 1, 50, 70, 50, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kessel->Parameter.Betriebstage[14] = f.tagAus ? 0 : 1;
    TKesselSchritt r;
    r.Heiztag = 1;
    r.Anforderung = f.anforderung;
    r.TVorlauf = f.vorlauf;
    r.Solltemperatur = f.soll;
    schritt(r);
    EXPECT_NEAR(r.TVorlauf, f.erwartet, 1e-9);
    EXPECT_NEAR(r.Brennerwaerme, f.brenner, 1e-9);
    EXPECT_NEAR(kessel->Wert("E-Kess"), f.brenner, 1e-9);
  }
}

TEST_F(KesselTest, FlowControlSetsTheFlowOfTheNextStep) {
  TBrennerParameter& p = kessel->Parameter;
  p.LeistungErsteStufe = 0.3;
  const double v30 = 10000 / (c * 30), v40 = 10000 / (c * 40), stufe1 = 3000 / (c * 15);
  enum Art { Modulierend, Einstufig, Zweistufig };
  struct Fall {
    const char* name;
    Art art;
    uint8_t anforderung;
    double spreizung;  // set temperature - return [K]
    double erwartet;   // [kg/s]
  };
  const Fall faelle[] = {
      {"modulating below the nominal spread", Modulierend, 1, 25, v30},
      {"modulating at the nominal spread", Modulierend, 1, 30, v30},
      {"modulating halfway", Modulierend, 1, 35, (v30 + v40) / 2},
      {"modulating at the largest spread", Modulierend, 1, 40, v40},
      {"modulating beyond it", Modulierend, 1, 50, v40},
      {"no demand stops the flow", Modulierend, 0, 35, 0},
      {"single stage", Einstufig, 1, 10, v30},
      {"two-stage above the low spread: high stage", Zweistufig, 1, 20, v30},
      {"two-stage, low stage too weak: high stage", Zweistufig, 1, 10, v30},
      {"two-stage, low stage", Zweistufig, 1, 5, stufe1},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    p.Modulierend = f.art == Modulierend;
    p.Einstufig = f.art == Einstufig;
    p.Zweistufig = f.art == Zweistufig;
    auslegen(10000);
    TKesselSchritt r;
    r.Heiztag = 1;
    r.Anforderung = f.anforderung;
    r.TVorlauf = 40;
    r.TRuecklauf = 30;
    r.Solltemperatur = 30 + f.spreizung;
    schritt(r);
    EXPECT_NEAR(r.Volumenstrom, f.erwartet, 1e-12);
  }
}

TEST_F(KesselTest, HourlyStepHandsBackThePowerOfTheHour) {
  auslegen(8000, 4000);
  struct Fall {
    const char* name;
    bool tagAus;
    uint8_t heiztag;
    double waerme, leistung, nutzungsgrad;
  };
  const Fall faelle[] = {
      {"operating day in the heating season", false, 1, 6000, 12000, 0.9},
      {"operating day in summer", false, 0, 6000, 12000, 0.5},
      {"a day off", true, 1, 0, 0, 0.9},
  };
  const double heizwert = kessel->Parameter.Brennstoff.Heizwert;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    kessel->Parameter.Betriebstage[14] = f.tagAus ? 0 : 1;
    TKesselSchritt r;
    r.Heiztag = f.heiztag;
    r.TRuecklauf = 50;
    r.Waerme = f.waerme;
    kessel->kurzrechne(Schrittzeit(14 * 1440 + 600, 60), &r);
    EXPECT_DOUBLE_EQ(r.Solltemperatur, f.leistung);
    EXPECT_DOUBLE_EQ(r.Volumenstrom, 1.0);
    EXPECT_NEAR(r.Nutzungsgrad, f.nutzungsgrad, 1e-12);
    EXPECT_NEAR(kessel->Wert("PE-WaErmeerzeuger"), f.waerme / f.nutzungsgrad, 1e-9);
    EXPECT_NEAR(kessel->getErgrecListe()[2]->Wert, f.waerme / f.nutzungsgrad / heizwert, 1e-15);
    EXPECT_EQ(kessel->Wert("T-Kess RL"), 50);
    EXPECT_EQ(kessel->Wert("Vp-Kess"), 0);
  }
}

// An efficiency of 0 leaves the fuel figures without a value: the step
// reports the calculation error (once a run) instead of writing inf or NaN.
TEST_F(KesselTest, AnEfficiencyOfZeroIsACalculationErrorNotAnInfiniteFuelPower) {
  auslegen(10000);
  kessel->Parameter.EtaRuecklaufTLow = 0.0;
  for (int i = 0; i < 2; ++i) {
    TKesselSchritt r;
    r.Heiztag = 1;
    r.Anforderung = 1;
    r.Volumenstrom = 0.05;
    r.TVorlauf = 50;
    r.TRuecklauf = 30;
    r.Solltemperatur = 70;
    schritt(r, 14 * 1440 + 600 + 6 * i);
  }
  for (const auto& e : kessel->getErgrecListe()) EXPECT_TRUE(std::isfinite(e->Wert)) << e->Kurzname.str();
  ASSERT_EQ(kessel->getFehlerliste().size(), 1u);
  EXPECT_EQ(kessel->getFehlerliste()[0].Nummer, FehlerRechenfehler);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);  // the calculation-error box, once
}

// With no demand at all the boiler has neither power nor water: it passes
// its return through and every value stays a number.
TEST_F(KesselTest, ABoilerSizedForNoLoadPassesItsReturnThrough) {
  auslegen(0, 0, false);
  EXPECT_EQ(kessel->WasserMasse, 0.0);
  TKesselSchritt r;
  r.Heiztag = 1;
  r.Anforderung = 1;
  r.Volumenstrom = 0.05;
  r.TVorlauf = 60;
  r.TRuecklauf = 40;
  r.Solltemperatur = 70;
  schritt(r);
  EXPECT_EQ(r.TVorlauf, 40.0);
  EXPECT_DOUBLE_EQ(r.Waerme, 0.05 * c * 20);
  for (const auto& e : kessel->getErgrecListe()) EXPECT_TRUE(std::isfinite(e->Wert)) << e->Kurzname.str();
  EXPECT_TRUE(kessel->getFehlerliste().empty());
}

TEST_F(KesselTest, ExchangeIdsCarryFuelPowerAndBasis) {
  TBrennstoffRecord kopie{};
  kessel->geturkompdata(4, &kopie);
  EXPECT_EQ(std::memcmp(&kopie, &kessel->Parameter.Brennstoff, sizeof kopie), 0);

  double leistung = 23456;
  kessel->seturkompdata(8, &leistung);
  double antwort[6] = {};
  kessel->geturkompdata(6, antwort);
  EXPECT_EQ(antwort[4], 23456);  // bytes 32 to 39

  uint8_t oberer = 0;
  kessel->seturkompdata(6, &oberer);
  EXPECT_FALSE(kessel->BezugHeizwert);

  ShortString<255> guid(getBrennstoffGuid(2));
  kessel->seturkompdata(9, &guid);
  EXPECT_EQ(kessel->Parameter.Brennstoff.Guid.str(), getBrennstoffGuid(2));

  // A fuel whose price the database no longer has differs, and the
  // notification of a changed database brings it back in step.
  uint8_t weichtAb = 0;
  kessel->geturkompdata(5, &weichtAb);
  EXPECT_EQ(weichtAb, 0);
  kessel->Parameter.Brennstoff.Kosten += 1.0;
  kessel->geturkompdata(5, &weichtAb);
  EXPECT_EQ(weichtAb, 1);
  kessel->benachrichtige(4);
  weichtAb = 0;
  kessel->geturkompdata(5, &weichtAb);
  EXPECT_EQ(weichtAb, 0);
}

// Stored blocks of another size: the base copies the bytes that fit; the
// fuel comes from the stored old fuel index for formats before 1011 and for
// blocks that end inside the fuel record.
TEST_F(KesselTest, OlderBlocksKeepTheirValuesAndTakeTheFuelOfTheirOldIndex) {
  struct Fall {
    const char* name;
    int32_t version, groesse;
    const char* guid;  // expected fuel; nullptr: the stored one
  };
  const std::string index3 = getBrennstoffGuid(3);
  const Fall faelle[] = {
      {"format 1010", 1010, 2880, index3.c_str()},
      {"format 1014 ending inside the fuel record", 1014, 1000, index3.c_str()},
      {"format 1014 holding the fuel record", 1014, 2880, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TBrennerParameter gespeichert = kessel->Parameter;
    gespeichert.Nennleistung = 12345;
    gespeichert.AlterBrennstoffIndex = 3;
    gespeichert.Brennstoff.Name = "Eigener Brennstoff";
    gespeichert.Brennstoff.Guid = "{eigen}";
    gespeichert.Brennstoff.Heizwert = 5.0;
    gespeichert.Brennstoff.Brennwert = 0.0;
    TKomponentenKennung kennung = *kessel->getKennungPtr();
    kennung.Version = f.version;
    kennung.Parametergroesse = f.groesse;
    kennung.AnzahlErgrecs = 0;
    TKomponentenpuffer puffer;
    puffer.Schreibe(kennung);
    puffer.Schreibe(&gespeichert, static_cast<size_t>(f.groesse));
    puffer.ZurueckAuf(0);

    TPruefKessel geladen;
    geladen.laden(true, nullptr, puffer, nullptr);
    const TBrennstoffRecord& b = geladen.Parameter.Brennstoff;
    EXPECT_EQ(double{geladen.Parameter.Nennleistung}, 12345);
    EXPECT_EQ(geladen.Parameter.AlterBrennstoffIndex, 3);
    if (f.guid != nullptr) {
      EXPECT_EQ(b.Guid.str(), f.guid);
      EXPECT_GT(double{b.Brennwert}, 0.0);
    } else {
      EXPECT_EQ(b.Name.str(), "Eigener Brennstoff");
      EXPECT_EQ(double{b.Brennwert}, 5.0);  // the lower heating value stands in
    }
    EXPECT_EQ(puffer.Position(), sizeof kennung + static_cast<size_t>(f.groesse));
  }
}

// The text of the row whose first entry "text" is the label.
std::string wertDerZeile(const pugi::xml_node& bericht, const std::string& label) {
  for (const pugi::xpath_node zeile : bericht.select_nodes("//Zeilen[@Name='text']"))
    if (zeile.node().attribute("Wert").as_string() == label) return zeile.node().attribute("Wert1").as_string();
  return "(keine Zeile)";
}

TEST_F(KesselTest, SummaryReportAndLoadListBeforeAnyRun) {
  TMainInfo info{};
  kessel->getmaininfo(info);
  EXPECT_EQ(info.KesselLeistung, -1.0);
  EXPECT_EQ(info.KesselArt.str(), "modulierender Heizkessel");
  EXPECT_EQ(info.Kesselbez.str(), "Zusatzheizung");
  EXPECT_EQ(info.KesselBiblioCode, 1);
  EXPECT_EQ(info.Referenzbrennstoff.Guid.str(), kessel->Parameter.Brennstoff.Guid.str());

  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  uint8_t oberer = 0;
  kessel->seturkompdata(6, &oberer);
  kessel->SchreibeBericht(bericht);
  EXPECT_EQ(wertDerZeile(bericht, "Nennleistung:"), "-  (spez. ermittelt)");
  EXPECT_EQ(wertDerZeile(bericht, "Kein Betrieb:"), "-keine EinschraEnkung-");
  EXPECT_EQ(wertDerZeile(bericht, "Brennerart:"), "modulierender Heizkessel");
  const TBrennstoffRecord& b = kessel->Parameter.Brennstoff;
  EXPECT_EQ(wertDerZeile(bericht, "Ho:"), ZahlText(b.Brennwert / 1000) + " kJ/" + b.Mengeneinheit.str());
  const pugi::xml_node titel = bericht.select_node("//Zeilen[@Name='Titel']").node();
  EXPECT_STREQ(titel.attribute("Wert").as_string(), "Zusatzheizung");
  EXPECT_STREQ(titel.attribute("Wert1").as_string(), "-");  // no picture without a drawing backend
  EXPECT_STREQ(titel.attribute("Wert3").as_string(), "Hersteller:");
  EXPECT_STREQ(titel.attribute("Wert4").as_string(), "---");

  // A fixed boiler with days off names its power and its periods off.
  kessel->Parameter.LeistungSpezifisch = 0;
  std::fill(kessel->Parameter.Betriebstage + 151, kessel->Parameter.Betriebstage + 243, uint8_t{0});
  pugi::xml_document zweites;
  pugi::xml_node bericht2 = zweites.append_child("Projektbericht");
  kessel->SchreibeBericht(bericht2);
  EXPECT_EQ(wertDerZeile(bericht2, "Nennleistung:"), WertMitEinheit("Pth", -1, 10000));
  EXPECT_EQ(wertDerZeile(bericht2, "Kein Betrieb:"), "1.6   -   31.8");

  TKomponentenpuffer kopf;
  EXPECT_TRUE(kessel->getladeinfoKopf(kopf));
  EXPECT_EQ(kopf.Anzahl(), 5 * sizeof(Ladespalte));
  struct Fall {
    uint8_t typ;
    const char* name;
  };
  for (const Fall f : {Fall{0, "Standardkessel"}, Fall{13, "BHKW"}, Fall{14, "Nachheizung"}}) {
    SCOPED_TRACE(f.name);
    kessel->Parameter.Nachheizungstyp = f.typ;
    Ladeinfo zeile;
    EXPECT_TRUE(kessel->getladeinfoZeile(zeile));
    ASSERT_EQ(zeile.Anzahl, 5);
    EXPECT_EQ(zeile.Zeilen[2].str(), "modulierend");
    EXPECT_EQ(zeile.Zeilen[3].str(), "10");
    EXPECT_EQ(zeile.Zeilen[4].str(), f.name);
  }
}

}  // namespace
