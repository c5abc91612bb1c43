// The external heat exchanger on its own: the kA of a run, the three modes
// of a step with their guarded cases, the exchange ids and the report.
// Every step that transfers heat must give the secondary side exactly what
// the primary side loses.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <pugixml.hpp>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/gegenstromwt.h"
#include "plugins/storagelib/tests/kesseltest.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

constexpr double offen = std::numeric_limits<double>::quiet_NaN();  // not checked
constexpr double c = 4180.0;

class ExternerWTTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorher = SetzeMeldungsAusgabe(&meldungen);
    wt = std::make_unique<TPruefWT>();
    wt->init(true, "", nullptr, nullptr, 0, 0);
  }
  void TearDown() override { SetzeMeldungsAusgabe(vorher); }

  // A run with a fixed kA [W/K] and the pump settings of the set-up record.
  void starte(double kA, bool beimischung = false, bool drehzahl = false, double minVol = 0.3, double maxVol = 1.0) {
    wt->seturkompdata(DatenIdFesterKAWert, &kA);
    start = TexternerWTStart{};
    start.Beimischventil = beimischung;
    start.Drehzahlgeregelt = drehzahl;
    start.MinVol = minVol;
    start.MaxVol = maxVol;
    wt->initrechne(true, &start);
  }
  void rechne(TexternerWTSchritt& s) { wt->rechne(Schrittzeit(600, 6), &s); }
  static void pruefeBilanz(const TexternerWTSchritt& s) {
    EXPECT_NEAR(s.WpPrimaer * (s.TPrimEin - s.TPrimAus), s.WpSekundaer * (s.TSekAus - s.TSekEin), 1e-7);
  }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  std::unique_ptr<TPruefWT> wt;
  TexternerWTStart start;
};

TEST_F(ExternerWTTest, KAOfARunFromMaximumPowerOrFixed) {
  TexternerWTStart a;
  wt->initrechne(true, &a);
  EXPECT_EQ(a.PMax, 35000.0);  // the nominal power stands in
  EXPECT_EQ(a.kA, 7000.0);     // 35,000 W / 5 K
  EXPECT_EQ(wt->Temperaturdifferenz, 5.0);

  a.PMax = 20000;
  wt->initrechne(true, &a);
  EXPECT_EQ(a.kA, 4000.0);

  double fest = 2500;
  wt->seturkompdata(DatenIdFesterKAWert, &fest);
  EXPECT_EQ(wt->Parameter.Spezifisch, 0);
  EXPECT_EQ(wt->Parameter.kAWert, 2500.0);
  wt->initrechne(true, &a);
  EXPECT_EQ(a.kA, 2500.0);
  EXPECT_EQ(wt->Temperaturdifferenz, 8.0);
  double kA = 0;
  wt->geturkompdata(8, &kA);
  EXPECT_EQ(kA, 2500.0);
}

// A dTlog or fixed kA of 0 gives no kA (or an infinite one): the run is
// refused.
TEST_F(ExternerWTTest, RefusesARunWithoutAKA) {
  TexternerWTStart a;
  wt->Parameter.dTlog = 0;
  EXPECT_THROW(wt->initrechne(true, &a), QuelException);
  double null = 0;
  wt->seturkompdata(DatenIdFesterKAWert, &null);
  EXPECT_THROW(wt->initrechne(true, &a), QuelException);
}

