// The combination tanks' common base: the block's defaults, the
// connections and sensors of the set-up, and the two backup controllers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "plugins/basis/datenids.h"
#include "plugins/basis/wetterdaten.h"
#include "plugins/storagelib/stdkombispeicher.h"
#include "plugins/storagelib/tests/testspeicher.h"

namespace {

// A combination tank with the tank-in-tank store's block, sized as a
// cylinder of Volumenfest.
class TTestKombi : public TStdKombiSpeicher {
 public:
  using TStandardspeicher2::Fuehlertabelle;
  using TStandardspeicher2::Innentank;
  using TStandardspeicher2::Lanzenbetrieb;
  using TStandardspeicher2::mitKorrektur;
  using TStandardspeicher2::mitTankInTank;
  using TStandardspeicher2::mitWT2;
  using TStandardspeicher2::Modell_4_2;
  using TStandardspeicher2::ohneWT1;
  using TStandardspeicher2::Tankladung;
  using TStandardspeicher2::WT2;

  // On an 8-byte boundary, wherever the base's last member ends: the
  // packed block's doubles are read in place.
  alignas(8) TKombiTankParameter Block{};

  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    m_kombi = &Block.Kombi;
    TStdKombiSpeicher::init(voll, name, fenster, owner, x, y);
  }
  void initrechne(bool voll, void* daten) override {
    Volumen = Block.Kombi.Volumenfest;
    setzeZylinder(Block.Kombi.HdurchD, Block.Kombi.Dicke, Block.Kombi.lambda);
    TStdKombiSpeicher::initrechne(voll, daten);
  }
  // Sets the temperature of a sensor role.
  void SetzeFuehler(TFuehlerrolle rolle, double t) {
    ASSERT_GE(Fuehler(rolle), 0);
    Fuehlertabelle.Temperatur[static_cast<size_t>(Fuehler(rolle))] = t;
  }
};

class KombiTest : public ::testing::Test {
 protected:
  void SetUp() override { kombi = neu(); }
  static std::unique_ptr<TTestKombi> neu() {
    auto k = std::make_unique<TTestKombi>();
    k->init(true, "Kombi", nullptr, nullptr, 0, 0);
    k->setzedefaultwerte(0, nullptr);
    k->Block.Kombi.Volumenfest = 0.5;
    k->Block.Kombi.VolumenSpezifisch = 0;
    return k;
  }
  std::unique_ptr<TTestKombi> kombi;
  TKombiAuslegung auslegung;
};

TEST_F(KombiTest, TheDefaultsOfTheCommonBlock) {
  const TKombiParameter& p = kombi->Block.Kombi;
  for (size_t h = 0; h < 24; ++h) EXPECT_EQ(p.Ladestunden[h], h == 10 || h == 11 || h >= 16) << h;
  EXPECT_EQ(p.HBRL, p.HHzgOut);
  EXPECT_DOUBLE_EQ(p.HFUVHzg, 0.55);
  EXPECT_EQ(p.Anzahlspeicher, 1);
  EXPECT_EQ(p.DTKesselZuWWSoll, 15.0);
  EXPECT_EQ(p.KokAspezifisch, 1);
  EXPECT_EQ(p.HBVLM, 0.5);
  EXPECT_EQ(p.Modell_4_2, 0);
  // Every reserved byte is zero.
  const auto* bytes = reinterpret_cast<const uint8_t*>(&p);
  for (size_t i = offsetof(TKombiParameter, Reserve1152); i < offsetof(TKombiParameter, WTNHkAFest); ++i)
    ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(kombi->getErgrecListe().size(), 16u);
  EXPECT_EQ(kombi->getErgrecListe()[5]->Kurzname.str(), "E-SP Hzg RL");
  EXPECT_EQ(kombi->getErgrecListe()[15]->Kurzname.str(), "T Tank Z3");
}

// Every combination of the services: only all of them together fill the
// layered tank's ten connections.
TEST_F(KombiTest, AllServicesTogetherGiveExactlyTenConnections) {
  for (int32_t maske = 0; maske < 32; ++maske) {
    const bool heizung = maske & 1, puffer = maske & 2, umlenk = maske & 4, extern_ = maske & 8, wwExtern = maske & 16;
    SCOPED_TRACE(maske);
    auto k = neu();
    k->Block.Kombi.Hzgpuffer = puffer;
    k->Block.Kombi.BrennerUmlenkventil = umlenk;
    k->Block.Kombi.WTWWExtern = wwExtern;
    TKombiEinstellung einstellung;
    einstellung.mitExternemKreis = extern_;
    k->setparams(&einstellung);
    TKombiAuslegung a;
    a.mitHeizung = heizung;
    k->initrechne(true, &a);
    const int32_t erwartet =
        (extern_ ? 2 : 0) + (wwExtern ? 3 : 0) + (heizung ? (puffer ? 4 + (umlenk ? 1 : 0) : 4) : 2);
    EXPECT_EQ(k->Anschlusszahl(), erwartet);
    EXPECT_EQ(k->Anschlusszahl() == 10, maske == 31);
    EXPECT_EQ(k->ohneWT1, wwExtern);
    // Heights ascend through the table, the roles point at theirs.
    EXPECT_EQ(k->getFehlerliste().size(), 0u);
  }
}

