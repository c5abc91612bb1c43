// The year of the bundled example "PCM-Vergleich" on the bundled weather
// (45° N, 8° E) in one-minute steps, loaded from the example project and
// run by the system's own year loop: no calculation error, the program's
// energy balance closes and counts each heat flow once, both hourly buffers
// are filled in every hour, a second run gives the same result file, and
// the PCM building compares with the reference as phase-change material in
// light walls should.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/kopierteergebnisse.h"
#include "plugins/buildinglib/gebaeudemodulzustand.h"
#include "plugins/buildinglib/systempcm.h"
#include "plugins/buildinglib/tests/systempcmfabrik.h"
#include "plugins/presetlib/wetter.h"

namespace fs = std::filesystem;

namespace {

const std::string Programm = QUEL_PROGRAMMORDNER "/";
const std::string Beispiel = Programm + "Examples/Beispiel Anlagentypen/PCM-Vergleich.var";

// A record's short name without its place, and the place ("R_0": the
// reference building's first group).
std::string grundname(const Ergrec& e) {
  const std::string k = e.Kurzname.str();
  return k.substr(0, k.find('|'));
}
std::string platz(const Ergrec& e) {
  const std::string k = e.Kurzname.str();
  const size_t a = k.find("(|"), b = k.find("|)");
  return a == std::string::npos || b == std::string::npos ? std::string() : k.substr(a + 2, b - a - 2);
}

// What one building's groups did over the year, from their records [Wh].
struct TGebaeudejahr {
  double Heizung = 0.0;  // PH + PHAF
  double Kuehlung = 0.0;  // |PK + PKAF|
  double Zufuhr = 0.0;   // PGew + PH + PHAF
};
TGebaeudejahr gebaeudejahr(const std::vector<Ergrec>& ergebnisse, char buchstabe) {
  TGebaeudejahr j;
  for (const Ergrec& e : ergebnisse) {
    const std::string p = platz(e), g = grundname(e);
    if (p.size() != 3 || p[0] != buchstabe || p[1] != '_') continue;
    if (g == "PH" || g == "PHAF") j.Heizung += e.Jahr;
    if (g == "PK" || g == "PKAF") j.Kuehlung += std::fabs(e.Jahr);
    if (g == "PGew" || g == "PH" || g == "PHAF") j.Zufuhr += e.Jahr;
  }
  return j;
}

// What the hourly buffers showed over a run.
struct TStundenbild {
  int Stunden = 0;              // hours seen complete
  int OhneMittel = 0;           // hours whose index 0 was not the day's running mean
  int Leer = 0;                 // hours of a building without an operative temperature
  std::array<std::array<double, 365>, 2> Hoechste{};  // highest hourly operative temperature per day [°C]
};

class PCMVergleichJahrTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
    TPfade& p = Pfade();
    vorher = {p.Programmpfad, p.Binpfad, p.Wetterpfad, p.Benutzerpfad, p.Temppfad};
    hauptprogramm = p.ImHauptprogramm;
    p.Programmpfad = Programm;
    p.Binpfad = Programm + "bin/";
    p.Wetterpfad = Programm + "Database/wetter/";
    p.Benutzerpfad.clear();
    p.Temppfad.clear();
    p.ImHauptprogramm = true;
    fabrik = SetzeKomponentenFabrik(&SystemPCMFabrik);
    ausgabe = SetzeMeldungsAusgabe(&meldungen);
    anlage = LadeAnlage(&SystemPCMFabrik, nullptr, Beispiel);
    erste = rechneJahr(&bild);
    zweite = rechneJahr(nullptr);
  }
  static void TearDownTestSuite() {
    anlage.reset();
    SetzeMeldungsAusgabe(ausgabe);
    SetzeKomponentenFabrik(fabrik);
    TPfade& p = Pfade();
    p.Programmpfad = vorher[0];
    p.Binpfad = vorher[1];
    p.Wetterpfad = vorher[2];
    p.Benutzerpfad = vorher[3];
    p.Temppfad = vorher[4];
    p.ImHauptprogramm = hauptprogramm;
    GebaeudeModulzustand() = TGebaeudeModulzustand{};
  }

  static TSystemPCM& system() { return static_cast<TSystemPCM&>(*anlage); }

  // A year as the program runs it; the result file's text, or empty when
  // the system was not ready.
  static std::string rechneJahr(TStundenbild* b) {
    bool bereit = true;
    anlage->vorausrechne(nullptr, bereit, nullptr);
    if (!bereit) return {};
    anlage->initrechne(true, nullptr);
    std::ostringstream zeilen;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &zeilen;
    lauf.Schritt = 6;
    lauf.Ausgabeintervall = 60;
    if (b != nullptr) lauf.Rueckmeldung = [b](TSimZeit& z) {
      if (z.MinuteDesTages % 60 != 59) return true;
      const TSystemPCM& s = system();
      ++b->Stunden;
      const size_t tag = static_cast<size_t>(z.TagDesJahres - 1);
      const std::array<const TStundenpuffer*, 2> puffer = {&s.Stundenpuffer().Referenz, &s.Stundenpuffer().PCM};
      for (size_t i = 0; i < 2; ++i) {
        if (puffer[i]->Werte[0] != s.Gleitend()[tag]) ++b->OhneMittel;
        const double t = puffer[i]->Werte[TStundenpuffer::Operativ(0, 0)];
        if (!(t > 5.0 && t < 45.0)) ++b->Leer;
        b->Hoechste[i][tag] = std::max(b->Hoechste[i][tag], t);
      }
      return true;
    };
    anlage->simuliere(lauf);
    return zeilen.str();
  }

  static TKomponentenPlatz anlage;
  static TAufzeichnendeMeldungen meldungen;
  static TMeldungsAusgabe* ausgabe;
  static TKomponentenFabrik fabrik;
  static std::array<std::string, 5> vorher;
  static bool hauptprogramm;
  static TStundenbild bild;
  static std::string erste, zweite;
};
TKomponentenPlatz PCMVergleichJahrTest::anlage;
TAufzeichnendeMeldungen PCMVergleichJahrTest::meldungen;
TMeldungsAusgabe* PCMVergleichJahrTest::ausgabe = nullptr;
TKomponentenFabrik PCMVergleichJahrTest::fabrik = nullptr;
std::array<std::string, 5> PCMVergleichJahrTest::vorher;
bool PCMVergleichJahrTest::hauptprogramm = false;
TStundenbild PCMVergleichJahrTest::bild;
std::string PCMVergleichJahrTest::erste, PCMVergleichJahrTest::zweite;

}  // namespace

