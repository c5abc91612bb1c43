// kesseldbkonfig.h: what the product selection dialog and the product
// editor show of boilers.
#pragma once

#include "foundation/komponenten/produktdialog.h"

class TBoilerDBDialogConfig : public TAbstractDatabaseDialogConfig {
 public:
  // The fourteen backup-heater types as product types; no company
  // restriction.
  TBoilerDBDialogConfig();

  std::string GetProductCaption() const override;
  std::string GetProductIconFile() const override { return "boiler.png"; }
  void AddGridColumns(TGridColumns& spalten) const override;
  std::string GetDialogCaption() const override;
  // As the base; the burner kind's name trimmed and translated.
  std::string GetDisplayValue(const std::string& feld, const std::string& wert) const override;
};
