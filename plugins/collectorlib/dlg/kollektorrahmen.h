// kollektorrahmen.h: the pages of the product editor for collectors.
//
// Each frame shows part of a collector product of the product database and
// writes it back: the general data (name, company, areas, dimensions, heat
// capacity), the losses of flat-plate collectors and absorber mats, and the
// thermal and optical losses of tube collectors with their two tables of
// incidence-angle factors (5° to 90°; the 0° entry is never touched).
// Numeric edits show base values in the user's display units.
#pragma once

#include <string>
#include <vector>

#include "foundation/einheiten/einheiten.h"
#include "foundation/einheiten/formelstring.h"
#include "foundation/produkte/produktdatenbank.h"
#include "plugins/basis/dlg/produkteditoren.h"

class QComboBox;
class QLabel;
class QTableWidget;
class TAdvNEdit;

// Appends the `Name` of every element of the collection to the list; false
// when there is no list or the collection is empty.
template <typename TSammlung>
bool CollectionNamesToList(const TSammlung& sammlung, std::vector<std::string>* liste) {
  if (liste == nullptr || sammlung.empty()) return false;
  for (const auto& element : sammlung) {
    if constexpr (requires { element->Name; })
      liste->push_back(element->Name);
    else
      liste->push_back(element.Name);
  }
  return true;
}

// The frames' common ground: the units table their numeric edits show
// their values in.
class TKollektorrahmen : public TAbstractFrameParameters {
 protected:
  explicit TKollektorrahmen(const char* tabcaption);
  // A numeric edit (real, positive or zero, at most 15 characters) with its
  // caption, appended to the layout of the frame or `eltern`; the edit
  // starts `links` pixels from the left.
  TAdvNEdit* neuesEdit(QWidget& eltern, const char* name, const char* beschriftung, TFormelstring groesse,
                       int dezimalen, int links = 330);
  // A caption in bold 10 point.
  static QLabel* ueberschrift(QWidget& eltern, const char* text);
  // The entry of the box whose text is the translated `text`; none chosen
  // when there is none.
  static void waehle(QComboBox& box, const std::string& text);
  // The companies of the repository (those with listed products and the
  // user's own without any) and the product's own, sorted, into the box,
  // translated, with the product's chosen; answers the list in the box's
  // order.
  static std::vector<std::string> zeigeFirmen(QComboBox& box, TRepository& repository, const TProdukt& produkt);
  TEinheiten m_einheiten;
};

class TFrmCollectorCommon : public TKollektorrahmen {
 public:
  TFrmCollectorCommon();

  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  // An empty name, or no company or reference area chosen, is refused with
  // a message.
  bool ValidateInput() override;
  void StoreProduct(TProdukt& produkt) override;
  QLineEdit* ProductNameAdvEdit() override { return AdvEditProductName; }

  QLineEdit* AdvEditProductName = nullptr;
  QComboBox* AdvComboBoxCompany = nullptr;
  TAdvNEdit* AdvNEditBruttoArea = nullptr;
  TAdvNEdit* AdvNEditReferenceArea = nullptr;
  QComboBox* AdvComboBoxReferenceArea = nullptr;
  TAdvNEdit* AdvNEditProductWidth = nullptr;
  TAdvNEdit* AdvNEditProductLength = nullptr;
  TAdvNEdit* AdvNEditProductDepth = nullptr;
  TAdvNEdit* AdvNEditSpecificHeatCapacity = nullptr;

 private:
  // The product the frame was shown with: a copy keeps three of its values.
  std::shared_ptr<const TProdukt> m_gezeigt;
  TRepository* m_repository = nullptr;
  std::vector<TReferenzflaeche> m_flaechen;  // sorted by name, as the box lists them
  std::vector<std::string> m_firmen;         // sorted, as the box lists them
};

// Flat-plate collectors and absorber mats: heat losses and optical losses.
class TFrmCollectorLoss : public TKollektorrahmen {
 public:
  TFrmCollectorLoss();
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  void StoreProduct(TProdukt& produkt) override;
  virtual void ShowValues(const TProdukt& produkt);

  TAdvNEdit* AdvNEditThermalTransmittianceSingle = nullptr;
  TAdvNEdit* AdvNEditThermalTransmittianceSquare = nullptr;
  TAdvNEdit* AdvNEditConversionFactor = nullptr;
  TAdvNEdit* AdvNEdit50DegreeRadiation = nullptr;
  TAdvNEdit* AdvNEditDiffuseIrradiation = nullptr;
};

// Tube collectors: heat losses.
class TFrmCollectorThermalLoss : public TKollektorrahmen {
 public:
  TFrmCollectorThermalLoss();
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  void StoreProduct(TProdukt& produkt) override;
  virtual void ShowValues(const TProdukt& produkt);

  TAdvNEdit* AdvNEditThermalTransmittianceSingle = nullptr;
  TAdvNEdit* AdvNEditThermalTransmittianceSquare = nullptr;
};

// Tube collectors: conversion factor, diffuse factor and the two angle
// tables, each a grid of 18 columns (5° to 90°) and 2 rows (angle, factor).
class TFrmCollectorOpticalLoss : public TKollektorrahmen {
 public:
  TFrmCollectorOpticalLoss();
  void LoadProduct(TProdukt& produkt, TRepository& repository, const TAbstractDatabaseDialogConfig& k) override;
  // A cell of either grid that is no number refuses the save with the
  // message of the number conversion.
  bool ValidateInput() override;
  // A cell whose text is still the one shown keeps the product's value
  // exactly; an empty cell counts as 0.
  void StoreProduct(TProdukt& produkt) override;
  virtual void ShowValues(const TProdukt& produkt);
  virtual void FillAngleGrid(const TProdukt& produkt, QTableWidget& grid, const std::string& praefix);
  virtual void StoreAngleGrid(TProdukt& produkt, QTableWidget& grid, const std::string& praefix);

  TAdvNEdit* AdvNEditConversionFactor = nullptr;
  TAdvNEdit* AdvNEditDiffuseIrradiation = nullptr;
  QTableWidget* AdvStringGridLengthwiseAngleValues = nullptr;
  QTableWidget* AdvStringGridCrosswiseAngleValues = nullptr;

 private:
  static void SetupAngleGrid(QTableWidget& grid);
};
