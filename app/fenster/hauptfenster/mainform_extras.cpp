// The main window's options, language switch, help and web pages, paths
// dialog and about box.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QMenu>
#include <filesystem>

#include "app/dialoge/optionendlg.h"
#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/fenster/dateiwahl.h"
#include "app/fenster/desktopdienst.h"
#include "app/fenster/hauptfenster/mainform.h"
#include "app/fenster/projektbaum/prjbaum.h"
#include "app/fenster/hauptfenster/mainform_regeln.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/messdaten/dlgextdaten.h"
#include "app/fenster/projektdialoge/dlgaboutbox.h"
#include "app/fenster/projektdialoge/dlgpfade.h"
#include "app/fenster/variantenfenster/varform.h"
#include "app/projekte/projektmanager.h"
#include "app/start/mainpresenter.h"
#include "foundation/einstellungen/filehelper.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/stringfunktionen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/sprachen/sprachen.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "foundation/ui/qtuebersetzung.h"

namespace fs = std::filesystem;

namespace {

// Uses the overload with an error code, so a missing or unreadable path gives false and no
// exception.
bool istDatei(const std::string& pfad) {
  std::error_code fehler;
  return fs::is_regular_file(pfad, fehler);
}

// A document of the help folder, opened through the desktop when it is there.
void oeffneDokument(const std::string& datei, const char* was) {
  if (istDatei(datei))
    OeffneMitDesktop(datei);
  else
    DebugMeldung(std::string(was) + ": die Datei " + datei + " ist nicht vorhanden");
}

// A bound language export; nothing when the library or the export is missing.
void rufeSprachexport(void (*exportiert)(const char*), const std::string& sprache) {
  // The pointer passed on belongs to sprache and is valid for the duration of the call only.
  if (exportiert != nullptr) exportiert(sprache.c_str());
}

}  // namespace

// Options --------------------------------------------------------------------

void TMainForm::Qualitywegschalten1Click() {
  // The flag in Pfade() leads, and check mark and menu follow it. If it was true, it becomes
  // false, the mark is cleared and the quality menu disappears from the bar.
  TPfade& p = Pfade();
  p.Qualitaetsmodus = !p.Qualitaetsmodus;
  findChild<QAction*>("Qualitywegschalten1")->setChecked(p.Qualitaetsmodus);
  m_quality->menuAction()->setVisible(p.Qualitaetsmodus);
}

// Two settings carry this choice, Bilanzmodus() as 1 or 0 and Pfade().BilanzVerfuegbar as a bool.
// Both are written together so that they agree.
void TMainForm::MenuBilanzzeigenClick() {
  const bool an = findChild<QAction*>("MenuBilanzzeigen")->isChecked();
  Bilanzmodus() = an ? 1 : 0;
  Pfade().BilanzVerfuegbar = an;
}

void TMainForm::InterpoliereStrahlung1Click() {
  Pfade().InterpoliereStrahlung = findChild<QAction*>("InterpoliereStrahlung1")->isChecked();
}

void TMainForm::MenuImmer1MinuteZeitschrittClick() {
  // The member remembers the choice when no project is open; an open project receives it at once.
  m_immerEinMinute = findChild<QAction*>("MenuImmer1MinuteZeitschritt")->isChecked();
  if (Projekt* projekt = manager().AktuellesProjekt()) projekt->Simulation.ImmerEinMinutenSchritt = m_immerEinMinute;
}

// The level is 3 with the mark and 2 without it, and it is held in two places. Code that changes
// one of them has to change the other as well.
void TMainForm::MenuExperteClick() {
  const bool experte = findChild<QAction*>("MenuExperte")->isChecked();
  manager().ProgVariante = experte ? 3 : 2;
  Pfade().Benutzerebene = experte ? 3 : 2;
}

// The flag goes into the project before it is saved, so the saved state contains it. After that
// the variant windows and the controls are refreshed from the new state.
void TMainForm::cbVorgabeninVarianteClick() {
  const bool inVariante = m_vorgabenSchalter->isChecked();
  if (Projekt* projekt = manager().AktuellesProjekt()) projekt->VorgabenInVarianten = inVariante;
  speichereProjekt();
  for (TVarForm* fenster : Variantenfensterliste()) fenster->AktualisiereAnlagenansicht();
  AktualisiereBedienelemente();
  // Stands after AktualisiereBedienelemente so that this setting of the menu's visibility is the
  // last one. With no active variant the menu stays as that method left it.
  if (AktiveVariante() != nullptr) m_vorgaben->menuAction()->setVisible(!inVariante);
}

void TMainForm::Textverarbeitung() { NochNichtImplementiert(_("Optionen / Textverarbeitung")); }