TEST_F(ExternerWTTest, NormalModeGivesBothOutletsOfTheGivenFlows) {
  struct Fall {
    const char* name;
    bool beimischung, drehzahl;
    double wp, ws, soll, tpe, tse;
    double tpa, tsa, wpAus, wsAus;  // expected; offen where only the balance is checked
  };
  // kA 10,000 W/K throughout. Equal rates give N = 1, e = 0.5. Half the
  // primary rate: N = kA / Wp = 2, R = 0.5, e = (1 - exp(-1)) / (1 - 0.5 exp(-1))
  // = 0.7746034; primary 80 - 60 e, secondary 20 + 60 x 0.5 e.
  const Fall faelle[] = {
      {"equal rates: both outlets halfway", false, false, 10000, 10000, 60, 80, 20, 50, 50, 10000, 10000},
      {"unequal rates: the units refer to the primary side", false, false, 5000, 10000, 60, 80, 20, 33.5239804136339,
       43.2380097931831, 5000, 10000},
      {"no primary flow: no transfer", false, false, 0, 10000, 60, 80, 20, 80, 20, 0, 10000},
      {"no secondary flow: no transfer", false, false, 10000, 0, 60, 80, 20, 80, 20, 10000, 0},
      {"admixing works with 60 + 6 °C", true, false, 10000, 10000, 60, 90, 20, 43, 43, 10000 * 23.0 / 47, 10000},
      {"admixing idle below its limit", true, false, 10000, 10000, 60, 66, 20, 43, 43, 10000, 10000},
      // A secondary side at or above the mix of 66 °C: mixed, the primary
      // side would come back at 68 °C and the source's flow at
      // (66 - 68) / (90 - 68) of the rate, negative; the valve recirculates
      // all instead and nothing is transferred.
      {"admixing: secondary side warmer than the mix, the source gives nothing", true, false, 10000, 10000, 60, 90, 70,
       90, 70, 0, 10000},
      {"admixing: secondary side at the mix, the source gives nothing", true, false, 10000, 10000, 60, 90, 66, 90, 66, 0,
       10000},
      {"admixing and pump: secondary side warmer than the mix, smallest share", true, true, 10000, 10000, 60, 90, 70, 90,
       70, 0, 3000},
      {"pump: primary below set temperature, smallest share", false, true, 10000, 10000, 60, 50, 20, offen, offen,
       10000, 3000},
      {"pump: even the largest flow too warm, largest share", false, true, 10000, 10000, 25, 80, 20, 50, 50, 10000,
       10000},
      {"pump: already the smallest flow too cold, smallest share", false, true, 10000, 10000, 79, 80, 20, offen, offen,
       10000, 3000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    starte(10000, f.beimischung, f.drehzahl);
    TexternerWTSchritt s{f.wp, f.ws, f.soll, f.tpe, 0, f.tse, 0};
    rechne(s);
    if (!std::isnan(f.tpa)) {
      EXPECT_NEAR(s.TPrimAus, f.tpa, 1e-9);
    }
    if (!std::isnan(f.tsa)) {
      EXPECT_NEAR(s.TSekAus, f.tsa, 1e-9);
    }
    EXPECT_NEAR(s.WpPrimaer, f.wpAus, 1e-9);
    EXPECT_NEAR(s.WpSekundaer, f.wsAus, 1e-9);
    pruefeBilanz(s);
    EXPECT_NEAR(wt->E(0).Wert, (s.TSekAus - s.TSekEin) * s.WpSekundaer, 1e-9);
    EXPECT_EQ(wt->E(7).Wert, f.beimischung && f.tpe > 66 ? 66.0 : f.tpe);
  }
}

// With a set temperature between what the smallest and the largest flow
// reach, the pump takes the smallest flow of its 101 steps that still
// reaches it.
TEST_F(ExternerWTTest, SpeedControlledPumpTakesTheSmallestFlowThatStillReachesTheSetTemperature) {
  starte(10000, false, true);
  TexternerWTSchritt s{10000, 10000, 55, 80, 0, 20, 0};
  rechne(s);
  EXPECT_GE(s.TSekAus, 55.0);
  EXPECT_GT(s.WpSekundaer, 3000.0);
  EXPECT_LT(s.WpSekundaer, 10000.0);
  const double schritt = 0.7 * 10000 / 100;  // one step of the flow [W/K]
  const TGegenstromErgebnis kleiner = GegenstromWT(20, 80, (s.WpSekundaer - schritt) / c, 10000 / c, 10000);
  const TGegenstromErgebnis gefunden = GegenstromWT(20, 80, s.WpSekundaer / c, 10000 / c, 10000);
  EXPECT_NEAR(s.TSekAus, gefunden.Austritt1, 1e-9);
  EXPECT_GT(kleiner.Austritt1, s.TSekAus);  // the next smaller flow would be warmer ...
  EXPECT_LE(GegenstromWT(20, 80, (s.WpSekundaer + schritt) / c, 10000 / c, 10000).Austritt1,
            55.0);  // ... a larger one too cold
  pruefeBilanz(s);
}

TEST_F(ExternerWTTest, TemperatureResultsAverageOverTheFlowTime) {
  starte(10000);
  TexternerWTSchritt s{0, 10000, 60, 80, 0, 20, 0};
  rechne(s);
  EXPECT_EQ(wt->E(0).Wert, 0.0);
  EXPECT_EQ(wt->E(1).Wert, 0.0);  // the primary side did not flow
  EXPECT_EQ(wt->E(1).Wert2, 0.0);
  EXPECT_EQ(wt->E(3).Wert, 6 * 20.0);  // step minutes x temperature over step minutes
  EXPECT_EQ(wt->E(3).Wert2, 6.0);
  EXPECT_EQ(wt->E(5).Wert, 0.0);
  EXPECT_EQ(wt->E(6).Wert, 10000.0);
}

TEST_F(ExternerWTTest, PrimaryFlowModeFindsTheFlowForTheWantedOutlet) {
  struct Fall {
    const char* name;
    double kA, ws, tpe, tse, tsa;
    double wp;  // expected; offen: the outlet is checked instead
  };
  const Fall faelle[] = {
      {"primary colder than the secondary inlet: no flow", 7000, c, 15, 20, 40, 0},
      {"no secondary flow: no primary flow", 7000, 0, 70, 10, 50, 0},
      {"wanted outlet equals the inlet: no flow", 7000, c, 70, 10, 10, 0},
      {"no trial reaches the outlet: 100 times the secondary flow", 10, c, 70, 10, 60, 100 * c},
      {"a flow above the secondary one", 7000, c, 70, 10, 50, offen},
      {"a flow below the secondary one", 7000, c, 70, 10, 25, offen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    starte(f.kA);
    TexternerWTSchritt s{123, f.ws, ModusPrimaerstrom, f.tpe, 0, f.tse, f.tsa};
    rechne(s);
    EXPECT_TRUE(std::isfinite(s.TPrimAus));
    if (!std::isnan(f.wp)) {
      EXPECT_DOUBLE_EQ(s.WpPrimaer, f.wp);
    } else {
      // Interpolated linearly between two trial flows (0.99 or 0.0099 times
      // the secondary flow apart): near the wanted outlet.
      EXPECT_NEAR(GegenstromWT(f.tse, f.tpe, f.ws / c, s.WpPrimaer / c, f.kA).Austritt1, f.tsa, 1.5);
    }
    if (s.WpPrimaer == 0) {
      EXPECT_EQ(s.TPrimAus, f.tpe);
    }
    EXPECT_EQ(s.TSekAus, f.tsa);
    if (s.WpPrimaer > 0) pruefeBilanz(s);
  }
}

// The flow the documented search gives: the first of the 101 trial flows
// whose secondary outlet overshoots, interpolated with the one before; the
// largest when none does.
double ErsteUeberschreitendeVersuchsstroemung(double kA, double ws, double tpe, double tse, double tsa) {
  const double n = kA / ws;
  const double tGleich = tse + (tpe - tse) * n / (n + 1.0);
  const double unten = tGleich > tsa ? ws / 100.0 : ws, oben = tGleich > tsa ? ws : 100.0 * ws;
  double wpVorher = 0, tVorher = 0, wp = 0;
  for (int i = 0; i <= 100; ++i) {
    wp = unten + i / 100.0 * (oben - unten);
    const double t = tse + (tpe - tse) * wp / ws * GegenstromEffektivitaet(kA / wp, wp / ws);
    if (t > tsa) return i > 0 && t != tVorher ? wpVorher + (wp - wpVorher) * (tsa - tVorher) / (t - tVorher) : wp;
    wpVorher = wp;
    tVorher = t;
  }
  return wp;
}

// The search looks first where the last step's found its flow and keeps the
// trials of equal secondary flows; whatever the steps before (the same
// secondary flow at other temperatures, on the other side, or under another
// kA), each finds the very flow of the documented walk.
TEST_F(ExternerWTTest, PrimaryFlowModeFindsTheWalksFlowWhateverTheStepsBefore) {
  struct Fall {
    double ws, tpe, tse, tsa;
  };
  const Fall faelle[] = {
      {c, 70, 10, 25},        {c, 70, 10, 25.001},  {c, 70, 10, 50},    {0.05 * c, 62, 45, 59},
      {0.3 * c, 62, 12, 59},  {0.3 * c, 75, 12, 60}, {c, 70, 10, 69.99}, {c, 70, 10, 10.01},
      {0.01 * c, 61, 50, 58}, {10 * c, 65, 10, 60},
  };
  // The second kA's first case searches the same side of the same secondary
  // flow as the first kA's last.
  for (const double kA : {2000.0, 1900.0}) {
    starte(kA);
    for (int runde = 0; runde < 2; ++runde) {
      for (size_t k = 0; k < std::size(faelle); ++k) {
        const Fall& f = faelle[runde == 0 ? k : std::size(faelle) - 1 - k];
        SCOPED_TRACE(testing::Message() << "kA " << kA << ", round " << runde << ", case " << k);
        TexternerWTSchritt s{0, f.ws, ModusPrimaerstrom, f.tpe, 0, f.tse, f.tsa};
        rechne(s);
        EXPECT_EQ(s.WpPrimaer, ErsteUeberschreitendeVersuchsstroemung(kA, f.ws, f.tpe, f.tse, f.tsa));
        EXPECT_EQ(s.TPrimAus, f.tpe - (f.tsa - f.tse) * f.ws / s.WpPrimaer);
      }
    }
  }
}

TEST_F(ExternerWTTest, SecondaryFlowModeCarriesTheGivenPrimaryHeat) {
  struct Fall {
    const char* name;
    bool drehzahl;
    double wp, tpe, tpa, ws, tse, tsa;
    double wsAus, tsaAus, nichtUebertragen;
  };
  // Shares of the given secondary flow between 0.2 and 1.5. The secondary
  // outlet stops at the primary inlet; the rest of the primary heat is not
  // passed.
  const Fall faelle[] = {
      {"the flow for the wanted outlet", true, 10000, 70, 40, 10000, 20, 50, 10000, 50, 0},
      {"aims 1 K below the primary inlet", true, 10000, 70, 40, 10000, 20, 80, 300000 / 49.0, 69, 0},
      {"kept at the smallest share", true, 1000, 70, 40, 10000, 20, 50, 2000, 35, 0},
      {"kept at the largest share: no warmer than the primary inlet", true, 30000, 70, 40, 10000, 20, 50, 15000, 70,
       900000 - 15000 * 50},
      {"without speed control nothing changes", false, 10000, 70, 40, 10000, 20, 50, 10000, 50, 0},
      {"primary inlet 1 K or less above the secondary: aims at the primary inlet", true, 10000, 20.5, 20.2, 10000, 20,
       25, 6000, 20.5, 0},
      {"the same at a larger heat: the largest share up to the primary inlet", true, 10000, 20.5, 19.5, 10000, 20, 25,
       15000, 20.5, 10000 - 15000 * 0.5},
      {"secondary inlet at the primary inlet: nothing passes", true, 10000, 20.5, 20.2, 10000, 20.5, 25, 10000, 20.5,
       3000},
      {"no secondary flow given: nothing passes", true, 10000, 70, 40, 0, 20, 50, 0, 20, 300000},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    starte(10000, false, f.drehzahl, 0.2, 1.5);
    TexternerWTSchritt s{f.wp, f.ws, ModusSekundaerstrom, f.tpe, f.tpa, f.tse, f.tsa};
    rechne(s);
    EXPECT_NEAR(s.WpSekundaer, f.wsAus, 1e-9);
    EXPECT_NEAR(s.TSekAus, f.tsaAus, 1e-9);
    EXPECT_EQ(s.WpPrimaer, f.wp);
    EXPECT_EQ(s.TPrimAus, f.tpa);
    EXPECT_NEAR(wt->E(0).Wert, (s.TSekAus - s.TSekEin) * s.WpSekundaer, 1e-9);
    EXPECT_NEAR(wt->E(8).Wert, f.nichtUebertragen, 1e-7);
    if (f.drehzahl) {
      EXPECT_NEAR(wt->E(0).Wert + wt->E(8).Wert, f.wp * (f.tpe - f.tpa), 1e-7);
    }
  }
  EXPECT_EQ(wt->E(8).Bilanzkategorie, 201);  // a loss in the energy balance
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // A wanted outlet not above the inlet would take heat from the secondary
  // side: the user is told and the run reports a calculation error.
  TexternerWTSchritt negativ{10000, 10000, ModusSekundaerstrom, 70, 40, 20, 20};
  rechne(negativ);
  EXPECT_EQ(negativ.TSekAus, 20);
  EXPECT_EQ(negativ.WpSekundaer, 10000);
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "negative Leistung am Wärmeübertrager");
}

TEST_F(ExternerWTTest, IdentityDefaultsAndTemplate) {
  const TKomponentenKennung& k = *wt->getKennungPtr();
  EXPECT_EQ(k.Klassengruppe.str(), "externerWT");
  EXPECT_EQ(k.Klassenname.str(), "TexternerWT");
  EXPECT_EQ(k.Klassenindex, 30);
  EXPECT_EQ(k.Name.str(), "Externer WaErmetauscher");
  EXPECT_EQ(k.Hersteller.str(), " ");
  EXPECT_EQ(k.Parametergroesse, 1936);
  TPruefWT benannt;
  benannt.init(true, "sollte uEberschrieben werden", nullptr, nullptr, 0, 0);
  EXPECT_EQ(benannt.getKennungPtr()->Name.str(), "Externer WaErmetauscher");
  benannt.init(true, "Kollektorkreis WaErmetauscher", nullptr, nullptr, 0, 0);
  EXPECT_EQ(benannt.getKennungPtr()->Name.str(), "Kollektorkreis WaErmetauscher");

  Vorgabesatz vorgabe{};
  vorgabe.WT_DT = -1;
  wt->setzedefaultwerte(4, &vorgabe);
  EXPECT_EQ(wt->Parameter.dTlog, 5.0);
  vorgabe.WT_DT = 8;
  wt->setzedefaultwerte(4, &vorgabe);
  EXPECT_EQ(wt->Parameter.dTlog, 8.0);
}

TEST_F(ExternerWTTest, SettingsAndExchangeIds) {
  double volumen = -1;
  wt->getparams(&volumen);
  EXPECT_EQ(volumen, 0.0);  // a specific kA has no nominal flow
  double kA = 3000;
  wt->seturkompdata(DatenIdFesterKAWert, &kA);
  wt->getparams(&volumen);
  EXPECT_EQ(volumen, 606.0);

  TWTParameter satz;
  satz.Detailschluessel = "Kollektorkreis";
  wt->setparams(&satz);
  EXPECT_EQ(wt->Parameter.PumpeRechts, 0);
  EXPECT_FALSE(wt->PumpeLinks);
  EXPECT_NE(UebersetzeZusammengesetzt(wt->E(0).Kurzname.str()).find("Kollektorkreis"), std::string::npos);

  for (int i = 0; i < 30; ++i) wt->Parameter.Reserveblock[i] = i + 1;
  double antwort[48] = {};
  wt->geturkompdata(0, antwort);
  EXPECT_EQ(antwort[20], 3.0);
  EXPECT_EQ(antwort[40], 23.0);
  EXPECT_EQ(antwort[41], 1.0);
  EXPECT_EQ(antwort[43], 2.0);
  EXPECT_EQ(antwort[47], 30.0);
  wt->Parameter.PumpeRechts = 1;
  double unberuehrt[48] = {};
  wt->geturkompdata(0, unberuehrt);
  EXPECT_EQ(unberuehrt[20], 0.0);

  uint8_t an = 1, aus = 0;
  wt->seturkompdata(5, &an);
  EXPECT_EQ(wt->E(0).Ausgabe, ErgrecImmerAusgeben);
  wt->seturkompdata(5, &aus);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(wt->E(i).Ausgabe, ErgrecNichtAusgeben);

  wt->seturkompdata(19, nullptr);
  EXPECT_TRUE(wt->mitFuehler);
  EXPECT_EQ(wt->Verwaltung().Flag[2], 0);
  EXPECT_EQ(wt->Verwaltung().Flag[3], 0);
  wt->seturkompdata(24, nullptr);
  EXPECT_TRUE(wt->LuftWasser);
}

class ExternerWTBericht : public BrennstoffUmgebung {};

TEST_F(ExternerWTBericht, ReportNamesPowerKAAndTemperatureDifference) {
  TPruefWT wt;
  wt.init(true, "", nullptr, nullptr, 0, 0);
  TexternerWTStart a;
  wt.initrechne(true, &a);
  pugi::xml_document dokument;
  pugi::xml_node bericht = dokument.append_child("Projektbericht");
  wt.SchreibeBericht(bericht);
  const auto wert = [&](const char* label) {
    const std::string pfad = std::string("//Zeilen[@Wert='") + label + "']";
    return std::string(bericht.select_node(pfad.c_str()).node().attribute("Wert1").as_string());
  };
  EXPECT_EQ(wert("Maximale Leistung:"), WertMitEinheit("Pth", -1, 35000));
  EXPECT_EQ(wert("kA-Wert:"), WertMitEinheit("spVer", -1, 7000));
  EXPECT_EQ(wert("Temperaturspreizung:"), WertMitEinheit("DT", -1, 5));
  const pugi::xml_node titel = bericht.select_node("//Zeilen[@Name='Titel']").node();
  EXPECT_STREQ(titel.attribute("Wert").as_string(), "Externer WaErmetauscher");
  EXPECT_STREQ(titel.attribute("Wert2").as_string(), "9");
  EXPECT_STREQ(titel.attribute("Wert3").as_string(), "Typ:");
}

}  // namespace
