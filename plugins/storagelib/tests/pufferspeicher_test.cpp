// The buffer tank's block, sizing, connections and sensors, its diverters
// step by step and the boiler demand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/kern/fehler.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/benutzerumgebung.h"
#include "plugins/storagelib/tests/puffertestspeicher.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

using P = TPufferSpeicher;

class PufferTest : public BenutzerUmgebung {
 protected:
  void SetUp() override {
    BenutzerUmgebung::SetUp();
    speicher = TOffenerPuffer::Neu();
  }
  // Flows of a step whose returns equal the circuits' draws.
  static TPufferdaten ausgeglicheneDaten() {
    TPufferdaten d;
    d.TUmgebung = 15;
    d.mKoll = 0.1;
    d.TKollVL = 60;
    d.mRLunten = 0.06;
    d.TRLunten = 30;
    d.mRLUV = 0.07;
    d.TRLUV = 30;
    d.mRLoben = 0.05;
    d.TRLoben = 40;
    d.mKessel = 0.2;
    d.TKesselVL = 70;
    d.mHT = 0.1;
    d.mNT = 0.08;
    d.SollTempHT = 60;
    d.SollTempNT = 45;
    return d;
  }
  void schritt() { speicher->rechne(zeit, &speicher->Daten); }

  std::unique_ptr<TOffenerPuffer> speicher;
  TSimZeit zeit = Schrittzeit(151 * 1440 + 720, 6);  // noon of 1 June
};

TEST_F(PufferTest, ANewTankHasItsIdentityAndDefaultsAndLoadsBackByteEqual) {
  const TKomponentenKennung& k = *speicher->getKennungPtr();
  EXPECT_EQ(int32_t{k.Parametergroesse}, 352);
  EXPECT_EQ(k.Klassenindex, 26);
  EXPECT_EQ(k.Klassengruppe.str(), "Seravonpufferspeicher");
  EXPECT_EQ(k.Klassenname.str(), "TPufferspeicher");
  EXPECT_EQ(k.Name.str(), "Pufferspeicher");
  EXPECT_EQ(k.Optionen.str(), "WTU=0;WTO=0");
  EXPECT_EQ(k.Bibliotheksstatus, 1);
  EXPECT_TRUE(speicher->mitKessel);

  const TPufferparameter& p = speicher->Parameter();
  EXPECT_EQ(double{p.Volumenfest}, 50);
  EXPECT_EQ(double{p.HdurchD}, 1.5);
  EXPECT_EQ(p.mitKesselbeladung, 1);
  EXPECT_EQ(p.volumenSpezifisch, 0);
  EXPECT_EQ(double{p.TKab}, 90);
  EXPECT_EQ(p.StatusKUV, 2);
  EXPECT_EQ(p.StatusBUV, 2);
  EXPECT_EQ(p.StatusRLUV, 3);
  EXPECT_EQ(double{p.HFHTaus}, 0.75);
  EXPECT_EQ(double{p.HRLunten}, 0.01);
  EXPECT_EQ(double{p.HFRLUV}, 0.4);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&p);
  for (size_t i = 152; i < 192; ++i) EXPECT_EQ(bytes[i], 0) << i;

  speicher->Parameter().DTHTein = 3.5;
  speicher->Parameter().StatusKUV = 3;
  speicher->getKennungPtr()->Hersteller = "Hersteller";
  TKomponentenpuffer puffer;
  speicher->speichern(puffer);
  puffer.ZurueckAuf(0);
  TOffenerPuffer geladen;
  geladen.laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen.Parameter(), &speicher->Parameter(), sizeof(TPufferparameter)), 0);
  EXPECT_EQ(geladen.getKennungPtr()->Hersteller.str(), "Hersteller");
}

