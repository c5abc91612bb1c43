// The exchanger combination tank: its block on file, the sizing, the set-ups
// it refuses, the hourly model, and single minute and hourly steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/anlagen/maininfo.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/brennstoffumgebung.h"
#include "plugins/storagelib/tests/kombiwtspeicher.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

// In a user folder with the units table, for the volumes in the user's unit.
class KombiSpWTTest : public BrennstoffUmgebung {
 protected:
  void SetUp() override {
    BrennstoffUmgebung::SetUp();
    vorher = SetzeMeldungsAusgabe(&meldungen);
    tank = neu();
    // 10 m2 and 0.2 m3 a day with the specific defaults: 520 litres, 500 sized.
    auslegung.Kollektorflaeche = 10;
    auslegung.Tagesverbrauch = 0.2;
  }
  void TearDown() override {
    Pfade().Qualitaetsmodus = false;
    SetzeMeldungsAusgabe(vorher);
    BrennstoffUmgebung::TearDown();
  }
  static std::unique_ptr<TOffenerKombiSpWT> neu() {
    auto t = std::make_unique<TOffenerKombiSpWT>();
    t->init(true, "Kombi", nullptr, nullptr, 0, 0);
    t->setzedefaultwerte(0, nullptr);
    return t;
  }
  TKombiWTParameter& w() { return tank->WTParameter(); }
  TKombiParameter& p() { return tank->WTParameter().Kombi; }

  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  std::unique_ptr<TOffenerKombiSpWT> tank;
  TKombiAuslegung auslegung;
};

TEST_F(KombiSpWTTest, ItsBlockOnFile) {
  const TKomponentenKennung& k = *tank->getKennungPtr();
  EXPECT_EQ(k.Parametergroesse, 2880);
  EXPECT_EQ(k.Klassenname.str(), "TKombiSpWT");
  EXPECT_EQ(k.Klassenindex, 5);
  EXPECT_EQ(k.Name.str(), "Kombispeicher -interner WT-");
  EXPECT_EQ(k.Optionen.str(), "WT;FA=");
  EXPECT_EQ(w().HKoZ12, 0.45);
  EXPECT_EQ(w().HKoZ23, 0.65);
  EXPECT_EQ(w().ProzKokAZ1, 0.4);
  EXPECT_EQ(w().ProzKokAZ2, 0.7);
  EXPECT_EQ(w().ProzKokAZ3, 0.4);
  EXPECT_EQ(p().HdurchD, 1.8);

  auto* bytes = reinterpret_cast<uint8_t*>(&w());
  for (size_t i = 0; i < sizeof(TKombiWTParameter); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 3);
  TOffenerKombiSpWT geladen;
  tank->speichereNach(geladen);
  EXPECT_EQ(std::memcmp(&geladen.WTParameter(), bytes, sizeof(TKombiWTParameter)), 0);
}

// The earlier layout of 1,744 bytes: its common fields, the hot-water
// exchanger's kA and its reserved areas move; everything else keeps the
// defaults. Any other size gives the defaults.
TEST_F(KombiSpWTTest, OlderBlocksAreConverted) {
  std::vector<uint8_t> alt(1744);
  for (size_t i = 0; i < alt.size(); ++i) alt[i] = static_cast<uint8_t>(i % 251 + 1);
  TOffenerKombiSpWT geladen;
  tank->speichereNach(geladen, &alt);
  const auto* neu_ = reinterpret_cast<const uint8_t*>(&geladen.WTParameter());
  const auto standardtank = neu();
  const auto* standard = reinterpret_cast<const uint8_t*>(&standardtank->WTParameter());
  EXPECT_EQ(std::memcmp(neu_, alt.data(), 412), 0);
  EXPECT_EQ(std::memcmp(neu_ + 412, standard + 412, 100), 0);
  EXPECT_EQ(neu_[2288], alt[520]);
  EXPECT_EQ(std::memcmp(neu_ + 2296, alt.data() + 528, 16), 0);
  EXPECT_EQ(std::memcmp(neu_ + 512, alt.data() + 544, 600), 0);
  EXPECT_EQ(std::memcmp(neu_ + 1152, alt.data() + 1144, 600), 0);
  EXPECT_EQ(std::memcmp(neu_ + 2312, standard + 2312, 2880 - 2312), 0);

  std::vector<uint8_t> anders(500, 0xAB);
  TOffenerKombiSpWT g;
  tank->speichereNach(g, &anders);
  EXPECT_EQ(std::memcmp(&g.WTParameter(), standard, sizeof(TKombiWTParameter)), 0);
}

