// The store test benches with stand-in stores made by a test factory: what
// a step hands the store and records, the initial-temperature codes, the
// sensors of the makes, the quality figure, the refused run without a
// store and the bivalent bench's 6-minute entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testordner.h"
#include "plugins/basis/bilanzpruefsatz.h"
#include "plugins/basis/stdkomp.h"
#include "plugins/plantlib/satestkombisp.h"
#include "plugins/plantlib/satestwwspbiv.h"
#include "plugins/plantlib/tests/messzeilen.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

namespace {

// Keeps what it is handed; its outlets follow the inlets by fixed steps,
// its position temperatures P1 to P7 are 10 to 70 °C.
class TTestKombispeicher : public TStdKompNonUI {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "Kombispeicher";
    Kennung.Klassenname = "TKombiSpWT";
    Kennung.Hersteller = "Velmora";
  }
  void initrechne(bool, void* daten) override { Starts.push_back(*static_cast<TKombiAuslegung*>(daten)); }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TKombiSchnittstelle*>(schritt);
    Eingaben.push_back(r);
    r.TKollRL = r.TKollVL - 10.0;
    r.TKesselRL = r.TKesselVL - 10.0;
    r.TWW = 45.0;
    r.THzgVL = r.THzgRL + 10.0;
    r.TExtLadenAus = r.TExtLadenEin - 5.0;
    r.TExtEntladenAus = r.TExtEntladenEin + 5.0;
    r.TFuehlerUVHzg = 10, r.TFuehlerKeinaus = 20, r.TFuehlerBein = 30, r.TFuehlerBaus = 40;
    r.TFuehlerHzgBein = 50, r.TFuehlerHzgBaus = 60, r.TFuehlerKab = 70;
    r.TZone1 = 41, r.TZone2 = 42, r.TZone3 = 43;
  }
  std::vector<TKombiAuslegung> Starts;
  std::vector<TKombiSchnittstelle> Eingaben;
};

class TTestBivalentspeicher : public TStdKompNonUI {
 public:
  void init(bool voll, const std::string& name, TFensterHandleRef fenster, TAbstractKomp* owner, int32_t x,
            int32_t y) override {
    TStdKompNonUI::init(voll, name, fenster, owner, x, y);
    if (!voll) return;
    Kennung.Klassengruppe = "WWspbiv";
    Kennung.Klassenname = "TWWspbiv";
  }
  void initrechne(bool, void* daten) override { Starts.push_back(*static_cast<TWWSpeicherAnlagendaten*>(daten)); }
  void rechne(const TSimZeit&, void* schritt) override {
    auto& r = *static_cast<TWWSpeicherRechendaten*>(schritt);
    Eingaben.push_back(r);
    r.SolarRuecklauf = r.SolarVorlauf - 10.0;
    r.NHRuecklauf = r.NHVorlauf - 10.0;
    r.WWAustritt = 45.0;
    r.ZirkRuecklauf = r.ZirkMassenstrom = 99.0;  // the bench must clear them again
  }
  std::vector<TWWSpeicherAnlagendaten> Starts;
  std::vector<TWWSpeicherRechendaten> Eingaben;
};

struct TBankFabrik {
  static inline std::set<std::string> Fehlend;
  static TAbstractKomp* Erzeuge(const std::string&, const std::string& klasse) {
    if (Fehlend.count(klasse)) return nullptr;
    TAbstractKomp* k = nullptr;
    if (klasse == "TSATestKombiSp") k = new TSATestKombiSp;
    if (klasse == "TSATestWWSPBIV") k = new TSATestWWSPBIV;
    if (klasse == "TKombiSpWT") k = new TTestKombispeicher;
    if (klasse == "TWWspbiv") k = new TTestBivalentspeicher;
    if (k != nullptr) ++Pfade().Urkompindex;
    return k;
  }
};

class SATestBankTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    TBankFabrik::Fehlend.clear();
    m_vorherigeFabrik = SetzeKomponentenFabrik(&TBankFabrik::Erzeuge);
  }
  void TearDown() override {
    GibKomponenteFrei(m_anlage);
    SetzeKomponentenFabrik(m_vorherigeFabrik);
    SetzeProgrammDatei("");
    TestMitOrdner::TearDown();
  }
  template <typename T>
  T& erzeuge(const char* klasse) {
    GibKomponenteFrei(m_anlage);
    m_anlage = ErzeugeKomponente("Solaranlagen", klasse);
    m_anlage->init(true, "Bank", nullptr, nullptr, 0, 0);
    return static_cast<T&>(*m_anlage);
  }
  template <typename T>
  T& speicher() {
    return static_cast<T&>(*m_anlage->getUnterkomponenten()[0]);
  }
  void schritt(int32_t minute, int32_t laenge = 1) {
    TSimZeit zeit;
    SetzeMinute(minute, zeit);
    zeit.Schritt = laenge;
    m_anlage->rechne(zeit, nullptr);
  }
  double wert(const char* kurzname) { return m_anlage->findeErgrecKurz(kurzname)->Wert; }
  double qualitaet() {
    Bilanzpruefsatz satz{};
    m_anlage->bilanzpruefen(&satz);
    EXPECT_EQ(satz.Einstrahlung, 1.0);
    EXPECT_EQ(satz.Kesselwaerme, 1e10);
    return satz.Kollektorkreiswaerme;
  }
  // A combination bench of make `make` on this sequence (none: no file).
  TSATestKombiSp& kombibank(int32_t make, const std::vector<std::string>& zeilen, bool fitten = false) {
    auto& bank = erzeuge<TSATestKombiSp>("TSATestKombiSp");
    bank.Parameter().Hersteller = make;
    bank.Parameter().Fuehlerfit = fitten ? 1 : 0;
    if (!zeilen.empty()) bank.Parameter().Messdatei = schreibe("Sequenz.dat", Zeilenfolge(zeilen));
    bank.initrechne(true, nullptr);
    return bank;
  }

  TAbstractKomp* m_anlage = nullptr;

 private:
  TKomponentenFabrik m_vorherigeFabrik = nullptr;
};

// Type-0 sample lines: the collector from 60 °C measured back at 52 °C, cold
// water of 10 °C drawn at 44 °C, a negative discharge flow.
std::vector<std::string> zweiProben() {
  const std::vector<TMessfeld> werte = {{8, 7, 18.0},  {15, 7, 60.0}, {22, 7, 52.0},     {129, 11, 0.0002},
                                        {29, 7, 10.0}, {36, 7, 44.0}, {140, 11, 0.0001}, {107, 11, -0.001}};
  std::vector<TMessfeld> erste = werte, zweite = werte;
  erste.push_back({1, 7, 0.0});
  zweite.push_back({1, 7, 0.025});
  return {VolleMesszeile(78, erste), VolleMesszeile(78, zweite)};
}

