// The variant window's evaluation and preset commands: what each checks
// and runs before its evaluation or dialog opens, and what follows.
#include <QAction>
#include <QGroupBox>
#include <QStatusBar>
#include <QTableWidget>

#include <memory>

#include "app/bilanz/dlg/bilanzdlg.h"
#include "app/bilanz/dlg/dlgenergiebilanzschema.h"
#include "app/bilanz/pruefbilanz.h"
#include "app/bilanz/variantenbilanz.h"
#include "app/ergebnisgrafik/ergebnisleser.h"
#include "app/ergebnisgrafik/fenster/dreidgrafikfenster.h"
#include "app/projekte/berichtsgrafiken.h"
#include "app/fenster/hauptfenster/abstractmainview.h"
#include "app/fenster/variantenfenster/varform.h"
#include "foundation/anlagen/anlagenstatus.h"
#include "foundation/anlagen/anlagentypen.h"
#include "foundation/anlagen/systemblock.h"
#include "foundation/berichte/anlagenstatuszeilen.h"
#include "foundation/berichte/energiebilanzschema.h"
#include "foundation/berichte/planerunterlagen.h"
#include "foundation/berichte/projektbericht.h"
#include "foundation/einstellungen/ordner.h"
#include "foundation/einstellungen/pfade.h"
#include "foundation/einstellungen/standardklima.h"
#include "foundation/kern/dateifunktionen.h"
#include "foundation/kern/inidatei.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/brennstoffe/wirtpardlg.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/wetterdaten.h"

// Sets the evaluation entries from the current state. The click handlers test for a running
// simulation again themselves, so they don't rely on these settings being fresh.
void TVarForm::Ergebnisse1Click() {
  // A result file is enough here, even an outdated one, since the click itself offers a new
  // simulation.
  findChild<QAction*>("GrafikausProjektbaum1")
      ->setEnabled(m_variante.ErgebnisdateiVorhanden() && !SimulationLaeuft());
  findChild<QAction*>("Kurzfassung1")->setEnabled(!SimulationLaeuft());
  QAction* vergleich = findChild<QAction*>("Vergleichsbericht1");
  // The system is tested first because its type is read in the same expression; without a system
  // the entry is hidden.
  vergleich->setVisible(Anlage() != nullptr && Anlage()->getKennungPtr()->Typ.str() == PCMVergleichstyp);
  vergleich->setEnabled(!SimulationLaeuft());
  findChild<QAction*>("EnergiebilanzSchema1")->setVisible(Pfade().Qualitaetsmodus);
}

void TVarForm::GrafikausProjektbaum1Click() {
  if (SimulationLaeuft()) return;
  // Three ways lead on from invalid results: No shows the existing file, Yes with a successful run
  // shows the new one, and Yes with a failed run ends the command.
  if (!m_variante.ErgebnisseGueltig() &&
      MeldungsDialog(_("Es liegen keine guEltigen Simulationsergebnisse vor. Jetzt simulieren?"), mtConfirmation,
                     mbYesNo, 0, mbYes) == mrYes &&
      !m_variante.Simuliere())
    return;
  zeigeErgebnisgrafik(nullptr);
}

void TVarForm::Grafiksofort1Click() {
  if (SimulationLaeuft()) return;
  // Takes a copy of the stored selection and shows it at once, without asking about the validity
  // of the results. The copy lives until the call below returns, which is as long as the pointer
  // to it is used.
  const std::vector<std::string> namen = m_variante.Projektdaten().Grafikauswahl;
  zeigeErgebnisgrafik(&namen);
}

// Both graphic commands end here. A null `namen` hands over no preset selection, while the reader
// itself is built on the project's stored one.
void TVarForm::zeigeErgebnisgrafik(const std::vector<std::string>* namen) {
  TDatei_inBaum leser(m_variante.Projektdaten().Grafikauswahl);
  leser.ZeigeErgebnisgrafik(m_variante.Ergebnisdatei(), nullptr, namen);
  // Runs after the graphic call has returned, so the project is saved with whatever selection it
  // then holds.
  m_hauptfenster.MItemSaveProjektClick();
}

void TVarForm::Grafik3D1Click() {
  if (SimulationLaeuft()) return;
  // Unlike GrafikausProjektbaum1Click, this offers no simulation: Yes shows the old results and
  // any other answer ends the command.
  if (!m_variante.ErgebnisseGueltig() &&
      MeldungsDialog(_("Die Ergebnisdatei ist nicht mehr guEltig!\r\nSollen die Ergebnisse angezeigt werden?"),
                     mtConfirmation, mbYesNo, 0, mbYes) != mrYes)
    return;
  std::unique_ptr<TDreiDGrafikform> grafik =
      LiesDreiDGrafik(m_variante.Ergebnisdatei(), m_variante.Projektdaten().Grafikauswahl, nullptr, Monatsbalken);
  // Saves before the window opens, and also when no graphic came back. The window then takes over
  // ownership of the graphic.
  m_hauptfenster.MItemSaveProjektClick();
  if (grafik) ZeigeDreiDGrafik(qobject_cast<QWidget*>(m_hauptfenster.GibFensterHandle()), std::move(grafik));
}

