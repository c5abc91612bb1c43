// The directly fired two-store systems with stand-ins for their
// components: the store exchange and legionella protection of the system
// with a monovalent preheat store, the savings, a repeated minute, the
// collector loops and the scheme codes; the catalogue-tank variant's step,
// which ignores both controls, its operating times and its code.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "foundation/kern/fehler.h"
#include "foundation/komponenten/ladeinfo.h"
#include "foundation/komponenten/schrittzustand.h"
#include "plugins/basis/energiebilanz.h"
#include "plugins/basis/tests/testbild.h"
#include "plugins/collectorlib/kollektorkreis06.h"
#include "plugins/plantlib/satypbdft.h"
#include "plugins/storagelib/orvatdaten.h"
#include "plugins/plantlib/tests/satypaattrappen.h"

namespace {

// The circuit: the flow, lift and irradiation a test sets; `Kreise` loops
// in its places 1 on, whose number it answers as the real circuit does.
class TAttrappeDFTKreis : public TAttrappe {
 public:
  TAttrappeDFTKreis() : TAttrappe("Solarkreis", "TSolarkreis", {}) {}
  int32_t Kreise = 1;
  double Massenstrom = 0.0;   // [kg/s]
  double Hub = 0.0;           // supply above the return handed [K]
  double Einstrahlung = 0.0;  // [W]
  std::vector<TSolarkreisDaten> Eingaben;

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TAttrappe::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    for (int i = 0; i <= 2; ++i) {
      auto* k = new TAttrappe("Kollektorkreis06", "TKollektorkreis06", {});
      k->init(true, "Kreis", nullptr, this, 0, 0);
      haenge(k);
    }
  }
  void geturkompdata(uint8_t id, void* daten) override {
    if (id == DatenIdKollektorflaeche) static_cast<int32_t*>(daten)[2] = Kreise;
  }
  void initrechne(bool, void* daten) override { *static_cast<double*>(daten) = 6.0; }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& d = *static_cast<TSolarkreisDaten*>(schritt);
    Eingaben.push_back(d);
    d.Massenstrom = Massenstrom;
    d.TVorlauf = d.TRuecklauf + Hub;
    d.Einstrahlung = Einstrahlung;
  }
};

// The monovalent store with its burner's heat, fuel and efficiency.
class TAttrappeBrennerspeicher : public TAttrappeMono {
 public:
  double Brenner = 0.0;            // [W]
  double Brennernutzungsgrad = 0.9;  // [-]
  void initrechne(bool voll, void* daten) override {
    TAttrappeMono::initrechne(voll, daten);
    auto& auslegung = *static_cast<TWWSpeicherAnlagendaten*>(daten);
    auslegung.Brennstoff = Testoel();
    auslegung.Brennernutzungsgrad = Brennernutzungsgrad;
  }
  void rechne(const TSimZeit& zeit, void* schritt) override {
    TAttrappeMono::rechne(zeit, schritt);
    static_cast<TWWSpeicherRechendaten*>(schritt)->Brennerwaerme = Brenner;
  }
};

// The catalogue tank: keeps every step's inputs; its through-flow outlet
// warms by 1 K in every step, so that a step computed from another record
// would show.
class TAttrappeKatalogtank : public TAttrappe {
 public:
  TAttrappeKatalogtank() : TAttrappe("WWsporvat", "Twwspeicherorvat", {}) {}
  double QEnt = 0.0;  // [W]
  OrvatKonfiguration Konfiguration{};
  std::vector<OrvatSpeicherdaten> Eingaben;
  OrvatAnschlussorte Orte{};  // where its picture's pipes leave, as it answers them
  void setparams(TSatz daten) override {
    if (const auto* k = daten.Als<OrvatKonfiguration>("TAttrappeKatalogtank")) Konfiguration = *k;
  }
  void geturkompdata(uint8_t id, void* daten) override {
    TAttrappe::geturkompdata(id, daten);
    if (id == DatenIdAnschlussorte && daten != nullptr) *static_cast<OrvatAnschlussorte*>(daten) = Orte;
  }
  void initrechne(bool, void* daten) override { static_cast<OrvatAuslegung*>(daten)->Gesamtvolumen = 0.3; }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& s = *static_cast<OrvatSpeicherdaten*>(schritt);
    Eingaben.push_back(s);
    s.TEntAustritt += 1.0;
    s.QEnt = QEnt;
    s.QKoll = s.mKoll * 4180.0 * (s.TKollVorlauf - s.TKollRuecklauf);
  }
};

