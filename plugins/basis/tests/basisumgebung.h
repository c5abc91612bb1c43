// A fixture for the tests of the component and system bases: a folder of
// its own holding the component library, the picture folders and the
// temporary folder of TPfade and the user's data folder (so that no fuels
// database of the user's is found); debug mode without a log file, so debug
// messages are recorded with the other messages. Everything is put back
// afterwards.
#pragma once

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"

class BasisUmgebung : public ::testing::Test {
protected:
  void SetUp() override {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ordner = std::filesystem::temp_directory_path() / ("quel_basis_" + test + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    TPfade& p = Pfade();
    p.Komponentenpfad = pfad("bibliothek/");
    p.Profilpfad = pfad("profile/");
    p.StandardBitmapPfad = pfad("bilder/");
    p.ExtraBitmapPfad = pfad("extrabilder/");
    p.Temppfad = pfad("temp/");
    const char* daten = std::getenv("XDG_DATA_HOME");
    datenVorher = daten != nullptr ? std::optional<std::string>(daten) : std::nullopt;
    setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
    vorher = SetzeMeldungsAusgabe(&meldungen);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    TPfade& p = Pfade();
    p.Komponentenpfad.clear();
    p.Profilpfad.clear();
    p.StandardBitmapPfad.clear();
    p.ExtraBitmapPfad.clear();
    p.Temppfad.clear();
    SetzeProgrammDatei("");
    if (datenVorher)
      setenv("XDG_DATA_HOME", datenVorher->c_str(), 1);
    else
      unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(ordner);
  }

  std::string pfad(const std::string& relativ) const { return (ordner / relativ).string(); }
  // Creates the file (and its folders) with some bytes.
  void legeAn(const std::string& relativ) const {
    std::filesystem::create_directories((ordner / relativ).parent_path());
    std::ofstream(ordner / relativ) << "x";
  }
  // True when a message or debug message contains the text.
  bool gesagt(const std::string& text) const {
    for (const TMeldung& m : meldungen.Meldungen)
      if (m.Text.find(text) != std::string::npos) return true;
    for (const std::string& n : meldungen.Nachrichten)
      if (n.find(text) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path ordner;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  std::optional<std::string> datenVorher;  // the user's data folder before the test
};