TEST_F(KombiTest, TheSetUpChoosesTheChargingModeAndRefusesBoilerModeWithoutAMiddleInlet) {
  struct Fall {
    uint8_t lanze, tank;
    bool wt2, lanzenbetrieb, tankladung;
  };
  for (const Fall f : {Fall{0, 0, true, false, false}, Fall{1, 0, false, true, false}, Fall{1, 1, false, false, true}}) {
    kombi->Block.Kombi.MitLanze = f.lanze;
    kombi->Block.Kombi.KollWTimTank = f.tank;
    kombi->initrechne(true, &auslegung);
    EXPECT_EQ(kombi->mitWT2 != 0, f.wt2);
    EXPECT_EQ(kombi->Lanzenbetrieb != 0, f.lanzenbetrieb);
    EXPECT_EQ(kombi->Tankladung != 0, f.tankladung);
    EXPECT_EQ(kombi->mitKorrektur[KorrekturWT1 - 1], 1);
    EXPECT_EQ(kombi->mitKorrektur[KorrekturWT2 - 1], 1);
  }
  // kA per unit of height: 4 W/K per litre of 500 l over a span of 0.35.
  EXPECT_DOUBLE_EQ(kombi->WT2.kA, 0.5 * 4 * 1000 / 0.35);

  auslegung.Kesselmodus = 1;
  auslegung.mitHeizung = 1;
  kombi->Block.Kombi.Hzgpuffer = 1;
  EXPECT_THROW(kombi->initrechne(true, &auslegung), QuelException);
  kombi->Block.Kombi.BrennerUmlenkventil = 1;
  EXPECT_NO_THROW(kombi->initrechne(true, &auslegung));

  // A block of no tanks runs as one and stays as stored.
  kombi->Block.Kombi.Anzahlspeicher = 0;
  kombi->initrechne(true, &auslegung);
  EXPECT_EQ(kombi->Block.Kombi.Anzahlspeicher, 0);
}

TEST_F(KombiTest, TheTimeStepIsOneMinuteWithTheRefinedModel) {
  for (const uint8_t modell : {0, 1}) {
    int32_t schritt = 6;
    kombi->Block.Kombi.Modell_4_2 = modell;
    kombi->geturkompdata(DatenIdZeitschritt, &schritt);
    EXPECT_EQ(schritt, modell ? 1 : 6);
  }
  double volumen = 0;
  kombi->geturkompdata(18, &volumen);
  EXPECT_EQ(volumen, 0.5);
}

// The volume of one tank sized by collector area and draw, litres rounded
// to 50: 6 m² × 40 l/m² + 0.6 × 160 l = 336 l gives 350 l; 8 m² × 28 l/m²
// + 0.5 × 200 l = 324 l gives 300 l; 375 l gives 400 l. Asked for (data id
// 18, as the energy-saving check asks), a tank answers the volume its
// set-up sizes: a specific volume's only once set up in a system, a fixed
// volume always.
TEST_F(KombiTest, TheVolumeAskedForIsTheOneTheSetUpSizes) {
  struct Fall {
    const char* name;
    double proqm, proz, flaeche, tagesverbrauch, volumen;  // [m³/m²], [-], [m²], [m³/d], [m³]
  };
  const Fall faelle[] = {{"336 l", 0.04, 0.6, 6.0, 0.16, 0.35},
                         {"324 l", 0.028, 0.5, 8.0, 0.2, 0.3},
                         {"375 l", 0.05, 0.5, 5.5, 0.2, 0.4}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TKombiParameter& p = kombi->Block.Kombi;
    p.Volumenspez_proqm = f.proqm;
    p.Volumenspez_proz = f.proz;
    EXPECT_DOUBLE_EQ(SpezifischesKombivolumen(p, f.flaeche, f.tagesverbrauch), f.volumen);

    p.VolumenSpezifisch = 1;
    double gefragt = -1;
    kombi->geturkompdata(DatenIdKombispeichervolumen, &gefragt);
    EXPECT_EQ(gefragt, 0.5) << "not set up: the fixed volume";
    auslegung.Kollektorflaeche = f.flaeche;
    auslegung.Tagesverbrauch = f.tagesverbrauch;
    kombi->initrechne(true, &auslegung);
    kombi->geturkompdata(DatenIdKombispeichervolumen, &gefragt);
    EXPECT_DOUBLE_EQ(gefragt, f.volumen);
    p.VolumenSpezifisch = 0;
    kombi->geturkompdata(DatenIdKombispeichervolumen, &gefragt);
    EXPECT_EQ(gefragt, 0.5) << "fixed";
    kombi = neu();
  }
}

