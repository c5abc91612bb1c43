// The dialog of the charging system with space heating on a component with
// its real places and a test heating circuit: the panels by role, both
// flows against the largest hourly flow, the exchanger's nominal flow taken
// over, the reduced legionella page; and the component's picture on Qt.
#include "plugins/storagelib/dlg/wwbereitunghzgdlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qtzeichenflaeche.h"
#include "foundation/ui/zeitedit.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/storagelib/dlg/speicherdialoge.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/dlg/tests/ladesystemdlgumgebung.h"
#include "plugins/storagelib/tests/wwbereitunghzgumgebung.h"

namespace {

// Keeps one start record for the tests' runs and reads the parameters through `anlage`, so a
// component must have been made with neu() before laufeEinmal() or p() is used.
class WWBereitungHzgDlgTest : public LadesystemDlgUmgebung {
 protected:
  WWBereitungHzgDlgTest() : LadesystemDlgUmgebung(&HzgFabrik) {}

  // The name hides the base's template neu(), so the base has to be named in the call.
  TwwbereiterundHzg& neu() { return LadesystemDlgUmgebung::neu<TwwbereiterundHzg>(); }
  // A run's start with the largest hourly flow [m³/h].
  void laufeEinmal(double vMaxStunde) {
    start.Tagesvolumen = 0.2;
    start.TWarmSoll = 60;
    start.TKalt = 10;
    start.VMaxStunde = vMaxStunde;
    start.HzLast = 10000;
    anlage->initrechne(true, &start);
  }
  TWWbereiterBivdata& p() { return static_cast<TwwbereiterundHzg&>(*anlage).Parameter(); }

  TWWBereitungHzgStart start;
};

TEST_F(WWBereitungHzgDlgTest, ItOpensThroughTheTableAndShowsThePlacesByRole) {
  RegistriereSpeicherdialoge();
  TwwbereiterundHzg& b = neu();
  QString name;
  // The opener stands in for the modal run: it notes the name of the dialog that the table made
  // and answers with cancel, so showdialog() returns without waiting for a user.
  SetzeDialogOeffner([&](QDialog& d) {
    name = d.objectName();
    return static_cast<int>(DialogAbbruch);
  });
  int32_t code = -10;
  b.showdialog(code, nullptr);
  EXPECT_EQ(name.toStdString(), "TWWBereitungHzgDlg");

  // The makers are numbered by place, the labels by panel. Place 1 must appear in lhersteller4 and
  // place 2 in lhersteller2, so a panel bound to the place of its own number fails here.
  const char* hersteller[] = {"Entladung", "Vorstufe", "Bereitschaft", "Kesselbau"};
  for (size_t i = 0; i < 4; ++i) b.Platz(i)->getKennungPtr()->Hersteller = hersteller[i];
  TWWBereitungHzgDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.gbLaden1->title().toStdString(), "Pufferentladestation");
  EXPECT_EQ(dialog.gbLaden2->title().toStdString(), "WW-Bereitschaftsspeicher");
  EXPECT_EQ(dialog.gbwwsp2->title().toStdString(), "Solar beheizter VorwaErmspeicher");
  struct Fall {
    const char* label;
    const char* text;
  };
  for (const Fall& f : {Fall{"lhersteller1", "Entladung"}, Fall{"lhersteller2", "Bereitschaft"},
                        Fall{"lhersteller3", "Kesselbau"}, Fall{"lhersteller4", "Vorstufe"}}) {
    auto* label = dialog.findChild<QLabel*>(f.label);
    ASSERT_NE(label, nullptr) << f.label;
    EXPECT_EQ(label->text().toStdString(), f.text) << f.label;
  }
  EXPECT_EQ(dialog.rbpvolspez->text().toStdString(), "aus max. std. Volumenstrom");
  EXPECT_EQ(dialog.rbsvolspez->text().toStdString(), "aus max. std. Volumenstrom");

  // The solar stage's library choice filters by the tank's own display name.
  const TAbstractKomp* vorstufe = b.Platz(1);
  dialog.btnauswaehlen4->click();
  EXPECT_NE(ladedialogAufruf.Filter, "WTU=0;WTO=0");
  dialog.btnauswaehlen1->click();
  EXPECT_EQ(ladedialogAufruf.Filter, "");
  EXPECT_EQ(b.Platz(1), vorstufe);
}

