// The windowed program in-process: the first start, the start with the
// bundled example, the language switch, shop and quality mode.
#include "app/fenster/fensterprogramm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/stringfunktionen.h"

namespace fs = std::filesystem;

namespace {

class FensterprogrammTest : public FensterUmgebung {};

TEST_F(FensterprogrammTest, TheFirstStartMakesAProjectWithTheDefaultSystemAndSavesItOnClosing) {
  ASSERT_FALSE(fs::exists(programmIni()));
  const int ergebnis = starte([&](TMainForm& f) {
    EXPECT_TRUE(f.isVisible());
    const Projekt* projekt = f.GibProjektManager()->AktuellesProjekt();
    ASSERT_NE(projekt, nullptr);
    EXPECT_EQ(projekt->Name, "Projekt 1");
    ASSERT_EQ(f.AnzahlVarianten(), 1);
    TVarForm* variante = f.GibVariante(0);
    EXPECT_EQ(variante->Variantendatei(), "Variante 1.var");
    EXPECT_TRUE(GleichOhneGross(variante->Anlage()->getKennungPtr()->Klassenname.str(), "TSAtypA"));
    EXPECT_EQ(f.AktiveVariante(), variante);
    EXPECT_FALSE(f.OhneProjektdatendialog);
    EXPECT_EQ(f.windowTitle().toStdString(), "Projekt 1 - " + ProgrammTitel());
  });
  EXPECT_TRUE(gestartet);
  EXPECT_EQ(ergebnis, 0);
  // The language was chosen, no project data dialog was asked for.
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"TDlg_Language"}));
  const std::string projekt = projektordner() + "Projekt 1/";
  const TIniDatei ini(projekt + "project.ini");
  EXPECT_EQ(ini.LiesString("Variants", "V0", ""), "Variante 1.var");
  EXPECT_EQ(ini.LiesInteger("Variants", "count", 0), 1);
  EXPECT_EQ(ini.LiesInteger("Simulation", "End", 0), 524160);
  EXPECT_EQ(ini.LiesInteger("Simulation", "SaveIntervall", 0), 60);
  EXPECT_EQ(ini.LiesInteger("Simulation", "SimIntervall", 0), 6);
  EXPECT_TRUE(fs::is_regular_file(projekt + "Variante 1.var"));
  const TIniDatei programm(programmIni());
  for (const char* schluessel : {"project", "profiles", "component"})
    EXPECT_FALSE(programm.LiesString("Paths", schluessel, "").empty()) << schluessel;
  EXPECT_FALSE(programm.LiesString("meteo", "path", "").empty());
  EXPECT_TRUE(programm.SektionVorhanden("Init"));
  EXPECT_EQ(programm.LiesString("Languages", "Lang", ""), "en_us");
  EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
}

TEST_F(FensterprogrammTest, TheStartDialogOffersTheExampleAndOpensItWithItsVariant) {
  kopiereBeispiel();
  antworteStart(1, "Beispiel Warmwasser");
  EXPECT_EQ(starte([&](TMainForm& f) {
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              const std::string titel = f.GibVariante(0)->windowTitle().toStdString();
              std::string bezeichnung;
              f.GibVariante(0)->Anlage()->getDetailBezeichnung(bezeichnung, 255);
              EXPECT_EQ(titel.rfind("Variante: " + bezeichnung + "    Klimadaten: ", 0), 0u) << titel;
              EXPECT_TRUE(titel.ends_with("PVGIS_TMY_45N_8E.wbv")) << titel;
              EXPECT_EQ(f.windowTitle().toStdString(), "Beispiel Warmwasser - " + ProgrammTitel());
            }),
            0);
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"TDlg_Language", "ProjektStartAktionDlg"}));
}

// At the first start the bundled examples are set up among the user's
// projects: the open dialog offers them, and the project opened is the
// user's copy, not the program folder's.
TEST_F(FensterprogrammTest, TheFirstStartOffersTheBundledExamplesInTheOpenDialog) {
  fs::create_directory_symlink(fs::path(QUEL_PROGRAMMORDNER) / "Examples", pfad("programm/Examples"));
  antworteStart(3, "Beispiel Anlagentypen");
  std::vector<std::string> angeboten;
  antworten["PrjAuswahlDlg"] = [&](QDialog& dialog) {
    auto& auswahl = static_cast<TPrjAuswahlDlg&>(dialog);
    for (const std::string& ordner : auswahl.Projektliste) angeboten.push_back(fs::path(ordner).filename().string());
    auswahl.Projektauswahl = "Beispiel Warmwasser";
    return static_cast<int>(QDialog::Accepted);
  };
  EXPECT_EQ(starte([&](TMainForm& f) {
              EXPECT_EQ(f.AnzahlVarianten(), 1);
              EXPECT_EQ(Pfade().Projektordner, projektordner() + "Beispiel Warmwasser");
            }),
            0);
  EXPECT_EQ(angeboten, (std::vector<std::string>{"Beispiel Anlagentypen", "Beispiel Warmwasser"}));
  EXPECT_EQ(IniLiesString(projektordner() + "Beispiel Warmwasser/" + ProjektIniName, "Variants", "V0", ""),
            "Einfamilienhaus.var");
}

TEST_F(FensterprogrammTest, AStartUpThatRequestsTheEndShowsNoWindow) {
  // Without the module manager the program cannot go on.
  fs::remove(pfad("programm/dlls/modmanager.so"));
  EXPECT_NE(starte([](TMainForm&) {}), 0);
  EXPECT_FALSE(gestartet);
}

