// The project dialogs, the splash, the about box and the paths dialog on
// their own, as the main window fills and shows them.
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <filesystem>

#include <gtest/gtest.h>

#include "app/fenster/projektdialoge/dlgaboutbox.h"
#include "app/fenster/projektdialoge/dlgpfade.h"
#include "app/fenster/projektdialoge/dlgvariantenname.h"
#include "app/fenster/projektdialoge/formsplash.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/projektdialoge/projektdatendlg.h"
#include "app/fenster/projektdialoge/versionsliste.h"
#include "app/fenster/tests/fensterumgebung.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/sprachen/sprachen.h"

namespace fs = std::filesystem;

namespace {

class ProjektdialogeTest : public FensterUmgebung {
 protected:
  void SetUp() override {
    FensterUmgebung::SetUp();
    Pfade().Projektpfad = pfad("Projekte") + "/";
    fs::create_directories(Pfade().Projektpfad);
  }
};

TEST_F(ProjektdialogeTest, TheFolderFollowsTheNameAsItIsTyped) {
  const std::string projekte = Pfade().Projektpfad;
  fs::create_directories(projekte + "a_b");
  fs::create_directories(projekte + "Haus");
  fs::create_directories(projekte + "Haus 1");
  struct Fall {
    const char* Name;
    const char* Eigener;
    std::string Ordner;
  } faelle[] = {
      {"a/b", "", "a_b 1"},
      {"Neu", projekte.c_str(), "Neu"},
      {"HAUS", "Haus", "Haus"},  // the project's own folder in other case
      {"Haus", "Anderes", "Haus 2"},
      {"a.b:c", "", "a_b_c"},
      {"", "", ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(OrdnernameFuerProjekt(f.Name, projekte + f.Eigener, projekte), f.Ordner) << f.Name;
  const std::string lang(60, 'x');
  EXPECT_EQ(OrdnernameFuerProjekt(lang, "", projekte), std::string(50, 'x'));
}

TEST_F(ProjektdialogeTest, TheProjectDataDialogShowsAndTakesEveryField) {
  Projekt projekt;
  projekt.Name = "Haus";
  projekt.Ordner = Pfade().Projektpfad + "Haus";
  projekt.Kommentar = {"erste", "zweite"};
  for (size_t i = 0; i < 11; ++i) {
    projekt.Bauvorhaben.Texte[i] = "B" + std::to_string(i);
    projekt.Planer.Texte[i] = "P" + std::to_string(i);
  }
  projekt.Bauvorhaben.Texte[kfAnrede] = "Frau";
  projekt.Planer.Texte[kfAnrede] = "Dr.";
  TProjektdatenDlg dialog(nullptr, projekt);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("e011")->text().toStdString(), "B0");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("e014")->text().toStdString(), "B3");
  EXPECT_EQ(dialog.findChild<QComboBox*>("cob013")->currentText().toStdString(), "Frau");
  EXPECT_EQ(dialog.findChild<QLineEdit*>("e041")->text().toStdString(), "P10");
  EXPECT_EQ(dialog.findChild<QLabel*>("LBProjOrdner")->text().toStdString(), "Haus");
  dialog.findChild<QLineEdit*>("e001")->setText("Garten/Haus");
  EXPECT_EQ(dialog.findChild<QLabel*>("LBProjOrdner")->text().toStdString(), "Garten_Haus");
  dialog.findChild<QLineEdit*>("e001")->clear();
  dialog.findChild<QPushButton*>("BTNOK")->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(gesagt("Bezeichner darf nicht leer sein."), 1u);
  EXPECT_EQ(projekt.Name, "Haus");
  dialog.findChild<QLineEdit*>("e001")->setText("Garten/Haus");
  dialog.findChild<QPlainTextEdit*>("MemoKommentar")->setPlainText("eine Zeile");
  dialog.findChild<QLineEdit*>("e018")->setText("Bozen");
  dialog.findChild<QPushButton*>("BTNOK")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(projekt.Name, "Garten/Haus");
  EXPECT_EQ(projekt.Ordner, Pfade().Projektpfad + "Garten_Haus");
  EXPECT_EQ(projekt.Kommentar, (std::vector<std::string>{"eine Zeile"}));
  EXPECT_EQ(projekt.Bauvorhaben.Texte[kfOrt], "Bozen");
  EXPECT_EQ(projekt.Planer.Texte[kfAnrede], "Dr.");  // a salutation of its own survives
  EXPECT_EQ(projekt.Planer.Texte[kfEmail], "P10");
}

TEST_F(ProjektdialogeTest, APictureFromElsewhereIsCopiedUnderAFreeName) {
  Pfade().Benutzerpfad = pfad("benutzer") + "/";
  Pfade().Bilderpfad = pfad("programm/Images") + "/";
  QImage rot(4, 4, QImage::Format_RGB32), blau(4, 4, QImage::Format_RGB32);
  rot.fill(Qt::red);
  blau.fill(Qt::blue);
  fs::create_directories(pfad("fotos/a"));
  fs::create_directories(pfad("fotos/b"));
  rot.save(QString::fromStdString(pfad("fotos/a/haus.bmp")));
  blau.save(QString::fromStdString(pfad("fotos/b/haus.bmp")));
  EXPECT_EQ(UebernimmProjektbild(pfad("fotos/a/haus.bmp")), "haus.bmp");
  EXPECT_EQ(UebernimmProjektbild(pfad("fotos/a/haus.bmp")), "haus.bmp");  // the same picture again
  // Another picture of that name never replaces the first.
  EXPECT_EQ(UebernimmProjektbild(pfad("fotos/b/haus.bmp")), "haus1.bmp");
  EXPECT_EQ(lies(pfad("benutzer/Images/haus.bmp")), lies(pfad("fotos/a/haus.bmp")));
  EXPECT_EQ(Projektbildpfad("haus1.bmp"), pfad("benutzer/Images/haus1.bmp"));
  EXPECT_EQ(Projektbildpfad("fehlt.bmp"), pfad("programm/Images/fehlt.bmp"));

  Projekt projekt;
  projekt.Ordner = Pfade().Projektpfad + "Haus";
  TProjektdatenDlg dialog(nullptr, projekt);
  antworten["OpenPictureDialog"] = [this](QDialog& d) {
    static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(pfad("fotos/b/haus.bmp")));
    return static_cast<int>(QDialog::Accepted);
  };
  dialog.show();
  dialog.findChild<QPushButton*>("BtnBildLaden")->click();
  EXPECT_EQ(dialog.Bilddatei, "haus1.bmp");  // the picture it already has there
  EXPECT_FALSE(dialog.findChild<QLabel*>("Image2")->pixmap().isNull());
  dialog.findChild<QPushButton*>("BtnBildLoeschen")->click();
  EXPECT_TRUE(dialog.findChild<QLabel*>("Image2")->pixmap().isNull());
}