// What the system hands a store in a step.
void ErwarteGleich(const TWWSpeicherRechendaten& a, const TWWSpeicherRechendaten& b) {
  EXPECT_EQ(a.Zapfmassenstrom, b.Zapfmassenstrom);
  EXPECT_EQ(a.Kaltwassertemperatur, b.Kaltwassertemperatur);
  EXPECT_EQ(a.WWSolltemperatur, b.WWSolltemperatur);
  EXPECT_EQ(a.WWAustritt, b.WWAustritt);
  EXPECT_EQ(a.NachheizungEin, b.NachheizungEin);
  EXPECT_EQ(a.SolarVorlauf, b.SolarVorlauf);
}
void ErwarteGleich(const OrvatSpeicherdaten& a, const OrvatSpeicherdaten& b) {
  EXPECT_EQ(a.TEntAustritt, b.TEntAustritt);
  EXPECT_EQ(a.mEntAustritt, b.mEntAustritt);
  EXPECT_EQ(a.TEntUnten, b.TEntUnten);
  EXPECT_EQ(a.TKollVorlauf, b.TKollVorlauf);
  EXPECT_EQ(a.mKoll, b.mKoll);
}

TAbstractKomp* Fabrik(const std::string& gruppe, const std::string& klasse) {
  TAbstractKomp* k = nullptr;
  if (klasse == "TSAtypB_DFT")
    k = new TSAtypB_DFT;
  else if (klasse == "TSAtypB_DFT_extWT")
    k = new TSAtypB_DFT_extWT;
  else if (klasse == "TSolarkreis")
    k = new TAttrappeDFTKreis;
  else if (klasse == "TWWspmon")
    k = new TAttrappeBrennerspeicher;
  else if (klasse == "Twwspeicherorvat")
    k = new TAttrappeKatalogtank;
  else
    return TAttrappenFabrik::Erzeuge(gruppe, klasse);
  ++Pfade().Urkompindex;
  return k;
}

// The stand-ins' system with the directly fired systems' own stand-ins.
class SATypBDFTTest : public AttrappenAnlageTest {
 protected:
  void SetUp() override {
    AttrappenAnlageTest::SetUp();
    SetzeKomponentenFabrik(&Fabrik);
  }
  void erzeuge(const char* klasse) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, "Testanlage", nullptr, nullptr, 0, 0);
    m_anlage->setzedefaultwerte(0, nullptr);
  }
  TSAtypB_DFT& dft() {
    erzeuge("TSAtypB_DFT");
    return static_cast<TSAtypB_DFT&>(*m_anlage);
  }
  TSAtypB_DFT_extWT& extWT() {
    erzeuge("TSAtypB_DFT_extWT");
    return static_cast<TSAtypB_DFT_extWT&>(*m_anlage);
  }
  TAttrappeVerbraucher& verbraucher() { return platz<TAttrappeVerbraucher>(DFTPlatzVerbraucher); }
  TAttrappeDFTKreis& kreis() { return platz<TAttrappeDFTKreis>(DFTPlatzSolarkreis); }
  TAttrappeBrennerspeicher& bereitschaft() { return platz<TAttrappeBrennerspeicher>(DFTPlatzBereitschaftsspeicher); }
  TAttrappeBrennerspeicher& solar() { return platz<TAttrappeBrennerspeicher>(DFTPlatzSolarspeicher); }
  TAttrappeKatalogtank& tank() { return platz<TAttrappeKatalogtank>(DFTPlatzSolarspeicher); }
  static TSimZeit zeitpunkt(int32_t minute, int32_t schritt = 6) {
    return AttrappenAnlageTest::zeitpunkt(minute, schritt);
  }
};

