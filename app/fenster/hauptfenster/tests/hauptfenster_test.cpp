// The main window with the bundled example: its control state, its commands
// on projects and variants, the paths dialog, help and web pages, and what
// it refuses while a variant runs.
#include <QTabWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QTableWidget>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "app/dialoge/fragekurzberichtedlg.h"
#include "app/fenster/hauptfenster/hauptnachrichten.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "app/vergleich/dlg/variantenvergleichdlg.h"
#include "foundation/berichte/berichtanzeige.h"
#include "foundation/kern/inidatei.h"
#include "foundation/komponenten/dialogtabelle.h"

namespace fs = std::filesystem;

namespace {

// The tests use this text as the entry picked in the start dialog, as the folder name the export
// creates, and as the project's own name. The export test spells it out again, so both have to
// change together.
constexpr const char* Beispiel = "Beispiel Warmwasser";
// The one variant file the example brings along. It is the source of each copy projektMitVarianten
// makes, and the file that must still be in place when a project could not be moved.
constexpr const char* Variantendatei = "Einfamilienhaus.var";

// Most tests go through starteMitBeispiel. Those that need other variants build a folder with
// projektMitVarianten and call antworteStart and starte themselves.
class HauptfensterTest : public FensterUmgebung {
 protected:
  // The example in the projects folder, opened from the start dialog.
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    // The copy has to exist before the run, because the start dialog picks it by name. Its path is
    // kept so that files can still be checked after the run has ended.
    beispiel = kopiereBeispiel();
    antworteStart(1, Beispiel);
    // A failed ASSERT inside ablauf only leaves the lambda. The run still goes on to its end, and
    // the checks after it in the test are still made.
    return starte(ablauf);
  }
  // A project folder of the example's files with the variants given as
  // copies of its variant, listed in "project.ini" as [Variants] says.
  std::string projektMitVarianten(const std::string& name, const std::vector<std::string>& dateien,
                                  const std::string& variantsSektion) {
    // Gives back the folder without a trailing slash, so callers put "/" in front of a file name.
    const std::string ordner = kopiereBeispiel(name);
    // copy_file throws if the target exists, so the names must be distinct and none may be the
    // example's own variant file. That file is the source of each copy and can go only after the
    // loop.
    for (const std::string& datei : dateien) fs::copy_file(ordner + "/" + Variantendatei, ordner + "/" + datei);
    fs::remove(ordner + "/" + Variantendatei);
    TIniDatei ini(ordner + "/project.ini");
    // The old section goes first, since the text below is appended at the end and would otherwise
    // be a second [Variants] section. The next line reads the file back while ini still lives, so
    // it counts on the deletion having reached the disk by then.
    ini.LoescheSektion("Variants");
    schreibe(ordner + "/project.ini", lies(ordner + "/project.ini") + "[Variants]\n" + variantsSektion);
    return ordner;
  }
  static bool aktiv(const TMainForm& f, const char* name) { return aktion(f, name)->isEnabled(); }
  // Lists folders as well as files, so an empty folder that was lost in a copy shows up too. The
  // paths are relative and sorted because the iterator's order is unspecified; two trees then
  // compare equal wherever they lie.
  static std::vector<std::string> dateienVon(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
      namen.push_back(fs::relative(e.path(), ordner).string());
    std::sort(namen.begin(), namen.end());
    return namen;
  }

  // Set by starteMitBeispiel and empty in tests that call starte directly. It has no trailing
  // slash.
  std::string beispiel;
};

TEST_F(HauptfensterTest, TheControlStateFollowsProjectVariantChangesAndPresets) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              // The example active and unmodified.
              EXPECT_FALSE(aktiv(f, "MItemSaveProjekt"));
              EXPECT_TRUE(aktiv(f, "Varianteduplizieren1"));
              EXPECT_TRUE(f.GibVorgabenSchalter()->isEnabled());
              // Weather and consumer are there and may be edited from here,
              // a heating demand is not part of the system.
              EXPECT_TRUE(aktiv(f, "ClimateBtn"));
              EXPECT_TRUE(aktiv(f, "DHWBtn"));
              EXPECT_FALSE(aktiv(f, "HeizwaermebedarfBtn"));

              // The flag is set on the variant directly and not through an edit, so the test asks
              // for the refresh of the controls itself.
              f.GibVariante(0)->SetzeGeaendert(true);
              f.AktualisiereBedienelemente();
              EXPECT_TRUE(aktiv(f, "MItemSaveProjekt"));
              EXPECT_TRUE(aktiv(f, "BtnSpeichern"));

              // This click switches the box on: the presets now belong to the variants, and the
              // weather and consumer buttons, enabled a moment ago, go off in the main window.
              f.GibVorgabenSchalter()->click();
              EXPECT_TRUE(f.GibProjektManager()->AktuellesProjekt()->VorgabenInVarianten);
              for (const char* name : {"ClimateBtn", "DHWBtn", "HeizwaermebedarfBtn"}) EXPECT_FALSE(aktiv(f, name)) << name;
              // The second click switches the box off again, which is the state read from
              // "project.ini" after the run. The default passed there is an empty string, so "0"
              // shows that the entry was really written.
              f.GibVorgabenSchalter()->click();

              // Everything below describes a window without a project, so the test stops here if
              // closing is refused. The commands on projects and variants go off, while making,
              // opening and deleting a project stay possible.
              ASSERT_TRUE(f.SchliesseProjekt(false));
              for (const char* name : {"MItemCloseProjekt", "Projektexportieren1", "AllgProjektdaten1", "VarianteNeu1",
                                       "BtnNeu", "BtnOeffnen", "MItemDeleteVariante"})
                EXPECT_FALSE(aktiv(f, name)) << name;
              // A menu's entry in the menu bar is its menuAction, so enabling and visibility are
              // read there and not from the menu itself.
              EXPECT_FALSE(f.findChild<QMenu*>("Variante1")->menuAction()->isEnabled());
              for (const char* name : {"MItemNewprojekt", "MItemOpenProjekt", "MItemDeleteProjekt"})
                EXPECT_TRUE(aktiv(f, name)) << name;
              EXPECT_FALSE(f.GibVorgabenSchalter()->isEnabled());
            }),
            0);
  // The box's state was stored with the project.
  EXPECT_EQ(IniLiesString(beispiel + "/project.ini", "VorgabenVerwalten", "inVarianten", ""), "0");
}

