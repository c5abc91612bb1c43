// The year of the bundled example "PCM-Vergleich" on the bundled weather
// (45° N, 8° E) in one-minute steps, loaded from the example project and
// run by the system's own year loop: no calculation error, the program's
// energy balance closes and counts each heat flow once, both hourly buffers
// are filled in every hour, a second run gives the same result file, the
// reference building heats as a hand estimate says, the groups' heat flows
// close also with per-room results, and the PCM building compares with the
// reference as phase-change material in light walls should.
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
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/bilanz/tests/bilanzsaetze.h"
#include "app/bilanz/variantenbilanz.h"
#include "foundation/berichte/komponentenberichte.h"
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
constexpr double Bodenflaeche = 80.0;  // the storey of four rooms of 5 m × 4 m [m²]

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

// A group's annual heat flows with the sign they take in its balance:
// supplied less lost, removed and stored is 0.
constexpr std::array<std::pair<const char*, double>, 9> Gruppenfluesse = {{
    {"PH", 1.0}, {"PHAF", 1.0}, {"PGew", 1.0}, {"PLWf", -1.0}, {"PLWm", -1.0}, {"PVerl", -1.0},
    {"PK", -1.0}, {"PKAF", -1.0}, {"Pkapaz", -1.0}}};

// The annual values of one place's records by their names without the place.
std::map<std::string, double> jahreswerte(const std::vector<Ergrec>& ergebnisse, const std::string& ort) {
  std::map<std::string, double> j;
  for (const Ergrec& e : ergebnisse)
    if (platz(e) == ort) j[grundname(e)] = e.Jahr;
  return j;
}

