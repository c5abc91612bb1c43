// kollektorkreis06dlg.h: TKollektorkreis06Dlg, the dialog of the
// target-temperature collector loop: the loop's flow, fluid and charging
// station, the external heat exchanger with its secondary flow, and the
// control (switching differences, speed control with its target, Matchflow,
// sensor switching, top charging).
//
// The controls work on the loop's parameter block through setdata and
// getdata of the base dialog. The top-charging check box has no setting of
// the program that shows it: it stays hidden and the stored flag is kept.
// Fixed and per-area flows convert with the loop's reference area; a loop
// without collectors (area 0) does not offer the conversion.
#pragma once

#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class TKollektorkreis06;
struct TKollektorkreis06Parameter;

class TKollektorkreis06Dlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13310;

  explicit TKollektorkreis06Dlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers.
  void nprozglykChange();
  // The primary (1) or secondary (2) flow changes between fixed and per
  // reference area.
  void rgfestspez1Click();
  void rgfestspez2Click();
  // Leaving ndtein or ndtaus1: minima and the gap of 1 K between them.
  void ndteinExit(TNEdit& verlassen);
  void RG_ZieltemperaturClick();
  void cBdrehzahlgeregeltClick();
  void cbMatchflowClick();
  // "Vorschlag": the larger station above 20 m² of reference area.
  void AdvGlowButton1Click();
  void btnauswaehlen1Click();
  void BtnParameter1Click();
  void BtnParameter2Click();

  double Bezugsflaeche() const { return m_flaeche; }

  // Page "Kollektorkreis".
  QWidget* TSKollektorkreis = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  QGroupBox* GBVolumenstrom = nullptr;
  TNEdit* npvolumenstrom = nullptr;
  QButtonGroup* rgfestspez1 = nullptr;
  QRadioButton* RB_spez1_fest = nullptr;
  QRadioButton* RB_spez1_Kollektor = nullptr;
  TNEdit* nprozglyk = nullptr;
  TNEdit* nspezwkap = nullptr;
  QGroupBox* GBSolarstation = nullptr;
  QComboBox* CBSolarstation = nullptr;
  QPushButton* AdvGlowButton1 = nullptr;
  // Page "Netzanbindung".
  QWidget* TSNetzanbindung = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TNEdit* nsvolumenstrom = nullptr;
  QButtonGroup* rgfestspez2 = nullptr;
  QRadioButton* RB_spez2_fest = nullptr;
  QRadioButton* RB_spez2_Kollektor = nullptr;
  // Page "Regelung".
  QWidget* TSRegelung = nullptr;
  TNEdit* ndtein = nullptr;
  TNEdit* ndtaus1 = nullptr;
  QCheckBox* cBdrehzahlgeregelt = nullptr;
  QGroupBox* gbRegelung = nullptr;
  TNEdit* nsminvol = nullptr;
  TNEdit* nsmaxvol = nullptr;
  QButtonGroup* RG_Zieltemperatur = nullptr;
  QRadioButton* rbtssolabs = nullptr;
  QRadioButton* rbtssolplus = nullptr;
  TNEdit* ntssolabs = nullptr;
  TNEdit* ntssolplus = nullptr;
  QWidget* Panmatchflow = nullptr;
  QCheckBox* cbMatchflow = nullptr;
  TAdvNEdit* AdvNSchwellwert = nullptr;
  TAdvNEdit* AdvNSWDT = nullptr;
  QCheckBox* CBFuehlerumschaltung = nullptr;
  QWidget* PanFuehlerumschaltung = nullptr;
  TAdvNEdit* AdvNFuehlerumschwert = nullptr;
  QCheckBox* cbtopladefunktion = nullptr;
  QWidget* Panventrixtopladeregelung = nullptr;
  QGroupBox* Alt_RGbezugsfuehler = nullptr;

 private:
  TKollektorkreis06& kreis() const;
  TKollektorkreis06Parameter& parameter() const;
  void kopiereWTKennung();
  void wandleVolumenstrom(bool sekundaer);
  void zeigeGroessen();

  double m_flaeche = 0;     // the loop's reference area [m²]
  bool m_station = false;   // the loop works with a charging station
  TKomponentenKennung m_wtKennung{};
};

// The opener of the table of component dialogs for "TKollektorkreis06Dlg".
void ZeigeKollektorkreis06Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
