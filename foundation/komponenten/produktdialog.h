// produktdialog.h: the configuration a product-database dialog is opened with.
//
// Components add to it before the dialog opens; the dialog itself belongs to
// the component libraries.
#pragma once

#include <string>
#include <vector>

class TAbstractDatabaseDialogConfig {
public:
  virtual ~TAbstractDatabaseDialogConfig() = default;
  // Manufacturers whose products the dialog offers; empty = all.
  std::vector<std::string> Herstellerfilter;
};
