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

  // Runs the program with the arguments; its output and errors go into one
  // text. The exit code, or -1 when it did not end within a minute.
  int starte(const std::vector<std::string>& argumente) {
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

TEST_F(QuelproTest, TheWindowedProgramIsNotBuiltYetAndSaysSo) {
  EXPECT_EQ(starte({}), 1);
  EXPECT_NE(ausgabe.find("TMainForm"), std::string::npos) << ausgabe;
}

}  // namespace
