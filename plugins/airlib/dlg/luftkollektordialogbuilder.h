// luftkollektordialogbuilder.h: QuelarAirCollectorDialogBuilder, which
// assembles the product editor for an air collector: the general data and
// the flows with the losses, one tab each, whatever the kind.
#pragma once

#include "plugins/basis/dlg/produkteditoren.h"

class QuelarAirCollectorDialogBuilder : public TAbstractParameterDialogBuilder {
 public:
  std::unique_ptr<TDlgComponent> CreateDialog(QWidget* eltern) override;
};
