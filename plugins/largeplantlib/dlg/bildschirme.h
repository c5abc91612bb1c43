// bildschirme.h: the large systems' dialogs as the screens tool draws them,
// bound to a system and opened on a page.
#pragma once

#include <memory>

#include "plugins/largeplantlib/dlg/dlgsagac1.h"
#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"

// The dialog of B and A3 (TSAOrvatBDlg) or of GAC1 (TSAGAC1Dlg).
template <class TDlg>
std::unique_ptr<TDlg> BildschirmGrossanlagenDlg(TAbstractKomp& anlage, int seite);
extern template std::unique_ptr<TSAOrvatBDlg> BildschirmGrossanlagenDlg(TAbstractKomp&, int);
extern template std::unique_ptr<TSAGAC1Dlg> BildschirmGrossanlagenDlg(TAbstractKomp&, int);
