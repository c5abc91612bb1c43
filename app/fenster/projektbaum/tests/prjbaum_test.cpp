// The project tree window with the bundled example: its nodes, the
// expansions a rebuild keeps, the popups' states, renaming, pasting, the
// double click and printing.
#include "app/fenster/projektbaum/prjbaum.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QtPrintSupport/QPrinterInfo>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/komponenten/dialogtabelle.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"

namespace fs = std::filesystem;

namespace {

// The component dialogs the tests open: they note the component and answer
// the code set.
std::vector<TAbstractKomp*> dialogkomponenten;
int32_t dialogantwort = 2;
void testdialog(TAbstractKomp& komponente, int32_t& code, void*) {
  dialogkomponenten.push_back(&komponente);
  code = dialogantwort;
}

class PrjbaumTest : public FensterUmgebung {
 protected:
  int starteMitBeispiel(const std::function<void(TMainForm&, Tprjbaumform&)>& ablauf) {
    beispiel = kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte([&](TMainForm& f) {
      // A second variant of the project, closed: the example's system under
      // another name.
      TKomponentenPlatz zweite = KopiereKomponentenbaum(*f.GibVariante(0)->Anlage(), KomponentenFabrik(), nullptr);
      zweite->getKennungPtr()->Name = "Mehrfamilienhaus";
      SpeichereKomponentendatei(*zweite, beispiel + "/Zweite.var");
      zweite.reset();
      f.findChild<QAction*>("ProjectTreeBtn")->trigger();
      ASSERT_NE(f.Projektbaum(), nullptr);
      ablauf(f, *f.Projektbaum());
      for (TVarForm* v : f.Variantenfensterliste()) v->SetzeGeaendert(false);
    });
  }
  static QTreeWidgetItem* wurzel(Tprjbaumform& baum) { return baum.PrjTreeView->topLevelItem(0); }
  static TAbstractKomp* kompVon(TMainForm& f, const char* gruppe, int variante = 0) {
    return f.GibVariante(variante)->Anlage()->findeKomponenteNachKennung(gruppe, "", 0, "");
  }
  // Presses the node of the component and answers whether the popup's item
  // is enabled.
  static bool aktiv(Tprjbaumform& baum, QTreeWidgetItem* knoten, const char* befehl) {
    QMenu* menue = baum.PrjTreeViewContextPopup(knoten);
    return menue != nullptr && menue->findChild<QAction*>(befehl)->isEnabled();
  }
  static void loese(Tprjbaumform& baum, QTreeWidgetItem* knoten, const char* befehl) {
    baum.PrjTreeViewContextPopup(knoten)->findChild<QAction*>(befehl)->trigger();
  }
  // The texts of the node and those below it, depth first, indented by level.
  static void zeilen(QTreeWidgetItem* knoten, std::vector<std::string>& texte, const std::string& einzug = "") {
    texte.push_back(einzug + knoten->text(0).toStdString());
    for (int i = 0; i < knoten->childCount(); ++i) zeilen(knoten->child(i), texte, einzug + "  ");
  }
  // Makes the variant window the active child, as a click on it does.
  static void aktiviere(TVarForm& fenster) {
    auto* rahmen = static_cast<QMdiSubWindow*>(fenster.parentWidget());
    rahmen->mdiArea()->setActiveSubWindow(rahmen);
  }

  std::string beispiel;
};

TEST_F(PrjbaumTest, TheExampleShowsItsOpenVariantsComponentsAndTheClosedVariantNamedFromItsFile) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              QTreeWidgetItem* projekt = wurzel(baum);
              EXPECT_EQ(projekt->text(0).toStdString(), "Beispiel Warmwasser");
              EXPECT_TRUE(projekt->isExpanded());
              ASSERT_EQ(projekt->childCount(), 2);
              QTreeWidgetItem* offen = projekt->child(0);
              EXPECT_EQ(offen->text(0).toStdString(), "Einfamilienhaus");
              EXPECT_EQ(baum.KnotenVon(f.GibVariante(0)->Anlage()), offen);
              // Every component of the system but the shading, whose first
              // management flag is cleared.
              std::vector<std::string> texte;
              zeilen(offen, texte);
              EXPECT_EQ(texte, (std::vector<std::string>{
                                   "Einfamilienhaus", "  Klima", "  Warmwasserverbraucher", "    Mehrfamilienhaus",
                                   "  Anbindung Kollektorkreis", "    Kollektorfeld", "      Flachkollektor",
                                   "  Bivalenter WW-Speicher", "  Zusatzheizung"}));
              QTreeWidgetItem* zu = projekt->child(1);
              EXPECT_EQ(zu->text(0).toStdString(), "Mehrfamilienhaus");
              EXPECT_EQ(zu->childCount(), 0);

