/*
 * Feeds two registries in one call: a fixed table pairs dialog class names with their openers, and
 * a separate registration hands over the factory of the product editor.
 */
#include "plugins/airlib/dlg/luftdialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/airlib/dlg/dlgluftkollektor.h"
#include "plugins/airlib/dlg/dlgluftkollektorkreis.h"
#include "plugins/airlib/dlg/dlgsaair1.h"
#include "plugins/airlib/dlg/luftkollektordialogbuilder.h"

namespace {

struct TDialogeintrag {
  const char* Dialogklasse;
  TKomponentendialog Oeffner;
};

// One line per dialog.
const TDialogeintrag Luftdialoge[] = {
    {"TDlgSolarAirCollector", ZeigeDlgSolarAirCollector},
    {"TDlgSolarAirCircuit", ZeigeDlgSolarAirCircuit},
    {"TDlgSAAir1", ZeigeDlgSAAir1},
};

// Makes a new builder on each call, so two callers share no builder object.
std::shared_ptr<TAbstractParameterDialogBuilder> luftkollektorbuilder() {
  return std::make_shared<QuelarAirCollectorDialogBuilder>();
}

}  // namespace

void RegistriereLuftdialoge() {
  // A dialog missing from the table above is not registered here.
  for (const TDialogeintrag& d : Luftdialoge) RegistriereKomponentendialog(d.Dialogklasse, d.Oeffner);
  RegistriereProduktbuilder("QuelarAirCollectorDialogBuilder", luftkollektorbuilder);
}