TEST_F(HauptfensterTest, ThePresetsMenuOffersTheActiveVariantsPresetsAndCtrlF4ClosesTheVariant) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              auto* vorgaben = f.findChild<QMenu*>("MiVorgaben");
              ASSERT_NE(vorgaben, nullptr);
              // Emitting the signal has the same effect as the user opening the menu, but no popup
              // appears that would wait for input.
              emit vorgaben->aboutToShow();
              // Entries of its own, as the variant's presets menu shows them:
              // the example's weather and hot-water consumer.
              const auto sichtbar = [](QMenu* m) {
                // Text and data are taken together, so two menus count as equal only if the same
                // entries, in the same order, carry the same command numbers. Hidden entries are
                // left out.
                std::vector<std::pair<std::string, int>> e;
                for (QAction* a : m->actions())
                  if (a->isVisible()) e.emplace_back(a->text().toStdString(), a->data().toInt());
                return e;
              };
              EXPECT_EQ(sichtbar(vorgaben).size(), 2u);
              EXPECT_EQ(sichtbar(vorgaben), sichtbar(f.GibVariante(0)->Vorgabenmenue));
              // A parent deletes its children in Qt. An entry owned by the variant's menu would
              // disappear from this one when the variant is closed.
              for (QAction* a : vorgaben->actions()) EXPECT_EQ(a->parent(), vorgaben);
              EXPECT_TRUE(vorgaben->menuAction()->isVisible());
              EXPECT_TRUE(vorgaben->menuAction()->isEnabled());

              ASSERT_EQ(f.AnzahlVarianten(), 1);
              auto* schliessen = f.findChild<QShortcut*>("KindfensterSchliessen");
              ASSERT_NE(schliessen, nullptr);
              EXPECT_EQ(schliessen->key(), QKeySequence(Qt::CTRL | Qt::Key_F4));
              // The signal is emitted directly, so the check doesn't depend on which window has
              // the keyboard focus. The key itself is checked in the line before.
              emit schliessen->activated();
              // Pending events are let through before the variants are counted, as in the other
              // tests that close a variant's window.
              QApplication::processEvents();
              EXPECT_EQ(f.AnzahlVarianten(), 0);
            }),
            0);
}

TEST_F(HauptfensterTest, ThePanelLayoutShowsThePanelInsteadOfToolBarAndVariantMenu) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // The flag alone changes nothing on screen; the layout follows with the refresh in
              // the next line.
              Pfade().Werkzeugleiste = false;
              f.AktualisiereBedienelemente();
              EXPECT_TRUE(f.findChild<QWidget*>("basicMenu")->isVisible());
              EXPECT_FALSE(f.findChild<QToolBar*>("ToolBar2")->isVisible());
              EXPECT_FALSE(f.findChild<QMenu*>("Variante1")->menuAction()->isVisible());
              // The form's parent is the subwindow that frames it in the MDI area. Size, position
              // and closing therefore go through parentWidget() here and in the tests below.
              EXPECT_TRUE(f.GibVariante(0)->parentWidget()->isMaximized());
              // Switches back to check the other direction too: the panel has to disappear again.
              Pfade().Werkzeugleiste = true;
              f.AktualisiereBedienelemente();
              EXPECT_FALSE(f.findChild<QWidget*>("basicMenu")->isVisible());
            }),
            0);
}