TEST_F(SATypBDFTTest, BindsTheStandbyStoreWithItsBurnerAndThePreheatStore) {
  TSAtypB_DFT& a = dft();
  EXPECT_EQ(bereitschaft().Optionen.Brenner, 1);
  EXPECT_EQ(bereitschaft().Optionen.Nachheizanschluss, 1);
  EXPECT_EQ(solar().Optionen.Brenner, -1);
  EXPECT_EQ(solar().Optionen.Name.str(), "S");
  const auto filter = [&](TAbstractKomp& k, uint8_t lokalisierung) {
    Pfade().Lokalisierung = lokalisierung;
    a.setzekomponenten();
    Pfade().Lokalisierung = lokNichtDefiniert;
    bool flag = false;
    std::string text;
    k.getAnzeigename(flag, text, 255);
    return text;
  };
  EXPECT_EQ(filter(bereitschaft(), lokNichtDefiniert), "WTU=1;WTO=0;Brenner=1");
  EXPECT_EQ(filter(solar(), lokNordamerika), "WTU=1;WTO=0;Brenner=0;NA=1");
}

// The exchange's full flow moves the preheat store's 0.3 m³ in the
// exchange time; it is needed by the exchange or by legionella protection,
// and a time of 0 moves nothing.
// Stacked on the preheat store (the circuit on the left) the standby store
// takes the preheated water at its right and has no pipe from the left;
// beside the catalogue tank it has that pipe, and the tank's draw-off runs
// from the tank's right edge into it (stand-in pictures 100 x 60).
TEST_F(SATypBDFTTest, TheStandbyStoresInletFollowsWhereItStands) {
  dft();
  EXPECT_EQ(bereitschaft().Optionen.RohrLinks, -1);
  TTestBackend backend;
  TSAtypB_DFT_extWT& a = extWT();
  EXPECT_EQ(bereitschaft().Optionen.RohrLinks, 1);
  tank().Orte.Entladung = {true, {100, 17}, {100, 40}};
  bereitschaft().Orte.Trinkwasser = {true, {96, 0}, {0, 17}};
  const TPunkt o{10, 0};
  TPunkt ende;
  a.initpaint(o, ende, true);
  ASSERT_NE(a.getBild(), nullptr);
  const TTestFlaeche& f = static_cast<TTestBild&>(*a.getBild()).Flaeche;
  const TPunkt t = tank().Gezeichnet, b = bereitschaft().Gezeichnet;
  EXPECT_TRUE(f.EndetBei({t.X + 100 - o.X, t.Y + 17 - o.Y})) << "the tank's draw-off";
  EXPECT_TRUE(f.EndetBei({b.X - o.X, b.Y + 17 - o.Y})) << "the standby store's pipe from the left";
}

TEST_F(SATypBDFTTest, TheExchangeFlowMovesThePreheatStoreInTheExchangeTime) {
  struct Fall {
    const char* name;
    uint8_t umschichtung, legionellen;
    double zeit;
    double strom;  // [kg/s]
  };
  const Fall faelle[] = {
      {"exchange on, an hour", 1, 0, 3600.0, 0.3 * 1000 / 3600},
      {"legionella on, an hour", 0, 1, 3600.0, 0.3 * 1000 / 3600},
      {"legionella on, time 0", 0, 1, 0.0, 0.0},
      {"exchange on, time 0", 1, 0, 0.0, 0.0},
      {"neither", 0, 0, 3600.0, 0.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAtypB_DFT& a = dft();
    a.Parameter().Speicherumschichtung = f.umschichtung;
    a.Parameter().Legionellenschaltung = f.legionellen;
    a.Parameter().SpeicherumschichtungZeit = f.zeit;
    bereiteVor();
    EXPECT_NEAR(a.Umschichtmassenstrom(), f.strom, 1e-12);
    EXPECT_NEAR(a.Umschichtmassenstrom(), f.strom > 0 ? 0.0833 : 0.0, 1e-4);
    a.rechne(zeitpunkt(900), nullptr);
    EXPECT_TRUE(std::isfinite(solar().Eingaben.back().Kaltwassertemperatur));
  }
}

// Steps after each other with the preheat store's outflow and the standby
// store's top set before each: on at exactly 10 K, on until below 3 K.
TEST_F(SATypBDFTTest, TheExchangeStartsAtTenKelvinAndStopsBelowThree) {
  TSAtypB_DFT& a = dft();
  a.Parameter().Speicherumschichtung = 1;
  bereitschaft().Oben = 45.0;
  bereiteVor();
  struct Fall {
    double solarOben;  // the outflow the preheat store reports in the step before [°C]
    bool laeuft;       // the pump runs in the step after
  };
  const Fall faelle[] = {{54.99, false}, {55.0, true}, {48.0, true}, {47.99, false}, {50.0, false}};
  const double strom = a.Umschichtmassenstrom();
  int32_t minute = 600;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.solarOben);
    solar().Oben = f.solarOben;
    a.rechne(zeitpunkt(minute), nullptr);
    a.rechne(zeitpunkt(minute + 6), nullptr);
    minute += 12;
    const TWWSpeicherRechendaten& s = solar().Eingaben.back();
    EXPECT_NEAR(s.Zapfmassenstrom, 0.0019 + (f.laeuft ? strom : 0.0), 1e-12);
    if (f.laeuft) {
      EXPECT_NEAR(s.Kaltwassertemperatur, (0.0019 * 10.0 + strom * 45.0) / (0.0019 + strom), 1e-9);
    }
    EXPECT_EQ(bereitschaft().Eingaben.back().Zapfmassenstrom, s.Zapfmassenstrom) << "one flow passes both";
  }
}

