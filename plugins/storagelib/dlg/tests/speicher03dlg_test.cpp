// The general tank's dialog: its page rules on their own, and the dialog
// on a tank.
#include "plugins/storagelib/dlg/speicher03dlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/ui/advnedit.h"
#include "foundation/ui/dialogoeffner.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/tests/dlgumgebung.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/plantlib/dlg/betriebszeitendlg.h"
#include "plugins/storagelib/dlg/speicher03dlgregeln.h"
#include "plugins/storagelib/speicher03.h"

namespace {

// The views are worked out from plain data. For hot water, mode 2 shows the middle connection and
// the changeover sensor, mode 1 the switch sensors once MitFuehlern is set, and mode 3 no
// connections.
TEST(Speicher03DlgRegeln, DischargePagesByModeMarkerAndBypass) {
  TEntladedaten e{};
  e.Art = 2;
  TEntladeansicht a = WWEntladeansicht(e, false);
  EXPECT_TRUE(a.Mitte && a.Umschaltfuehler && a.Bypass && a.BypassDT && a.SchaltDT);
  EXPECT_FALSE(a.Lanze || a.Schaltfuehler);
  // Stays set for the rest of the test, so heating mode 4 below hides the switch sensors although
  // MitFuehlern is 1.
  e.MitFuehlern = 1;
  e.Art = 1;
  a = WWEntladeansicht(e, false);
  EXPECT_TRUE(a.Schaltfuehler);
  EXPECT_FALSE(a.Mitte || a.Umschaltfuehler || a.Fuehlergruppe);
  e.Art = 3;
  EXPECT_FALSE(WWEntladeansicht(e, false).Anschluesse);

  // Heating at the heater's return: no selector, flow, switch sensors or bypass.
  e.Art = 4;
  // After the data come the heater's mode, the marker and the tank's bypass option: here mode 2,
  // no marker, and the option present.
  a = HzgEntladeansicht(e, 2, false, true);
  EXPECT_FALSE(a.Auswahl || a.AuswahlAktiv || a.Vorlauf || a.Schaltfuehler || a.Bypass || a.BypassDT);
  EXPECT_TRUE(a.Fuehlergruppe);
  // Two returns: the switch differences only without a heater of mode 1 to 3.
  e.Art = 2;
  EXPECT_FALSE(HzgEntladeansicht(e, 2, false, true).Fuehlergruppe);
  EXPECT_TRUE(HzgEntladeansicht(e, 6, false, true).Fuehlergruppe);
  // Marker 8: the bypass difference in place of the switch differences, and
  // no bypass at all without the tank's option.
  a = HzgEntladeansicht(e, 2, true, true);
  EXPECT_TRUE(a.Bypass && a.BypassDT);
  EXPECT_FALSE(a.SchaltDT || a.BypassSchalter);
  EXPECT_FALSE(HzgEntladeansicht(e, 2, true, false).Bypass);

  EXPECT_TRUE(Nachheizansicht(3).UntereFuehler);
  EXPECT_FALSE(Nachheizansicht(2).UntereFuehler);
  EXPECT_FALSE(Nachheizansicht(2).EingeschraenkteZeiten);
  EXPECT_TRUE(Nachheizansicht(6).EingeschraenkteZeiten);
}

// A test starts with the tank as init() leaves it. p() goes through speicher on each call, so it
// still reaches the right parameters after a test has put another tank in its place.
class Speicher03DlgTest : public DlgUmgebung {
 protected:
  void SetUp() override {
    DlgUmgebung::SetUp();
    speicher = neuerSpeicher(nullptr);
    dialog = std::make_unique<TSpeicher03Dlg>();
  }
  // The dialog is bound to the tank and is released before it. Qualitaetsmodus outlives the test
  // and is cleared here, even if the test that sets it fails.
  void TearDown() override {
    dialog.reset();
    speicher.reset();
    Pfade().Qualitaetsmodus = false;
    DlgUmgebung::TearDown();
  }
  std::unique_ptr<TSpeicher03> neuerSpeicher(TAbstractKomp* owner) {
    auto s = std::make_unique<TSpeicher03>();
    s->init(true, "Pufferspeicher", &fenster, owner, 0, 0);
    return s;
  }
  // Builds a new dialog on each call, so that it takes up what the test has changed in the tank.
  // The old one is destroyed with its widgets: a page pointer taken from it must be read again.
  void zeigeDialog() {
    dialog = std::make_unique<TSpeicher03Dlg>();
    BindeDialog(*dialog, *speicher, 0);
    dialog->show();
  }
  bool seiteSichtbar(QWidget* seite) const { return SeiteSichtbar(*dialog, seite); }
  bool sichtbar(QWidget* seite, QWidget* w) const { return AufSeiteSichtbar(*dialog, seite, w); }
  TSpeicher03Parameter& p() { return speicher->Parameter(); }

