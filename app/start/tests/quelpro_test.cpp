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

#include <chrono>
#include <cstring>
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
  int starte(const std::vector<std::string>& argumente, const fs::path& arbeitsordner = {}) {
    std::vector<std::string> umgebung;
    for (char** v = environ; *v != nullptr; ++v) {
      const std::string eintrag = *v;
      const std::string name = eintrag.substr(0, eintrag.find('='));
      if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name == "DISPLAY" || name == "WAYLAND_DISPLAY") continue;
      umgebung.push_back(eintrag);
    }
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
      umgebung.push_back(std::string(name) + "=" + (wurzel / name).string());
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

std::string lies(const fs::path& datei) {
  std::ifstream ein(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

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

TEST_F(QuelproTest, ASwitchThatAsksForNothingIsAnError) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string text;
  };
  const Fall faelle[] = {{{"-console", "-x"}, "Ungueltiger Parameter: -x"},
                         {{"-console", "-nodb", "-s", "-f", "a.var", "erg.csv"}, "Ungueltiger Parameter: -s"}};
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

TEST_F(QuelproTest, TheWindowedProgramIsNotBuiltYetAndSaysSo) {
  EXPECT_EQ(starte({}), 1);
  EXPECT_NE(ausgabe.find("TMainForm"), std::string::npos) << ausgabe;
}

}  // namespace
