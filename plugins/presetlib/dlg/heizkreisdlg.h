// heizkreisdlg.h: THeizkreisdlg, the dialog of the heating circuits: the
// design supply and return temperatures of the high- and the low-temperature
// circuit and how the demand is split between them (fixed shares, or the
// low-temperature circuit as base load).
//
// A circuit's supply must lie above its return: leaving a temperature edit
// says so, and OK is refused until it does.
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"

class QGroupBox;
class QRadioButton;
struct THeizkreisParameter;

class THeizkreisdlg : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit THeizkreisdlg(QWidget* eltern = nullptr);
  void setdata() override;
  void getdata() override;
  // Refused while a circuit's supply is not above its return.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Either split mode: the share edit of the mode is enabled.
  void RBProzaufteilungClick();
  // A temperature edit was left: the HT pair, then the NT pair is checked;
  // a pair out of order is reported and its supply edit gets the focus.
  // False when one was.
  bool NVorlauf1Exit();

  QGroupBox* GBHochtemperatur = nullptr;
  QGroupBox* GBNiedertemperatur = nullptr;
  QGroupBox* GBAufteilung = nullptr;
  TNEdit* NVorlauf1 = nullptr;
  TNEdit* NRuecklauf1 = nullptr;
  TNEdit* NVorlauf2 = nullptr;
  TNEdit* NRuecklauf2 = nullptr;
  QRadioButton* RBProzaufteilung = nullptr;
  QRadioButton* RBGrundlast = nullptr;
  TNEdit* NProzHochtemperatur = nullptr;
  TNEdit* NGrundlastbis = nullptr;

 private:
  THeizkreisParameter& parameter() const;
};

// The opener of the table of component dialogs for "THeizkreisdlg".
void ZeigeHeizkreisdlg(TAbstractKomp& komponente, int32_t& code, void* daten);
