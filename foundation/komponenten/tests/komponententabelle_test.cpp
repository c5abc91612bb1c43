/*
 * Saves two products into a folder of its own, has a third component write the folder's products
 * as a text table and then loads that table back into the same component. One product file serves
 * as the argument for writing, yet both products appear as rows. The fixture empties the folder
 * before and after the test, since leftover files could add rows.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "foundation/kern/dateifunktionen.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/testkomponenten.h"

namespace fs = std::filesystem;

namespace {

class KomponententabelleTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quel-tabelle-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  void TearDown() override { fs::remove_all(ordner); }
  fs::path ordner;
};

TEST_F(KomponententabelleTest, RoundTripsThroughALibraryFolder) {
  MitTestFabrik fabrik;
  for (int i = 1; i <= 2; ++i) {
    TTestKomp* k = NeueTestKomponente<TTestKomp>("Produkt");
    k->Parameter.Zahl = i;
    SpeichereKomponentendatei(*k, (ordner / ("p" + std::to_string(i) + ".kom")).string());
    // Freeing takes a variable of the base type.
    TAbstractKomp* a = k;
    GibKomponenteFrei(a);
  }
  TTestKomp* werkzeug = NeueTestKomponente<TTestKomp>("Werkzeug");
  const std::string tabelle = (ordner / "tabelle.txt").string();
  werkzeug->schreibeKomponententabelle((ordner / "p1.kom").string(), tabelle);
  const std::vector<std::string> zeilen = LeseZeilen(tabelle);
  ASSERT_EQ(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[0].rfind("//Erste Zeile kommentare der Datei", 0), 0u);
  EXPECT_EQ(zeilen[2], "Wert\tZahl\t");
  EXPECT_EQ(zeilen[3], "1.5\t1\t");
  EXPECT_EQ(zeilen[4], "1.5\t2\t");

  werkzeug->ladeKomponententabelle(tabelle);
  // The names come back in capitals although the table's heading has "Wert" and "Zahl", so lookups
  // must use capitals.
  EXPECT_EQ(werkzeug->Parameternamen(), (std::vector<std::string>{"WERT", "ZAHL"}));
  EXPECT_EQ(werkzeug->Tabellenzeilen().size(), 2u);
  EXPECT_TRUE(werkzeug->getErgrecListe().empty());
  TAbstractKomp* w = werkzeug;
  GibKomponenteFrei(w);
}

}  // namespace
