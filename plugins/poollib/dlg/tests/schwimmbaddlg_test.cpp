// The pool's dialog on a pool of the test owner (weather with February 8 °C
// and August 10 °C): the block kept byte for byte, the controls that follow
// the pool's kind, shape, cover and counting rule, the values computed on
// the page, and OK refusing an invalid season quietly.
#include "plugins/poollib/dlg/schwimmbaddlg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "foundation/tests/testordner.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/numedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/parameterdialog.h"
#include "plugins/poollib/dlg/pooldialoge.h"
#include "plugins/poollib/tests/beckenumgebung.h"

namespace {

class SchwimmbadDlgTest : public TestMitOrdner {
 protected:
  // The pool as a run leaves it: the weather handed over.
  void SetUp() override {
    TestMitOrdner::SetUp();
    umgebung.Becken.seturkompdata(DatenIdWetter, &umgebung.Wetter);
  }
  SchwimmbadParameter& p() { return umgebung.Becken.Parameter; }
  void zeige() {
    BindeDialog(dialog, umgebung.Becken, 0);
    dialog.show();
  }
  bool seiteSichtbar(QWidget* seite) { return dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(seite)); }
  // OK as the planner clicks it; true when the dialog closed.
  bool ok() {
    dialog.BtnOK->click();
    return !dialog.isVisible();
  }

  TBeckenumgebung umgebung;
  TSchwimmbadDlg dialog;
};

TEST_F(SchwimmbadDlgTest, TheTableOpensItAndTheModeReachesIt) {
  RegistrierePooldialoge();
  bool variation = false;
  QString name;
  const TDialogOeffner vorher = SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    variation = static_cast<TSchwimmbadDlg&>(d).Variationsmodus();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = -99;
  umgebung.Becken.showdialog(code, nullptr);
  SetzeDialogOeffner(vorher);
  EXPECT_EQ(name.toStdString(), "TSchwimmbadDlg");
  EXPECT_TRUE(variation);
  EXPECT_EQ(code, DialogAbbruch);
}

