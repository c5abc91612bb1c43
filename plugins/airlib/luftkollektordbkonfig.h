// luftkollektordbkonfig.h: what the product selection dialog and the
// product editor show of air collectors.
#pragma once

#include "foundation/komponenten/produktdialog.h"

class QuelarAirCollectorDBDialogConfig : public TAbstractDatabaseDialogConfig {
 public:
  // The four air-collector kinds; no company restriction.
  QuelarAirCollectorDBDialogConfig();

  std::string GetProductCaption() const override;
  std::string GetProductIconFile() const override { return "collector.png"; }
  void AddGridColumns(TGridColumns& spalten) const override;
  std::string GetDialogCaption() const override;
};
