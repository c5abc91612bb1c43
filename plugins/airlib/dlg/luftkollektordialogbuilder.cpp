/*
 * Assembles the product editor for an air collector from two parameter frames, adding the general
 * data before the flows and losses.
 */
#include "plugins/airlib/dlg/luftkollektordialogbuilder.h"

#include "foundation/kern/uebersetzung.h"
#include "plugins/airlib/dlg/luftkollektorrahmen.h"

std::unique_ptr<TDlgComponent> QuelarAirCollectorDialogBuilder::CreateDialog(QWidget* eltern) {
  auto editor = std::make_unique<TDlgComponent>(eltern, _("Luftkollektor"));
  editor->AddParameterFrame(new TFrmSolarAirCollectorCommon);
  editor->AddParameterFrame(new TFrmSolarAirCollectorPowerAndLoss);
  return editor;
}
