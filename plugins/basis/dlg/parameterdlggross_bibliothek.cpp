// The library side of the parameter dialog base: saving and deleting library
// files, printing the HTML view, the library status and option text of the
// quality test, and the parameter list.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTabWidget>
#include <QTextDocument>
#include <filesystem>

#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/dateischreiber.h"
#include "foundation/kern/formatierung.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/komponenten/ladedialog.h"
#include "foundation/ui/advnedit.h"
#include "foundation/ui/berichtansicht.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/parameterdlggross.h"

namespace fs = std::filesystem;

namespace {

// Carries the library work of the dialog: the buttons that save, delete and print, two
// quality-test fields that write straight into the component's identity record, and the parameter
// list. Saving runs in a fixed order, since the edits must pass their check before getdata takes
// them over, and the record must be complete before the file is written. After a successful save
// the button is in update mode, so the next press overwrites the same file. The parameter list
// gathers its lines from the numeric edits through the helpers below. Failures reach the planner
// as messages.
bool istDatei(const std::string& datei) {
  std::error_code fehler;
  return fs::is_regular_file(datei, fehler);
}

// The caption of the tab page that holds the control; empty outside pages.
std::string seiteVon(const QWidget& feld) {
  // Climbs from the control towards the window and asks the window's tab widgets at each step
  // whether this widget is one of their pages; indexOf gives -1 for anything else. The climb
  // starts at the control, so with nested tabs the innermost page wins.
  for (const QWidget* w = &feld; w != nullptr; w = w->parentWidget())
    for (QTabWidget* reiter : w->window()->findChildren<QTabWidget*>())
      if (const int index = reiter->indexOf(const_cast<QWidget*>(w)); index >= 0)
        return StdText(reiter->tabText(index));
  return {};
}

// Expects one of the two kinds that numerischeEdits delivers: the cast to a TNEdit reference
// throws std::bad_cast for other widgets. A TNEdit without a label gives an empty caption.
std::string beschriftungVon(const QWidget& feld) {
  if (auto* panel = qobject_cast<const TAdvNEdit*>(&feld)) return panel->AACaptionlabeltext();
  const auto& edit = dynamic_cast<const TNEdit&>(feld);
  return edit.ALabTxt() != nullptr ? StdText(edit.ALabTxt()->text()) : std::string();
}

// The limit stays the text the edit holds; nothing is converted to a number here.
std::string grenze(const QWidget& feld, bool minimum) {
  if (auto* panel = qobject_cast<const TAdvNEdit*>(&feld)) return minimum ? panel->AAMinimum() : panel->AAMaximum();
  const auto& edit = dynamic_cast<const TNEdit&>(feld);
  return minimum ? edit.AMinimum() : edit.AMaximum();
}

// Every line gets its own line end, the last one too: "a" and "b" become "a\r\nb\r\n". An empty
// list gives an empty text.
std::string zeilen(const std::vector<std::string>& liste) {
  std::string text;
  for (const std::string& z : liste) text += z + "\r\n";
  return text;
}

}  // namespace

void TParameterDlggross::BtnspeichernClick() {
  if (m_komponente == nullptr || !pruefeEingaben()) return;
  // From here on the component holds the edited values, even when the question below is answered
  // with No; that answer only keeps the file from being written.
  getdata();
  aktualisiereAnzeige();
  if (m_aktualisieren &&
      MeldungsDialog(_("MoEchten Sie wirklich die Bibliotheksdatei uEberschreiben?\r\n\r\n(Um eine neue "
                       "Bibliotheksdatei anzulegen,\r\nmuEssen Sie Hersteller,Typ oder Bezeichung aEndern)"),
                     mtConfirmation, mbYesNo, 0, mbNo) != mrYes)
    return;
  TKomponentenKennung& kennung = *m_komponente->getKennungPtr();
  // Status and, for a new file, the name go into the record before SpeichereKomponentendatei runs,
  // because it is handed the component as it stands at that moment.
  kennung.Bibliotheksstatus = BibliotheksstatusAnwender;
  if (!m_aktualisieren) {
    // Only a new file gets a name here. In update mode Dateiname stays as it was, so the path
    // built below leads to the file already there.
    const std::string name = Bibliotheksdateiname(kennung, Bibliotheksordner());
    kennung.Dateiname = name;
    MeldungsDialog(Format(_("Die Datei wird unter dem Dateinamen %s gespeichert"), {name}), mtInformation, mbOKOnly, 0,
                   mbOK);
  }
  try {
    SpeichereKomponentendatei(*m_komponente, Bibliotheksordner() + kennung.Dateiname.str());
  } catch (const std::exception& fehler) {
    // Returning here skips the switch to update mode: after a failed first save the next press
    // again goes the way of a new file.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    return;
  }
  setzeAktualisieren(true);
  // The entries of the box stand in the order of the status numbers, so the status serves as
  // index; CBBibostatusChange relies on the same rule in the other direction.
  CBBibostatus->setCurrentIndex(kennung.Bibliotheksstatus);
}