TEST_F(PufferTest, SizesTheTankFromItsVolumeAndRatio) {
  struct Fall {
    double liter;
    bool spezifisch;
    double flaeche, volumen;
  };
  for (const Fall& f : {Fall{50, true, 10, 0.5}, Fall{50, false, 10, 0.05}, Fall{500, false, 0, 0.5}}) {
    SCOPED_TRACE(f.liter);
    speicher->Parameter().Volumenfest = f.liter;
    speicher->Parameter().volumenSpezifisch = f.spezifisch;
    speicher->Vorbereiten(true, f.flaeche);
    EXPECT_NEAR(speicher->Volumen, f.volumen, 1e-12);
  }
  // 0.5 m³ at a ratio of 1.5.
  EXPECT_NEAR(speicher->Durchmesser, 0.7515, 5e-5);
  EXPECT_NEAR(speicher->Hoehe, 1.1273, 5e-5);
  EXPECT_NEAR(speicher->Querschnittsflaeche, 0.4436, 5e-5);
  double anschluesse = 0;
  for (int32_t i = 0; i < speicher->AnzahlAnschluesse; ++i)
    anschluesse += speicher->Anschlusstabelle.Verlustkoeffizient[static_cast<size_t>(i)];
  EXPECT_NEAR(anschluesse, 0.8, 1e-12);
  EXPECT_NEAR(speicher->UAWand - anschluesse, 1.3307, 5e-5);
  EXPECT_NEAR(speicher->UADeckel, 0.2218, 5e-5);
  EXPECT_EQ(speicher->AnzeigeRandOben, 10);
  EXPECT_EQ(speicher->AnzeigeRandUnten, 4);

  TAnlagenStatusRec status{};
  speicher->Parameter().Volumenfest = 50;
  speicher->Parameter().volumenSpezifisch = 1;
  speicher->geturkompdata(DatenIdAnlagenstatus, &status);
  EXPECT_EQ(double{status.Puffervolumen}, 0.05);  // the fixed value, though meant per m²
}

// A tank that would divide by zero refuses the run and names itself; no
// insulation means no losses.
TEST_F(PufferTest, RefusesATankWithoutVolumeOrRatioAndTakesNoInsulationAsNoLosses) {
  struct Fall {
    const char* name;
    double liter, hdurchd, flaeche;
    uint8_t spezifisch;
  };
  const Fall faelle[] = {
      {"specific volume without collector area", 50, 1.5, 0, 1},
      {"fixed volume 0", 0, 1.5, 10, 0},
      {"ratio 0", 50, 0, 10, 0},
      {"negative ratio", 50, -1, 10, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = TOffenerPuffer::Neu();
    s->Parameter().Volumenfest = f.liter;
    s->Parameter().HdurchD = f.hdurchd;
    s->Parameter().volumenSpezifisch = f.spezifisch;
    try {
      s->Vorbereiten(true, f.flaeche);
      ADD_FAILURE() << "no error";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find("Puffer"), std::string::npos) << e.what();
    }
  }
  speicher->Parameter().daemmdicke = 0;
  speicher->Vorbereiten(true);
  EXPECT_EQ(speicher->UADeckel, 0);
  EXPECT_NEAR(speicher->UAWand, 0.8, 1e-12);  // the connections' pipes alone
}

