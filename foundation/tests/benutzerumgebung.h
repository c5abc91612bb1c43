// benutzerumgebung.h: a test fixture in which the program runs inside a
// temporary folder: HOME and the XDG folders point into it, the program file
// "quelpro" of version 5.0.3.12 lies in its "programm/", the configurator
// names the program and the installation, and messages are recorded.
// Everything is put back afterwards.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"

class BenutzerUmgebung : public ::testing::Test {
 protected:
  static constexpr const char* kVariablen[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                                               "XDG_DOCUMENTS_DIR"};

  void SetUp() override {
    // A parameterised test's name holds "/", which must not make a folder
    // level that the clean-up would leave behind.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    wurzel = std::filesystem::temp_directory_path() / ("quel_" + test + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(wurzel);
    std::filesystem::create_directories(wurzel / "programm");
    for (const char* name : kVariablen) {
      const char* wert = std::getenv(name);
      m_umgebung[name] = wert ? std::optional<std::string>(wert) : std::nullopt;
    }
    setenv("HOME", pfad("home").c_str(), 1);
    setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
    setenv("XDG_CONFIG_HOME", pfad("einstellungen").c_str(), 1);
    setenv("XDG_CACHE_HOME", pfad("cache").c_str(), 1);
    unsetenv("XDG_DOCUMENTS_DIR");

    RegistriereDateiVersion("quelpro", "5.0.3.12", "Testprogramm");
    SetzeProgrammDatei(pfad("programm/quelpro"));
    TPfade& p = Pfade();
    p.Programmpfad = pfad("programm") + "/";
    p.Binpfad = p.Programmpfad + "bin/";
    p.Konfigurator.ProgrammName = "Quelvo Pro";
    p.Konfigurator.InstallName = "Quelvo";
    // Pictures and other scratch files the code under test writes go into
    // the test's folder, never into the working folder.
    p.Temppfad = pfad("temp") + "/";
    std::filesystem::create_directories(p.Temppfad);
    m_vorher = SetzeMeldungsAusgabe(&meldungen);
  }

  void TearDown() override {
    SetzeMeldungsAusgabe(m_vorher);
    TPfade& p = Pfade();
    p.Programmpfad.clear();
    p.Binpfad.clear();
    p.BinBilderpfad.clear();
    p.Benutzerpfad.clear();
    p.Komponentenpfad.clear();
    p.Temppfad.clear();
    p.LaenderIconPfad.clear();
    p.Sprache.clear();
    p.Vorzugstypen = {};
    p.Lokalisierung = lokNichtDefiniert;
    p.MitOberflaeche = false;
    p.Konfigurator = TConfigurator{};
    SetzeProgrammDatei("");
    for (const auto& [name, wert] : m_umgebung) {
      if (wert) setenv(name.c_str(), wert->c_str(), 1);
      else unsetenv(name.c_str());
    }
    std::filesystem::remove_all(wurzel);
  }

  std::string pfad(const std::string& relativ) const { return (wurzel / relativ).string(); }

  static void schreibe(const std::string& datei, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
    std::ofstream(datei, std::ios::binary) << text;
  }
  static std::string lies(const std::string& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path wurzel;
  TAufzeichnendeMeldungen meldungen;

 private:
  std::map<std::string, std::optional<std::string>> m_umgebung;
  TMeldungsAusgabe* m_vorher = nullptr;
};
