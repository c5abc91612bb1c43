// kollektordbkonfig.h: what the product selection dialog and the product
// editor show of collectors.
#pragma once

#include "foundation/komponenten/produktdialog.h"

class TCollectorDBDialogConfig : public TAbstractDatabaseDialogConfig {
 public:
  // The three collector types; no company restriction.
  TCollectorDBDialogConfig();

  std::string GetProductCaption() const override;
  std::string GetProductIconFile() const override { return "collector.png"; }
  void AddGridColumns(TGridColumns& spalten) const override;
  std::string GetDialogCaption() const override;
  // As the base; "SRCC" as "Ja", "Nein" or nothing.
  std::string GetDisplayValue(const std::string& feld, const std::string& wert) const override;
};
