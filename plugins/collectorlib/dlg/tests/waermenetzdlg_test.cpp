// The dialog of a solar circuit's pipe network made through the module
// manager, opened through its showdialog as the windowed program opens it.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "foundation/anlagen/vorgabesatz.h"
#include "foundation/einheiten/wertmiteinheit.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dlg/waermenetzdlg.h"
#include "plugins/collectorlib/solarkreis.h"

namespace {

class WaermenetzDlgTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    TAbstractKomp* k = ErzeugeKomponente("Solarkreis", "TSolarkreis");
    ASSERT_NE(k, nullptr);
    k->init(true, "", &fenster, anlage.get(), 0, 0);
    kreis.reset(k);
    TAbstractKomp* n = ErzeugeKomponente("waermenetz", "Twaermenetz");
    ASSERT_NE(n, nullptr);
    n->init(true, "Solarnetz", &fenster, k, 0, 0);
    netz.reset(n);
    Vorgabesatz vorlage{};
    n->setzedefaultwerte(4, &vorlage);  // 73 m per line under a solar circuit
  }
  void TearDown() override {
    netz.reset();
    kreis.reset();
    BeispielUmgebung::TearDown();
  }
  Twaermenetz& wn() { return dynamic_cast<Twaermenetz&>(*netz); }
  template <typename Pruefe>
  int32_t zeige(Pruefe pruefe) {
    return zeigeDialog<Twaermenetzdlg>(*netz, "BtnOK", pruefe);
  }
  static bool sichtbar(Twaermenetzdlg& d, QWidget* seite) {
    return d.PageControl1->isTabVisible(d.PageControl1->indexOf(seite));
  }

  TKomponentenPlatz kreis, netz;
};

// Equal lines open with the box ticked and the return page hidden; the
// totals show in the user's units; unticking shows the return page, whose
// own sections then make the return line.
TEST_F(WaermenetzDlgTest, GleicheLeitungenUndStatus) {
  zeige([this](Twaermenetzdlg& d) {
    EXPECT_TRUE(d.HTMLCheckBoxRLgleichVL->isChecked());
    EXPECT_FALSE(sichtbar(d, d.TSSolarnetzRL));
    EXPECT_TRUE(sichtbar(d, d.TabSheet3));
    EXPECT_EQ(d.PageControl1->tabText(d.PageControl1->indexOf(d.TabSheet3)).toStdString(), "Solarnetz");
    ASSERT_EQ(d.AdvStringGridVL->rowCount(), 1);
    EXPECT_EQ(d.AdvStringGridVL->item(0, 1)->text().toStdString(), "73.000");
    EXPECT_EQ(d.AdvStringGridVL->item(0, 6)->text().toStdString(), "im Erdreich");
    EXPECT_EQ(d.LabellaengeNetz->text().toStdString(), WertMitEinheit("l", -1, 146.0));
    EXPECT_EQ(d.LabelVerluste->text().toStdString(),
              WertMitEinheit("spVer", -1, Twaermenetz::Summen(wn().Parameter()).Verlust));
    d.HTMLCheckBoxRLgleichVL->click();
    EXPECT_TRUE(sichtbar(d, d.TSSolarnetzRL));
    d.AdvStringGridRL->item(0, 1)->setText("50.000");
    EXPECT_EQ(wn().Parameter().Ruecklauf[0].Laenge, 50.0);
    EXPECT_EQ(d.LabellaengeNetz->text().toStdString(), WertMitEinheit("l", -1, 123.0));
  });
  EXPECT_FALSE(wn().RuecklaufGleichVorlauf());
  EXPECT_EQ(wn().Parameter().Vorlauf[0].Laenge, 73.0);
  EXPECT_EQ(wn().Parameter().Vorlauf[0].LambdaDaemmung, 0.035);
}

