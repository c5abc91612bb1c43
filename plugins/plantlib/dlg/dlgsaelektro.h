// dlgsaelektro.h: TSAElektroDlg, the dialog of the solar hot-water systems
// whose store is reheated by an electric heating rod (with a collector field
// or a solar circuit): the type-A dialog without the boiler group, the store
// group in its place and named after the rod. Showing, data transfer and
// buttons are the type-A dialog's; the hidden hot-water priority box carries
// byte 9 of the parameter block, as there.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypa.h"

class TSAElektroDlg : public TSATypADlg {
  Q_OBJECT

 public:
  explicit TSAElektroDlg(QWidget* eltern = nullptr);
};

// The opener of the table of component dialogs, as for the type-A dialog.
void ZeigeSAElektroDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