// The program's balance check over a system, with a units table in kWh.
TBilanzpruefung bilanzpruefung(TAbstractKomp& anlage) {
  const fs::path einheiten = fs::temp_directory_path() / ("pcmjahr_einheiten_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(einheiten) << BilanzEinheiten;
  TBilanzTabelle tabelle;
  tabelle.InitTabelle(anlage.getKennungPtr()->Name.str(), einheiten.string());
  fs::remove(einheiten);
  return PruefeEnergiebilanz(anlage, tabelle);
}

// What the hourly buffers showed over a run.
struct TStundenbild {
  int Stunden = 0;              // hours seen complete
  int OhneMittel = 0;           // hours whose index 0 was not the day's running mean
  int Leer = 0;                 // hours of a building without an operative temperature
  std::array<std::array<double, 365>, 2> Hoechste{};  // highest hourly operative temperature per day [°C]
  // Per building, over the three rooms of its one group in the buffer: the
  // hours' mean operative temperature summed [°C h], the warmest hour of a
  // room [°C], and the hours in which a room passed the comfort limit.
  std::array<double, 2> Mittelsumme{};
  std::array<double, 2> Spitze{-1e9, -1e9};
  std::array<int, 2> UeberKomfort{};
};

// The upper comfort limit of EN 15251:2007, category II, written out:
// 0.33 θ_rm + 18.8 + 3 °C, θ_rm held to 10 .. 30 °C.
double komfortgrenze(double gleitend) { return 0.33 * std::clamp(gleitend, 10.0, 30.0) + 21.8; }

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
    if (!anlage) return;
    erste = rechneJahr(*anlage, &bild);
    zweite = rechneJahr(*anlage, nullptr);
    mitRaeumen = ladeMitRaumergebnissen();
    if (mitRaeumen) dritte = rechneJahr(*mitRaeumen, nullptr);
  }
  static void TearDownTestSuite() {
    anlage.reset();
    mitRaeumen.reset();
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

  // The example once more, its buildings reading calculation parameters that
  // differ from the bundled ones only in ExternResults 1, from a folder of
  // their own; none when the bundled file has no ExternResults 0.
  static TKomponentenPlatz ladeMitRaumergebnissen() {
    const fs::path ordner = fs::temp_directory_path() / ("pcmjahr_bin_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    bool geaendert = false;
    {
      std::ifstream quelle(Programm + "bin/hidpar.bin");
      std::ofstream ziel(ordner / "hidpar.bin");
      for (std::string zeile; std::getline(quelle, zeile);) {
        if (zeile == "ExternResults=0") {
          zeile = "ExternResults=1";
          geaendert = true;
        }
        ziel << zeile << '\n';
      }
    }
    TKomponentenPlatz a;
    TPfade& p = Pfade();
    const std::string bin = p.Binpfad;
    p.Binpfad = ordner.string() + "/";
    if (geaendert) a = LadeAnlage(&SystemPCMFabrik, nullptr, Beispiel);
    p.Binpfad = bin;
    fs::remove_all(ordner);
    return a;
  }

  // A year as the program runs it; the result file's text, or empty when
  // the system was not ready.
  static std::string rechneJahr(TAbstractKomp& vergleich, TStundenbild* b) {
    bool bereit = true;
    vergleich.vorausrechne(nullptr, bereit, nullptr);
    if (!bereit) return {};
    vergleich.initrechne(true, nullptr);
    std::ostringstream zeilen;
    bool stopp = false;
    TSimulationsLauf lauf;
    lauf.Stopp = &stopp;
    lauf.Ergebnisse = &zeilen;
    lauf.Schritt = 6;
    lauf.Ausgabeintervall = 60;
    if (b != nullptr) lauf.Rueckmeldung = [b, &vergleich](TSimZeit& z) {
      if (z.MinuteDesTages % 60 != 59) return true;
      const TSystemPCM& s = static_cast<const TSystemPCM&>(vergleich);
      ++b->Stunden;
      const size_t tag = static_cast<size_t>(z.TagDesJahres - 1);
      const std::array<const TStundenpuffer*, 2> puffer = {&s.Stundenpuffer().Referenz, &s.Stundenpuffer().PCM};
      for (size_t i = 0; i < 2; ++i) {
        if (puffer[i]->Werte[0] != s.Gleitend()[tag]) ++b->OhneMittel;
        const double t = puffer[i]->Werte[TStundenpuffer::Operativ(0, 0)];
        if (!(t > 5.0 && t < 45.0)) ++b->Leer;
        b->Hoechste[i][tag] = std::max(b->Hoechste[i][tag], t);
        double summe = 0.0, hoechste = -1e9;
        for (size_t r = 0; r < TStundenpuffer::Raeume; ++r) {
          const double raum = puffer[i]->Werte[TStundenpuffer::Operativ(0, r)];
          summe += raum;
          hoechste = std::max(hoechste, raum);
        }
        b->Mittelsumme[i] += summe / TStundenpuffer::Raeume;
        b->Spitze[i] = std::max(b->Spitze[i], hoechste);
        if (hoechste > komfortgrenze(puffer[i]->Werte[0])) ++b->UeberKomfort[i];
      }
      return true;
    };
    vergleich.simuliere(lauf);
    return zeilen.str();
  }

  static TKomponentenPlatz anlage, mitRaeumen;
  static TAufzeichnendeMeldungen meldungen;
  static TMeldungsAusgabe* ausgabe;
  static TKomponentenFabrik fabrik;
  static std::array<std::string, 5> vorher;
  static bool hauptprogramm;
  static TStundenbild bild;
  static std::string erste, zweite, dritte;  // dritte: the run with per-room results
};
TKomponentenPlatz PCMVergleichJahrTest::anlage, PCMVergleichJahrTest::mitRaeumen;
TAufzeichnendeMeldungen PCMVergleichJahrTest::meldungen;
TMeldungsAusgabe* PCMVergleichJahrTest::ausgabe = nullptr;
TKomponentenFabrik PCMVergleichJahrTest::fabrik = nullptr;
std::array<std::string, 5> PCMVergleichJahrTest::vorher;
bool PCMVergleichJahrTest::hauptprogramm = false;
TStundenbild PCMVergleichJahrTest::bild;
std::string PCMVergleichJahrTest::erste, PCMVergleichJahrTest::zweite, PCMVergleichJahrTest::dritte;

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
  const TBilanzpruefung p = bilanzpruefung(*anlage);
  EXPECT_EQ(p.Meldung, "");
  EXPECT_LT(std::fabs(p.RelativerFehler), 0.1);
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(*anlage);
  const double zufuhr = gebaeudejahr(ergebnisse, 'R').Zufuhr + gebaeudejahr(ergebnisse, 'P').Zufuhr;
  EXPECT_GT(zufuhr, 0.0);
  EXPECT_NEAR(p.Zugefuehrt, zufuhr, 1e-9 * zufuhr);
}