TEST_F(KombiSpWTTest, TheSetUpSizesTheTankAndItsExchanger) {
  tank->initrechne(true, &auslegung);
  EXPECT_DOUBLE_EQ(auslegung.VolumenBerechnet, 0.5);
  EXPECT_DOUBLE_EQ(tank->Volumen, 0.5);
  EXPECT_NEAR(w().ProzKokAZ2, 0.2, 1e-15);  // written into the block
  EXPECT_TRUE(tank->mitWT1);
  const TWT1& wt = tank->WT1;
  EXPECT_DOUBLE_EQ(tank->kAWWgesamt(), 2000);  // 4 W/K per litre
  EXPECT_DOUBLE_EQ(wt.kA, 2000 / 0.98);
  EXPECT_EQ(wt.UntereHoehe, 0.01);
  EXPECT_EQ(wt.ObereHoehe, 0.99);
  EXPECT_EQ(wt.Zonengrenze1, 0.45);
  EXPECT_EQ(wt.Zonenfaktor1, 0.4);
  EXPECT_NEAR(wt.Zonenfaktor2, 0.2, 1e-15);
  EXPECT_EQ(wt.Kapazitaetsverhaeltnis, 0.99);
  // Without the refined model the run takes the mantle's insulation for lid
  // and bottom; the block keeps its own.
  p().DickeOben = 0.05;
  p().Dicke = 0.12;
  tank->initrechne(true, &auslegung);
  EXPECT_EQ(p().DickeOben, 0.05);
  EXPECT_EQ(tank->DickeObenImLauf(), 0.12);

  struct Fall {
    double liter, erwartet;
  };
  p().Volumenspez_proqm = 1;
  p().Volumenspez_proz = 0;
  for (const Fall f : {Fall{520, 0.5}, Fall{525, 0.55}, Fall{575, 0.6}}) {
    auslegung.Kollektorflaeche = f.liter / 1000;
    tank->initrechne(true, &auslegung);
    EXPECT_DOUBLE_EQ(tank->Volumen, f.erwartet) << f.liter;
  }
}