TEST_F(PufferTest, RegistersConnectionsAndSensorsSortedByHeight) {
  speicher->Vorbereiten(true);
  const P::TAnschluss anschluesse[] = {P::KR, P::RLu, P::KVLu, P::RLo, P::BRL, P::NT, P::KVLo, P::HT};
  const double hoehen[] = {0.01, 0.01, 0.4, 0.45, 0.5, 0.7, 0.99, 0.99};
  ASSERT_EQ(speicher->AnzahlAnschluesse, 8);
  for (size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(speicher->Anschlussplatz(anschluesse[i]), static_cast<int32_t>(i) + 1);
    EXPECT_EQ(speicher->Anschlusstabelle.Hoehe[i], hoehen[i]);
  }
  const P::TFuehler fuehler[] = {P::FKEinAus, P::FRLUV, P::FNTAus, P::FNTEin, P::FHTaus, P::FKab, P::FHTEin};
  const double fuehlerhoehen[] = {0.3, 0.4, 0.55, 0.65, 0.75, 0.9, 0.9};
  ASSERT_EQ(speicher->AnzahlFuehler, 7);
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(speicher->Fuehlerplatz(fuehler[i]), static_cast<int32_t>(i) + 1);
    EXPECT_EQ(speicher->Fuehlertabelle.Hoehe[i], fuehlerhoehen[i]);
    EXPECT_EQ(speicher->Fuehlertabelle.Temperatur[i], 20);
  }
  EXPECT_EQ(speicher->Fuehlerplatz(P::FKUV), 0);
  EXPECT_EQ(speicher->Fuehlerplatz(P::FBUV), 0);
  const std::array<int32_t, 5> zeilen = {60, 28, 36, 146, 159};
  EXPECT_EQ(speicher->Auslegung.Bildzeilen, zeilen);
  EXPECT_EQ(speicher->Auslegung.mitRLUV, 1);
  // The outlet corrections of the collector return and the two heating flows.
  EXPECT_TRUE(speicher->mitKorrektur[0]);
  EXPECT_TRUE(speicher->mitKorrektur[KorrekturWT1 - 1]);
  EXPECT_TRUE(speicher->mitKorrektur[KorrekturWT2 - 1]);

  // The boiler diverter's sensor and the collector diverter's with mode 3.
  speicher->Parameter().StatusKUV = 3;
  speicher->Parameter().StatusBUV = 3;
  speicher->Vorbereiten(true);
  EXPECT_EQ(speicher->AnzahlFuehler, 9);
  EXPECT_NE(speicher->Fuehlerplatz(P::FKUV), 0);
  EXPECT_NE(speicher->Fuehlerplatz(P::FBUV), 0);
}

// Before a run the system hands the tank its circuits for the scheme: the
// picture's rows come back as a run's set-up reports them, with the row the
// boiler return leaves the picture at by the low-temperature circuit
// (HBRL or HBRL2) and whether the middle flow is drawn.
TEST_F(PufferTest, TellsTheSchemeWhereItsPicturesPipesLeave) {
  TPufferparameter& p = speicher->Parameter();
  p.HBRL = 0.5;
  p.HBRL2 = 0.3;
  struct Fall {
    bool mitKessel;
    uint8_t nt;
    int32_t statusBUV;
    uint8_t mitNTVorlauf;
    int32_t kesselRL;
  };
  const Fall faelle[] = {{true, 1, 2, 1, 88}, {true, 0, 2, 1, 117}, {true, 0, 0, 0, 117}, {false, 1, 2, 0, 0}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.mitKessel << int{f.nt} << f.statusBUV);
    speicher->mitKessel = f.mitKessel;
    p.StatusBUV = f.statusBUV;
    TPufferauslegung a{};
    a.mitHTKreis = 1;
    a.mitNTKreis = f.nt;
    speicher->seturkompdata(DatenIdPufferbild, &a);
    EXPECT_EQ(speicher->mitNTKreis, f.nt != 0);
    EXPECT_EQ(int{a.mitNTVorlauf}, f.mitNTVorlauf);
    EXPECT_EQ(a.KesselRLZeile, f.kesselRL);
    EXPECT_EQ(int{a.mitRLUV}, 1);
    EXPECT_EQ(a.Bildzeilen[3], 146);
  }
  // Other ids go to the base; a missing record changes nothing.
  speicher->seturkompdata(DatenIdPufferbild, nullptr);
}

