// The dialog of a solar circuit made through the module manager in the
// bundled example's system and opened through its showdialog, as the
// windowed program opens it.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "foundation/ui/nedit.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/basis/parameterdialog.h"
#include "foundation/anlagen/vorgabesatz.h"
#include "plugins/collectorlib/dlg/frnetzaufruf.h"
#include "plugins/collectorlib/dlg/solarkreisdlg.h"
#include "plugins/collectorlib/dlg/waermenetzdlg.h"
#include "plugins/collectorlib/kollkreis.h"
#include "plugins/collectorlib/solarkreis.h"

namespace {

// The example's window that also counts the requests to draw the scheme anew.
class TZeichnendesFenster : public TTestFenster {
 public:
  void ZeichneAnlageNeu() override { ++Neuzeichnungen; }
  int Neuzeichnungen = 0;
};

class SolarkreisDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    TAbstractKomp* k = ErzeugeKomponente("Solarkreis", "TSolarkreis");
    ASSERT_NE(k, nullptr);
    k->init(true, "", &zeichnendesFenster, anlage.get(), 0, 0);
    kreis.reset(k);
  }
  void TearDown() override {
    kreis.reset();
    BeispielUmgebung::TearDown();
  }
  TSolarkreis& sk() { return dynamic_cast<TSolarkreis&>(*kreis); }
  void behalteKreise(int32_t anzahl) {
    for (int32_t index = 5; index >= anzahl; --index) sk().KollektorkreisEntfernen(index);
  }
  template <typename Pruefe>
  int32_t zeige(Pruefe pruefe) {
    return zeigeDialog<TSolarkreisDlg>(*kreis, "BtnOK", pruefe);
  }
  static std::vector<bool> seiten(TSolarkreisDlg& d) {
    std::vector<bool> s;
    for (int i = 0; i < d.PageControl1->count(); ++i) s.push_back(d.PageControl1->isTabVisible(i));
    return s;
  }

  TZeichnendesFenster zeichnendesFenster;
  TKomponentenPlatz kreis;
};

// Without the network no page shows; with the exchanger only its own.
TEST_F(SolarkreisDlgTest, SeitenNachWaermetauscher) {
  zeige([](TSolarkreisDlg& d) {
    EXPECT_EQ(seiten(d), std::vector<bool>(static_cast<size_t>(d.PageControl1->count()), false));
    EXPECT_EQ(d.ListBoxKollektorkreise->count(), 6);
    EXPECT_EQ(d.ListBoxKollektorkreise->currentRow(), 0);
    EXPECT_TRUE(d.BtnAbbruch->isHidden());
  });
  sk().WaermetauscherAnlegen();
  zeige([](TSolarkreisDlg& d) {
    for (int i = 0; i < d.PageControl1->count(); ++i)
      EXPECT_EQ(d.PageControl1->isTabVisible(i), d.PageControl1->widget(i) == d.TSSKAnbindung) << i;
    EXPECT_FALSE(d.lhersteller1->text().isEmpty());
    EXPECT_TRUE(d.lkennwerte1->isHidden());
  });
}

// The last listed loop cannot be removed; a seventh is not added, and
// nobody is told.
TEST_F(SolarkreisDlgTest, EntfernenUndHinzufuegenAnDenGrenzen) {
  zeige([this](TSolarkreisDlg& d) {
    d.ButtonKollkreisHinzu->click();
    EXPECT_EQ(d.ListBoxKollektorkreise->count(), 6);
    d.ListBoxKollektorkreise->setCurrentRow(2);
    d.BtnKollektorkreisloeschen->click();
    EXPECT_EQ(sk().Kreis(3), nullptr);
    for (int i = 0; i < 6; ++i) d.BtnKollektorkreisloeschen->click();
    EXPECT_EQ(d.ListBoxKollektorkreise->count(), 1);
    EXPECT_EQ(sk().AnzahlKreise(), 1);
    d.ButtonKollkreisHinzu->click();
    EXPECT_EQ(d.ListBoxKollektorkreise->count(), 2);
    EXPECT_EQ(d.ListBoxKollektorkreise->currentItem()->text().toStdString(), "Kollektorkreis (KK 1)");
  });
  EXPECT_TRUE(meldungen.Meldungen.empty());
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

// 40 l/h fixed are 4 l/(h m²) on 10 m² and 40 l/h again; without any
// collector area the number stays.
TEST_F(SolarkreisDlgTest, SekundaerstromFestOderProFlaeche) {
  behalteKreise(1);
  auto& kollkreis = dynamic_cast<TKollkreis&>(*sk().Kreis(1)->Kollektorkreis());
  kollkreis.Parameter().Anzahl = 1.0;
  kollkreis.Parameter().Anzahl = 10.0 / kollkreis.Bezugsflaeche();
  ASSERT_NEAR(sk().Bezugsflaeche(), 10.0, 1e-12);
  sk().WaermetauscherAnlegen();
  sk().Parameter().SekVolumenstrom = 40.0;
  sk().Parameter().SekVolumenstromSpezifisch = 0;
  zeige([](TSolarkreisDlg& d) {
    d.rgfestspez2_Kollektor->click();
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 4.0, 1e-9);
    d.rgfestspez2_Kollektor->click();  // no change of the choice
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 4.0, 1e-9);
    d.rgfestspez2_fest->click();
    EXPECT_NEAR(d.nsvolumenstrom->GetWert(), 40.0, 1e-9);
  });
  EXPECT_NEAR(sk().Parameter().SekVolumenstrom, 40.0, 1e-9);
  EXPECT_EQ(sk().Parameter().SekVolumenstromSpezifisch, 0);
  EXPECT_EQ(WandleSekundaerstrom(40.0, true, 0.0), 40.0);
}