TEST_F(ProjektdialogeTest, TheProjectListPreselectsOnlyAWholeNameAndNeedsAChoice) {
  const std::string p = Pfade().Projektpfad;
  TPrjAuswahlDlg dialog(nullptr, {p + "Haus 2", p + "Haus 1", p + "Schule"});
  dialog.Projektauswahl = "Haus";
  dialog.show();
  auto* liste = dialog.findChild<QTreeWidget*>("ProjectListView");
  ASSERT_EQ(liste->topLevelItemCount(), 3);
  EXPECT_EQ(liste->topLevelItem(0)->text(0).toStdString(), "Haus 1");  // sorted
  EXPECT_TRUE(liste->selectedItems().isEmpty());
  dialog.findChild<QPushButton*>("OKButton")->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);  // without a choice it stays open

  dialog.hide();
  dialog.Projektauswahl = "schule";
  dialog.show();
  ASSERT_EQ(liste->selectedItems().size(), 1);
  dialog.findChild<QPushButton*>("OKButton")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Projektauswahl, "Schule");

  dialog.SetzeMehrfachauswahl(true);
  for (int i = 0; i < 3; ++i) liste->topLevelItem(i)->setSelected(true);
  EXPECT_EQ(dialog.getSelectedItems(), (std::vector<std::string>{"Schule", "Haus 2", "Haus 1"}));

  TPrjAuswahlDlg leer(nullptr, {});
  leer.show();
  EXPECT_FALSE(leer.findChild<QPushButton*>("OKButton")->isEnabled());
  EXPECT_EQ(leer.findChild<QTreeWidget*>("ProjectListView")->topLevelItemCount(), 0);
}