TEST_F(PufferTest, WithoutCollectorDiverterTheWholeFlowEntersAtTheTop) {
  speicher->Parameter().StatusKUV = 0;
  speicher->Vorbereiten(true);
  EXPECT_EQ(speicher->Anschlussplatz(P::KVLu), 0);
  EXPECT_EQ(speicher->AnzahlAnschluesse, 7);
  speicher->Gleichmaessig(50);
  speicher->Daten = ausgeglicheneDaten();
  speicher->Daten.TKollVL = 30;  // colder than the tank at the top
  schritt();
  EXPECT_NEAR(speicher->VolumenVon(P::KVLo), 0.1 * 0.06 * 6, 1e-15);
  EXPECT_NEAR(speicher->Volumensumme(), 0, 1e-15);
}

// Without a low-temperature circuit the boiler has one zone: no diverter, no
// middle flow, and the demand switches by the upper zone's off sensor at 7 K
// and 2 K below the set temperature.
TEST_F(PufferTest, WithoutLowTemperatureCircuitTheBoilerChargesTheUpperZoneAlone) {
  speicher->Parameter().HKVLunten2 = 0.35;
  speicher->Parameter().HRL2 = 0.42;
  speicher->Parameter().HBRL2 = 0.52;
  speicher->Vorbereiten(false);
  EXPECT_EQ(speicher->Parameter().StatusBUV, 0);
  EXPECT_EQ(speicher->Anschlussplatz(P::NT), 0);
  EXPECT_EQ(speicher->HoeheVon(P::KVLu), 0.35);
  EXPECT_EQ(speicher->HoeheVon(P::RLo), 0.42);
  EXPECT_EQ(speicher->HoeheVon(P::BRL), 0.52);
  speicher->Gleichmaessig(54);
  speicher->Daten = ausgeglicheneDaten();
  speicher->Daten.mNT = 0;
  speicher->Daten.mRLUV = 0;
  speicher->Daten.mRLoben = 0.04;
  schritt();
  EXPECT_NEAR(speicher->VolumenVon(P::HT), (0.2 - 0.1) * 0.06 * 6, 1e-15);
  EXPECT_NEAR(speicher->Volumensumme(), 0, 1e-15);
  EXPECT_TRUE(speicher->speistOben);
  EXPECT_EQ(speicher->Daten.THTVL, 70);  // the boiler gives more than the circuit draws

  struct Schritt {
    double t;
    uint8_t anforderung;
  };
  // From off: on only below 53 °C; from on: off only above 58 °C.
  const Schritt folge[] = {{53, 0}, {52.99, 1}, {58, 1}, {58.01, 0}, {53.5, 0}};
  for (const Schritt& s : folge) {
    SCOPED_TRACE(s.t);
    speicher->Daten.mKessel = 0;
    speicher->Daten.mHT = 0;
    speicher->Daten.mKoll = 0;
    speicher->Daten.mRLunten = speicher->Daten.mRLoben = 0;
    speicher->Gleichmaessig(s.t);
    speicher->Daten.TUmgebung = s.t;  // no losses: the sensor reads s.t
    schritt();
    EXPECT_EQ(speicher->Daten.Kesselanforderung, s.anforderung);
    EXPECT_EQ(speicher->Daten.TKesselSoll, s.anforderung ? 60 : 0);
  }
}