  std::unique_ptr<TSpeicher03> speicher;
  std::unique_ptr<TSpeicher03Dlg> dialog;
};

// The four pages shown at first go when their feature bytes are 0. TSentPW is missing from the
// start, and TabSheet1 and TabSheet2 do not depend on these bytes.
TEST_F(Speicher03DlgTest, ThePagesFollowTheFeatureBytes) {
  zeigeDialog();
  for (QWidget* s : {dialog->TSSpeicherbeladung, dialog->TSNachheizung, dialog->TSentWW, dialog->TSEntHzg})
    EXPECT_TRUE(seiteSichtbar(s)) << s->objectName().toStdString();
  EXPECT_FALSE(seiteSichtbar(dialog->TSentPW));
  EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet1);

  TSpeicherdaten& sd = p().Speicherdaten;
  sd.MerkmalBeladung = sd.MerkmalNachheizung = sd.MerkmalEntladungWW = sd.MerkmalEntladungHzg = 0;
  zeigeDialog();
  for (QWidget* s :
       {dialog->TSSpeicherbeladung, dialog->TSNachheizung, dialog->TSentWW, dialog->TSEntHzg, dialog->TSentPW})
    EXPECT_FALSE(seiteSichtbar(s)) << s->objectName().toStdString();
  EXPECT_TRUE(seiteSichtbar(dialog->TabSheet1));
  EXPECT_TRUE(seiteSichtbar(dialog->TabSheet2));
}

// Mode 3 offers the connections without the exchanger group, mode 9 the lance in place of the
// connections.
TEST_F(Speicher03DlgTest, TheChargingPageByMode) {
  QWidget* seite = dialog->TSSpeicherbeladung;
  p().Beladung.Art = 3;
  zeigeDialog();
  seite = dialog->TSSpeicherbeladung;
  EXPECT_FALSE(sichtbar(seite, dialog->GBWTKollektorkreis));
  EXPECT_TRUE(sichtbar(seite, dialog->GBAnschluesseBeladung));
  EXPECT_FALSE(sichtbar(seite, dialog->PanBeloben2));

  p().Beladung.Art = 9;
  zeigeDialog();
  seite = dialog->TSSpeicherbeladung;
  EXPECT_TRUE(sichtbar(seite, dialog->PanLanze));
  EXPECT_TRUE(sichtbar(seite, dialog->Feld("AdvNhoeheLanze")));
  EXPECT_FALSE(sichtbar(seite, dialog->GBAnschluesseBeladung));
  EXPECT_FALSE(sichtbar(seite, dialog->Feld("AdvNHFschwellwert")));
  EXPECT_FALSE(dialog->RadioGroup1->isVisible());
  // kA per volume shows the specific value instead of the fixed one.
  dialog->kaWerte->button(1)->click();
  EXPECT_FALSE(dialog->Feld("AdvNKaFest")->isVisible());
  EXPECT_TRUE(dialog->Feld("AdvNkAspez")->isVisible());
  dialog->BtnOKClick();
  // The button's id is the stored value: id 1 becomes kAproVolumen 1 at OK.
  EXPECT_EQ(p().Beladung.WT.kAproVolumen, 1);
}

// OK keeps the diameter and derives the height from the ratio: 2.5 * 0.9 = 2.25. A new dialog on
// the same tank then shows 2.5 again.
TEST_F(Speicher03DlgTest, TheRatioSetsTheHeightAndIsShownAgain) {
  p().Speicherdaten.Durchmesser = 0.9;
  zeigeDialog();
  dialog->Feld("AdvNhdurchd")->Edit().setText("2.5");
  dialog->BtnOKClick();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(double{p().HdurchD}, 2.5);
  EXPECT_DOUBLE_EQ(p().Speicherdaten.Hoehe, 2.25);
  EXPECT_EQ(double{p().Speicherdaten.Durchmesser}, 0.9);
  zeigeDialog();
  EXPECT_EQ(dialog->Feld("AdvNhdurchd")->GetWert(), 2.5);
}

