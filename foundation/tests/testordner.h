// testordner.h: a test fixture with a folder of its own for files the test
// writes, messages recorded instead of shown, and the English number format;
// the folder is removed and the previous message output put back afterwards.
#pragma once

#include <filesystem>
#include <fstream>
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
  }
  void TearDown() override {
    SetzeZahlenformat(TZahlenformat::Englisch());
    SetzeMeldungsAusgabe(m_vorherigeAusgabe);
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
};