// The panel's report and design-help buttons run the active variant's
// commands (the presentation asks for a run first without results); without
// a variant they do nothing.
TEST_F(HauptfensterTest, ThePanelsReportAndDesignHelpButtonsRunTheActiveVariantsCommands) {
  // Notes the layout of each report instead of showing it, and reports success to the caller.
  struct TAnzeige : TBerichtanzeige {
    bool ZeigeBericht(const TBerichtauftrag& auftrag) override {
      // Keeps just the file name, so the check doesn't depend on the folder: a path ending in
      // "/Planerunterlagen.lst" is noted as "Planerunterlagen.lst".
      Layouts.push_back(fs::path(auftrag.Projektdatei).filename().string());
      return true;
    }
    std::vector<std::string> Layouts;
  } anzeige;
  std::string titel;
  // The entry is found by the dialog's name and runs when that dialog opens; what it returns
  // becomes the dialog's result. It holds a reference to titel, which is therefore declared
  // outside the run.
  antworten["TAuslegungshilfeDlg"] = [&](QDialog& d) {
    titel = d.windowTitle().toStdString();
    return static_cast<int>(QDialog::Accepted);
  };
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // The former display is kept and put back at the end of the run, since anzeige lives
              // only as long as this test.
              TBerichtanzeige* vorher = SetzeBerichtanzeige(&anzeige);
              const auto klicke = [&](const char* name) { f.findChild<QPushButton*>(name)->click(); };
              // Without its result file the variant counts as not simulated, which is what makes
              // the short report ask first.
              fs::remove(f.AktiveVariante()->Variante().Ergebnisdatei());
              // The answer No declines the run, so the question remains the only message and no
              // report reaches the display.
              meldungen.Antworten = {mrNo};
              klicke("btn_basicshorty");
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              // rfind with position 0 looks only at the start of the text, so the result 0 means
              // "begins with". The same test is used for the window title and the red entries
              // further down.
              EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Die Kurzfassung des Projektberichtes kann", 0), 0u);
              EXPECT_TRUE(anzeige.Layouts.empty());
              // There is still no result file, yet this button goes straight to the display: the
              // message count is still 1 when it is checked again below.
              klicke("AdvGlowBtnDokumentation");
              EXPECT_EQ(anzeige.Layouts, std::vector<std::string>{"Planerunterlagen.lst"});
              klicke("btn_basicAuslegungshilfe");
              EXPECT_EQ(geoeffnet.back(), "TAuslegungshilfeDlg");
              EXPECT_EQ(titel, "Auslegungshilfe");

              ASSERT_TRUE(f.SchliesseProjekt(false));
              // The list also holds the dialogs opened earlier, so the buttons' lack of effect
              // shows in an unchanged length, not in an empty list.
              const size_t dialoge = geoeffnet.size();
              for (const char* name : {"btn_basicshorty", "AdvGlowBtnDokumentation", "btn_basicAuslegungshilfe"})
                klicke(name);
              EXPECT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(anzeige.Layouts.size(), 1u);
              EXPECT_EQ(geoeffnet.size(), dialoge);
              SetzeBerichtanzeige(vorher);
            }),
            0);
}

TEST_F(HauptfensterTest, WhileAVariantRunsMenusToolBarsAndClosingAreRefused) {
  // Proves that the timer's checks were made at all. If it never fired, they would be skipped
  // without any failure.
  bool gelaufen = false;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              // The duplicate command leaves two variants open. As the assertion below demands
              // that the active one is not number 1, andere is the idle window during the run.
              TVarForm* laufend = f.AktiveVariante();
              TVarForm* andere = f.GibVariante(1);
              ASSERT_NE(laufend, andere);
              // Checked from within the run, as the user sees it.
              QTimer::singleShot(0, &f, [&] {
                // The timer is queued before the run starts and fires when the simulation lets
                // events through, so these lines run inside rechnbtnClick below.
                gelaufen = true;
                EXPECT_TRUE(laufend->SimulationLaeuft());
                for (QAction* menue : f.menuBar()->actions()) EXPECT_FALSE(menue->isEnabled()) << menue->text().toStdString();
                EXPECT_FALSE(f.findChild<QToolBar*>("ToolBar2")->isEnabled());
                EXPECT_FALSE(andere->ToolBar2->isEnabled());
                EXPECT_TRUE(laufend->findChild<QWidget*>("Simpanel")->isVisible());
                // Earlier messages are dropped, so the count of 2 below comes from the two refused
                // attempts alone: one to close the main window and one to close the running
                // variant.
                meldungen.Meldungen.clear();
                f.close();
                EXPECT_TRUE(f.isVisible());
                laufend->parentWidget()->close();
                EXPECT_FALSE(laufend->Geschlossen());
                EXPECT_EQ(gesagt("WaEhrend der Simulation \rkann das Projekt nicht geschlossen werden!"), 2u);
                // Ends the simulation early; rechnbtnClick can then return and the test goes on
                // after it.
                laufend->findChild<QPushButton*>("BtnSimulationAbbrechen")->click();
              });
              // Comes back only when the run is over, which is why the state during the run has to
              // be checked from a timer set up beforehand.
              laufend->rechnbtnClick();
              EXPECT_FALSE(laufend->SimulationLaeuft());
              for (QAction* menue : f.menuBar()->actions()) {
                // During the run each menu must be off, whether shown or not. Afterwards only the
                // visible ones are required to be on again.
                if (menue->isVisible()) {
                  EXPECT_TRUE(menue->isEnabled()) << menue->text().toStdString();
                }
              }
              EXPECT_TRUE(andere->ToolBar2->isEnabled());
            }),
            0);
  EXPECT_TRUE(gelaufen);
}

TEST_F(HauptfensterTest, AProjectsVariantsOpenInReverseOrderCascadedAndFocusWhenOpenedAgain) {
  // The count is 4 but "fehlt.var" doesn't exist, so three windows are expected from four entries.
  projektMitVarianten("Drei", {"A.var", "B.var", "C.var"}, "V0=A.var\nV1=B.var\nV2=C.var\nV3=fehlt.var\ncount=4\n");
  // Two variant files lie in the folder while the section lists none. Opening it later still
  // brings up one variant, "X.var".
  const std::string null = projektMitVarianten("Null", {"X.var", "Y.var"}, "count=0\n");
  antworteStart(1, "Drei");
  EXPECT_EQ(starte([&](TMainForm& f) {
              ASSERT_EQ(f.AnzahlVarianten(), 3);
              EXPECT_TRUE(meldungen.Meldungen.empty());  // the missing entry is skipped silently
              // Each window is moved right and down by a title bar and a frame width, so the
              // titles beneath stay readable. With 24 and 4 pixels, for example, the step is 28:
              // "C.var" lies at (0, 0), "B.var" at (28, 28) and "A.var" at (56, 56).
              const int abstand = f.style()->pixelMetric(QStyle::PM_TitleBarHeight) +
                                  f.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
              // With a step of 0 the three expected positions would be the same and the order
              // could not be told from them.
              ASSERT_GT(abstand, 0);
              // The last entry of the section is opened first and takes place 0. The first entry
              // comes last and so ends up as the active variant.
              const std::pair<const char*, int> reihenfolge[] = {{"C.var", 0}, {"B.var", 1}, {"A.var", 2}};
              for (const auto& [datei, n] : reihenfolge) {
                SCOPED_TRACE(datei);
                TVarForm* fenster = nullptr;
                // The window is looked up by its file, so the check makes no assumption about the
                // order in which GibVariante numbers the variants.
                for (int i = 0; i < 3; ++i)
                  if (f.GibVariante(i)->Variantendatei() == datei) fenster = f.GibVariante(i);
                ASSERT_NE(fenster, nullptr);
                EXPECT_EQ(fenster->parentWidget()->pos(), QPoint(n * abstand, n * abstand));
              }
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "A.var");
              // The name differs from "B.var" in upper and lower case only, and still counts as
              // the open variant: its window becomes active and no fourth one appears.
              f.OeffneVariante("b.VAR");
              EXPECT_EQ(f.AnzahlVarianten(), 3);
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "B.var");

              ASSERT_TRUE(f.SchliesseProjekt(false));
              f.OeffneProjekt(null);
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              EXPECT_EQ(f.GibVariante(0)->Variantendatei(), "X.var");
              EXPECT_EQ(f.GibVariante(0)->parentWidget()->pos(), QPoint(0, 0));
            }),
            0);
}

