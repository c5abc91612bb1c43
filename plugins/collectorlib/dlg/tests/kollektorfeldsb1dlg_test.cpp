// The dialog of the collector field for several consumers on a field made as
// the module manager makes it and configured as a pool system would: the
// control page by the number of consumers, the priority panels, the shared
// connection editor, the flow conversions and the switching differences.
#include "plugins/collectorlib/dlg/kollektorfeldsb1dlg.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/nedit.h"
#include "plugins/collectorlib/dlg/kollektordialoge.h"
#include "plugins/collectorlib/dlg/tests/dialogumgebung.h"
#include "plugins/collectorlib/tests/kollektorfeldumgebung.h"
#include "plugins/solarbasis/tests/einheitenordner.h"

namespace {

using TKonfig = std::array<TAnbindungsKonfig, AnzahlAnbindungen>;

class KollektorfeldSB1DlgTest : public TestMitEinheiten {
 protected:
  void SetUp() override {
    TestMitEinheiten::SetUp();
    vorherigeFabrik = SetzeKomponentenFabrik(&FeldFabrik);
    feld = static_cast<TKollektorfelderSB1*>(FeldFabrik("", "TKollektorfelderSB1"));
    feld->init(true, "", nullptr, nullptr, 0, 0);
    feld->setzedefaultwerte(0, nullptr);
    RegistriereKollektordialoge();
  }
  void TearDown() override {
    TAbstractKomp* k = feld;
    GibKomponenteFrei(k);
    SetzeDialogOeffner({});
    EntferneKomponentendialoge();
    SetzeKomponentenFabrik(vorherigeFabrik);
    TestMitEinheiten::TearDown();
  }
  // The connections as a pool system configures them: the first ones
  // present, only the last with a heat exchanger.
  void konfiguriere(std::initializer_list<const char*> namen) {
    TKonfig k{};
    size_t i = 0;
    for (const char* name : namen) {
      k[i].Vorhanden = 1;
      k[i].Name = name;
      k[i].WTOption = i + 1 == namen.size() ? WTOptionMit : WTOptionOhne;
      ++i;
    }
    for (; i < AnzahlAnbindungen; ++i) k[i].WTOption = WTOptionOhne;
    TKollektorfeldSBKonfig konfig;
    konfig.Anbindungen = &k;
    feld->setparams(&konfig);
  }
  // A run on the stand-in loop's 10 m².
  void nachLauf() {
    ErsetzeDurchTestKreis(*feld, feld->Kollektorkreis());
    feld->initrechne(true, &flaeche);
  }
  template <typename Pruefe>
  int32_t zeige(const char* knopf, Pruefe pruefe) {
    return ZeigeKomponentendialog<TKollektorfeldSB1Dlg>(*feld, knopf, pruefe);
  }
  static bool tabSichtbar(TKollektorfeldSB1Dlg& d, QWidget* seite) {
    return d.PageControl1->isTabVisible(d.PageControl1->indexOf(seite));
  }

  TKomponentenFabrik vorherigeFabrik = nullptr;
  TKollektorfelderSB1* feld = nullptr;
  double flaeche = 0;
};

TEST_F(KollektorfeldSB1DlgTest, OneConsumerNeedsNoControlPage) {
  konfiguriere({"Schwimmbad"});
  nachLauf();
  zeige("BtnOK", [this](TKollektorfeldSB1Dlg& d) {
    EXPECT_FALSE(tabSichtbar(d, d.TSRegelung));
    EXPECT_TRUE(tabSichtbar(d, d.TSAnbindung[0]));
    EXPECT_FALSE(tabSichtbar(d, d.TSAnbindung[1]));
    EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TSAnbindung[0])), "Schwimmbad");
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TSKollektorkreis);
  });
  EXPECT_EQ(feld->Parameter().EnergetischeRegelung, 1);
  EXPECT_EQ(feld->Parameter().Prioritaetenregelung, 0);
}

