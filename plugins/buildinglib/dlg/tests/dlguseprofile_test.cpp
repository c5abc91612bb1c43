// The use-profile dialog driven offscreen on a set-temperature profile: its
// texts, typed and pasted values, the chart's axis, loading, the save rules
// for write-protected profiles, the result codes and the developer buttons.
#include "plugins/buildinglib/dlg/dlguseprofile.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "plugins/buildinglib/dlg/dlgassignment.h"
#include "plugins/buildinglib/dlg/tests/profildlgtest.h"

namespace fs = std::filesystem;

namespace {

// Maps week type, weekday and hour to the flat index into Werte: the hour runs fastest, then the
// day, then the week type. With 7 days and 24 hours, Wert(2, 0, 7) is (2 * 7 + 0) * 24 + 7 = 343.
constexpr int Wert(int typ, int tag, int stunde) { return (typ * ProfilWochentage + tag) * ProfilStunden + stunde; }

// Each test edits profil first and then calls zeige, which hands it to a fresh dialog; later
// changes to profil need another zeige.
class DlgProfilTest : public ProfilDlgTest {
 protected:
  // The base must run first: it creates the profile folder and installs the answering file dialog.
  void SetUp() override {
    ProfilDlgTest::SetUp();
    profil.Beschreibbar = 1;
    std::strcpy(profil.Name, "Buero");
    profil.Art = static_cast<uint8_t>(TProfilart::Solltemperatur);
    // Every day gets the same ramp, 20 at hour 0 to 31.5 at hour 23, so an expected value follows
    // from the hour alone: hour 1 holds 20.5.
    for (int i = 0; i < ProfilWochentypen * ProfilWochentage * ProfilStunden; ++i) profil.Werte[i] = 20 + i % 24 * 0.5;
    for (int d = 0; d < KalenderTage; ++d) profil.Kalender[d] = d < 10 ? 0 : 2;  // first day in use: week B
  }
  // The dialog on the profile, shown as ZeigeModal shows it.
  void zeige(const TNutzungsprofil& p) {
    // Replacing the pointer destroys the dialog of an earlier call, so a second zeige starts
    // without its edits or result code.
    dialog = std::make_unique<TDlgProfil>();
    dialog->setzeNutzungsprofil(p);
    dialog->show();
  }
  // Row 0 is the header, so hour h sits in row h + 1: zelle(4) is hour 3. Column 0 holds the hour
  // labels.
  QTableWidgetItem* zelle(int zeile) const { return dialog->ASG_Day->item(zeile, 1); }
  // Reads the profile the dialog hands out, not the cell text, so a test sees what an entry was
  // turned into.
  double gespeichert(int typ, int tag, int stunde) const {
    return dialog->holeNutzungsprofil().Werte[Wert(typ, tag, stunde)];
  }