TEST_F(WWBereitungHzgDlgTest, WithoutARunTheReferenceIsAHundredThousandLitres) {
  neu();
  TWWBereitungHzgDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.Referenz(), 100000.0);
  // Without a run the flow of 600 l/h is held against 100000 l/h, which gives a share of 0.006, or
  // 0.6 %.
  EXPECT_NEAR(wert(*dialog.Nprozspez), 600.0 / 100000, 1e-12);
  EXPECT_NEAR(wert(*dialog.Nsprozspez), 600.0 / 100000, 1e-12);
  EXPECT_EQ(dialog.LaVolstrom->text(), dialog.Lavolstroms->text());
  EXPECT_NE(dialog.LaVolstrom->text().toStdString().find(" l/h"), std::string::npos);
}

// 0.05 m³/h: the reference is 50 l/h.
TEST_F(WWBereitungHzgDlgTest, BothPairsFollowTheReference) {
  neu();
  // Secondary flow by share, primary flow left fixed, so one dialog shows both directions: share
  // to flow and flow to share.
  p().SSpezifisch = 1;
  p().SProzSpez = 3.0;
  laufeEinmal(0.05);
  TWWBereitungHzgDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.Referenz(), 50.0);
  EXPECT_EQ(dialog.Lavolstroms->objectName().toStdString(), "Lavolstroms");
  // The specific secondary flow shows the share of the reference.
  EXPECT_NEAR(wert(*dialog.nsvolumenstrom), 150.0, 1e-9);
  // The primary flow is fixed at 600 l/h, so here the share is the computed side: 600 / 50 = 12.
  EXPECT_NEAR(wert(*dialog.Nprozspez), 12.0, 1e-9);

  dialog.rbsvolfest->click();
  tippe(*dialog.nsvolumenstrom, "100");
  EXPECT_NEAR(wert(*dialog.Nsprozspez), 2.0, 1e-9);
  // Shares are typed in percent while wert() returns the plain factor: 150 stands for 1.5, and 1.5
  // x 50 gives 75 l/h.
  tippe(*dialog.Nsprozspez, "150");
  EXPECT_NEAR(wert(*dialog.nsvolumenstrom), 75.0, 1e-9);
  tippe(*dialog.npvolumenstrom, "25");
  EXPECT_NEAR(wert(*dialog.Nprozspez), 0.5, 1e-9);
  dialog.BtnOK->click();
  // OK stores both halves of the pair, whichever was typed last: 75 l/h with 1.5 and 25 l/h with
  // 0.5.
  EXPECT_EQ(p().SSpezifisch, 0);
  EXPECT_NEAR(p().SVolumenstrom, 75.0, 1e-9);
  EXPECT_NEAR(p().SProzSpez, 1.5, 1e-9);
  EXPECT_NEAR(p().PVolumenstrom, 25.0, 1e-9);
  EXPECT_NEAR(p().PProzSpez, 0.5, 1e-9);
}

// Opening and confirming keeps specific flows as they are: the shown flow
// is the share of the reference, never a share of the mean flow.
TEST_F(WWBereitungHzgDlgTest, OpenAndOKKeepsSpecificFlows) {
  struct Fall {
    double vMaxStunde;  // 0: no run yet
    double referenz;
  };
  for (const Fall& f : {Fall{0, 100000.0}, Fall{0.05, 50.0}}) {
    neu();
    p().PSpezifisch = p().SSpezifisch = 1;
    p().PProzSpez = p().SProzSpez = 2.1;
    if (f.vMaxStunde > 0) laufeEinmal(f.vMaxStunde);
    // These are the flows the dialog itself works out, 2.1 x 50 = 105 l/h after the run and 210000
    // l/h without one, so a confirmation has nothing to change.
    p().PVolumenstrom = p().SVolumenstrom = 2.1 * f.referenz;
    TWWBereitungHzgDlg dialog;
    zeige(dialog);
    dialog.BtnOK->click();
    EXPECT_EQ(p().PSpezifisch, 1) << f.vMaxStunde;
    EXPECT_NEAR(p().PProzSpez, 2.1, 1e-12) << f.vMaxStunde;
    EXPECT_NEAR(p().PVolumenstrom, 2.1 * f.referenz, 1e-9) << f.vMaxStunde;
    EXPECT_NEAR(p().SProzSpez, 2.1, 1e-12) << f.vMaxStunde;
    EXPECT_NEAR(p().SVolumenstrom, 2.1 * f.referenz, 1e-9) << f.vMaxStunde;
  }
}