TEST_F(HauptfensterTest, NoMoreThanEightVariantsAndNoVariantWithoutAName) {
  std::vector<std::string> neun;
  std::string sektion;
  // Builds nine entries, from "V0=V0.var" to "V8=V8.var", one more than may be open at once.
  for (int i = 0; i < 9; ++i) {
    neun.push_back("V" + std::to_string(i) + ".var");
    sektion += "V" + std::to_string(i) + "=" + neun.back() + "\n";
  }
  projektMitVarianten("Neun", neun, sektion + "count=9\n");
  antworteStart(1, "Neun");
  EXPECT_EQ(starte([&](TMainForm& f) {
              EXPECT_EQ(f.AnzahlVarianten(), 8);
              EXPECT_EQ(gesagt("Das Projekt hat 9 Varianten; geoEffnet sind die zuletzt gespeicherten 8"), 1u);
              // The eight lie within the frame's area, each title bar visible.
              const QRect flaeche = f.findChild<QMdiArea*>()->viewport()->rect();
              // Collects the distinct top edges. More than one shows that the windows aren't all
              // at the same height; how exactly the eight are spread is left open.
              std::set<int> oben;
              for (int i = 0; i < 8; ++i) {
                const QRect rahmen = f.GibVariante(i)->parentWidget()->geometry();
                EXPECT_TRUE(flaeche.contains(rahmen)) << i;
                oben.insert(rahmen.top());
              }
              EXPECT_GT(oben.size(), 1u);
              EXPECT_FALSE(f.NeueVarianteErlaubt());
              f.MItemNewVarianteClick();
              EXPECT_EQ(gesagt("Es koEnnen nicht mehr als 8 Varianten gleichzeitig geoEffnet sein."), 1u);
              // Names the file the selection for opening a variant returns; several names are
              // separated by "|", as in the deletion test. The file exists, so the limit is the
              // reason for the refusal.
              setenv("QUEL_TEST_AUSWAHL", "V8.var", 1);
              f.MItemOpenVarianteClick();
              EXPECT_EQ(gesagt("Es koEnnen nicht mehr als 8 Varianten gleichzeitig geoEffnet sein."), 2u);
              EXPECT_EQ(f.AnzahlVarianten(), 8);

              // Makes room for one variant. At eight the command is refused with its message, and
              // the checks on the name below would not be reached.
              f.GibVariante(0)->parentWidget()->close();
              QApplication::processEvents();
              ASSERT_EQ(f.AnzahlVarianten(), 7);
              // The button is clicked with an empty field and the dialog's own result is returned,
              // so the dialog decides whether the name is accepted, not the test.
              antworten["DlgVariantenname"] = [](QDialog& d) {
                d.findChild<QLineEdit*>("EVariantenname")->clear();
                d.findChild<QPushButton*>("Button1")->click();
                return d.result();
              };
              f.MItemNewVarianteClick();
              EXPECT_EQ(gesagt("Bezeichner darf nicht leer sein."), 1u);
              EXPECT_EQ(f.AnzahlVarianten(), 7);

              // A name of its own makes the default system's variant.
              antworten["DlgVariantenname"] = [](QDialog& d) {
                d.findChild<QLineEdit*>("EVariantenname")->setText("Ost");
                // Chooses the default system as the starting point. The test of the assistant
                // picks RB_Assistent in the same dialog.
                d.findChild<QRadioButton*>("RB_Default")->setChecked(true);
                d.findChild<QPushButton*>("Button1")->click();
                return d.result();
              };
              f.MItemNewVarianteClick();
              // Seven plus one reaches the limit exactly and is still allowed.
              EXPECT_EQ(f.AnzahlVarianten(), 8);
              // The file name is the entered name with ".var" added.
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Ost.var");
            }),
            0);
}

