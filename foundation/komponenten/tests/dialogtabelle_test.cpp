#include "foundation/komponenten/dialogtabelle.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/dialogbibliotheken.h"
#include "foundation/tests/testkomponenten.h"
#include "foundation/tests/testordner.h"

namespace fs = std::filesystem;

namespace {

void antworte7(TAbstractKomp&, int32_t& code, void*) { code = 7; }
void antworte8(TAbstractKomp&, int32_t& code, void*) { code = 8; }

class DialogtabelleTest : public TestMitOrdner {
 protected:
  void TearDown() override {
    EntferneKomponentendialoge();
    TestMitOrdner::TearDown();
  }
  TTestKomp komponente;
};

TEST_F(DialogtabelleTest, OpensTheDialogRegisteredUnderItsNameInAnyCase) {
  int32_t code = -10;
  EXPECT_FALSE(OeffneKomponentendialog("Tstdkompdlg", komponente, code, nullptr));
  EXPECT_EQ(code, 2);  // none registered: cancelled

  RegistriereKomponentendialog("Tstdkompdlg", antworte7);
  code = -10;
  EXPECT_TRUE(OeffneKomponentendialog("TSTDKOMPDLG", komponente, code, nullptr));
  EXPECT_EQ(code, 7);
  RegistriereKomponentendialog("tstdkompdlg", antworte8);  // replaces
  EXPECT_EQ(FindeKomponentendialog("Tstdkompdlg"), antworte8);
  RegistriereKomponentendialog("Tstdkompdlg", nullptr);  // removes
  EXPECT_EQ(FindeKomponentendialog("Tstdkompdlg"), nullptr);
}

// The loader opens the folder's libraries and lets them register; another
// file and a library without the entry are left out.
TEST_F(DialogtabelleTest, TheLoaderLetsTheDialogLibrariesOfItsFolderRegister) {
  fs::copy_file(QUEL_TESTDIALOGBIBLIOTHEK, pfad("testdialoge.so"));
  schreibe("kaputt.so", "keine Bibliothek");
  schreibe("liesmich.txt", "");
  TDialogbibliotheken bibliotheken;
  EXPECT_EQ(LadeDialogbibliotheken(bibliotheken, ordner.string()), 1);
  int32_t code = 0;
  EXPECT_TRUE(OeffneKomponentendialog("TTestDlg", komponente, code, nullptr));
  EXPECT_EQ(code, 1234);
  GibDialogbibliothekenFrei(bibliotheken);
  EXPECT_EQ(FindeKomponentendialog("TTestDlg"), nullptr);
  EXPECT_TRUE(bibliotheken.Handles.empty());

  EXPECT_EQ(LadeDialogbibliotheken(bibliotheken, pfad("fehlt")), 0);
}

}  // namespace