// With per-room results (ExternResults 1) the first group of each building
// also reports its four rooms. With and without them each group's annual
// heat flows close (supplied less lost, removed and stored within 1e-6 of
// its largest flow), the rooms' flows add up to their group's, and the
// balance check sees the same figures: the rooms' records carry no balance
// category, so their heat is not counted again.
TEST_F(PCMVergleichJahrTest, PerRoomResultsCloseAndLeaveTheBalanceAlone) {
  ASSERT_FALSE(erste.empty());
  ASSERT_TRUE(mitRaeumen) << "the bundled calculation parameters have no line ExternResults=0";
  ASSERT_FALSE(dritte.empty()) << "not ready to run";
  TFehlerliste fehler;
  mitRaeumen->sammleFehler(&fehler);
  for (const TErrorRec& f : fehler) ADD_FAILURE() << f.Meldung;

  const std::vector<Ergrec> ohne = KopierteErgebnisse(*anlage), mit = KopierteErgebnisse(*mitRaeumen);
  for (const auto& [ergebnisse, lauf] : {std::pair{&ohne, "without"}, std::pair{&mit, "with"}}) {
    for (const char* gruppe : {"R_0", "P_0"}) {
      SCOPED_TRACE(std::string(gruppe) + " " + lauf + " per-room results");
      const std::map<std::string, double> j = jahreswerte(*ergebnisse, gruppe);
      double bilanz = 0.0, groesste = 0.0;
      for (const auto& [name, vorzeichen] : Gruppenfluesse) {
        ASSERT_TRUE(j.count(name)) << name;
        bilanz += vorzeichen * j.at(name);
        groesste = std::max(groesste, std::fabs(j.at(name)));
      }
      EXPECT_GT(groesste, 0.0);
      EXPECT_LE(std::fabs(bilanz), 1e-6 * groesste);
      if (ergebnisse != &mit) continue;
      // Every flow but the stored heat also room by room, "PH0" to "PH3".
      for (size_t f = 0; f + 1 < Gruppenfluesse.size(); ++f) {
        const std::string name = Gruppenfluesse[f].first;
        double raeume = 0.0;
        for (int r = 0; r < 4; ++r) {
          const auto it = j.find(name + std::to_string(r));
          ASSERT_NE(it, j.end()) << name << r;
          raeume += it->second;
        }
        EXPECT_NEAR(raeume, j.at(name), 1e-9 * groesste) << name;
      }
    }
  }

  const TBilanzpruefung a = bilanzpruefung(*anlage), b = bilanzpruefung(*mitRaeumen);
  EXPECT_EQ(b.Meldung, a.Meldung);
  EXPECT_DOUBLE_EQ(b.Zugefuehrt, a.Zugefuehrt);
  EXPECT_DOUBLE_EQ(b.Abgefuehrt, a.Abgefuehrt);
  EXPECT_DOUBLE_EQ(b.Gespeichert, a.Gespeichert);
  EXPECT_NEAR(b.Differenz, a.Differenz, 1e-9 * a.Zugefuehrt);
  EXPECT_NEAR(b.RelativerFehler, a.RelativerFehler, 1e-9);
}

