// The catalogues of weather folders: read without touching the weather files
// while they match, rebuilt when a file comes or a full check finds a changed
// one, kept in the cache folder when the weather folder cannot take them;
// and the country list of the picker.
#include "plugins/wetterdateien/wetterverwaltung.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

const std::string Wetterdatei = std::string(QUEL_PROGRAMM_DIR) + "/Database/wetter/pvgis/PVGIS_TMY_45N_8E.wbv";

// Counts the weather files it reads.
class TZaehlendeVerwaltung : public TWetterverwaltung {
 public:
  using TWetterverwaltung::TWetterverwaltung;
  std::string KatalogZeile(const std::string& datei) override {
    ++Gelesen;
    return TWetterverwaltung::KatalogZeile(datei);
  }
  int Gelesen = 0;
};

class WetterverwaltungTest : public TestMitOrdner {
 protected:
  void SetUp() override {
    TestMitOrdner::SetUp();
    m_temp = Pfade().Temppfad;
    Pfade().Temppfad = pfad("cache/");
  }
  void TearDown() override {
    Pfade().Temppfad = m_temp;
    TestMitOrdner::TearDown();
  }
  std::string wetter(const std::string& relativ) {
    const fs::path ziel = ordner / "wetter" / relativ;
    fs::create_directories(ziel.parent_path());
    fs::copy_file(Wetterdatei, ziel);
    return ziel.string();
  }
  std::vector<std::string> lies(bool voll = false) {
    std::vector<std::string> zeilen;
    verwaltung.LeseKataloge(pfad("wetter"), zeilen, voll);
    return zeilen;
  }
  TZaehlendeVerwaltung verwaltung{""};

 private:
  std::string m_temp;
};

TEST_F(WetterverwaltungTest, ACurrentCatalogueIsReadWithoutTheWeatherFiles) {
  for (const char* name : {"a.wbv", "b.wbv", "c.wbv"}) wetter(name);
  ASSERT_EQ(lies().size(), 3u);
  EXPECT_EQ(verwaltung.Gelesen, 3);
  EXPECT_TRUE(fs::is_regular_file(pfad("wetter/weatherfiles.txt")));

  verwaltung.Gelesen = 0;
  const std::vector<std::string> zeilen = lies();
  EXPECT_EQ(verwaltung.Gelesen, 0);
  ASSERT_EQ(zeilen.size(), 3u);
  // The line's own fields, then the folder it was read from.
  EXPECT_EQ(AnzahlFelder(zeilen[0], '\t'), TWetterverwaltung::Spalten + 1);
  EXPECT_EQ(LiesFeld(zeilen[0], 17, '\t'), "a.wbv");
  EXPECT_EQ(LiesFeld(zeilen[0], 18, '\t'), pfad("wetter"));

  wetter("d.wbv");
  EXPECT_EQ(lies().size(), 4u);
  EXPECT_EQ(verwaltung.Gelesen, 4);
}

TEST_F(WetterverwaltungTest, AChangedFileTimeFailsOnlyTheFullCheck) {
  for (const char* geaendert : {"a.wbv", "c.wbv"}) {
    SCOPED_TRACE(geaendert);
    fs::remove_all(pfad("wetter"));
    std::vector<std::string> dateien;
    for (const char* name : {"a.wbv", "b.wbv", "c.wbv"}) dateien.push_back(wetter(name));
    lies();
    const std::string datei = pfad(std::string("wetter/") + geaendert);
    fs::last_write_time(datei, fs::last_write_time(datei) - std::chrono::hours(30));
    verwaltung.Gelesen = 0;
    lies();
    EXPECT_EQ(verwaltung.Gelesen, 0);  // the count still matches
    verwaltung.PruefeKataloge(pfad("wetter"));
    EXPECT_EQ(verwaltung.Gelesen, 3);
    verwaltung.Gelesen = 0;
    EXPECT_EQ(lies(true).size(), 3u);
    EXPECT_EQ(verwaltung.Gelesen, 0);  // rebuilt, it passes now
  }
}

TEST_F(WetterverwaltungTest, FoldersBelowAreReadAndFoldersWithoutFilesAddNothing) {
  wetter("de/x.wbv");
  wetter("de/berlin/y.wbv");
  wetter("it/z.wbv");
  const std::vector<std::string> zeilen = lies();
  ASSERT_EQ(zeilen.size(), 3u);
  EXPECT_EQ(LiesFeld(zeilen[0], 18, '\t'), pfad("wetter/de"));
  EXPECT_EQ(LiesFeld(zeilen[2], 18, '\t'), pfad("wetter/de/berlin"));
  EXPECT_FALSE(fs::exists(pfad("wetter/weatherfiles.txt")));
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// A folder that cannot take its catalogue keeps it in the cache folder,
// without a message, and it is read from there while it is current.
TEST_F(WetterverwaltungTest, AFolderThatCannotBeWrittenKeepsItsCatalogueInTheCache) {
  wetter("a.wbv");
  wetter("b.wbv");
  fs::create_directories(pfad("wetter/weatherfiles.txt"));  // no file can be written there
  ASSERT_EQ(lies().size(), 2u);
  EXPECT_TRUE(meldungen.Meldungen.empty());
  const std::string ersatz = verwaltung.Ersatzkatalogdatei(pfad("wetter"));
  EXPECT_EQ(ersatz.rfind(pfad("cache/"), 0), 0u);
  EXPECT_EQ(LeseZeilen(ersatz).size(), 2u);
  verwaltung.Gelesen = 0;
  EXPECT_EQ(lies().size(), 2u);
  EXPECT_EQ(verwaltung.Gelesen, 0);
}

TEST_F(WetterverwaltungTest, CountryNamesAndCodes) {
  TWetterverwaltung ohne(pfad("fehlt.deu"));
  ohne.LadeLaender();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("fehlt.deu"), std::string::npos);
  std::string text;
  EXPECT_FALSE(ohne.LaenderName("DEU", text));
  EXPECT_EQ(text, "DEU");
  EXPECT_TRUE(ohne.LaenderCode("Deutschland", text));
  EXPECT_EQ(text, "Deutschland");

  TWetterverwaltung mit(schreibe("laender.deu", " DEU=Deutschland \r\nITA=Italien\r\n"));
  mit.LadeLaender();
  EXPECT_EQ(mit.Spaltentitel().size(), 18u);
  EXPECT_TRUE(mit.LaenderName("deu", text));
  EXPECT_EQ(text, "Deutschland");
  EXPECT_FALSE(mit.LaenderName("XYZ", text));
  EXPECT_EQ(text, " andere");
  EXPECT_TRUE(mit.LaenderCode("Italien", text));
  EXPECT_EQ(text, "ITA");
  EXPECT_FALSE(mit.LaenderCode("italien", text));
  EXPECT_EQ(text, "");
}

}  // namespace
