// The buffer tank's dialog: its rules on their own, and the dialog on a
// tank in a system.
#include "plugins/storagelib/dlg/pufferspeicherdlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/advnedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/dlg/pufferdlgregeln.h"
#include "plugins/storagelib/pufferspeicher.h"

namespace {

// The rules are called on plain numbers. For status 1 to 3 the threshold index is the mode less
// one, so 3 gives 2, and -1 means that no threshold is picked. The return diverter, asked for by
// the second argument, differs at status 2, where it answers -1 instead of 1.
TEST(PufferDlgRegeln, DiverterGroupsByMode) {
  struct Fall {
    int32_t status;
    bool an;
    int32_t modus;
    std::array<bool, 3> schwellen;
    int32_t index, indexRuecklauf;
  };
  const Fall faelle[] = {
      {0, false, 0, {false, false, false}, -1, -1},
      {1, true, 1, {true, false, false}, 0, 0},
      {2, true, 2, {false, true, false}, 1, -1},
      {3, true, 3, {false, false, true}, 2, 2},
      {7, false, 0, {true, true, true}, -1, -1},  // only a file holds it: nothing is changed
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.status);
    const TUmlenkgruppe g = PufferUmlenkgruppe(f.status);
    EXPECT_EQ(g.An, f.an);
    EXPECT_EQ(g.Modus, f.modus);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(g.SchwelleAktiv[i], f.schwellen[i]) << i;
    EXPECT_EQ(PufferSchwellenindex(f.status), f.index);
    EXPECT_EQ(PufferSchwellenindex(f.status, true), f.indexRuecklauf);
  }
  TPufferparameter p{};
  p.mitKesselbeladung = 1;
  // The parameter and the second argument must both be set; taking either away hides the boiler
  // side.
  EXPECT_TRUE(PufferKesselseiteSichtbar(p, true));
  EXPECT_FALSE(PufferKesselseiteSichtbar(p, false));
  p.mitKesselbeladung = 0;
  EXPECT_FALSE(PufferKesselseiteSichtbar(p, true));
  EXPECT_TRUE(PufferVerlusteEditierbar(3));
  EXPECT_FALSE(PufferVerlusteEditierbar(2));
}

// Holds a tank with default values and a dialog not yet bound to it. A test changes the tank first
// and then calls zeigeDialog(), so the dialog starts from the changed values.
class PufferDlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    Pfade().Komponentenpfad = pfad("bibliothek/");
    Pfade().Benutzerebene = 3;
    speicher = std::make_unique<TPufferSpeicher>();
    speicher->init(true, "Puffer", &fenster, nullptr, 0, 0);
    speicher->setzedefaultwerte(0, nullptr);
    speicher->mitNTKreis = true;
    dialog = std::make_unique<TPufferspeicherDlg>();
  }
  // The dialog is bound to the tank and therefore goes first. Pfade() outlives the test, so the
  // user level is put back to 2 for the tests that follow.
  void TearDown() override {
    dialog.reset();
    speicher.reset();
    Pfade().Benutzerebene = 2;
    DlgUmgebung::TearDown();
  }
  // Shows the dialog that is there and makes no new one. For a second look at a changed tank, a
  // test has to replace the dialog before it calls this again.
  void zeigeDialog() {
    BindeDialog(*dialog, *speicher, 0);
    dialog->show();
  }
  bool seiteSichtbar(QWidget* seite) const { return SeiteSichtbar(*dialog, seite); }
  bool sichtbar(QWidget* seite, QWidget* w) const { return AufSeiteSichtbar(*dialog, seite, w); }

  std::unique_ptr<TPufferSpeicher> speicher;
  std::unique_ptr<TPufferspeicherDlg> dialog;
};

// Two switches decide about the page: mitKessel from the tank's configuration, and the parameter
// mitKesselbeladung behind the check box.
TEST_F(PufferDlgTest, TheBoilerPageNeedsBoilerConnections) {
  TPufferKonfiguration k;
  k.mitKessel = 0;
  speicher->setparams(&k);
  zeigeDialog();
  EXPECT_FALSE(seiteSichtbar(dialog->TSKesselregelung));
  EXPECT_TRUE(seiteSichtbar(dialog->TabSheet3));
  EXPECT_TRUE(seiteSichtbar(dialog->TabSheet5));

  dialog = std::make_unique<TPufferspeicherDlg>();
  speicher->mitKessel = true;
  zeigeDialog();
  EXPECT_TRUE(seiteSichtbar(dialog->TSKesselregelung));
  dialog->cbMitkessel->click();  // the hidden switch of the block
  // The click is in the tank at once, without OK, so Cancel has more to do than close the dialog.
  EXPECT_EQ(speicher->Parameter().mitKesselbeladung, 0);
  EXPECT_FALSE(seiteSichtbar(dialog->TSKesselregelung));
}

