// The windows of the common dialogs, offscreen: the load dialog and the
// template dialog over small test libraries, the units dialog on a copy of
// the shipped unit table, and the entries of the loaded morcommon.so.
#include <dlfcn.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/modulbindung.h"
#include "foundation/ui/dialogoeffner.h"
#include "modules/morcommon/anlagenladeliste.h"
#include "modules/morcommon/dlg/dateilistdlg.h"
#include "modules/morcommon/dlg/dlgeinheiten.h"
#include "modules/morcommon/tests/ladetestumgebung.h"

namespace fs = std::filesystem;

namespace {

// Installs the opener for the test's lifetime.
struct MitOeffner {
  explicit MitOeffner(TDialogOeffner oeffner) : vorher(SetzeDialogOeffner(std::move(oeffner))) {}
  ~MitOeffner() { SetzeDialogOeffner(vorher); }
  TDialogOeffner vorher;
};

class DialogeTest : public LadeUmgebung {};

TEST_F(DialogeTest, TheLoadDialogShowsTheTableAndHandsBackTheChosenFile) {
  speicher("a.kom", "Eins", 300);
  speicher("b.kom", "Zwei", 200);
  TDateilistDlg dialog(pfade, unterOrdner, &LadeFabrik);
  dialog.bereiteVor("", ordner("Biv_DHW_Tank"), true, nullptr, kennung("WWspbiv", "TLadeSpeicher"),
                    TLadeAnsicht::Bericht, "", "");
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Auswahl: Speicher");
  dialog.FormShow();
  auto* tabelle = dialog.findChild<QTreeWidget*>("AnzeigeLV");
  ASSERT_NE(tabelle, nullptr);
  EXPECT_EQ(tabelle->headerItem()->text(2).toStdString(), "Volumen [l]");
  ASSERT_EQ(tabelle->topLevelItemCount(), 2);
  EXPECT_EQ(tabelle->topLevelItem(1)->text(0).toStdString(), "Zwei");
  EXPECT_FALSE(dialog.findChild<QComboBox*>("CoBoHersteller")->isHidden());

  tabelle->topLevelItem(1)->setSelected(true);
  tabelle->topLevelItem(0)->setSelected(false);
  MitOeffner oeffner([](QDialog& d) {
    d.findChild<QPushButton*>("BtnOK")->click();
    return d.result();
  });
  EXPECT_EQ(ZeigeModal(dialog), QDialog::Accepted);
  EXPECT_EQ(dialog.Ergebnis(), ordner("Biv_DHW_Tank") + "b.kom");
  // Ctrl+C in the table writes the full list.
  QTest::keyClick(tabelle, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(fs::exists(pfade.Temppfad + "Ladedialog.txt"));
}

TEST_F(DialogeTest, TheTemplateDialogFiltersByTheChosenConsumers) {
  anlage("1.var", "A1", "Standard", true, false);
  anlage("2.var", "A2", "Standard", true, true);
  TDateilistDlgAnlagen dialog(pfade, unterOrdner, &LadeFabrik);
  dialog.bereiteVor("", pfade.Schablonenpfad, true, nullptr, kennung("Solaranlagen", "TLadeAnlage"),
                    TLadeAnsicht::Symbole, "", "");
  dialog.FormShow();
  const QList<QRadioButton*> knoepfe = dialog.findChild<QWidget*>("RGAnlagenAuswahlWWHzgSb")->findChildren<QRadioButton*>();
  ASSERT_EQ(knoepfe.size(), 3);
  EXPECT_TRUE(knoepfe[0]->isChecked());
  EXPECT_EQ(knoepfe[1]->text().toStdString(), "Warmwasser");
  knoepfe[1]->click();
  ASSERT_EQ(dialog.Liste().Anzeige().size(), 1u);
  EXPECT_EQ(dialog.Liste().Eintraege()[dialog.Liste().Anzeige()[0]].Beschriftung, "A1\r\nSystem A1");
}

// The units dialog on a copy of the shipped table.
class EinheitendialogTest : public DialogeTest {
 protected:
  void SetUp() override {
    DialogeTest::SetUp();
    datei = pfad("einheiten.txt");
    fs::copy_file(fs::path(QUEL_EINHEITENTABELLEN) / "QuelDefaultEinheiten.txt", datei);
    original = lies(datei);
  }
  // Shows the dialog, lets `waehle` change it and answers the question.
  int zeige(const std::function<void(TDlgEinheiten&)>& waehle, int antwort) {
    meldungen.Antworten = {antwort};
    TDlgEinheiten dialog;
    dialog.SetzeDatei(datei);
    dialog.FormShow();
    MitOeffner oeffner([&](QDialog& d) {
      waehle(static_cast<TDlgEinheiten&>(d));
      d.findChild<QPushButton*>("BtnOK")->click();
      return d.result();
    });
    return ZeigeModal(dialog);
  }
  std::string datei, original;
};

TEST_F(EinheitendialogTest, ChoosingTheChosenUnitKeepsTheFileAndAnotherMovesTheMark) {
  EXPECT_EQ(zeige([](TDlgEinheiten& d) { d.Auswahl("Liter")->setCurrentIndex(d.Auswahl("Liter")->currentIndex()); },
                  mrYes),
            QDialog::Accepted);
  EXPECT_EQ(lies(datei), original);
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Wollen Sie den bestehenden Datensatz wirklich veraEndern?");

  zeige([](TDlgEinheiten& d) { d.Auswahl("Liter")->setCurrentText("mQUUU"); }, mrYes);
  std::string erwartet = original;
  const size_t liter = erwartet.find("F\tLiter\t");
  erwartet[erwartet.find("\nx\tl\t", liter) + 1] = 'e';
  erwartet[erwartet.find("\ne\tmQUUU\t", liter) + 1] = 'x';
  EXPECT_EQ(lies(datei), erwartet);
  EXPECT_TRUE(meldungen.Nachrichten.empty());
}

TEST_F(EinheitendialogTest, NoToTheQuestionLeavesTheFileThoughTheDialogClosesWithOk) {
  EXPECT_EQ(zeige([](TDlgEinheiten& d) { d.Auswahl("Liter")->setCurrentText("mQUUU"); }, mrNo), QDialog::Accepted);
  EXPECT_EQ(lies(datei), original);
}

TEST_F(EinheitendialogTest, AFileStartingWithAQuantityReportsItOnceAndShowsTheGroupsAfterIt) {
  schreibe(datei, "F\tl\tLaenge\t4\t0\nx\tm\t1\t0\nG\tErste\nF\tEth\tEnergie\t4\t0\nx\tkWh\t1000\t0\nG\tZweite\n");
  TDlgEinheiten dialog;
  dialog.SetzeDatei(datei);
  dialog.FormShow();
  EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Gruppe erwartet!"});
  auto* seiten = dialog.findChild<QTabWidget*>("PageControl1");
  ASSERT_EQ(seiten->count(), 2);
  EXPECT_EQ(seiten->tabText(0).toStdString(), "Erste");
  EXPECT_EQ(seiten->currentIndex(), 0);
  ASSERT_NE(dialog.Auswahl("Eth"), nullptr);
  EXPECT_EQ(dialog.Auswahl("l"), nullptr);
}

// The entries of morcommon.so as the program binds it, with its dialog
// library; no plug-ins, so the dialogs list nothing.
class MorcommonTest : public DialogeTest {
 protected:
  void SetUp() override {
    DialogeTest::SetUp();
    Pfade().Dllpfad = pfad("dlls") + "/";
    fs::create_directories(Pfade().Dllpfad);
    fs::copy_file(QUEL_MODMANAGER, Pfade().Dllpfad + "modmanager.so");
    fs::copy_file(QUEL_MORCOMMON, Pfade().Dllpfad + "morcommon.so");
    ASSERT_TRUE(BindeModulDlls(module));
    module.initdllverwaltung(&Pfade(), &UnterOrdner(), nullptr, module.Modmanager, module.Morcommon, nullptr);
    module.initmorcommondll(&Pfade(), &UnterOrdner(), nullptr, module.Modmanager);
  }
  void TearDown() override {
    module.freedllverwaltung();
    GibModulDllsFrei(module);
    Pfade().Dllpfad.clear();
    DialogeTest::TearDown();
  }
  TModulBindung module;
};

TEST_F(MorcommonTest, ACancelledMultipleChoiceAnswersAnEmptyList) {
  MitOeffner oeffner([](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Variante oEffnen");
    return static_cast<int>(QDialog::Rejected);
  });
  TKomponentenKennung k = kennung("Solaranlagen", "TSAtypA");
  std::unique_ptr<Ladeinfo> auswahl(module.MultiSelectDialog(pfad("projekt").c_str(), &k, "Variante oEffnen"));
  ASSERT_NE(auswahl, nullptr);
  EXPECT_EQ(auswahl->Anzahl, 0);
}

TEST_F(MorcommonTest, ChangelanguageSwitchesTheProcessesTranslation) {
  const std::string vorher = Uebersetzungssprache();
  module.changelanguageMorcommon("fra");
  EXPECT_EQ(Uebersetzungssprache(), "fra");
  SetzeUebersetzungssprache(vorher);
}

TEST_F(MorcommonTest, TheUnitsDialogOpensThroughTheLibrary) {
  const std::string datei = pfad("einheiten.txt");
  schreibe(datei, "G\tEnergie\nF\tEth\tEnergie\t4\t0\nx\tkWh\t1\t0\ne\tJ\t1\t0\n");
  meldungen.Antworten = {mrYes};
  MitOeffner oeffner([](QDialog& d) {
    d.findChild<QComboBox*>("Eth")->setCurrentIndex(1);
    d.findChild<QPushButton*>("BtnOK")->click();
    return d.result();
  });
  module.showEinheitenDlg(datei.c_str(), 0);
  EXPECT_EQ(lies(datei), "G\tEnergie\nF\tEth\tEnergie\t4\t0\ne\tkWh\t1\t0\nx\tJ\t1\t0\n");
}

}  // namespace
