// The dialog of the buffer-store system with system controller on the
// bundled example's variant of that class, loaded through the plug-ins,
// with the dialog libraries of the program folder.
#include "plugins/plantlib/dlg/dlgsapufferspeicher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/anlagen/anlagentypen.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/ui/advnedit.h"
#include "plugins/plantlib/dlg/systemregelungdlg.h"
#include "plugins/plantlib/dlg/tests/anlagendlgumgebung.h"
#include "plugins/plantlib/sapufferspeicher.h"

namespace {

class SAPufferspeicherDlgTest : public AnlagenDlgUmgebung<TDLG_SAPufferspeicher> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string("TSAPufferspeicher"));
    ASSERT_TRUE(anlage) << "no variant of the buffer-store system with system controller";
    ASSERT_EQ(parameter().size(), sizeof(TSAPufferspeicherdata));
  }
  // The system's block: the test reaches the system through the component
  // interface only, as the dialog does (its class lives in the plug-in).
  TSAPufferspeicherdata& daten() { return *reinterpret_cast<TSAPufferspeicherdata*>(parameter().data()); }
  TAbstractKomp* speicher() { return anlage->getUnterkomponenten()[PufferPlatzSpeicher].get(); }
  std::vector<uint8_t> block() { return {parameter().begin(), parameter().end()}; }
  // The system as the one with three connections, which this dialog edits
  // too: the same block under that class name.
  void alsDreiAnbindungen() { anlage->getKennungPtr()->Klassenname = TDLG_SAPufferspeicher::KlasseDreiAnbindungen; }
};

// The store group shows the general tank's identity; "AuswaEhlen" offers the
// buffer library filtered by the store's own option text: nothing chosen or
// a file that does not exist changes nothing, the shipped general tank
// replaces the store in its place, the system binds it to its role again
// and the group shows the new texts.
TEST_F(SAPufferspeicherDlgTest, ChoosingAStoreReplacesItAndItsTexts) {
  TAbstractKomp* vorher = speicher();
  ASSERT_NE(vorher, nullptr);
  const TKomponentenKennung alt = *vorher->getKennungPtr();
  const std::string datei =
      std::string(QUEL_PROGRAMM_DIR) + "/Database/Components/Buffer_Tank/StandardPufferspeicher 1000 l.kom";
  bool flag = false;
  std::string option;
  vorher->getAnzeigename(flag, option, 255);
  EXPECT_EQ(option, "Fa=Corvell");

  zeige([&](TDLG_SAPufferspeicher& d) {
    EXPECT_EQ(d.gbLaden1->title().toStdString(), "Pufferspeicher");
    EXPECT_EQ(d.lhersteller1->text().toStdString(), alt.Hersteller.str());
    EXPECT_EQ(d.ltyp1->text().toStdString(), alt.Typ.str());
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    EXPECT_FALSE(d.lkennwerte1->isVisible());
    EXPECT_EQ(d.btnauswaehlen1->text().toStdString(), "AuswaEhlen");
    d.btnauswaehlen1->click();  // cancelled
    EXPECT_EQ(speicher(), vorher);
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), alt.Name.str());
    ladedialogAufruf.Antwort = pfad("Buffer_Tank/fehlt.kom");  // no such file
    d.btnauswaehlen1->click();
    EXPECT_EQ(speicher(), vorher);
    ladedialogAufruf.Antwort = datei;
    d.btnauswaehlen1->click();
    EXPECT_EQ(d.lhersteller1->text().toStdString(), "Standard");
    EXPECT_EQ(d.ltyp1->text().toStdString(), "Pufferspeicher 1000 l");
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), speicher()->getKennungPtr()->Name.str());
    d.BtnOK->click();
  });
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
  EXPECT_EQ(ladedialogAufruf.Ordner, MitPfadtrenner(Pfade().Komponentenpfad) + "Buffer_Tank/");
  EXPECT_EQ(ladedialogAufruf.Gruppe, "Speicher");
  EXPECT_EQ(ladedialogAufruf.Filter, "Fa=Corvell");
  EXPECT_EQ(ladedialogAufruf.Alternativen, 0);
  EXPECT_EQ(ladedialogAufruf.Interaktiv, 1);
  EXPECT_FALSE(ladedialogAufruf.MitNamensliste);
  EXPECT_EQ(ladedialogAufruf.Vorgaben, "");
  TAbstractKomp* neu = speicher();
  ASSERT_NE(neu, nullptr);
  EXPECT_NE(neu, vorher);
  EXPECT_EQ(neu->getKennungPtr()->Hersteller.str(), "Standard");
  EXPECT_TRUE(AlleEnthalten(option, neu->getKennungPtr()->Optionen.str()))
      << "the load dialog lists the shipped tank under the store's filter: " << neu->getKennungPtr()->Optionen.str();
  neu->getAnzeigename(flag, option, 255);
  EXPECT_EQ(option, "Fa=Corvell") << "bound to its role again";
}

