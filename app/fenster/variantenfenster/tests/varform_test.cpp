// The variant window with the bundled example: its questions when a
// modified variant closes, and its run from the tool bar.
#include "app/fenster/variantenfenster/varform.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/fenster/tests/fensterumgebung.h"
#include "app/projekte/projektmanager.h"

namespace fs = std::filesystem;

namespace {

class VarFormTest : public FensterUmgebung {
 protected:
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    beispiel = kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte(ablauf);
  }
  std::string variante() const { return beispiel + "/Einfamilienhaus.var"; }
  static void schliesse(TVarForm& fenster) {
    fenster.parentWidget()->close();
    QApplication::processEvents();
  }
  size_t fragen() const { return gesagt("Sollen die Projektdaten gespeichert werden?"); }

  std::string beispiel;
};

TEST_F(VarFormTest, AModifiedVariantAsksBeforeItClosesByItself) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              const std::string vorher = lies(variante());
              fenster->SetzeGeaendert(true);

              meldungen.Antworten = {mrCancel};
              schliesse(*fenster);
              ASSERT_EQ(f.AnzahlVarianten(), 1);
              ASSERT_EQ(meldungen.Meldungen.size(), 1u);
              const TMeldung& frage = meldungen.Meldungen[0];
              EXPECT_EQ(frage.Art, mtConfirmation);
              EXPECT_EQ(frage.Knoepfe, Knoepfe({mbYes, mbNo, mbCancel, mbAll}));
              std::string bezeichnung;
              fenster->Anlage()->getDetailBezeichnung(bezeichnung, 255);
              EXPECT_EQ(frage.Text, "Sollen die Projektdaten gespeichert werden?\r" + bezeichnung);

              meldungen.Antworten = {mrNo};
              schliesse(*fenster);
              EXPECT_EQ(f.AnzahlVarianten(), 0);
              EXPECT_EQ(lies(variante()), vorher);
            }),
            0);
}

TEST_F(VarFormTest, YesSavesTheVariantBeforeTheWindowCloses) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              fenster->SetzeGeaendert(true);
              fs::remove(variante());
              meldungen.Antworten = {mrYes};
              schliesse(*fenster);
              EXPECT_EQ(f.AnzahlVarianten(), 0);
              EXPECT_TRUE(fs::is_regular_file(variante()));
            }),
            0);
  EXPECT_EQ(fragen(), 1u);
}

TEST_F(VarFormTest, QuittingAsksForAModifiedVariantClosingTheFrameDoesNot) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              f.GibVariante(0)->SetzeGeaendert(true);
              meldungen.Antworten = {mrCancel};
              f.FileExit();
              EXPECT_TRUE(f.isVisible());
              EXPECT_EQ(fragen(), 1u);
              EXPECT_NE(f.GibProjektManager()->AktuellesProjekt(), nullptr);
            }),
            0);
  // The fixture closed the frame at the end: saved without a question.
  EXPECT_EQ(fragen(), 1u);
}

TEST_F(VarFormTest, TheToolBarRunShowsItsPanelAndTheDateAndEndsWithValidResults) {
  std::vector<std::string> daten;
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              TVarForm* fenster = f.GibVariante(0);
              QWidget* panel = fenster->findChild<QWidget*>("Simpanel");
              EXPECT_FALSE(panel->isVisible());
              // Looked at while the run goes on.
              QTimer::singleShot(0, fenster, [&] {
                EXPECT_TRUE(panel->isVisible());
                EXPECT_TRUE(fenster->findChild<QWidget*>("Animate2")->isVisible());
              });
              // The first date the status bar shows.
              QTimer datum;
              QObject::connect(&datum, &QTimer::timeout, fenster, [&] {
                const std::string text = fenster->findChild<QLabel*>("Panel0")->text().toStdString();
                if (text.empty()) return;
                daten.push_back(text);
                datum.stop();
              });
              datum.start(0);
              f.findChild<QPushButton*>("btn_basicSimu")->click();  // the panel's button runs the tool-bar command
              EXPECT_FALSE(panel->isVisible());
              EXPECT_TRUE(fenster->Variante().ErgebnisseGueltig());
              EXPECT_TRUE(fenster->Variante().GanzjahresErgebnisse());
              EXPECT_TRUE(fenster->findChild<QLabel*>("Panel0")->text().isEmpty());
            }),
            0);
  ASSERT_EQ(daten.size(), 1u);
  EXPECT_EQ(daten[0].rfind("Datum: ", 0), 0u) << daten[0];
  EXPECT_TRUE(fs::is_regular_file(beispiel + "/Einfamilienhaus.erg"));
  EXPECT_TRUE(fs::is_regular_file(beispiel + "/Einfamilienhaus.xml"));
}

}  // namespace
