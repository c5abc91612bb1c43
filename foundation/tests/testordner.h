// testordner.h: a test fixture with a folder of its own for files the test
// writes (also standing in for the user's data folder), messages recorded
// instead of shown, and the English number format;
// the folder is removed and the previous message output put back afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/zahlenformat.h"

class TestMitOrdner : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ordner = std::filesystem::temp_directory_path() / ("quel_" + test + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    m_vorherigeAusgabe = SetzeMeldungsAusgabe(&meldungen);
    SetzeZahlenformat(TZahlenformat::Englisch());
    // What the program keeps in the user's data folder (the working fuels
    // database) goes into the test's folder, never into the user's.
    const char* daten = std::getenv("XDG_DATA_HOME");
    m_datenVorher = daten != nullptr ? std::optional<std::string>(daten) : std::nullopt;
    setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
  }
  void TearDown() override {
    SetzeZahlenformat(TZahlenformat::Englisch());
    SetzeMeldungsAusgabe(m_vorherigeAusgabe);
    if (m_datenVorher)
      setenv("XDG_DATA_HOME", m_datenVorher->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(ordner);
  }

  std::string pfad(const std::string& name) const { return (ordner / name).string(); }
  // Writes the file and returns its path.
  std::string schreibe(const std::string& name, const std::string& inhalt) const {
    std::ofstream(pfad(name), std::ios::binary) << inhalt;
    return pfad(name);
  }

  std::filesystem::path ordner;
  TAufzeichnendeMeldungen meldungen;

 private:
  TMeldungsAusgabe* m_vorherigeAusgabe = nullptr;
  std::optional<std::string> m_datenVorher;
};
