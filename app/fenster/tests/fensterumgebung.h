// fensterumgebung.h: the fixture of the windowed program's tests. The
// program starts in-process (QuelproFenster) inside a temporary folder: HOME
// and the XDG folders as in BenutzerUmgebung, no program INI, and a program
// folder made of the build's installation (links to its settings, tables,
// weather data, example and plug-ins) with a test plug-in and a test
// common-dialogs library in its dlls/ (testmodule.cpp) and an "en_us"
// catalogue that translates "&Projekt" as "&Project".
//
// Modal dialogs open through a recording opener that shows the dialog,
// answers it with the handler given for its objectName and hides it; a
// dialog without a handler fails the test ("Simulation beendet" is closed
// unless a test says otherwise). Messages are recorded, the
// desktop's documents and web pages too. The first start's language choice
// answers "en_us" unless a test says otherwise.
#pragma once

#include <QApplication>
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/fenster/desktopdienst.h"
#include "app/fenster/fensterprogramm.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/produkte/produktdatenbank.h"
#include "foundation/sprachen/textdomains.h"
#include "foundation/tests/benutzerumgebung.h"
#include "foundation/tests/mo_datei.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/sprachdialog.h"

class TAufzeichnenderDesktop : public TDesktopDienst {
 public:
  bool Oeffne(const std::string& adresse) override {
    Adressen.push_back(adresse);
    return Antwort;
  }
  std::vector<std::string> Adressen;
  bool Antwort = true;
};

class FensterUmgebung : public BenutzerUmgebung {
 protected:
  using TAntwort = std::function<int(QDialog&)>;

  void SetUp() override {
    namespace fs = std::filesystem;
    BenutzerUmgebung::SetUp();
    const fs::path quelle(QUEL_PROGRAMMORDNER), ziel(pfad("programm"));
    // Without the bundled examples, which a start would set up in the
    // user's projects folder (a test links them when it wants them).
    for (const char* teil : {"Config", "bin", "Database", "Reports"})
      fs::create_directory_symlink(quelle / teil, ziel / teil);
    fs::copy_file(quelle / "quelLocalization.ini", ziel / "quelLocalization.ini");
    // The building input that the building comparison reads.
    fs::create_symlink(quelle / "inputdata.xml", ziel / "inputdata.xml");
    fs::create_directories(ziel / "locale");
    fs::create_directory_symlink(quelle / "locale/deu", ziel / "locale/deu");
    schreibe(pfad("programm/locale/en_us/LC_MESSAGES/quel.mo"), MoDatei({{"&Projekt", "&Project"}}));
    fs::create_directories(ziel / "dlls");
    // The common-dialogs library is the stand-in below, not the shipped one.
    for (const fs::directory_entry& modul : fs::directory_iterator(quelle / "dlls"))
      if (modul.path().filename() != "morcommon.so")
        fs::create_symlink(modul.path(), ziel / "dlls" / modul.path().filename());
    fs::create_symlink(QUEL_SPRACHTESTPLUGIN, ziel / "dlls/sprachtestplugin.so");
    fs::create_symlink(QUEL_TESTMORCOMMON, ziel / "dlls/morcommon.so");
    SetzeZahlenformat(TZahlenformat::Englisch());
    m_vorherigerOeffner = SetzeDialogOeffner([this](QDialog& dialog) { return beantworte(dialog); });
    m_vorherigerDesktop = SetzeDesktopDienst(&desktop);
    antworten["TDlg_Language"] = [this](QDialog& dialog) {
      auto& sprachen = static_cast<TDlg_Language&>(dialog);
      for (size_t i = 0; i < sprachen.Sprachliste.size(); ++i)
        if (sprachen.Sprachliste[i] == ersteSprache) sprachen.Waehle(static_cast<int>(i) + 1);
      return static_cast<int>(QDialog::Accepted);
    };
    // "Simulation beendet" after every run of the window: closed.
    antworten["DlgFrageKurzfassung"] = [](QDialog&) { return static_cast<int>(QDialog::Rejected); };
    unsetenv("QUEL_TEST_AUSWAHL");
  }

  void TearDown() override {
    SetzeDesktopDienst(m_vorherigerDesktop);
    SetzeDialogOeffner(m_vorherigerOeffner);
    SetzeFassadenFabrik(nullptr);
    LoeseTextDomains();
    unsetenv("QUEL_TEST_AUSWAHL");
    SetzeZahlenformat(TZahlenformat::Englisch());  // the start set the installation's
    TPfade& p = Pfade();
    for (std::string* feld :
         {&p.Icondatei, &p.Temppfad, &p.Schablonenpfad, &p.Rtfpfad, &p.Dllpfad, &p.Bilderpfad, &p.Localepfad,
          &p.Einheitenpfad, &p.Gemeinsampfad, &p.Projektordner, &p.Importpfad, &p.ExtraBitmapPfad,
          &p.StandardBitmapPfad, &p.SystemIconPfad, &p.ButtonBitmapPfad, &p.FirmenIconPfad, &p.FirmenLogoPfad,
          &p.DatenbankIconPfad, &p.PictavoPfad, &p.Wetterpfad, &p.Projektpfad, &p.Profilpfad, &p.Einheitenquelle,
          &p.Favoritendatei})
      feld->clear();
    p.Datenbank = TDatabaseConfig{};
    p.ErlaubteSprachen = {};
    p.ProduktdatenbankOk = p.InterpoliereStrahlung = p.Qualitaetsmodus = p.Schablonenmodus = false;
    p.Benutzerebene = 2;
    p.Urkompindex = 0;
    BenutzerUmgebung::TearDown();
  }

