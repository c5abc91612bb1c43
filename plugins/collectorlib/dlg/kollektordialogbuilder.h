// kollektordialogbuilder.h: TCollectorDialogBuilder, which assembles the
// product editor for a collector product: the general data and the losses
// of its collector kind, one tab each.
#pragma once

#include "plugins/basis/dlg/produkteditoren.h"

class TCollectorDialogBuilder : public TAbstractParameterDialogBuilder {
 public:
  // Absorber mats and flat-plate collectors: "Allgemeine Parameter",
  // "Verluste"; tube collectors ("Roehrenkollektor", compared exactly):
  // "Allgemeine Parameter", "Thermische Verluste", "Optische Verluste"; any
  // other type: an editor without tabs. Without a product type raises
  // "Keine Produktklasse angegeben".
  std::unique_ptr<TDlgComponent> CreateDialog(QWidget* eltern) override;
  virtual void AddAbsorberMatFrames(TDlgComponent& editor);
  virtual void AddFlatCollectorFrames(TDlgComponent& editor);
  virtual void AddTubeCollectorFrames(TDlgComponent& editor);
};