TEST_F(KombiSpWTTest, ZonesOutOfOrderAndSharesAboveOneRefuseTheRun) {
  struct Fall {
    double z12, z23, az1, az3;
    const char* meldung;
  };
  for (const Fall f : {Fall{0.01, 0.65, 0.4, 0.4, "Reihenfolge"}, Fall{0.45, 0.45, 0.4, 0.4, "Reihenfolge"},
                       Fall{0.45, 0.995, 0.4, 0.4, "Reihenfolge"}, Fall{0.45, 0.65, 0.6, 0.5, "100 %"}}) {
    SCOPED_TRACE(f.meldung);
    w().HKoZ12 = f.z12;
    w().HKoZ23 = f.z23;
    w().ProzKokAZ1 = f.az1;
    w().ProzKokAZ3 = f.az3;
    try {
      tank->initrechne(true, &auslegung);
      ADD_FAILURE() << "not refused";
    } catch (const QuelException& e) {
      EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
    EXPECT_EQ(w().ProzKokAZ1, f.az1);  // the user's values stay
    EXPECT_EQ(w().ProzKokAZ3, f.az3);
  }
}

TEST_F(KombiSpWTTest, TheAnnualSummaryAndTheQuickSizing) {
  TMainInfo info{};
  tank->getmaininfo(info);
  EXPECT_EQ(info.WWSpVolumen, -1.0);  // sized by the specific volume, not yet set up
  EXPECT_TRUE(tank->m_texte[1].empty()) << "no volume under the picture before the set-up sizes it";
  tank->getKennungPtr()->Typ = "KWT";
  tank->initrechne(true, &auslegung);
  tank->getmaininfo(info);
  EXPECT_EQ(tank->m_texte[1], "Vol : " + WertMitEinheit("Liter", -1, 0.5));

  p().Anzahlspeicher = 2;
  tank->getKennungPtr()->Typ = "KWT 500";
  tank->initrechne(true, &auslegung);
  tank->getmaininfo(info);
  EXPECT_EQ(info.WWSpVolumen, 0.5);
  EXPECT_EQ(info.WWSpAnzahl, 2);
  EXPECT_EQ(info.WWSpTyp.str(), "2 x KWT 500");
  EXPECT_EQ(tank->m_texte[0], "2 x KWT 500");
  EXPECT_TRUE(tank->m_texte[1].empty());  // the type names the 500 litres

  double volumen = 0.8;
  tank->TSSchnellauslegung(2, &volumen);
  EXPECT_EQ(p().Volumenfest, 0.8);
  EXPECT_EQ(tank->getKennungPtr()->Typ.str(), "       ");
  tank->initrechne(true, &auslegung);
  EXPECT_DOUBLE_EQ(tank->Volumen, 0.5);  // still sized specifically
  tank->TSSchnellauslegung(1, &volumen);
}

// A measured tank cannot be changed, except in quality mode; without a
// registered dialog the call is cancelled.
TEST_F(KombiSpWTTest, AMeasuredTankOpensNoDialog) {
  tank->getKennungPtr()->Markierung = 2;
  int32_t code = 0;
  tank->showdialog(code, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("vermessen"), std::string::npos);
  EXPECT_EQ(code, 0);
  Pfade().Qualitaetsmodus = true;
  tank->showdialog(code, nullptr);
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
}

// Zonenmodell for 0.5 m3, the boiler return at 0.6 and the collector
// exchanger's top at 0.4.
TEST_F(KombiSpWTTest, TheHourlyModelsParts) {
  p().VolumenSpezifisch = 0;
  p().Volumenfest = 0.5;
  tank->initrechne(true, &auslegung);
  const auto& z = tank->Zonenmodell();
  const double inhalt[] = {200, 100, 100, 100}, ka[] = {800, 400, 400, 400}, start[] = {50, 20, 20, 20};
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(z[k].Inhalt, inhalt[k], 1e-9);
    EXPECT_NEAR(z[k].kA, ka[k], 1e-9);
    EXPECT_EQ(z[k].Temperatur, start[k]);
  }
  EXPECT_EQ(tank->TeilKollEinAus(), 2);  // the collector switch sensor at 0.3: part 3
  EXPECT_EQ(tank->TeilKollAb(), 0);      // the cut-off sensor at 0.9: part 1
}

// The hourly step on a tank without losses.
class KombiSpWTStunde : public KombiSpWTTest {
 protected:
  void SetUp() override {
    KombiSpWTTest::SetUp();
    p().VolumenSpezifisch = 0;
    p().Volumenfest = 0.5;
    p().Dicke = 0;
    for (double* v : {&p().VZRL, &p().VWTuRL, &p().VWTuVL, &p().VWW, &p().VKW, &p().VHzgIn, &p().VHzgOut, &p().VBVL,
                      &p().VBRL})
      *v = 0;
  }
  void richteEin(int32_t tanks) {
    p().Anzahlspeicher = tanks;
    tank->initrechne(true, &auslegung);
    const double t[] = {60, 50, 40, 30};
    for (size_t k = 0; k < 4; ++k) tank->m_teile[k].Temperatur = t[k];
  }
  double inhaltJ() const {
    double e = 0;
    for (const auto& t : tank->Zonenmodell()) e += t.Inhalt * t.Temperatur * 4180;
    return e;
  }
  TSimZeit stunde = Schrittzeit(0, 60);
  TKombiSchnittstelle s;
};

