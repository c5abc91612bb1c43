// The roof-planning group of the example's collector loop dialog with a
// stand-in for Pictavo: an executable file in a folder with a blank in its
// name, and a start that records its arguments, leaves a roof result and a
// picture and ends with the exit code a case gives.
#include <sys/stat.h>

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include <gtest/gtest.h>

#include "foundation/dachplanung/pictavoxml.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/programmwarten.h"
#include "plugins/basis/dlg/tests/beispielumgebung.h"
#include "plugins/collectorlib/dach/mindestabstand.h"
#include "plugins/collectorlib/dlg/kollkreisdlg.h"
#include "plugins/collectorlib/kollkreis.h"

namespace {

// Clicks through the Pictavo group of the loop dialog with the program start swapped for a lambda.
// pictavo() first lays down a result file, a picture and an exit code; the click on the start
// button then copies both files into the project folder and reports that code, and the dialog
// takes tilt, module number and picture from them. The tests read the dialog's fields right after
// the click, because the whole run happens inside it. Export and import additionally swap the
// opener of dialogs, so that the file choice is answered without a user.
struct Ebene {
  const char* Neigung;
  std::vector<std::pair<const char*, int32_t>> Flaechen;  // module id, module count
};

class KollkreisdlgPictavoTest : public BeispielUmgebung {
 protected:
  void SetUp() override {
    BeispielUmgebung::SetUp();
    ladeDialogbibliotheken();
    // The dialog hides the group while this switch is off, so it has to be on before a dialog
    // opens.
    Pfade().PictavoSichtbar = true;
    m_sprache = Uebersetzungssprache();
    // The expected messages are German and the program is started with /language=de, so the test
    // must not depend on the language set before.
    SetzeUebersetzungssprache("deu");
    // Only the path is fixed here. The file itself is written by pictavo(), so a test that does
    // not call it has no program at this place.
    programm = pfad("Pictavo Programm/pictavo");
    std::filesystem::create_directories(pfad("Pictavo Programm"));
    // The lambda holds this, so TearDown has to put the former start back before the fixture goes.
    m_vorherigerStart = SetzeProgrammstart([this](const std::vector<std::string>& argumente, TProgrammende fertig) {
      aufruf = argumente;
      for (auto [vorlage, ziel] : {std::pair{"vorlage/ergebnis.xml", "DachflaEche1.xml"},
                                   {"vorlage/bild.jpg", "DachflaEche1_nach.jpg"}})
        std::filesystem::copy_file(pfad(vorlage), projektordner + ziel,
                                   std::filesystem::copy_options::overwrite_existing);
      // The files have to be in place before this call, which ends the run for the dialog. It
      // comes within the start itself, so nothing is left running when the click returns.
      fertig(m_exitcode);
      return true;
    });
  }
  void TearDown() override {
    SetzeProgrammstart(m_vorherigerStart);
    SetzeUebersetzungssprache(m_sprache);
    Pfade().PictavoSichtbar = false;
    Pfade().PictavoPfad.clear();
    BeispielUmgebung::TearDown();
  }
  // The reference cast throws std::bad_cast if the component is of another type, so no test goes
  // on with a null pointer.
  TKollkreis& kreis() { return dynamic_cast<TKollkreis&>(unter("kollektorkreise")); }

  // The stand-in's result and picture, and its exit code.
  void pictavo(const std::vector<Ebene>& ebenen, int exitcode) {
    TXMLPROJECT projekt;
    for (const Ebene& e : ebenen) {
      // Add() hands out the new node: what is set on it ends up in projekt and is saved with it.
      // The levels keep the order of the list, which matters because the first gives the tilt and
      // the last the number.
      TXMLEbeneType ebene = projekt.Add();
      ebene.SetNeigung(e.Neigung);
      for (auto [id, menge] : e.Flaechen) {
        TXMLPolygonType flaeche = ebene.Add();
        flaeche.SetModulID(id);
        flaeche.SetModulMenge(menge);
      }
    }
    std::filesystem::create_directories(pfad("vorlage"));
    // An ASSERT in a helper leaves only the helper; the calling test would run on.
    ASSERT_TRUE(projekt.Speichere(pfad("vorlage/ergebnis.xml")));
    QImage bild(120, 80, QImage::Format_RGB32);
    bild.fill(Qt::darkRed);
    ASSERT_TRUE(bild.save(QString::fromStdString(pfad("vorlage/bild.jpg")), "JPG"));
    // This file is there to be found, not run, as the swapped start launches nothing. Without it
    // the dialog would ask about the download instead.
    schreibe(programm, "#!/bin/sh\n");
    ::chmod(programm.c_str(), 0700);
    // The dialog finds the program through this entry of the program's ini file.
    IniSchreibeString(ProgrammIniDatei(), "Pictavo", "RunEmbedded", programm);
    m_exitcode = exitcode;
  }

