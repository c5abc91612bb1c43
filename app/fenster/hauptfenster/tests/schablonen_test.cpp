// The template tools of the main window on the bundled example: icons made
// from drawings, the template and test-project runs, and template editing.
#include <QAction>
#include <QFileDialog>
#include <QImage>
#include <QTreeWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/bilanz/dlg/pruefbilanzdlg.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/schablonenicon.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/ui/qtzeichenflaeche.h"

namespace fs = std::filesystem;

namespace {

constexpr TFarbe Weiss = 0xFFFFFF, Schwarz = 0;

// The box of the pixels that are not white, as (left, top, right, bottom)
// with right and bottom included; all -1 on a white picture.
TRechteck nichtWeiss(const QImage& bild) {
  TRechteck r{-1, -1, -1, -1};
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      if ((bild.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      if (r.Left < 0 || x < r.Left) r.Left = x;
      if (r.Top < 0) r.Top = y;
      r.Right = std::max(r.Right, x);
      r.Bottom = y;
    }
  return r;
}

TEST(Schablonenicon, CutsTheDrawingToItsContentAndCentresItScaledInTheIcon) {
  TQtZeichenBackend backend;
  SetzeZeichenBackend(&backend);
  struct Fall {
    const char* name;
    TRechteck inhalt;  // black, edges included; one white row and column around it are kept
    int breite, hoehe, links, oben;
  };
  const Fall faelle[] = {
      {"cut to 400 x 100: as wide as the icon", {100, 200, 497, 297}, 189, 48, 0, 16},
      {"cut to 100 x 100: as high as the icon", {300, 300, 397, 397}, 80, 79, 55, 0},
      {"content at the corner: cut to 101 x 25, margin only right and below", {0, 0, 99, 23}, 189, 47, 0, 16},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    TQtBild zeichnung(1100, 800);
    zeichnung.Zeichenflaeche().FuelleRechteck({0, 0, 1099, 799}, Weiss);
    zeichnung.Zeichenflaeche().FuelleRechteck(f.inhalt, Schwarz);
    const std::unique_ptr<TBild> icon = ZuschneidenUndSkalieren(zeichnung);
    ASSERT_NE(icon, nullptr);
    const QImage& bild = static_cast<TQtBild&>(*icon).Bild();
    ASSERT_EQ(bild.width(), 190);
    ASSERT_EQ(bild.height(), 80);
    // Everything outside the target is white; the content fills it but for
    // the scaled margin of at most two pixels.
    const TRechteck schwarz = nichtWeiss(bild);
    EXPECT_GE(schwarz.Left, f.links);
    EXPECT_GE(schwarz.Top, f.oben);
    EXPECT_LE(schwarz.Right, f.links + f.breite - 1);
    EXPECT_LE(schwarz.Bottom, f.oben + f.hoehe - 1);
    EXPECT_LE(schwarz.Left, f.links + 2);
    EXPECT_LE(schwarz.Top, f.oben + 2);
    EXPECT_GE(schwarz.Right, f.links + f.breite - 3);
    EXPECT_GE(schwarz.Bottom, f.oben + f.hoehe - 3);
  }
  SetzeZeichenBackend(nullptr);
}

class SchablonenTest : public FensterUmgebung {
 protected:
  int starteMitBeispiel(const std::function<void(TMainForm&)>& ablauf) {
    beispiel = kopiereBeispiel();
    antworteStart(1, "Beispiel Warmwasser");
    return starte(ablauf);
  }
  // A templates folder of the test with two type-A templates (the example's
  // system as "A.var", the shipped template as "B.var") and a damaged
  // "C.var".
  void legeVorlagenAn() {
    Pfade().Schablonenpfad = pfad("vorlagen") + "/";
    fs::create_directories(Pfade().Schablonenpfad);
    // The load information names a picture only where the system icons lie.
    Pfade().SystemIconPfad = pfad("systemicons") + "/";
    fs::create_directories(Pfade().SystemIconPfad);
    fs::copy_file(beispiel + "/Einfamilienhaus.var", Pfade().Schablonenpfad + "A.var");
    fs::copy_file(pfad("programm/Database/Templates/WW-System.var"), Pfade().Schablonenpfad + "B.var");
    schreibe(Pfade().Schablonenpfad + "C.var", "kaputt");
  }
  std::string beispiel;
};

TEST_F(SchablonenTest, TemplatesFromAChosenTableReplaceTheWindowsSystemAndTheVariantIsSaved) {
  RegistriereProduktdatenbank();
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              Pfade().Schablonenpfad = pfad("vorlagen") + "/";
              fs::create_directories(Pfade().Schablonenpfad);
              antworten["OpenDialog1"] = [](QDialog& d) {
                static_cast<QFileDialog&>(d).selectFile(QUEL_SCHABLONENTABELLE);
                return static_cast<int>(QDialog::Accepted);
              };
              f.AlleSchablonenparametrieren1Click();
              EXPECT_TRUE(fs::is_regular_file(Pfade().Schablonenpfad + "T1.var"));
              EXPECT_TRUE(fs::is_regular_file(Pfade().Schablonenpfad + "T5.var"));
              // Each failed line said so in a box of its own.
              EXPECT_EQ(mitgeteilt("Fehler beim Parametrieren von T3"), 1u);
              EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Name.str(), "T5");
              EXPECT_TRUE(fs::is_regular_file(beispiel + "/T5.var"));
              EXPECT_FALSE(f.AktiveVariante()->Geaendert());
            }),
            0);
}