TEST_F(KombiSpWTStunde, TheDrinkingWaterRisesThroughThePartsInCounterflow) {
  for (const int32_t tanks : {1, 2}) {
    SCOPED_TRACE(tanks);
    richteEin(tanks);
    s = TKombiSchnittstelle{};
    s.TKW = 10;
    s.mWW = 0.01 * tanks;
    const double vorher = inhaltJ();
    tank->kurzrechne(stunde, &s);
    EXPECT_NEAR(s.TWW, 59.45, 0.005);
    EXPECT_NEAR(s.PWW, 2067 * tanks, 0.5 * tanks);
    const double ende[] = {58.11, 46.37, 36.12, 23.48};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(tank->Zonenmodell()[k].Temperatur, ende[k], 0.005);
    EXPECT_NEAR((vorher - inhaltJ()) * tanks, s.PWW * 3600, 1e-6 * s.PWW * 3600);
    EXPECT_DOUBLE_EQ(s.TKollVL, 2000.0 * tanks);  // the collector exchanger's kA
  }
}

// With the boiler return at the very top, part 1 holds no water but keeps
// its losses: it takes no heat, and the hour stays finite.
TEST_F(KombiSpWTStunde, APartWithoutWaterTakesNoHeat) {
  p().HBRL = 1;
  p().VBRL = 1;
  richteEin(1);
  s.TKW = 10;
  s.mWW = 0.01;
  s.THzgRL = 30;
  s.mHzg = 1;
  s.PHzg = 1000;
  tank->kurzrechne(stunde, &s);
  for (const auto& t : tank->Zonenmodell()) EXPECT_TRUE(std::isfinite(t.Temperatur));
  EXPECT_TRUE(std::isfinite(s.TWW));
  EXPECT_TRUE(std::isfinite(s.PWW));
  EXPECT_TRUE(std::isfinite(tank->m_ergrecs[3]->Wert));
}

// Heating from part 2 only, at most down to the return over parts 2 and 3;
// collector heat into part 3 before part 4, the offer cut only when both
// reach the collector temperature; the backup towards the set temperature.
TEST_F(KombiSpWTStunde, HeatingCollectorAndBackup) {
  richteEin(1);
  s.THzgRL = 30;
  s.mHzg = 1;
  s.PHzg = 1e9;
  tank->kurzrechne(stunde, &s);
  // All parts 2 and 3 hold above the return goes, taken from part 2, which
  // then mixes with part 3 and 4 below it.
  EXPECT_NEAR(s.PHzg, (50 - 30) * 200 * 4180 / 3600.0, 1e-6);
  EXPECT_NEAR(tank->Zonenmodell()[0].Temperatur, 60, 1e-12);

  struct Fall {
    double angebot, t3, t4;
    bool rest;
  };
  // Below part 2 at 50 °C, so that nothing mixes.
  const double e3 = (45 - 40) * 100 * 4180.0, e4 = (45 - 30) * 100 * 4180.0;  // [J]
  for (const Fall f : {Fall{e3 / 2 / 3600, 42.5, 30, false}, Fall{(e3 + e4 / 2) / 3600, 45, 37.5, false},
                       Fall{(e3 + e4 + 3600 * 100) / 3600, 45, 45, true}}) {
    SCOPED_TRACE(f.angebot);
    richteEin(1);
    s = TKombiSchnittstelle{};
    s.TKollVL = 45;
    s.QKollAngebot = f.angebot;
    tank->kurzrechne(stunde, &s);
    EXPECT_NEAR(tank->Zonenmodell()[2].Temperatur, f.t3, 1e-9);
    EXPECT_NEAR(tank->Zonenmodell()[3].Temperatur, f.t4, 1e-9);
    EXPECT_NEAR(s.QKollAngebot, f.rest ? f.angebot - 100 : f.angebot, 1e-9);
    EXPECT_NEAR(tank->m_ergrecs[5]->Wert, f.rest ? 100 : 0, 1e-9);
  }

  // The backup lifts part 1 to the set temperature (the middle of the
  // default band), within the power available.
  for (const double verfuegbar : {1e6, 1000.0}) {
    richteEin(1);
    s = TKombiSchnittstelle{};
    s.TWWSoll = 65;
    s.NHAnforderung = 1;
    s.PNachheizung = verfuegbar;
    tank->kurzrechne(stunde, &s);
    EXPECT_NEAR(s.PNachheizung, std::min(verfuegbar, 5 * 200 * 4180 / 3600.0), 1e-9);
    EXPECT_EQ(s.TKesselRL, 60);
    EXPECT_EQ(tank->AktuelleSolltemperatur(), 65);
  }
}

}  // namespace