TEST_F(SATestBankTest, ACombinationMinuteFeedsTheMeasuredInletsAndComparesThePowers) {
  kombibank(0, zweiProben());
  ASSERT_EQ(static_cast<TSATestKombiSp&>(*m_anlage).Messdatei().Anzahl, 3);
  schritt(0);
  const auto& s = speicher<TTestKombispeicher>();
  ASSERT_EQ(s.Starts.size(), 2u);
  EXPECT_EQ(s.Starts[0].Kollektorflaeche, 4.0);
  EXPECT_EQ(s.Starts[0].Reserve1, 0.3);
  EXPECT_EQ(s.Starts[0].Tagesverbrauch, 0.3);
  EXPECT_EQ(s.Starts[0].mitZirkulation, 0);
  EXPECT_EQ(s.Starts[1].mitZirkulation, 1);
  ASSERT_EQ(s.Eingaben.size(), 1u);
  const TKombiSchnittstelle& r = s.Eingaben[0];
  EXPECT_EQ(r.TUmgebung, 18.0);
  EXPECT_EQ(r.TWWSoll, 45.0);
  EXPECT_EQ(r.TKollVL, 60.0);
  EXPECT_NEAR(r.mKoll, 0.2, 1e-12);
  EXPECT_NEAR(r.mWW, 0.1, 1e-12);
  EXPECT_EQ(r.mExtEntladen, 0.0) << "a negative discharge flow counts as none";
  auto& bank = static_cast<TSATestKombiSp&>(*m_anlage);
  EXPECT_EQ(bank.Anfangstemperatur(), 20) << "the first record starts the store";

  // By hand with 4120 J/(kg K): collector 10 K simulated, 8 K measured;
  // drinking water 35 K and 34 K.
  EXPECT_EQ(wert("Tumg"), 18.0);
  EXPECT_EQ(wert("TK in"), 60.0);
  EXPECT_EQ(wert("TK out"), 50.0);
  EXPECT_EQ(wert("TK out (M)"), 52.0);
  EXPECT_NEAR(wert("vpKoll"), 0.2, 1e-12);
  EXPECT_NEAR(wert("PKoll"), 8240.0, 1e-6);
  EXPECT_NEAR(wert("PKoll (M)"), 6592.0, 1e-6);
  EXPECT_NEAR(wert("PTW"), 14420.0, 1e-6);
  EXPECT_NEAR(wert("PTW (M)"), 14008.0, 1e-6);
  EXPECT_EQ(wert("THK in"), 0.0) << "no heating flow: its temperatures are 0";
  EXPECT_EQ(wert("THK out"), 0.0);
  EXPECT_EQ(wert("PHK"), 0.0);
  const double e = 1648.0 * 1648.0 + 412.0 * 412.0;
  EXPECT_NEAR(wert("PFehler"), std::sqrt(e), 1e-6);
  EXPECT_EQ(wert("TT2"), 42.0);
  EXPECT_NEAR(qualitaet(), std::sqrt(e) / 100.0, 1e-9);

  schritt(1);
  EXPECT_EQ(bank.Anfangstemperatur(), -1) << "the mean record keeps the store's state";
}

TEST_F(SATestBankTest, BeyondTheSequenceTheCombinationStoreStandsStillAtTwentyDegrees) {
  auto& bank = kombibank(0, zweiProben());
  for (int32_t minute = 0; minute < 3; ++minute) schritt(minute);
  EXPECT_EQ(bank.Fehlerminuten(), 3.0);
  for (int32_t minute = 3; minute < 9; ++minute) {
    SCOPED_TRACE(minute);
    schritt(minute);
    const TKombiSchnittstelle& r = speicher<TTestKombispeicher>().Eingaben.back();
    EXPECT_EQ(r.TUmgebung, 20.0);
    EXPECT_EQ(r.mKoll + r.mKessel + r.mHzg + r.mWW + r.mExtLaden + r.mExtEntladen, 0.0);
    EXPECT_EQ(bank.Anfangstemperatur(), 20);
    for (const char* kurz : {"TK in", "TK out", "TK out (M)", "TTW out", "THK out", "TEnt out (M)", "PKoll",
                             "PKoll (M)", "PNH", "PTW (M)", "PBel", "PEnt (M)", "PFehler"})
      EXPECT_EQ(wert(kurz), 0.0) << kurz;
  }
  EXPECT_EQ(bank.Fehlerminuten(), 3.0);
}

TEST_F(SATestBankTest, TheInitialTemperatureCodeFollowsTheMakeAndTheTest) {
  struct Fall {
    const char* name;
    int32_t make;
    const char* sequenz;
    int32_t minute;
    int32_t code;
  };
  const int32_t achterMittag = 7 * 1440 + 12 * 60 + 30;
  const Fall faelle[] = {
      {"any make at the start", 0, "", 0, 20},
      {"Dressel's hot-water test starts cold", 3, "Tests/BeWW-1.dat", 0, 18},
      {"Dressel's hot-water test warms on the 8th at noon", 3, "Tests/BeWW-1.dat", achterMittag, 22},
      {"Dressel's other tests", 3, "Tests/Heizung.dat", 0, 20},
      {"Kemmer always starts warm", 5, "", achterMittag, 22},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    auto& bank = erzeuge<TSATestKombiSp>("TSATestKombiSp");
    bank.Parameter().Hersteller = f.make;
    bank.Parameter().Messdatei = pfad(f.sequenz);  // not there: the bench replays empty records
    bank.initrechne(true, nullptr);
    schritt(f.minute);
    EXPECT_EQ(bank.Anfangstemperatur(), f.code);
  }
  EXPECT_EQ(meldungen.Nachrichten.back(), "Keine Messdatei da!");
}