              // The store becomes current: its report and scheme strip.
              TAbstractKomp* speicher = kompVon(f, "WWspbiv");
              baum.PrjTreeViewMouseDown(baum.KnotenVon(speicher));
              EXPECT_EQ(baum.AktuelleKomponente(), speicher);
              EXPECT_FALSE(baum.findChild<QTextEdit*>("Details")->toPlainText().isEmpty());
              baum.PrjTreeViewMouseDown(nullptr);
              EXPECT_EQ(baum.AktuelleKomponente(), nullptr);
              EXPECT_TRUE(baum.findChild<QTextEdit*>("Details")->toPlainText().isEmpty());

              // The button brings the one window to the front.
              f.findChild<QAction*>("Projektbaum1")->trigger();
              EXPECT_EQ(f.Projektbaum(), &baum);
            }),
            0);
}

TEST_F(PrjbaumTest, ARebuildKeepsExpandedComponentsAndAClosedVariantComesBackCollapsed) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              TAbstractKomp* feld = kompVon(f, "kollektorfelder1");
              ASSERT_NE(feld, nullptr);
              baum.KnotenVon(f.GibVariante(0)->Anlage())->setExpanded(true);
              baum.KnotenVon(feld)->setExpanded(true);
              // A parameter change in the component's dialog rebuilds the tree.
              RegistriereKomponentendialog("TKollektorfeldDlg", &testdialog);
              dialogantwort = 1001;
              baum.PrjTreeViewMouseDown(baum.KnotenVon(feld));
              baum.EigenschaftenKompClick();
              RegistriereKomponentendialog("TKollektorfeldDlg", nullptr);
              EXPECT_EQ(dialogkomponenten, std::vector<TAbstractKomp*>{feld});
              EXPECT_TRUE(f.GibVariante(0)->Geaendert());
              ASSERT_NE(baum.KnotenVon(feld), nullptr);
              EXPECT_TRUE(baum.KnotenVon(feld)->isExpanded());
              EXPECT_EQ(baum.AktuelleKomponente(), feld);
              EXPECT_EQ(baum.PrjTreeView->currentItem(), baum.KnotenVon(feld));

              // The closed variant opens from its node, is expanded, and
              // closes again from it: back as a collapsed leaf.
              loese(baum, wurzel(baum)->child(1), "PopupopenVar");
              ASSERT_EQ(f.AnzahlVarianten(), 2);
              TAbstractKomp* zweite = nullptr;
              for (TVarForm* v : f.Variantenfensterliste())
                if (v->Anlage()->getKennungPtr()->Name.str() == "Mehrfamilienhaus") zweite = v->Anlage();
              QTreeWidgetItem* knoten = baum.KnotenVon(zweite);
              ASSERT_NE(knoten, nullptr);
              EXPECT_EQ(knoten->text(0).toStdString(), "Mehrfamilienhaus");
              knoten->setExpanded(true);
              EXPECT_EQ(baum.PrjTreeViewContextPopup(knoten), baum.Anlagenpopup);
              EXPECT_EQ(baum.SchliesseVariante(), beispiel + "/Zweite.var");
              QApplication::processEvents();
              EXPECT_EQ(f.AnzahlVarianten(), 1);
              ASSERT_EQ(wurzel(baum)->childCount(), 2);
              EXPECT_EQ(wurzel(baum)->child(1)->childCount(), 0);
              EXPECT_FALSE(wurzel(baum)->child(1)->isExpanded());
              ASSERT_NE(baum.KnotenVon(feld), nullptr);
              EXPECT_TRUE(baum.KnotenVon(feld)->isExpanded());
            }),
            0);
}

