// The dialog of the large systems B and A3 on the bundled examples'
// variants ("Katalogsystem B", "Katalogsystem A3"), loaded through the
// plug-ins, with the dialog libraries of the program folder. The test
// reaches the system through the component interface and its block's
// bytes only, as the dialog does.
#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/stringfunktionen.h"
#include "plugins/largeplantlib/dlg/tests/stufenbild.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

constexpr size_t PlatzSpeicher = 3, PlatzBereiter = 4;

class SAOrvatBDlgTest : public AnlagenDlgUmgebung<TSAOrvatBDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAOrvatB"));
    ASSERT_TRUE(anlage) << "no variant of the large system B";
    ASSERT_EQ(parameter().size(), 40u);
  }
  TAbstractKomp* platz(size_t i) { return anlage->getUnterkomponenten()[i].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  static size_t temporaereDateien() {
    size_t n = 0;
    std::error_code fehler;
    for (const auto& e : std::filesystem::directory_iterator(Pfade().Temppfad, fehler))
      if (e.path().filename().string().rfind("bereiter", 0) == 0) ++n;
    return n;
  }
};

// The form: no heating, no boiler, no connection and no control page; the store's
// identity in its group; the preparer's box shows the block's variant,
// disabled; the hidden choice shows byte 8 and writes it on OK only.
TEST_F(SAOrvatBDlgTest, TheFormShowsTheStoreAndThePreparersVariant) {
  const TKomponentenKennung speicher = *platz(PlatzSpeicher)->getKennungPtr();
  for (const uint8_t variante : {0, 2}) {
    SCOPED_TRACE(int{variante});
    parameter()[TSAOrvatBDlg::OffsetWWBereitungsart] = variante;
    parameter()[TSAOrvatBDlg::OffsetAuswahl] = 1;
    const std::vector<uint8_t> vorher = block();
    EXPECT_EQ(zeige([&](TSAOrvatBDlg& d) {
                EXPECT_TRUE(d.GbHeizung->isHidden());
                EXPECT_TRUE(d.gbLaden2->isHidden()) << "the preparer holds the boiler";
                for (QWidget* seite : {d.TS_Verschaltung, d.TS_Regelung})
                  EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(seite)));
                EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
                EXPECT_EQ(d.lhersteller1->text().toStdString(), speicher.Hersteller.str());
                EXPECT_EQ(d.ltyp1->text().toStdString(), speicher.Typ.str());
                EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher.Name.str());
                EXPECT_TRUE(d.lkennwerte1->isHidden());
                EXPECT_EQ(d.GroupBox3->title().toStdString(), "Warmwasserbereitung");
                EXPECT_FALSE(d.cbwwbereitung->isHidden());
                EXPECT_FALSE(d.cbwwbereitung->isEnabled());
                ASSERT_EQ(d.cbwwbereitung->count(), 3);
                EXPECT_EQ(d.cbwwbereitung->itemText(2).toStdString(),
                          "Biv. Warmwasser-Bereitung mit zwei Brauchwasserspeicher");
                EXPECT_EQ(d.cbwwbereitung->currentIndex(), variante);
                EXPECT_TRUE(d.Auswahl->isHidden());
                EXPECT_TRUE(d.Auswahl->isChecked());
                d.Auswahl->setChecked(false);
                d.BtnAbbruch->click();
              }) % 1000,
              2);
    EXPECT_EQ(block(), vorher);
    zeige([&](TSAOrvatBDlg& d) {
      d.Auswahl->setChecked(false);
      d.BtnOK->click();
    });
    EXPECT_EQ(parameter()[TSAOrvatBDlg::OffsetAuswahl], 0);
  }
}

// "AuswaEhlen" offers the buffer library; the chosen buffer takes the
// store's place and the system binds it to its role again.
TEST_F(SAOrvatBDlgTest, ChoosingABufferReplacesItAndRebindsIt) {
  TAbstractKomp* vorher = platz(PlatzSpeicher);
  EXPECT_EQ(auswahlfilter(*vorher), "WTO=0;WTU=0");
  const std::string datei = pfad("Buffer_Tank/Katalogpuffer.kom");
  speichereAls(*vorher, datei, "Neuer Puffer", "Katalogpuffer 2000 l");
  zeige([&](TSAOrvatBDlg& d) {
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Katalogpuffer 2000 l");
    d.BtnOK->click();
  });
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Pufferspeicher");
  TAbstractKomp* neu = platz(PlatzSpeicher);
  ASSERT_NE(neu, vorher);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), "Katalogpuffer 2000 l");
  EXPECT_EQ(auswahlfilter(*neu), "WTO=0;WTU=0") << "bound to its role again";
  std::string schluessel;
  neu->getDetailschluessel(schluessel);
  EXPECT_EQ(schluessel, "P");
}

