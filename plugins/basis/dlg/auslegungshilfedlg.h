// auslegungshilfedlg.h: TAuslegungshilfeDlg, the design help that a system
// shows from the main window's panel ("Auslegungshilfe"), and its opener in
// the table of component dialogs.
#pragma once

#include <cstdint>

#include "foundation/ui/nubform.h"

class TAbstractKomp;

class TAuslegungshilfeDlg : public TNubForm {
 public:
  explicit TAuslegungshilfeDlg(QWidget* eltern = nullptr);
};

// The opener registered as "TAuslegungshilfeDlg": the dialog shown modally
// and freed; its result in `code`.
void ZeigeAuslegungshilfeDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
