// schwimmbaddlg.h: TSchwimmbadDlg, the dialog of the swimming pool
// TSchwimmbad.
//
// Page "Betriebsweise" holds the fresh-water make-up (typed, or 30 litres a
// bather), outdoor or indoor pool, the auxiliary heating where the system
// can deliver it, the bathing season and the fresh-water and ground
// temperatures, typed or taken from the weather data. Page "Becken" holds
// the basin's shape and size, the tile colour, wind protection and
// surroundings of an outdoor pool, the set and maximum temperatures and
// whether a cover is fitted; page "Abdeckung" the cover and its weekly
// schedule on a day clock; page "Raumklima" the hall of an indoor pool;
// page "Solare Erträge" how the collectors' heat is counted.
#pragma once

#include <cstdint>

#include "foundation/ui/tagesuhr.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TDateEdit;
class TNEdit;
struct SchwimmbadParameter;

class TSchwimmbadDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 31000;
  // Fresh water a bather brings per day [m³].
  static constexpr double FrischwasserProGast = 0.03;

  explicit TSchwimmbadDlg(QWidget* eltern = nullptr);

  void setdata() override;
  void getdata() override;
  // Only with two valid season dates does the base's OK run; otherwise the
  // dialog stays open, without a message.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Handlers. `benutzer`: the planner clicked, rather than setdata.
  void CBallegleichClick();
  void CBFWberechnenClick(bool benutzer);
  void CBErdreichBerechnenClick(bool benutzer);
  void nEbexit();
  void allRbflClick();
  void rbHallenbadClick();
  void UpDown1Click(int tag);
  void cbWerteRechnenClick();
  void RadioGroup1Click();
  void cbAbdeckungClick();

  // Page "Betriebsweise".
  QGroupBox* GBBetriebsweise = nullptr;
  TNEdit* neFWmpkt = nullptr;
  TNEdit* neAnzahlBG = nullptr;
  QPushButton* btnBerechnen = nullptr;
  QRadioButton* rbFreibad = nullptr;
  QRadioButton* rbHallenbad = nullptr;
  QCheckBox* CBmitNachheizung = nullptr;
  QGroupBox* GBBadesaison = nullptr;
  TDateEdit* dBetriebstart = nullptr;
  TDateEdit* dBetriebende = nullptr;
  QCheckBox* cbFWbeiStart = nullptr;
  QCheckBox* cbZehnVorrechnen = nullptr;
  QGroupBox* GBFrischwasser = nullptr;
  QCheckBox* CBFWberechnen = nullptr;
  TNEdit* NTKWFeb = nullptr;
  TNEdit* NTKWAug = nullptr;
  QGroupBox* GBErdreich = nullptr;
  QCheckBox* CBErdreichBerechnen = nullptr;
  TNEdit* NTErdreichfebruar = nullptr;
  TNEdit* NTErdreichAugust = nullptr;
  // Page "Becken".
  QWidget* TSBecken = nullptr;
  QRadioButton* RbRechteck = nullptr;
  QRadioButton* rBRund = nullptr;
  QRadioButton* rbFrei = nullptr;
  TNEdit* nEL = nullptr;
  TNEdit* nEb = nullptr;
  TNEdit* nEt = nullptr;
  TNEdit* nEF = nullptr;
  QGroupBox* GBUmgebung = nullptr;  // tile, wind and surroundings
  QComboBox* cbFarbe = nullptr;
  QComboBox* cbWindschutz = nullptr;
  QComboBox* cbLage = nullptr;
  TNEdit* neSollTemp = nullptr;
  TNEdit* neMaxTemp = nullptr;
  QCheckBox* cbAbdeckung = nullptr;
  // Page "Abdeckung".
  QWidget* TSAbdeckung = nullptr;
  TNEdit* neSpaltverlust = nullptr;
  QComboBox* cbAbdeckart = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  QCheckBox* CBallegleich = nullptr;
  QLabel* LWochentag = nullptr;
  QLineEdit* Edit2 = nullptr;
  QSpinBox* UpDown1 = nullptr;
  // Page "Raumklima".
  QWidget* TSRaumklima = nullptr;
  TNEdit* neTHB = nullptr;
  TNEdit* nePhiHB = nullptr;
  // Page "Solare Erträge".
  QWidget* TSSolar = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QButtonGroup* Anrechnung = nullptr;  // the three choices, ids 0..2
  QGroupBox* GBSolarBis = nullptr;
  TNEdit* NT_Bsolarbis = nullptr;

 private:
  void baueBetriebsweise();
  void baueBecken();
  void baueAbdeckung();
  void baueRaumklima();
  void baueSolar();
  SchwimmbadParameter& daten() const;
  // The from-climate box of a group: the two edits open only while it is
  // clear; a click of the planner shows the weather's values at once.
  void klimaBoxClick(QCheckBox& box, TNEdit& februar, TNEdit& august, bool benutzer, bool kaltwasser);
  void zeigeSeite(QWidget* seite, bool sichtbar);

  TTagesUhr::TWochenzeiten m_zeiten{};  // the schedule the clock edits
};

// The opener of the table of component dialogs for "TSchwimmbadDlg".
void ZeigeSchwimmbadDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