// A change of the box (driven directly: the box is disabled) puts a
// preparer of the chosen class in the place, bound to its role, and leaves
// no temporary file behind; the system reads its variant at once.
TEST_F(SAOrvatBDlgTest, AChangeOfTheBoxReplacesThePreparer) {
  const size_t vorher = temporaereDateien();
  for (const int index : {2, 1, 0}) {
    SCOPED_TRACE(index);
    zeige([&](TSAOrvatBDlg& d) {
      d.cbwwbereitung->setCurrentIndex(index);
      d.cbwwbereitungChange();
      d.BtnOK->click();
    });
    TAbstractKomp* bereiter = platz(PlatzBereiter);
    ASSERT_NE(bereiter, nullptr);
    EXPECT_TRUE(GleichOhneGross(bereiter->getKennungPtr()->Klassenname.str(),
                                TSAOrvatBDlg::Bereiterklassen[static_cast<size_t>(index)]));
    bool flag = false;
    std::string filter;
    bereiter->getAnzeigename(flag, filter, 255);
    EXPECT_EQ(filter, "biv=1");
    EXPECT_EQ(parameter()[TSAOrvatBDlg::OffsetWWBereitungsart], index) << "read at the binding";
    EXPECT_EQ(temporaereDateien(), vorher);
  }
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

// With the preparer of two stores chosen, the scheme shows them one on the
// other, the solar stage below.
TEST_F(SAOrvatBDlgTest, ThePreparersTwoStoresStandOneOnTheOther) {
  zeige([&](TSAOrvatBDlg& d) {
    d.cbwwbereitung->setCurrentIndex(2);
    d.cbwwbereitungChange();
    d.BtnOK->click();
  });
  ASSERT_TRUE(GleichOhneGross(platz(PlatzBereiter)->getKennungPtr()->Klassenname.str(), "TWWbereiterBiv3"));
  TProgrammbilder bilder;
  PruefeStufenUebereinander(GemaltesSchema(*anlage), *platz(PlatzBereiter));
}

// The preheating preparer's store takes its cold water from the exchanger
// only, which the water enters with its arrow: below the store no pipe
// leads from the store's bottom stub off to the right.
TEST_F(SAOrvatBDlgTest, ThePreheatingPreparersStoreTakesNoColdWaterFromTheRight) {
  zeige([&](TSAOrvatBDlg& d) {
    d.cbwwbereitung->setCurrentIndex(1);
    d.cbwwbereitungChange();
    d.BtnOK->click();
  });
  const QImage bild = [&] {
    TProgrammbilder bilder;
    return GemaltesSchema(*anlage);
  }();
  TAbstractKomp* tank = platz(PlatzBereiter)->getUnterkomponenten()[TWWbereiterBiv2::PlatzTank].get();
  ASSERT_NE(tank, nullptr);
  int32_t w = 0, h = 0;
  tank->getBildgroesse(w, h);
  const TKomponentenKennung& t = *tank->getKennungPtr();
  // From the stub's last row in the store's picture down and along.
  const QRect unten(QPoint(t.ZeichenX + w / 4, t.ZeichenY + h - 1), QPoint(t.ZeichenX + w - 1, bild.height() - 1));
  QPoint stutzen(t.ZeichenX + w / 2 - 4, unten.top());
  while (stutzen.x() < t.ZeichenX + w / 2 + 4 && IstWeiss(bild, stutzen.x(), stutzen.y())) stutzen.rx()++;
  const std::vector<QPoint> verlauf = Rohrverlauf(bild, stutzen, unten);
  ASSERT_FALSE(verlauf.empty()) << "the store's stub";
  for (const QPoint& p : verlauf)
    ASSERT_LT(p.x(), t.ZeichenX + w * 3 / 4) << "a pipe off to the right at (" << p.x() << ", " << p.y() << ")";
}

// A3 opens the same dialog; its preparer's button opens the preparer's.
TEST_F(SAOrvatBDlgTest, A3OpensTheSameDialogAndThePreparersButtonItsOwn) {
  EXPECT_EQ(oeffnetDialoge("Btnwwbereitung"), std::vector<std::string>{"TWWBereiterBiv1Dlg"});
  EXPECT_EQ(oeffnetDialoge("BtnParameter1"), std::vector<std::string>{"TOrvatSpeicherDlg"});
  anlage = typenbeispiel(std::string("TSAOrvatA3"));
  ASSERT_TRUE(anlage) << "no variant of the large system A3";
  EXPECT_EQ(zeige([&](TSAOrvatBDlg& d) { d.BtnAbbruch->click(); }) % 1000, 2);
}

}  // namespace
