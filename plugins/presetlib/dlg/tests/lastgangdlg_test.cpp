// The load-profile editor on a profile of its own: normalising, pasting into
// a view, saving as a library file; and the example's profile opening it
// through the dialog library.
#include "plugins/presetlib/dlg/lastgangdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/presetlib/lastgang.h"

namespace {

// Read in binary mode, so that two files can be compared byte for byte. A file that cannot be
// opened gives an empty string.
std::string inhalt(const std::string& datei) {
  std::ifstream f(datei, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The fixture owns the profile component and creates the dialog unbound. A test calls zeige() to
// bind and show it, and can then change the profile behind the dialog's back through lastgang.
class LastgangDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    // Profiles are saved below the test's own folder. TearDown clears the path again, as it
    // belongs to the program-wide paths.
    Pfade().Profilpfad = pfad("profile/");
    ++Pfade().Urkompindex;
    lastgang = new TLastgang;
    lastgang->init(true, "Lastgang", &fenster, nullptr, 0, 0);
    lastgang->getKennungPtr()->Name = "Testprofil";
    dialog = std::make_unique<TLastgangDlg>();
  }
  void TearDown() override {
    // The dialog goes before the component that it is bound to.
    dialog.reset();
    TAbstractKomp* k = lastgang;
    GibKomponenteFrei(k);
    Pfade().Profilpfad.clear();
    DlgUmgebung::TearDown();
  }
  void zeige() {
    BindeDialog(*dialog, *lastgang, -10);
    dialog->show();
  }
  // A view into the component's own profile, not a copy: writing to it changes the profile at
  // once, but not the list that the dialog shows.
  std::span<double> woche() { return WerteDerAnsicht(lastgang->Profil(), TLastgangAnsicht::Woche, 0); }
  std::string ordner() const { return pfad("profile/Consumption/"); }

  TLastgang* lastgang = nullptr;
  std::unique_ptr<TLastgangDlg> dialog;
};

TEST_F(LastgangDlgTest, ShowsTheMondayRowAndNormalisesAViewOfZeros) {
  zeige();
  EXPECT_EQ(dialog->Ansicht(), TLastgangAnsicht::Tag);
  EXPECT_EQ(dialog->TabList1->count(), 24);
  // An entry of the list holds the time before the tab.
  EXPECT_EQ(dialog->TabList1->item(0)->text().section('\t', 0, 0).toStdString(), "00:00");
  // Showing stores the shown view normalised.
  EXPECT_DOUBLE_EQ(Skala(WerteDerAnsicht(lastgang->Profil(), TLastgangAnsicht::Tag, 0)), 100.0);

  // The days count from Monday as 0, so 5 is Saturday.
  dialog->RB_Tage[5]->click();
  ASSERT_EQ(dialog->Tagesart(), 5);
  // The default Saturday peaks at 100 already.
  const TLastgangProfil vorher = lastgang->Profil();
  dialog->Prozent100->click();
  // A view that already peaks at 100 must stay the same to the last bit, and so must the rest of
  // the profile.
  EXPECT_EQ(std::memcmp(&lastgang->Profil(), &vorher, sizeof vorher), 0);
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // 0.004 rounds to 0 at two decimals, so the view counts as empty. It is reported, the first hour
  // is set to 100 and the others become 0.004 * 100 = 0.4.
  for (double& w : WerteDerAnsicht(lastgang->Profil(), TLastgangAnsicht::Tag, 5)) w = 0.004;
  dialog->Prozent100->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Profil einen Wert"), std::string::npos);
  EXPECT_DOUBLE_EQ(lastgang->Profil().Stunde(5, 0), 100.0);
  EXPECT_NEAR(lastgang->Profil().Stunde(5, 23), 0.4, 1e-12);
  EXPECT_EQ(dialog->Listenwerte()[0], "100.00");
}

TEST_F(LastgangDlgTest, APasteKeepsWhatItSetBeforeALineThatIsNoNumber) {
  zeige();
  dialog->RB_Wochengang->click();
  ASSERT_EQ(dialog->Ansicht(), TLastgangAnsicht::Woche);
  // The values 50 to 56 all differ, so a place that is overwritten or shifted by the paste shows
  // up.
  for (size_t i = 0; i < 7; ++i) woche()[i] = 50.0 + static_cast<double>(i);
  const std::vector<double> vorher(woche().begin(), woche().end());

  // The weekly view takes 7 values. The 24 lines, which would suit a day, are refused before
  // anything is written.
  QString vierundzwanzig;
  for (int i = 0; i < 24; ++i) vierundzwanzig += "1\n";
  QApplication::clipboard()->setText(vierundzwanzig);
  dialog->BtnEinfuegen->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Falsches Format");
  EXPECT_EQ(std::vector<double>(woche().begin(), woche().end()), vorher);

  // Seven lines pass the count, and the third one stops the paste. 10 and 20 are kept, while the
  // valid numbers after the bad line are not used.
  QApplication::clipboard()->setText("10\n20\nkeine Zahl\n1\n2\n3\n4\n");
  dialog->BtnEinfuegen->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Falsches Format");
  std::vector<double> erwartet = vorher;
  erwartet[0] = 10.0;
  erwartet[1] = 20.0;
  EXPECT_EQ(std::vector<double>(woche().begin(), woche().end()), erwartet);
  // The list shows the values as they now are.
  EXPECT_EQ(dialog->Listenwerte()[0], "10.00");
  EXPECT_EQ(dialog->Listenwerte()[2], "52.00");

  // Copying gives the list as shown, one value per line with two decimals.
  dialog->Btnkopieren->click();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("10.00\n20.00\n52.00\n"));
}