TEST_F(SATestBankTest, EachMakeReadsItsSensorsAtItsOwnPositions) {
  struct Fall {
    int32_t make;
    std::array<double, 4> fuehler;  // P1 to P7 are 10 to 70 °C
  };
  const Fall faelle[] = {{0, {20, 60, 40, 0}},  {1, {20, 60, 40, 30}}, {2, {20, 60, 40, 0}}, {3, {20, 10, 70, 40}},
                         {4, {20, 70, 60, 40}}, {5, {20, 10, 70, 40}}, {6, {20, 10, 70, 40}}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.make);
    auto& bank = kombibank(f.make, {});
    schritt(0);
    EXPECT_EQ(bank.SimulierteFuehler(), f.fuehler);
    EXPECT_EQ(wert("TF4"), f.fuehler[3]);
    EXPECT_EQ(wert("TF4 (M)"), 0.0);
  }
}

TEST_F(SATestBankTest, FittingWithoutASensorFileSumsTheSquaredSimulatedSensors) {
  auto& bank = kombibank(1, {}, true);
  schritt(0);
  schritt(1);
  // 20² + 60² + 40² + 30², twice.
  EXPECT_EQ(bank.Fehlersumme(), 2 * 6500.0);
  EXPECT_EQ(wert("PFehler"), std::sqrt(6500.0));
  EXPECT_EQ(bank.Fehlerminuten(), 0.0) << "no flow in any step";
  EXPECT_EQ(qualitaet(), -0.01) << "deviations without a counted minute give no figure";
}

TEST_F(SATestBankTest, ANewSequenceWithoutSensorFileDropsTheSensorsOfTheOneBefore) {
  auto& bank = kombibank(0, {});
  const std::string erste = schreibe("Erste.dat", Zeilenfolge(zweiProben()));
  const std::string fuehler = schreibe("Erste.stm", Zeilenfolge(zweiProben()));
  bank.SetzeMessdatei(erste, fuehler, 0);
  ASSERT_GT(bank.Fuehlerdatei().Anzahl, 0);
  bank.SetzeMessdatei(schreibe("Zweite.dat", Zeilenfolge(zweiProben())), "", 0);
  EXPECT_EQ(bank.Fuehlerdatei().Anzahl, 0);
}

TEST_F(SATestBankTest, TheCombinationBenchRefusesARunWhileNoPlugInOffersTheStore) {
  TBankFabrik::Fehlend = {"TKombiSpWT"};
  auto& bank = erzeuge<TSATestKombiSp>("TSATestKombiSp");
  ASSERT_EQ(bank.getUnterkomponenten().size(), 1u);
  EXPECT_EQ(bank.Speicher(), nullptr);
  bool bereit = true;
  bank.vorausrechne(nullptr, bereit, nullptr);
  EXPECT_FALSE(bereit);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Die Anlage kann nicht gerechnet werden: die Komponente \"Kombispeicher\" fehlt.");
  bank.initrechne(true, nullptr);
  schritt(0);
  EXPECT_EQ(qualitaet(), -0.01);
}

TEST_F(SATestBankTest, TheBenchesDeclareTheirResultsAndIdentity) {
  auto& kombi = erzeuge<TSATestKombiSp>("TSATestKombiSp");
  const TErgrecListe& k = kombi.getErgrecListe();
  ASSERT_EQ(k.size(), 49u);
  EXPECT_EQ(k[10]->Langname.str(), "Volumenstrom Nachheizung");
  EXPECT_EQ(k[48]->Kurzname.str(), "TT3");
  EXPECT_EQ(kombi.getKennungPtr()->Klassenindex, 16);
  EXPECT_EQ(kombi.getKennungPtr()->Hersteller.str(), "Testsystem fuEr Kombispeicher");
  auto& biv = erzeuge<TSATestWWSPBIV>("TSATestWWSPBIV");
  const TErgrecListe& b = biv.getErgrecListe();
  ASSERT_EQ(b.size(), 19u);
  EXPECT_EQ(b[10]->Langname.str(), "Volumenstrom Nachheizung-WT");
  EXPECT_EQ(b[12]->Langname.str(), "Lstg Nachheizung WT (M)");
  EXPECT_EQ(b[18]->Kurzname.str(), "PTW (M)");
  EXPECT_EQ(b[6]->Bilanzkategorie, 200);
  EXPECT_EQ(b[18]->Bilanzkategorie, 202);
  EXPECT_EQ(b[18]->Ausgabe, 2);
  EXPECT_EQ(biv.getKennungPtr()->Typ.str(), "Test");
  EXPECT_EQ(biv.getUnterkomponenten()[0]->getKennungPtr()->Klassenname.str(), "TWWspbiv");
}