// The documentation walks the whole tree without a word: the system writes
// its scheme and title, the buildings and their room groups no section of
// their own, where the components' base would show a box for each of the 23.
TEST_F(PCMVergleichJahrTest, TheDocumentationWalksTheTreeWithoutAWord) {
  ASSERT_TRUE(anlage);
  // The report's units from the user's table, here the program's default.
  const fs::path ordner = fs::temp_directory_path() / ("pcmjahr_bericht_" + std::to_string(::getpid()));
  fs::create_directories(ordner);
  fs::copy_file(Programm + "bin/units/QuelDefaultEinheiten.txt", ordner / "einheiten.txt",
                fs::copy_options::overwrite_existing);
  const std::string einheitenVorher = Pfade().Einheitenpfad;
  Pfade().Einheitenpfad = ordner.string() + "/";
  const size_t vorher = meldungen.Meldungen.size();
  pugi::xml_document bericht;
  SchreibeKomponentenberichte(*anlage, bericht.append_child("Bericht"));
  Pfade().Einheitenpfad = einheitenVorher;
  fs::remove_all(ordner);
  for (size_t i = vorher; i < meldungen.Meldungen.size(); ++i) ADD_FAILURE() << meldungen.Meldungen[i].Text;
  EXPECT_EQ(std::string(bericht.first_child().child("Gruppe").child_value("Bezeichner")), "Anlagenbild");
}

TEST_F(PCMVergleichJahrTest, BothBuffersAreFilledInEveryHour) {
  ASSERT_FALSE(erste.empty());
  EXPECT_EQ(bild.Stunden, 8760);
  EXPECT_EQ(bild.OhneMittel, 0) << "hours whose buffer does not start with the running mean";
  EXPECT_EQ(bild.Leer, 0) << "hours of a building without a sensible operative temperature";
}

// Each building has one group: the other nine places rest, their records
// 0 and left out of the result file's head and rows.
TEST_F(PCMVergleichJahrTest, TheResultRowsLeaveOutTheGroupsTheBuildingsLack) {
  ASSERT_FALSE(erste.empty());
  size_t ruhend = 0;
  for (const TGebaeude* gebaeude : {system().Referenz(), system().PCM()})
    for (int i = 1; i < TGebaeude::MaxGruppen; ++i)
      for (const auto& e : gebaeude->Gruppe(i)->getErgrecListe()) {
        ++ruhend;
        EXPECT_EQ(e->Jahr, 0.0) << e->Kurzname.str();
      }
  EXPECT_EQ(ruhend, 2u * 9u * 9u);
  size_t geschrieben = 0, komponenten = 0;
  const auto zaehle = [&](auto& selbst, TAbstractKomp& k) -> void {
    ++komponenten;
    for (const auto& e : k.getErgrecListe()) geschrieben += IstAktiv(*e) ? 1 : 0;
    for (TKomponentenPlatz& platz : k.getUnterkomponenten())
      if (platz) selbst(selbst, *platz);
  };
  zaehle(zaehle, *anlage);
  // The last row, before its line end: its time stamp (date, tab, time),
  // then the values.
  const size_t ende = erste.rfind("\r\n");
  ASSERT_NE(ende, std::string::npos);
  const size_t anfang = erste.rfind('\n', ende - 1) + 1;
  const std::string zeile = erste.substr(anfang, ende - anfang);
  const auto tabs = [](std::string_view z) { return static_cast<size_t>(std::count(z.begin(), z.end(), '\t')); };
  EXPECT_EQ(tabs(zeile), 1 + geschrieben - ruhend);
  // The head names the same columns: the structure's record lines, then the
  // long names led by date and time, the short names and the units.
  const size_t strukturEnde = erste.find("Struktur Ende");
  ASSERT_NE(strukturEnde, std::string::npos);
  std::istringstream struktur(erste.substr(0, strukturEnde));
  size_t saetze = 0, zeilen = 0;
  for (std::string z; std::getline(struktur, z);) {
    ++zeilen;
    const size_t text = z.find_first_not_of('\t');
    saetze += text < z.size() && z[text] == ':';
  }
  EXPECT_EQ(saetze, geschrieben - ruhend);
  EXPECT_EQ(zeilen - 1 - saetze, komponenten - 2 * 9) << "a line per component but the resting groups";
  std::istringstream kopf(erste.substr(strukturEnde));
  std::string z;
  std::getline(kopf, z);
  for (int i = 0; i < 3 && std::getline(kopf, z); ++i) EXPECT_EQ(tabs(z), tabs(zeile)) << "head line " << i;
}