// Each button opens the dialog of its component through the opener of the
// table of component dialogs: the store's, the station's, the hot-water
// consumer's inside the station, the heat demand's, the heating circuit's
// and the system controller's.
TEST_F(SAPufferspeicherDlgTest, TheButtonsOpenTheirComponentsDialogs) {
  const struct {
    const char* knopf;
    const char* dialog;
  } faelle[] = {{"BtnParameter1", "TSpeicher03Dlg"},
                {"Btnwwbereitung", "TTrinkWWstationdlg"},
                {"SPWWVerbrauch", "TWWverbraucherDlg"},
                {"SPHeizbedarf", "THeizwaermedlg"},
                {"SPHeizung", "THeizkreisdlg"},
                {"AdvGlowButton1", "TCorvellSystemregelungDLG"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.knopf);
    EXPECT_EQ(oeffnetDialoge(f.knopf), std::vector<std::string>{f.dialog});
  }
}

// The controller's settings: OK in its dialog takes them into the block,
// the system dialog's OK keeps them; Cancel in the system dialog gives the
// block back byte-equal, whatever was changed on its pages before.
TEST_F(SAPufferspeicherDlgTest, ControllerSettingsComeBackOnOKAndCancelLeavesTheBlock) {
  const auto regler = [](QDialog& d) {
    auto& s = dynamic_cast<TCorvellSystemregelungDLG&>(d);
    s.AdvNWWSolltemperatur->SetWert(55);
    s.BtnOK->click();
  };
  const std::vector<uint8_t> vorher = block();
  EXPECT_EQ(zeige(
                [&](TDLG_SAPufferspeicher& d) {
                  d.AdvGlowButton1->click();
                  EXPECT_EQ(double{daten().Steuersatz.WWSolltemperatur}, 55);
                  d.PageControl1->setCurrentWidget(d.TS_Regelung);
                  d.CBWWVorrang->click();
                  d.BtnAbbruch->click();
                },
                regler),
            2);
  EXPECT_EQ(block(), vorher);

  zeige([&](TDLG_SAPufferspeicher& d) {
    d.AdvGlowButton1->click();
    d.CBWWVorrang->setChecked(true);
    d.BtnOK->click();
  }, regler);
  EXPECT_EQ(double{daten().Steuersatz.WWSolltemperatur}, 55);
  EXPECT_EQ(uint8_t{daten().WWVorrang}, 1);
}

