// The dialog of the catalogue buffer system A1 on the bundled example's
// variant ("Katalogsystem A1"), loaded through the plug-ins, with the dialog
// libraries of the program folder. The test reaches the system through the
// component interface and its block's bytes only, as the dialog does (its
// class lives in the plug-in).
#include "plugins/plantlib/dlg/dlgsaorvata1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"

namespace {

constexpr size_t PlatzSpeicher = 5;  // the catalogue buffer's place

class SAOrvatA1DlgTest : public AnlagenDlgUmgebung<TSAOrvatA1Dlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAOrvatA1"));
    ASSERT_TRUE(anlage) << "no variant of the catalogue system A1";
    ASSERT_EQ(parameter().size(), 48u);
    ASSERT_NE(speicher(), nullptr);
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[PlatzSpeicher].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  void setzeWort(size_t offset, int16_t wert) { std::memcpy(parameter().data() + offset, &wert, sizeof wert); }
};

// The store group shows the buffer's identity; "AuswaEhlen" offers the
// whole buffer library: nothing chosen changes neither the buffer nor the
// labels, the library's buffer replaces it, which the system binds to its
// role again, and the group shows its texts.
TEST_F(SAOrvatA1DlgTest, ChoosingABufferReplacesItAndItsTexts) {
  TAbstractKomp* vorher = speicher();
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  EXPECT_EQ(alt.Klassengruppe.str(), "Pufferspeicher");
  EXPECT_EQ(auswahlfilter(*vorher), "WTO=0;WTU=0");
  const std::string datei = pfad("Buffer_Tank/Katalogpuffer.kom");
  speichereAls(*vorher, datei, "Neuer Puffer", "Katalogpuffer 1500 l");

  zeige([&](TSAOrvatA1Dlg& d) {
    EXPECT_FALSE(d.Auswahl->isVisible());
    EXPECT_EQ(d.Auswahl->text().toStdString(), "Auswahl Pufferspeicherentladung");
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Warmwasserbereitung");
    EXPECT_FALSE(d.cbwwbereitung->isVisible());
    EXPECT_FALSE(alt.Name.str().empty());
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisible());
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_NE(speicher(), vorher);
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Katalogpuffer 1500 l");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher()->getKennungPtr()->Name.str());
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Pufferspeicher");
  EXPECT_EQ(ladedialogAufruf.Filter, "") << "no option text";
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Typ.str(), "Katalogpuffer 1500 l");
  EXPECT_EQ(auswahlfilter(*neu), "WTO=0;WTU=0") << "bound to its role again";
}

// Each button opens the dialog of its component: the buffer's own, the
// hot-water heater's, the heat demand's and the heating circuit's.
TEST_F(SAOrvatA1DlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", "TOrvatSpeicherDlg"},
                {"Btnwwbereitung", "TWWBereiterDlg"},
                {"SPHeizbedarf", "THeizwaermedlg"},
                {"SPHeizung", "THeizkreisdlg"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }
}

// The hidden choice shows byte 16 and writes it on OK only, the priority
// box byte 36; the hidden connection boxes show bytes 8 to 12 and leave
// them as stored; Cancel gives the block back byte-equal.
TEST_F(SAOrvatA1DlgTest, TheChoiceAndThePriorityAreWrittenOnOKOnly) {
  setzeWort(TPufferanlageDlg::OffsetHTAnbindung, 0);  // none of them the code the system computes with
  setzeWort(TPufferanlageDlg::OffsetNTAnbindung, 1);
  setzeWort(TPufferanlageDlg::OffsetWWAnbindung, 2);
  parameter()[TSAOrvatA1Dlg::OffsetAuswahl] = 1;
  parameter()[TPufferanlageDlg::OffsetWWVorrang] = 0;
  const std::vector<uint8_t> vorher = block();
  EXPECT_EQ(zeige([&](TSAOrvatA1Dlg& d) {
              EXPECT_TRUE(d.Auswahl->isChecked());
              d.Auswahl->setChecked(false);
              d.PageControl1->setCurrentWidget(d.TS_Regelung);
              EXPECT_EQ(d.CBWWVorrang->text().toStdString(), "Warmwasser- Vorrangschaltung");
              d.CBWWVorrang->click();
              d.BtnAbbruch->click();
            }) % 1000,
            2);
  EXPECT_EQ(block(), vorher);

  EXPECT_EQ(zeige([&](TSAOrvatA1Dlg& d) {
              EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Verschaltung)));
              EXPECT_EQ(d.cbhtanbindung->currentIndex(), 0);
              EXPECT_EQ(d.cbntanbindung->currentIndex(), 1);
              EXPECT_EQ(d.cbwwanbindung->currentIndex(), 2);
              EXPECT_TRUE(d.Auswahl->isChecked());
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

// Opened for the parameter variation (code -99) the dialog lets its edits
// be picked for it; opened as usual it does not.
TEST_F(SAOrvatA1DlgTest, TheVariationCodeOpensThePickMode) {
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

}  // namespace
