// The catalogue buffer systems' dialog on the large system A2 of the
// bundled example ("Katalogsystem A2"), and the firm system GAC2's form of
// it on "Firmensystem GAC2", loaded through the plug-ins, with
// the dialog libraries of the program folder, opened through the system's
// showdialog. The test reaches the system through the component interface
// and its block's bytes only, as the dialog does.
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/plantlib/dlg/dlgsagac2.h"
#include "plugins/plantlib/dlg/dlgsaorvata1.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/katalogpufferanlage.h"

namespace {

// Where A2's block keeps the three-way valve, which no control edits.
constexpr size_t OffsetDreiwegeventil = 37;

class SAOrvatA2DlgTest : public AnlagenDlgUmgebung<TSAOrvatA1Dlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAOrvatA2"));
    ASSERT_TRUE(anlage) << "no variant of the large system A2";
    ASSERT_EQ(parameter().size(), 40u);
  }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  void setzeWort(size_t offset, int16_t wert) { std::memcpy(parameter().data() + offset, &wert, sizeof wert); }
};

// The connection boxes offer the three codes and show each code of the
// block; the hidden choice shows byte 16 and the priority box byte 36, both
// written on OK only; the valve's byte and the connections stay as stored;
// Cancel gives the block back byte-equal.
TEST_F(SAOrvatA2DlgTest, TheDialogEditsTheChoiceAndThePriorityOfA2sBlock) {
  for (const int16_t code : {0, 1, 2}) {
    SCOPED_TRACE(code);
    setzeWort(TPufferanlageDlg::OffsetHTAnbindung, code);
    setzeWort(TPufferanlageDlg::OffsetNTAnbindung, static_cast<int16_t>((code + 1) % 3));
    setzeWort(TPufferanlageDlg::OffsetWWAnbindung, static_cast<int16_t>((code + 2) % 3));
    parameter()[TSAOrvatA1Dlg::OffsetAuswahl] = 1;
    parameter()[TPufferanlageDlg::OffsetWWVorrang] = 0;
    parameter()[OffsetDreiwegeventil] = 1;
    const std::vector<uint8_t> vorher = block();
    EXPECT_EQ(zeige([&](TSAOrvatA1Dlg& d) {
                EXPECT_TRUE(d.Auswahl->isChecked());
                d.Auswahl->setChecked(false);
                d.CBWWVorrang->click();
                d.BtnAbbruch->click();
              }) % 1000,
              2);
    EXPECT_EQ(block(), vorher);

    EXPECT_EQ(zeige([&](TSAOrvatA1Dlg& d) {
                for (QComboBox* box : {d.cbhtanbindung, d.cbntanbindung, d.cbwwanbindung}) {
                  ASSERT_EQ(box->count(), 3);
                  EXPECT_EQ(box->itemText(0).toStdString(), "Mitte");
                  EXPECT_EQ(box->itemText(1).toStdString(), "geschichtet");
                  EXPECT_EQ(box->itemText(2).toStdString(), "unten");
                }
                EXPECT_EQ(d.cbhtanbindung->currentIndex(), code);
                EXPECT_EQ(d.cbntanbindung->currentIndex(), (code + 1) % 3);
                EXPECT_EQ(d.cbwwanbindung->currentIndex(), (code + 2) % 3);
                EXPECT_FALSE(d.CBWWVorrang->isChecked());
                d.Auswahl->setChecked(false);
                d.CBWWVorrang->setChecked(true);
                d.BtnOK->click();
              }),
              1001);
    std::vector<uint8_t> erwartet = vorher;
    erwartet[TSAOrvatA1Dlg::OffsetAuswahl] = 0;
    erwartet[TPufferanlageDlg::OffsetWWVorrang] = 1;
    EXPECT_EQ(block(), erwartet);
  }
}

// Opened for the parameter variation (code -99) the dialog lets its edits
// be picked for it; opened as usual it does not.
TEST_F(SAOrvatA2DlgTest, TheVariationCodeOpensThePickMode) {
  for (const int32_t modus : {-99, -10}) {
    SCOPED_TRACE(modus);
    bool variation = modus != -99;
    SetzeDialogOeffner([&](QDialog& d) {
      variation = dynamic_cast<TSAOrvatA1Dlg&>(d).Variationsmodus();
      return 2;
    });
    int32_t code = modus;
    anlage->showdialog(code, nullptr);
    EXPECT_EQ(variation, modus == -99);
  }
}

class SAGAC2DlgTest : public AnlagenDlgUmgebung<TSAGAC2Dlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAGAC2"));
    ASSERT_TRUE(anlage) << "no variant of the firm system GAC2";
  }
};

// The firm system's form opens on its report page, under a caption of its
// own, and its store group shows the general store of the system, not an
// empty catalogue store; OK leaves the block as it was.
TEST_F(SAGAC2DlgTest, TheFormOpensOnTheReportAndShowsTheGeneralStore) {
  const TKomponentenKennung& speicher = *anlage->getUnterkomponenten()[KatalogPlatzSpeicher]->getKennungPtr();
  ASSERT_FALSE(speicher.Name.str().empty());
  const std::vector<uint8_t> vorher{parameter().begin(), parameter().end()};
  EXPECT_EQ(zeige([&](TSAGAC2Dlg& d) {
              EXPECT_NE(d.windowTitle(), TSAOrvatA1Dlg().windowTitle());
              EXPECT_EQ(d.PageControl1->currentWidget(), d.TSRichEdit);
              EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher.Name.str());
              d.BtnOK->click();
            }) % 1000,
            1);
  EXPECT_EQ((std::vector<uint8_t>{parameter().begin(), parameter().end()}), vorher);
}

}  // namespace
