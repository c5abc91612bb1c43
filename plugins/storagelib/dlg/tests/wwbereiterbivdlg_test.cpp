// The charging systems' dialogs on charging systems with their real places
// that an owner ran once (or never): flow and share through the mean flow of
// the run, the legionella page, the preheating thresholds, the panels of the
// places, the choice of another tank and the places' own dialogs.
#include "plugins/storagelib/dlg/wwbereiterbivdlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/tests/ladedialogattrappe.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/zeitedit.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/basis/dlg/komponentenauswahl.h"
#include "plugins/storagelib/dlg/speicherdialoge.h"
#include "plugins/storagelib/dlg/tests/dlgseiten.h"
#include "plugins/storagelib/dlg/tests/ladesystemdlgumgebung.h"
#include "plugins/storagelib/tests/wwbereiterumgebung.h"

namespace {

class WWBereiterBivDlgTest : public LadesystemDlgUmgebung {
 protected:
  WWBereiterBivDlgTest() : LadesystemDlgUmgebung(&BereiterFabrik) {}

  // The start of a run as an owning system makes it: 60 °C from 10 °C.
  void laufeEinmal(double tagesvolumen) {
    start.Tagesvolumen = tagesvolumen;
    start.TWarmSoll = 60;
    start.TKalt = 10;
    anlage->initrechne(true, &start);
  }
  TWWbereiterBivdata& p() { return static_cast<TWWbereiterBiv&>(*anlage).Parameter(); }

  TWWBereitungStart start;
};

TEST_F(WWBereiterBivDlgTest, EachClassOpensItsOwnDialog) {
  RegistriereSpeicherdialoge();
  const auto geoeffnet = [&](TAbstractKomp& k) {
    QString name;
    SetzeDialogOeffner([&](QDialog& d) {
      name = d.objectName();
      return static_cast<int>(DialogAbbruch);
    });
    int32_t code = -10;
    k.showdialog(code, nullptr);
    EXPECT_EQ(code, DialogAbbruch);
    return name.toStdString();
  };
  EXPECT_EQ(geoeffnet(neu<TWWbereiterBiv1>()), "TWWBereiterBiv1Dlg");
  EXPECT_EQ(geoeffnet(neu<TWWbereiterBiv2>()), "TWWBereiterBiv2Dlg");
  EXPECT_EQ(geoeffnet(neu<TWWbereiterBiv3>()), "TWWBereiterBiv3Dlg");
}

// At 0.2 m³ a day the mean flow is 8.333 l/h: a share of 210 % stands for
// 17.5 l/h, and 25 l/h for 300 %.
TEST_F(WWBereiterBivDlgTest, FlowAndShareFollowEachOtherThroughTheMeanFlowOfTheRun) {
  neu<TWWbereiterBiv3>();
  laufeEinmal(0.2);
  p().SVolumenstrom = 125;  // stored, but the specific secondary flow is shown
  p().PMinVol = 0.123;
  TWWBereiterBiv3Dlg dialog;
  zeige(dialog);
  EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.TSKomponenten);
  EXPECT_EQ(dialog.LaVolstrom->text().toStdString(), "8.3 l/h");
  EXPECT_EQ(kind<QLabel>(dialog, "LaVolstrom2")->text(), dialog.LaVolstrom->text());
  ASSERT_TRUE(dialog.rbpvolspez->isChecked());
  EXPECT_NEAR(wert(*dialog.npvolumenstrom), 17.5, 1e-9);
  EXPECT_NEAR(wert(*dialog.nsvolumenstrom), 17.5, 1e-9);
  EXPECT_FALSE(dialog.npvolumenstrom->isEnabled());
  EXPECT_FALSE(dialog.nsvolumenstrom->isEnabled());

  dialog.rbpvolfest->click();
  EXPECT_TRUE(dialog.npvolumenstrom->isEnabled());
  EXPECT_FALSE(dialog.Nprozspez->isEnabled());
  tippe(*dialog.npvolumenstrom, "25");
  EXPECT_NEAR(wert(*dialog.Nprozspez), 3.0, 1e-9);
  // The secondary share stays editable with the fixed flow here.
  dialog.rbsvolfest->click();
  EXPECT_TRUE(dialog.Nsprozspez->isEnabled());
  tippe(*dialog.Nsprozspez, "120");
  EXPECT_NEAR(wert(*dialog.nsvolumenstrom), 10.0, 1e-9);

