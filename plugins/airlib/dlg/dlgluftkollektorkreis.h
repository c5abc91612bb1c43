// dlgluftkollektorkreis.h: TDlgSolarAirCircuit, the dialog of the
// air-collector circuit: the collector field (collectors per row, rows,
// fresh air or recirculation, the collector and the shading), its
// orientation with the sketches, the row-spacing calculator and the annual
// irradiation on the field, the fan with its recommended power, the control
// of air heating and hot-water charging, and the five air ducts. It edits the
// circuit's block in place; the collector's count and rows follow the
// circuit's. Closing warns when the flow per row does not suit the
// collector or the total flow the served zone. Azimuths are shown, stored
// and drawn as the irradiation calculation takes them, whatever the
// hemisphere.
#pragma once

#include <memory>
#include <vector>

#include "plugins/basis/dlg/parameterdlggross.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QuelarAirCircuit;
class QuelarAirCollector;
class TDateEdit;
class TMindestabstandObj;
class TNFelder;
class TSkizze;
struct TKomponentenKennung;
struct TLuftkollektorParameter;
struct TLuftkreisParameter;

// The recommended nominal fan power of a row [W]: 5 × R with R the nearest
// whole number (halves to even) of 0.2 × V × (0.04 × c × n + 1) / 5, V the
// nominal flow per row [m³/h], c the collector's coefficient, n the
// collectors per row.
double EmpfohleneVentilatorleistung(double volumenstrom, double koeffizient, double anzahl);

class TDlgSolarAirCircuit : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 51007;

  explicit TDlgSolarAirCircuit(QWidget* eltern = nullptr);
  ~TDlgSolarAirCircuit() override;

  void FormShow() override;
  void setdata() override;
  void getdata() override;
  // The collector's block back too, as it was when the dialog opened,
  // unless another collector took its place.
  void BtnAbbruchClick() override;
  // Closing, confirmed or not, shows the flow warnings once.
  void done(int ergebnis) override;

  // Handlers of the controls.
  void nArrayLengthChange();
  void nNumParallelArraysChange();
  void npvolumenstromChange();
  void npvolumenstromProQMChange();
  void nazimutChange();
  void nneigungChange();
  void btnauswaehlen1Click();
  void BtnParameter1Click();
  void btnauswaehlen2Click();
  void BtnParameter2Click();
  void BtnMindestabstandClick();
  void CB_PVintegratedVentilatorClick();
  void aktiviereProfilgrenze();

  void aktualisiereFlaechen();
  void zeigeRichtwerte();
  void zeigeEinstrahlung();
  void zeigeVerschattung();
  // The warnings of a flow per row outside the collector's range and of a
  // total flow beyond what the served zone takes.
  void pruefeVolumenstrom();

  TAdvNEdit* Feld(const char* name) const;
  TMindestabstandObj& Mindestabstand() const { return *m_mindestabstand; }

  QWidget* TSAufstellung = nullptr;
  QWidget* TSVentilator = nullptr;
  QWidget* TSSteuerung = nullptr;
  QWidget* TSLuftkanaele = nullptr;
  QGroupBox* rglaengsquer = nullptr;
  QRadioButton* rbFrischluft = nullptr;
  QRadioButton* rbUmluft = nullptr;
  QLabel* lGrossArea = nullptr;
  QLabel* lArea = nullptr;
  QGroupBox* GBKollektor = nullptr;
  QLabel* lHersteller1 = nullptr;
  QLabel* lTyp1 = nullptr;
  QLabel* lBezeichnung1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* AdvGlowButton2 = nullptr;
  QGroupBox* GBVerschattung = nullptr;
  QLabel* lBezeichnung2 = nullptr;
  QPushButton* btnauswaehlen2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  TSkizze* PaintBox1 = nullptr;
  TSkizze* PaintBox2 = nullptr;
  QPushButton* BtnMindestabstand = nullptr;
  QGroupBox* GBEinstrahlung = nullptr;
  QLabel* lEinstrahlung[3][2] = {};  // without shading, with shading, less optical losses; specific, absolute
  TAdvNEdit* npvolumenstromproqm = nullptr;
  QLabel* lGesamtvolumenstrom = nullptr;
  QCheckBox* CB_PVintegratedVentilator = nullptr;
  QGroupBox* GBNennleistung = nullptr;
  QLabel* lRichtwert = nullptr;
  QGroupBox* GBLuftheizung = nullptr;
  QCheckBox* CB_RelativeMaxRoomTemp = nullptr;
  TDateEdit* TXT_RelativeMaxRoomTempFrom = nullptr;
  TDateEdit* TXT_RelativeMaxRoomTempTo = nullptr;
  QLabel* lVon = nullptr;
  QLabel* lBis = nullptr;
  QGroupBox* GBWarmwasser = nullptr;
  QCheckBox* CB_Drehzahlgeregelt = nullptr;
  QGroupBox* GBRegelung = nullptr;
  QComboBox* CBZieltemperaturart = nullptr;
  QComboBox* CBBezugsfuehler = nullptr;
  QGroupBox* GBSammelleitung = nullptr;
  QGroupBox* GBDaemmung = nullptr;
  QGroupBox* GBSammelleitungTWW = nullptr;
  QGroupBox* GBDaemmungTWW = nullptr;
  // The outer wall to collector rows of both duct groups.
  std::vector<QWidget*> ZeileAussenwandKollektor;

 private:
  QuelarAirCircuit& kreis() const;
  TLuftkreisParameter& block() const;
  // The collector's block; nullptr without a collector.
  TLuftkollektorParameter* kollektor() const;
  void zeigeKennung(const TKomponentenKennung* kennung, QLabel* hersteller, QLabel* typ, QLabel* bezeichnung);
  // Tilt, noon sun at the winter solstice, collector length and design date
  // into the row-spacing calculator.
  void folgeMindestabstand();
  bool nord() const;

  std::unique_ptr<TNFelder> m_felder;
  std::unique_ptr<TMindestabstandObj> m_mindestabstand;
  // The collector and its block as the dialog opened with them.
  QuelarAirCollector* m_kollektorBeimZeigen = nullptr;
  std::unique_ptr<TLuftkollektorParameter> m_kollektorKopie;
  bool m_fuellen = false;   // setdata runs: the change handlers keep still
  bool m_geprueft = false;  // the flow warnings were shown for this closing
};

// The opener of the table of component dialogs for "TDlgSolarAirCircuit".
void ZeigeDlgSolarAirCircuit(TAbstractKomp& komponente, int32_t& code, void* daten);