void TVarForm::Wirtschaftlichkeit1Click() {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  // Valid results alone don't suffice, they must cover a whole year. The reason shown tells the
  // two cases apart: valid but for another period, or not valid at all.
  if (!m_variante.GanzjahresErgebnisse()) {
    const std::string grund =
        m_variante.ErgebnisseGueltig()
            ? _("Die Wirtschaftlichkeitsberechnung kann\r\nnur nach einer Jahressimulation durchgefuEhrt werden.")
            : _("Die Wirtschaftlichkeitsberechnung kann\r\nnur mit guEltigen Ergebnissen durchgefuEhrt werden.");
    if (MeldungsDialog(grund + "\r\n" + _("Soll eine Jahressimulation durchgefuEhrt werden?"), mtConfirmation,
                       mbYesNo, 0, mbYes) != mrYes)
      return;
    // Must come before the run, which would otherwise use the period set so far.
    m_variante.SetzeGanzjahreslauf();
    // Whether the run brought usable results is asked of the variant in the next condition, not
    // taken from the return value.
    m_variante.Simuliere();
  }
  // The dialog opens only with valid results, and the variant counts as changed only when the
  // dialog returns true.
  if (m_variante.ErgebnisseGueltig() && ZeigeWirtParDlg(*Anlage(), m_variante.Projektdaten())) SetzeGeaendert(true);
}

void TVarForm::Energiebilanz1Click() {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  // Simulates without asking first. A successful return is not enough: the results must be valid
  // afterwards as well.
  if (!m_variante.ErgebnisseGueltig() && (!m_variante.Simuliere() || !m_variante.ErgebnisseGueltig())) return;
  ZeigeEnergiebilanz(false);
}