// The upper zone's demand wins: it clears the middle one's and keeps it off.
TEST_F(PufferTest, TheUpperZonesDemandOverridesTheMiddleZones) {
  speicher->Parameter().DTNTaus = 4;
  speicher->Vorbereiten(true);
  TPufferdaten& d = speicher->Daten;
  d.SollTempHT = 60;
  d.SollTempNT = 40;
  // A standing tank warm above 0.7 (both upper-zone sensors) and cold below
  // (both middle-zone sensors); the room as warm as the top, so the sensors
  // read the layers as set.
  const auto warmOben = [&](double tOben, double tMitte) {
    speicher->Schichtliste.Leere();
    speicher->Schichtliste.Anhaengen({1.0L, -10000.0L});
    speicher->Schichtliste.Anhaengen({0.7L, tMitte});
    speicher->Schichtliste.Anhaengen({0.3L, tOben});
    speicher->Schichtliste.Anhaengen({1.0L, 10000.0L});
    d.TUmgebung = tOben;
    schritt();
  };
  speicher->HTAnforderung = speicher->NTAnforderung = false;
  warmOben(65, 35);  // HTEin at 0.9 and HTaus at 0.75 warm, NTEin 0.65 cold
  EXPECT_FALSE(speicher->HTAnforderung);
  EXPECT_TRUE(speicher->NTAnforderung);
  EXPECT_EQ(d.Kesselanforderung, 1);
  EXPECT_EQ(d.TKesselSoll, 40 + 4 + 3);

  warmOben(50, 35);  // now the top is cold too: the upper zone takes over
  EXPECT_TRUE(speicher->HTAnforderung);
  EXPECT_FALSE(speicher->NTAnforderung);
  EXPECT_EQ(d.TKesselSoll, 60);
  warmOben(50, 35);  // the middle zone stays off while the upper one is on
  EXPECT_FALSE(speicher->NTAnforderung);
}

TEST_F(PufferTest, AllowsCollectorChargingOnlyBelowTheCutOffTemperature) {
  speicher->Vorbereiten(true);
  for (const auto& [t, erlaubt] : {std::pair{89.99, 1}, std::pair{90.0, 0}}) {
    SCOPED_TRACE(t);
    speicher->Gleichmaessig(t);
    speicher->Daten.TUmgebung = t;
    schritt();
    EXPECT_EQ(speicher->Daten.KollLadenErlaubt, erlaubt);
  }
}

// A circuit that draws nothing while the boiler does not feed its zone sees
// the top layer as it is.
TEST_F(PufferTest, AnIdleHighTemperatureCircuitReportsTheTopLayerUncorrected) {
  speicher->Vorbereiten(true);
  speicher->Schichtliste.Leere();
  speicher->Schichtliste.Anhaengen({1.0L, -10000.0L});
  speicher->Schichtliste.Anhaengen({0.8L, 40.0L});
  speicher->Schichtliste.Anhaengen({0.2L, 63.0L});
  speicher->Schichtliste.Anhaengen({1.0L, 10000.0L});
  speicher->Daten.THTVL = 20;  // a previous value far off: a correction would show
  schritt();
  EXPECT_FALSE(speicher->speistOben);
  EXPECT_NEAR(speicher->Daten.THTVL, speicher->Schichtliste[speicher->Schichtliste.Anzahl() - 2].Temperatur, 1e-12);
  EXPECT_GT(speicher->Daten.THTVL, 60);
}

