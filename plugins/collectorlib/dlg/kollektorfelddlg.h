// kollektorfelddlg.h: TKollektorfeldDlg, the dialog of the collector field
// with one heat exchanger: the loop's flow and fluid, the store connection
// with the external heat exchanger and its secondary flow, and the pump
// control (switching differences, speed control with its target
// temperature, matched flow, sensor switching).
//
// The controls work on the field's parameter block through setdata and
// getdata of the base dialog, which keeps the copies that cancel restores.
// Setting a check box or radio button from the program runs its handler as
// a click would, so the enabling rules follow every setdata.
#pragma once

#include <cstdint>

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class TKollektorfelder1;
struct TKollektorfeldParameter;

class TKollektorfeldDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13310;

  explicit TKollektorfeldDlg(QWidget* eltern = nullptr);

  // The exchanger option of the field's last configuration (-1 none, 0 free
  // choice, 1 fixed); set before the dialog is shown.
  void SetzeWTOption(int32_t option) { m_wtOption = option; }

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers.
  void rbwasserClick();
  void rbwasserglykolClick();
  void nprozglykChange();
  // The loop's (1) or the secondary (2) flow changes between fixed and per
  // collector area: converted with the collector area of the last run.
  void rgfestspez1Click();
  void rgfestspez2Click();
  void CBmitWTClick();
  void btnauswaehlen1Click();
  void BtnParameter1Click();
  void BtnParameter2Click();
  // Leaving ndtein or ndtaus1: minimum and the gap of 1 K between them.
  void ndteinExit(TNEdit& verlassen);
  void rbdtaus1Click();
  void rbdtaussprClick();
  void chdrehzahlgeregeltClick();
  void rbtssolabsClick();
  void rbtssolplusClick();
  void cbMatchflowClick();

  double Kollektorflaeche() const { return m_flaeche; }

  // Page "Kollektorkreis".
  QWidget* TSKollektorkreis = nullptr;
  QGroupBox* gbLaden2 = nullptr;
  QPushButton* BtnParameter2 = nullptr;
  TNEdit* npvolumenstrom = nullptr;
  QRadioButton* RB_spez1_fest = nullptr;
  QRadioButton* RB_spez1_Kollektor = nullptr;
  QRadioButton* rbwasser = nullptr;
  QRadioButton* rbwasserglykol = nullptr;
  TNEdit* nprozglyk = nullptr;
  TNEdit* nspezwkap = nullptr;
  // Page "Speicheranbindung".
  QWidget* TSSpeicheranbindung = nullptr;
  QCheckBox* CBmitWT = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;
  TNEdit* narmaturen = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  TNEdit* nsvolumenstrom = nullptr;
  QRadioButton* RB_spez2_fest = nullptr;
  QRadioButton* RB_spez2_Kollektor = nullptr;
  // Page "Regelung".
  QWidget* TSRegelung = nullptr;
  TNEdit* ndtein = nullptr;
  QRadioButton* rbdtaus1 = nullptr;
  TNEdit* ndtaus1 = nullptr;
  QRadioButton* rbdtausspr = nullptr;
  TNEdit* ndtausspr = nullptr;
  QCheckBox* cBdrehzahlgeregelt = nullptr;
  QGroupBox* gbdrehzahlgeregelt = nullptr;
  TNEdit* nsminvol = nullptr;
  TNEdit* nsmaxvol = nullptr;
  QLabel* ltssol = nullptr;
  QRadioButton* rbtssolabs = nullptr;
  TNEdit* ntssolabs = nullptr;
  QRadioButton* rbtssolplus = nullptr;
  TNEdit* ntssolplus = nullptr;
  QWidget* Panmatchflow = nullptr;
  QCheckBox* cbMatchflow = nullptr;
  TAdvNEdit* AdvNSchwellwert = nullptr;
  TAdvNEdit* AdvNSWDT = nullptr;
  QCheckBox* CBFuehlerumschaltung = nullptr;
  QWidget* PanFuehlerumschaltung = nullptr;
  TAdvNEdit* AdvNFuehlerumschwert = nullptr;

 private:
  TKollektorfelder1& feld() const;
  TKollektorfeldParameter& parameter() const;
  void kopiereWTKennung();
  void zeigeWTLabels();
  // Converts the flow between fixed and per area when the choice differs
  // from the stored flag.
  void wandleVolumenstrom(bool sekundaer);

  int32_t m_wtOption = 0;
  double m_flaeche = 0;          // collector area of the field's last run [m²]
  TKomponentenKennung m_wtKennung{};
};

// The opener of the table of component dialogs for "TKollektorfeldDlg";
// `daten` points to the field's exchanger option (int32_t) or is nullptr.
void ZeigeKollektorfeldDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