TEST_F(PrjbaumTest, OpeningStopsAtEightWindowsAndPasteNeedsTheClassAndTheFeaturesTheTargetAsksFor) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              QTreeWidgetItem* zu = wurzel(baum)->child(1);
              EXPECT_TRUE(aktiv(baum, zu, "PopupopenVar"));
              EXPECT_EQ(baum.PrjTreeViewContextPopup(wurzel(baum)), nullptr);  // the project has no popup
              aktiviere(*f.GibVariante(0));
              for (int i = 0; i < 7; ++i) f.MItemDupliVarianteClick();
              ASSERT_EQ(f.AnzahlVarianten(), 8);
              zu = wurzel(baum)->child(wurzel(baum)->childCount() - 1);
              EXPECT_EQ(zu->text(0).toStdString(), "Mehrfamilienhaus");
              EXPECT_FALSE(aktiv(baum, zu, "PopupopenVar"));
              for (int i = 7; i > 0; --i) f.GibVariante(i)->SchliesseOhneFrage();
              QApplication::processEvents();

              TAbstractKomp* kollektor = kompVon(f, "kollektoren");
              TAbstractKomp* speicher = kompVon(f, "WWspbiv");
              ASSERT_NE(kollektor, nullptr);
              fs::remove(Zwischenablagedatei());
              EXPECT_FALSE(aktiv(baum, baum.KnotenVon(kollektor), "EinfuegenKomp"));
              // The example's collector asks for "FA=", which its feature
              // string lacks: its own copy does not fit it.
              loese(baum, baum.KnotenVon(kollektor), "KopierenKomp");
              EXPECT_FALSE(aktiv(baum, baum.KnotenVon(kollektor), "EinfuegenKomp"));
              EXPECT_FALSE(aktiv(baum, baum.KnotenVon(speicher), "EinfuegenKomp"));
              kollektor->getKennungPtr()->Optionen = std::string("FA=Standard");
              loese(baum, baum.KnotenVon(kollektor), "KopierenKomp");
              EXPECT_TRUE(aktiv(baum, baum.KnotenVon(kollektor), "EinfuegenKomp"));
              EXPECT_FALSE(aktiv(baum, baum.KnotenVon(speicher), "EinfuegenKomp"));
            }),
            0);
}

TEST_F(PrjbaumTest, PastingOverTheSystemKeepsItsNameAndAFileWithoutSystemKeepsTheSystem) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              TVarForm& fenster = *f.GibVariante(0);
              // A stored collector over the system: refused and said.
              loese(baum, baum.KnotenVon(kompVon(f, "kollektoren")), "KopierenKomp");
              TAbstractKomp* alt = fenster.Anlage();
              meldungen.Meldungen.clear();
              baum.FuegeKomponenteEin(alt, Zwischenablagedatei());
              EXPECT_EQ(fenster.Anlage(), alt);
              EXPECT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_FALSE(fenster.Geaendert());

              // The other variant's system: a new system, named as the old.
              TKomponentenPlatz zweite = LadeAnlage(KomponentenFabrik(), nullptr, beispiel + "/Zweite.var");
              SpeichereKomponentendatei(*zweite, Zwischenablagedatei());
              zweite.reset();
              const int32_t lebend = Pfade().Urkompindex;
              fenster.Variante().SetzeErgebnisseGueltig(true);
              baum.FuegeKomponenteEin(alt, Zwischenablagedatei());
              ASSERT_NE(fenster.Anlage(), alt);
              EXPECT_EQ(Pfade().Urkompindex, lebend);  // the old system is freed
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Name.str(), "Einfamilienhaus");
              EXPECT_EQ(fenster.Anlage()->getFensterHandleRef(), fenster.Variante().Fenster());
              EXPECT_EQ(baum.AktuelleKomponente(), fenster.Anlage());
              EXPECT_TRUE(fenster.Geaendert());
              EXPECT_EQ(fenster.Variante().Laufsatz().ErgebnisseGueltig, 0);
              EXPECT_EQ(wurzel(baum)->child(0), baum.KnotenVon(fenster.Anlage()));

              // Nothing on the clipboard.
              fs::remove(Zwischenablagedatei());
              meldungen.Meldungen.clear();
              baum.EinfuegenAnlClick();
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_NE(meldungen.Meldungen[0].Text.find("kein aktuelles Objekt"), std::string::npos);
            }),
            0);
}