// Modes the selectors do not list stay at OK.
TEST_F(Speicher03DlgTest, UnlistedModesAreKept) {
  p().EntladungPW.Art = 2;
  p().Nachheizung.Art = 6;
  p().EntladungWW.Art = 3;
  zeigeDialog();
  // isHidden() asks whether the selector itself was hidden. isVisible() would also be false just
  // because its page is not shown, and would prove nothing here.
  EXPECT_TRUE(dialog->PW.Auswahl->isHidden());
  EXPECT_TRUE(sichtbar(dialog->TSNachheizung, dialog->TGNHAuswahl));
  EXPECT_FALSE(sichtbar(dialog->TSentWW, dialog->WW.Anschluesse));
  dialog->BtnOKClick();
  EXPECT_EQ(p().EntladungPW.Art, 2);
  EXPECT_EQ(p().Nachheizung.Art, 6);
  EXPECT_EQ(p().EntladungWW.Art, 3);

  // Listed modes are taken from their selectors.
  p().Nachheizung.Art = 1;
  p().EntladungWW.Art = 2;
  zeigeDialog();
  // The ids count from 0 and the modes from 1: button 2 is mode 3, and button 0 below is mode 1.
  // The hot water mode is in the tank right after the click, and its page changes with it.
  dialog->NHArten->button(2)->click();
  dialog->WW.Arten->button(0)->click();
  EXPECT_EQ(p().EntladungWW.Art, 1);
  EXPECT_FALSE(sichtbar(dialog->TSentWW, dialog->WW.Mitte));
  dialog->BtnOKClick();
  EXPECT_EQ(p().EntladungWW.Art, 1);
  EXPECT_EQ(p().Nachheizung.Art, 3);
}

// The type of the owner, not of the tank, brings the restriction: four pages go and three fields
// become read-only. Quality mode lifts it for a dialog shown afterwards.
TEST_F(Speicher03DlgTest, TheCORA19OwnerRestrictsTheDialogOutsideQualityMode) {
  TDlgTestKomp anlage;
  anlage.init(true, "Anlage", &fenster, nullptr, 0, 0);
  anlage.getKennungPtr()->Typ = "cor a19";
  speicher = neuerSpeicher(&anlage);
  zeigeDialog();
  for (QWidget* s : {dialog->TSSpeicherbeladung, dialog->TSNachheizung, dialog->TSentWW, dialog->TSEntHzg})
    EXPECT_FALSE(seiteSichtbar(s));
  for (const char* name : {"AdvNVolumenfest", "AdvNDaemmdicke", "AdvNDaemmlambda"})
    EXPECT_TRUE(dialog->Feld(name)->AAReadOnly()) << name;
  EXPECT_TRUE(sichtbar(dialog->TabSheet1, dialog->Feld("AdvNKollTAb")));

  Pfade().Qualitaetsmodus = true;
  zeigeDialog();
  EXPECT_TRUE(seiteSichtbar(dialog->TSSpeicherbeladung));
  EXPECT_FALSE(dialog->Feld("AdvNVolumenfest")->AAReadOnly());
}

// With the marker, the bypass difference takes the place of the switch differences. The bypass
// group is in view, but its check box is locked.
TEST_F(Speicher03DlgTest, MarkerEightShowsTheBypassDifferenceForHotWater) {
  QWidget* seite = nullptr;
  zeigeDialog();
  seite = dialog->TSentWW;
  EXPECT_TRUE(sichtbar(seite, dialog->Feld("AdvNentWWDeltaTein")));
  EXPECT_TRUE(dialog->chbWWBypass->isEnabled());

  speicher->getKennungPtr()->Markierung = Speicher03Messkennung;
  zeigeDialog();
  seite = dialog->TSentWW;
  EXPECT_TRUE(sichtbar(seite, dialog->Feld("AdvNbypassDTWW")));
  EXPECT_TRUE(sichtbar(seite, dialog->WW.Bypass));
  EXPECT_FALSE(dialog->chbWWBypass->isEnabled());
  for (const char* name : {"AdvNWWDTFPOFSO", "AdvNentWWDeltaTein", "AdvNEntWWDeltaTaus"})
    EXPECT_FALSE(sichtbar(seite, dialog->Feld(name))) << name;
}

