// bildschirme: renders every window and dialog of the program (bildschirme.h)
// as a PNG picture, from the bundled example.
//
//   bildschirme <program folder> <picture folder>
//
// It starts the windowed program as quelpro does, in a private HOME of its
// own, without a display (Qt's offscreen platform, which draws with the real
// fonts): the first start's language choice answers German, so the German
// catalogue is bound as the program binds it; the hot-water example, which
// the program sets up in the projects folder with the other examples, is
// opened through the start and open dialogs and its variant simulated once. Then every entry of the table is built, filled and
// grabbed as "<picture folder>/<name>.png". Exits with 1 when a screen
// cannot be made, naming it.
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fenster/fensterprogramm.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/projektdialoge/prjauswahldlg.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/version.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/zahlenformat.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/produkte/sqliteprodukte.h"
#include "foundation/ui/sprachdialog.h"
#include "tools/bildschirme/bildschirme.h"
#include "tools/werkzeug/werkzeugstart.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* Sprache = "deu";
// The example whose variant the screens show.
constexpr const char* Beispielprojekt = "Beispiel Warmwasser";

// What the program says goes to standard error; every box is answered with
// its default button.
class TMeldungen : public TAufzeichnendeMeldungen {
 public:
  int Zeige(const TMeldung& meldung) override {
    std::fprintf(stderr, "bildschirme: %s\n", meldung.Text.c_str());
    return TAufzeichnendeMeldungen::Zeige(meldung);
  }
};

class TPngAufnahme : public TBildschirmAufnahme {
 public:
  TPngAufnahme(fs::path ordner, std::string name) : m_ordner(std::move(ordner)), m_name(std::move(name)) {}
  void Bild(QWidget& widget, const std::string& seite) override {
    if (!widget.isVisible()) widget.show();
    QApplication::processEvents();
    // A page name may hold a slash ("WT / Tank"): it names no folder here.
    std::string name = seite.empty() ? m_name : m_name + "-" + seite;
    std::replace(name.begin(), name.end(), '/', '-');
    const fs::path datei = m_ordner / (name + ".png");
    const QPixmap bild = widget.grab();
    if (bild.isNull() || !bild.save(QString::fromStdString(datei.string())))
      throw std::runtime_error(datei.string() + " kann nicht geschrieben werden");
    std::printf("bildschirme: %s\n", datei.c_str());
    ++Bilder;
  }
  std::string Ablage(const std::string& dateiname) override { return (m_ordner / dateiname).string(); }
  int Bilder = 0;

 private:
  fs::path m_ordner;
  std::string m_name;
};

// The dialogs of the start: German as the language, the offered example;
// the end of a run closed.
int beantworte(QDialog& dialog) {
  if (auto* sprachen = dynamic_cast<TDlg_Language*>(&dialog)) {
    for (size_t i = 0; i < sprachen->Sprachliste.size(); ++i)
      if (sprachen->Sprachliste[i] == Sprache) sprachen->Waehle(static_cast<int>(i) + 1);
    return QDialog::Accepted;
  }
  // The start opens the hot-water example, which the program set up among
  // the user's projects with the other examples, through the open dialog.
  if (auto* oeffnen = dialog.findChild<QPushButton*>("BT_ProjektOeffnen")) {
    oeffnen->click();
    return dialog.result();
  }
  if (auto* auswahl = dynamic_cast<TPrjAuswahlDlg*>(&dialog)) {
    auswahl->Projektauswahl = Beispielprojekt;
    return QDialog::Accepted;
  }
  // "Simulation beendet" after the runs of the screens: closed.
  if (dialog.objectName() == QStringLiteral("DlgFrageKurzfassung")) return QDialog::Rejected;
  std::fprintf(stderr, "bildschirme: unerwarteter Dialog %s\n", dialog.objectName().toUtf8().constData());
  return QDialog::Rejected;
}

int nimmAuf(TMainForm& hauptfenster, const fs::path& ausgabe) {
  TVarForm* variante = hauptfenster.AktiveVariante();
  if (variante == nullptr) {
    std::fprintf(stderr, "bildschirme: das Beispiel hat kein Variantenfenster geoeffnet\n");
    return 1;
  }
  variante->rechnbtnClick();
  const std::vector<TBildschirm>* bildschirme = nullptr;
  try {
    bildschirme = &Bildschirme();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bildschirme: %s\n", e.what());
    return 1;
  }
  int fehler = 0;
  // QUEL_BILDSCHIRME_NUR renders only the windows whose names contain it.
  const char* nur = std::getenv("QUEL_BILDSCHIRME_NUR");
  for (const TBildschirm& bildschirm : *bildschirme) {
    if (nur != nullptr && std::strstr(bildschirm.Name, nur) == nullptr) continue;
    TPngAufnahme aufnahme(ausgabe, bildschirm.Name);
    try {
      bildschirm.Baue(hauptfenster, aufnahme);
      if (aufnahme.Bilder == 0) throw std::runtime_error("kein Bild aufgenommen");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bildschirme: %s: %s\n", bildschirm.Name, e.what());
      ++fehler;
    }
  }
  return fehler == 0 ? 0 : 1;
}

int erzeuge(const fs::path& programm, const fs::path& ausgabe) {
  TEigeneUmgebung umgebung("quel-bildschirme");
  TMeldungen meldungen;
  SetzeMeldungsAusgabe(&meldungen);
  RegistriereDateiVersion("quelpro", QUEL_VERSION, "Quelvo Pro");
  SetzeProgrammDatei((programm / "quelpro").string());
  SetzeZahlenformat(TZahlenformat::Deutsch());
  const fs::path beispiel = programm / "Examples" / Beispielprojekt;
  if (!fs::is_directory(beispiel)) throw std::runtime_error("kein Beispielprojekt in " + beispiel.string());
  fs::create_directories(ausgabe);

  SetzeDialogOeffner(&beantworte);
  RegistriereProduktdatenbank();
  int ergebnis = 1;
  TFensterOptionen optionen;
  optionen.SplashWartezeit = 0;
  optionen.QtMeldungen = false;
  optionen.Updatepruefung = false;
  optionen.NachStart = [&](TMainForm& hauptfenster) {
    ergebnis = nimmAuf(hauptfenster, ausgabe);
    hauptfenster.close();
  };
  std::string name = (programm / "quelpro").string();
  char* argv[] = {name.data(), nullptr};
  const int programmErgebnis = QuelproFenster(1, argv, &optionen);
  SetzeDialogOeffner({});
  SetzeMeldungsAusgabe(nullptr);
  return programmErgebnis != 0 ? 1 : ergebnis;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: bildschirme <Programmordner> <Bildordner>\n");
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  try {
    QApplication anwendung(argc, argv);
    return erzeuge(fs::absolute(argv[1]), fs::absolute(argv[2]));
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "bildschirme: %s\n", fehler.what());
    return 1;
  }
}
