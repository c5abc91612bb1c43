// heizwaermedlg.h: THeizwaermedlg, the dialog of the heating demand: how
// the demand is given (design heat load, annual or monthly demand), the
// building, the window shares and type, internal gains, operating days and
// night setback.
//
// While the planner types, the dialog keeps a calculation object filled
// from the component and runs the component's mode calculation on it after
// every change, so that the dependent values (annual demand from the design
// heat load, or the design heat load fitted to the annual or monthly demand,
// the specific values and window areas) always show the current input, and
// a monthly value the model cannot reach is reported at once.
//
// The clocks work on the component's tables in place; every other control
// goes through setdata and getdata of the base dialog, which keeps the copy
// that cancel restores.
#pragma once

#include <memory>

#include "plugins/basis/dlg/parameterdlggross.h"
#include "plugins/basis/heizwaermebedarfsberechnung.h"

class QComboBox;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class TJahresUhr;
class TTagesUhr;
class THeizwaerme;
class THeizwaermeMonatlichDlg;
struct TDatenimportRec;
struct THeizwaermeParameter;

class THeizwaermedlg : public TParameterDlggross {
  Q_OBJECT

 public:
  explicit THeizwaermedlg(QWidget* eltern = nullptr);
  ~THeizwaermedlg() override;
  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // The component's mode calculation on the calculation object; a monthly
  // value the model cannot reach is reported.
  void berechneBedarf();
  // After an input: take it over and compute again. An edit that was changed
  // and holds no valid value clears the annual-demand caption instead.
  void Jahresbedarfberechnen(QObject* sender);
  // One of the three demand modes was chosen (0, 1, 2).
  void RBHeizlastClick(int typ);
  // The monthly values in their form; true when it was closed with OK.
  bool BtnMonatswerteClick();
  // The form of the monthly values, filled with the component's months (the
  // model's when none is given) in the unit of the annual demand, one of
  // which is `faktor` joules.
  std::unique_ptr<THeizwaermeMonatlichDlg> NeueMonatsform(double& faktor);
  void CBallegleichClick(bool benutzer);
  void UpDown1Click(int tag);
  // A new window type: the window irradiance, then the demand.
  void CBFenstertypChange(int index);
  void QbedarfrechneonExit();

  const THeizwaermeBedarfsBerechnung* Berechnung() const { return m_berechnung.get(); }

  QGroupBox* GBVorgabe = nullptr;
  QRadioButton* RBHeizlast = nullptr;
  QRadioButton* RBJahreswert = nullptr;
  QRadioButton* RBMonatswerte = nullptr;
  TNEdit* NAuslegungsleistung = nullptr;
  TNEdit* NJahreswaermebedarf = nullptr;
  QPushButton* BtnMonatswerte = nullptr;
  TNEdit* NBruttogeschossflaeche = nullptr;
  TNEdit* NNorminnentemperatur = nullptr;
  TNEdit* NNormaussentemperatur = nullptr;
  TNEdit* NHeizgrenztemperatur = nullptr;
  QComboBox* CBGebaeudeart = nullptr;
  TNEdit* NspezNormwaermebedarf = nullptr;
  TNEdit* NspezJahreswaermebedarf = nullptr;
  QLabel* LJahreswaermebedarf = nullptr;
  QLineEdit* EBezeichner = nullptr;
  QWidget* TSFremdwaerme = nullptr;
  TNEdit* NNord = nullptr;
  TNEdit* NOst = nullptr;
  TNEdit* NSued = nullptr;
  TNEdit* NWest = nullptr;
  TNEdit* NNordF = nullptr;
  TNEdit* NOstF = nullptr;
  TNEdit* NSuedF = nullptr;
  TNEdit* NWestF = nullptr;
  TNEdit* NGesamtF = nullptr;
  QComboBox* CBFenstertyp = nullptr;
  TNEdit* NQInnen = nullptr;
  QWidget* TSHeizbetrieb = nullptr;
  TJahresUhr* JahresUhr1 = nullptr;
  QPushButton* SBLupe = nullptr;
  QLabel* LBetriebstage = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  QCheckBox* CBallegleich = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLabel* Label9 = nullptr;
  TNEdit* NAbsenkung = nullptr;

 private:
  THeizwaermeParameter& parameter() const;
  THeizwaerme& heizwaerme() const;
  // Enables the input of the mode.
  void zeigeVorgabetyp(int typ);
  // Window areas and specific values from what the edits hold.
  void zeigeAbgeleitete();

  std::unique_ptr<THeizwaermeBedarfsBerechnung> m_berechnung;
  const TDatenimportRec* m_messdaten = nullptr;
  bool m_nichtBereit = true;
};

// The opener of the table of component dialogs for "THeizwaermedlg".
void ZeigeHeizwaermedlg(TAbstractKomp& komponente, int32_t& code, void* daten);