// Panels move only within the present connections, and only a marked one.
TEST_F(KollektorfeldSB1DlgTest, MovesTheMarkedPriorityPanelWithinThePresentConnections) {
  konfiguriere({"WW-Speicher", "Pufferspeicher", "Schwimmbad"});
  nachLauf();
  zeige("BtnOK", [this](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSRegelung);
    EXPECT_TRUE(tabSichtbar(d, d.TSRegelung));
    EXPECT_TRUE(d.RBprioritaetenregelung->isChecked());
    EXPECT_TRUE(d.gbprioritaet->isVisible());
    EXPECT_TRUE(d.lPrioritaet[2]->isVisible());
    EXPECT_TRUE(d.Panel[2]->isVisible());
    EXPECT_EQ(d.Panel[0]->text(), "WW-Speicher");

    d.SpinButton1Up->click();
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "Bitte ein Panel markieren");
    d.Panel[2]->click();
    EXPECT_EQ(d.MarkiertesPanel(), d.Panel[2]);
    d.SpinButton1Down->click();  // tag 3 is the last
    d.Panel[0]->click();
    d.SpinButton1Up->click();  // tag 1 is the first
    for (int k = 0; k < 3; ++k) EXPECT_EQ(TParameterDlggross::Tag(*d.Panel[k]), k + 1);
    d.SpinButton1Down->click();  // the first consumer to second place
  });
  EXPECT_EQ(meldungen.Meldungen.size(), 1u);
  const TKollektorfeldSBParameter& p = feld->Parameter();
  EXPECT_EQ(p.Anbindung[0].Prioritaet, 2);
  EXPECT_EQ(p.Anbindung[1].Prioritaet, 1);
  EXPECT_EQ(p.Anbindung[2].Prioritaet, 3);
  EXPECT_EQ(p.Prioritaetenregelung, 1);

  // Two consumers: no third place.
  konfiguriere({"WW-Speicher", "Schwimmbad"});
  zeige("BtnOK", [](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSRegelung);
    EXPECT_FALSE(d.lPrioritaet[2]->isVisible());
    EXPECT_FALSE(d.Panel[2]->isVisible());
    d.rbenergetischeRegelung->click();
    EXPECT_FALSE(d.gbprioritaet->isVisible());
  });
  EXPECT_EQ(feld->Parameter().EnergetischeRegelung, 1);
  EXPECT_EQ(feld->Parameter().Prioritaetenregelung, 0);
}

// With the first and the third consumer only, each shows its own panel, and
// moving passes over the absent second one.
TEST_F(KollektorfeldSB1DlgTest, PanelsFollowTheirOwnConnection) {
  TKonfig k{};
  k[0].Vorhanden = k[2].Vorhanden = 1;
  k[0].Name = "WW-Speicher";
  k[2].Name = "Schwimmbad";
  TKollektorfeldSBKonfig konfig;
  konfig.Anbindungen = &k;
  feld->setparams(&konfig);
  zeige("BtnOK", [](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSRegelung);
    EXPECT_TRUE(d.Panel[0]->isVisible());
    EXPECT_FALSE(d.Panel[1]->isVisible());
    EXPECT_TRUE(d.Panel[2]->isVisible());
    EXPECT_EQ(d.Panel[2]->text(), "Schwimmbad");
    EXPECT_TRUE(d.lPrioritaet[1]->isVisible());
    EXPECT_FALSE(d.lPrioritaet[2]->isVisible());
    d.Panel[2]->click();
    d.SpinButton1Down->click();  // the last shown
    d.SpinButton1Up->click();    // past the second to the first place
    d.SpinButton1Up->click();    // the first
  });
  const TKollektorfeldSBParameter& p = feld->Parameter();
  EXPECT_EQ(p.Anbindung[0].Prioritaet, 3);
  EXPECT_EQ(p.Anbindung[1].Prioritaet, 2);
  EXPECT_EQ(p.Anbindung[2].Prioritaet, 1);
  EXPECT_TRUE(meldungen.Meldungen.empty());
}