TEST_F(SchwimmbadDlgTest, ShowingAndTakingBackLeavesTheBlockByteForByte) {
  struct Fall {
    const char* name;
    void (*aendere)(SchwimmbadParameter&);
  };
  const Fall faelle[] = {
      {"defaults", [](SchwimmbadParameter&) {}},
      {"indoor, round, covered, typed temperatures",
       [](SchwimmbadParameter& q) {
         q.freibad = 0;
         q.beckenform = 1;
         q.flaeche = 47.123456;
         q.abdeckungsart = 6;
         q.spaltverlust = 7.77;
         q.alleTageGleich = 0;
         q.abdeckzeiten[3][12] = 1;
         q.kaltwasserAusKlima = q.erdreichAusKlima = 0;
         q.tKaltwasserFeb = 9.8765;
         q.tErdreichAug = 11.111;
         q.solarAnrechnung = 1;
         q.solarBisTemp = 27.25;
         q.phiHalle = 0.654321;
         q.nachheizungSichtbar = 0;
       }},
      {"free form, season across the new year",
       [](SchwimmbadParameter& q) {
         q.beckenform = 2;
         q.laenge = 12.3456;
         q.betriebsbeginn = minuteAm(274);
         q.betriebsende = minuteAm(120);
         q.mitNachheizung = 1;
         q.solarAnrechnung = 0;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    f.aendere(p());
    const SchwimmbadParameter vorher = p();
    TSchwimmbadDlg d;
    BindeDialog(d, umgebung.Becken, 0);
    d.show();  // its FormShow runs setdata and getdata
    d.getdata();
    EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
    d.BtnAbbruch->click();
  }
}

TEST_F(SchwimmbadDlgTest, AnIndoorPoolShowsTheHallAndLocksTheOutdoorGroup) {
  zeige();
  EXPECT_FALSE(seiteSichtbar(dialog.TSRaumklima));
  EXPECT_TRUE(dialog.cbFarbe->isEnabled());
  dialog.rbHallenbad->click();
  EXPECT_TRUE(seiteSichtbar(dialog.TSRaumklima));
  for (QComboBox* box : {dialog.cbFarbe, dialog.cbWindschutz, dialog.cbLage}) EXPECT_FALSE(box->isEnabled());
  ASSERT_TRUE(ok());
  EXPECT_EQ(int{p().freibad}, 0);
}

TEST_F(SchwimmbadDlgTest, ARectangleComputesItsAreaAndARoundPoolTakesTheAreaTyped) {
  zeige();
  EXPECT_FALSE(dialog.nEF->isEnabled());
  dialog.nEL->SetWert(12);
  dialog.nEbexit();
  EXPECT_DOUBLE_EQ(dialog.nEF->GetWert(), 36.0);

  dialog.rBRund->click();
  EXPECT_TRUE(dialog.nEF->isEnabled());
  EXPECT_TRUE(dialog.nEL->isHidden());
  EXPECT_TRUE(dialog.nEb->isHidden());
  dialog.nEF->SetWert(50);
  ASSERT_TRUE(ok());
  EXPECT_EQ(int32_t{p().beckenform}, 1);
  EXPECT_DOUBLE_EQ(double{p().laenge}, 12.0);
  EXPECT_DOUBLE_EQ(double{p().breite}, 3.0);
  EXPECT_DOUBLE_EQ(double{p().flaeche}, 50.0);
}

TEST_F(SchwimmbadDlgTest, ThirtyLitresABather) {
  zeige();
  dialog.neAnzahlBG->SetWert(20);
  dialog.btnBerechnen->click();
  ASSERT_TRUE(ok());
  EXPECT_DOUBLE_EQ(double{p().anzahlBadegaeste}, 20.0);
  EXPECT_NEAR(double{p().frischwasserProTag}, 0.6, 1e-12);
}

TEST_F(SchwimmbadDlgTest, FromTheClimateLocksBothMonthsAndShowsTheWeathersValuesAtOnce) {
  p().kaltwasserAusKlima = p().erdreichAusKlima = 0;
  p().tKaltwasserFeb = p().tErdreichFeb = 12;
  p().tKaltwasserAug = p().tErdreichAug = 14;
  zeige();
  struct Gruppe {
    QCheckBox* box;
    TNEdit* februar;
    TNEdit* august;
  };
  for (const Gruppe& g : {Gruppe{dialog.CBFWberechnen, dialog.NTKWFeb, dialog.NTKWAug},
                          Gruppe{dialog.CBErdreichBerechnen, dialog.NTErdreichfebruar, dialog.NTErdreichAugust}}) {
    SCOPED_TRACE(g.box->objectName().toStdString());
    EXPECT_TRUE(g.februar->isEnabled());
    EXPECT_DOUBLE_EQ(g.februar->GetWert(), 12.0);
    g.box->click();
    EXPECT_FALSE(g.februar->isEnabled());
    EXPECT_FALSE(g.august->isEnabled());
    EXPECT_DOUBLE_EQ(g.februar->GetWert(), 8.0);
    EXPECT_DOUBLE_EQ(g.august->GetWert(), 10.0);
  }
  // Cleared again, the edits open with the weather's values to start from.
  dialog.CBErdreichBerechnen->click();
  EXPECT_TRUE(dialog.NTErdreichfebruar->isEnabled());
  ASSERT_TRUE(ok());
  EXPECT_EQ(int{p().kaltwasserAusKlima}, 1);
  EXPECT_EQ(int{p().erdreichAusKlima}, 0);
  EXPECT_DOUBLE_EQ(double{p().tKaltwasserFeb}, 8.0);
  EXPECT_DOUBLE_EQ(double{p().tErdreichAug}, 10.0);
}

TEST_F(SchwimmbadDlgTest, APoolThatSawNoWeatherKeepsItsTemperatures) {
  TBeckenumgebung ohneWetter;
  SchwimmbadParameter& q = ohneWetter.Becken.Parameter;
  q.tKaltwasserFeb = 12;
  q.kaltwasserAusKlima = 0;
  BindeDialog(dialog, ohneWetter.Becken, 0);
  dialog.show();
  dialog.CBFWberechnen->click();
  EXPECT_FALSE(dialog.NTKWFeb->isEnabled());
  EXPECT_DOUBLE_EQ(dialog.NTKWFeb->GetWert(), 12.0);
  ASSERT_TRUE(ok());
  EXPECT_DOUBLE_EQ(double{q.tKaltwasserFeb}, 12.0);
}

TEST_F(SchwimmbadDlgTest, TheCoverBoxShowsItsPageAndStoresTheKind) {
  zeige();
  EXPECT_FALSE(seiteSichtbar(dialog.TSAbdeckung));
  dialog.cbAbdeckung->click();
  EXPECT_TRUE(seiteSichtbar(dialog.TSAbdeckung));
  dialog.cbAbdeckart->setCurrentIndex(2);
  dialog.neSpaltverlust->SetWert(0.9);
  dialog.CBallegleich->click();  // one schedule a weekday
  EXPECT_FALSE(dialog.UpDown1->isHidden());
  dialog.UpDown1->setValue(2);
  EXPECT_EQ(dialog.TagesUhr1->Wochentag(), 2);
  EXPECT_FALSE(dialog.Edit2->text().isEmpty());
  ASSERT_TRUE(ok());
  EXPECT_EQ(int32_t{p().abdeckungsart}, 3);
  EXPECT_NEAR(double{p().spaltverlust}, 10.0, 1e-9);
  EXPECT_EQ(int{p().alleTageGleich}, 0);

  TSchwimmbadDlg wieder;
  BindeDialog(wieder, umgebung.Becken, 0);
  wieder.show();
  EXPECT_TRUE(wieder.cbAbdeckung->isChecked());
  EXPECT_EQ(wieder.cbAbdeckart->currentIndex(), 2);
  wieder.cbAbdeckung->click();
  EXPECT_FALSE(wieder.PageControl1->isTabVisible(wieder.PageControl1->indexOf(wieder.TSAbdeckung)));
  wieder.BtnOK->click();
  EXPECT_EQ(int32_t{p().abdeckungsart}, 0);
}

TEST_F(SchwimmbadDlgTest, TheAuxiliaryHeatingShowsOnlyWhereTheSystemCanDeliverIt) {
  for (uint8_t sichtbar : {uint8_t{0}, uint8_t{1}}) {
    p().nachheizungSichtbar = sichtbar;
    TSchwimmbadDlg d;
    BindeDialog(d, umgebung.Becken, 0);
    d.show();
    EXPECT_EQ(!d.CBmitNachheizung->isHidden(), sichtbar != 0) << int{sichtbar};
    d.BtnAbbruch->click();
  }
}

TEST_F(SchwimmbadDlgTest, TheCountingTemperatureShowsOnlyForTheSecondChoice) {
  zeige();
  for (int wahl : {0, 1, 2}) {
    dialog.Anrechnung->button(wahl)->click();
    EXPECT_EQ(!dialog.GBSolarBis->isHidden(), wahl == 1) << wahl;
  }
  dialog.Anrechnung->button(1)->click();
  ASSERT_TRUE(ok());
  EXPECT_EQ(int{p().solarAnrechnung}, 1);
}

TEST_F(SchwimmbadDlgTest, AnInvalidSeasonDateKeepsTheDialogOpenWithoutAMessage) {
  const SchwimmbadParameter vorher = p();
  zeige();
  meldungen.Meldungen.clear();  // those of edits without a units table
  for (const char* text : {"31.02.", "abc", ""}) {
    SCOPED_TRACE(text);
    dialog.dBetriebende->setText(QString::fromLatin1(text));
    EXPECT_FALSE(ok());
  }
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_EQ(std::memcmp(&vorher, &p(), sizeof vorher), 0);
  // 1 January is a date like any other.
  dialog.dBetriebstart->setZeit(0);
  dialog.dBetriebende->setZeit(minuteAm(31));
  ASSERT_TRUE(ok());
  EXPECT_EQ(int32_t{p().betriebsbeginn}, 0);
  EXPECT_EQ(int32_t{p().betriebsende}, minuteAm(31));
}

}  // namespace
