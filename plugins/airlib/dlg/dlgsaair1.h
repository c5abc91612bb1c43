// dlgsaair1.h: TDlgSAAir1, the dialog of both solar air heating systems: the
// standard system dialog without its hot-water, collector-circuit and
// boiler groups and without its page of components, whose edit of the
// heating room's temperature edits the first double of the system's block.
#pragma once

#include "plugins/basis/dlg/stdanlagedlg.h"

class TDlgSAAir1 : public TStdanlageDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13367;

  explicit TDlgSAAir1(QWidget* eltern = nullptr);
  void FormShow() override;
};

// The opener of the table of component dialogs: binds the system (with the
// navigation buttons for the code -10) and shows the dialog modally; `code`
// becomes its result.
void ZeigeDlgSAAir1(TAbstractKomp& anlage, int32_t& code, void* daten);
