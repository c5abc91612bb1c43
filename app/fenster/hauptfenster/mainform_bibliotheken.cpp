// The main window's library menu "&Datenbanken": the component and profile
// libraries, the product database, the developer tools that build library
// files from product tables, and the dialog tests of the quality menu.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <exception>

#include "app/bibliotheken/bibliothekserzeugung.h"
#include "app/bibliotheken/bibliotheksschleife.h"
#include "app/bibliotheken/bibliothekstabellen.h"
#include "app/bibliotheken/urkomptester.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenbibliothek.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/ui/brennstoffe/bibliothekform.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"

namespace {

// The generation entries in menu order; those without a command of their
// own run their row of the generation table.
struct TGenerierung {
  // Serves as object name and, when Befehl is null, also as the key into the table of
  // Erzeugungsbefehle().
  const char* Name;
  const char* Text;
  void (TMainForm::*Befehl)();
};
// A row with nullptr for the command takes its text from the generation table as well. Such a row
// needs an entry of exactly the same name there, because baueDatenbankmenue uses the found pointer
// directly.
const TGenerierung generierungen[] = {
    {"MItemLadeKollektorenAusDatei", nullptr, nullptr},
    {"MItemLadeAusDatei", nullptr, nullptr},
    {"MItemLadeBivalenteSpeicherAusDatei", N_("Speicher aus Datei laden"), &TMainForm::BivWWSpeicherausDateiladen1Click},
    {"MItemErstelleAlleSpeicherOhneAbfrage", N_("Alle Speicher ohne Abfrage erstellen"),
     &TMainForm::AlleSpeicherOhneAbfrageerstellen1Click},
    {"MItemErstelleSpeicher03", nullptr, nullptr},
    {"MItemLadeKombispeicherAusDatei", nullptr, nullptr},
    {"MItemLadeSeravonSpeicherAusDatei", nullptr, nullptr},
    {"MItemErstelleKomponentenSolareKuehlung", N_("Komponenten Solare KuEhlung erstellen"),
     &TMainForm::OnClickMItemErstelleKomponentenSolareKuehlung},
    {"MItemLadeExtWaermetauscherAusDatei", nullptr, nullptr},
    {"MItemErstelleSpeicherDateiAusVerzeichnis", N_("Speicher Datei erstellen aus Verzeichnis"),
     &TMainForm::ErstellenSpeicherTextDateiAusKomDateien},
};

// Finds a row of the generation table by name, or gives nullptr. The result points into the table
// and is kept by the menu's lambdas, so Erzeugungsbefehle() has to refer to storage that lasts as
// long as the window.
const TErzeugungsbefehl* erzeugungsbefehl(const char* name) {
  for (const TErzeugungsbefehl& b : Erzeugungsbefehle())
    if (std::string_view(b.Name) == name) return &b;
  return nullptr;
}

// A class that a loaded plug-in can make.
bool klasseAngeboten(const TBibliothekseintrag& eintrag) {
  // The class name of the entry is first resolved through Standardbibliothek, and the resolved
  // class is the one tried.
  const std::string klasse = Standardbibliothek(eintrag.Klassenname).Klassenname;
  // The question is answered by really making a component. The temporary holder ends with this
  // statement, so nothing is kept, but each check costs one creation.
  return TKomponentenPlatz(ErzeugeKomponente(eintrag.Klassengruppe, klasse)) != nullptr;
}

}  // namespace

// Called by baueMenues at the place where the menu shall stand in the bar. The first library goes
// straight into the menu and the others into a submenu, followed by the primary energy entry, a
// separator and the generation entries.
void TMainForm::baueDatenbankmenue() {
  QMenu* datenbanken = menuBar()->addMenu(QString());
  datenbanken->setObjectName("MItemDatenbanken");
  m_texte.Text(datenbanken, N_("&Datenbanken"));
  QMenu* komponenten = nullptr;
  for (const TBibliothekseintrag& e : Bibliothekseintraege()) {
    QMenu* menue = datenbanken;
    // The first entry is recognised by its address and not by its name. This needs
    // Bibliothekseintraege() to hand out the same container on every call.
    if (&e != &Bibliothekseintraege().front()) {
      // The submenu is made when the second entry comes up, so a list with a single library leaves
      // no empty submenu behind.
      if (komponenten == nullptr) {
        komponenten = datenbanken->addMenu(QString());
        komponenten->setObjectName("MItemKomponenten");
        m_texte.Text(komponenten, N_("Komponenten"));
      }
      menue = komponenten;
    }
    QAction* eintrag = aktion(menue, e.Name, e.Text, nullptr);
    eintrag->setVisible(!e.Versteckt);
    // The lambda keeps the address of the entry, so the list must not be rebuilt or moved while
    // the menu exists.
    const TBibliothekseintrag* bibliothek = &e;
    connect(eintrag, &QAction::triggered, this, [this, bibliothek] { ZeigeBibliothek(*bibliothek); });
  }
  aktion(datenbanken, "MItemPrimaerenergie", N_("PrimaErenergie"), &TMainForm::Primrenergie1Click);
  // The separator gets a name so that WendeBibliothekssichtbarkeitAn can hide it together with the
  // generation entries below it.
  datenbanken->addSeparator()->setObjectName("MSeparatorErzeugeBibliothek");
  for (const TGenerierung& g : generierungen) {
    if (g.Befehl != nullptr) {
      aktion(datenbanken, g.Name, g.Text, g.Befehl);
      continue;
    }
    const TErzeugungsbefehl* befehl = erzeugungsbefehl(g.Name);
    QAction* eintrag = aktion(datenbanken, befehl->Name, befehl->Text, nullptr);
    connect(eintrag, &QAction::triggered, this, [befehl] { FuehreErzeugungAus(befehl->Schritte); });
  }
}