TEST_F(SATypBDFTTest, WithoutExchangeThePreheatStoresInletIsTheColdWaterOfADraw) {
  for (double zapf : {0.0019, 0.0}) {
    SCOPED_TRACE(zapf);
    TSAtypB_DFT& a = dft();
    verbraucher().Zapfstrom = zapf;
    solar().Oben = 70.0;
    bereiteVor();
    a.rechne(zeitpunkt(600), nullptr);
    a.rechne(zeitpunkt(606), nullptr);
    EXPECT_EQ(a.Umschichtmassenstrom(), 0.0);
    EXPECT_EQ(solar().Eingaben.back().Zapfmassenstrom, zapf);
    EXPECT_EQ(solar().Eingaben.back().Kaltwassertemperatur, zapf > 0 ? 10.0 : 0.0);
  }
}

// Legionella protection at 15:00 on the enabled days: the phase starts
// when the step is in the start hour of a new day, and ends after its
// longest run of 7200 s even when the store stays cold.
TEST_F(SATypBDFTTest, ALegionellaPhaseStartsInItsHourOnceADayOnEnabledDays) {
  struct Fall {
    const char* name;
    int32_t minute;     // of the step
    bool tagFrei;       // no weekday enabled
    bool laeuft;
  };
  // Day 1 of the year is a Monday; minute 900 is 15:00.
  const Fall faelle[] = {
      {"in the start hour", 900, false, true},
      {"late in the start hour", 954, false, true},
      {"the hour before", 894, false, false},
      {"the hour after", 960, false, false},
      {"a disabled weekday", 6 * 1440 + 900, true, false},
      {"an enabled weekday", 6 * 1440 + 900, false, true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAtypB_DFT& a = dft();
    a.Parameter().Legionellenschaltung = 1;
    if (f.tagFrei)
      for (uint8_t& tag : a.Parameter().Legionellen.Wochentage) tag = 0;
    bereiteVor();
    a.rechne(zeitpunkt(f.minute), nullptr);
    EXPECT_EQ(a.Schrittsaetze().Legionellen.PhaseLaeuft, f.laeuft);
    EXPECT_EQ(bereitschaft().Eingaben.back().WWSolltemperatur, f.laeuft ? 60.0 : 50.0);
  }

  // Once a day, and at most 7200 s long with the store at 40 °C.
  TSAtypB_DFT& a = dft();
  a.Parameter().Legionellenschaltung = 1;
  bereiteVor();
  TSimZeit zeit = zeitpunkt(900);
  for (int i = 0; i < 22; ++i) {  // 15:00 to 17:06
    a.rechne(zeit, nullptr);
    NaechsterSchritt(zeit);
  }
  EXPECT_FALSE(a.Schrittsaetze().Legionellen.PhaseLaeuft);
  EXPECT_EQ(bereitschaft().Eingaben[20].WWSolltemperatur, 60.0) << "the step at 17:00 ends it";
  EXPECT_EQ(bereitschaft().Eingaben[21].WWSolltemperatur, 50.0);
  a.rechne(zeitpunkt(906), nullptr);
  EXPECT_FALSE(a.Schrittsaetze().Legionellen.PhaseLaeuft) << "not twice on one day";
}

TEST_F(SATypBDFTTest, AProtectionPhaseRaisesTheSetTemperatureOnlyWhenItIsBelow) {
  for (const auto& [soll, erwartet] : {std::pair{50.0, 60.0}, std::pair{65.0, 65.0}}) {
    SCOPED_TRACE(soll);
    TSAtypB_DFT& a = dft();
    verbraucher().Solltemperatur = soll;
    a.Parameter().Legionellenschaltung = 1;
    bereiteVor();
    a.rechne(zeitpunkt(900), nullptr);
    EXPECT_EQ(bereitschaft().Eingaben.back().WWSolltemperatur, erwartet);
  }
}

// The solar heat to the draw replaces the burner's heat: the savings count
// it over the burner's efficiency, or over the reference efficiency when
// the system block names a reference heater, and over the heating value
// of the system's basis. A store without a burner leaves the reference.
// The draw of 0.0019 kg/s from 10 to 60 °C takes 397.1 W.
TEST_F(SATypBDFTTest, SavesTheSolarHeatOverTheBurnersOrTheReferenceEfficiency) {
  struct Fall {
    const char* name;
    uint8_t referenz, bezugHu;
    double brenner;   // the burner's efficiency the store answers [-]
    double eta;       // expected efficiency of the savings [-]
    double heizwert;  // expected divisor [J/l]
  };
  const Fall faelle[] = {
      {"the burner, lower heating value", 0, 1, 0.9, 0.9, 36e6},
      {"the burner, upper heating value", 0, 0, 0.85, 0.85, 38e6},
      {"the reference", 1, 1, 0.9, 0.78, 36e6},
      {"no burner", 0, 1, 0.0, 0.78, 36e6},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAtypB_DFT& a = dft();
    a.Systemdatenblock().Referenzflag = f.referenz;
    a.Systemdatenblock().Referenznutzungsgrad = 0.78;
    a.Systemdatenblock().Referenzbrennstoff = Testoel();
    a.Systemdatenblock().BezugHu = f.bezugHu;
    bereitschaft().Brennernutzungsgrad = f.brenner;
    solar().Oben = 60.0;
    bereitschaft().Brenner = 700.0;
    bereiteVor();
    a.rechne(zeitpunkt(600), nullptr);
    const double q = 397.1;  // [W]
    EXPECT_NEAR(wert(4), q, 1e-9);
    EXPECT_NEAR(wert(0), q / f.eta / f.heizwert, 1e-15);
    EXPECT_NEAR(wert(1), q / f.eta * 7.5e-8, 1e-15);
    EXPECT_NEAR(wert(3), q, 1e-9) << "the system efficiency counts the same heat";
    EXPECT_NEAR(wert(6), 700.0, 1e-12);
    EXPECT_NEAR(m_anlage->getErgrecListe()[2]->Wert2, q + 700.0, 1e-9);
  }
}

TEST_F(SATypBDFTTest, HasTwoCollectorLoopsOnlyWhenTheCircuitReportsTwo) {
  for (const auto& [kreise, zwei] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, false}}) {
    SCOPED_TRACE(kreise);
    TSAtypB_DFT& a = dft();
    kreis().Kreise = kreise;
    EXPECT_EQ(a.zweiKollektorkreisevorhanden(), zwei);
    EXPECT_EQ(a.getkollektorkreis1_obj(), a.getUnterkomponenten()[DFTPlatzSolarkreis]->getUnterkomponenten()[1].get());
  }
}