TEST_F(ProjektdialogeTest, TheVariantNameDialogKeepsAHiddenPreselectionAndRefusesATakenName) {
  Pfade().Projektordner = Pfade().Projektpfad + "Haus";
  schreibe(Pfade().Projektordner + "/Variante 1.var", "");
  TDlgVariantenname dialog;
  dialog.Initialisiere(1, "Variante 1", true, false);
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLineEdit*>("EVariantenname")->text().toStdString(), "Variante 1");
  auto* duplikat = dialog.findChild<QRadioButton*>("RB_Duplicate");
  EXPECT_TRUE(duplikat->isHidden());
  EXPECT_TRUE(duplikat->isChecked());
  EXPECT_EQ(dialog.Auswahl(), 1);
  for (const char* weg : {"RB_Default", "RB_NeueAuswahl", "RB_NeueAuswahlWerteUebernehmen", "RB_Assistent"})
    EXPECT_FALSE(dialog.findChild<QRadioButton*>(weg)->isHidden()) << weg;

  dialog.findChild<QPushButton*>("Button1")->click();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(gesagt("Es existiert bereits eine Variante mit diesem Namen."), 1u);
  dialog.findChild<QLineEdit*>("EVariantenname")->setText("Variante 2");
  dialog.findChild<QPushButton*>("Button1")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Name(), "Variante 2");
}

TEST_F(ProjektdialogeTest, TheSplashWithoutAPictureIsBlueAndNamesTheProduct) {
  TFormSplash splash;
  BereiteStartbildVor(splash);
  splash.Zeige(0);
  EXPECT_EQ(splash.size(), QSize(500, 400));
  EXPECT_EQ(splash.grab().toImage().pixelColor(250, 10), QColor(140, 177, 230));
  EXPECT_EQ(splash.findChild<QLabel*>("lblProduct")->text().toStdString(), "Quelvo Pro 5.0");
  EXPECT_TRUE(splash.findChild<QLabel*>("lblRechte")->text().startsWith(QString::fromUtf8("© ")));
  EXPECT_FALSE(splash.isVisible());
}