TEST_F(HauptfensterTest, DeletingChosenVariantsAsksFromTheLastAndStopsOnCancel) {
  const std::string ordner =
      projektMitVarianten("Drei", {"A.var", "B.var", "C.var"}, "V0=A.var\nV1=B.var\nV2=C.var\ncount=3\n");
  // Just the existence of the result files matters: each has to go or stay together with its
  // variant, so any content will do.
  for (const char* erg : {"A.erg", "B.erg", "C.erg"}) schreibe(ordner + "/" + erg, "ergebnisse");
  antworteStart(1, "Drei");
  EXPECT_EQ(starte([&](TMainForm& f) {
              setenv("QUEL_TEST_AUSWAHL", "A.var|B.var|C.var", 1);
              // The answers are used up in the order of the questions: No keeps "C.var", Yes
              // deletes "B.var", and Cancel at "A.var" ends the command and keeps that one too.
              meldungen.Antworten = {mrNo, mrYes, mrCancel};
              f.MItemDeleteVarianteClick();
              ASSERT_EQ(meldungen.Meldungen.size(), 3u);
              const char* gefragt[] = {"C.var", "B.var", "A.var"};
              for (size_t i = 0; i < 3; ++i) {
                EXPECT_NE(meldungen.Meldungen[i].Text.find(gefragt[i]), std::string::npos);
                // "Yes to all" is offered for the first two questions only. At the last one there
                // is nothing left that it could cover.
                EXPECT_EQ((meldungen.Meldungen[i].Knoepfe & Knoepfe({mbYesToAll})) != 0, i < 2);
              }
              EXPECT_TRUE(fs::exists(ordner + "/A.var") && fs::exists(ordner + "/A.erg"));
              EXPECT_FALSE(fs::exists(ordner + "/B.var") || fs::exists(ordner + "/B.erg"));
              EXPECT_TRUE(fs::exists(ordner + "/C.var") && fs::exists(ordner + "/C.erg"));
              QApplication::processEvents();
              EXPECT_EQ(f.AnzahlVarianten(), 2);
              EXPECT_EQ(mitgeteilt("Auswahl: Variante loEschen... in " + ordner + "/ Solaranlagen/TSAtypA"), 1u);

              meldungen.Meldungen.clear();
              // The selection still names the three files, although "B.var" is gone by now. One
              // question is enough, since its answer covers the remaining variants and their
              // result files.
              meldungen.Antworten = {mrYesToAll};
              f.MItemDeleteVarianteClick();
              EXPECT_EQ(meldungen.Meldungen.size(), 1u);
              for (const char* datei : {"A.var", "A.erg", "C.var", "C.erg"}) EXPECT_FALSE(fs::exists(ordner + "/" + datei)) << datei;
              QApplication::processEvents();
              EXPECT_EQ(f.AnzahlVarianten(), 0);
            }),
            0);
}

TEST_F(HauptfensterTest, RenamingAProjectMovesItsFolderToAFreshNameAtTheHeadOfTheRecentList) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              antworten["ProjektdatenDlg"] = [](QDialog& d) {
                // Changes the project's name in its data dialog; the folder's move follows from
                // accepting it.
                d.findChild<QLineEdit*>("e001")->setText("Neu");
                d.findChild<QPushButton*>("BTNOK")->click();
                return d.result();
              };
              f.AllgProjektdaten1Click();
              const Projekt* projekt = f.GibProjektManager()->AktuellesProjekt();
              EXPECT_EQ(projekt->Name, "Neu");
              // Name and folder differ from here on: the project is called "Neu", while its folder
              // gets a number and becomes "Neu 1".
              EXPECT_EQ(projekt->Ordner, projektordner() + "Neu 1");
              EXPECT_FALSE(fs::exists(beispiel));
              EXPECT_TRUE(fs::is_regular_file(projektordner() + "Neu 1/" + Variantendatei));
              // The open variant has to follow the move; its path would otherwise still point into
              // the folder that no longer exists.
              EXPECT_EQ(f.GibVariante(0)->Variante().Variantenpfad(), projektordner() + "Neu 1/" + Variantendatei);
              // Called as if the File menu were opened, so that the recent list is up to date
              // before its first entry is read.
              f.FileMenu1Click();
              QMenu* letzte = f.findChild<QMenu*>("LetztesProjektoEffnen1");
              ASSERT_FALSE(letzte->actions().isEmpty());
              // The recent list shows the folder's name, "Neu 1", while the window title below
              // shows the project's, "Neu".
              EXPECT_EQ(letzte->actions().front()->text().toStdString(), "Neu 1");
              EXPECT_EQ(f.windowTitle().toStdString().rfind("Neu - ", 0), 0u);
            }),
            0);
}

TEST_F(HauptfensterTest, AProjectWhoseFolderCannotMoveStaysWhereItIs) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              antworten["ProjektdatenDlg"] = [](QDialog& d) {
                d.findChild<QLineEdit*>("e001")->setText("Neu");
                d.findChild<QPushButton*>("BTNOK")->click();
                return d.result();
              };
              // The projects folder is gone: no folder can move into it.
              const std::string projekte = Pfade().Projektpfad;
              // The folder is never created, so the move has no place to go.
              Pfade().Projektpfad = pfad("verschwunden") + "/";
              f.AllgProjektdaten1Click();
              // Put back before the checks, so only the renaming sees the missing folder.
              Pfade().Projektpfad = projekte;
              EXPECT_EQ(gesagt("kann nicht nach"), 1u);
              const Projekt* projekt = f.GibProjektManager()->AktuellesProjekt();
              // The dialog had already accepted "Neu". After the failed move the old name has to
              // be back, so that name and folder still belong together.
              EXPECT_EQ(projekt->Name, Beispiel);
              EXPECT_EQ(projekt->Ordner, beispiel);
              EXPECT_TRUE(fs::is_regular_file(beispiel + "/" + Variantendatei));
              // The failed attempt must not have created the target folder either.
              EXPECT_FALSE(fs::exists(pfad("verschwunden")));
              EXPECT_EQ(IniLiesString(beispiel + "/project.ini", "Variants", "V0", ""), Variantendatei);
            }),
            0);
}

