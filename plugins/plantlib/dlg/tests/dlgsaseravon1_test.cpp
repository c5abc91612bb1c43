// The dialog of the manufacturer's buffer-store system on the bundled
// example's variant "Seravon 1", loaded through the plug-ins, with the
// dialog libraries of the program folder. The test reaches the system through the component
// interface and its block's bytes only, as the dialog does (its class
// lives in the plug-in).
#include "plugins/plantlib/dlg/dlgsaseravon1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "plugins/basis/tests/desktopattrappe.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/saseravon1.h"

namespace {

class SolaranlageDlgTest : public AnlagenDlgUmgebung<TSolaranlageDlg> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSASeravon1"));
    ASSERT_TRUE(anlage) << "no variant of TSASeravon1";
    ASSERT_EQ(parameter().size(), sizeof(TSASeravon1data));
    ASSERT_NE(speicher(), nullptr);
  }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[SeravonPlatzSpeicher].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  static std::string text(const QLabel* l) { return l->text().toStdString(); }
};

// The tank group shows the tank's identity, long texts cut to 30
// characters; "AuswaEhlen" offers the buffer library: nothing chosen, or
// a file that is not there, changes neither the tank nor the labels; a
// chosen file replaces the tank, which the system binds again, and the
// group shows its texts.
TEST_F(SolaranlageDlgTest, ChoosingATankReplacesItAndItsTexts) {
  TAbstractKomp* vorher = speicher();
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  EXPECT_EQ(alt.Klassengruppe.str(), "Seravonpufferspeicher");
  ASSERT_FALSE(alt.Name.str().empty());
  const std::string datei = pfad("Bibliothek/Buffer_Tank/Seravon 1500.kom");
  speichereAls(*vorher, datei, "Seravon Schichtpuffer 1500 l mit Umschaltventilen",
               "Seravon/Pufferspeicher/Schichtpuffer/SP 1500");

  zeige([&](TSolaranlageDlg& d) {
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
    EXPECT_EQ(d.GroupBox3->title().toStdString(), "Warmwasserbereitung");
    EXPECT_EQ(text(d.lhersteller1), alt.Hersteller.str());
    EXPECT_EQ(text(d.ltyp1), alt.Typ.str());
    EXPECT_EQ(text(d.lbezeichner1), alt.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisibleTo(d.gbLaden1));
    for (const std::string antwort : {std::string(), pfad("Bibliothek/Buffer_Tank/fehlt.kom")}) {
      SCOPED_TRACE(antwort);  // cancelled, or a file that is not there
      ladedialogAufruf.Antwort = antwort;
      d.btnauswaehlen1->click();
      EXPECT_EQ(speicher(), vorher);
      EXPECT_EQ(text(d.lbezeichner1), alt.Name.str());
    }
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_NE(speicher(), vorher);
    EXPECT_EQ(text(d.lhersteller1), alt.Hersteller.str());
    EXPECT_EQ(text(d.ltyp1), ".../Schichtpuffer/SP 1500");
    EXPECT_EQ(text(d.lbezeichner1), "...");  // no path part fits
    EXPECT_FALSE(d.lkennwerte1->isVisibleTo(d.gbLaden1));
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Seravonpufferspeicher");
  EXPECT_EQ(ladedialogAufruf.Filter, "");
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_EQ(neu->getKennungPtr()->Name.str(), "Seravon Schichtpuffer 1500 l mit Umschaltventilen");
  EXPECT_NE(neu, vorher);
}

// Each button opens the dialog of its component: the tank's own (after
// which the group shows the name given there), the hot-water heater's and
// the heat demand's.
TEST_F(SolaranlageDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {
      {"BtnParameter1", "TPufferspeicherDlg"}, {"Btnwwbereitung", "TWWBereiterDlg"}, {"SPHeizung", "THeizwaermedlg"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }

  zeige(
      [&](TSolaranlageDlg& d) {
        d.BtnParameter1->click();
        EXPECT_EQ(text(d.lbezeichner1), "Puffer neu");
        d.BtnOK->click();
      },
      [&](QDialog& d) {
        d.findChild<QLineEdit*>("Edit1")->setText("Puffer neu");
        d.findChild<QPushButton*>("BtnOK")->click();
      });
  EXPECT_EQ(speicher()->getKennungPtr()->Name.str(), "Puffer neu");
}

// Neither "Verschaltung" nor "Regelung" is shown. The connection codes
// show as stored; they are fixed: another choice is said to be missing and
// undone. The hidden priority box passes whatever byte 36 holds through,
// the connection words stay as stored, and Cancel gives the block back
// byte-equal after any change.
TEST_F(SolaranlageDlgTest, TheHydraulicsAreFixedAndHidden) {
  parameter()[TSolaranlageDlg::OffsetWWVorrang] = 2;
  const std::vector<uint8_t> vorher = block();
  zeige([&](TSolaranlageDlg& d) {
    for (QWidget* seite : {d.TS_Verschaltung, d.TS_Regelung}) {
      SCOPED_TRACE(seite->objectName().toStdString());
      const int index = d.PageControl1->indexOf(seite);
      ASSERT_GE(index, 0);
      EXPECT_FALSE(d.PageControl1->isTabVisible(index));
      EXPECT_FALSE(d.PageControl1->isTabEnabled(index));
    }
    EXPECT_EQ(d.PageControl1->currentIndex(), 0);
    EXPECT_TRUE(d.CBWWVorrang->isChecked());
    const struct {
      QComboBox* box;
      int fest;
    } faelle[] = {{d.cbhtanbindung, 1}, {d.cbntanbindung, 2}, {d.cbwwanbindung, 1}};
    for (const auto& f : faelle) {
      SCOPED_TRACE(f.box->objectName().toStdString());
      EXPECT_EQ(f.box->currentIndex(), f.fest);
      meldungen.Meldungen.clear();
      f.box->setCurrentIndex(0);
      EXPECT_EQ(f.box->currentText().toStdString(), "Mitte");
      emit f.box->activated(0);
      EXPECT_EQ(f.box->currentIndex(), f.fest);
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text, "AEnderung der hydraulischen Verschaltung:\rNoch nicht implementiert!");
    }
    d.BtnOK->click();
  });
  EXPECT_EQ(block(), vorher);

  EXPECT_EQ(zeige([&](TSolaranlageDlg& d) {
              d.CBWWVorrang->setChecked(false);
              d.numgebungstemphzg->setText("12");
              d.BtnAbbruch->click();
            }),
            2);
  EXPECT_EQ(block(), vorher);
}

// "Planungshinweise" asks the desktop for "seravon.pdf" of the program
// folder; a missing document is not asked for, and one missing or not
// opened is said.
TEST_F(SolaranlageDlgTest, ThePlanningHintsOpenOrTellWhyNot) {
  TAttrappeDesktop desktop;
  const std::string programm = Pfade().Programmpfad;
  const std::string ordner = pfad("Programm/");
  std::filesystem::create_directories(ordner);
  const std::string dokument = ordner + "seravon.pdf";
  const struct {
    bool vorhanden, geoeffnet;
    size_t gefragt;
    bool meldung;
  } faelle[] = {{false, true, 0, true}, {true, true, 1, false}, {true, false, 1, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.vorhanden) + " " + std::to_string(f.geoeffnet));
    std::filesystem::remove(dokument);
    if (f.vorhanden) std::ofstream(dokument) << "%PDF";
    desktop.Antwort = f.geoeffnet;
    desktop.Gefragt.clear();
    meldungen.Meldungen.clear();
    zeige([&](TSolaranlageDlg& d) {
      Pfade().Programmpfad = ordner;
      d.BtnPlanungshinweise->click();
      Pfade().Programmpfad = programm;
      d.BtnAbbruch->click();
    });
    EXPECT_EQ(desktop.Gefragt, std::vector<std::string>(f.gefragt, dokument));
    ASSERT_EQ(meldungen.Meldungen.size(), f.meldung ? 1u : 0u);
    if (f.meldung) {
      EXPECT_EQ(meldungen.Meldungen[0].Text, "Datei " + dokument + " kann nicht geoEffnet werden");
      EXPECT_EQ(meldungen.Meldungen[0].Art, mtError);
    }
  }
}

}  // namespace