// Each connection page shows the one editor with that connection's values;
// what is edited on a page is kept when another page is shown.
TEST_F(KollektorfeldSB1DlgTest, SharesOneEditorBetweenTheConnectionPages) {
  konfiguriere({"WW-Speicher", "Pufferspeicher", "Schwimmbad"});
  feld->Parameter().Anbindung[1].DTEin = 9.0;
  nachLauf();
  zeige("BtnOK", [](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSAnbindung[1]);
    EXPECT_EQ(d.Panel4->parentWidget(), d.TSAnbindung[1]);
    EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), 9.0);
    EXPECT_FALSE(d.GroupBox1->isVisible()) << "a direct connection";
    d.ndtaus1->SetWert(4.5);
    d.PageControl1->setCurrentWidget(d.TSAnbindung[2]);
    EXPECT_EQ(d.Panel4->parentWidget(), d.TSAnbindung[2]);
    EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), 8.0);
    EXPECT_TRUE(d.GroupBox1->isVisible());
    EXPECT_TRUE(d.GroupBox1->isEnabled()) << "the pool's own exchanger option counts";
    EXPECT_FALSE(d.nsminvol->isVisible());
    d.nsvolumenstrom->SetWert(30.0);
  });
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[1].DTAus, 4.5);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[2].SekVolumenstrom, 30.0);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[0].DTAus, 3.0);
}

// With the area of the last run the flow converts; before any run the
// choice goes back and the flow stays as stored.
TEST_F(KollektorfeldSB1DlgTest, ConvertsTheFlowOnlyWithACollectorArea) {
  konfiguriere({"WW-Speicher", "Pufferspeicher", "Schwimmbad"});
  zeige("BtnOK", [](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSAnbindung[0]);
    d.RB_spez1_fest->click();
    EXPECT_TRUE(d.RB_spez1_Kollektor->isChecked());
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
  });
  EXPECT_EQ(feld->Parameter().Anbindung[0].VolumenstromSpezifisch, 1);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[0].Volumenstrom, 40.0);

  nachLauf();
  zeige("BtnOK", [](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSAnbindung[0]);
    d.RB_spez1_fest->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 400.0);
    d.RB_spez1_Kollektor->click();
    EXPECT_DOUBLE_EQ(d.npvolumenstrom->GetWert(), 40.0);
    d.RB_spez1_fest->click();
    EXPECT_EQ(d.Panel4->parentWidget(), d.TSAnbindung[0]);
  });
  EXPECT_EQ(feld->Parameter().Anbindung[0].VolumenstromSpezifisch, 0);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[0].Volumenstrom, 400.0);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[1].Volumenstrom, 40.0);
}

TEST_F(KollektorfeldSB1DlgTest, KeepsTheSwitchingDifferencesApart) {
  konfiguriere({"WW-Speicher", "Schwimmbad"});
  zeige("BtnOK", [this](TKollektorfeldSB1Dlg& d) {
    d.PageControl1->setCurrentWidget(d.TSAnbindung[0]);
    d.ndtein->SetWert(1.0);
    d.ndteinExit(*d.ndtein);
    EXPECT_DOUBLE_EQ(d.ndtein->GetWert(), 2.0);
    ASSERT_FALSE(meldungen.Nachrichten.empty());
    EXPECT_EQ(meldungen.Nachrichten[0], "Minimum = 2");
    d.ndtein->SetWert(8.0);
    d.ndtaus1->SetWert(8.0);
    d.ndteinExit(*d.ndtein);
    EXPECT_DOUBLE_EQ(d.ndtaus1->GetWert(), 7.0);
    EXPECT_EQ(meldungen.Nachrichten.back(), "Ausschaltkriterium angepaSZt!");
  });
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[0].DTEin, 8.0);
  EXPECT_DOUBLE_EQ(feld->Parameter().Anbindung[0].DTAus, 7.0);
}

}  // namespace