void TParameterDlggross::BtnDeleteClick() {
  if (m_komponente == nullptr) return;
  TLadeauftrag auftrag;
  auftrag.Ordner = Bibliotheksordner();
  auftrag.Interaktiv = true;
  auftrag.Kennung = *m_komponente->getKennungPtr();
  const std::string datei = RufeLadedialog(auftrag);
  // An empty name means nothing was chosen. The test for a regular file also keeps a folder from
  // reaching fs::remove, which would delete an empty one.
  if (datei.empty() || !istDatei(datei)) return;
  if (MeldungsDialog(_("Soll die ausgewaEhlte Datei\r\n wirklich geloEscht werden?"), mtConfirmation, mbYesNo, 0,
                     mbNo) != mrYes)
    return;
  std::error_code fehler;
  // fs::remove with an error code does not throw. It returns false on an error and also when the
  // file has vanished since the test above, so both end in the message.
  if (!fs::remove(datei, fehler))
    MeldungsDialog(Format(_("Datei %s konnte nicht geloEscht werden"), {datei}), mtError, mbOKOnly, 0, mbOK);
}

void TParameterDlggross::BtnprintClick() {
  const QPrinterInfo drucker = QPrinterInfo::defaultPrinter();
  if (drucker.isNull()) {
    MeldungsDialog(_("Kein Standarddrucker vorhanden.\r\n\r\nKlicken Sie zum Installieren und auswaEhlen\r\neines "
                     "Standarddruckers im MenuE Start auf\r\nEinstellungen und dann auf Drucker.\r\nDoppelklicken Sie "
                     "anschlieSZend auf das\r\nSymbol Neuer Drucker."),
                   mtInformation, mbOKOnly, 0, mbOK);
    return;
  }
  // The view is switched to its print form only for the printout. QTextDocument::print returns
  // after the document has been painted, so the form can be switched back right afterwards.
  zeigeHtml(true);
  QPrinter ausgabe(drucker);
  HTMLabel1->document()->print(&ausgabe);
  zeigeHtml(false);
}

void TParameterDlggross::CBBibostatusChange(int index) {
  // QComboBox reports -1 when no entry is selected; that must not become a status.
  if (m_komponente != nullptr && index >= 0) m_komponente->getKennungPtr()->Bibliotheksstatus = index;
}

void TParameterDlggross::EditMindesklassenkennungExit() {
  if (m_komponente == nullptr) return;
  const std::string text = StdText(EditMindesklassenkennung->text());
  TKomponentenKennung& kennung = *m_komponente->getKennungPtr();
  // Leaving the field without a change asks nothing. After a No the record keeps its old text
  // while the field still shows the typed one, so the next leaving asks again.
  if (text == kennung.Optionen.str()) return;
  if (MeldungsDialog(_("Wirklich aEndern?"), mtConfirmation, mbYesNo, 0, mbNo) == mrYes) kennung.Optionen = text;
}

void TParameterDlggross::BntParamListClick() {
  std::string klasse;
  if (m_komponente != nullptr) m_komponente->getKlassenname(klasse);
  std::vector<std::string> liste;
  for (QWidget* feld : numerischeEdits()) {
    TParameterlistenfeld f;
    f.Dialog = StdText(objectName());
    f.Komponente = klasse;
    f.Seite = seiteVon(*feld);
    f.Titel = beschriftungVon(*feld);
    f.Name = StdText(feld->objectName());
    f.Minimum = grenze(*feld, true);
    f.Maximum = grenze(*feld, false);
    f.Tag = Tag(*feld);
    f.Position = Position(*feld);
    ZeigeNachricht(f.Titel);
    liste.push_back(Parameterlistenzeile(f));
  }
  // Without numeric edits no file is written, not even the one with the result records.
  if (liste.empty()) return;
  ZeigeNachricht(_("Anzahl EintraEge:") + " " + std::to_string(liste.size()));
  std::string ordner = Pfade().Benutzerpfad + "TODOs/";
  std::error_code fehler;
  fs::create_directories(ordner, fehler);
  // The error code decides, not the return value: create_directories also returns false when the
  // folder already exists, which is no reason to move to the temporary folder.
  if (fehler) ordner = Pfade().Temppfad;
  // The caption is the user's text: made a valid file name first.
  const std::string basis = ordner + GueltigerDateiname(StdText(windowTitle()));
  std::vector<std::string> ergebnisse;
  for (int i = 0; i < ErgCheckListBox1->count(); ++i) ergebnisse.push_back(StdText(ErgCheckListBox1->item(i)->text()));
  try {
    // Both files share one try block, so when the parameter file fails the result file is not
    // attempted.
    SchreibeDateiSicher(basis + "_Parameter.txt", zeilen(liste));
    SchreibeDateiSicher(basis + "_Ergs.txt", zeilen(ergebnisse));
  } catch (const std::exception& e) {
    MeldungsDialog(e.what(), mtError, mbOKOnly, 0, mbOK);
  }
}
