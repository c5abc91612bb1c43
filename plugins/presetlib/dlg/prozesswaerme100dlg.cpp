/*
 * Edits the return temperature, the flow and the operating days of one load component. The
 * constructor builds the edits and the operating-days page; setdata then fills them from the
 * component's parameters and getdata writes the two numbers back. Leaving an edit or the page runs
 * both. The opener must bind the component before the dialog is shown, because the data methods
 * work on its parameters.
 */
#include "plugins/presetlib/dlg/prozesswaerme100dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/dialogoeffner.h"
#include "foundation/ui/jahresuhr.h"
#include "foundation/ui/nedit.h"
#include "foundation/ui/qttext.h"
#include "plugins/basis/dlg/basisdialoge.h"
#include "plugins/presetlib/dlg/prozesswaermedlg.h"
#include "plugins/presetlib/prozesswaerme100.h"

TProzesswaerme100DLG::TProzesswaerme100DLG(QWidget* eltern) : TParameterDlggross(eltern) {
  setObjectName(QStringLiteral("TProzesswaerme100DLG"));
  Edit1->hide();
  Label2->hide();
  auto* gruppe = NeueGruppe("GBParameter", N_("Parameter"));
  auto* raster = new QGridLayout(gruppe);
  NRuecklaufTemperatur = NEditZeile(
      *raster, {"NRuecklaufTemperatur", N_("RuEcklauftemperatur"), TFormelstring::Temperatur, "0", "200"}, Einheiten2);
  NVolumenstrom =
      NEditZeile(*raster, {"NVolumenstrom", N_("Volumenstrom"), TFormelstring::Vpunkt, "0", "0"}, Einheiten2);
  raster->setColumnStretch(3, 1);
  fuegeParameterHinzu(gruppe);
  for (TNEdit* edit : {NRuecklaufTemperatur, NVolumenstrom})
    connect(edit, &QLineEdit::editingFinished, this, &TProzesswaerme100DLG::EditOnExit);

  TJahresuhrGruppe uhr;
  // The helper fills uhr with the widgets it creates, so the two members below can be taken only
  // after this call.
  TSBetriebszeiten = NeueBetriebszeitenseite(*this, uhr, [this] { BetriebszeitenHide(); });
  JahresUhr1 = uhr.Uhr;
  SBLupe = uhr.Lupe;
  FormCreate();
}

TProzesswaerme100Parameter& TProzesswaerme100DLG::parameter() const {
  return ParameterAls<TProzesswaerme100Parameter>();
}

void TProzesswaerme100DLG::FormShow() {
  if (Komponente() != nullptr) setWindowTitle(QtText(_("ProzesswaErme mit 100% Deckung")));
  TParameterDlggross::FormShow();
}

// The flow is kept in kg/s and shown per hour (1 kg per litre).
void TProzesswaerme100DLG::setdata() {
  TProzesswaerme100Parameter& p = parameter();
  setNeditData(*NRuecklaufTemperatur, QUEL_FELDBEZUG(p.RuecklaufTemperatur), 1, 0, 0);
  // The factor must be the one getdata uses, or the stored flow would change with each round trip:
  // 0.5 kg/s is shown as 1800.
  setNeditData(*NVolumenstrom, QUEL_FELDBEZUG(p.Volumenstrom), 3600, 0, 0);
  JahresUhr1->SetWerte(p.Betriebstage);
}

void TProzesswaerme100DLG::getdata() {
  TProzesswaerme100Parameter& p = parameter();
  getNeditData(*NRuecklaufTemperatur, QUEL_FELDBEZUG(p.RuecklaufTemperatur), 1, 0, 0);
  getNeditData(*NVolumenstrom, QUEL_FELDBEZUG(p.Volumenstrom), 3600, 0, 0);
}

// getdata has to come first; the other way round setdata would overwrite what was just typed with
// the stored value.
void TProzesswaerme100DLG::EditOnExit() {
  getdata();
  setdata();
}

void TProzesswaerme100DLG::BetriebszeitenHide() { EditOnExit(); }

void ZeigeProzesswaerme100DLG(TAbstractKomp& komponente, int32_t& code, void*) {
  // Returns before a widget is built, since Qt ends the program when a widget is created without a
  // running application object.
  if (!FensterMoeglich(code)) return;
  TProzesswaerme100DLG dialog;
  BindeDialog(dialog, komponente, code);
  code = ZeigeModal(dialog);
}