  dialog.BtnOK->click();
  EXPECT_EQ(p().PSpezifisch, 0);
  EXPECT_NEAR(p().PVolumenstrom, 25.0, 1e-9);
  EXPECT_NEAR(p().PProzSpez, 3.0, 1e-9);
  EXPECT_EQ(p().SSpezifisch, 0);
  EXPECT_NEAR(p().SVolumenstrom, 10.0, 1e-9);
  EXPECT_NEAR(p().SProzSpez, 1.2, 1e-9);
  // The speed-controlled pump is not offered: its limits stay as stored.
  EXPECT_TRUE(dialog.Npminvol->isHidden() || dialog.GBMinMax->isHidden());
  EXPECT_TRUE(dialog.chdrehzahlgeregelt->isHidden());
  EXPECT_EQ(p().PMinVol, 0.123);
}

// Before any run the mean flow is 0: a fixed flow says nothing about the share.
TEST_F(WWBereiterBivDlgTest, WithoutAMeanFlowAFixedFlowLeavesTheShare) {
  neu<TWWbereiterBiv1>();
  p().PSpezifisch = 0;
  p().PVolumenstrom = 200;
  TWWBereiterBiv1Dlg dialog;
  zeige(dialog);
  EXPECT_NEAR(wert(*dialog.Nprozspez), 1.5, 1e-9);
  tippe(*dialog.npvolumenstrom, "300");
  EXPECT_NEAR(wert(*dialog.Nprozspez), 1.5, 1e-9);
  // Biv1 switches the secondary share with its radios.
  dialog.rbsvolfest->click();
  EXPECT_FALSE(dialog.Nsprozspez->isEnabled());
  dialog.rbsvolspez->click();
  EXPECT_TRUE(dialog.Nsprozspez->isEnabled());
  EXPECT_FALSE(dialog.nsvolumenstrom->isEnabled());
  dialog.BtnOK->click();
  EXPECT_NEAR(p().PVolumenstrom, 300, 1e-9);
  EXPECT_NEAR(p().PProzSpez, 1.5, 1e-9);
}

TEST_F(WWBereiterBivDlgTest, TheLegionellaPageShowsWithTheProtectionAndKeepsItsValues) {
  neu<TWWbereiterBiv3>();
  p().Legionellenschaltung = 1;
  const Tlegionellendata vorher = p().Legionellen;
  TWWBereiterBiv3Dlg dialog;
  zeige(dialog);
  EXPECT_TRUE(SeiteSichtbar(dialog, dialog.TSLegionellen));
  EXPECT_EQ(dialog.ZElegzeit->getMinuten(), 900);
  for (int tag = 0; tag < 7; ++tag) EXPECT_EQ(dialog.clblegtag->item(tag)->checkState(), Qt::Checked);
  EXPECT_TRUE(dialog.CBkeinlegfallsTerreicht->isHidden());

  dialog.cblegionellen->click();
  EXPECT_FALSE(SeiteSichtbar(dialog, dialog.TSLegionellen));
  dialog.BtnOK->click();
  EXPECT_EQ(p().Legionellenschaltung, 0);
  EXPECT_EQ(std::memcmp(&p().Legionellen, &vorher, sizeof vorher), 0);
}

// The durations are shown in hours and kept in whole seconds; the day list
// and the start time go into the record.
TEST_F(WWBereiterBivDlgTest, LegionellaSettingsAreTakenOverInWholeSeconds) {
  neu<TWWbereiterBiv1>();
  p().Legionellenschaltung = 1;
  TWWBereiterBiv1Dlg dialog;
  zeige(dialog);
  tippe(*dialog.NLegdauer, "1.23456");
  tippe(*dialog.Nlegmax, "0.5");
  dialog.ZElegzeit->setText("6:30");
  dialog.clblegtag->item(1)->setCheckState(Qt::Unchecked);
  dialog.clblegtag->item(6)->setCheckState(Qt::Unchecked);
  dialog.BtnOK->click();
  const Tlegionellendata& l = p().Legionellen;
  EXPECT_EQ(l.Haltezeit, 4444);
  EXPECT_EQ(l.MaxDauer, 1800);
  EXPECT_EQ(l.Startzeit, 390);
  const uint8_t tage[7] = {1, 0, 1, 1, 1, 1, 0};
  EXPECT_EQ(std::memcmp(l.Wochentage, tage, 7), 0);
}