TEST_F(WWBereitungHzgDlgTest, ANewExchangerWithANominalFlowFixesBothFlows) {
  TwwbereiterundHzg& b = neu();
  p().PSpezifisch = p().SSpezifisch = 1;
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().WaermetauscherOrdner;
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "Station.kom";
  {
    // The exchanger exists in this block just long enough to be written to its file; the dialog
    // has to read it back from there.
    TexternerWT wt;
    wt.init(true, "Station", nullptr, nullptr, 0, 0);
    wt.setzedefaultwerte(0, nullptr);
    wt.Parameter.Spezifisch = 0;
    // 606 rather than the 600 l/h of the other tests, so a flow that was merely left alone can't
    // pass.
    wt.Parameter.Nennvolumenstrom = 606;
    SpeichereKomponentendatei(wt, datei);
  }
  TWWBereitungHzgDlg dialog;
  zeige(dialog);
  ASSERT_TRUE(dialog.rbpvolspez->isChecked());
  ladedialogAufruf.Antwort = datei;
  dialog.btnauswaehlen1->click();
  ASSERT_EQ(b.Waermetauscher()->getKennungPtr()->Name.str(), "Station");
  EXPECT_TRUE(dialog.rbpvolfest->isChecked());
  EXPECT_TRUE(dialog.rbsvolfest->isChecked());
  EXPECT_NEAR(wert(*dialog.npvolumenstrom), 606, 1e-9);
  EXPECT_NEAR(wert(*dialog.nsvolumenstrom), 606, 1e-9);
  EXPECT_TRUE(dialog.npvolumenstrom->isEnabled());
}

TEST_F(WWBereitungHzgDlgTest, TheLegionellaPageOffersOnlyTemperatureStartAndLongestDuration) {
  neu();
  p().Legionellenschaltung = 1;
  TWWBereitungHzgDlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.findChild<QWidget*>("TSLegionellen"), dialog.TSLegionellen);
  ASSERT_TRUE(SeiteSichtbar(dialog, dialog.TSLegionellen));
  // isHidden() tells whether the control itself was hidden; isVisible() would also be false for a
  // page that isn't in front.
  EXPECT_FALSE(dialog.Nlegtemp->isHidden());
  EXPECT_FALSE(dialog.ZElegzeit->isHidden());
  EXPECT_FALSE(dialog.Nlegmax->isHidden());
  EXPECT_TRUE(dialog.clblegtag->isHidden());
  EXPECT_TRUE(dialog.NLegdauer->isHidden());
  EXPECT_TRUE(dialog.CBkeinlegfallsTerreicht->isHidden());
  for (QLabel* label : dialog.TSLegionellen->findChildren<QLabel*>()) {
    if (label->text() == "an den folgenden Tagen") {
      EXPECT_TRUE(label->isHidden());
    }
  }
  EXPECT_EQ(dialog.ZElegzeit->getMinuten(), 120);
}

// The picture: 300 x 165, the valve group of the heating branches only
// when the circuit has branches.
TEST_F(WWBereitungHzgDlgTest, ThePictureDrawsTheValveGroupForHeatingBranches) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  struct Fall {
    uint8_t ht, nt;
    bool ventil;
  };
  // Filled by the first case, the one without branches, so that case has to stay at the head of
  // the list.
  QImage ohne;
  for (const Fall& f : {Fall{0, 0, false}, Fall{1, 0, true}, Fall{0, 1, true}, Fall{1, 1, true}}) {
    TwwbereiterundHzg& b = neu();
    auto& hk = static_cast<THeizkreisAttrappe&>(*b.Heizkreis());
    hk.HT = f.ht;
    hk.NT = f.nt;
    laufeEinmal(0.05);
    TPunkt ecke{};
    b.initpaint({0, 0}, ecke, false);
    ASSERT_NE(b.getBild(), nullptr);
    // A common pixel format makes the comparison one of colours, and the image held by value
    // outlives the component it was drawn for.
    const QImage bild = static_cast<TQtBild*>(b.getBild())->Bild().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild.width(), 300);
    EXPECT_EQ(bild.height(), 165);
    if (!f.ventil) {
      ohne = bild;
      continue;
    }
    // HT and NT are printed as numbers; as uint8_t they would come out as characters.
    EXPECT_NE(bild, ohne) << int{f.ht} << int{f.nt};
  }
  // The registered backend is a local of this test; left in place, the pointer would dangle once
  // the test returns.
  SetzeZeichenBackend(nullptr);
}

}  // namespace