// The default hot-water backup with a set temperature of 55 °C: on below
// 52 °C, off above 58 °C, the boiler asked for 61 °C; in between the state
// stays.
TEST_F(KombiTest, TheStandardBackupSwitchesWithHysteresis) {
  kombi->initrechne(true, &auslegung);
  const TSimZeit zeit = Schrittzeit(12 * 60, 6);
  struct Fall {
    double temperatur;
    bool an;
  };
  for (const Fall f : {Fall{51.9, true}, Fall{55, true}, Fall{58.1, false}, Fall{55, false}, Fall{51.9, true}}) {
    SCOPED_TRACE(f.temperatur);
    kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWEin, f.temperatur);
    kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWAus, f.temperatur);
    const TNachheizAnforderung a = kombi->regleNachheizung(zeit, 40, 55);
    EXPECT_EQ(a.Anforderung, f.an);
    EXPECT_EQ(a.SollKessel, f.an ? 61.0 : 0.0);
  }
  // The refined model asks for the hot-water set temperature + 15 K, or
  // with a negative value for Ts + DTBaus + 3 K.
  kombi->Block.Kombi.Modell_4_2 = 1;
  kombi->Modell_4_2 = 1;
  EXPECT_EQ(kombi->regleNachheizung(zeit, 40, 55).SollKessel, 70.0);
  kombi->Block.Kombi.DTKesselZuWWSoll = -1;
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWAus, 59);
  kombi->regleNachheizung(zeit, 40, 55);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWEin, 50);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWAus, 50);
  EXPECT_EQ(kombi->regleNachheizung(zeit, 40, 55).SollKessel, 61.0);

  // A blocked hour clears both kept set points.
  kombi->Block.Kombi.LadezeitUnbegrenzt = 0;
  EXPECT_FALSE(kombi->regleNachheizung(Schrittzeit(3 * 60, 6), 40, 55).Anforderung);
  EXPECT_EQ(kombi->WWNachheizSoll(), -1);
  EXPECT_EQ(kombi->HzgNachheizSoll(), -1);
}

TEST_F(KombiTest, TheHeatingBackupWorksOnlyWithTheBufferFunction) {
  auslegung.mitHeizung = 1;
  kombi->Block.Kombi.Hzgpuffer = 1;
  kombi->initrechne(true, &auslegung);
  const TSimZeit zeit = Schrittzeit(12 * 60, 6);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWEin, 60);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHWWAus, 60);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHHzgEin, 44);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHHzgAus, 44);
  const TNachheizAnforderung a = kombi->regleNachheizung(zeit, 40, 55);
  EXPECT_TRUE(a.Anforderung);
  EXPECT_EQ(a.SollKessel, 53.0);
  kombi->SetzeFuehler(TStdKombiSpeicher::FNHHzgAus, 50.1);
  EXPECT_FALSE(kombi->regleNachheizung(zeit, 40, 55).Anforderung);
}

// The optimised backup compares with the values written two hours less one
// step before, and its set temperature never falls below 48 °C.
TEST_F(KombiTest, TheOptimisedBackupComparesWithTheValuesOfTwoHoursBefore) {
  kombi->initrechne(true, &auslegung);
  for (const int32_t schritt : {1, 6}) {
    SCOPED_TRACE(schritt);
    kombi->initrechne(true, &auslegung);
    const int32_t jetzt = 600;
    const int32_t vorher = jetzt - (120 - schritt);
    kombi->schreibeRinge(Schrittzeit(vorher, schritt), 40, 30);
    // A rise of 1 K in zone 3 and 0.5 K in zone 1: 6 K off the set temperature.
    kombi->regleNachheizungOptimiert(Schrittzeit(jetzt, schritt), 60, 30.5, 41);
    EXPECT_DOUBLE_EQ(kombi->EffektiveSolltemperatur(), 60 - 6 - std::max(60 - (42 + (42 - 30.5) * (60 - 42) / 10), 0.0));
  }
  // Zones far warmer than two hours ago: the floor.
  kombi->regleNachheizungOptimiert(Schrittzeit(600, 1), 60, 60, 80);
  EXPECT_EQ(kombi->EffektiveSolltemperatur(), 48);
}

}  // namespace