TEST_F(SchablonenTest, SimulatingTheTemplatesFillsOneColumnEachAndSkipsTheDamagedFile) {
  schreibe(pfad("programm/debugmode.txt"), "");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              legeVorlagenAn();
              Bilanzmodus() = 1;
              size_t spalten = 0;
              antworten["DlgBilanz_AltQS"] = [&](QDialog& d) {
                spalten = static_cast<TDlgBilanz_AltQS&>(d).Tabelle().Zeilen().front().size();
                return static_cast<int>(QDialog::Accepted);
              };
              f.Schablonensimulieren1Click();
              EXPECT_EQ(spalten, 2u + 2u);
              EXPECT_EQ(Bilanzmodus(), 1);
              EXPECT_EQ(f.AktiveVariante()->Anlage()->getKennungPtr()->Name.str(), "WW-System");
              size_t fehler = 0;
              for (const std::string& n : meldungen.Nachrichten) fehler += n.starts_with("Fehler:C.var") ? 1 : 0;
              EXPECT_EQ(fehler, 1u);
              EXPECT_EQ(mitgeteilt("Fertig mit Abarbeitung der Schablonen!"), 1u);
              Bilanzmodus() = 0;
            }),
            0);
}

TEST_F(SchablonenTest, ACancelledTestProjectProcessesNothing) {
  schreibe(pfad("programm/debugmode.txt"), "");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              legeVorlagenAn();
              antworten["TestprojektDialog"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
              antworten["DlgBilanz_AltQS"] = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
              meldungen.Nachrichten.clear();
              f.testprojektsimulierenClick();
              EXPECT_EQ(meldungen.Nachrichten, std::vector<std::string>{"Fertig mit Abarbeitung der Schablonen!"});
              EXPECT_EQ(f.AktiveVariante()->Variantendatei(), "Einfamilienhaus.var");
              EXPECT_EQ(Bilanzmodus(), 0);
            }),
            0);
}

TEST_F(SchablonenTest, IconsAreWrittenUnderThePictureNameOfEachTemplate) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              legeVorlagenAn();
              f.IconsfralleSchablonen1Click();
              const std::string name = SchablonenIconName(*f.AktiveVariante()->Anlage());
              ASSERT_FALSE(name.empty());
              const QImage icon(QString::fromStdString(Pfade().Schablonenpfad + name));
              EXPECT_EQ(icon.width(), 190);
              EXPECT_EQ(icon.height(), 80);
              EXPECT_NE(nichtWeiss(icon).Left, -1);
            }),
            0);
}

TEST_F(SchablonenTest, WithoutAnActiveVariantWindowTheTemplateRunsDoNothing) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              legeVorlagenAn();
              ASSERT_TRUE(f.SchliesseProjekt(false));
              geoeffnet.clear();
              for (const char* name : {"IconsfralleSchablonen1", "Schablonensimulieren1", "testprojektsimulieren"})
                aktion(f, name)->trigger();
              EXPECT_TRUE(geoeffnet.empty());
              size_t dateien = 0;
              for ([[maybe_unused]] const auto& e : fs::directory_iterator(Pfade().Schablonenpfad)) ++dateien;
              EXPECT_EQ(dateien, 3u);
            }),
            0);
}

TEST_F(SchablonenTest, TemplateEditingOpensTheTemplatesFolderAsAProjectAndASecondClickRestores) {
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              const std::string projekte = Pfade().Projektpfad;
              Pfade().Schablonenpfad = pfad("programm2/Database/Templates") + "/";
              fs::create_directories(Pfade().Schablonenpfad);
              for (const char* datei : {"project.ini", "projectdata.prj"})
                fs::copy_file(beispiel + "/" + datei, Pfade().Schablonenpfad + datei);
              std::vector<std::string> angeboten;
              antworten["PrjAuswahlDlg"] = [&](QDialog& d) {
                auto* liste = d.findChild<QTreeWidget*>("ProjectListView");
                for (int i = 0; i < liste->topLevelItemCount(); ++i)
                  angeboten.push_back(liste->topLevelItem(i)->text(0).toStdString());
                return static_cast<int>(QDialog::Rejected);
              };
              QAction* eintrag = aktion(f, "MenuSchablonenbearbeiten");
              eintrag->trigger();
              EXPECT_EQ(f.AnzahlVarianten(), 0);
              EXPECT_EQ(Pfade().Projektpfad, pfad("programm2/Database") + "/");
              EXPECT_TRUE(Pfade().Schablonenmodus);
              EXPECT_EQ(angeboten, std::vector<std::string>{"Templates"});
              EXPECT_EQ(eintrag->text().toStdString(), "Schablonen-Bearbeitung zuruEcksetzen");
              eintrag->trigger();
              EXPECT_EQ(Pfade().Projektpfad, projekte);
              EXPECT_FALSE(Pfade().Schablonenmodus);
              EXPECT_EQ(eintrag->text().toStdString(), "Schablonen bearbeiten");
            }),
            0);
}

TEST_F(SchablonenTest, EveryTemplateOfTheCatalogueHasItsFileInTheProgramFolder) {
  RegistriereProduktdatenbank();
  schreibe(pfad("programm/debugmode.txt"), "");
  EXPECT_EQ(starteMitBeispiel([&](TMainForm& f) {
              meldungen.Nachrichten.clear();
              f.sindalletemplatesda1Click();
              EXPECT_EQ(meldungen.Nachrichten,
                        std::vector<std::string>{"alle in der Datenenbank hinterlegten templates sind vorhanden"});
            }),
            0);
}

}  // namespace