TEST_F(FensterprogrammTest, TheLanguageMenuOffersTheAllowedLanguagesAndEveryChoiceSwitchesEverything) {
  schreibe(pfad("programm/quelLocalization.ini"), "[ErlaubteSprachenProg]\ndeu=1\nen_us=1\nfra=1\n");
  EXPECT_EQ(starte([&](TMainForm& f) {
              QMenu* sprachen = f.findChild<QMenu*>("SprachenItem");
              ASSERT_EQ(sprachen->actions().size(), 2);
              QAction* deutsch = f.findChild<QAction*>("deu");
              QAction* englisch = f.findChild<QAction*>("en_us");
              ASSERT_NE(deutsch, nullptr);
              ASSERT_NE(englisch, nullptr);
              EXPECT_TRUE(englisch->isChecked());
              QMenu* projekt = f.findChild<QMenu*>("FileMenu1");
              EXPECT_EQ(projekt->title().toStdString(), "&Project");
              meldungen.Nachrichten.clear();

              deutsch->trigger();
              EXPECT_TRUE(deutsch->isChecked());
              EXPECT_EQ(projekt->title().toStdString(), "&Projekt");
              EXPECT_EQ(f.findChild<QAction*>("MItemCloseProjekt")->text().toStdString(), "Schli&eßen");
              EXPECT_EQ(f.GibVariante(0)->findChild<QPushButton*>("BtnSimulationAbbrechen")->toolTip().toStdString(),
                        "Simulation abbrechen");
              EXPECT_EQ(f.GibVariante(0)->findChild<QAction*>("rechnbtn")->text().toStdString(), "Simulation");
              EXPECT_EQ(mitgeteilt("Plug-in: deu"), 1u);
              EXPECT_EQ(mitgeteilt("Dialoge: deu"), 1u);
              EXPECT_EQ(Pfade().Sprache, "deu");

              deutsch->trigger();  // the checked one switches all the same
              EXPECT_EQ(mitgeteilt("Plug-in: deu"), 2u);
              englisch->trigger();
              EXPECT_EQ(projekt->title().toStdString(), "&Project");
              EXPECT_EQ(mitgeteilt("Plug-in: en_us"), 1u);
            }),
            0);
}

TEST_F(FensterprogrammTest, AFileInAShopFolderOpensTheShopProjectWithoutTheProjectCommands) {
  const std::string laden = pfad("laden/ulvi/");
  schreibe(pfad("laden/x.pri"), "");
  schreibe(laden + "auftrag.txt", "");
  EXPECT_EQ(starte(
                [&](TMainForm& f) {
                  EXPECT_TRUE(f.Shopmodus);
                  for (const char* name : {"MItemNewprojekt", "MItemOpenProjekt", "MItemSaveProjekt",
                                           "MItemCloseProjekt", "MItemDeleteProjekt", "Projektimportieren1",
                                           "Projektexportieren1"})
                    EXPECT_FALSE(aktion(f, name)->isVisible()) << name;
                  const Projekt* projekt = f.GibProjektManager()->AktuellesProjekt();
                  ASSERT_NE(projekt, nullptr);
                  EXPECT_EQ(projekt->Ordner, pfad("laden/ulvi"));
                  EXPECT_EQ(f.AnzahlVarianten(), 1);
                  EXPECT_TRUE(f.GibProjektManager()->LetzteProjekte().empty());
                },
                {laden + "auftrag.txt"}),
            0);
  EXPECT_TRUE(fs::is_regular_file(laden + "project.ini"));
  EXPECT_TRUE(fs::is_regular_file(laden + "Variante 1.var"));

  // A file elsewhere is no shop project; a new project is made, now with its
  // data asked for.
  schreibe(pfad("woanders/auftrag.txt"), "");
  antworten["ProjektdatenDlg"] = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
  EXPECT_EQ(starte([](TMainForm& f) { EXPECT_FALSE(f.Shopmodus); }, {pfad("woanders/auftrag.txt")}), 0);
}

TEST_F(FensterprogrammTest, AFreshQualityFolderAsksAndYesShowsTheQualityMenu) {
  const std::string quality = pfad("daten/Quelvo/Quelvo Pro 5.0/Quality");
  fs::create_directories(quality);
  fs::last_write_time(quality, fs::file_time_type::clock::now() - std::chrono::hours(2));
  EXPECT_EQ(starte([&](TMainForm& f) {
              EXPECT_FALSE(Pfade().Qualitaetsmodus);
              EXPECT_FALSE(f.findChild<QMenu*>("Quality1")->menuAction()->isVisible());
            }),
            0);
  EXPECT_EQ(gesagt("Q?"), 0u);

  fs::last_write_time(quality, fs::file_time_type::clock::now());
  meldungen.Antworten = {mrYes};
  antworteStart(1, "Projekt 1");
  EXPECT_EQ(starte([&](TMainForm& f) {
              EXPECT_TRUE(Pfade().Qualitaetsmodus);
              EXPECT_TRUE(f.findChild<QMenu*>("Quality1")->menuAction()->isVisible());
              EXPECT_TRUE(aktion(f, "Qualitywegschalten1")->isChecked());
            }),
            0);
  EXPECT_EQ(gesagt("Q?"), 1u);
}

}  // namespace