TEST_F(PCMVergleichJahrTest, ASecondRunGivesTheSameResultFile) {
  ASSERT_FALSE(erste.empty());
  EXPECT_EQ(erste, zweite);
}

// The reference building's heating per m² of floor within ±35 % of a hand
// estimate, which pcmvergleich_heizschaetzung.py beside this file computes
// from the bundled weather and document without the model:
// - Heat-loss coefficient from the layers (1/U = 1/7.7 + Σ d/λ + 1/8, the
//   inside film the convective 2.5 and the long-wave exchange 5.2 W/(m² K);
//   1/100 against the ground): opaque walls 79.92 m² × 0.1525 = 12.19 W/K,
//   roof 80 m² × 0.2048 = 16.38 W/K, windows over their glass share (as the
//   building counts a window's conduction) 17.28 m² × 0.7 × 1.3 =
//   15.72 W/K, free air change 0.000139/s × 216 m³ × 1210.8 J/(m³ K) =
//   36.35 W/K: 80.64 W/K to the outside air; the floor 80 m² × 0.3668 =
//   29.34 W/K to the ground, which the model holds at Tground 10 °C.
// - Heating period days 274 to 120 (1 October to 30 April, 5088 h). The
//   heating by power switches on below the set point 20 °C and off at the
//   set point + hysteresis 22 °C, so heated hours count at 21 °C; in the
//   night setback (22:00 to 6:00) the storey cools towards the temperature
//   its internal gains hold, with τ = 15.0 MJ/K (the layers on the room side
//   of the insulation) / 110.0 W/K = 38 h, by 10 % of the difference on the
//   night's mean. Degree hours 62.4 kKh against the outside air and
//   54.2 kKh against the ground: losses 80.64 × 62.4 + 29.34 × 54.2 =
//   6,620 kWh.
// - Gains: internal 4 W/m² × 80 m² × 5088 h = 1,628 kWh; the sun through
//   the south (10.8 m²) and west (6.48 m²) windows, behind the glass with
//   the window transmission of the radiation list, × g 0.6 × glass share
//   0.7: 3,099 kWh (the shading factor 0.5 acts only in rooms above 22 °C,
//   where the sun is surplus already, which the utilisation discounts; on
//   every hour above 200 W/m² it would leave 1,808 kWh); the sun absorbed on
//   roof and walls, U A α I / h_out with α 0.8: 1,342 kWh. Utilisation month
//   by month, γ = gains / losses, a = 1 + τ / 15 h, η = (1 − γ^a) /
//   (1 − γ^(a+1)): 4,706 kWh usable.
// Heating 6,620 − 4,706 = 1,914 kWh, 23.9 kWh/m²; the band is 15.5 to
// 32.3 kWh/m². Without the sun through the windows the estimate would be
// 48 kWh/m², without the free air change 6 kWh/m²; a group counted twice
// would double the model's figure.
TEST_F(PCMVergleichJahrTest, TheReferenceHeatsAsTheHandEstimateSays) {
  ASSERT_FALSE(erste.empty());
  constexpr double Schaetzung = 23.9;  // [kWh/m²]
  const double heizung = gebaeudejahr(KopierteErgebnisse(*anlage), 'R').Heizung / 1000.0 / Bodenflaeche;
  EXPECT_NEAR(heizung, Schaetzung, 0.35 * Schaetzung);
  RecordProperty("Heizung_Ref_kWh_m2", std::to_string(heizung));
}

