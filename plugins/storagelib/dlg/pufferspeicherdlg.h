// pufferspeicherdlg.h: TPufferspeicherDlg, the dialog of the buffer tank:
// volume, geometry and insulation; the collector loop's connections with
// its diverter; the boiler's connections, sensors and switching differences;
// the consumer connections with the return diverter.
//
// The dialog writes into the tank's block while it is open: every entry into
// a control and every click stores the controls at once; cancel is the base
// dialog's, which puts its copies back. What shows and what may be edited
// follows the plain rules of pufferdlgregeln.h.
#pragma once

#include <memory>
#include <string>

#include "foundation/ui/nfelder.h"
#include "plugins/basis/dlg/parameterdlggross.h"

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TAdvNEdit;
class TPufferSpeicher;
struct TPufferparameter;
struct TPufferDlgWeitere;

class TPufferspeicherDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13340;

  explicit TPufferspeicherDlg(QWidget* eltern = nullptr);
  ~TPufferspeicherDlg() override;

  void FormShow() override;
  void getdata() override;
  void setdata() override;

  // The page rules, in the order setdata runs them.
  void aktualisiereSeiten();
  void aktualisiereKollektorUmlenkung();
  void aktualisiereKesselregelung();
  void ordneAnschlussPanels();
  void zeigeUntereNachheizung();
  void aktualisiereRuecklaufUmlenkung();

  // Handlers: each writes its field, then setdata and getdata.
  void cbStatKUVClick();
  void cbstaBUVClick();
  void cbRLUVClick();
  void cbMitkesselClick();
  void kollektormodusClick(int32_t modus);  // rbAbsTemp, rbSollTemp, rbSpeichTemp
  void kesselmodusClick(int32_t modus);     // rbabstempTBVL, rbSolltempTBVL, rbSpeichtempTBVL
  void ruecklaufmodusClick(int32_t modus);  // rbabstempRLUV, rbspeichtempRLUV
  void globalEnter();
  void rbfestClick();
  void rbspezifischClick();
  void HerstellerChange();
  void NHBHTVLChange();

  // The edits by their names (nullptr for an unknown name).
  TAdvNEdit* Feld(std::string_view name) const;

  // Page TabSheet1.
  QLineEdit* Hersteller = nullptr;
  QLineEdit* Typ = nullptr;
  QRadioButton* rbfest = nullptr;
  QRadioButton* rbspezifisch = nullptr;
  QCheckBox* cbMitkessel = nullptr;
  // Page TabSheet3 "Beladung Kollektorfeld".
  QWidget* TabSheet3 = nullptr;
  QCheckBox* cbStatKUV = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QRadioButton* rbAbsTemp = nullptr;
  QRadioButton* rbSollTemp = nullptr;
  QRadioButton* rbSpeichTemp = nullptr;
  // Page TSKesselregelung "Beladung Kessel".
  QWidget* TSKesselregelung = nullptr;
  QWidget* Pan_anschl_Vorlauf = nullptr;
  QWidget* Pan_anschl_Vorlauf_Mitte = nullptr;
  QWidget* Pan_anschl_Ruecklauf = nullptr;
  QWidget* Pan_fuehler_untereNH = nullptr;
  QWidget* Pan_Regelung_untereNH = nullptr;
  QGroupBox* GroupBox12 = nullptr;
  QCheckBox* cbstaBUV = nullptr;
  QGroupBox* GroupBox8 = nullptr;
  QRadioButton* rbabstempTBVL = nullptr;
  QRadioButton* rbSolltempTBVL = nullptr;
  QRadioButton* rbSpeichtempTBVL = nullptr;
  // Page TabSheet5 "Entladung".
  QWidget* TabSheet5 = nullptr;
  QLabel* LRuecklaufOben = nullptr;  // "RuEcklauf oben"
  QCheckBox* cbRLUV = nullptr;
  QGroupBox* GroupBox13 = nullptr;
  QRadioButton* rbabstempRLUV = nullptr;
  QRadioButton* rbspeichtempRLUV = nullptr;

 private:
  TPufferSpeicher& speicher() const;
  TPufferparameter& block() const;
  // Runs a handler's change: the field, then setdata and getdata.
  template <typename F>
  void aendere(F schreibe);
  // The mode-dependent group: switch, radio buttons and threshold edits.
  void zeigeUmlenkgruppe(int32_t status, QCheckBox* schalter, QGroupBox* gruppe,
                         std::initializer_list<QRadioButton*> knoepfe,
                         std::initializer_list<const char*> schwellen);

  std::unique_ptr<TNFelder> m_felder;   // bound to the block
  std::unique_ptr<TNFelder> m_weitere;  // whose member depends on the tank or the mode
  std::unique_ptr<TPufferDlgWeitere> m_weitereWerte;  // their values, from setdata to getdata
  std::string m_hersteller, m_typ;      // the identity when the dialog was shown
  bool m_fuellen = false;               // setdata runs: the handlers keep still
};

// The opener of the table of component dialogs for "TPufferspeicherDlg".
void ZeigePufferspeicherDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