TEST_F(ProjektdialogeTest, TheAboutBoxListsTheProgramEveryPluginTheDatabasesAndTheCatalogues) {
  TPfade& p = Pfade();
  p.Dllpfad = pfad("plugins") + "/";
  for (const char* datei : {"b.so", "a.so", "liesmich.txt"}) schreibe(p.Dllpfad + datei, "");
  RegistriereDateiVersion("a.so", "5.0.1.2", "Modul A");
  p.Localepfad = pfad("locale");
  for (const char* sprache : {"deu", "fra"})
    schreibe(p.Localepfad + "/" + sprache + "/LC_MESSAGES/quel.mo",
             MoDatei({{"", std::string("Project-Id-Version: quelpro 5.0\nPO-Revision-Date: 2026-0") +
                               (sprache[0] == 'd' ? "1" : "2") + "-01\n"}}));
  BindeTextDomain(ProgrammDomain, p.Localepfad);

  const std::vector<std::string> liste = SammleVersionen();
  ASSERT_EQ(liste.size(), 1u + 1u + 2u + 2u + 2u);
  EXPECT_EQ(liste[0], "Datei\tBeschreibung\tVersion\tDatum");
  EXPECT_EQ(liste[1].rfind("quelpro\tTestprogramm\t5.0.3.12\t", 0), 0u) << liste[1];
  EXPECT_EQ(liste[2].rfind("a.so\tModul A\t5.0.1.2\t", 0), 0u) << liste[2];
  EXPECT_EQ(liste[3].rfind("b.so\tKeine Versionsinformationen verfuEgbar\t\t", 0), 0u) << liste[3];
  EXPECT_EQ(liste[4].rfind("Database\tPrimaErenergie Datenbank\t", 0), 0u) << liste[4];
  EXPECT_EQ(liste[5], "Database\tKomponenten\t\t");
  EXPECT_EQ(liste[6], "quel\tLanguage file: deu\tquelpro 5.0\t2026-01-01");
  EXPECT_EQ(liste[7], "quel\tLanguage file: fra\tquelpro 5.0\t2026-02-01");

  TDLGAboutBox dialog;
  dialog.show();
  auto* tabelle = dialog.findChild<QTreeWidget*>("advProgList");
  EXPECT_EQ(tabelle->columnCount(), 4);
  EXPECT_EQ(tabelle->headerItem()->text(3).toStdString(), "Datum");
  EXPECT_EQ(tabelle->topLevelItemCount(), 7);
  EXPECT_EQ(dialog.findChild<QLabel*>("ProductName")->text().toStdString(), "Quelvo Pro 5.0");

  dialog.findChild<QPushButton*>("HTMLButtonEinstellungen")->click();
  ASSERT_EQ(desktop.Adressen.size(), 1u);
  EXPECT_EQ(desktop.Adressen[0].rfind("mailto:" + p.Konfigurator.FirmaEmail + "?subject=Versionsinformation%20QUEL&body=", 0),
            0u)
      << desktop.Adressen[0];
}

TEST_F(ProjektdialogeTest, AChosenComponentFolderWithoutItsSubFoldersIsReportedAndKept) {
  const std::string voll = pfad("komponenten/voll") + "/", ohne = pfad("komponenten/ohne") + "/";
  for (const std::string& unter : KomponentenUnterordner()) fs::create_directories(voll + unter);
  for (const std::string& unter : KomponentenUnterordner())
    if (unter != UnterOrdner().KollektorOrdner) fs::create_directories(ohne + unter);
  TDlgPfade dialog;
  dialog.Komponentenpfad = voll;
  dialog.Profilpfad = pfad("profile") + "/";
  dialog.show();
  EXPECT_EQ(dialog.findChild<QLabel*>("lKomponenten")->toolTip().toStdString(), voll);

  antworteOrdner("FolderDialog1", ohne);
  dialog.findChild<QPushButton*>("btnkomponenten")->click();
  EXPECT_EQ(gesagt("Die Unterverzeichnisse zu den Pfaden sind nicht vollstaEndig vorhanden!"), 1u);
  EXPECT_EQ(dialog.Komponentenpfad, ohne);
  EXPECT_EQ(dialog.findChild<QLabel*>("lKomponenten")->toolTip().toStdString(), ohne);

  antworteOrdner("FolderDialog1", voll);
  dialog.findChild<QPushButton*>("btnkomponenten")->click();
  EXPECT_EQ(gesagt("nicht vollstaEndig"), 1u);
  // A profile folder needs its two sub-folders; a cancelled choice keeps the folder.
  antworten["FolderDialog1"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
  dialog.findChild<QPushButton*>("btnprofile")->click();
  EXPECT_EQ(dialog.Profilpfad, pfad("profile") + "/");
  EXPECT_EQ(gesagt("nicht vollstaEndig"), 2u);
  antworteOrdner("FolderDialog1", pfad("irgendwo"));
  dialog.findChild<QPushButton*>("btnProjekte")->click();
  EXPECT_EQ(dialog.Projektpfad, pfad("irgendwo") + "/");
  EXPECT_EQ(gesagt("nicht vollstaEndig"), 2u);
}

}  // namespace