// Single minute steps of a fresh tank (all layers at 20 °C unless set).
class KombiSpWTMinute : public KombiSpWTTest {
 protected:
  void richteEin() { tank->initrechne(true, &auslegung); }
  void schritt() { tank->rechne(zeit, &s); }
  TSimZeit zeit = Schrittzeit(600, 6);
  TKombiSchnittstelle s;
};

TEST_F(KombiSpWTMinute, WithoutDrawTheHotWaterKeepsItsStartValue) {
  richteEin();
  s.TWW = 47;
  s.TKW = 10;
  schritt();
  EXPECT_EQ(tank->WT1.Durchfluss, 0);
  EXPECT_EQ(s.PWW, 0);
  EXPECT_EQ(s.TWW, 47);
  // A draw heats the water in the warm tank.
  tank->SetzeTemperatur(60);
  s.mWW = 0.1;
  schritt();
  EXPECT_GT(s.PWW, 0);
  EXPECT_GT(s.TWW, 30);
  EXPECT_TRUE(tank->getFehlerliste().empty());
}

// Return raising: without heating flow the side still counts as running
// when the sensor is DTUVein warmer than the return.
TEST_F(KombiSpWTMinute, AReturnRaisingSensorSwitchesTheHeatingThrough) {
  auslegung.mitHeizung = 1;
  for (const double fuehler : {20.0, 19.9}) {
    SCOPED_TRACE(fuehler);
    richteEin();
    s = TKombiSchnittstelle{};
    s.THzgRL = 15;
    s.TFuehlerUVHzg = fuehler;
    schritt();
    EXPECT_EQ(s.PHzg, 0);
    if (fuehler >= 20)
      EXPECT_EQ(s.THzgVL, tank->AustrittAn(TStdKombiSpeicher::AnsHzgVL));
    else
      EXPECT_EQ(s.THzgVL, 15);
  }
}

// A heating that takes the flow the tank reported in the step before gets,
// over a run, the heat that left the tank, when it takes a buffer's
// corrected flow: the correction pays back what the reported flow missed
// while the outlet cooled. A heating that raises its return is told its
// flow uncorrected, as it mixes with the boiler's water.
TEST_F(KombiSpWTMinute, TheHeatingOfABufferTakesTheCorrectedFlow) {
  auslegung.mitHeizung = 1;
  auslegung.HzgKorrektur = 1;
  for (const uint8_t puffer : {1, 0}) {
    SCOPED_TRACE(int{puffer});
    p().Hzgpuffer = puffer;
    richteEin();
    tank->SetzeTemperatur(60);
    s = TKombiSchnittstelle{};
    s.THzgRL = 30;
    schritt();  // the first report, without flow
    s.mHzg = 0.1;
    double abgegeben = 0, genommen = 0, ungenau = 0;  // [K kg/s] summed over the steps
    for (int32_t i = 1; i <= 40; ++i) {
      const double angeboten = s.THzgVLKorr, vorher = s.THzgVL;
      zeit = Schrittzeit(600 + 6 * i, 6);
      schritt();
      abgegeben += (s.THzgVL - s.THzgRL) * s.mHzg;
      genommen += (angeboten - s.THzgRL) * s.mHzg;
      ungenau += (vorher - s.THzgRL) * s.mHzg;
      if (!puffer) EXPECT_EQ(s.THzgVLKorr, s.THzgVL) << i;
    }
    if (!puffer) continue;
    EXPECT_LT(s.THzgVL, 40.0) << "the outlet cooled";
    EXPECT_GT(std::fabs(ungenau - abgegeben), 0.5) << "the uncorrected flow misses heat";
    EXPECT_LT(std::fabs(genommen - abgegeben), 0.1 * std::fabs(ungenau - abgegeben));
  }
}

