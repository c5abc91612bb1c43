#include "plugins/collectorlib/dlg/kollektordialogbuilder.h"

#include <stdexcept>

#include "foundation/kern/uebersetzung.h"
#include "foundation/ui/qttext.h"
#include "plugins/collectorlib/dlg/kollektorrahmen.h"

std::unique_ptr<TDlgComponent> TCollectorDialogBuilder::CreateDialog(QWidget* eltern) {
  if (Produkttyp.empty()) throw std::runtime_error(_("Keine Produktklasse angegeben"));
  auto editor = std::make_unique<TDlgComponent>(eltern, _("Kollektor"));
  if (Produkttyp == "Absorbermatte")
    AddAbsorberMatFrames(*editor);
  else if (Produkttyp == "Flachkollektor")
    AddFlatCollectorFrames(*editor);
  else if (Produkttyp == "Roehrenkollektor")
    AddTubeCollectorFrames(*editor);
  return editor;
}

void TCollectorDialogBuilder::AddAbsorberMatFrames(TDlgComponent& editor) {
  editor.setWindowTitle(QtText(_("Absorbermatte")));
  editor.AddParameterFrame(new TFrmCollectorCommon);
  editor.AddParameterFrame(new TFrmCollectorLoss);
}

void TCollectorDialogBuilder::AddFlatCollectorFrames(TDlgComponent& editor) {
  editor.setWindowTitle(QtText(_("Flachkollektor")));
  editor.AddParameterFrame(new TFrmCollectorCommon);
  editor.AddParameterFrame(new TFrmCollectorLoss);
}

void TCollectorDialogBuilder::AddTubeCollectorFrames(TDlgComponent& editor) {
  editor.setWindowTitle(QtText(_("RoEhrenkollektor")));
  editor.AddParameterFrame(new TFrmCollectorCommon);
  editor.AddParameterFrame(new TFrmCollectorThermalLoss);
  editor.AddParameterFrame(new TFrmCollectorOpticalLoss);
}
