// The variant window's evaluation commands: what each checks and runs
// before its evaluation opens.
#include <QAction>

#include "app/fenster/variantenfenster/varform.h"
#include "foundation/kern/meldungen.h"
#include "foundation/kern/systemfunktionen.h"
#include "foundation/kern/uebersetzung.h"
#include "plugins/basis/wetterdaten.h"

void TVarForm::Ergebnisse1Click() {
  findChild<QAction*>("GrafikausProjektbaum1")
      ->setEnabled(m_variante.ErgebnisdateiVorhanden() && !SimulationLaeuft());
  findChild<QAction*>("Kurzfassung1")->setEnabled(!SimulationLaeuft());
}

void TVarForm::Wirtschaftlichkeit1Click() {
  if (SimulationLaeuft() || Anlage() == nullptr) return;
  if (!m_variante.GanzjahresErgebnisse()) {
    const std::string grund =
        m_variante.ErgebnisseGueltig()
            ? _("Die Wirtschaftlichkeitsberechnung kann\r\nnur nach einer Jahressimulation durchgefuEhrt werden.")
            : _("Die Wirtschaftlichkeitsberechnung kann\r\nnur mit guEltigen Ergebnissen durchgefuEhrt werden.");
    if (MeldungsDialog(grund + "\r\n" + _("Soll eine Jahressimulation durchgefuEhrt werden?"), mtConfirmation,
                       mbYesNo, 0, mbYes) != mrYes)
      return;
    m_variante.SetzeGanzjahreslauf();
    m_variante.Simuliere();
  }
  // The economy dialog is a later part of the program; the command ends
  // after its run.
  if (m_variante.ErgebnisseGueltig()) DebugMeldung("Wirtschaftlichkeit: der Dialog ist noch nicht vorhanden");
}

void TVarForm::MI_EnEVClick() {
  TAbstractKomp* anlage = Anlage();
  if (anlage == nullptr) return;
  if (anlage->zeigeEnEV(nullptr)) {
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
  anlage->geturkompdata(DatenIdReferenzbrennstoff, &weichtAb);
  if (weichtAb == 0) return;
  if (MeldungsDialog(_("Die Werte in der Datenbank wurden geaEndert. FuEr bereits angelegte Projekte musZ der "
                       "geaEnderte PrimaErtraEger neu geladen werden!\r\nIn Ihrer Brennstoffdatenbank sind "
                       "Brennstoffe definiert, die nicht mit denen aus der aktuellen Variaten "
                       "uEbereinstimmmen!\r\nWollen Sie die Variante aktualisieren?"),
                     mtConfirmation, mbYesNo, 0, mbNo) == mrYes)
    anlage->benachrichtige(4);
}