// The year loop repeats a minute in one-minute steps: the exchange, the
// protection and both stores start from what the first attempt found.
TEST_F(SATypBDFTTest, ARepeatedMinuteStartsFromTheFirstAttemptsState) {
  TSAtypB_DFT& a = dft();
  a.Parameter().Legionellenschaltung = 1;
  a.Parameter().Speicherumschichtung = 1;
  solar().Oben = 60.0;
  bereiteVor();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  TSimZeit zeit = zeitpunkt(894);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const TSAtypB_DFT::TSchrittsaetze erster = a.Schrittsaetze();
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);

  const auto& s = solar().Eingaben;
  const auto& b = bereitschaft().Eingaben;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_GT(s[1].Zapfmassenstrom, s[0].Zapfmassenstrom) << "the exchange started at 15:00";
  ErwarteGleich(s[2], s[1]);
  ErwarteGleich(b[2], b[1]);
  const TSAtypB_DFT::TSchrittsaetze& zweiter = a.Schrittsaetze();
  EXPECT_EQ(zweiter.UmschichtungAktiv, erster.UmschichtungAktiv);
  EXPECT_EQ(zweiter.Umschichtstrom, erster.Umschichtstrom);
  EXPECT_EQ(zweiter.Legionellen.PhaseLaeuft, erster.Legionellen.PhaseLaeuft);
  EXPECT_EQ(zweiter.Legionellen.Phasenbeginn.Zaehler, erster.Legionellen.Phasenbeginn.Zaehler);
}

