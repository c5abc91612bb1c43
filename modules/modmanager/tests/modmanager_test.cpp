// The module manager with real plug-ins: scanning, pairs, creation, language
// switch, and what the libraries export.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/meldungen.h"
#include "foundation/komponenten/modulbindung.h"

namespace fs = std::filesystem;

namespace {

// The names a shared object exports (defined dynamic symbols).
std::set<std::string> exporte(const std::string& datei) {
  std::set<std::string> namen;
  std::FILE* nm = popen(("nm -D --defined-only '" + datei + "'").c_str(), "r");
  if (nm == nullptr) return namen;
  char zeile[512];
  while (std::fgets(zeile, sizeof zeile, nm)) {
    std::string z(zeile);
    const size_t blank = z.rfind(' ');
    std::string name = z.substr(blank + 1);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    if (name.find('@') != std::string::npos) name = name.substr(0, name.find('@'));
    if (!name.empty()) namen.insert(name);
  }
  pclose(nm);
  return namen;
}

class ModmanagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quel-dlls-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    fs::copy_file(QUEL_MODMANAGER, ordner / "modmanager.so");
    // B is copied under a name sorted before A's: the scan goes by name.
    fs::copy_file(fs::path(QUEL_TESTPLUGINS) / "testpluginA.so", ordner / "1_erster.so");
    fs::copy_file(fs::path(QUEL_TESTPLUGINS) / "testpluginB.so", ordner / "2_zweiter.so");
    fs::copy_file(fs::path(QUEL_TESTPLUGINS) / "testpluginC.so", ordner / "3_ohnesprache.so");
    std::ofstream(ordner / "0_kaputt.so") << "kein ELF";
    std::ofstream(ordner / "liesmich.txt") << "keine Bibliothek";
    Pfade().Dllpfad = ordner.string() + "/";
    vorher = SetzeMeldungsAusgabe(&meldungen);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    Pfade().Dllpfad.clear();
    fs::remove_all(ordner);
  }

  fs::path ordner;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
};

TEST_F(ModmanagerTest, LoadsThePluginsAndServesEachPairFromTheFirstThatAnnouncesIt) {
  TModulBindung bindung;
  ASSERT_TRUE(BindeModulDlls(bindung));  // without the common-dialogs library
  ASSERT_NE(bindung.initdllverwaltung, nullptr);
  bindung.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, bindung.Modmanager, bindung.Morcommon, nullptr);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("DLL konnte nicht geladen werden:"), std::string::npos);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("0_kaputt.so"), std::string::npos);

  const int32_t vorherLebend = Pfade().Urkompindex;
  const auto erzeuge = [&](const char* gruppe, const char* klasse) {
    TAbstractKomp* k = nullptr;
    bindung.getobj(gruppe, klasse, &k);
    if (k) k->init(true, "K", nullptr, nullptr, 0, 0);
    return k;
  };
  TAbstractKomp* doppelt = erzeuge("Test", "TDoppelt");
  TAbstractKomp* nurB = erzeuge("test", "tnurb");
  ASSERT_NE(doppelt, nullptr);
  ASSERT_NE(nurB, nullptr);
  EXPECT_EQ(doppelt->getKennungPtr()->Typ.str(), "A");
  EXPECT_EQ(nurB->getKennungPtr()->Typ.str(), "B");
  EXPECT_EQ(erzeuge("Test", "TNurC"), nullptr);     // the library without changelanguage was not kept
  EXPECT_EQ(erzeuge("Test", "TSpaeter"), nullptr);  // announced, but its class is not built
  EXPECT_EQ(erzeuge("Anders", "TDoppelt"), nullptr);
  EXPECT_EQ(Pfade().Urkompindex, vorherLebend + 2);  // only what was handed out counts

  meldungen.Meldungen.clear();
  bindung.getobj("", "TDoppelt", &doppelt);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("UnguEltige Objektanfrage"), std::string::npos);

  bindung.changelanguages("deu");
  EXPECT_EQ(meldungen.Nachrichten, (std::vector<std::string>{"A:deu", "B:deu"}));

  // Components are freed before the libraries that hold their code.
  GibKomponenteFrei(doppelt);
  GibKomponenteFrei(nurB);
  EXPECT_EQ(Pfade().Urkompindex, vorherLebend);
  bindung.freedllverwaltung();
  GibModulDllsFrei(bindung);
}

TEST_F(ModmanagerTest, AMissingModuleManagerStopsTheBinding) {
  fs::remove(ordner / "modmanager.so");
  TModulBindung bindung;
  EXPECT_FALSE(BindeModulDlls(bindung));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Dll nicht gefunden: modmanager.so");
  GibModulDllsFrei(bindung);
}

TEST(Modmanager, LibrariesExportOnlyTheirEntryPoints) {
  EXPECT_EQ(exporte(QUEL_MODMANAGER),
            (std::set<std::string>{"changelanguages", "freedllverwaltung", "getobj", "initdllverwaltung"}));
  EXPECT_EQ(exporte(std::string(QUEL_TESTPLUGINS) + "/testpluginA.so"),
            (std::set<std::string>{"changelanguage", "getmorvekobj", "initdll"}));
}

}  // namespace