// The connection codes show on the hidden, disabled page "Verschaltung";
// they are fixed: another choice is said to be missing and undone. The
// hidden way of preparing hot water likewise keeps its first item.
TEST_F(SAPufferspeicherDlgTest, TheFixedConnectionsSnapBack) {
  zeige([&](TDLG_SAPufferspeicher& d) {
    const int seite = d.PageControl1->indexOf(d.TS_Verschaltung);
    EXPECT_FALSE(d.PageControl1->isTabVisible(seite));
    EXPECT_FALSE(d.PageControl1->isTabEnabled(seite));
    EXPECT_FALSE(d.cbwwbereitung->isVisibleTo(d.GroupBox3));
    const struct {
      QComboBox* box;
      int fest;
      int anderes;
    } faelle[] = {{d.cbhtanbindung, 1, 0}, {d.cbntanbindung, 2, 1}, {d.cbwwanbindung, 1, 2}};
    for (const auto& f : faelle) {
      SCOPED_TRACE(f.box->objectName().toStdString());
      EXPECT_EQ(f.box->currentIndex(), f.fest);
      meldungen.Meldungen.clear();
      f.box->setCurrentIndex(f.anderes);
      emit f.box->activated(f.anderes);
      EXPECT_EQ(f.box->currentIndex(), f.fest);
      ASSERT_EQ(meldungen.Meldungen.size(), 1u);
      EXPECT_EQ(meldungen.Meldungen[0].Text, "AEnderung der hydraulischen Verschaltung:\rNoch nicht implementiert!");
    }
    EXPECT_EQ(d.cbhtanbindung->itemText(0).toStdString(), "Mitte");
    meldungen.Meldungen.clear();
    d.cbwwbereitung->setCurrentIndex(2);
    emit d.cbwwbereitung->activated(2);
    EXPECT_EQ(d.cbwwbereitung->currentIndex(), 0);
    ASSERT_EQ(meldungen.Meldungen.size(), 1u);
    EXPECT_EQ(meldungen.Meldungen[0].Text, "uEber ext. WaErmetauscher im DurchflusZ:\rNoch nicht implementiert!");
    d.BtnOK->click();
  });
  EXPECT_EQ(uint16_t{daten().HTAnbindung}, 1);
  EXPECT_EQ(uint16_t{daten().NTAnbindung}, 2);
  EXPECT_EQ(uint16_t{daten().WWAnbindung}, 1);
}

// "TWW-Station mit Zirk-WT" belongs to the system with three connections:
// there it shows byte 301 and writes it back; for this system it stays
// hidden and the byte, whatever it holds, is left alone.
TEST_F(SAPufferspeicherDlgTest, TheCirculationExchangerOnlyForThreeConnections) {
  for (const bool drei : {false, true}) {
    SCOPED_TRACE(drei);
    if (drei) alsDreiAnbindungen();
    daten().ZirkWT = 7;
    zeige([&](TDLG_SAPufferspeicher& d) {
      EXPECT_EQ(d.CBTWWstationMitZirkWT->isVisible(), drei);
      EXPECT_EQ(d.CBTWWstationMitZirkWT->isChecked(), drei);
      EXPECT_EQ(d.CBTWWstationMitZirkWT->text().toStdString(), "TWW-Station mit Zirk-WT");
      d.CBTWWstationMitZirkWT->setChecked(false);
      d.BtnOK->click();
    });
    EXPECT_EQ(uint8_t{daten().ZirkWT}, drei ? 0 : 7);
  }
}

// The bundled example of the system with three connections in the same
// dialog: the store group shows its solar store, the circulation box its
// exchanger, which a new system has; unticked and confirmed, the system
// leaves the circulation to the station.
class SAPufferspeicher3DlgTest : public AnlagenDlgUmgebung<TDLG_SAPufferspeicher> {
 protected:
  void SetUp() override {
    AnlagenDlgUmgebung::SetUp();
    anlage = typenbeispiel(std::string(TDLG_SAPufferspeicher::KlasseDreiAnbindungen));
    ASSERT_TRUE(anlage) << "no variant of the buffer-store system with three connections";
    ASSERT_EQ(parameter().size(), sizeof(TSAPufferspeicherdata));
  }
  TSAPufferspeicherdata& daten() { return *reinterpret_cast<TSAPufferspeicherdata*>(parameter().data()); }
};

TEST_F(SAPufferspeicher3DlgTest, TheExampleShowsItsSolarStoreAndItsCirculationExchanger) {
  const std::string solarspeicher = anlage->getUnterkomponenten()[PufferPlatzSpeicher]->getKennungPtr()->Name.str();
  EXPECT_EQ(uint8_t{daten().ZirkWT}, 1);
  zeige([&](TDLG_SAPufferspeicher& d) {
    EXPECT_EQ(d.lbezeichner1->text().toStdString(), solarspeicher);
    EXPECT_TRUE(d.CBTWWstationMitZirkWT->isVisible());
    EXPECT_TRUE(d.CBTWWstationMitZirkWT->isChecked());
    d.CBTWWstationMitZirkWT->setChecked(false);
    d.BtnOK->click();
  });
  EXPECT_EQ(uint8_t{daten().ZirkWT}, 0);
}

}  // namespace
