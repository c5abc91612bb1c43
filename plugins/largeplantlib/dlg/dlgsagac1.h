// dlgsagac1.h: TSAGAC1Dlg, the dialog of the firm system GAC1: the large
// system B's dialog on the general store and the station, without the box
// of the preparer's variant; the store is chosen among the firm's stores.
#pragma once

#include <string>

#include "plugins/largeplantlib/dlg/dlgsaorvatb.h"

class TSAGAC1Dlg : public TSAOrvatBDlg {
  Q_OBJECT

 public:
  explicit TSAGAC1Dlg(QWidget* eltern = nullptr);

  // B's, the box of the preparer's variant hidden.
  void FormShow() override;
  // The store chosen from the library as B's, then the system binds its
  // places anew (the new store gets its connections and sensors).
  void btnauswaehlen1Click() override;

 protected:
  // The general store (class group "Speicher").
  TAbstractKomp* pufferspeicher() const override;
  // The station (class group "WWbereiterundHzg").
  TAbstractKomp* wwbereitung() const override;
  // The store's firm filter followed by its option text.
  std::string speicherfilter(TAbstractKomp& speicher) const override;
};

// The opener of the table of component dialogs.
void ZeigeSAGAC1Dlg(TAbstractKomp& anlage, int32_t& code, void* daten);
