// kesselrahmen.h: the boiler's pages of the product editor (general data,
// burner, efficiencies), the builder that puts them together, and the
// product selection of boilers with that editor.
//
// The database keeps the power in W, spreads in K and efficiencies and the
// low stage's power as ratios; the pages show kW and per cent. A product's
// backup heater and burner kind are IDs of the repository's tables.
#pragma once

#include <memory>
#include <string>

#include "plugins/basis/dlg/produkteditoren.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TAbstractKomp;
class TAdvNEdit;

// "Allgemeine Parameter": name, company, power and backup heater.
class TFrmBoilerCommon : public TAbstractFrameParameters {
 public:
  explicit TFrmBoilerCommon(QWidget* eltern = nullptr);
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  // An empty product name is refused with a message.
  bool ValidateInput() override;
  // A changed backup heater brings the default fuel of its type.
  void StoreProduct(TProdukt& produkt) override;
  QLineEdit* ProductNameAdvEdit() override { return AdvEditProductName; }
  void OnChangeBackupHeat();

  QLineEdit* AdvEditProductName = nullptr;
  QComboBox* AdvComboBoxCompany = nullptr;
  TAdvNEdit* AdvNEditEffectivePower = nullptr;
  QComboBox* AdvComboBoxBackupHeat = nullptr;

 private:
  TProdukt* m_produkt = nullptr;
  TRepository* m_repository = nullptr;
  bool m_nachheizungGeaendert = false;
};

// "Brenner": the burner kind with its spreads.
class TFrmBoilerBurnerModulation : public TAbstractFrameParameters {
 public:
  explicit TFrmBoilerBurnerModulation(QWidget* eltern = nullptr);
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  void StoreProduct(TProdukt& produkt) override;
  void EnableControls() override;
  void OnClickSingleStage();
  void OnClickTwoStage();
  void OnClickModulating();

  QRadioButton* RBSingleStage = nullptr;
  QRadioButton* RBTwoStage = nullptr;
  QRadioButton* RBModulating = nullptr;
  TAdvNEdit* AdvNEditThermalSpread = nullptr;
  TAdvNEdit* AdvNEditEffectivePowerLowStage = nullptr;
  TAdvNEdit* AdvNEditTemperatureSpreadLowStage = nullptr;
  TAdvNEdit* AdvNEditTemperatureSpreadHighStage = nullptr;
  TAdvNEdit* AdvNEditMaximumSpread = nullptr;
  TAdvNEdit* AdvNEditEffectiveSpread = nullptr;

 private:
  // Only the clicked kind's edits are enabled.
  void zeigeBrennerart();
  TRepository* m_repository = nullptr;
};

// "Nutzungsgrad": efficiencies over the return temperature and for hot
// water, on the lower and the upper heating value of the product's fuel.
class TFrmBoilerEfficiency : public TAbstractFrameParameters {
 public:
  explicit TFrmBoilerEfficiency(QWidget* eltern = nullptr);
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  void StoreProduct(TProdukt& produkt) override;
  // An efficiency changed: its partner on the other basis follows through
  // the ratio of the product fuel's heating values.
  void OnChangeLowerHeatingValueTLow();
  void OnChangeLowerHeatingValueTHigh();
  void OnChangeHigherHeatingValueTLow();
  void OnChangeHigherHeatingValueTHigh();
  void OnChangeDHWRelatedLowerValue();
  void OnChangeDHWRelatedHigherValue();

  QLabel* LabelHeatingEfficiency = nullptr;
  QLabel* LabelDHWEfficiency = nullptr;
  QLabel* LabelDependentOnReturnTemperature = nullptr;
  TAdvNEdit* EdiReturnTemperatureBelow = nullptr;
  TAdvNEdit* EdiReturnTemperatureAbove = nullptr;
  TAdvNEdit* EditRelToLowerHeatValueTLow = nullptr;
  TAdvNEdit* EditRelToLowerHeatValueTHigh = nullptr;
  TAdvNEdit* EditRelToHigherHeatingValueTLow = nullptr;
  TAdvNEdit* EditRelToHigherHeatValueTHigh = nullptr;
  TAdvNEdit* EditDHWRelatedLowerValue = nullptr;
  TAdvNEdit* EditDHWRelatedHigherValue = nullptr;

 private:
  // `ziel` := `quelle` times Hu/Ho (zumBrennwert) or Ho/Hu of the product's
  // fuel; nothing without the fuel, a heating value 0 or while `ziel` is
  // being typed in.
  void koppele(TAdvNEdit& quelle, TAdvNEdit& ziel, bool zumBrennwert);
  double m_hu = 0.0, m_ho = 0.0;  // heating values of the product's fuel [J per amount unit]
};

class TBoilerDialogBuilder : public TAbstractParameterDialogBuilder {
 public:
  // "Kessel", with the pages general, burner, efficiency.
  std::unique_ptr<TDlgComponent> CreateDialog(QWidget* eltern) override;
};