  TNutzungsprofil profil{};
  std::unique_ptr<TDlgProfil> dialog;
};

TEST_F(DlgProfilTest, ZeigtArtEinheitUndDieWerteDerErstenGenutztenWoche) {
  // 33 lies above the ramp's highest value of 31.5, which makes it the bar that sets the axis, at
  // 36.3.
  profil.Werte[Wert(2, 0, 7)] = 33;
  zeige(profil);
  EXPECT_EQ(dialog->windowTitle().toStdString(), "Nutzungsprofil: Solltemperatur");
  EXPECT_EQ(dialog->E_Bezeichner->text().toStdString(), "Buero (Solltemperatur)");
  // The first ten calendar days are 0, no use, so the first used day decides and the dialog opens
  // on week type 2, not 0.
  EXPECT_EQ(dialog->Wochentyp(), 2);
  EXPECT_EQ(dialog->Wochentag(), 0);
  EXPECT_EQ(dialog->ASG_Day->rowCount(), 25);
  EXPECT_EQ(dialog->ASG_Day->columnCount(), 2);
  // The literal is split before the C because C is a hex digit and would otherwise become part of
  // the \xB0 escape.
  EXPECT_EQ(dialog->ASG_Day->item(0, 1)->text().toStdString(), "Werte in \n\xC2\xB0" "C");
  EXPECT_EQ(dialog->ASG_Day->item(8, 0)->text().toStdString(), "7");
  EXPECT_EQ(zelle(8)->text().toDouble(), 33);
  EXPECT_FALSE(dialog->ASG_Day->item(8, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(dialog->ASG_Day->item(0, 1)->flags() & Qt::ItemIsEditable);
  EXPECT_TRUE(zelle(8)->flags() & Qt::ItemIsEditable);
  // The axis reaches 1.1 times the largest bar.
  EXPECT_DOUBLE_EQ(dialog->Achsenmaximum(), 1.1 * 33);
}

TEST_F(DlgProfilTest, EinGetippterWertWirdAufDenBereichBegrenztKeineZahlIstNull) {
  zeige(profil);
  struct Fall {
    const char* text;
    double wert;
  };
  // 120 is cut to the upper limit 80, -5 is raised to 0 and text that is no number counts as 0; a
  // value within the range is kept as typed.
  for (const Fall& f : {Fall{"120", 80}, Fall{"x", 0}, Fall{"-5", 0}, Fall{"21.5", 21.5}}) {
    zelle(4)->setText(f.text);
    EXPECT_EQ(gespeichert(2, 0, 3), f.wert) << f.text;
  }
  EXPECT_TRUE(dialog->Geaendert());
  EXPECT_EQ(dialog->E_Bezeichner->text().toStdString(), "Buero (Solltemperatur)*");
  EXPECT_TRUE(dialog->Btn_SaveProfile->isEnabled());
}

TEST_F(DlgProfilTest, TagKopierenUndEinfuegenUebertragenEinenTagEinfuegenUeberStunde23WirdAbgelehnt) {
  profil.Werte[Wert(2, 0, 5)] = 30;
  zeige(profil);
  dialog->TagKopieren();
  // The copy was taken from weekday 0. Switching to weekday 3 and selecting row 1, hour 0, makes
  // the paste cover the day from its first hour.
  dialog->Wochentage[3]->setChecked(true);
  dialog->ASG_Day->setCurrentCell(1, 1);
  dialog->BtnEinfuegen->click();
  EXPECT_EQ(gespeichert(2, 3, 5), 30);
  EXPECT_TRUE(dialog->Geaendert());

  const double vorher = gespeichert(2, 3, 23);
  // Two lines starting in row 24, hour 23, would need an hour 24. The paste is refused as a whole,
  // so not even the first value lands; one row higher they fill hours 22 and 23.
  QApplication::clipboard()->setText("40\n41");
  dialog->ASG_Day->setCurrentCell(24, 1);
  EXPECT_FALSE(dialog->Einfuegen());
  EXPECT_EQ(gespeichert(2, 3, 23), vorher);
  dialog->ASG_Day->setCurrentCell(23, 1);
  EXPECT_TRUE(dialog->Einfuegen());
  EXPECT_EQ(gespeichert(2, 3, 22), 40);
  EXPECT_EQ(gespeichert(2, 3, 23), 41);
}

TEST_F(DlgProfilTest, LadenBehaeltDenKalenderDesDialogs) {
  TNutzungsprofil datei = profil;
  std::strcpy(datei.Name, "Anders");
  datei.Werte[Wert(2, 0, 0)] = 50;
  // Sets every day to 3, a value profil's calendar does not contain, so a calendar taken over from
  // the file would show in the comparison below.
  std::memset(datei.Kalender, 3, sizeof datei.Kalender);
  SchreibeProfildatei(imProfilordner("Anders.upt"), datei);
  schreibe("komponenten/Building/leer.upt", "");
  TNutzungsprofil lueftung = datei;
  lueftung.Art = static_cast<uint8_t>(TProfilart::Lueftung);
  SchreibeProfildatei(imProfilordner("Lueftung.upt"), lueftung);
  zeige(profil);

  // A file without a profile, or with one of another kind, is refused.
  const struct {
    const char* datei;
    std::string meldung;
  } abgelehnt[] = {
      {"leer.upt", "Kein Profil gefunden in dieser Datei!"},
      {"Lueftung.upt",
       "Die Datei " + imProfilordner("Lueftung.upt") + " enthaElt ein Profil der Art 2 statt 0"},
  };
  for (const auto& f : abgelehnt) {
    // One click takes one name from the queue, so it is refilled before every load.
    dateien = {imProfilordner(f.datei)};
    dialog->Btn_LoadProfile->click();
    EXPECT_EQ(letzteMeldung(), f.meldung);
    EXPECT_STREQ(dialog->holeNutzungsprofil().Name, "Buero");
  }
  dateien = {imProfilordner("Anders.upt")};
  dialog->Btn_LoadProfile->click();
  const TNutzungsprofil geladen = dialog->holeNutzungsprofil();
  EXPECT_STREQ(geladen.Name, "Anders");
  EXPECT_EQ(geladen.Werte[Wert(2, 0, 0)], 50);
  EXPECT_EQ(std::memcmp(geladen.Kalender, profil.Kalender, sizeof profil.Kalender), 0);
  // The load alone counts as a change to keep: OK ends with 6, as after a saved edit, and not with
  // 1, as after a discarded one.
  dialog->HB_OK->click();
  EXPECT_EQ(dialog->result(), 6);
}

TEST_F(DlgProfilTest, EinSchreibgeschuetztesProfilLaesstSichNurUnterNeuemNamenSpeichern) {
  profil.Beschreibbar = 0;
  SchreibeProfildatei(imProfilordner("Buero.upt"), profil);
  zeige(profil);
  zelle(2)->setText("25");
  EXPECT_FALSE(dialog->Btn_SaveProfile->isEnabled());

  // "OK" with Yes saves under a new name: the stored profile refuses, then the new file.
  meldungen.Antworten = {mrYes};
  // One name for each file dialog, in order. They carry no extension, while the files are read
  // back as .upt.
  dateien = {imProfilordner("Buero"), imProfilordner("Kopie")};
  dialog->HB_OK->click();
  // Message 0 comes before the refusal, hence at(1). rfind from position 0 tests the beginning
  // only, as more text may follow.
  EXPECT_EQ(meldungen.Meldungen.at(1).Text.rfind("Dieses Profil ist schreibgeschuEtzt!", 0), 0u) << letzteMeldung();
  EXPECT_EQ(LeseProfildatei(imProfilordner("Buero.upt"))->Werte[Wert(2, 0, 1)], profil.Werte[Wert(2, 0, 1)]);
  const std::optional<TNutzungsprofil> kopie = LeseProfildatei(imProfilordner("Kopie.upt"));
  ASSERT_TRUE(kopie);
  // The copy does not inherit the protection, and it takes its name from the chosen file.
  EXPECT_EQ(kopie->Beschreibbar, 1);
  EXPECT_STREQ(kopie->Name, "Kopie");
  EXPECT_EQ(kopie->Werte[Wert(2, 0, 1)], 25);
  EXPECT_EQ(dialog->result(), 6);
}

TEST_F(DlgProfilTest, OkMitNeinStelltDasGespeicherteProfilWiederHer) {
  SchreibeProfildatei(imProfilordner("Buero.upt"), profil);
  zeige(profil);
  zelle(2)->setText("25");
  meldungen.Antworten = {mrNo};
  dialog->HB_OK->click();
  EXPECT_EQ(dialog->result(), 1);
  // The typed 25 is gone and hour 1 is back at 20.5.
  EXPECT_EQ(gespeichert(2, 0, 1), profil.Werte[Wert(2, 0, 1)]);

  // Editing the year use makes it yes.
  zeige(profil);
  // The fixture's opener casts to QFileDialog, which the year-use dialog is not, so it is replaced
  // here. TearDown puts the earlier opener back.
  SetzeDialogOeffner([](QDialog& d) {
    static_cast<TDlgAsmnt&>(d).done(mrOk);
    return static_cast<int>(mrOk);
  });
  dialog->HTMLButton1->click();
  dialog->HB_OK->click();
  EXPECT_EQ(dialog->result(), 6);
}

TEST_F(DlgProfilTest, SpeichernSchreibtDasProfilEinFehlschlagBehaeltDieAenderung) {
  zeige(profil);
  zelle(2)->setText("25");
  // Without its folder the file cannot be written, which forces the save to fail.
  fs::remove_all(Gebaeudeprofilordner());
  dialog->Btn_SaveProfile->click();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
  EXPECT_NE(letzteMeldung().find("Buero.upt"), std::string::npos) << letzteMeldung();
  EXPECT_TRUE(dialog->Geaendert());
  EXPECT_TRUE(dialog->Btn_SaveProfile->isEnabled());

  // With the folder back, the same click succeeds without retyping, as the failed save kept the
  // edit.
  fs::create_directories(Gebaeudeprofilordner());
  dialog->Btn_SaveProfile->click();
  EXPECT_FALSE(dialog->Geaendert());
  EXPECT_FALSE(dialog->Btn_SaveProfile->isEnabled());
  EXPECT_EQ(LeseProfildatei(imProfilordner("Buero.upt"))->Werte[Wert(2, 0, 1)], 25);
}

TEST_F(DlgProfilTest, DieEntwicklerknoepfeGibtEsNurImQualitaetsmodus) {
  zeige(profil);
  EXPECT_FALSE(dialog->BtnSaveReadOnly->isVisible());
  EXPECT_FALSE(dialog->BtnSpeichernNutzung->isVisible());
  // Set before the next zeige, so that the new dialog is built in this mode; TearDown resets it.
  Pfade().Qualitaetsmodus = true;
  zeige(profil);
  EXPECT_TRUE(dialog->BtnSaveReadOnly->isVisible());
  EXPECT_TRUE(dialog->BtnSpeichernNutzung->isVisible());
  // The year use goes to a file named after the profile, made safe.
  std::strcpy(profil.Name, "a/b");
  // The slash would otherwise name a subfolder; it becomes an underscore. The queue of file names
  // is empty, so the name can only come from the profile.
  zeige(profil);
  dialog->BtnSpeichernNutzung->click();
  EXPECT_EQ(fs::file_size(imProfilordner("a_b.upa")), 365u);
}

}  // namespace
