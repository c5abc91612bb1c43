// dlgbuilding.h: TBuildingDLG, the dialog of the dynamic building: its box
// and windows ("Geometrie"), construction ("Bauart"), use with the three use
// profiles and ventilation ("Nutzung"), heating with the part the air
// collectors supply ("Heizen") and cooling ("KuEhlen").
//
// The dialog edits the building's parameter block in place; most handlers
// take the controls into the block, work out what follows from them and
// fill the controls again. The use profiles are edited in TDlgProfil; a new
// building use brings its shipped profiles and year use.
#pragma once

#include <array>

#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TDateEdit;
struct Gebaeudeparameter;
struct TNutzungsprofil;

class TBuildingDLG : public TParameterDlggross {
 public:
  explicit TBuildingDLG(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // Ends only with valid heating-period dates and, above 4 m of floor
  // height, the planner's OK to the note on air layering.
  void BtnOKClick(int32_t knopf = DialogOK) override;

  // Handlers. ----------------------------------------------------------------
  // A numeric edit was left: when it was changed and every input passes the
  // check, the block and the displays follow it.
  void EditOnExit(TNEdit& edit);
  void CBOrientationWall1Change();
  void ChBNeedsHeatGeneratorClick();
  void ChBNeedsColdGeneratorClick();
  void ChBTempSetCoolIsSlidingClick();
  // Ventilation with supply and exhaust, all floors or all parts.
  void RBIntakeExhaustClick();
  // Ventilation with heat recovery, and the other floor and part buttons.
  void RBIntakeExhaustwHRVClick();
  void RBExhaustClick();
  void CBAirChangeMechanicalClick();
  void CBPreheatingAircollectorsClick();
  void CBExternalWallTypeChange();
  void CBInsulationTypeChange();
  void TabEigenschaften1Hide();
  // A use chosen from the list: after the planner's yes its profiles and
  // year use replace the block's.
  void CBBuildingUseChange();
  // "Bearbeiten" of the set-temperature, heat-source and ventilation profile.
  void SollTempBtnClick();
  void InnereWaermeBtnClick();
  void LuftungBtnClick();

  // Page "Geometrie" (TabSheet1).
  TNEdit* NBuildingWidth = nullptr;
  TNEdit* NBuildingLength = nullptr;
  TNEdit* NBuildingFloorHeight = nullptr;
  TNEdit* NNumberOfFloors = nullptr;
  QLabel* LBLAV = nullptr;
  QComboBox* CBOrientationWall1 = nullptr;
  QLabel* LBLOrientationWall2 = nullptr;
  QLabel* LBLOrientationWall3 = nullptr;
  QLabel* LBLOrientationWall4 = nullptr;
  TNEdit* NWall1WindowArea = nullptr;
  TNEdit* NWall2WindowArea = nullptr;
  TNEdit* NWall3WindowArea = nullptr;
  TNEdit* NWall4WindowArea = nullptr;
  // Page "Bauart".
  QWidget* TabEigenschaften1 = nullptr;
  QComboBox* CBExternalWallType = nullptr;
  QComboBox* CBInsulationType = nullptr;
  QLabel* L_ErmitteltUWert = nullptr;
  QComboBox* CBWindowType = nullptr;
  QLabel* L_InterneMasse = nullptr;
  TNEdit* NFurnitureMass = nullptr;
  TNEdit* NCapacity = nullptr;
  // Page "Nutzung".
  QWidget* TabEigenschaften2 = nullptr;
  QLabel* LNutzungGebaeude = nullptr;
  QComboBox* CBBuildingUse = nullptr;
  QLabel* L_DesiredTemp = nullptr;
  QLabel* L_DesiredTempProfile = nullptr;
  QPushButton* SollTempBtn = nullptr;
  QLabel* L_HeatSources = nullptr;
  QLabel* L_HeatSourcesProfile = nullptr;
  QPushButton* InnereWaermeBtn = nullptr;
  TNEdit* NAirChangeFree = nullptr;
  QCheckBox* ChBAerationByWindow = nullptr;
  QCheckBox* CBAirChangeMechanical = nullptr;
  QRadioButton* RBExhaust = nullptr;
  QRadioButton* RBIntakeExhaust = nullptr;
  QRadioButton* RBIntakeExhaustwHRV = nullptr;
  QLabel* L_MaxLuftwechselrate = nullptr;
  QLabel* L_Ventilation = nullptr;
  QLabel* L_VentilationProfile = nullptr;
  QPushButton* LuftungBtn = nullptr;
  QCheckBox* CBPreheatingAircollectors = nullptr;
  // Page "Heizen".
  QWidget* TabHeizen = nullptr;
  QCheckBox* ChBNeedsHeatGenerator = nullptr;
  QComboBox* CBHeatingType = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* LHeizGeraeteBetriebVon = nullptr;
  QLabel* LHeizGeraeteBetriebBis = nullptr;
  TDateEdit* TXT_HeizperiodeVon = nullptr;
  TDateEdit* TXT_HeizperiodeBis = nullptr;
  QGroupBox* GRP_SupplyArea = nullptr;
  QRadioButton* RBAllFloors = nullptr;
  QRadioButton* RBGroundFloor = nullptr;
  QRadioButton* RBMiddleFloors = nullptr;
  QRadioButton* RBTopFloor = nullptr;
  QRadioButton* RBAllOrientations = nullptr;
  QRadioButton* RBsouth = nullptr;
  QRadioButton* RBWest = nullptr;
  QRadioButton* RBNorth = nullptr;
  QRadioButton* RBEast = nullptr;
  // Page "KuEhlen".
  QWidget* TabKuehlen = nullptr;
  QCheckBox* ChBNeedsColdGenerator = nullptr;
  QGroupBox* GRP_Cooling = nullptr;
  TNEdit* NTempSetCool = nullptr;
  QCheckBox* ChBTempSetCoolIsSliding = nullptr;
  QComboBox* CBCoolingType = nullptr;

 private:
  Gebaeudeparameter& parameter() const;
  void baueGeometrie();
  void baueBauart();
  void baueNutzung();
  void baueHeizen();
  void baueKuehlen();
  void verbinde();

  // Whether getdata may run: every numeric edit holds a number and both
  // heating-period dates are days of the year. With `melden` the numeric
  // edits go through the base dialog's check with its messages and limits;
  // else, and for the dates always, nothing is said.
  bool eingabenGueltig(bool melden);
  // getdata when the inputs are valid (else nothing is taken until the
  // input is mended); false when it did not run.
  bool holeDaten();
  // getdata, the derived displays and setdata, when getdata can run.
  void uebernimm();
  void zeigeAbgeleitete();
  void zeigeUWert();
  void aktiviereLueftung();
  void aktiviereHeizung();
  void zeigeLueftungsart();
  // The profile of the slot in the use-profile dialog; taken back, with
  // its calendar for the whole building, when it ends with yes.
  void bearbeiteProfil(int platz);

  // The part buttons by their codes for wall 1's orientation.
  std::array<QRadioButton*, 4> teilknoepfe() const { return {RBsouth, RBWest, RBNorth, RBEast}; }

  bool m_bereit = false;  // the controls are filled: their handlers may act
};

// The opener of the table of component dialogs for "TBuildingDLG".
void ZeigeBuildingDLG(TAbstractKomp& komponente, int32_t& code, void* daten);