// Boiler mode: with an active hot-water set point the boiler water enters
// at the top and leaves at the middle inlet, else it enters at the middle
// inlet and leaves at the boiler return. Without a middle inlet the run is
// refused.
TEST_F(KombiSpWTMinute, BoilerMode) {
  auslegung.mitHeizung = 1;
  auslegung.Kesselmodus = 1;
  EXPECT_THROW(richteEin(), QuelException);
  p().Hzgpuffer = 1;
  p().BrennerUmlenkventil = 1;
  using R = TStdKombiSpeicher;
  for (const double soll : {60.0, -1.0}) {
    SCOPED_TRACE(soll);
    richteEin();
    s = TKombiSchnittstelle{};
    s.TWWNHSoll = soll;
    s.mKessel = 0.1;
    s.TKesselVL = 70;
    schritt();
    const double v = 0.1 * 60 / 1000 * 6;
    const bool aktiv = soll > 0;
    EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsKesselVL), aktiv ? v : 0.0);
    EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsKesselVLMitte), aktiv ? -v : v);
    EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsKesselRL), aktiv ? 0.0 : -v);
    EXPECT_EQ(s.TKesselRL, tank->AustrittAn(aktiv ? R::AnsKesselVLMitte : R::AnsKesselRL));
  }
}

// The external hot-water exchanger: the drinking water flows through the
// tank itself, or with a capacity ratio of at most 0.001 the tank-side flow
// is sought that brings it to its set temperature.
TEST_F(KombiSpWTMinute, TheExternalHotWaterExchanger) {
  using R = TStdKombiSpeicher;
  p().WTWWExtern = 1;
  p().WTWWkaKoeffMP = 0.3;
  richteEin();
  tank->SetzeTemperatur(60);
  s.TKW = 10;
  s.mWW = 0.1;
  schritt();
  const double v = 0.1 * 60 / 1000 * 6;
  EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsWWExternAus), -v);
  EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsWWExternRL), 0.7 * v);
  EXPECT_DOUBLE_EQ(tank->VolumenAn(R::AnsWWExternRLOben), 0.3 * v);
  EXPECT_EQ(s.TWW, tank->AustrittAn(R::AnsWWExternAus));
  EXPECT_EQ(tank->WT1.Durchfluss, 0);

  // All cooled water back at the cold end: a return at the top would be
  // drawn again at once.
  p().WTWWkaKoeffMP = 0;
  p().TauWWWT = 0.001;
  p().KoKAfest = 5000;
  richteEin();
  tank->SetzeTemperatur(65);
  s = TKombiSchnittstelle{};
  s.TKW = 10;
  s.mWW = 0.1;
  s.TWWSoll = 50;
  schritt();
  EXPECT_NEAR(s.TWW, 50, 1);  // the first step corrects nothing
  EXPECT_NEAR(s.PWW, 0.1 * 4180 * (s.TWW - 10), 1e-9);
  EXPECT_LT(tank->VolumenAn(R::AnsWWExternAus), 0);
  EXPECT_TRUE(tank->getFehlerliste().empty());
}