// Each diverter at its limit and just above it, each case for two steps in
// a row (a connection's volume must not carry over). The tank stands at
// 50 °C, so sensors read 50.
TEST_F(PufferTest, TheDivertersRouteEachFlowByItsLimit) {
  struct Fall {
    const char* name;
    int32_t kuv = 2, buv = 2, rluv = 3;
    double dtkuv = 0, tref = 0, tkoll = 60;
    double dtbuv = 0, tkessel = 70;
    double dtrluv = 0, trluv = 30;
    bool kollOben = true, kesselOben = true, rlOben = false;
  };
  std::vector<Fall> faelle;
  const auto fall = [&](const char* name, auto aendere) {
    Fall f;
    f.name = name;
    aendere(f);
    faelle.push_back(f);
  };
  fall("collector 1 at DTKUV", [](Fall& f) { f.kuv = 1, f.dtkuv = 50, f.tkoll = 50, f.kollOben = false; });
  fall("collector 1 above", [](Fall& f) { f.kuv = 1, f.dtkuv = 50, f.tkoll = 50.01; });
  fall("collector 2 at reference", [](Fall& f) { f.dtkuv = 5, f.tref = 40, f.tkoll = 45, f.kollOben = false; });
  fall("collector 2 above", [](Fall& f) { f.dtkuv = 5, f.tref = 40, f.tkoll = 45.01; });
  fall("collector 3 at sensor", [](Fall& f) { f.kuv = 3, f.dtkuv = 5, f.tkoll = 55, f.kollOben = false; });
  fall("collector 3 above", [](Fall& f) { f.kuv = 3, f.dtkuv = 5, f.tkoll = 55.01; });
  // Mode 0 needs a tank without middle zone (see above): with one,
  // initrechne turns it into mode 2.
  fall("boiler 1 at DTBUV", [](Fall& f) { f.buv = 1, f.dtbuv = 55, f.tkessel = 55, f.kesselOben = false; });
  fall("boiler 1 above", [](Fall& f) { f.buv = 1, f.dtbuv = 55, f.tkessel = 55.01; });
  fall("boiler 2 at set temperature", [](Fall& f) { f.dtbuv = 5, f.tkessel = 65, f.kesselOben = false; });
  fall("boiler 2 above", [](Fall& f) { f.dtbuv = 5, f.tkessel = 65.01; });
  fall("boiler 3 at sensor", [](Fall& f) { f.buv = 3, f.dtbuv = 5, f.tkessel = 55, f.kesselOben = false; });
  fall("boiler 3 above", [](Fall& f) { f.buv = 3, f.dtbuv = 5, f.tkessel = 55.01; });
  fall("return 3 at sensor", [](Fall& f) { f.dtrluv = 5, f.trluv = 55; });
  fall("return 3 above", [](Fall& f) { f.dtrluv = 5, f.trluv = 55.01, f.rlOben = true; });
  fall("return 1 at DTRLUV", [](Fall& f) { f.rluv = 1, f.dtrluv = 40, f.trluv = 40; });
  fall("return 1 above", [](Fall& f) { f.rluv = 1, f.dtrluv = 40, f.trluv = 40.01, f.rlOben = true; });
  fall("return 2 at set temperature", [](Fall& f) { f.rluv = 2, f.dtrluv = -20, f.trluv = 40; });
  fall("return 2 above", [](Fall& f) { f.rluv = 2, f.dtrluv = -20, f.trluv = 40.01, f.rlOben = true; });

  const double v = 0.06 * 6;  // m³ per kg/s of a 6-minute step
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto s = TOffenerPuffer::Neu();
    TPufferparameter& p = s->Parameter();
    p.StatusKUV = f.kuv;
    p.StatusBUV = f.buv;
    p.StatusRLUV = f.rluv;
    p.DTKUV = f.dtkuv;
    p.DTBUV = f.dtbuv;
    p.DTRLUV = f.dtrluv;
    s->Vorbereiten(true);
    s->Daten = ausgeglicheneDaten();
    TPufferdaten& d = s->Daten;
    d.TReferenzKUV = f.tref;
    d.TKollVL = f.tkoll;
    d.TKesselVL = f.tkessel;
    d.TRLUV = f.trluv;
    for (int32_t n = 0; n < 2; ++n) {
      SCOPED_TRACE(n);
      s->Gleichmaessig(50);
      s->rechne(zeit, &d);
      EXPECT_NEAR(s->Volumensumme(), 0, 1e-15);
      EXPECT_NEAR(s->VolumenVon(P::KR), -0.1 * v, 1e-15);
      EXPECT_NEAR(s->VolumenVon(f.kollOben ? P::KVLo : P::KVLu), 0.1 * v, 1e-15);
      EXPECT_EQ(s->VolumenVon(f.kollOben ? P::KVLu : P::KVLo), 0);
      EXPECT_NEAR(s->VolumenVon(P::BRL), -0.2 * v, 1e-15);
      EXPECT_EQ(s->speistOben, f.kesselOben);
      EXPECT_EQ(s->speistMitte, !f.kesselOben);
      EXPECT_NEAR(s->VolumenVon(P::HT), ((f.kesselOben ? 0.2 : 0) - 0.1) * v, 1e-15);
      EXPECT_NEAR(s->VolumenVon(P::NT), ((f.kesselOben ? 0 : 0.2) - 0.08) * v, 1e-15);
      EXPECT_NEAR(s->VolumenVon(P::RLu), (f.rlOben ? 0.06 : 0.13) * v, 1e-15);
      EXPECT_NEAR(s->VolumenVon(P::RLo), (f.rlOben ? 0.12 : 0.05) * v, 1e-15);
    }
  }
}

