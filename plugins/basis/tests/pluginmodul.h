// A fixture that opens a built plug-in module as the module manager does,
// with its three entry points, in debug mode without a log file so that
// debug messages are recorded with the message boxes.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/datumsformat.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/pluginschnittstelle.h"

class TPluginModulTest : public ::testing::Test {
 protected:
  explicit TPluginModulTest(std::string modul) : m_modul(std::move(modul)) {}

  void SetUp() override {
    ordner = std::filesystem::temp_directory_path() /
             ("quel-plugin-" + std::to_string(::getpid()) + "-" + std::filesystem::path(m_modul).stem().string());
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "debugmode.txt") << "";
    SetzeProgrammDatei((ordner / "quelpro").string());
    vorher = SetzeMeldungsAusgabe(&meldungen);

    bibliothek = dlopen(m_modul.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(bibliothek, nullptr) << dlerror();
    initdll = reinterpret_cast<TInitdll>(dlsym(bibliothek, "initdll"));
    getmorvekobj = reinterpret_cast<TGetmorvekobj>(dlsym(bibliothek, "getmorvekobj"));
    changelanguage = reinterpret_cast<TChangelanguage>(dlsym(bibliothek, "changelanguage"));
    ASSERT_TRUE(initdll && getmorvekobj && changelanguage);
  }
  void TearDown() override {
    SetzeKomponentenFabrik(nullptr);
    if (bibliothek) dlclose(bibliothek);
    SetzeMeldungsAusgabe(vorher);
    SetzeProgrammDatei("");
    std::filesystem::remove_all(ordner);
  }

  // Exactly one message box was shown, of the kind and with the text; none
  // at all when the text is nullptr.
  void pruefeMeldung(const char* text, TMsgDlgType art) {
    if (text == nullptr) {
      EXPECT_TRUE(meldungen.Meldungen.empty());
      return;
    }
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, text);
    EXPECT_EQ(meldungen.Meldungen[0].Art, art);
  }
  void pruefeInformation(const char* text) { pruefeMeldung(text, mtInformation); }
  // The module's changelanguage switches the language and translates the
  // short month names anew; language, translator and months are restored.
  void pruefeSprachwechsel() {
    const std::array<std::string, 12> monateVorher = KurzeMonatsnamen();
    const std::string spracheVorher = Uebersetzungssprache();
    SetzeUebersetzer([](std::string_view msgid) { return msgid == "MaEr" ? std::string("Mär") : std::string(msgid); });

    changelanguage("deu");
    EXPECT_EQ(Uebersetzungssprache(), "deu");
    EXPECT_EQ(KurzeMonatsnamen()[2], "Mär");
    EXPECT_EQ(KurzeMonatsnamen()[11], "Dez");

    SetzeUebersetzer({});
    SetzeUebersetzungssprache(spracheVorher);
    SetzeKurzeMonatsnamen(monateVorher);
  }

  std::filesystem::path ordner;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
  void* bibliothek = nullptr;
  TInitdll initdll = nullptr;
  TGetmorvekobj getmorvekobj = nullptr;
  TChangelanguage changelanguage = nullptr;

 private:
  std::string m_modul;
};