// Ten lines of the bivalent layout whose ambient temperature is the line
// number.
std::vector<std::string> bivalenteZeilen(size_t anzahl) {
  std::vector<std::string> zeilen;
  for (size_t j = 0; j < anzahl; ++j)
    zeilen.push_back(Messzeile({{1, 7, 0.025 * double(j)},
                                {8, 7, double(j)},
                                {15, 7, 10.0},
                                {22, 7, 44.0},
                                {29, 11, 0.0001},
                                {40, 7, 60.0},
                                {47, 7, 52.0},
                                {54, 11, 0.0002},
                                {74, 7, 70.0},
                                {81, 7, 61.0},
                                {88, 11, 0.0}},
                               100));
  return zeilen;
}

TEST_F(SATestBankTest, TheBivalentBenchKeepsTheLastOfEveryFourLines) {
  auto& bank = erzeuge<TSATestWWSPBIV>("TSATestWWSPBIV");
  bank.SetzeMessdatei(schreibe("Biv.dat", Zeilenfolge(bivalenteZeilen(10))));
  ASSERT_EQ(bank.Messreihe().size(), 3u);
  EXPECT_EQ(bank.Messreihe()[0].TUmgebung, 3.0);
  EXPECT_EQ(bank.Messreihe()[1].TUmgebung, 7.0);
  EXPECT_EQ(bank.Messreihe()[2].TUmgebung, 9.0);
  bool flag = false;
  std::string text;
  bank.getAnzeigename(flag, text, 255);
  EXPECT_EQ(text, "Messreihe: Biv.dat");
}

TEST_F(SATestBankTest, TheBivalentBenchReplaysSixMinuteEntriesAndFallsBackOutsideThem) {
  auto& bank = erzeuge<TSATestWWSPBIV>("TSATestWWSPBIV");
  bank.Parameter().Messdatei = schreibe("Biv.dat", Zeilenfolge(bivalenteZeilen(8)));
  bank.initrechne(true, nullptr);
  ASSERT_EQ(bank.Messreihe().size(), 2u);
  schritt(6, 6);
  const auto& s = speicher<TTestBivalentspeicher>();
  ASSERT_EQ(s.Starts.size(), 2u);
  EXPECT_EQ(s.Starts[1].Kollektorflaeche, 4.0);
  const TWWSpeicherRechendaten& r = s.Eingaben.back();
  EXPECT_EQ(r.Umgebungstemperatur, 7.0);
  EXPECT_EQ(r.WWSolltemperatur, 60.0);
  EXPECT_NEAR(r.SolarMassenstrom, 0.2, 1e-12);
  EXPECT_NEAR(r.Zapfmassenstrom, 0.1, 1e-12);
  EXPECT_EQ(r.ZirkMassenstrom, 0.0);
  // By hand with 4180 J/(kg K).
  EXPECT_NEAR(wert("PKoll"), 10 * 0.2 * 4180.0, 1e-6);
  EXPECT_NEAR(wert("PKoll (M)"), 8 * 0.2 * 4180.0, 1e-6);
  EXPECT_NEAR(wert("PTW (M)"), 34 * 0.1 * 4180.0, 1e-6);
  EXPECT_EQ(wert("TNH in"), 0.0) << "no auxiliary flow";
  EXPECT_EQ(bank.Fehlerminuten(), 6.0);

  schritt(12, 6);
  const TWWSpeicherRechendaten& danach = s.Eingaben.back();
  EXPECT_EQ(danach.Umgebungstemperatur, 20.0);
  EXPECT_EQ(danach.Kaltwassertemperatur, 20.0);
  EXPECT_EQ(danach.SolarVorlauf + danach.SolarMassenstrom + danach.Zapfmassenstrom + danach.NHMassenstrom, 0.0);
  EXPECT_EQ(danach.ZirkRuecklauf, 0.0);
  EXPECT_EQ(bank.Fehlerminuten(), 6.0);
}