TEST_F(Speicher03DlgTest, TheOperatingHoursAreEditedOnACopy) {
  p().Nachheizung.Art = 1;  // the mode whose page offers restricted hours
  p().Nachheizung.OhneBetriebszeiten = 0;
  // The opener captures this by reference, so setting it to Accepted further down changes the
  // answer of the opener already installed.
  int antwort = QDialog::Rejected;
  // Stands in for the modal run, which would wait for a user: it hands the dialog an empty
  // schedule and returns the answer. The previous opener is kept and put back at the end, because
  // the setting outlives this test.
  const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
    // The cast to a reference throws std::bad_cast if a different dialog is opened here.
    auto& zeiten = dynamic_cast<Tdlgbetriebszeiten&>(d);
    TTagesUhr::TWochenzeiten leer{};
    zeiten.setzeWerte(leer, false, false);
    return antwort;
  });
  zeigeDialog();
  EXPECT_TRUE(sichtbar(dialog->TSNachheizung, dialog->btnbetriebszeiten));
  dialog->btnbetriebszeiten->click();
  // Both clicks hand over the empty schedule, so entry 30, which is 1 in a new tank, tells whether
  // it was taken: still 1 after Cancel, 0 after OK.
  EXPECT_EQ(p().Nachheizung.Betriebsstunden[30], 1);  // Cancel keeps them
  antwort = QDialog::Accepted;
  dialog->btnbetriebszeiten->click();
  EXPECT_EQ(p().Nachheizung.Betriebsstunden[30], 0);
  EXPECT_EQ(p().Nachheizung.AlleTageGleich, 0);
  // Unticking the restriction hides the button.
  dialog->CBNHmitLZ->click();
  EXPECT_FALSE(dialog->btnbetriebszeiten->isVisible());
  SetzeDialogOeffner(vorher);
}

TEST_F(Speicher03DlgTest, OutOfRangeValuesKeepTheDialogOpen) {
  // Two values are too small and two too large. Each gets its own dialog, so the refusal is due to
  // the one field changed.
  for (const auto& [name, text] : {std::pair{"AdvNDaemmdicke", "0"}, std::pair{"AdvNVolumenfest", "0"},
                                   std::pair{"AdvNAnzahlspeicher", "21"}, std::pair{"AdvNHBelunten", "120"}}) {
    SCOPED_TRACE(name);
    zeigeDialog();
    dialog->Feld(name)->Edit().setText(text);
    // Emptied just before OK, so that a message found afterwards comes from the refusal.
    meldungen.Meldungen.clear();
    dialog->BtnOKClick();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(meldungen.Meldungen.empty());
    dialog->BtnAbbruchClick();
  }
}

TEST_F(Speicher03DlgTest, CancelLeavesTheTankAsItWasAndCheckModeConfirms) {
  const TSpeicher03Parameter vorher = p();
  const TKomponentenKennung kennung = *speicher->getKennungPtr();
  zeigeDialog();
  // A number, a text and a mode are changed, and the mode is in the tank at the click already.
  // getdata() brings over the rest, so Cancel has to restore the values and not just skip writing
  // them.
  dialog->Feld("AdvNhdurchd")->Edit().setText("3");
  dialog->eHersteller->setText("Anders");
  dialog->WW.Arten->button(0)->click();
  dialog->getdata();
  dialog->BtnAbbruchClick();
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
  EXPECT_EQ(std::memcmp(&kennung, speicher->getKennungPtr(), sizeof kennung), 0);

  int32_t code = TSpeicher03::PruefModus;
  std::string fehler;
  ZeigeSpeicher03Dlg(*speicher, code, &fehler);
  EXPECT_EQ(code % DialogParameterGeaendert, DialogOK);
  EXPECT_TRUE(fehler.empty());
  // No window of the dialog may be left open after the check.
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && w->objectName() == "TSpeicher03Dlg");
  // OK on an untouched dialog must leave the very bytes it found, so showing a value and reading
  // it back may not round it.
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
}

}  // namespace