// Must run after baueDatenbankmenue: the actions are looked up by name and used without a null
// check, so each name in the two tables needs its action. The separator and the generation entries
// depend on the quality mode alone.
void TMainForm::WendeBibliothekssichtbarkeitAn() {
  const bool qualitaet = Pfade().Qualitaetsmodus;
  for (const TBibliothekseintrag& e : Bibliothekseintraege())
    findChild<QAction*>(e.Name)->setVisible(klasseAngeboten(e) && (!qualitaet || !e.Versteckt));
  findChild<QAction*>("MSeparatorErzeugeBibliothek")->setVisible(qualitaet);
  for (const TGenerierung& g : generierungen) findChild<QAction*>(g.Name)->setVisible(qualitaet);
}

void TMainForm::ZeigeBibliothek(const TBibliothekseintrag& eintrag) {
  if (!eintrag.Produktdatenbank) {
    // The display name is translated at the click, so the dialog's title follows the language of
    // that moment.
    OeffneKomponentenBibliothek(eintrag.Klassengruppe, eintrag.Klassenname, Ordnerpfad(eintrag.Ordner),
                                _(eintrag.Anzeigename));
    return;
  }
  // Browsing the products chooses none to keep.
  TKomponentenPlatz(ZeigeKomponentenBibliothek(eintrag.Klassengruppe, eintrag.Klassenname, KomponentenFabrik(),
                                               nullptr, 0));
}

void TMainForm::Primrenergie1Click() {
  try {
    ZeigeBrennstoffbibliothek(this);
  } catch (const std::exception& fehler) {
    // The error is reported and the method goes on, so the active variant checks its fuels after a
    // failed visit to the library too.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  // The active variant compares its fuels with the database again.
  if (TVarForm* aktiv = AktiveVariante()) aktiv->PruefeBrennstoffe();
}

// Calls the same generator as AlleSpeicherOhneAbfrageerstellen1Click, which passes false after one
// question of its own.
void TMainForm::BivWWSpeicherausDateiladen1Click() { ErzeugeSpeicherBibliotheken(true); }

void TMainForm::AlleSpeicherOhneAbfrageerstellen1Click() {
  // Only the answer mrYes starts the generation; whatever else the dialog returns leaves the
  // libraries as they are.
  if (MeldungsDialog(Format("Sollen die neuen Bibs nach %s geschrieben werden und die alten gelöscht werden?",
                            {Pfade().Komponentenpfad}),
                     mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
    ErzeugeSpeicherBibliotheken(false);
}

void TMainForm::OnClickMItemErstelleKomponentenSolareKuehlung() { ErstelleKomponentenSolareKuehlung(); }

void TMainForm::ErstellenSpeicherTextDateiAusKomDateien() {
  // The dialog starts one level above the folder for BivSpeicherOrdner, because of the "../" at
  // the end of the path.
  QFileDialog dialog(this, QtText("Dateiauswahl"),
                     QtText(Pfade().Komponentenpfad + UnterOrdner().BivSpeicherOrdner + "../"),
                     QtText("Bibliotheken (*.kom)"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setObjectName("Dateiauswahl");
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setDefaultSuffix("kom");
  dialog.selectFile("Datei.kom");
  // A cancelled dialog or an empty selection ends here, before the free function of the same name
  // is called with the files.
  if (ZeigeModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  std::vector<std::string> dateien;
  for (const QString& datei : dialog.selectedFiles()) dateien.push_back(StdText(datei));
  ::ErstellenSpeicherTextDateiAusKomDateien(dateien);
}

// Dialog tests ------------------------------------------------------------------

void TMainForm::MenuDialogeTestenClick() {
  TVarForm* aktiv = AktiveVariante();
  // Without an active variant or without its plant nothing happens and no message appears. In a
  // run over all languages the language still changes, but no dialogs follow.
  if (aktiv == nullptr || aktiv->Anlage() == nullptr) return;
  ZeigeAlleDialoge(*aktiv->Anlage());
  DebugMeldung("Alle Dialoge wurden aufgerufen!");
}

void TMainForm::MenuBibliothekTestenClick() {
  DebugMeldung(
      "Alle Bibliotheksdialoge werden geoEffnet!\r\n+NaEchster Dialog durch Taste S oder SchlieSZen-Button!\r\n+Abbruch "
      "der Kette durch Schliessen mit X oben rechts!");
  TUrkompTester tester(KomponentenFabrik());
  try {
    tester.TesteBibliothek();
  } catch (const std::exception& fehler) {
    // The exception ends here, so a run over all languages goes on with the next one after a
    // failed test.
    MeldungsDialog(fehler.what(), mtWarning, mbOKOnly, 0, mbOK);
  }
}

void TMainForm::DialogeaktVarsprachenClick() { testeInAllenSprachen(&TMainForm::MenuDialogeTestenClick); }

void TMainForm::testDialogeBibsallsSprachenClick() { testeInAllenSprachen(&TMainForm::MenuBibliothekTestenClick); }

// Runs one test per language after a question for each. The answer no skips just that language:
// with three languages and a no to the second, the first and third are still tested. The language
// tested last stays active afterwards. The test must not call BaueSprachmenue, which deletes the
// entries this loop walks over.
void TMainForm::testeInAllenSprachen(void (TMainForm::*test)()) {
  for (QAction* sprache : m_sprachen->actions()) {
    if (MeldungsDialog(Format("willst Du die nächste sprache: %s  testen?", {StdText(sprache->text())}),
                       mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
      continue;
    sprache->setChecked(true);
    // setChecked does not emit triggered, so the switch has to be called by hand.
    SprachenItemClick(sprache);
    (this->*test)();
  }
}