// The import catalogue is written first because the dialog is opened on that file. If writing
// fails, the message appears and the dialog does not open.
void TMainForm::MMessdatenaufbereitenClick() {
  const std::string katalog = ProgrammBenutzerOrdner() + "/QUELimport.ini";
  try {
    SchreibeImportvorgaben(katalog);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  TDlgExtDaten::Oeffne(this, katalog);
}

void TMainForm::VoreinstellungenClick() { zeigeOptionen(false); }

void TMainForm::UpdateKonfigurieren1Click() { zeigeOptionen(true); }

// Gives the dialog its access to the main window as callbacks, so it can refresh the window or
// start an update check without knowing TMainForm. updateSeite tells the two menu commands apart.
void TMainForm::zeigeOptionen(bool updateSeite) {
  TOptionenHost host;
  host.Aktualisiere = [this] {
    // The active variant is looked up at each call and not captured, because it may be another
    // one, or none, by the time the dialog asks for a refresh.
    if (TVarForm* aktiv = AktiveVariante()) aktiv->AktualisiereAnlagenansicht();
    AktualisiereBedienelemente();
  };
  host.PruefeAufUpdates = [this](int modus) { PruefeAufUpdates(modus); };
  host.Einheitendialog = GibEinheitenDialog();
  ZeigeOptionenDialog(this, Pfade(), host, updateSeite);
}

// The dialog works on copies of the paths, so cancelling changes nothing. After it is accepted an
// open project is dealt with first, then the new paths go to Pfade(), from there to m_iniListe and
// finally to the ini file.
void TMainForm::Pfade1Click() {
  TPfade& p = Pfade();
  TDlgPfade dialog(this);
  dialog.Wetterpfad = p.Wetterpfad;
  FileHelper::GetWeatherPath(dialog.Wetterpfad);
  dialog.Komponentenpfad = p.Komponentenpfad;
  dialog.Profilpfad = p.Profilpfad;
  dialog.Projektpfad = p.Projektpfad;
  if (ZeigeModal(dialog) != QDialog::Accepted) return;
  // The new folder is compared with the one in m_iniListe. If it differs while a project is open,
  // that project must close first. When SchliesseProjekt gives false the method ends before
  // anything is stored, so edits to the other three paths are dropped as well.
  if (!GleichOhneGross(OhnePfadtrenner(dialog.Projektpfad), OhnePfadtrenner(m_iniListe.ProjektPfad)) &&
      manager().AktuellesProjekt() != nullptr) {
    MeldungsDialog(_("Das geoEffnete Projekt wird geschlossen,\r\nbevor der Projektpfad geaEndert wird!"), mtWarning,
                   mbOKOnly, 0, mbOK);
    // A variant that stays open keeps the projects folder as it is.
    if (!SchliesseProjekt(true)) return;
    manager().LoescheLetzteProjekte();
  }
  SchreibeMeteoPfad(dialog.Wetterpfad);
  p.Wetterpfad = dialog.Wetterpfad;
  p.Komponentenpfad = dialog.Komponentenpfad;
  p.Profilpfad = dialog.Profilpfad;
  p.Projektpfad = dialog.Projektpfad;
  // The submenu would otherwise go on offering projects listed under the former folder.
  m_letzteProjekte->clear();
  // The list is filled from Pfade() and not from the dialog, so the saved values are those the
  // program now works with.
  m_iniListe.MeteoPfadFeld = p.Wetterpfad;
  m_iniListe.ProjektPfad = p.Projektpfad;
  m_iniListe.ProfilPfad = p.Profilpfad;
  m_iniListe.KomponentenPfad = p.Komponentenpfad;
  try {
    m_iniListe.Speichern(ProgrammIniDatei(), "Files");
  } catch (const std::exception& fehler) {
    // A failed save is only reported: the new paths are already in force for the running program,
    // but the ini file was not written as intended.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

// Language ---------------------------------------------------------------------

void TMainForm::BaueSprachmenue() {
  m_sprachen->clear();  // deletes the entries, which leave their group
  const TUebersetzer uebersetzer;
  for (size_t i = 0; i < uebersetzer.Sprachen.size(); ++i) {
    const TSprachenKlasse& sprache = uebersetzer.Sprachen[i];
    // Languages outside the permitted set get no entry, so a position in the menu need not match
    // the position in Sprachen.
    if (!SpracheErlaubt(Pfade().ErlaubteSprachen, sprache.Kuerzel())) continue;
    QAction* eintrag = m_sprachen->addAction(QtText(sprache.Sprachname()));
    // The language code is kept as the object name, and SprachenItemClick reads it back from
    // there. The visible text may change freely, the object name may not.
    eintrag->setObjectName(QtText(sprache.Kuerzel()));
    eintrag->setCheckable(true);
    // Holds the index in Sprachen. With three languages of which the second is not permitted, the
    // entries carry 0 and 2.
    eintrag->setData(static_cast<int>(i));
    eintrag->setChecked(GleichOhneGross(sprache.Kuerzel(), Pfade().Sprache));
    m_sprachgruppe->addAction(eintrag);
    connect(eintrag, &QAction::triggered, this, [this, eintrag] { SprachenItemClick(eintrag); });
  }
}

// Switches to the checked entry and then refreshes what WechsleSprache leaves out: the active
// variant's readiness check and view, and the controls. It is also called directly by
// testeInAllenSprachen, so it sets the check mark itself.
void TMainForm::SprachenItemClick(QAction* gewaehlt) {
  // Used before and after the switch; the second run replaces names that were looked up under the
  // previous language.
  const auto setzeNamen = [this] {
    for (QAction* eintrag : m_sprachen->actions()) eintrag->setText(QtText(SprachnameAusIsoCode(StdText(eintrag->objectName()))));
  };
  setzeNamen();
  gewaehlt->setChecked(true);
  const QList<QAction*> eintraege = m_sprachen->actions();
  // Fallback if no entry is checked: the last one in the menu, or the passed entry when the menu
  // is empty. Normally the exclusive group leaves gewaehlt as the single checked entry, and the
  // loop finds it.
  QAction* erster = eintraege.isEmpty() ? gewaehlt : eintraege.back();
  for (QAction* eintrag : eintraege)
    if (eintrag->isChecked()) {
      erster = eintrag;
      break;
    }
  WechsleSprache(StdText(erster->objectName()));
  if (TVarForm* aktiv = AktiveVariante()) {
    aktiv->Variante().PruefeRechenbereit();
    aktiv->AktualisiereAnlagenansicht();
  }
  AktualisiereBedienelemente();
  setzeNamen();
}

// Changes the language of the texts and modules without touching windows. The translation language
// is set before InitUebersetzteTexte, so the texts prepared there come out in the new language.
void TMainForm::WechsleModulSprache(const std::string& sprache) {
  SetzeUebersetzungssprache(sprache);
  LadeQtUebersetzung(sprache);
  InitUebersetzteTexte();
  rufeSprachexport(m_presenter->Module.changelanguages, sprache);
  rufeSprachexport(m_presenter->Module.changelanguageMorcommon, sprache);
  // BaueSprachmenue compares with this value to decide which entry gets the check mark.
  Pfade().Sprache = sprache;
}

// An empty code leaves everything as it is. Otherwise the modules change first, because the
// renewed texts, the title and the windows take their wording from the language set there.
void TMainForm::WechsleSprache(const std::string& sprache) {
  if (sprache.empty()) return;
  WechsleModulSprache(sprache);
  m_texte.Aktualisiere();
  SetHelpsystem();
  setzeTitel();
  for (TVarForm* fenster : Variantenfensterliste()) {
    // Painting is held back while a window renews its texts, so it is redrawn once at the end and
    // not after each change.
    fenster->setUpdatesEnabled(false);
    fenster->NeuUebersetzen();
    fenster->setUpdatesEnabled(true);
  }
  if (m_projektbaum) m_projektbaum->NeuUebersetzen();
  UpdateProjectTree();
  update();
}

// Help and web pages -------------------------------------------------------------

void TMainForm::HelpContents() { oeffneDokument(m_hilfedatei, "Hilfe"); }

void TMainForm::Kurzanleitung1Click() {
  // The file name goes through the translation too, so a language can name its own document. If
  // that file is not in the help folder, a message appears and nothing is opened.
  oeffneDokument(MitPfadtrenner(Pfade().Konfigurator.HilfeOrdner) + _("QUEL50_Kurzanleitung.pdf"), "Kurzanleitung");
}

void TMainForm::MItemHandbuchClick() {
  oeffneDokument(MitPfadtrenner(Pfade().Konfigurator.HilfeOrdner) + _("QUELHandbuch.pdf"), "Handbuch");
}

// Gives true when the desktop took the address. Otherwise the user has already seen a message when
// false comes back, so callers need not report again; the help menu ignores the result.
bool TMainForm::OeffneWebseite(const std::string& adresse, bool mitSprache) {
  const std::string ziel = mitSprache ? Pfade().Konfigurator.UrlMitSprache(adresse) : adresse;
  if (OeffneMitDesktop(ziel)) return true;
  MeldungsDialog(_("Ihre Internet-Zugang ist nicht konfiguriert"), mtInformation, mbOKOnly, 0, mbOK);
  return false;
}

void TMainForm::HelpAboutItemClick() {
  TDLGAboutBox dialog(this);
  ZeigeModal(dialog);
  // Controls and title are refreshed whatever the dialog returned.
  AktualisiereBedienelemente();
  setzeTitel();
}

void TMainForm::beliebigeErgGrafikzeigen1Click() {
  Projekt* projekt = manager().AktuellesProjekt();
  // The file dialog starts in the open project's folder, or in the general projects folder when
  // none is open.
  const std::string ordner = projekt != nullptr ? projekt->Ordner : Pfade().Projektordner;
  const std::optional<std::string> datei =
      WaehleDatei(this, "OpenDialog1", "", FileHelper::CombinePath(ordner, "intermediate.erg"),
                  _("Ergebnisdateien") + " (*.erg)");
  if (!datei) return;
  // Stands in for the project's Grafikauswahl when no project is open. It is declared before the
  // reader and so outlives it, which matters if the reader keeps a reference to the list.
  std::vector<std::string> ohneProjekt;
  TDatei_inBaum leser(projekt != nullptr ? projekt->Grafikauswahl : ohneProjekt);
  leser.ZeigeErgebnisgrafik(*datei);
}
