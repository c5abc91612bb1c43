// dlgsatypa_spanisch.h: TSATypA_spanischDlg, the dialog of the solar store
// system with heat-transfer stations: the type-A dialog with the stations
// in the hot-water box of the first page (their button opens the stations'
// group dialog; the system has no circulation) and the monovalent solar
// store on the components page, chosen from the monovalent stores' folder.
// The system has no boiler: the base's boiler box is hidden.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypa.h"

class QCheckBox;
class QLabel;

class TSATypA_spanischDlg : public TSATypADlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13368;

  explicit TSATypA_spanischDlg(QWidget* eltern = nullptr);

  // The base's showing with the store box captioned "Speicher"; the
  // station label emptied.
  void FormShow() override;
  // The base's, then the circulation box unticked: the system has none.
  void setdata() override;
  // The base's handler, then the stations' own dialog; the label emptied.
  void SPWWVerbrauchClick();
  // The store library's monovalent folder for a system of this class (else
  // the bivalent one), filtered by the store's firm and selection filters.
  void btnauswaehlen1Click() override;

  QLabel* l_nameTWWEtagenstation = nullptr;
  QCheckBox* CBZirkulation = nullptr;

 protected:
  size_t Speicherplatz() const override;
  size_t Vorrangbyte() const override;

 private:
  TAbstractKomp* stationen() const;
};

// The opener of the table of component dialogs.
void ZeigeSATypA_spanischDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