  // Runs the windowed program with the arguments after the program's name;
  // `ablauf` works on the main window once its start sequence is done, and
  // the window is closed afterwards. Returns the program's exit code.
  int starte(const std::function<void(TMainForm&)>& ablauf, std::vector<std::string> argumente = {}) {
    argumente.insert(argumente.begin(), pfad("programm/quelpro"));
    std::vector<char*> argv;
    for (std::string& argument : argumente) argv.push_back(argument.data());
    argv.push_back(nullptr);
    TFensterOptionen optionen;
    optionen.SplashWartezeit = 0;
    optionen.QtMeldungen = false;
    optionen.Updatepruefung = updatepruefung;
    optionen.NachStart = [&](TMainForm& hauptfenster) {
      gestartet = true;
      ablauf(hauptfenster);
      hauptfenster.close();
      if (hauptfenster.isVisible()) {
        ADD_FAILURE() << "the main window stayed open";
        QCoreApplication::exit(99);
      }
    };
    return QuelproFenster(static_cast<int>(argumente.size()), argv.data(), &optionen);
  }

  // The bundled example copied into the user's projects folder; returns its
  // folder.
  std::string kopiereBeispiel(const std::string& name = "Beispiel Warmwasser") {
    const std::string ziel = projektordner() + name;
    std::filesystem::create_directories(projektordner());
    std::filesystem::copy(std::string(QUEL_PROGRAMMORDNER) + "/Examples/Beispiel Warmwasser", ziel,
                          std::filesystem::copy_options::recursive);
    return ziel;
  }
  // The projects folder a first start takes.
  std::string projektordner() const { return pfad("daten/Quelvo/Quelvo Pro 5.0/Projects/"); }
  std::string programmIni() const { return pfad("einstellungen/Quelvo/Quelvo Pro 5.0/Quelvo Pro.ini"); }

  // The start dialog answered as the user would (1 the offered project, 2 a
  // new one, 3 choose one); it must offer the project named.
  void antworteStart(int aktion, const std::string& angeboten) {
    antworten["ProjektStartAktionDlg"] = [aktion, angeboten](QDialog& dialog) {
      EXPECT_EQ(dialog.findChild<QLabel*>("LBL_NameLetztesProjekt")->text().toStdString(), "\"" + angeboten + "\"");
      const char* knopf[] = {"", "BT_LetztesProjekt", "BT_NeuesProjekt", "BT_ProjektOeffnen"};
      dialog.findChild<QPushButton*>(knopf[aktion])->click();
      return dialog.result();
    };
  }
  // A folder dialog that answers the folder.
  void antworteOrdner(const char* dialog, std::string ordner) {
    while (ordner.size() > 1 && ordner.back() == '/') ordner.pop_back();
    antworten[dialog] = [ordner](QDialog& d) {
      static_cast<QFileDialog&>(d).selectFile(QString::fromStdString(ordner));
      return static_cast<int>(QDialog::Accepted);
    };
  }
  static QAction* aktion(const TMainForm& f, const char* name) { return f.findChild<QAction*>(name); }

  // Whether a message box said something containing the text; how many did.
  size_t gesagt(const std::string& text) const {
    size_t anzahl = 0;
    for (const TMeldung& m : meldungen.Meldungen) anzahl += m.Text.find(text) != std::string::npos ? 1 : 0;
    return anzahl;
  }
  size_t mitgeteilt(const std::string& text) const {
    size_t anzahl = 0;
    for (const std::string& n : meldungen.Nachrichten) anzahl += n == text ? 1 : 0;
    return anzahl;
  }

  std::map<std::string, TAntwort> antworten;  // by the dialog's objectName
  std::vector<std::string> geoeffnet;         // the objectNames of the dialogs shown, in order
  std::string ersteSprache = "en_us";
  TAufzeichnenderDesktop desktop;
  bool gestartet = false;
  bool updatepruefung = false;  // the start's silent update check runs (it asks the network)

 private:
  int beantworte(QDialog& dialog) {
    const std::string name =
        dynamic_cast<TDlg_Language*>(&dialog) != nullptr ? "TDlg_Language" : dialog.objectName().toStdString();
    geoeffnet.push_back(name);
    const auto antwort = antworten.find(name);
    if (antwort == antworten.end()) {
      ADD_FAILURE() << "a dialog without an answer: " << name;
      return QDialog::Rejected;
    }
    dialog.show();
    const int ergebnis = antwort->second(dialog);
    dialog.hide();
    return ergebnis;
  }

  TDialogOeffner m_vorherigerOeffner;
  TDesktopDienst* m_vorherigerDesktop = nullptr;
};