TEST_F(PrjbaumTest, RenamingToAnotherVariantsNameIsRefusedAndAFreeNameRenamesTheFile) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              TVarForm& fenster = *f.GibVariante(0);
              fenster.Variante().AktualisiereVariantenDatei();  // under the system's name
              const std::string vorher = fenster.Variantendatei();
              QTreeWidgetItem* knoten = baum.KnotenVon(fenster.Anlage());
              EXPECT_TRUE(knoten->flags() & Qt::ItemIsEditable);
              EXPECT_FALSE(baum.KnotenVon(kompVon(f, "WWspbiv"))->flags() & Qt::ItemIsEditable);
              baum.PrjTreeViewMouseDown(knoten);
              meldungen.Meldungen.clear();
              baum.PrjTreeViewEdited("Zweite");
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Text,
                        "Es existiert bereits eine Variante mit diesem Namen. Geben Sie bitte einen neuen Namen an.");
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Name.str(), "Einfamilienhaus");
              EXPECT_EQ(baum.PrjTreeView->currentItem()->text(0).toStdString(), "Einfamilienhaus");

              // Through the tree's editor.
              baum.PrjTreeView->currentItem()->setText(0, "Reihenhaus");
              QApplication::processEvents();
              EXPECT_EQ(fenster.Anlage()->getKennungPtr()->Name.str(), "Reihenhaus");
              EXPECT_EQ(fenster.Variantendatei(), "Reihenhaus.var");
              EXPECT_TRUE(fs::exists(beispiel + "/Reihenhaus.var"));
              EXPECT_FALSE(fs::exists(beispiel + "/" + vorher));
              EXPECT_EQ(wurzel(baum)->childCount(), 2);
              EXPECT_EQ(baum.KnotenVon(fenster.Anlage())->text(0).toStdString(), "Reihenhaus");
            }),
            0);
}

TEST_F(PrjbaumTest, ADoubleClickOpensTheDialogAndLeavesExpandingToMouseKeysAndButtons) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              TAbstractKomp* feld = kompVon(f, "kollektorfelder1");
              QTreeWidgetItem* knoten = baum.KnotenVon(feld);
              ASSERT_GT(knoten->childCount(), 0);
              baum.KnotenVon(f.GibVariante(0)->Anlage())->setExpanded(true);
              baum.PrjTreeView->scrollToItem(knoten);
              QApplication::processEvents();  // the view lays out its rows
              RegistriereKomponentendialog("TKollektorfeldDlg", &testdialog);
              dialogkomponenten.clear();
              dialogantwort = 2;
              QWidget* flaeche = baum.PrjTreeView->viewport();
              const QRect zeile = baum.PrjTreeView->visualItemRect(knoten);
              // A click, then the double click's second press as the window
              // system delivers it.
              QTest::mouseClick(flaeche, Qt::LeftButton, {}, zeile.center());
              QMouseEvent doppelt(QEvent::MouseButtonDblClick, zeile.center(), flaeche->mapToGlobal(zeile.center()),
                                  Qt::LeftButton, Qt::LeftButton, {});
              QApplication::sendEvent(flaeche, &doppelt);
              RegistriereKomponentendialog("TKollektorfeldDlg", nullptr);
              EXPECT_EQ(dialogkomponenten, std::vector<TAbstractKomp*>{feld});
              EXPECT_FALSE(knoten->isExpanded());

              // The mouse on the branch sign.
              const QPoint zeichen(zeile.left() - baum.PrjTreeView->indentation() / 2, zeile.center().y());
              QTest::mouseClick(flaeche, Qt::LeftButton, {}, zeichen);
              EXPECT_TRUE(knoten->isExpanded());
              QTest::mouseClick(flaeche, Qt::LeftButton, {}, zeichen);
              EXPECT_FALSE(knoten->isExpanded());
              // The keys.
              baum.PrjTreeView->setCurrentItem(knoten);
              QTest::keyClick(baum.PrjTreeView, Qt::Key_Right);
              EXPECT_TRUE(knoten->isExpanded());
              QTest::keyClick(baum.PrjTreeView, Qt::Key_Left);
              EXPECT_FALSE(knoten->isExpanded());
              // The buttons: the node with all below it.
              baum.findChild<QToolButton*>("SpeedButton1")->click();
              EXPECT_TRUE(knoten->isExpanded());
              for (int i = 0; i < knoten->childCount(); ++i)
                EXPECT_TRUE(knoten->child(i)->childCount() == 0 || knoten->child(i)->isExpanded());
              baum.findChild<QToolButton*>("SpeedButton2")->click();
              EXPECT_FALSE(knoten->isExpanded());
            }),
            0);
}

TEST_F(PrjbaumTest, PrintingWithoutAPrinterSaysSo) {
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "this machine has a printer";
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f, Tprjbaumform& baum) {
              baum.PrjTreeViewMouseDown(baum.KnotenVon(kompVon(f, "WWspbiv")));
              meldungen.Meldungen.clear();
              loese(baum, baum.KnotenVon(kompVon(f, "WWspbiv")), "Drucken1");
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              EXPECT_EQ(meldungen.Meldungen[0].Art, mtWarning);
              EXPECT_EQ(meldungen.Meldungen[0].Text.rfind("Kein Standarddrucker vorhanden.", 0), 0u);
            }),
            0);
}

}  // namespace