TEST_F(LastgangDlgTest, SavingUnderAnExistingNameAsksAndNoWritesNothing) {
  zeige();
  std::filesystem::create_directories(ordner());
  // A slash cannot stand in a file name and becomes an underscore, so the name typed below leads
  // to this very file.
  schreibe(ordner() + "Mein_Profil.kom", "alt");
  dialog->Edit1->setText("Mein/Profil");
  // The answer is laid ready before the click, because the question is asked and answered while
  // the click runs.
  meldungen.Antworten = {mrNo};
  dialog->speicherhalvorn->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtConfirmation);
  EXPECT_NE(meldungen.Meldungen[0].Text.find("Mein/Profil"), std::string::npos);
  EXPECT_EQ(inhalt(ordner() + "Mein_Profil.kom"), "alt");

  // A month that differs from the default. Otherwise a file that lost the profile could still load
  // as an equal one.
  WerteDerAnsicht(lastgang->Profil(), TLastgangAnsicht::Jahr, 0)[3] = 42.0;
  meldungen.Antworten = {mrYes};
  dialog->speicherhalvorn->click();
  TKomponentenpuffer puffer;
  LiesKomponentendatei(ordner() + "Mein_Profil.kom", puffer);
  auto* geladen = new TLastgang;
  // The index is raised before a component is loaded, as SetUp does before init.
  ++Pfade().Urkompindex;
  geladen->laden(true, nullptr, puffer, nullptr);
  EXPECT_EQ(std::memcmp(&geladen->Profil(), &lastgang->Profil(), sizeof(TLastgangProfil)), 0);
  EXPECT_EQ(geladen->getKennungPtr()->Name.str(), "Mein/Profil");
  // Only the file name carries the underscore; the component's name keeps the slash.
  EXPECT_EQ(geladen->getKennungPtr()->Dateiname.str(), "Mein_Profil.kom");
  EXPECT_EQ(geladen->getKennungPtr()->Bibliotheksstatus, BibliotheksstatusAnwender);
  // Saving the loaded component again must give the same bytes, so nothing is lost or altered on
  // the way through the file.
  SpeichereKomponentendatei(*geladen, pfad("wieder.kom"));
  EXPECT_EQ(inhalt(pfad("wieder.kom")), inhalt(ordner() + "Mein_Profil.kom"));
  TAbstractKomp* k = geladen;
  GibKomponenteFrei(k);
}

// The number in the edit has to be valid before the view may change. When it is not, the dialog
// reports it, stays on the day view and checks the Monday button again.
TEST_F(LastgangDlgTest, AnInvalidValueKeepsTheView) {
  zeige();
  dialog->NEdit1->setText("abc");
  dialog->RB_Jahresgang->click();
  EXPECT_EQ(dialog->Ansicht(), TLastgangAnsicht::Tag);
  EXPECT_TRUE(dialog->RB_Tage[0]->isChecked());
  EXPECT_FALSE(meldungen.Meldungen.empty());
}

}  // namespace