// A result the energy balance cannot find (the stand-in standby store has
// no burner results) refuses the request and leaves the caller's record;
// a record of another size than the run record is refused.
TEST_F(SATypBDFTTest, RefusesTheBalanceOfAMissingResultAndARecordOfAnotherSize) {
  for (const char* klasse : {"TSAtypB_DFT", "TSAtypB_DFT_extWT"}) {
    SCOPED_TRACE(klasse);
    erzeuge(klasse);
    TEnergiebilanz w;
    w.fill(7.0);
    EXPECT_THROW(m_anlage->geturkompdata(DatenIdEnergiebilanz, w.data()), QuelException);
    for (double x : w) EXPECT_EQ(x, 7.0);
    double falsch = 0;
    EXPECT_THROW(m_anlage->setparams(&falsch), QuelException);
  }
}

TEST_F(SATypBDFTTest, TheLoadListCodeIsSetForTheClassItselfOnly) {
  TSAtypB_DFT& a = dft();
  a.getKennungPtr()->Typ = "X";
  a.getKennungPtr()->BildnameFest = 1;
  Ladeinfo zeilen;
  a.getladeinfoZeile(zeilen);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A2.2");
  EXPECT_EQ(a.getKennungPtr()->BildnameFest, 0);
  a.getKennungPtr()->Klassenname = "TSAtypB_DFT2";
  a.getKennungPtr()->Typ = "X";
  a.getladeinfoZeile(zeilen);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "X");
}

// The catalogue tank gets its connections: collector loop, through-flow
// and drinking water, sized by the collector area, its results named "S".
TEST_F(SATypBDFTTest, TheCatalogueTankIsConnectedForItsRoleAndTheCircuitGetsItsExchanger) {
  extWT();
  const OrvatKonfiguration& k = tank().Konfiguration;
  const uint8_t kreise[11] = {1, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};
  EXPECT_EQ(std::memcmp(k.Kreisflags, kreise, sizeof kreise), 0);
  EXPECT_EQ(k.Anschlusskorrektur[KorrKollektor], 1);
  EXPECT_EQ(k.Anschlusskorrektur[KorrDurchfluss], 1);
  EXPECT_EQ(k.nachKollektorflaeche, 1);
  EXPECT_EQ(k.nachVerbrauch, 0);
  EXPECT_EQ(k.Detail.str(), "S");
  EXPECT_EQ(tank().getKennungPtr()->Name.str(), "Solar beheizter VorwaErmspeicher");
  bool flag = false;
  std::string text;
  tank().getAnzeigename(flag, text, 255);
  EXPECT_EQ(text, "WTU=0;WTO=0");
}

