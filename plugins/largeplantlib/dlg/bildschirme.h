// bildschirme.h: the large systems' dialog as the screens tool draws it,
// bound to a system and opened on a page.
#pragma once

#include <memory>

#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"

std::unique_ptr<TSAOrvatBDlg> BildschirmSAOrvatBDlg(TAbstractKomp& anlage, int seite);