// A mode that no dialog sets counts as no diverter in the run; the lower
// return still enters where it belongs.
TEST_F(PufferTest, AnUnknownReturnDiverterModeRunsWithoutDiverter) {
  speicher->Parameter().StatusRLUV = 5;
  speicher->Vorbereiten(true);
  speicher->Gleichmaessig(50);
  speicher->Daten = ausgeglicheneDaten();
  speicher->Daten.mRLUV = 0;
  speicher->Daten.mRLoben = 0.12;
  schritt();
  EXPECT_NEAR(speicher->VolumenVon(P::RLu), 0.06 * 0.36, 1e-15);
  EXPECT_NEAR(speicher->VolumenVon(P::RLo), 0.12 * 0.36, 1e-15);
  EXPECT_NEAR(speicher->Volumensumme(), 0, 1e-15);
}

TEST_F(PufferTest, TakesItsSystemsConfiguration) {
  struct Fall {
    uint8_t kollektor, kessel, ruecklauf, mitKessel;
    int32_t kuv, buv, rluv;
    bool kesselDa;
  };
  const Fall faelle[] = {
      {0, 1, 1, 1, 0, 2, 3, true},
      {1, 0, 1, 1, 2, 0, 3, true},
      {2, 1, 0, 0, 3, 2, 0, false},
      {7, 1, 1, 1, 2, 2, 3, true},  // an unknown code leaves the mode
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.kollektor);
    auto s = TOffenerPuffer::Neu();
    TPufferKonfiguration k;
    k.Kollektorventil = f.kollektor;
    k.Kesselventil = f.kessel;
    k.Ruecklaufventil = f.ruecklauf;
    k.mitKessel = f.mitKessel;
    k.Name = "Puffer (links)";
    s->setparams(&k);
    EXPECT_EQ(s->Parameter().StatusKUV, f.kuv);
    EXPECT_EQ(s->Parameter().StatusBUV, f.buv);
    EXPECT_EQ(s->Parameter().StatusRLUV, f.rluv);
    EXPECT_EQ(s->mitKessel, f.kesselDa);
  }
  auto s = TOffenerPuffer::Neu();
  s->setparams(TSatz{});
  EXPECT_EQ(s->Parameter().StatusKUV, 2);
}

// Without boiler connections only the upper flow is there, at the top; a
// boiler flow the system still reports goes nowhere.
TEST_F(PufferTest, ATankWithoutBoilerConnectionsHasOnlyTheUpperFlow) {
  TPufferKonfiguration k;
  k.mitKessel = 0;
  speicher->setparams(&k);
  speicher->Vorbereiten(true);
  EXPECT_EQ(speicher->Anschlussplatz(P::BRL), 0);
  EXPECT_EQ(speicher->Anschlussplatz(P::NT), 0);
  EXPECT_EQ(speicher->HoeheVon(P::HT), 0.99);
  EXPECT_EQ(speicher->Fuehlerplatz(P::FHTaus), 0);
  speicher->Gleichmaessig(50);
  speicher->Daten = ausgeglicheneDaten();
  speicher->Daten.mNT = 0;
  speicher->Daten.mRLunten = speicher->Daten.mRLoben = 0.03;
  speicher->Daten.mRLUV = 0.04;
  schritt();
  EXPECT_NEAR(speicher->VolumenVon(P::HT), -0.1 * 0.36, 1e-15);
  EXPECT_NEAR(speicher->Volumensumme(), 0, 1e-15);
  EXPECT_EQ(speicher->Daten.Kesselanforderung, 0);
}

}  // namespace
