// trinkwwstationdlg.h: TTrinkWWstationdlg, the dialog of the fresh-water
// station: its hot-water consumer (edited in the consumer's own dialog) and
// its station, an exchanger chosen from the fresh-water stations' library
// folder. Under an "omniTAR" owner one of the two station models of that
// product line is chosen instead, with a proposal from the daily volume.
#pragma once

#include "plugins/basis/dlg/stdkompdlg.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TWWstation;

class TTrinkWWstationdlg : public Tstdkompdlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13397;

  explicit TTrinkWWstationdlg(QWidget* eltern = nullptr);
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // The consumer's dialog.
  void ButtonTWWverbrauchClick();
  // Another station from the library folder (or the current file again
  // without the load dialog); the exchanger is then sized again.
  void btnauswaehlen1Click();
  // The exchanger's own dialog.
  void AdvGlowButton1Click();
  // The station model that suits the consumer's daily volume.
  void AdvGlowButton2Click();

  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* AdvEdit1 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QPushButton* ButtonTWWverbrauch = nullptr;
  QLabel* LabelProfil = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* LabelKA = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* AdvGlowButton1 = nullptr;
  QGroupBox* GroupBoxSpeicher = nullptr;
  QPushButton* SpeedButton2 = nullptr;
  QGroupBox* GBCorFWSstation = nullptr;
  QComboBox* CBFrischwasserStation = nullptr;
  QPushButton* AdvGlowButton2 = nullptr;

 private:
  TWWstation* station() const;
  void zeigeStation();
};

// The opener of the table of component dialogs for "TTrinkWWstationdlg".
void ZeigeTrinkWWstationdlg(TAbstractKomp& komponente, int32_t& code, void* daten);
