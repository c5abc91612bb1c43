#include "foundation/sprachen/mokatalog.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "foundation/kern/fehler.h"
#include "foundation/tests/mo_datei.h"

namespace {

class MoKatalogTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(datei); }
  void schreibe(const std::string& inhalt) const { std::ofstream(datei, std::ios::binary) << inhalt; }

  const std::string datei =
      (std::filesystem::temp_directory_path() / ("mokatalog_" + std::to_string(::getpid()) + ".mo")).string();
};

void setze32(std::string& daten, size_t position, uint32_t wert) { std::memcpy(&daten[position], &wert, 4); }

TEST_F(MoKatalogTest, ReadsEntriesInEitherByteOrder) {
  const TMoEintraege eintraege = {{"WaErmetauscher", "Wärmetauscher"},
                                  {"Datei\r\n%s", "Fichier\r\n%s"},
                                  {"Ein Kollektor", std::string("Un capteur\0Des capteurs", 23)}};
  for (bool grossEndian : {false, true}) {
    SCOPED_TRACE(grossEndian);
    schreibe(MoDatei(eintraege, grossEndian));
    const TMoKatalog katalog = TMoKatalog::Lade(datei);
    EXPECT_EQ(katalog.Anzahl(), 3u);  // the header is no entry
    ASSERT_NE(katalog.Suche("WaErmetauscher"), nullptr);
    EXPECT_EQ(*katalog.Suche("WaErmetauscher"), "Wärmetauscher");
    EXPECT_EQ(*katalog.Suche("Datei\r\n%s"), "Fichier\r\n%s");
    EXPECT_EQ(*katalog.Suche("Ein Kollektor"), "Un capteur");  // the singular of a plural entry
    EXPECT_EQ(katalog.Suche("Unbekannt"), nullptr);
    EXPECT_EQ(katalog.Suche(""), nullptr);
    EXPECT_EQ(katalog.Kopffeld("Content-Type"), "text/plain; charset=UTF-8");
  }
}

TEST_F(MoKatalogTest, FieldsOfTheHeaderAreFoundByTheirWholeName) {
  schreibe(MoDatei({{"", "Project-Id-Version: quelpro 5.0.0.1\nPO-Revision-Date: 2026-01-02 03:04+0000\n"
                         "Project-Id-Version-X: nein\n"}}));
  const TMoKatalog katalog = TMoKatalog::Lade(datei);
  EXPECT_EQ(katalog.Kopffeld("Project-Id-Version"), "quelpro 5.0.0.1");
  EXPECT_EQ(katalog.Kopffeld("PO-Revision-Date"), "2026-01-02 03:04+0000");
  EXPECT_EQ(katalog.Kopffeld("Language"), "");
  EXPECT_EQ(katalog.Kopffeld("Project"), "");
}

TEST_F(MoKatalogTest, RefusesDamagedFiles) {
  const std::string gut = MoDatei({{"a", "b"}});  // two entries: header and "a"
  const size_t textAnfang = 28 + 16 * 2;
  struct Fall {
    const char* name;
    std::string daten;
  };
  auto geaendert = [&](size_t position, uint32_t wert) {
    std::string daten = gut;
    setze32(daten, position, wert);
    return daten;
  };
  std::string ohneNull = gut;
  ohneNull.back() = 'x';  // the last translation loses its NUL
  const Fall faelle[] = {
      {"empty file", ""},
      {"truncated header", gut.substr(0, 20)},
      {"no catalogue", geaendert(0, 0x12345678)},
      {"unknown revision", geaendert(4, 0x00020000)},
      {"count beyond the file", geaendert(8, 0x10000000)},
      {"table beyond the file", geaendert(12, 0xfffffff0)},
      {"string beyond the file", geaendert(28 + 8 + 4, 0x7fffffff)},
      {"string longer than the file", geaendert(28 + 8, 0xffffffff)},
      {"string without its NUL", ohneNull},
      {"truncated strings", gut.substr(0, textAnfang + 2)},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreibe(f.daten);
    try {
      TMoKatalog::Lade(datei);
      ADD_FAILURE() << "accepted";
    } catch (const QuelException& fehler) {
      EXPECT_EQ(fehler.Nummer(), FehlerDatenBeschaedigt);
      EXPECT_NE(std::string(fehler.what()).find(datei), std::string::npos) << fehler.what();
    }
  }
}

// A catalogue the user replaced may hold a translation whose specifiers
// the program's arguments cannot fill; formatting it would fail, so the
// msgid answers instead.
TEST_F(MoKatalogTest, ATranslationThatDoesNotFitItsFormatIsLeftOut) {
  schreibe(MoDatei({{"Datei %s fehlt", "File %d missing"}, {"%d von %d", "%1:d of %0:d"}}));
  const TMoKatalog katalog = TMoKatalog::Lade(datei);
  EXPECT_EQ(katalog.Suche("Datei %s fehlt"), nullptr);
  ASSERT_NE(katalog.Suche("%d von %d"), nullptr);
  EXPECT_EQ(*katalog.Suche("%d von %d"), "%1:d of %0:d");
}

// The shipped catalogue's translations all fit their msgids: none is left
// out (the header counts in the file's number of entries, not in Anzahl).
TEST(MoKatalog, TheShippedCatalogueKeepsEveryTranslation) {
  std::ifstream ein(QUEL_DEUTSCHER_KATALOG, std::ios::binary);
  char kopf[12] = {};
  ASSERT_TRUE(ein.read(kopf, sizeof kopf));
  uint32_t anzahl = 0;
  std::memcpy(&anzahl, kopf + 8, sizeof anzahl);
  EXPECT_EQ(TMoKatalog::Lade(QUEL_DEUTSCHER_KATALOG).Anzahl() + 1, anzahl);
}

}  // namespace