// One boiler zone: the page shows the upper flow, the boiler return right
// below it, and the upper zone's sensors and differences only.
TEST_F(PufferDlgTest, OneBoilerZoneShowsTheUpperZoneAlone) {
  speicher->Parameter().StatusBUV = 0;
  zeigeDialog();
  QWidget* seite = dialog->TSKesselregelung;
  for (const char* name : {"NHBVL1", "NHVVLV1", "NHBRL", "NVBRL", "NHFHTein", "NHFHTaus", "NTHTein", "NTHTaus"})
    EXPECT_TRUE(sichtbar(seite, dialog->Feld(name))) << name;
  for (const char* name : {"NHBNTVL", "NVBNTVL", "nHFNTein", "NHFNTaus", "NTNTein", "NTNTaus"})
    EXPECT_FALSE(sichtbar(seite, dialog->Feld(name))) << name;
  const QRect vorlauf = dialog->Pan_anschl_Vorlauf->geometry();
  // QRect::bottom() is the last row inside the rectangle. A panel at 40 that is 30 high ends at
  // 69, so the next one starts at 70 and leaves no gap.
  EXPECT_EQ(dialog->Pan_anschl_Ruecklauf->geometry().top(), vorlauf.bottom() + 1);
  // NHBVL1 repeats the value of NHBHTVL and takes no input; TheEditsShowAndWriteTheirMembers types
  // 95 there and reads it here.
  EXPECT_FALSE(dialog->Feld("NHBVL1")->isEnabled());

  dialog = std::make_unique<TPufferspeicherDlg>();
  speicher->Parameter().StatusBUV = 2;
  zeigeDialog();
  EXPECT_TRUE(sichtbar(dialog->TSKesselregelung, dialog->Feld("NHBNTVL")));
  EXPECT_GT(dialog->Pan_anschl_Ruecklauf->geometry().top(), dialog->Pan_anschl_Vorlauf_Mitte->geometry().top());
}

TEST_F(PufferDlgTest, TheCollectorDiverterSwitchesModeThreeAndOff) {
  speicher->Parameter().StatusKUV = 0;
  // A threshold other than 0 tells a kept value from the zeros the fields show while the diverter
  // is off.
  speicher->Parameter().DTKUV = 4;
  zeigeDialog();
  QWidget* seite = dialog->TabSheet3;
  EXPECT_FALSE(sichtbar(seite, dialog->GroupBox4));
  dialog->cbStatKUV->click();
  EXPECT_EQ(speicher->Parameter().StatusKUV, 3);
  EXPECT_TRUE(sichtbar(seite, dialog->GroupBox4));
  // The list's type is written out because the widgets are of different classes, from which a bare
  // braced list could not deduce one. In Qt, isVisible() also needs the widget's tab page to be
  // the current one.
  for (QWidget* w : std::initializer_list<QWidget*>{dialog->rbSpeichTemp, dialog->Feld("NHFKUV"), dialog->Feld("NTKUV3")}) {
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  }
  EXPECT_TRUE(dialog->rbSpeichTemp->isChecked());
  EXPECT_EQ(dialog->Feld("NTKUV3")->GetWert(), 4);

  dialog->cbStatKUV->click();
  EXPECT_EQ(speicher->Parameter().StatusKUV, 0);
  EXPECT_FALSE(dialog->rbSpeichTemp->isEnabled());
  EXPECT_FALSE(dialog->Feld("NHFKUV")->isEnabled());
  for (const char* name : {"NTKUV1", "NTKUV2", "NTKUV3"}) EXPECT_EQ(dialog->Feld(name)->GetWert(), 0) << name;
  // getdata() reads the dialog back into the tank. NTKUV3 shows 0 by now, but that 0 must not
  // replace the stored 4, or the threshold would be lost when the diverter is switched on again.
  dialog->getdata();
  EXPECT_EQ(double{speicher->Parameter().DTKUV}, 4);  // mode 0 reads no threshold
}

TEST_F(PufferDlgTest, ClearingTheReturnDiverterHidesTheUpperReturn) {
  zeigeDialog();
  QWidget* seite = dialog->TabSheet5;
  EXPECT_TRUE(sichtbar(seite, dialog->Feld("NHRL")));
  EXPECT_TRUE(dialog->cbRLUV->isChecked());
  dialog->cbRLUV->click();
  EXPECT_EQ(speicher->Parameter().StatusRLUV, 0);
  EXPECT_FALSE(sichtbar(seite, dialog->Feld("NHRL")));
  EXPECT_FALSE(dialog->Feld("NVRL")->isVisible());
  EXPECT_FALSE(dialog->GroupBox13->isVisible());
  // Unlike NHFKUV of the collector diverter, this field stays enabled while its diverter is off.
  EXPECT_TRUE(dialog->Feld("NHFRLUV")->isEnabled());
  dialog->cbRLUV->click();
  EXPECT_EQ(speicher->Parameter().StatusRLUV, 3);
  EXPECT_TRUE(dialog->GroupBox13->isVisible());
}