  std::string programm;
  std::vector<std::string> aufruf;  // the program and its arguments as started

 private:
  std::string m_sprache;
  TProgrammstart m_vorherigerStart;
  int32_t m_exitcode = 0;
};

TEST_F(KollkreisdlgPictavoTest, PictavoGetsFourArgumentsAndItsResultSetsTiltAndNumber) {
  struct Fall {
    const char* name;
    std::vector<Ebene> ebenen;
    int exitcode;
    std::optional<std::pair<double, double>> neigungUndAnzahl;  // none: unchanged
  } faelle[] = {
      {"one module type on the last level gives its sum", {{"30°", {{"7", 10}, {"7", 20}}}}, 0, {{30, 30}}},
      {"mixed types give the last area's count, level 0 the tilt",
       {{"25°", {{"7", 10}}}, {"40°", {{"7", 4}, {"8", 6}}}}, 0, {{25, 6}}},
      {"an exit code of 1 changes nothing", {{"30°", {{"7", 10}}}}, 1, std::nullopt},
  };
  // First case: one module type, so 10 + 20 = 30 modules at 30°. Second case: the last level mixes
  // modules 7 and 8, so the 4 and 6 are not added; the last area's 6 counts, with the 25° of the
  // first level. Third case: the files arrive as well, but exit code 1 makes the dialog ignore
  // them.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    pictavo(f.ebenen, f.exitcode);
    zeigeDialog<TKollkreisdlg>(kreis(), "BtnAbbruch", [&](TKollkreisdlg& d) {
      ASSERT_FALSE(d.AdvGroupBoxPictavo->isHidden());
      // The start button stays locked until the check box is clicked.
      EXPECT_FALSE(d.AdvPictavoBTN->isEnabled());
      d.cbPictavo->click();
      ASSERT_TRUE(d.AdvPictavoBTN->isEnabled());
      // Read just before the start: these are the values a failed run has to leave in place.
      const double neigung = d.nneigung->GetWert(), anzahl = d.nanzahl->GetWert();
      d.AdvPictavoBTN->click();
      // The first entry is the program itself, its blank unsplit; three options follow. The job is
      // the ini file in the project folder.
      EXPECT_EQ(aufruf, (std::vector<std::string>{programm, "/Job=" + projektordner + "Inifile1.ini", "/language=de",
                                                  "/unit=metric"}));
      const auto erwartet = f.neigungUndAnzahl.value_or(std::pair{neigung, anzahl});
      EXPECT_DOUBLE_EQ(d.nneigung->GetWert(), erwartet.first);
      // The tilt taken from the roof is the minimum distance's tilt too.
      EXPECT_NEAR(d.Mindestabstand().Daten.Beta, erwartet.first, 1e-9);
      EXPECT_DOUBLE_EQ(d.nanzahl->GetWert(), erwartet.second);
      // A picture appears exactly when the result was taken over.
      EXPECT_EQ(d.PicPictavoPicture->pixmap().isNull(), !f.neigungUndAnzahl);
      // After the run the dialog must accept input, whether the run succeeded or not.
      EXPECT_TRUE(d.isEnabled());
    });
    // Each case starts on an unplanned roof area.
    std::filesystem::remove(projektordner + "DachflaEche1.xml");
    std::filesystem::remove(projektordner + "DachflaEche1_nach.jpg");
    std::filesystem::remove(projektordner + "Inifile1.ini");
  }
}

TEST_F(KollkreisdlgPictavoTest, WithoutTheProgramTheDownloadIsOfferedAndNoDoesNothing) {
  // A path at which no file exists, which leads to the question about the download; the next line
  // prepares the answer No.
  IniSchreibeString(ProgrammIniDatei(), "Pictavo", "RunEmbedded", pfad("fehlt/pictavo"));
  meldungen.Antworten = {mrNo};
  zeigeDialog<TKollkreisdlg>(kreis(), "BtnAbbruch", [&](TKollkreisdlg& d) {
    d.cbPictavo->click();
    const double anzahl = d.nanzahl->GetWert();
    d.AdvPictavoBTN->click();
    EXPECT_DOUBLE_EQ(d.nanzahl->GetWert(), anzahl);
    EXPECT_FALSE(d.PictavoLeser().HatDaten());
  });
  // ASSERT, because the lines below index into the list.
  ASSERT_EQ(meldungen.Meldungen.size(), 1u);
  EXPECT_EQ(meldungen.Meldungen[0].Text,
            "Pictavo ist noch nicht installiert. Sie koEnnen es aber kostenfrei installieren.\r\nMoEchten Sie das "
            "Programm jetzt von unserer Webseite herunterladen?");
  EXPECT_EQ(meldungen.Meldungen[0].Knoepfe, mbYesNo);
}

