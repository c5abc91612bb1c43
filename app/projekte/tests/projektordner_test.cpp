// Copying, naming and checking project folders.
#include "app/projekte/projektordner.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

class ProjektordnerTest : public TestMitOrdner {};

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
  fs::create_directories(pfad("Ziel/Haus"));
  schreibe("Ziel/Haus/project.ini", "alt");

  KopiereOrdner(pfad("Haus"), pfad("Ziel/Haus"));
  EXPECT_EQ(fs::file_size(pfad("Ziel/Haus/project.ini")), fs::file_size(pfad("Haus/project.ini")));
  EXPECT_EQ(fs::file_size(pfad("Ziel/Haus/Bilder/dach.bmp")), 4u);
  ASSERT_TRUE(fs::is_symlink(pfad("Ziel/Haus/verweis")));
  EXPECT_EQ(fs::read_symlink(pfad("Ziel/Haus/verweis")), pfad("draussen"));
}

TEST_F(ProjektordnerTest, AnImportedNameTakesTheFirstFreeNumberDirectlyBehindIt) {
  EXPECT_EQ(FreierImportname(pfad(""), "Haus"), "Haus");
  fs::create_directories(pfad("Haus"));
  schreibe("Haus1", "a file takes the name too");
  EXPECT_EQ(FreierImportname(pfad(""), "Haus"), "Haus2");
}

}  // namespace