// Exchange and legionella settings are kept, not run: the stores get the
// same records with them as without.
TEST_F(SATypBDFTTest, TheCatalogueVariantRunsNoExchangeAndNoProtection) {
  std::vector<std::vector<OrvatSpeicherdaten>> tanks;
  std::vector<std::vector<TWWSpeicherRechendaten>> bereitschaften;
  for (uint8_t an : {uint8_t{0}, uint8_t{1}}) {
    TSAtypB_DFT_extWT& a = extWT();
    a.Parameter().Speicherumschichtung = an;
    a.Parameter().Legionellenschaltung = an;
    kreis().Massenstrom = 0.05;
    kreis().Hub = 8.0;
    bereiteVor();
    for (int32_t minute = 888; minute < 1000; minute += 6) a.rechne(zeitpunkt(minute), nullptr);
    tanks.push_back(tank().Eingaben);
    bereitschaften.push_back(bereitschaft().Eingaben);
  }
  ASSERT_EQ(tanks[0].size(), tanks[1].size());
  for (size_t i = 0; i < tanks[0].size(); ++i) {
    SCOPED_TRACE(i);
    ErwarteGleich(tanks[0][i], tanks[1][i]);
    ErwarteGleich(bereitschaften[0][i], bereitschaften[1][i]);
  }
  EXPECT_EQ(bereitschaften[1].back().WWSolltemperatur, 50.0);
  EXPECT_EQ(tanks[1].back().mEntAustritt, 0.0019) << "the draw alone passes the tank";
}

// The operating times: the circuit's heat flags the second value, its
// flow the fourth. Savings and system efficiency count the tank's heat to
// the draw, the solar heat the hot water receives, as the other two-store
// systems do; the circuit's heat to the tank is its own record.
TEST_F(SATypBDFTTest, TheCatalogueVariantCountsTheDrawsSolarHeatAndTheCircuitsTimes) {
  struct Fall {
    const char* name;
    double strom, hub;
    int32_t minuten;
    double laufzeit;
  };
  const Fall faelle[] = {
      {"no flow", 0.0, 8.0, 0, 0.0},
      {"flow without lift", 0.05, 0.0, 0, 6.0},
      {"flow and lift", 0.05, 8.0, 6, 6.0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TSAtypB_DFT_extWT& a = extWT();
    kreis().Massenstrom = f.strom;
    kreis().Hub = f.hub;
    tank().QEnt = 300.0;
    a.Systemdatenblock().BezugHu = 0;
    bereiteVor();
    a.rechne(zeitpunkt(600), nullptr);
    EXPECT_EQ(a.Laufsummen().MinutenKollektorkreis, f.minuten);
    EXPECT_EQ(a.Laufsummen().MinutenPufferkreis, 0);
    EXPECT_EQ(a.Laufsummen().LaufzeitKollektorkreis, f.laufzeit);
    const double sk = f.strom * f.hub * 4180.0;
    EXPECT_NEAR(wert(5), sk, 1e-9);
    EXPECT_EQ(wert(3), 300.0) << "the system efficiency counts the heat to the draw";
    EXPECT_EQ(wert(4), 300.0);
    EXPECT_NEAR(wert(0), 300.0 / 0.9 / Testoel().Brennwert, 1e-15) << "over the burner's efficiency";
  }
}

TEST_F(SATypBDFTTest, ARepeatedMinuteRestoresBothStoresOfTheCatalogueVariant) {
  TSAtypB_DFT_extWT& a = extWT();
  kreis().Massenstrom = 0.05;
  kreis().Hub = 8.0;
  bereiteVor();
  TSchrittzustandsspeicher zustand;
  zustand.Erfasse(a);
  TSimZeit zeit = zeitpunkt(600);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  NaechsterSchritt(zeit);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  zustand.Vorbereiten(zeit.Zaehler);
  a.rechne(zeit, nullptr);
  const auto& t = tank().Eingaben;
  const auto& b = bereitschaft().Eingaben;
  ASSERT_EQ(t.size(), 3u);
  EXPECT_NE(t[1].TEntAustritt, t[0].TEntAustritt);
  ErwarteGleich(t[2], t[1]);
  ErwarteGleich(b[2], b[1]);
}

TEST_F(SATypBDFTTest, TheCatalogueVariantAlwaysShowsItsCode) {
  TSAtypB_DFT_extWT& a = extWT();
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A2.3");
  a.getKennungPtr()->Typ = "A2.2";
  a.getKennungPtr()->Klassenname = "Anders";
  Ladeinfo zeilen;
  a.getladeinfoZeile(zeilen);
  EXPECT_EQ(a.getKennungPtr()->Typ.str(), "A2.3");
}

}  // namespace