// Every step of both buildings closed its balances (a group reports a step
// that misses by more than 0.001 W/m² as a calculation error), and nothing
// else went wrong.
TEST_F(PCMVergleichJahrTest, RunsWithoutCalculationErrors) {
  ASSERT_TRUE(anlage);
  for (const TMeldung& m : meldungen.Meldungen) ADD_FAILURE() << m.Text;
  for (const std::string& m : meldungen.Nachrichten) ADD_FAILURE() << m;
  ASSERT_FALSE(erste.empty()) << "not ready to run";
  TFehlerliste fehler;
  anlage->sammleFehler(&fehler);
  for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;
  ASSERT_TRUE(system().PCMVariante());
}

// The balance window's check closes over both buildings, and what it counts
// as supplied is the groups' gains and heating, each once.
TEST_F(PCMVergleichJahrTest, TheProgramsBalanceClosesAndCountsEachFlowOnce) {
  ASSERT_FALSE(erste.empty());
  const fs::path einheiten = fs::temp_directory_path() / ("pcmjahr_einheiten_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(einheiten) << BilanzEinheiten;
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(anlage->getKennungPtr()->Name.str(), einheiten.string());
  fs::remove(einheiten);
  const TBilanzpruefung p = PruefeEnergiebilanz(*anlage, tabelle);
  EXPECT_EQ(p.Meldung, "");
  EXPECT_LT(std::fabs(p.RelativerFehler), 0.1);
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(*anlage);
  const double zufuhr = gebaeudejahr(ergebnisse, 'R').Zufuhr + gebaeudejahr(ergebnisse, 'P').Zufuhr;
  EXPECT_GT(zufuhr, 0.0);
  EXPECT_NEAR(p.Zugefuehrt, zufuhr, 1e-9 * zufuhr);
}

TEST_F(PCMVergleichJahrTest, BothBuffersAreFilledInEveryHour) {
  ASSERT_FALSE(erste.empty());
  EXPECT_EQ(bild.Stunden, 8760);
  EXPECT_EQ(bild.OhneMittel, 0) << "hours whose buffer does not start with the running mean";
  EXPECT_EQ(bild.Leer, 0) << "hours of a building without a sensible operative temperature";
}

TEST_F(PCMVergleichJahrTest, ASecondRunGivesTheSameResultFile) {
  ASSERT_FALSE(erste.empty());
  EXPECT_EQ(erste, zweite);
}

// Phase-change material in the light walls of the reference takes up heat
// on hot days: the PCM building needs no more cooling and gets no warmer on
// the ten hottest days, and its heating differs little.
TEST_F(PCMVergleichJahrTest, ThePCMBuildingComparesWithTheReference) {
  ASSERT_FALSE(erste.empty());
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(*anlage);
  const TGebaeudejahr ref = gebaeudejahr(ergebnisse, 'R'), pcm = gebaeudejahr(ergebnisse, 'P');
  EXPECT_LE(pcm.Kuehlung, ref.Kuehlung);
  EXPECT_NEAR(pcm.Heizung, ref.Heizung, 0.1 * ref.Heizung);

  // The ten days of the highest daily mean outside temperature.
  const TWetterDaten& w = system().Wetter();
  std::array<size_t, 365> tage;
  for (size_t i = 0; i < tage.size(); ++i) tage[i] = i;
  std::partial_sort(tage.begin(), tage.begin() + 10, tage.end(),
                    [&w](size_t a, size_t b) { return w.Tagesmittel[a] > w.Tagesmittel[b]; });
  double spitzeRef = -1e9, spitzePCM = -1e9;
  for (size_t i = 0; i < 10; ++i) {
    spitzeRef = std::max(spitzeRef, bild.Hoechste[0][tage[i]]);
    spitzePCM = std::max(spitzePCM, bild.Hoechste[1][tage[i]]);
  }
  EXPECT_LE(spitzePCM, spitzeRef);
  RecordProperty("Heizung_Ref_kWh", std::to_string(ref.Heizung / 1000));
  RecordProperty("Heizung_PCM_kWh", std::to_string(pcm.Heizung / 1000));
  RecordProperty("Kuehlung_Ref_kWh", std::to_string(ref.Kuehlung / 1000));
  RecordProperty("Kuehlung_PCM_kWh", std::to_string(pcm.Kuehlung / 1000));
  RecordProperty("Spitze_Ref_C", std::to_string(spitzeRef));
  RecordProperty("Spitze_PCM_C", std::to_string(spitzePCM));
}