TEST_F(SATestBankTest, TheDialogsOpenThroughTheOpenerTableAfterTheQualityFigure) {
  static int32_t uebergeben = 0;
  RegistriereKomponentendialog("TSATestKombiSpDlg", [](TAbstractKomp&, int32_t& code, void*) {
    uebergeben = code;
    code = 1;
  });
  kombibank(0, {});
  int32_t code = -10;
  m_anlage->showdialog(code, nullptr);
  RegistriereKomponentendialog("TSATestKombiSpDlg", nullptr);
  EXPECT_EQ(uebergeben, -10);
  EXPECT_EQ(code, 1);
  const std::vector<std::string>& gesagt = meldungen.Nachrichten;
  EXPECT_NE(std::find(gesagt.begin(), gesagt.end(), "AktQualitaEt: -0.01"), gesagt.end());
  code = -299;
  m_anlage->showdialog(code, nullptr);
  EXPECT_EQ(code, 2) << "no data-import dialog in a run without windows";
}

TEST_F(SATestBankTest, TheCombinationDisplayTextNamesDateStoreAndSequence) {
  SetzeJetzt([] { return 45000.0; });
  auto& bank = kombibank(0, zweiProben(), true);
  SetzeJetzt(nullptr);
  bool flag = false;
  std::string text;
  bank.getAnzeigename(flag, text, 255);
  EXPECT_EQ(text, "3/15/2023 : Messreihe Velmora : Sequenz.dat (F)");
}

TEST_F(SATestBankTest, AnOldFormatTakesTheSystemDataFromBehindTheFirstParameterByte) {
  auto& bank = erzeuge<TSATestKombiSp>("TSATestKombiSp");
  bank.getKennungPtr()->Version = 1001;
  bank.getKennungPtr()->Systemblockgroesse = 0;
  TSystemdaten alt{};
  alt.Lauf.Startminute = 1234;
  alt.Lauf.Endminute = 525599;
  std::vector<uint8_t> gespeichert(1 + sizeof alt + 40, 0xAB);  // with bytes of later fields behind
  gespeichert[0] = 7;
  std::fill_n(reinterpret_cast<uint8_t*>(&alt), 8, uint8_t{0x11});  // differs from the defaults
  std::memcpy(gespeichert.data() + 1, &alt, sizeof alt);
  TKomponentenpuffer puffer;
  puffer.UebernimmBytes(gespeichert.data(), gespeichert.size());
  bank.konvertieren(0, static_cast<int32_t>(gespeichert.size()), puffer);
  EXPECT_EQ(puffer.Position(), gespeichert.size());
  const std::span<uint8_t> parameter = bank.Parameterbytes();
  EXPECT_EQ(parameter[0], 7);
  EXPECT_EQ(std::count(parameter.begin() + 1, parameter.end(), 0), 523) << "the paths were not stored";
  EXPECT_EQ(bank.Systemdatenblock().Lauf.Startminute, 1234);
  EXPECT_EQ(std::memcmp(bank.Systemblockbytes().data(), &alt, sizeof alt), 0);

  // A file that ends early: the system data it lacks keep their defaults.
  bank.Parameter().Messdatei = "alt.dat";
  TSystemdaten vorgabe;
  bank.setzedefaultwerte(0, nullptr);
  std::memcpy(&vorgabe, bank.Systemblockbytes().data(), sizeof vorgabe);
  TKomponentenpuffer kurz;
  kurz.UebernimmBytes(gespeichert.data(), 9);
  bank.konvertieren(0, 9, kurz);
  EXPECT_EQ(bank.Parameter().Messdatei.str(), "");
  EXPECT_EQ(std::memcmp(bank.Systemblockbytes().data(), &alt, 8), 0) << "the 8 bytes stored";
  EXPECT_EQ(std::memcmp(bank.Systemblockbytes().data() + 8, reinterpret_cast<const uint8_t*>(&vorgabe) + 8,
                        sizeof vorgabe - 8),
            0);
}

}  // namespace