TEST_F(HauptfensterTest, ExportAndImportCopyTheProjectByteForByteAndRefuseCopiesIntoThemselves) {
  const std::string ausgabe = pfad("export");
  fs::create_directories(ausgabe);
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // The target is the project's own folder. A copy placed there would become part of
              // what is being copied.
              antworteOrdner("ProjectimportexportDialog", beispiel);
              f.Projektexportieren1Click();
              EXPECT_EQ(gesagt("kann nicht in seinen eigenen Ordner"), 1u);
              EXPECT_FALSE(fs::exists(beispiel + "/Beispiel Warmwasser"));

              // Only the parent folder is chosen; the export adds a folder named after the project
              // beneath it.
              antworteOrdner("ProjectimportexportDialog", ausgabe);
              f.Projektexportieren1Click();
              const std::string exportiert = ausgabe + "/Beispiel Warmwasser";
              ASSERT_TRUE(fs::is_directory(exportiert));

              // The chosen source contains the open project's folder, so the import is refused,
              // and that before the open project is closed.
              antworteOrdner("ProjectimportexportDialog", projektordner());
              f.Projektimportieren1Click();
              EXPECT_EQ(gesagt("enthaElt den Projektordner"), 1u);
              EXPECT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);  // nothing was closed

              antworteOrdner("ProjectimportexportDialog", exportiert);
              f.Projektimportieren1Click();
              // The name is taken by the example, so a number is added directly, without the blank
              // that renaming puts before it.
              const std::string importiert = projektordner() + "Beispiel Warmwasser1";
              EXPECT_EQ(gesagt("existiert bereits"), 1u);
              ASSERT_EQ(f.GibProjektManager()->AktuellesProjekt()->Ordner, importiert);
              EXPECT_EQ(f.AnzahlVarianten(), 1);
              // The exported tree is the reference, and the imported project is already open when
              // the two are compared. Opening it must therefore not have changed any of its files.
              const std::vector<std::string> dateien = dateienVon(exportiert);
              EXPECT_EQ(dateienVon(importiert), dateien);
              for (const std::string& datei : dateien) {
                // The list contains folders too, which have no content to read.
                if (fs::is_regular_file(exportiert + "/" + datei)) {
                  EXPECT_EQ(lies(importiert + "/" + datei), lies(exportiert + "/" + datei)) << datei;
                }
              }
            }),
            0);
}

TEST_F(HauptfensterTest, DeletingAProjectRemovesItsLinksButNothingTheyPointTo) {
  const std::string draussen = pfad("draussen");
  schreibe(draussen + "/bleibt.txt", "bleibt");
  const std::string verweis = kopiereBeispiel("Verweis");
  // Deleting has to remove the link itself. Following it would reach "bleibt.txt", which lies
  // outside the project.
  fs::create_directory_symlink(draussen, verweis + "/verweis");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              antworten["PrjAuswahlDlg"] = [](QDialog& d) {
                auto* liste = d.findChild<QTreeWidget*>("ProjectListView");
                // Selects the row by its exact text, so the open example in the same list isn't
                // touched.
                for (QTreeWidgetItem* zeile : liste->findItems("Verweis", Qt::MatchExactly)) zeile->setSelected(true);
                d.findChild<QPushButton*>("OKButton")->click();
                return d.result();
              };
              meldungen.Antworten = {mrYes};
              f.MItemDeleteProjektClick();
              EXPECT_EQ(gesagt("Soll das Projekt \r\n" + projektordner() + "Verweis\r\n wirklich geloEscht werden?"),
                        1u);
              EXPECT_FALSE(fs::exists(verweis));
              EXPECT_EQ(lies(draussen + "/bleibt.txt"), "bleibt");
              EXPECT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);  // another project stays open
            }),
            0);
}

TEST_F(HauptfensterTest, AChangedProjectsFolderClosesTheProjectAndEmptiesTheRecentList) {
  const std::string neu = pfad("andere Projekte");
  fs::create_directories(neu);
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              antworten["DlgPfade"] = [&](QDialog& d) {
                // The answer for the folder dialog must be ready before the button is clicked,
                // because the click opens that dialog while this one is still on screen.
                antworteOrdner("FolderDialog1", neu);
                d.findChild<QPushButton*>("btnProjekte")->click();
                d.findChild<QPushButton*>("OKbtn")->click();
                return d.result();
              };
              // The list must hold something beforehand, or its being empty afterwards would prove
              // nothing.
              ASSERT_FALSE(f.GibProjektManager()->LetzteProjekte().empty());
              f.Pfade1Click();
              EXPECT_EQ(gesagt("Das geoEffnete Projekt wird geschlossen,\r\nbevor der Projektpfad geaEndert wird!"), 1u);
              EXPECT_EQ(f.GibProjektManager()->AktuellesProjekt(), nullptr);
              EXPECT_TRUE(f.GibProjektManager()->LetzteProjekte().empty());
              // The folder is chosen without a trailing slash and stored with one. Other code puts
              // names directly behind this path.
              EXPECT_EQ(Pfade().Projektpfad, neu + "/");
              // The new path is in the program's settings file while the window is still open, not
              // just after it closes.
              EXPECT_EQ(IniLiesString(programmIni(), "Paths", "project", ""), neu + "/");
            }),
            0);
}