// Serves the menu command and the check after a simulation. With `nachSimulation` true it only
// checks the balance and reports a message, and no dialog opens.
void TVarForm::ZeigeEnergiebilanz(bool nachSimulation) {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  try {
    TBilanzTabelle tabelle;
    tabelle.InitTabelle(anlage->getKennungPtr()->Name.str(), EinheitenDatei());
    // The check works on the table that InitTabelle has prepared, and the same table goes to the
    // dialog later, so the order must stay.
    const TBilanzpruefung pruefung = PruefeEnergiebilanz(*anlage, tabelle);
    if (!pruefung.Meldung.empty()) MeldungsDialog(pruefung.Meldung, mtInformation, mbOKOnly, 0, mbOK);
    if (nachSimulation) return;
    tabelle.SetzeAnlagenname(anlage->getKennungPtr()->Name.str());
    TBilanzDlg dialog(this, m_variante.Projektdaten());
    // The table is moved into the dialog and must not be used here afterwards.
    dialog.Tabelle() = std::move(tabelle);
    ZeigeModal(dialog);
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

// Without an open Pruefbilanz or a system it only leaves a debug message. The leading `::` in the
// last call is needed: inside the class the plain name would find this method instead of the free
// function.
void TVarForm::ErfasseVorlagenbilanz() {
  TPruefbilanz* tabelle = OffenePruefbilanz();
  if (tabelle == nullptr || Anlage() == nullptr) {
    DebugMeldung("Vorlagenbilanz: keine Pruefbilanz offen");
    return;
  }
  ::ErfasseVorlagenbilanz(*Anlage(), *tabelle);
}

void TVarForm::MI_EnEVClick() {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  // False means the system has no such calculation, and the message then explains which systems
  // do. True marks the variant as changed.
  if (anlage->zeigeEnEV(&m_variante.Projektdaten())) {
    SetzeGeaendert(true);
    return;
  }
  MeldungsDialog(_("FuEr diese Anlage kann keine EnEV-Berechnung durchgefuEhrt werden.") + "\r\n\r\n" +
                     _("Dies ist nur moEglich fuEr reine Warmwasseranlagen mit und ohne HeizungsunterstuEtzung."),
                 mtInformation, mbOKOnly, 0, mbOK);
}

void TVarForm::PruefeBrennstoffe() {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  uint8_t weichtAb = 0;
  // The system writes its answer into this one byte. It starts at 0, so a system that leaves it
  // alone counts as not deviating and no question appears.
  anlage->geturkompdata(DatenIdReferenzbrennstoff, &weichtAb);
  if (weichtAb == 0) return;
  // No is the preselected button, because Yes changes the variant. Only Yes sends the notification
  // to the system.
  if (MeldungsDialog(_("Die Werte in der Datenbank wurden geaEndert. FuEr bereits angelegte Projekte musZ der "
                       "geaEnderte PrimaErtraEger neu geladen werden!\r\nIn Ihrer Brennstoffdatenbank sind "
                       "Brennstoffe definiert, die nicht mit denen aus der aktuellen Variaten "
                       "uEbereinstimmmen!\r\nWollen Sie die Variante aktualisieren?"),
                     mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
    anlage->benachrichtige(4);
}

void TVarForm::ClimateBtnClick() {
  // The component may be null. ZeigeKomponentenDialog then returns -1, so the range test below
  // also guards the dereference of `wetter`. Codes from 4000 up, a replacement, don't write the
  // project's climate either.
  TAbstractKomp* wetter = gelisteteKomponente("Wetter", "TWetter");
  const int32_t code = ZeigeKomponentenDialog(wetter);
  if (code >= 1000 && code < 2000) SchreibeProjektklima(*wetter);
}

void TVarForm::DHWBtnClick() {
  // A missing component needs no test here, as the dialog call does nothing with null.
  ZeigeKomponentenDialog(gelisteteKomponente("Warmwasserverbraucher", "TWarmwasserverbraucher"));
}

void TVarForm::HeizwaermebedarfBtnClick() { ZeigeKomponentenDialog(gelisteteKomponente("HeizwaErme", "THeizwaerme")); }

void TVarForm::SchreibeProjektklima(TAbstractKomp& wetter) {
  TDefaultKlima klima;
  klima.Klimadaten = m_variante.Klimatext();
  // The site is optional: without it the key is written empty.
  try {
    TWetterAuswahl auswahl{};
    // When getWetterort returns false the site stays empty, just as after an exception, and the
    // climate data are written all the same.
    if (wetter.getWetterort(&auswahl)) klima.Standort = auswahl.Standort.str();
  } catch (const std::exception& fehler) {
    DebugMeldung(std::string("Standort der Klimadaten: ") + fehler.what());
  }
  try {
    // The project's file may have come with an imported project: a link
    // there is refused, not written through.
    SchreibeDefaultKlima(MitPfadtrenner(m_variante.Projektordner()) + "project.ini", klima, TVerknuepfung::Verweigern);
  } catch (const std::exception& fehler) {
    // The user hears of a failed write, while a missing site above goes only to the debug output.
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
}

namespace {

// Whether the presentation report shows the energy-flow page and the
// glossary: [Drucken] "Energiebilanzschema" of the program INI, off unless
// set, as the picture is made for every report anyway.
bool MitEnergiebilanzSchema() {
  return TIniDatei(ProgrammIniDatei()).LiesBool("Drucken", "Energiebilanzschema", false);
}

}  // namespace

void TVarForm::Kurzfassung1Click() { zeigeProjektbericht(false); }

void TVarForm::ausXMLlesenundProjektberichtanzeigen1Click() { zeigeProjektbericht(true); }

// Both report commands share this path and need valid results. `ausXml` decides two things:
// whether pictures are made anew and which of the two report calls is used at the end.
void TVarForm::zeigeProjektbericht(bool ausXml) {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  if (!m_variante.ErgebnisseGueltig()) {
    if (MeldungsDialog(_("Die Kurzfassung des Projektberichtes kann\r\nnur mit guEltigen Ergebnissen angezeigt "
                         "werden.\r\nSoll eine Simulation durchgefuEhrt werden?"),
                       mtConfirmation, mbYesNo, 0, mbYes) != mrYes)
      return;
    // Stays false when the simulation throws, so the method still tidies the status bar and the
    // controls and only then returns.
    bool gerechnet = false;
    try {
      gerechnet = m_variante.Simuliere();
    } catch (const std::exception& fehler) {
      MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
    }
    StatusBar1->clearMessage();
    m_hauptfenster.AktualisiereBedienelemente();
    if (!gerechnet || !m_variante.ErgebnisseGueltig()) return;
  }
  // From here on no path returns early. Exceptions are caught below, so the waiting state is taken
  // back at the end in every case handled here.
  ZeigeWarten(true);
  try {
    m_variante.AktualisiereVariantenDatei();
    // Declared before the report, which is built on it, so it is destroyed after the report.
    const std::unique_ptr<TMainInfo> info = m_variante.FuelleMainInfo();
    TProjektbericht bericht(*info, m_variante.Projektdaten());
    TAbstractKomp& anlage = *Anlage();
    bericht.SetzeEnergieBilanzSchema(Energieflussbild(anlage, *info));
    if (IstNahwaermeAnlage(anlage.getKennungPtr()->Typ.str())) {
      // Starts zeroed, so what the system doesn't fill reads as 0 in the status lines. Types that
      // IstNahwaermeAnlage refuses get no status section.
      TAnlagenStatusRec status{};
      anlage.geturkompdata(DatenIdAnlagenstatus, &status);
      bericht.SetzeAnlagenStatus(std::make_unique<TSchreibeAnlagenStatus>(status));
    }
    // The system picture and the graphics have to be finished before the short report opens. The
    // XML way makes neither of them.
    if (!ausXml) {
      Anlagenbild(true);
      ErzeugeBerichtsgrafiken(m_variante);
    }
    bericht.SetzeTitel(_("Ergebnisse") + " " + m_variante.Simulationszeitraumtext());
    bericht.SetzeMitDeckblatt(Deckblatt());
    bericht.SetzeMitEnergiebilanzSchema(MitEnergiebilanzSchema());
    if (ausXml)
      bericht.ZeigeBerichtAusXML();
    else
      bericht.ZeigeKurzbericht();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  ZeigeWarten(false);
}

void TVarForm::EnergiebilanzSchema1Click() {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  // The dialog gets only a raw pointer to this object. Being declared before the dialog, it
  // outlives it.
  const std::unique_ptr<TMainInfo> info = m_variante.FuelleMainInfo();
  TDLGEnergieBilanzSchema dialog(this);
  dialog.Anlage = Anlage();
  dialog.Hauptinfo = info.get();
  // Comes after the system and the main data are set, since the dialog gets both through plain
  // fields and not through its constructor.
  dialog.LadeAnlagenSchema();
  ZeigeModal(dialog);
}

// Unlike the short report, this one opens without valid results. It is told their state through
// SetzeMitErgebnissen, and no simulation is offered.
void TVarForm::Ausfhrlich1Click() {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  ZeigeWarten(true);
  try {
    m_variante.AktualisiereVariantenDatei();
    // Writes the system picture before the report opens; false leaves out the names that the short
    // report's picture asks for.
    Anlagenbild(false);
    TPlanerunterlagenObj dokumentation(m_variante.Projektdaten());
    dokumentation.SetzeAnlage(Anlage());
    dokumentation.SetzeMitErgebnissen(m_variante.ErgebnisseGueltig());
    dokumentation.SetzeTitel(m_variante.Simulationszeitraumtext());
    dokumentation.SetzeMitDeckblatt(Deckblatt());
    dokumentation.SetzeVariantenDatei(m_variante.Variantenpfad());
    dokumentation.ZeigeBericht();
  } catch (const std::exception& fehler) {
    MeldungsDialog(fehler.what(), mtError, mbOKOnly, 0, mbOK);
  }
  ZeigeWarten(false);
}

// Runs with each refresh of the system view. The status box is hidden without a system or for
// another type, and its table is then left as it was.
void TVarForm::ZeigeAnlagenstatus() {
  TAbstractKomp* anlage = Anlage();
  const bool nahwaerme = anlage != nullptr && IstNahwaermeAnlage(anlage->getKennungPtr()->Typ.str());
  m_anlagenstatus->setVisible(nahwaerme);
  if (!nahwaerme) return;
  auto* raster = m_anlagenstatus->findChild<QTableWidget*>("asglinks");
  // Removes the old cells but keeps rows, columns and headers, so places without a new pair stay
  // empty.
  raster->clearContents();
  TAnlagenStatusRec status{};
  anlage->geturkompdata(DatenIdAnlagenstatus, &status);
  try {
    const auto zeilen = TSchreibeAnlagenStatus(status).Zeilen();
    // Four pairs per column pair, the last pair of the third one empty.
    for (size_t i = 0; i < zeilen.size(); ++i) {
      // Fills downwards, then moves two columns right. Entry 5 lands in row 1 with its title in
      // column 2 and its value in column 3; entry 10 lands in row 2, columns 4 and 5.
      const int zeile = static_cast<int>(i % 4), spalte = static_cast<int>(i / 4) * 2;
      // The table takes ownership of the items and deletes them when they are cleared or replaced.
      raster->setItem(zeile, spalte, new QTableWidgetItem(QtText(zeilen[i].Titel)));
      raster->setItem(zeile, spalte + 1, new QTableWidgetItem(QtText(zeilen[i].Wert)));
    }
  } catch (const std::exception& fehler) {
    // Only logged, because this runs with every refresh of the view and a message box would come
    // up each time.
    DebugMeldung(std::string("Anlagenstatus: ") + fehler.what());
  }
}

// Reads the INI anew at each call, so a changed setting applies to the next report. Without the
// key there is no cover sheet.
bool TVarForm::Deckblatt() { return TIniDatei(ProgrammIniDatei()).LiesBool("Drucken", "Deckblatt", false); }