TEST_F(WWBereiterBivDlgTest, PreheatingThresholdsAreCheckedOnLeavingAndOnTakingOver) {
  neu<TWWbereiterBiv2>();
  laufeEinmal(0.2);
  const std::string meldung = "Der Einschaltvolumenstrom muss groEsser sein als der Ausschaltvolumenstrom";
  TWWBereiterBiv2Dlg dialog;
  zeige(dialog);
  EXPECT_NEAR(wert(*dialog.Nvorwaerman), 0.08, 1e-12);
  EXPECT_EQ(dialog.Leinschaltvol->text().toStdString(), "( = 0.7 l/h )");
  EXPECT_TRUE(meldungen.Meldungen.empty());

  // Equal shares: leaving the edit complains, taking them over does not.
  tippe(*dialog.NVorwaermaus, "8");
  EXPECT_EQ(dialog.Lausschaltvol->text().toStdString(), "( = 0.7 l/h )");
  emit dialog.NVorwaermaus->editingFinished();
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen.back().Text, meldung);
  dialog.BtnOK->click();
  EXPECT_TRUE(dialog.isHidden());
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_NEAR(p().VorwaermungAus, 0.08, 1e-12);

  // The switch-off share above the switch-on share: both stored, and said.
  TWWBereiterBiv2Dlg zweiter;
  zeige(zweiter);
  tippe(*zweiter.Nvorwaerman, "5");
  zweiter.BtnOK->click();
  EXPECT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen.back().Text, meldung);
  EXPECT_NEAR(p().VorwaermungEin, 0.05, 1e-12);
  EXPECT_NEAR(p().VorwaermungAus, 0.08, 1e-12);
}

// The two-tank system's panels show its places by role; "AuswaEhlen" of the
// solar stage's panel offers tanks without internal exchangers and puts the
// chosen one into place 1.
TEST_F(WWBereiterBivDlgTest, TheSolarStagesPanelShowsAndReplacesPlaceOne) {
  TWWbereiterBiv3& biv3 = neu<TWWbereiterBiv3>();
  biv3.Platz(1)->getKennungPtr()->Hersteller = "Vorstufe";
  biv3.Platz(2)->getKennungPtr()->Hersteller = "Bereitschaft";
  biv3.Platz(3)->getKennungPtr()->Hersteller = "Kesselbau";
  // A library tank of another maker.
  const std::string ordner = Pfade().Komponentenpfad + UnterOrdner().WWSpeicherOrdner;
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "Solvent VS 300.kom";
  {
    Twwspeicherorvat tank;
    tank.init(true, "Vorstufe", nullptr, nullptr, 0, 0);
    tank.getKennungPtr()->Hersteller = "Solvent";
    tank.getKennungPtr()->Typ = "VS 300";
    SpeichereKomponentendatei(tank, datei);
  }

  TWWBereiterBiv3Dlg dialog;
  zeige(dialog);
  EXPECT_EQ(kind<QLabel>(dialog, "lhersteller2")->text().toStdString(), "Bereitschaft");
  EXPECT_EQ(kind<QLabel>(dialog, "lhersteller3")->text().toStdString(), "Kesselbau");
  EXPECT_EQ(kind<QLabel>(dialog, "lhersteller4")->text().toStdString(), "Vorstufe");

  // Cancelled: nothing changes.
  const TAbstractKomp* vorher = biv3.Platz(1);
  dialog.btnauswaehlen4->click();
  EXPECT_EQ(ladedialogAufruf.Filter, "WTU=0;WTO=0");
  EXPECT_EQ(ladedialogAufruf.Ordner, ordner);
  EXPECT_EQ(biv3.Platz(1), vorher);
  EXPECT_EQ(kind<QLabel>(dialog, "lhersteller4")->text().toStdString(), "Vorstufe");

  ladedialogAufruf.Antwort = datei;
  dialog.btnauswaehlen4->click();
  ASSERT_NE(biv3.Platz(1), vorher);
  EXPECT_EQ(biv3.Platz(1)->getKennungPtr()->Hersteller.str(), "Solvent");
  EXPECT_EQ(kind<QLabel>(dialog, "lhersteller4")->text().toStdString(), "Solvent");
  EXPECT_EQ(kind<QLabel>(dialog, "ltyp4")->text().toStdString(), "VS 300");
  EXPECT_EQ(biv3.Platz(2)->getKennungPtr()->Hersteller.str(), "Bereitschaft");
}

