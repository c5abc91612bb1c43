#include "foundation/kern/dateifunktionen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/kern/meldungen.h"
#include "foundation/kern/ordnerliste.h"

namespace fs = std::filesystem;

namespace {

class DateifunktionenTest : public ::testing::Test {
protected:
  void SetUp() override {
    ordner = fs::temp_directory_path() / ("quel-dateien-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
    vorher = SetzeMeldungsAusgabe(&meldungen);
  }
  void TearDown() override {
    SetzeMeldungsAusgabe(vorher);
    fs::remove_all(ordner);
  }
  void lege(const fs::path& datei) {
    fs::create_directories(datei.parent_path());
    std::ofstream(datei) << "x";
  }
  fs::path ordner;
  TAufzeichnendeMeldungen meldungen;
  TMeldungsAusgabe* vorher = nullptr;
};

TEST_F(DateifunktionenTest, FindsFreeNamesAndMakesValidOnes) {
  lege(ordner / "Variante1.var");
  lege(ordner / "Variante2.var");
  EXPECT_EQ(FreierDateiname((ordner / "Variante.var").string()), "Variante3.var");
  EXPECT_EQ(FreierName("Projekt", "", ordner.string(), false), "Projekt");
  EXPECT_EQ(FreierName("Projekt", "", ordner.string(), true), "Projekt1");
  fs::create_directories(ordner / "Projekt");
  EXPECT_EQ(FreierName("Projekt", "", ordner.string(), false), "Projekt1");

  EXPECT_EQ(GueltigerDateiname("a/b: c.d"), "a_b_ c_d");
  EXPECT_EQ(GueltigerDateiname("Fläche m²\t<1>"), "Fläche m___1_");
  EXPECT_EQ(GueltigerDateiname(std::string("a\0b", 3)), "a_b");  // NUL would end the path
  EXPECT_EQ(NameOhneEndung("/p/q/Haus.var"), "Haus");
  EXPECT_EQ(MitPfadtrenner("/a"), "/a/");
  EXPECT_EQ(OhnePfadtrenner("/a/"), "/a");
}

// A base too long for a file name is cut before the free name is looked
// for: the extension stays, no character is cut in two, and a second name
// of the same base is another file.
TEST_F(DateifunktionenTest, CutsABaseTooLongForAFileName) {
  std::string basis;
  for (int i = 0; i < 200; ++i) basis += "\xC3\xA4";  // "ä", two bytes
  const std::string erster = FreierName(basis, ".kom", ordner.string(), false);
  EXPECT_LE(erster.size(), MaxDateinamenLaenge);
  EXPECT_TRUE(erster.ends_with("\xC3\xA4.kom")) << erster;
  lege(ordner / erster);
  const std::string zweiter = FreierName(basis, ".kom", ordner.string(), false);
  EXPECT_NE(zweiter, erster);
  EXPECT_LE(zweiter.size(), MaxDateinamenLaenge);
  EXPECT_TRUE(zweiter.ends_with("1.kom")) << zweiter;
}

TEST_F(DateifunktionenTest, TellsFilesAndExecutableFilesApart) {
  lege(ordner / "daten.txt");
  lege(ordner / "programm");
  fs::permissions(ordner / "daten.txt", fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(ordner / "programm", fs::perms::owner_all);
  fs::create_symlink(ordner / "programm", ordner / "verweis");
  fs::create_directories(ordner / "unter");
  const struct {
    std::string pfad;
    bool datei, ausfuehrbar;
  } faelle[] = {
      {(ordner / "daten.txt").string(), true, false},
      {(ordner / "programm").string(), true, true},
      {(ordner / "verweis").string(), true, true},
      {(ordner / "unter").string(), false, false},
      {(ordner / "fehlt").string(), false, false},
      {"", false, false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.pfad);
    EXPECT_EQ(IstDatei(f.pfad), f.datei);
    EXPECT_EQ(IstAusfuehrbareDatei(f.pfad), f.ausfuehrbar);
  }
}

TEST_F(DateifunktionenTest, ListsFilesByExtensionAndFolders) {
  lege(ordner / "b.kom");
  lege(ordner / "a.KOM");
  lege(ordner / "c.txt");
  fs::create_directories(ordner / "unter");
  const auto namen = [](const std::vector<TDateiEintrag>& liste) {
    std::vector<std::string> n;
    for (const auto& e : liste) n.push_back(e.Name);
    return n;
  };
  EXPECT_EQ(namen(ListeDateien(ordner.string(), "kom", false)), (std::vector<std::string>{"a.KOM", "b.kom"}));
  EXPECT_EQ(namen(ListeDateien(ordner.string(), "", false)), std::vector<std::string>{"unter"});
  const auto mitOrdner = ListeDateien(ordner.string(), "txt", true);
  ASSERT_EQ(mitOrdner.size(), 1u);
  EXPECT_EQ(mitOrdner[0].Name, (ordner / "c.txt").string());
  EXPECT_GT(mitOrdner[0].Zeit, 0);
}

TEST_F(DateifunktionenTest, ListsFoldersBreadthFirstFromThePathsFolder) {
  for (const char* o : {"b/d", "a/c/e", "a/f"}) fs::create_directories(ordner / o);
  lege(ordner / "a" / "x.wbv");
  fs::create_directory_symlink(ordner / "a", ordner / "b" / "verweis");
  const std::string w = ordner.string() + "/";
  EXPECT_EQ(ListeOrdnerRekursiv(w + "x.wbv"),
            (std::vector<std::string>{w, w + "a/", w + "b/", w + "a/c/", w + "a/f/", w + "b/d/", w + "a/c/e/"}));
  EXPECT_EQ(ListeOrdnerRekursiv(w + "b/d/"), std::vector<std::string>{w + "b/d/"});
}

TEST_F(DateifunktionenTest, DeletingStaysInsideTheFolderAndReportsWhatFails) {
  const fs::path ziel = ordner / "ziel";
  const fs::path aussen = ordner / "aussen";
  lege(ziel / "a.tmp");
  lege(ziel / "b.keep");
  lege(ziel / "tief" / "c.tmp");
  lege(aussen / "wertvoll.tmp");
  fs::create_directory_symlink(aussen, ziel / "link");

  LoescheDateien(ziel.string(), "tmp", false);
  EXPECT_FALSE(fs::exists(ziel / "a.tmp"));
  EXPECT_TRUE(fs::exists(ziel / "b.keep"));
  EXPECT_TRUE(fs::exists(ziel / "tief" / "c.tmp"));

  LoescheDateien(ziel.string(), "*", true);
  EXPECT_FALSE(fs::exists(ziel));
  EXPECT_TRUE(fs::exists(aussen / "wertvoll.tmp"));  // the link was removed, not followed
  EXPECT_TRUE(meldungen.Meldungen.empty());

  LoescheDateien((ordner / "gibtsnicht").string(), "*", true);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("gibtsnicht"), std::string::npos);
}

}  // namespace
