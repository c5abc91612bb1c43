// Copying, naming and checking project folders.
#include "app/projekte/projektordner.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

class ProjektordnerTest : public TestMitOrdner {
 protected:
  std::string lies(const std::string& name) const {
    std::ifstream ein(pfad(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
  }
};

TEST_F(ProjektordnerTest, APathLiesInsideAFolderOnlyWhenItIsItOrBelowIt) {
  fs::create_directories(pfad("Projekte/Haus 1/x"));
  fs::create_directories(pfad("Projekte/Haus 10"));
  fs::create_directory_symlink(pfad("Projekte/Haus 1"), pfad("Verweis"));
  struct Fall {
    const char* pfad;
    const char* ordner;
    bool innerhalb;
  } faelle[] = {
      {"Projekte/Haus 1", "Projekte/Haus 1", true},       {"Projekte/Haus 1/x", "Projekte/Haus 1/", true},
      {"Projekte/Haus 1/neu/tief", "Projekte/Haus 1", true}, {"Projekte/Haus 10", "Projekte/Haus 1", false},
      {"Projekte", "Projekte/Haus 1", false},             {"Projekte/Haus 1/../Haus 10", "Projekte/Haus 1", false},
      {"Verweis/x", "Projekte/Haus 1", true},             {"Projekte/Haus 1/x", "Verweis", true},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(LiegtInnerhalb(pfad(f.pfad), pfad(f.ordner)), f.innerhalb) << f.pfad << " in " << f.ordner;
}

TEST_F(ProjektordnerTest, ACopyTakesEveryFileAndFolderAndKeepsLinksAsLinks) {
  fs::create_directories(pfad("Haus/Bilder"));
  fs::create_directories(pfad("draussen"));
  schreibe("Haus/project.ini", "[Variants]\ncount=0\n");
  schreibe("Haus/Bilder/dach.bmp", std::string("BM\0\1", 4));
  schreibe("draussen/geheim.txt", "nicht kopieren");
  fs::create_directory_symlink(pfad("draussen"), pfad("Haus/verweis"));
  fs::create_directories(pfad("Ziel"));

  KopiereOrdner(pfad("Haus"), pfad("Ziel/Haus"));
  EXPECT_EQ(fs::file_size(pfad("Ziel/Haus/project.ini")), fs::file_size(pfad("Haus/project.ini")));
  EXPECT_EQ(fs::file_size(pfad("Ziel/Haus/Bilder/dach.bmp")), 4u);
  ASSERT_TRUE(fs::is_symlink(pfad("Ziel/Haus/verweis")));
  EXPECT_EQ(fs::read_symlink(pfad("Ziel/Haus/verweis")), pfad("draussen"));
  EXPECT_EQ(std::distance(fs::directory_iterator(pfad("Ziel")), fs::directory_iterator()), 1);
}

// A FIFO (or any file that is not a plain one) in the source stops the copy
// with an error naming it; the target folder is never made, and nothing of
// the copy is left beside it.
TEST_F(ProjektordnerTest, AnImportOfAFolderWithAFifoLeavesNothing) {
  fs::create_directories(pfad("Haus/Bilder"));
  schreibe("Haus/project.ini", "[Variants]\ncount=0\n");
  schreibe("Haus/Bilder/dach.bmp", "BM");
  ASSERT_EQ(::mkfifo(pfad("Haus/Bilder/zz.fifo").c_str(), 0600), 0);
  fs::create_directories(pfad("Projekte"));
  try {
    KopiereOrdner(pfad("Haus"), pfad("Projekte/Haus"));
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("zz.fifo"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(fs::is_empty(pfad("Projekte")));
}

// The next import removes what a killed one left beside its target, for
// any name; a file of such a name and the user's own folders stay.
TEST_F(ProjektordnerTest, AnImportRemovesTheFoldersKilledImportsLeft) {
  fs::create_directories(pfad("Haus"));
  schreibe("Haus/project.ini", "");
  fs::create_directories(pfad("Projekte/Alt.quelneu-Xy12zQ/Bilder"));
  schreibe("Projekte/Alt.quelneu-Xy12zQ/project.ini", "");
  schreibe("Projekte/Notiz.quelneu-abcdef", "eine Datei");
  fs::create_directories(pfad("Projekte/Eigen"));

  KopiereOrdner(pfad("Haus"), pfad("Projekte/Haus"));
  EXPECT_FALSE(fs::exists(pfad("Projekte/Alt.quelneu-Xy12zQ")));
  EXPECT_TRUE(fs::exists(pfad("Projekte/Notiz.quelneu-abcdef")));
  EXPECT_TRUE(fs::exists(pfad("Projekte/Eigen")));
  EXPECT_TRUE(fs::exists(pfad("Projekte/Haus/project.ini")));
}

// An export into a folder that exists: a link planted at the target or at a
// file the export would write is refused and stays, the file it points to
// untouched; a folder that holds anything is replaced only on Yes.
TEST_F(ProjektordnerTest, AnExportRefusesALinkAndAsksBeforeItReplaces) {
  fs::create_directories(pfad("Haus"));
  schreibe("Haus/project.ini", "neu");
  schreibe("Haus/projectdata.prj", "neu");
  schreibe("draussen.txt", "fremd");
  fs::create_directories(pfad("Ziel/Haus"));
  fs::create_symlink(pfad("draussen.txt"), pfad("Ziel/Haus/projectdata.prj"));
  fs::create_directory_symlink(pfad("Ziel/Haus"), pfad("Verweis"));
  for (const char* ziel : {"Ziel/Haus", "Verweis"}) {
    SCOPED_TRACE(ziel);
    EXPECT_THROW(ExportiereOrdner(pfad("Haus"), pfad(ziel)), std::runtime_error);
    EXPECT_TRUE(meldungen.Meldungen.empty());
  }
  EXPECT_EQ(lies("draussen.txt"), "fremd");
  EXPECT_TRUE(fs::is_symlink(pfad("Ziel/Haus/projectdata.prj")));
  EXPECT_FALSE(fs::exists(pfad("Ziel/Haus/project.ini")));

  fs::remove(pfad("Ziel/Haus/projectdata.prj"));
  schreibe("Ziel/Haus/projectdata.prj", "alt");
  meldungen.Antworten = {mrNo};
  EXPECT_FALSE(ExportiereOrdner(pfad("Haus"), pfad("Ziel/Haus")));
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
  EXPECT_EQ(lies("Ziel/Haus/projectdata.prj"), "alt");
  meldungen.Antworten = {mrYes};
  EXPECT_TRUE(ExportiereOrdner(pfad("Haus"), pfad("Ziel/Haus")));
  EXPECT_EQ(lies("Ziel/Haus/projectdata.prj"), "neu");
  EXPECT_EQ(lies("Ziel/Haus/project.ini"), "neu");
}

TEST_F(ProjektordnerTest, AnImportedNameTakesTheFirstFreeNumberDirectlyBehindIt) {
  EXPECT_EQ(FreierImportname(pfad(""), "Haus"), "Haus");
  fs::create_directories(pfad("Haus"));
  schreibe("Haus1", "a file takes the name too");
  EXPECT_EQ(FreierImportname(pfad(""), "Haus"), "Haus2");
}

}  // namespace