// One section always stays; deleting without a selection says so; adding,
// by button or by the grid's own Insert key, copies the row above.
TEST_F(WaermenetzDlgTest, HinzufuegenUndLoeschen) {
  zeige([this](Twaermenetzdlg& d) {
    TNetzRaster& vl = *d.AdvStringGridVL;
    vl.selectRow(0);
    d.btnVLRohrabschnittloeschen->click();
    EXPECT_EQ(vl.rowCount(), 1);
    EXPECT_TRUE(meldungen.Nachrichten.empty());
    d.BtnVLRohrabschnitthinzufuegen->click();
    ASSERT_EQ(vl.rowCount(), 2);
    EXPECT_EQ(vl.item(1, 0)->text().toStdString(), "2");
    EXPECT_EQ(wn().Parameter().Vorlauf[1].Laenge, 73.0);
    EXPECT_EQ(wn().Parameter().Ruecklauf[1].Daemmdicke, 0.08);  // the box keeps the lines equal
    vl.clearSelection();
    d.btnVLRohrabschnittloeschen->click();
    EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"No Row selected"});
    EXPECT_EQ(vl.rowCount(), 2);
    vl.setFocus();
    QTest::keyClick(&vl, Qt::Key_Insert);
    EXPECT_EQ(vl.rowCount(), 3);
    vl.selectRow(0);
    d.btnVLRohrabschnittloeschen->click();
    EXPECT_EQ(vl.rowCount(), 2);
    EXPECT_EQ(vl.item(1, 0)->text().toStdString(), "2");
    EXPECT_EQ(wn().Parameter().Vorlauf[2].Laenge, 0.0);
  });
  EXPECT_DOUBLE_EQ(Twaermenetz::Summen(wn().Parameter()).Laenge, 4 * 73.0);
}

// A line holds at most 100 sections: neither the button nor the Insert key
// adds one more.
TEST_F(WaermenetzDlgTest, HoechstensHundertAbschnitte) {
  TWaermenetzParameter& p = wn().Parameter();
  for (size_t i = 1; i < AbschnitteJeLeitung; ++i) p.Vorlauf[i] = p.Ruecklauf[i] = p.Vorlauf[0];
  zeige([](Twaermenetzdlg& d) {
    TNetzRaster& vl = *d.AdvStringGridVL;
    ASSERT_EQ(vl.rowCount(), 100);
    d.BtnVLRohrabschnitthinzufuegen->click();
    vl.setFocus();
    QTest::keyClick(&vl, Qt::Key_Insert);
    EXPECT_EQ(vl.rowCount(), 100);
    vl.selectRow(99);
    d.btnVLRohrabschnittloeschen->click();
    d.BtnVLRohrabschnitthinzufuegen->click();
    EXPECT_EQ(vl.rowCount(), 100);
  });
  EXPECT_DOUBLE_EQ(Twaermenetz::Summen(p).Laenge, 200 * 73.0);
}

// A cell whose text is no number shows and keeps the value it had before:
// the one given, or the one typed last.
TEST_F(WaermenetzDlgTest, UnlesbareZahlBehaeltDenVorigenWert) {
  zeige([this](Twaermenetzdlg& d) {
    QTableWidgetItem& laenge = *d.AdvStringGridVL->item(0, 1);
    laenge.setText("lang");
    EXPECT_EQ(laenge.text().toStdString(), "73.000");
    EXPECT_EQ(wn().Parameter().Vorlauf[0].Laenge, 73.0);
    laenge.setText("50");
    EXPECT_EQ(wn().Parameter().Vorlauf[0].Laenge, 50.0);
    laenge.setText("5x");
    EXPECT_EQ(laenge.text().toStdString(), "50.000");
    EXPECT_EQ(wn().Parameter().Vorlauf[0].Laenge, 50.0);
  });
  EXPECT_EQ(wn().Parameter().Vorlauf[0].Laenge, 50.0);
}

// A laying text that is not in the list is laid in the ground.
TEST_F(WaermenetzDlgTest, UnbekannteVerlegungLiegtImErdreich) {
  wn().Parameter().Vorlauf[0].Verlegung = VerlegtImGebaeude;
  zeige([this](Twaermenetzdlg& d) {
    EXPECT_EQ(d.AdvStringGridVL->item(0, 6)->text().toStdString(), "im GebaEude");
    d.AdvStringGridVL->item(0, 6)->setText("im Keller");
    EXPECT_EQ(wn().Parameter().Vorlauf[0].Verlegung, VerlegtImErdreich);
    d.AdvStringGridVL->item(0, 6)->setText("im Freien");
    EXPECT_EQ(wn().Parameter().Vorlauf[0].Verlegung, VerlegtImFreien);
  });
}

}  // namespace