TEST_F(PufferDlgTest, OutsideExpertModeNoLossIsEdited) {
  Pfade().Benutzerebene = 2;
  zeigeDialog();
  for (const char* name : {"NVKVLoben", "NVKVLunten", "NVKRL", "NVBNTVL", "NVBRL", "NHVVLV1", "NVBHTVL", "NVRL",
                           "NVRLunten"})
    EXPECT_FALSE(dialog->Feld(name)->isEnabled()) << name;
  EXPECT_TRUE(dialog->Feld("NHKVLoben")->isEnabled());

  dialog = std::make_unique<TPufferspeicherDlg>();
  Pfade().Benutzerebene = 3;
  zeigeDialog();
  EXPECT_TRUE(dialog->Feld("NVKVLoben")->isEnabled());
}

TEST_F(PufferDlgTest, TheEditsShowAndWriteTheirMembers) {
  speicher->Parameter().Volumenfest = 800;
  // This flag picks the member behind NHKVLunten: when it is false, the field shows and writes
  // HKVLunten2 and leaves HKVLunten alone.
  speicher->mitNTKreis = false;
  speicher->Parameter().HKVLunten2 = 0.3;
  zeigeDialog();
  EXPECT_EQ(dialog->Feld("NVolumen")->Edit().text().toStdString(), "800");  // litres in the default table
  EXPECT_EQ(dialog->Feld("NHKVLunten")->GetWert(), 0.3);
  // The text is in per cent and the member is a fraction: 35 typed here arrives as 0.35, and the
  // 95 below as 0.95.
  dialog->Feld("NHKVLunten")->Edit().setText("35");
  dialog->Feld("NHBHTVL")->Edit().setText("95");
  EXPECT_EQ(dialog->Feld("NHBVL1")->Edit().text().toStdString(), "95");
  dialog->BtnOKClick();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_DOUBLE_EQ(speicher->Parameter().HKVLunten2, 0.35);
  EXPECT_DOUBLE_EQ(speicher->Parameter().HKVLunten, 0.4);  // the member of the other set-up stays
  EXPECT_DOUBLE_EQ(speicher->Parameter().HBHTVL, 0.95);
  EXPECT_EQ(double{speicher->Parameter().Volumenfest}, 800);
}

// The tank's sizing refuses a volume of 0, and so does the dialog: the
// rules of both come from one table.
TEST_F(PufferDlgTest, AVolumeOfZeroIsRefusedAsTheRunRefusesIt) {
  speicher->Parameter().Volumenfest = 800;
  zeigeDialog();
  dialog->Feld("NVolumen")->Edit().setText("0");
  meldungen.Meldungen.clear();
  dialog->BtnOKClick();
  EXPECT_TRUE(dialog->isVisible());
  ASSERT_FALSE(meldungen.Meldungen.empty());
  EXPECT_NE(meldungen.Meldungen.back().Text.find("0 ist als Eingabe nicht zulaEssig!"), std::string::npos)
      << meldungen.Meldungen.back().Text;
  EXPECT_EQ(double{speicher->Parameter().Volumenfest}, 800);
}

TEST_F(PufferDlgTest, TheSaveButtonUpdatesWhileManufacturerAndTypeAreAsShown) {
  speicher->getKennungPtr()->Hersteller = "Sol";
  speicher->getKennungPtr()->Typ = "P 500";
  zeigeDialog();
  dialog->setzeAktualisieren(true);
  dialog->Hersteller->setFocus();
  // The key events act like a user's typing: x makes the text differ from the one shown, Backspace
  // restores it, and the button goes back to updating.
  QTest::keyClick(dialog->Hersteller, Qt::Key_X);
  EXPECT_FALSE(dialog->Aktualisieren());
  QTest::keyClick(dialog->Hersteller, Qt::Key_Backspace);
  EXPECT_TRUE(dialog->Aktualisieren());
  dialog->Hersteller->selectAll();
  // Case counts: "sol" is not the "Sol" that was shown.
  QTest::keyClicks(dialog->Hersteller, "sol");
  EXPECT_FALSE(dialog->Aktualisieren());
}

TEST_F(PufferDlgTest, CancelLeavesTheTankAsItWasAndCheckModeConfirms) {
  speicher->getKennungPtr()->Hersteller = "Sol";
  const TPufferparameter vorher = speicher->Parameter();
  const TKomponentenKennung kennung = *speicher->getKennungPtr();
  zeigeDialog();
  dialog->cbStatKUV->click();
  dialog->Hersteller->setText("Anders");
  // Brings the edits into the tank before Cancel, so the comparison proves that the old values are
  // restored and not merely that nothing was written.
  dialog->getdata();
  dialog->BtnAbbruchClick();
  EXPECT_EQ(std::memcmp(&vorher, &speicher->Parameter(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kennung, speicher->getKennungPtr(), sizeof kennung), 0);

  int32_t code = TPufferSpeicher::PruefModus;
  std::string fehler;
  ZeigePufferspeicherDlg(*speicher, code, &fehler);
  // A mark for changed parameters may be added to the answer; the remainder takes it off and
  // leaves the answer itself.
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_TRUE(fehler.empty());
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == "TPufferspeicherDlg");
  // Untouched, OK changes no byte.
  EXPECT_EQ(std::memcmp(&vorher, &speicher->Parameter(), sizeof vorher), 0);
}

}  // namespace
