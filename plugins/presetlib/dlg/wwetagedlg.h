// wwetagedlg.h: TTrinkWWEtagedlg, the dialog of one apartment's transfer
// station: its name, its hot-water consumer (annual demand and load
// profile, the consumer's own dialog behind a button) and its once-through
// heater (the heater's dialog behind a button).
#pragma once

#include "plugins/basis/dlg/parameterdlggross.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TTrinkWWEtagedlg : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit TTrinkWWEtagedlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // The consumer's and the heater's dialogs; the labels follow.
  void ButtonTWWverbrauchClick();
  void SpeedButtonKesselClick();
  // The consumer's annual demand and the name of its load profile.
  void fuelleLabels();

  QGroupBox* GroupBoxName = nullptr;
  QLineEdit* AdvEdit1 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QToolButton* ButtonTWWverbrauch = nullptr;
  QLabel* LabelJahresbedarf = nullptr;
  QLabel* LabelProfil = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QToolButton* SpeedButtonKessel = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;

 private:
  TAbstractKomp* teil(size_t platz) const;
};

// The opener of the table of component dialogs for "TTrinkWWEtagedlg".
void ZeigeTrinkWWEtagedlg(TAbstractKomp& komponente, int32_t& code, void* daten);