TEST_F(HauptfensterTest, TheOptionEntriesSetTheirFlags) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // A reference to the shared settings, so each check below sees what the menu entry
              // before it has changed.
              TPfade& p = Pfade();
              EXPECT_TRUE(aktion(f, "InterpoliereStrahlung1")->isChecked());
              EXPECT_TRUE(p.InterpoliereStrahlung);
              aktion(f, "InterpoliereStrahlung1")->trigger();
              EXPECT_FALSE(p.InterpoliereStrahlung);
              // Switches the balance mode from 0 to 1, and the second trigger takes it back to 0.
              aktion(f, "MenuBilanzzeigen")->trigger();
              EXPECT_EQ(Bilanzmodus(), 1);
              EXPECT_TRUE(p.BilanzVerfuegbar);
              aktion(f, "MenuBilanzzeigen")->trigger();
              EXPECT_EQ(Bilanzmodus(), 0);
              aktion(f, "MenuImmer1MinuteZeitschritt")->trigger();
              // The option reaches both the window and the open project's simulation settings.
              EXPECT_TRUE(f.IstImmerEinMinutenSchritt());
              EXPECT_TRUE(f.GibProjektManager()->AktuellesProjekt()->Simulation.ImmerEinMinutenSchritt);
              // Raises the user level from 2 to 3 and passes it on to the project manager.
              // Triggering the entry again below returns it to 2.
              aktion(f, "MenuExperte")->trigger();
              EXPECT_EQ(p.Benutzerebene, 3);
              EXPECT_EQ(f.GibProjektManager()->ProgVariante, 3);
              // Saved while the level is still 3, which is the value expected in "project.ini";
              // the entry is switched back only afterwards.
              f.MItemSaveProjektClick();
              EXPECT_EQ(IniLiesString(beispiel + "/project.ini", "Default", "ProgVariante", ""), "3");
              aktion(f, "MenuExperte")->trigger();
              EXPECT_EQ(p.Benutzerebene, 2);

              antworten["DlgExtDaten"] = [](QDialog& d) {
                // The wizard lists the catalogue written just before it opened.
                EXPECT_EQ(d.findChild<QListWidget*>("CLBDatensaetze")->count(), 10);
                return static_cast<int>(QDialog::Rejected);
              };
              aktion(f, "MMessdatenaufbereiten")->trigger();
              EXPECT_EQ(geoeffnet.back(), "DlgExtDaten");
              // IniLiesString returns its last argument if the entry isn't there. So "fehlt" shows
              // that no section is named after the short form, which is instead the Header value
              // of the section with the full name.
              EXPECT_EQ(IniLiesString(pfad("daten/Quelvo/Quelvo Pro 5.0/QUELimport.ini"), "WGS", "Header", "fehlt"),
                        "fehlt");
              EXPECT_EQ(IniLiesString(pfad("daten/Quelvo/Quelvo Pro 5.0/QUELimport.ini"), "skalare Windgeschwindigkeit",
                                      "Header", ""),
                        "WGS");
              // Opening the wizard also writes the country filter. The files are there although
              // the dialog was rejected.
              EXPECT_EQ(IniLiesString(pfad("daten/Quelvo/klima_auswahl_land.ini"), "LaenderFilter", "SelectedCountry", ""),
                        "DEU");
              aktion(f, "Textverarbeitung1")->trigger();
              EXPECT_EQ(gesagt("Optionen / Textverarbeitung:\rNoch nicht implementiert!"), 1u);
            }),
            0);
}

TEST_F(HauptfensterTest, TheOptionsDialogOpensOnItsPageAndTheComponentDialogsAreLoaded) {
  std::vector<std::string> seiten;
  antworten["TOptionenDlg"] = [&](QDialog& dialog) {
    const auto* blaetter = dialog.findChild<QTabWidget*>("PageControl1");
    // Notes the page the dialog shows as it opens; rejecting it leaves the settings alone.
    seiten.push_back(blaetter->currentWidget()->objectName().toStdString());
    return static_cast<int>(QDialog::Rejected);
  };
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              EXPECT_NE(FindeKomponentendialog("Tstdkompdlg"), nullptr);
              aktion(f, "Voreinstellungen")->trigger();
              aktion(f, "UpdateKonfigurieren1")->trigger();
            }),
            0);
  ASSERT_EQ(seiten.size(), 2u);
  // Two menu entries lead to the same dialog. The test asks only that they open different pages,
  // not which ones.
  EXPECT_NE(seiten[0], seiten[1]);
  EXPECT_EQ(FindeKomponentendialog("Tstdkompdlg"), nullptr);  // closed with the window
}

TEST_F(HauptfensterTest, APresetGoesToTheOtherVariantsUnlessTheyManageTheirOwn) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              TVarForm* quelle = f.GibVariante(1);
              TVarForm* ziel = f.GibVariante(0);
              // Cleared so that a set flag later on can only come from the distributed preset.
              ziel->SetzeGeaendert(false);
              TAbstractKomp* wetter = quelle->Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");
              ASSERT_NE(wetter, nullptr);
              // Kept just to compare addresses later. The component may have been replaced by
              // then, so the pointer is not dereferenced.
              TAbstractKomp* altesWetter = ziel->Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, "");

              // With the box on, the variants manage their own presets: the target stays
              // unmodified and no transfer file is written.
              f.GibVorgabenSchalter()->setChecked(true);
              f.VerteileVorgabe(wetter);
              EXPECT_FALSE(ziel->Geaendert());
              EXPECT_FALSE(fs::exists(pfad("daten/Quelvo/Quelvo Pro 5.0/clpbrd.tmp")));

              f.GibVorgabenSchalter()->setChecked(false);
              // The same call now copies the component through the clipboard file and the
              // clipboard text into the other variant. There it replaces the old component instead
              // of changing it, hence the different address.
              f.VerteileVorgabe(wetter);
              EXPECT_TRUE(fs::is_regular_file(pfad("daten/Quelvo/Quelvo Pro 5.0/clpbrd.tmp")));
              EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Wetter");
              EXPECT_TRUE(ziel->Geaendert());
              EXPECT_NE(ziel->Anlage()->findeKomponenteNachKennung("Wetter", "TWetter", 0, ""), altesWetter);
              EXPECT_FALSE(quelle->Variante().ErgebnisseGueltig());
              // The text after << is evaluated only if the check fails, when the list has at least
              // one message, so front() is valid there.
              EXPECT_TRUE(meldungen.Meldungen.empty()) << meldungen.Meldungen.front().Text;
            }),
            0);
}