// OK without any change still reports changed parameters and asks the
// window to draw the scheme anew.
TEST_F(SolarkreisDlgTest, JedesOKMeldetAenderungUndZeichnetNeu) {
  const uint8_t vorher = sk().Parameter().Aenderung;
  const int32_t code = zeige([](TSolarkreisDlg&) {});
  EXPECT_GE(code, DialogParameterGeaendert);
  EXPECT_NE(sk().Parameter().Aenderung, vorher);
  EXPECT_EQ(zeichnendesFenster.Neuzeichnungen, 1);
}

// Under a local-heating owner the circuit keeps its network: the loops'
// page shows it in the frame, and the frame shows the network's new totals
// after its dialog.
class TNahwaermeOwner : public TStdKompNonUI {
 public:
  TNahwaermeOwner() { Kennung.Klassenname = KlasseNetzbetrieb; }
};

class SolarkreisNetzDlgTest : public SolarkreisDlgTest {
 protected:
  void SetUp() override {
    SolarkreisDlgTest::SetUp();
    TAbstractKomp* k = ErzeugeKomponente("Solarkreis", "TSolarkreis");
    ASSERT_NE(k, nullptr);
    k->init(true, "", &zeichnendesFenster, &owner, 0, 0);
    kreis.reset(k);
    netz = sk().Netz();
    ASSERT_NE(netz, nullptr);
    Vorgabesatz vorlage{};
    netz->setzedefaultwerte(4, &vorlage);
  }

  TNahwaermeOwner owner;
  Twaermenetz* netz = nullptr;
};

TEST_F(SolarkreisNetzDlgTest, NetzbetriebZeigtDasNetzImRahmen) {
  zeige([&](TSolarkreisDlg& d) {
    EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TSKollektorkreis)));
    ASSERT_FALSE(d.FrNetzaufruf1->isHidden());
    EXPECT_EQ(d.FrNetzaufruf1->LabelLaenge->text().toStdString(), "146.00 m");
    EXPECT_EQ(d.FrNetzaufruf1->LabelVerl->text().toStdString(), netz->VerlustText());
    netz->Parameter().Vorlauf[0].Laenge = 100.0;
    d.FrNetzaufruf1->ButtonSolarnetz->click();
    EXPECT_EQ(d.FrNetzaufruf1->LabelLaenge->text().toStdString(), "173.00 m");
  });
  EXPECT_EQ(geoeffnet, std::vector<std::string>{"waermenetzdlg"});
}

// What the network's dialog changed is a change of the circuit's dialog,
// also when that is closed without OK; the network's dialog closed with OK
// but without a change adds none.
TEST_F(SolarkreisNetzDlgTest, NetzaenderungIstAenderungDesKreises) {
  for (const bool aendern : {false, true}) {
    SCOPED_TRACE(aendern);
    const TDialogOeffner alt = SetzeDialogOeffner([&](QDialog& d) {
      d.show();
      if (auto* netzdlg = dynamic_cast<Twaermenetzdlg*>(&d)) {
        if (aendern) netzdlg->AdvStringGridVL->item(0, 1)->setText("100");
        netzdlg->BtnOK->click();
      } else {
        d.findChild<TFrNetzaufruf*>()->ButtonSolarnetz->click();
        d.reject();
      }
      return d.result();
    });
    int32_t code = -10;
    kreis->showdialog(code, nullptr);
    SetzeDialogOeffner(alt);
    EXPECT_EQ(code, aendern ? DialogAbbruch + DialogParameterGeaendert : DialogAbbruch);
    EXPECT_EQ(netz->Parameter().Vorlauf[0].Laenge, aendern ? 100.0 : 73.0);
  }
}

}  // namespace