// Where each panel's "AuswaEhlen" looks: the exchanger in its folder, the
// tank in the hot-water tanks' with the filter its owner gave it.
TEST_F(WWBereiterBivDlgTest, ThePanelsAskTheLoadDialogInTheirFolders) {
  TWWbereiterBiv1& biv1 = neu<TWWbereiterBiv1>();
  const TAbstractKomp* wt = biv1.Waermetauscher();
  const TAbstractKomp* tank = biv1.Speicher();
  TWWBereiterBiv1Dlg dialog;
  zeige(dialog);
  struct Fall {
    QPushButton* Knopf;
    std::string Unterordner, Filter;
  };
  for (const Fall& f : {Fall{dialog.btnauswaehlen1, UnterOrdner().WaermetauscherOrdner, ""},
                        Fall{dialog.btnauswaehlen2, UnterOrdner().WWSpeicherOrdner, "WTU=0;WTO=0;"}}) {
    SCOPED_TRACE(f.Unterordner);
    ladedialogAufruf = {};
    f.Knopf->click();
    EXPECT_EQ(ladedialogAufruf.Ordner, Pfade().Komponentenpfad + f.Unterordner);
    EXPECT_EQ(ladedialogAufruf.Filter, f.Filter);
    EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  }
  EXPECT_EQ(biv1.Waermetauscher(), wt);
  EXPECT_EQ(biv1.Speicher(), tank);
}

// "Parameter" opens the place's own dialog and shows what it changed.
TEST_F(WWBereiterBivDlgTest, ParameterShowsThePlacesDialogAndRefreshesThePanel) {
  RegistriereSpeicherdialoge();
  TWWbereiterBiv3& biv3 = neu<TWWbereiterBiv3>();
  TWWBereiterBiv3Dlg dialog;
  zeige(dialog);
  std::vector<std::string> geoeffnet;
  SetzeDialogOeffner([&](QDialog& d) {
    geoeffnet.push_back(d.objectName().toStdString());
    return static_cast<int>(DialogAbbruch);
  });
  biv3.Kessel()->getKennungPtr()->Typ = "K 24";
  dialog.BtnParameter3->click();
  dialog.btnparameter4->click();
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"TDlgBrenner_mod", "TOrvatSpeicherDlg"}));
  EXPECT_EQ(kind<QLabel>(dialog, "ltyp3")->text().toStdString(), "K 24");
}

// The boiler comes from the product database: a chosen product replaces the
// boiler in its place; a cancelled choice keeps it.
TEST_F(WWBereiterBivDlgTest, TheBoilersPanelChoosesAProductFromTheDatabase) {
  RegistriereBasisdialoge();
  RegistriereSpeicherdialoge();
  TWWbereiterBiv3& biv3 = neu<TWWbereiterBiv3>();
  const TAbstractKomp* vorher = biv3.Kessel();
  TWWBereiterBiv3Dlg dialog;
  zeige(dialog);
  bool waehlen = false;
  SetzeDialogOeffner([&](QDialog& d) {
    auto* auswahl = dynamic_cast<TDlgComponentSelection*>(&d);
    if (auswahl == nullptr || !waehlen) return static_cast<int>(QDialog::Rejected);
    auswahl->PrepareDialog();
    auswahl->WaehleFirmenknoten("");
    auswahl->WaehleZeilen({0});
    auswahl->OnClickBtnOk();
    return auswahl->result();
  });
  dialog.btnauswaehlen3->click();
  EXPECT_EQ(biv3.Kessel(), vorher);
  waehlen = true;
  dialog.btnauswaehlen3->click();
  ASSERT_NE(biv3.Kessel(), vorher);
  const std::string typ = biv3.Kessel()->getKennungPtr()->Typ.str();
  EXPECT_FALSE(typ.empty());
  EXPECT_EQ(kind<QLabel>(dialog, "ltyp3")->text().toStdString(), typ);
  EXPECT_EQ(biv3.Platz(1)->getKennungPtr()->Klassenname.str(), "Twwspeicherorvat");
}

}  // namespace
