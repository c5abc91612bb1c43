/*
 * Checks which languages the dialog offers, which one it preselects, how a click changes the
 * choice, and how the answer of a first start reaches the ini file. Each test first calls
 * katalogeFuer, which lays out catalogues in the test's folder and writes the table of language
 * names; the dialog then works from the bound domain and that table. Labels are found by their
 * object name, the language code.
 */
#include "foundation/ui/sprachdialog.h"

#include <QLabel>
#include <QTest>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/sprachen/sprachen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/tests/mo_datei.h"
#include "foundation/tests/testordner.h"
#include "foundation/ui/dialogoeffner.h"

namespace {

class SprachdialogTest : public TestMitOrdner {
 protected:
  // Catalogues of the program's domain for the given languages, and the
  // language names.
  void katalogeFuer(std::initializer_list<const char*> sprachen) {
    // An empty catalogue is enough for a language to be found.
    for (const char* sprache : sprachen) {
      std::filesystem::create_directories(ordner / "locale" / sprache / "LC_MESSAGES");
      schreibe(std::string("locale/") + sprache + "/LC_MESSAGES/quel.mo", MoDatei({}));
    }
    BindeTextDomain(ProgrammDomain, pfad("locale"));
    namen = schreibe("isocodes3.mo", MoDatei({{"deu", "Deutsch"}, {"en_us", "English (US)"}, {"fra", "Francais"}}));
  }
  // The domain is bound to a path in the test's folder, so the binding goes before the base class
  // tears down.
  void TearDown() override {
    LoeseTextDomains();
    TestMitOrdner::TearDown();
  }

  std::string namen;
};

TEST_F(SprachdialogTest, OffersTheKnownLanguagesAndPreselectsEnglish) {
  katalogeFuer({"deu", "spa", "en_us"});
  TDlg_Language dialog(nullptr, ProgrammDomain, namen);
  // spa has a catalogue but no entry in the names table, so it is not offered; fra is the reverse
  // case.
  EXPECT_EQ(dialog.Sprachliste, (std::vector<std::string>{"deu", "en_us"}));
  EXPECT_EQ(dialog.GewaehlteSprache(), "en_us");
  EXPECT_EQ(dialog.findChild<QLabel*>("spa"), nullptr);
  auto* deutsch = dialog.findChild<QLabel*>("deu");
  auto* englisch = dialog.findChild<QLabel*>("en_us");
  ASSERT_NE(deutsch, nullptr);
  ASSERT_NE(englisch, nullptr);
  EXPECT_EQ(deutsch->text().toStdString(), "Deutsch");
  EXPECT_TRUE(englisch->font().underline());
  EXPECT_TRUE(englisch->font().bold());
  EXPECT_FALSE(deutsch->font().underline());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Select program language");

  QTest::mouseClick(deutsch, Qt::LeftButton);
  EXPECT_EQ(dialog.GewaehlteSprache(), "deu");
  EXPECT_TRUE(deutsch->font().underline());
  EXPECT_FALSE(englisch->font().underline());
  EXPECT_GT(deutsch->font().pointSize(), englisch->font().pointSize());
}

TEST_F(SprachdialogTest, WithoutEnglishTheFirstLanguageIsSelected) {
  katalogeFuer({"fra", "deu"});
  TDlg_Language dialog(nullptr, ProgrammDomain, namen);
  EXPECT_EQ(dialog.GewaehlteSprache(), "deu");  // the languages come sorted by code
  // 0 means that nothing is chosen; the answer is then "eng", which is not in the list.
  dialog.Auswahl = 0;
  EXPECT_EQ(dialog.GewaehlteSprache(), "eng");
}

// The first start's choice opens the dialog through the one modal opener: a
// test answers it by clicking a language, and the choice is stored; a
// cancelled dialog stores nothing.
TEST_F(SprachdialogTest, TheInstalledChoiceOpensThroughTheModalOpener) {
  katalogeFuer({"deu", "en_us"});
  InstalliereSprachdialog();
  int geoeffnet = 0;
  int antwort = QDialog::Accepted;
  // antwort is captured by reference, so changing it later makes the same opener cancel.
  const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& dialog) {
    ++geoeffnet;
    QTest::mouseClick(dialog.findChild<QLabel*>("deu"), Qt::LeftButton);
    return antwort;
  });
  const std::string ini = pfad("programm.ini");
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", ProgrammDomain, namen, ""), "deu");
  EXPECT_EQ(IniLiesString(ini, "Languages", "Lang", ""), "deu");
  EXPECT_EQ(LeseOderWaehleSprache(ini, "Languages", "Lang", ProgrammDomain, namen, ""), "deu");
  EXPECT_EQ(geoeffnet, 1);  // stored: not asked again

  antwort = QDialog::Rejected;
  const std::string neu = pfad("neu.ini");
  EXPECT_EQ(LeseOderWaehleSprache(neu, "Languages", "Lang", ProgrammDomain, namen, ""), "");
  EXPECT_FALSE(std::filesystem::exists(neu));
  // The opener refers to locals of this test and must be gone before they are.
  SetzeDialogOeffner(vorher);
  SetzeSprachwahl(nullptr);
}

}  // namespace
