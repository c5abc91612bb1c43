// prozesswaerme100dlg.h: TProzesswaerme100DLG, the dialog of the process
// heat with a fixed flow: the return temperature, the flow while switched
// on (stored in kg/s, shown per hour) and the operating days.
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"

class TJahresUhr;
struct TProzesswaerme100Parameter;

class TProzesswaerme100DLG : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit TProzesswaerme100DLG(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // A numeric edit was left, or the operating-days page: apply and show again.
  void EditOnExit();
  void BetriebszeitenHide();

  TNEdit* NRuecklaufTemperatur = nullptr;
  TNEdit* NVolumenstrom = nullptr;
  QWidget* TSBetriebszeiten = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QPushButton* SBLupe = nullptr;

 private:
  TProzesswaerme100Parameter& parameter() const;
};

// The opener of the table of component dialogs for "TProzesswaerme100DLG".
void ZeigeProzesswaerme100DLG(TAbstractKomp& komponente, int32_t& code, void* daten);