// The summary the reports read compares the two buildings from the year's
// records: the heating and cooling of the buildings' groups, and the rooms'
// mean and highest hourly operative temperature and their hours above the
// comfort limit, which the system's results carry as the buffers showed
// them hour by hour. A loaded copy of the system after its year gives the
// same summary.
TEST_F(PCMVergleichJahrTest, TheSummaryComparesBothBuildingsAsTheHoursShowedThem) {
  ASSERT_FALSE(erste.empty());
  const std::vector<Ergrec> ergebnisse = KopierteErgebnisse(*anlage);
  TMainInfo info{};
  anlage->getmaininfo(info);
  const TGebaeudevergleichInfo& v = info.Gebaeudevergleich;
  EXPECT_TRUE(v.Vorhanden);
  EXPECT_TRUE(v.PCMGerechnet);
  const std::array<std::pair<const TVergleichsgebaeudeInfo*, char>, 2> gebaeude = {
      std::pair{&v.Referenz, 'R'}, std::pair{&v.PCM, 'P'}};
  for (size_t i = 0; i < gebaeude.size(); ++i) {
    const auto& [g, buchstabe] = gebaeude[i];
    SCOPED_TRACE(buchstabe);
    const TGebaeudejahr j = gebaeudejahr(ergebnisse, buchstabe);
    EXPECT_GT(g->Heizung, 0.0);
    EXPECT_NEAR(g->Heizung, j.Heizung, 1e-9 * j.Heizung);
    EXPECT_GT(g->Kuehlung, 0.0);
    EXPECT_NEAR(g->Kuehlung, j.Kuehlung, 1e-6 * j.Kuehlung);
    EXPECT_NEAR(g->TMittel, bild.Mittelsumme[i] / 8760.0, 1e-9);
    EXPECT_EQ(g->TMax, bild.Spitze[i]);
    EXPECT_EQ(g->StundenUeberKomfort, bild.UeberKomfort[i]);
    EXPECT_GT(g->StundenUeberKomfort, 0.0);
    EXPECT_GT(g->TMittel, 18.0);
    EXPECT_LT(g->TMittel, 28.0);
  }
  RecordProperty("Ref", std::to_string(v.Referenz.Heizung / 1000) + " kWh / " +
                            std::to_string(v.Referenz.Kuehlung / 1000) + " kWh / " + std::to_string(v.Referenz.TMittel) +
                            " / " + std::to_string(v.Referenz.TMax) + " / " + std::to_string(v.Referenz.StundenUeberKomfort));
  RecordProperty("PCM", std::to_string(v.PCM.Heizung / 1000) + " kWh / " + std::to_string(v.PCM.Kuehlung / 1000) +
                            " kWh / " + std::to_string(v.PCM.TMittel) + " / " + std::to_string(v.PCM.TMax) + " / " +
                            std::to_string(v.PCM.StundenUeberKomfort));

  TKomponentenpuffer puffer;
  anlage->speichern(puffer);
  puffer.ZurueckAuf(0);
  TKomponentenPlatz geladen = LadeKomponenteAusPuffer(puffer, &SystemPCMFabrik, nullptr, "PCM");
  ASSERT_TRUE(geladen);
  TMainInfo wieder{};
  geladen->getmaininfo(wieder);
  EXPECT_EQ(wieder.Gebaeudevergleich.Referenz.TMax, v.Referenz.TMax);
  EXPECT_EQ(wieder.Gebaeudevergleich.PCM.StundenUeberKomfort, v.PCM.StundenUeberKomfort);
  EXPECT_EQ(wieder.Gebaeudevergleich.PCM.Heizung, v.PCM.Heizung);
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
