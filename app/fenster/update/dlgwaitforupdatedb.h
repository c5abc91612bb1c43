// dlgwaitforupdatedb.h: the window shown on top while the product database
// is updated; a busy bar runs meanwhile.
#pragma once

#include "foundation/ui/nubform.h"

class TDlgWaitForUpdateDB : public TNubForm {
 public:
  explicit TDlgWaitForUpdateDB(QWidget* eltern = nullptr);
};
