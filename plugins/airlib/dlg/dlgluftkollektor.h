// dlgluftkollektor.h: TDlgSolarAirCollector, the data dialog of the air
// collector: dimensions, mass and heat capacity with the manufacturer's
// identity on the first page; the volume flows, leakage, efficiency
// coefficients and incidence-angle factors with the temperature the losses
// refer to on the page "Leistung". The gross area follows length and width
// at once. OK is refused while the maximum flow is not above the minimum
// (the flow factor divides by their difference), and a stored temperature
// basis of 1 (mean of inlet and outlet, which neither button names) stays
// while neither button is chosen.
#pragma once

#include <memory>

#include "plugins/basis/dlg/parameterdlggross.h"

class QGroupBox;
class QRadioButton;
class TNFelder;
struct TLuftkollektorParameter;

class TDlgSolarAirCollector : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13420;

  explicit TDlgSolarAirCollector(QWidget* eltern = nullptr);
  ~TDlgSolarAirCollector() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  void BtnOKClick(int32_t knopf = DialogOK) override;
  // Length or width edited: stored when every numeric edit is valid, and
  // the gross area shown anew.
  void nGrossLengthChange();

  // The numeric edit of that control name ("nGrossLength", ...).
  TAdvNEdit* Feld(const char* name) const;

  QWidget* TSLeistung = nullptr;
  QGroupBox* GBAbmessungen = nullptr;
  QGroupBox* GBHersteller = nullptr;
  QGroupBox* GBQuerschnitt = nullptr;
  QGroupBox* GBVolumenstrom = nullptr;
  QGroupBox* GBKennwerte = nullptr;
  QLineEdit* ehersteller = nullptr;
  QLineEdit* ebezeichner = nullptr;
  QLineEdit* etyp = nullptr;
  QRadioButton* RB_TinBased = nullptr;
  QRadioButton* RB_ToutBased = nullptr;

 private:
  TLuftkollektorParameter& block() const;

  std::unique_ptr<TNFelder> m_felder;
  bool m_fuellen = false;  // setdata runs: the change handlers keep still
};

// The opener of the table of component dialogs for "TDlgSolarAirCollector".
void ZeigeDlgSolarAirCollector(TAbstractKomp& komponente, int32_t& code, void* daten);
