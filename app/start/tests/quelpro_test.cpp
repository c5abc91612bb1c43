// The program itself, started as a process of its own in a temporary home
// without a display and with standard input from /dev/null: a run without
// windows starts without any message, never waits for input, and its exit
// code says whether it succeeded.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "plugins/basis/wetterdaten.h"
#include "plugins/wetterdateien/wbvkopf.h"
#include "plugins/wetterdateien/wetterkomp2.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const fs::path Beispielvariante =
    fs::path(QUEL_PROGRAMMORDNER) / "Examples" / "Beispiel Warmwasser" / "Einfamilienhaus.var";

std::string lies(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void schreibe(const fs::path& datei, const std::string& bytes) {
  std::ofstream(datei, std::ios::binary | std::ios::trunc) << bytes;
}

// The offsets of a saved component: its identity record's fields as a
// component file holds them.
constexpr size_t Kennungsgroesse = 2176, ParameterOffset = 2084, PlaetzeOffset = 2088, ErgrecsOffset = 2092,
                 SystemblockOffset = 2120, Ergrecgroesse = 2160, NilGroesse = 512;

int32_t liesInt(const std::string& b, size_t offset) {
  int32_t wert = 0;
  std::memcpy(&wert, b.data() + offset, sizeof wert);
  return wert;
}
void setzeInt(std::string& b, size_t offset, int32_t wert) { std::memcpy(b.data() + offset, &wert, sizeof wert); }

// A place of a saved tree: its path of place indexes from the root
// ("2.0" is the first place of the root's third) and its bytes.
struct TTeilbaum {
  std::string Pfad;
  size_t Anfang = 0, Ende = 0;
  size_t Platz = 0;  // its index in its owner's places
};

// Every place below the root of a well-formed component file, depth first.
std::vector<TTeilbaum> plaetze(const std::string& b) {
  std::vector<TTeilbaum> ergebnis;
  const std::function<size_t(size_t, const std::string&)> komponente = [&](size_t o, const std::string& pfad) {
    const int32_t anzahl = liesInt(b, o + PlaetzeOffset);
    size_t ende = o + Kennungsgroesse + static_cast<size_t>(liesInt(b, o + ParameterOffset)) +
                  static_cast<size_t>(liesInt(b, o + SystemblockOffset)) +
                  static_cast<size_t>(liesInt(b, o + ErgrecsOffset)) * Ergrecgroesse;
    for (int32_t i = 0; i < anzahl; ++i) {
      const std::string unterpfad = pfad.empty() ? std::to_string(i) : pfad + "." + std::to_string(i);
      const size_t anfang = ende;
      ergebnis.push_back({unterpfad, anfang, 0, static_cast<size_t>(i)});
      const size_t eintrag = ergebnis.size() - 1;
      ende = b.compare(anfang, 4, "\x03NIL") == 0 ? anfang + NilGroesse : komponente(anfang, unterpfad);
      ergebnis[eintrag].Ende = ende;
    }
    return ende;
  };
  komponente(0, "");
  return ergebnis;
}

std::string teil(const std::string& b, const TTeilbaum& t) { return b.substr(t.Anfang, t.Ende - t.Anfang); }

class QuelproTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    wurzel = fs::temp_directory_path() / ("quel_" + test + "_" + std::to_string(::getpid()));
    fs::remove_all(wurzel);
    fs::create_directories(wurzel);
  }
  void TearDown() override { fs::remove_all(wurzel); }

  // Runs the program with the arguments, in the working folder when one is
  // given; its output and errors go into one text. The exit code, or -1 when
  // it did not end within a minute.
  int starte(const std::vector<std::string>& argumente, const fs::path& arbeitsordner = {},
             const std::vector<std::string>& variablen = {}) {
    const auto name = [](const std::string& eintrag) { return eintrag.substr(0, eintrag.find('=')); };
    // A variable the test gives replaces the inherited one: with both in the
    // environment the first would win.
    const auto gegeben = [&](const std::string& n) {
      return std::any_of(variablen.begin(), variablen.end(), [&](const std::string& v) { return name(v) == n; });
    };
    std::vector<std::string> umgebung;
    for (char** v = environ; *v != nullptr; ++v) {
      const std::string eintrag = *v;
      const std::string n = name(eintrag);
      if (n == "HOME" || n.rfind("XDG_", 0) == 0 || n == "DISPLAY" || n == "WAYLAND_DISPLAY" || gegeben(n)) continue;
      umgebung.push_back(eintrag);
    }
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
      umgebung.push_back(std::string(name) + "=" + (wurzel / name).string());
    umgebung.insert(umgebung.end(), variablen.begin(), variablen.end());
    std::vector<char*> env, argv = {const_cast<char*>(QUEL_QUELPRO)};
    for (std::string& e : umgebung) env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string protokoll = (wurzel / "ausgabe.txt").string();
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, protokoll.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    if (!arbeitsordner.empty()) posix_spawn_file_actions_addchdir_np(&aktionen, arbeitsordner.c_str());
    pid_t prozess = 0;
    const int fehler = posix_spawn(&prozess, QUEL_QUELPRO, &aktionen, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0) return -2;

    int status = 0;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (::waitpid(prozess, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > ende) {
        ::kill(prozess, SIGKILL);
        ::waitpid(prozess, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream ein(protokoll, std::ios::binary);
    ausgabe.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
  }

  // A copy of the bundled example's variant in the test's folder; empty when
  // the build made no example.
  fs::path beispielvariante() const {
    const fs::path beispiel = fs::path(QUEL_PROGRAMMORDNER) / "Examples" / "Beispiel Warmwasser";
    std::error_code fehler;
    for (fs::directory_iterator it(beispiel, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
      if (it->path().extension() != ".var") continue;
      const fs::path kopie = wurzel / it->path().filename();
      fs::copy_file(it->path(), kopie);
      return kopie;
    }
    return {};
  }

  fs::path wurzel;
  std::string ausgabe;
};

TEST_F(QuelproTest, AFirstStartWithoutWindowsMakesTheUserFoldersAndSaysNothing) {
  EXPECT_EQ(starte({"-console"}), 0);
  EXPECT_EQ(ausgabe, "");
  EXPECT_TRUE(fs::is_regular_file(wurzel / "XDG_CONFIG_HOME/Quelvo/Quelvo Pro 5.0/Quelvo Pro.ini"));
  EXPECT_TRUE(fs::is_regular_file(wurzel / "XDG_DATA_HOME/Quelvo/Quelvo Pro 5.0/units/einheiten.txt"));
  EXPECT_TRUE(fs::is_directory(wurzel / "XDG_DATA_HOME/Quelvo/Quelvo Pro 5.0/Projects"));
}

TEST_F(QuelproTest, ABatchErrorEndsTheProcessWithoutWaiting) {
  EXPECT_EQ(starte({"-console", "-s", "Ergebnisse.csv"}), 1);
  EXPECT_NE(ausgabe.find("Parameter -f oder -d muss angegeben werden."), std::string::npos) << ausgabe;
  EXPECT_EQ(ausgabe.find("Enter"), std::string::npos);
}

TEST_F(QuelproTest, ATemplateTableWithoutHeaderFailsAndWritesNothing) {
  const fs::path vorlagen = fs::path(QUEL_PROGRAMMORDNER) / "Database" / "Templates";
  const auto inhalt = [&] {
    std::vector<std::string> namen;
    for (const fs::directory_entry& e : fs::directory_iterator(vorlagen)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
  };
  const std::vector<std::string> vorher = inhalt();
  schreibe(wurzel / "tabelle.txt", "kurzzeichen\tDateiname\nA1\tT1\n");
  EXPECT_EQ(starte({"-console", "-g", (wurzel / "tabelle.txt").string()}), 1);
  EXPECT_NE(ausgabe.find("Kurzzeichen-Zeile nicht gefunden"), std::string::npos) << ausgabe;
  EXPECT_EQ(inhalt(), vorher);
}

TEST_F(QuelproTest, ASwitchThatAsksForNothingIsAnError) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string text;
  };
  // The console speaks the installation's German.
  const Fall faelle[] = {{{"-console", "-x"}, "Ungültiger Parameter: -x"},
                         {{"-console", "-nodb", "-s", "-f", "a.var", "erg.csv"}, "Ungültiger Parameter: -s"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.argumente[1]);
    EXPECT_EQ(starte(f.argumente), 1);
    EXPECT_NE(ausgabe.find(f.text), std::string::npos) << ausgabe;
  }
}

TEST_F(QuelproTest, AResultFileThatIsNoneOrMayNotBeWrittenIsRefusedAndLeftByteForByte) {
  const fs::path variante = beispielvariante();
  if (variante.empty()) GTEST_SKIP() << "the build made no example";
  const fs::path schreibgeschuetzt = wurzel / "Ergebnisse.csv";
  std::ofstream(schreibgeschuetzt, std::ios::binary) << "Variante;Datum;Deckung WW\r\n";
  fs::permissions(schreibgeschuetzt, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const fs::path& ergebnis : {variante, schreibgeschuetzt}) {
    SCOPED_TRACE(ergebnis.filename());
    const std::string vorher = lies(ergebnis);
    EXPECT_EQ(starte({"-console", "-s", "-f", variante.string(), ergebnis.string()}), 1);
    EXPECT_NE(ausgabe.find(ergebnis.string()), std::string::npos) << ausgabe;
    EXPECT_EQ(ausgabe.find("Simuliere:"), std::string::npos) << ausgabe;  // refused before the run
    EXPECT_EQ(lies(ergebnis), vorher);
  }
}

// The example names its weather file without a folder. A file of that name
// in the working folder (here a cold and dark year) must not count.
TEST_F(QuelproTest, TheWorkingFolderDoesNotChangeTheResults) {
  const fs::path variante = beispielvariante();
  if (variante.empty()) GTEST_SKIP() << "the build made no example";
  fs::create_directories(wurzel / "leer");
  fs::create_directories(wurzel / "Wetter im Arbeitsordner");
  TWetterKomp2 dunkel;
  dunkel.Standort = "Nirgendwo";
  dunkel.ErsteStunde = 1;
  dunkel.LetzteStunde = StundenImJahr;
  dunkel.Breite = 45.0;
  dunkel.Laenge = -8.0;
  dunkel.Zeitzone = -1;
  dunkel.AnzahlSpalten = 3;
  for (int h = 0; h < StundenImJahr; ++h) dunkel.Daten.insert(dunkel.Daten.end(), {-5.0f, 0.0f, 1.0f});
  dunkel.SchreibeWbv((wurzel / "Wetter im Arbeitsordner/PVGIS_TMY_45N_8E.wbv").string(), "T;G;WGS", WbvStempel);

  std::vector<std::string> jahreswerte;
  for (const char* ordner : {"leer", "Wetter im Arbeitsordner"}) {
    SCOPED_TRACE(ordner);
    const fs::path ergebnis = wurzel / (std::string(ordner) + ".csv");
    ASSERT_EQ(starte({"-console", "-s", "-f", variante.string(), ergebnis.string()}, wurzel / ordner), 0) << ausgabe;
    const std::string zeile = lies(ergebnis).substr(lies(ergebnis).find("\r\n") + 2);
    jahreswerte.push_back(zeile.substr(zeile.find(';', zeile.find(';') + 1)));  // without name and date
  }
  EXPECT_EQ(jahreswerte[0], jahreswerte[1]);
}

// The dynamic loader names every library it loads (LD_DEBUG=files): a run
// without "-console" opens the windowed program's library, which brings Qt
// (and, without a display to show its windows on, ends with Qt's error); a
// batch run loads no Qt at all.
TEST_F(QuelproTest, OnlyTheRunWithWindowsLoadsTheWindowedProgramAndQt) {
  EXPECT_NE(starte({}, {}, {"LD_DEBUG=files", "QT_QPA_PLATFORM=keine"}), 0);
  EXPECT_NE(ausgabe.find("libquelfenster.so"), std::string::npos) << ausgabe;
  EXPECT_NE(ausgabe.find("libQt6Widgets"), std::string::npos) << ausgabe;

  const fs::path variante = beispielvariante();
  ASSERT_FALSE(variante.empty());
  EXPECT_EQ(starte({"-console", "-s", "-f", variante.string(), (wurzel / "Ergebnisse.csv").string()}, {},
                   {"LD_DEBUG=files"}),
            0)
      << ausgabe;
  EXPECT_EQ(ausgabe.find("libQt6"), std::string::npos);
  EXPECT_EQ(ausgabe.find("libquelfenster.so"), std::string::npos);
}

// The example variant with a component of the wrong class in each of its
// places (the weather component, or in the weather's place the load
// profile): a batch run refuses each with the system's error naming the
// place, before any component is used, and leaves the file as it was.
TEST_F(QuelproTest, AVariantWithAComponentInTheWrongPlaceIsRefused) {
  ASSERT_TRUE(fs::is_regular_file(Beispielvariante)) << Beispielvariante;
  const std::string beispiel = lies(Beispielvariante);
  const std::vector<TTeilbaum> alle = plaetze(beispiel);
  const auto finde = [&](const std::string& pfad) {
    for (const TTeilbaum& t : alle)
      if (t.Pfad == pfad) return t;
    throw std::runtime_error("no place " + pfad);
  };
  // Type A: weather, consumer, collector field, store, boiler; the
  // consumer's load profile; the field's loop and heat exchanger; the loop's
  // collector and shading.
  ASSERT_EQ(alle.size(), 10u);
  const std::string wetter = teil(beispiel, finde("0")), lastgang = teil(beispiel, finde("1.0"));
  const fs::path variante = wurzel / "Feindlich.var", ergebnisse = wurzel / "Ergebnisse.csv";
  for (const TTeilbaum& t : alle) {
    SCOPED_TRACE(t.Pfad);
    const std::string falsch = beispiel.substr(0, t.Anfang) + (t.Pfad == "0" ? lastgang : wetter) +
                               beispiel.substr(t.Ende);
    schreibe(variante, falsch);
    EXPECT_EQ(starte({"-console", "-s", "-f", variante.string(), "-i", "6", "60", ergebnisse.string()}), 1);
    EXPECT_NE(ausgabe.find("Fehler: Platz " + std::to_string(t.Platz + 1) + " von"), std::string::npos) << ausgabe;
    EXPECT_EQ(lies(variante), falsch);
    EXPECT_FALSE(fs::exists(ergebnisse));
  }
}

// Systems of the example of the system types with a component of another
// class in each of their places (the last component's in the weather's
// place, the weather in the others, an empty place too): refused in a batch
// run with the error naming the place.
TEST_F(QuelproTest, ASystemOfTheTypesExampleWithAComponentInTheWrongPlaceIsRefused) {
  const std::pair<const char*, size_t> systeme[] = {
      {"Wohnungsstationen.var", 4}, {"Nur Heizung.var", 6}, {"Schwimmbad B6.var", 3}, {"Schwimmbad B6_2.var", 5},
      {"Warmwasser und Schwimmbad B1.var", 7}, {"Warmwasser, Heizung und Schwimmbad B3.var", 10},
      {"Kombispeicher mit Schwimmbad B5.var", 9},
      {"Kombipuffer mit Schwimmbad B5_5.var", 10},
      {"Pufferspeicher, Frischwasserstation und Schwimmbad B18.var", 10},
      {"Kombispeicher, Frischwasserstation und Schwimmbad B17.var", 10},
      {"Katalogsystem A2.var", 9},
      {"Katalogsystem A11.var", 9},
      {"Katalogsystem B.var", 6},
      {"Katalogsystem A3.var", 6}};
  for (const auto& [datei, anzahl] : systeme) {
    SCOPED_TRACE(datei);
    const fs::path pfad = fs::path(QUEL_PROGRAMMORDNER) / "Examples" / "Beispiel Anlagentypen" / datei;
    ASSERT_TRUE(fs::is_regular_file(pfad)) << pfad;
    const std::string beispiel = lies(pfad);
    std::vector<TTeilbaum> oben;
    for (const TTeilbaum& t : plaetze(beispiel))
      if (t.Pfad.find('.') == std::string::npos) oben.push_back(t);
    ASSERT_EQ(oben.size(), anzahl);
    // The last place that holds a component (a system may keep an empty
    // place last).
    const auto voll = std::find_if(oben.rbegin(), oben.rend(),
                                   [&](const TTeilbaum& t) { return beispiel.compare(t.Anfang, 4, "\x03NIL") != 0; });
    const std::string wetter = teil(beispiel, oben[0]), letzter = teil(beispiel, *voll);
    const fs::path variante = wurzel / "Feindlich.var", ergebnisse = wurzel / "Ergebnisse.csv";
    for (const TTeilbaum& t : oben) {
      SCOPED_TRACE(t.Pfad);
      const std::string falsch =
          beispiel.substr(0, t.Anfang) + (t.Pfad == "0" ? letzter : wetter) + beispiel.substr(t.Ende);
      schreibe(variante, falsch);
      EXPECT_EQ(starte({"-console", "-s", "-f", variante.string(), "-i", "6", "60", ergebnisse.string()}), 1);
      EXPECT_NE(ausgabe.find("Fehler: Platz " + std::to_string(t.Platz + 1) + " von"), std::string::npos) << ausgabe;
      EXPECT_FALSE(fs::exists(ergebnisse));
    }
  }
}

// 1,600 components nested one in the other, each saying it has one place:
// refused as damaged data, without running out of stack.
TEST_F(QuelproTest, AVariantOfNestedComponentsIsRefusedAsDamaged) {
  ASSERT_TRUE(fs::is_regular_file(Beispielvariante)) << Beispielvariante;
  const std::string beispiel = lies(Beispielvariante);
  const std::vector<TTeilbaum> alle = plaetze(beispiel);
  // The system's identity and system block, then the weather component's
  // identity 1,600 times; no parameters and results, so that it fits.
  std::string wurzelteil = beispiel.substr(0, Kennungsgroesse) +
                           beispiel.substr(Kennungsgroesse + static_cast<size_t>(liesInt(beispiel, ParameterOffset)),
                                           static_cast<size_t>(liesInt(beispiel, SystemblockOffset)));
  setzeInt(wurzelteil, ParameterOffset, 0);
  setzeInt(wurzelteil, ErgrecsOffset, 0);
  setzeInt(wurzelteil, PlaetzeOffset, 1);
  std::string ebene = beispiel.substr(alle.front().Anfang, Kennungsgroesse);
  setzeInt(ebene, ParameterOffset, 0);
  setzeInt(ebene, ErgrecsOffset, 0);
  setzeInt(ebene, PlaetzeOffset, 1);
  std::string datei = wurzelteil;
  for (int i = 0; i < 1600; ++i) datei += ebene;
  setzeInt(datei, datei.size() - Kennungsgroesse + PlaetzeOffset, 0);
  ASSERT_LE(datei.size(), 3500000u);
  const fs::path variante = wurzel / "Verschachtelt.var";
  schreibe(variante, datei);
  EXPECT_EQ(starte({"-console", "-s", "-f", variante.string(), (wurzel / "Ergebnisse.csv").string()}), 1);
  EXPECT_NE(ausgabe.find("Fehler: Die Komponentendaten sind besch"), std::string::npos) << ausgabe;
  EXPECT_EQ(lies(variante), datei);
}

// A library component used as the variant is no system: an error, not an
// empty row. The names it prints from the file lose their control
// characters on the way to the terminal.
TEST_F(QuelproTest, AComponentFileThatHoldsNoSystemIsRefused) {
  ASSERT_TRUE(fs::is_regular_file(Beispielvariante)) << Beispielvariante;
  const std::string beispiel = lies(Beispielvariante);
  std::string wetter = teil(beispiel, plaetze(beispiel).front());
  const std::string gruppe = "Wetter\x1b[2J\x07";
  wetter[0] = static_cast<char>(gruppe.size());
  wetter.replace(1, gruppe.size(), gruppe);
  const fs::path datei = wurzel / "Wetter.kom", ergebnisse = wurzel / "Ergebnisse.csv";
  schreibe(datei, wetter);
  EXPECT_EQ(starte({"-console", "-s", "-f", datei.string(), "-i", "6", "60", ergebnisse.string()}), 1);
  EXPECT_NE(ausgabe.find("keine Anlage, sondern eine Komponente der Klassengruppe \"Wetter[2J\""), std::string::npos)
      << ausgabe;
  EXPECT_EQ(ausgabe.find('\x1b'), std::string::npos);
  EXPECT_EQ(ausgabe.find('\x07'), std::string::npos);
  EXPECT_FALSE(fs::exists(ergebnisse));
}

}  // namespace