// Export and import choose the archive in the archive folder; an import
// shows the imported roof at once.
TEST_F(KollkreisdlgPictavoTest, TheArchiveButtonsMoveThePlanningThroughTheArchiveFolder) {
  Pfade().PictavoPfad = pfad("Pictavo Archive") + "/";
  std::filesystem::create_directories(Pfade().PictavoPfad);
  const std::string archiv = Pfade().PictavoPfad + "Dach.pvz";
  pictavo({{"35°", {{"7", 12}}}}, 0);
  std::vector<std::pair<QString, QStringList>> dateidialoge;  // folder, filters
  // Plays the user in both file dialogs: notes the folder and filters offered, picks the archive
  // and accepts. The cast throws if some other dialog is opened.
  const auto waehle = [&](QDialog& d) {
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    dateidialoge.emplace_back(dialog.directory().absolutePath() + "/", dialog.nameFilters());
    dialog.selectFile(QString::fromStdString(archiv));
    return int(QDialog::Accepted);
  };
  zeigeDialog<TKollkreisdlg>(kreis(), "BtnAbbruch", [&](TKollkreisdlg& d) {
    d.cbPictavo->click();
    d.AdvPictavoBTN->click();
    // Swapped only now, because the loop dialog itself comes through the opener and would fail the
    // cast to QFileDialog in waehle.
    const TDialogOeffner dialogoeffner = SetzeDialogOeffner(waehle);
    d.btnPictavoExport->click();
    ASSERT_TRUE(std::filesystem::exists(archiv));
    // With the planning deleted and the tilt moved to 10, the 35 expected below can only have come
    // out of the archive.
    for (const char* datei : {"Inifile1.ini", "DachflaEche1.xml", "DachflaEche1_nach.jpg"})
      std::filesystem::remove(projektordner + datei);
    d.nneigung->SetWert(10);
    d.BtnPictavoImport->click();
    SetzeDialogOeffner(dialogoeffner);
    EXPECT_TRUE(d.PictavoLeser().HatDaten());
    EXPECT_DOUBLE_EQ(d.nneigung->GetWert(), 35);
    EXPECT_NEAR(d.Mindestabstand().Daten.Beta, 35, 1e-9);
  });
  const std::pair<QString, QStringList> erwartet{QString::fromStdString(Pfade().PictavoPfad),
                                                 {QStringLiteral("Pictavo-Archiv (*.pvz)")}};
  // Two equal entries, export first and import second: both dialogs start in the archive folder
  // and offer the same filter.
  EXPECT_EQ(dateidialoge, (std::vector{erwartet, erwartet}));
}

// An archive that cannot be written (a roof area without files) or read is
// reported to the user.
TEST_F(KollkreisdlgPictavoTest, AFailedExportOrImportIsReported) {
  Pfade().PictavoPfad = pfad("Pictavo Archive") + "/";
  std::filesystem::create_directories(Pfade().PictavoPfad);
  const std::string archiv = Pfade().PictavoPfad + "Dach.pvz";
  zeigeDialog<TKollkreisdlg>(kreis(), "BtnAbbruch", [&](TKollkreisdlg& d) {
    d.cbPictavo->click();
    const TDialogOeffner dialogoeffner = SetzeDialogOeffner([&](QDialog& dialog) {
      dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(archiv));
      return int(QDialog::Accepted);
    });
    // No planning has run in this test, so there is nothing to pack: the export must fail without
    // leaving a file behind.
    d.btnPictavoExport->click();
    EXPECT_FALSE(std::filesystem::exists(archiv));
    // Written after the export check, which needs the path free. Plain text under the archive's
    // name makes the import fail on the content, not on a missing file.
    schreibe(archiv, "kein Archiv");
    d.BtnPictavoImport->click();
    SetzeDialogOeffner(dialogoeffner);
  });
  ASSERT_EQ(meldungen.Meldungen.size(), 2u);
  EXPECT_EQ(meldungen.Meldungen[0].Text, "Das Pictavo-Archiv " + archiv + " konnte nicht geschrieben werden.");
  EXPECT_EQ(meldungen.Meldungen[1].Text, "Das Pictavo-Archiv " + archiv + " konnte nicht eingelesen werden.");
  EXPECT_EQ(meldungen.Meldungen[1].Art, mtError);
}

TEST_F(KollkreisdlgPictavoTest, TheGroupIsHiddenWhileTheSwitchIsOff) {
  Pfade().PictavoSichtbar = false;
  zeigeDialog<TKollkreisdlg>(kreis(), "BtnAbbruch",
                             [](TKollkreisdlg& d) { EXPECT_TRUE(d.AdvGroupBoxPictavo->isHidden()); });
}

}  // namespace
