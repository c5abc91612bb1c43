// luftkollektorrahmen.h: the pages of the product editor for air
// collectors: the general data (name, company, kind, areas, dimensions,
// mass, module count, heat capacity) and the flows with the losses. The
// database holds volume flows in m³/s; the edits show them in the user's
// air-flow unit.
#pragma once

#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "plugins/collectorlib/dlg/kollektorrahmen.h"

class QComboBox;
class QLabel;
class QLineEdit;

class TFrmSolarAirCollectorCommon : public TKollektorrahmen {
 public:
  TFrmSolarAirCollectorCommon();

  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  // Refuses, with a message, an empty name, no company or kind chosen and a
  // module count that is no whole number from 1.
  bool ValidateInput() override;
  void StoreProduct(TProdukt& produkt) override;
  QLineEdit* ProductNameAdvEdit() override { return AdvEditProductName; }

  QLineEdit* AdvEditProductName = nullptr;
  QComboBox* AdvComboBoxCompany = nullptr;
  QComboBox* AdvComboBoxAircollectorTypes = nullptr;
  TAdvNEdit* AdvNEditBruttoArea = nullptr;
  TAdvNEdit* AdvNEditReferenceArea = nullptr;
  TAdvNEdit* AdvNEditProductLength = nullptr;
  TAdvNEdit* AdvNEditProductWidth = nullptr;
  TAdvNEdit* AdvNEditProductDepth = nullptr;
  TAdvNEdit* AdvNEditMass = nullptr;
  QLineEdit* AdvEditNumberOfModules = nullptr;
  TAdvNEdit* AdvNEditSpecificHeatCapacity = nullptr;
  QLabel* LabelNumberOfModules = nullptr;

 private:
  // The product the frame was shown with: a copy keeps some of its values.
  std::shared_ptr<const TProdukt> m_gezeigt;
  TRepository* m_repository = nullptr;
  std::vector<std::string> m_firmen;  // as the company box lists them
  std::vector<std::string> m_arten;   // kind keys, as the kind box lists them
};

class TFrmSolarAirCollectorPowerAndLoss : public TKollektorrahmen {
 public:
  TFrmSolarAirCollectorPowerAndLoss();

  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  // Refuses, with a message, a correction factor that is no number.
  bool ValidateInput() override;
  void StoreProduct(TProdukt& produkt) override;

  TAdvNEdit* AdvNEditMinVolumeflow = nullptr;
  TAdvNEdit* AdvNEditMaxVolumeflow = nullptr;
  TAdvNEdit* AdvNEditLeakage = nullptr;
  TAdvNEdit* AdvNEditThermalTransmittianceSingle = nullptr;
  TAdvNEdit* AdvNEditThermalTransmittianceSquare = nullptr;
  TAdvNEdit* AdvNEditConversionFactor = nullptr;
  QLineEdit* AdvEditEtaCorrectionFactor = nullptr;
  TAdvNEdit* AdvNEditDiffuseIrradiation = nullptr;
  TAdvNEdit* AdvNEdit50DegreeRadiation = nullptr;
  QLabel* LabelVolumeflow = nullptr;
  QLabel* LabelHeatLosses = nullptr;
  QLabel* LabelOpticalLosses = nullptr;
  QLabel* LabelThermalTransmittianceCoeff = nullptr;
  QLabel* LabelIncidentAngleModifiers = nullptr;
  QLabel* LabelEtaCorrectionFactor = nullptr;

 private:
  // The correction factor as the edit holds it (the product's own while the
  // text is the one shown); false for no number.
  bool korrekturfaktor(double& wert) const;
  double m_faktor = 0;
  QString m_faktorText;
};
