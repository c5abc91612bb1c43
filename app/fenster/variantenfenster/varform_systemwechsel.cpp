// The variant window's system change: a template's system replaces the
// variant's, taking over what fits of the old one.
#include <QAction>

#include "app/fenster/assistent/dlgquelassi.h"
#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/hauptfenster/programmwerte.h"
#include "app/fenster/systemauswahl/dlgsystemselection.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/ui/zwischenablage.h"
#include "app/projekte/systemwechsel.h"
#include "foundation/einstellungen/einstellungen.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/kern/fehler.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/komponenten/komponentenfabrik.h"
#include "foundation/komponenten/komponentenpuffer.h"
#include "foundation/ui/dialogoeffner.h"

// Two-way question for an old system whose data cannot be carried over. Only an explicit Yes
// overwrites; No, which is preselected, and any other way of closing the dialog keep the old
// system.
int TVarForm::FrageUeberschreiben(const std::string& text) {
  return MeldungsDialog(text, mtConfirmation, mbYesNo, 0, mbNo) == mrYes ? SystemUeberschreiben : SystemBehalten;
}

// Three-way question for a system whose data fits. No still replaces the system, just without its
// old data, whereas No in FrageUeberschreiben keeps it; here only Cancel or closing the dialog
// does that.
int TVarForm::FrageUebernehmen(const std::string& text) {
  switch (MeldungsDialog(text, mtConfirmation, mbYesNoCancel, 0, mbYes)) {
    case mrYes:
      return SystemUebernehmen;
    case mrNo:
      return SystemUeberschreiben;
    default:
      return SystemBehalten;
  }
}

// Finds the entries by object name, so renaming one in the menu silently takes it out of this
// update; a name that is not found is skipped.
void TVarForm::Messwerte1Click() {
  for (const char* name : {"NAuswaehlen", "NAssistent"})
    if (QAction* eintrag = findChild<QAction*>(name)) eintrag->setEnabled(!SimulationLaeuft());
}

void TVarForm::NAuswaehlenClick() {
  // Tested here again because the enabled state set in Messwerte1Click is only as fresh as its
  // last call.
  if (Anlage() == nullptr || SimulationLaeuft()) return;
  const std::string datei = WaehleVorlagendatei();
  if (!datei.empty()) WechsleAnlage(datei, false);
}

// Works without an existing system too: WechsleAnlage then loads the file without asking. The
// project tree is rebuilt even when the selection was cancelled.
void TVarForm::systemauswahl1Click() {
  if (SimulationLaeuft()) return;
  const TConfigurator& konfigurator = Pfade().Konfigurator;
  const std::string datei = WaehleSchablonendatei(this, konfigurator.CompanyHidden, konfigurator.CompanyVisible);
  if (!datei.empty()) WechsleAnlage(datei, true);
  m_hauptfenster.RegenerateProjectTree();
}

// Asks first, then loads: the decision is made on a trial copy, and the variant is touched only
// once it is not SystemBehalten.
void TVarForm::WechsleAnlage(const std::string& datei, bool wetterBehalten) {
  // With no old system there is nothing to lose, so the question is skipped.
  int entscheidung = SystemUeberschreiben;
  if (TAbstractKomp* alt = Anlage()) {
    // Preset to keeping, so that a QuelException while loading or comparing leaves the variant as
    // it was.
    entscheidung = SystemBehalten;
    try {
      // This copy serves only the comparison and the wording of the question. It ends with the try
      // block; LadeNeueAnlage gets the file name and loads for itself.
      TKomponentenPlatz kandidat = ::LadeAnlage(KomponentenFabrik(), m_variante.Fenster(), datei);
      const std::string frage = SystemwechselFrage(*alt, *kandidat);
      entscheidung = DatenUebernehmbar(*alt, *kandidat) ? FrageUebernehmen(frage) : FrageUeberschreiben(frage);
    } catch (const QuelException& fehler) {
      MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
    }
  }
  if (entscheidung == SystemBehalten) return;
  // The system keeps its name, so the variant file keeps its own; the
  // variant stays modified until the user saves it.
  m_variante.BeginneAltformatliste();
  // A QuelException is caught inside this call, so the list begun above is also ended after a
  // failed load.
  LadeNeueAnlage(entscheidung == SystemUebernehmen, datei, wetterBehalten);
  m_variante.BeendeAltformatliste();
  ZeichneAnlageNeu();
}

// Carries out the decision made in WechsleAnlage. The new system is complete before the window or
// the variant changes.
void TVarForm::LadeNeueAnlage(bool uebernehmen, const std::string& datei, bool wetterBehalten) {
  TSystemwechsel wechsel;
  try {
    // The leading :: is needed: without it the name would find this method instead of the free
    // function.
    wechsel = ::LadeNeueAnlage(Anlage(), uebernehmen, datei, wetterBehalten, KomponentenFabrik(), m_variante.Fenster(),
                               Zwischenablagedatei(), Zwischenablage());
  } catch (const QuelException& fehler) {
    MeldungsDialog(fehler.what(), mtInformation, mbOKOnly, 0, mbOK);
    // Leaves before the first assignment, so template name, selection and modified flag keep their
    // values when loading fails.
    return;
  }
  m_vorlagenname = wechsel.Vorlagenname;
  // The selection may point into the old system, so it is dropped before SetzeAnlage frees that.
  m_ausgewaehlt = nullptr;
  // The new system takes the old one's place, which frees it; kept, the old
  // one is prepared again.
  if (wechsel.Anlage)
    m_variante.SetzeAnlage(wechsel.Anlage.release());
  else
    m_variante.PruefeRechenbereit();
  const std::string nichtUebernommen = NichtUebernommenText(wechsel.NichtUebernommen);
  if (!nichtUebernommen.empty()) MeldungsDialog(nichtUebernommen, mtInformation, mbOKOnly, 0, mbOK);
  SetzeGeaendert(true);
  AktualisiereAnlagenansicht();
}

// The assistant works directly on the variant. After it is accepted the view is rebuilt here;
// after a cancel the window skips that.
void TVarForm::AuslegungshilfeBtnClick() {
  if (Anlage() == nullptr || SimulationLaeuft()) return;
  TAssistentVorgaben vorgaben;
  try {
    vorgaben = LeseAssistentWerte();
  } catch (const std::exception& fehler) {
    // The library's default collector or boiler is missing: the assistant
    // starts from the built-in values and names the missing file itself.
    DebugMeldung(std::string("Auslegungsassistent: ") + fehler.what());
    // The exception came before the assignment, so the other fields still hold what the default
    // constructor gave them.
    vorgaben.Kollektordatei = AssistentKollektorDatei();
  }
  TDLG_QUELassi assistent(this, m_variante, vorgaben);
  if (ZeigeModal(assistent) != QDialog::Accepted) return;
  // The assistant may have replaced components, so a selection from before it must not be used any
  // more.
  m_ausgewaehlt = nullptr;
  SetzeFensterhandleRekursiv(Anlage(), m_variante.Fenster());
  AktualisiereAnlagenansicht();
  ZeichneAnlageNeu();
}