TEST_F(HauptfensterTest, TheNewVariantMessageAndWayFourMakeADefaultVariantAndOpenTheAssistantOnIt) {
  std::vector<std::string> fuer;  // the variant name the assistant starts from
  // The assistant is rejected each time, and the default variant made for it stays open all the
  // same.
  antworten["TDLG_QUELassi"] = [&](QDialog& d) {
    fuer.push_back(d.findChild<QLineEdit*>("EVariante")->text().toStdString());
    return static_cast<int>(QDialog::Rejected);
  };
  antworten["DlgVariantenname"] = [](QDialog& d) {
    d.findChild<QLineEdit*>("EVariantenname")->setText("Nord");
    d.findChild<QRadioButton*>("RB_Assistent")->setChecked(true);
    d.findChild<QPushButton*>("Button1")->click();
    return d.result();
  };
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              // On this way the name dialog plays no part: its answer above would give "Nord", but
              // the variant is called "Variante 1".
              SendeNachricht(&f, NachrichtNeueVariante);
              QApplication::processEvents();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Variante 1.var");
              f.MItemNewVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 3);
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Nord.var");
            }),
            0);
  EXPECT_EQ(fuer, (std::vector<std::string>{"Variante 1", "Nord"}));
}

TEST_F(HauptfensterTest, HelpAndWebPagesGoToTheDesktopOrSayWhyNot) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              aktion(f, "HelpContentsItem")->trigger();  // no help file is installed
              EXPECT_TRUE(desktop.Adressen.empty());
              aktion(f, "FAQ1")->trigger();
              ASSERT_EQ(desktop.Adressen.size(), 1u);
              EXPECT_EQ(desktop.Adressen[0], Pfade().Konfigurator.Url_Faq);
              // From here on the desktop refuses to open addresses, which leads to the message
              // about the internet access.
              desktop.Antwort = false;
              aktion(f, "Support1")->trigger();
              EXPECT_EQ(gesagt("Ihre Internet-Zugang ist nicht konfiguriert"), 1u);
            }),
            0);
}

TEST_F(HauptfensterTest, TheComparisonAsksForTheOpenVariantsSimulatesTheRedOnesAndShowsTheChosen) {
  std::vector<std::string> eintraege;
  antworten["FrageKurzberichteDlg"] = [&](QDialog& d) {
    // A cast to a reference throws if another class of dialog turns up under this name, so a
    // mix-up can't pass unnoticed.
    auto& auswahl = dynamic_cast<TFrageKurzberichteDlg&>(d);
    EXPECT_EQ(auswahl.windowTitle().toStdString(), "Variantenvergleich");
    EXPECT_EQ(auswahl.Fragetext,
              "FuEr welche der geoEffneten Varianten soll ein Variantenvergleich erstellt werden?");
    for (int i = 0; i < auswahl.Anzahl(); ++i) {
      EXPECT_TRUE(auswahl.Angehakt(i));
      eintraege.push_back(auswahl.CheckListBox1->item(i)->text().toStdString());
    }
    d.findChild<QPushButton*>("HTMLButton3")->click();
    return d.result();
  };
  int spalten = 0;
  std::string namen;
  antworten["variantenvergleichdlg"] = [&](QDialog& d) {
    auto& vergleich = dynamic_cast<Tvariantenvergleichdlg&>(d);
    spalten = vergleich.Tabelle().Spaltenzahl();
    // Column 0 is skipped, as the variants start at column 1 with their names in row 0. Two
    // variants give three columns and two semicolons in namen.
    for (int c = 1; c < spalten; ++c) namen += vergleich.Tabelle().Zelle(c, 0) + ";";
    // cellWidget takes the row first, unlike Zelle above: this is row 2 of the first variant.
    EXPECT_NE(vergleich.AdvGrid()->cellWidget(2, 1), nullptr);  // the scheme picture
    return static_cast<int>(QDialog::Accepted);
  };
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              // Makes both variants count as not simulated, so they are listed in red and the
              // command has to run them.
              for (int i = 0; i < 2; ++i) f.GibVariante(i)->Variante().SetzeErgebnisseGueltig(false);
              f.findChild<QAction*>("BtnVariantenvergleich")->trigger();
              // The entries were noted in red when the question came, and the results are valid
              // now, so the simulation ran after the selection.
              for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.GibVariante(i)->Variante().ErgebnisseGueltig()) << i;
              const QImage bild(QString::fromStdString(Pfade().Temppfad + "Bild2.bmp"));
              // An image that could not be loaded has height 0, so this also checks that the file
              // was written. The width may vary up to 800.
              EXPECT_EQ(bild.height(), 200);
              EXPECT_GT(bild.width(), 20);
              EXPECT_LE(bild.width(), 800);
            }),
            0);
  ASSERT_EQ(eintraege.size(), 2u);
  for (const std::string& e : eintraege) EXPECT_EQ(e.rfind("<FONT color=\"#FF0000\">", 0), 0u) << e;
  EXPECT_EQ(spalten, 3);
  EXPECT_EQ(std::count(namen.begin(), namen.end(), ';'), 2) << namen;
}

}  // namespace
