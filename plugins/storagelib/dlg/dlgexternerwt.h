// dlgexternerwt.h: TexternerWTDlg, the dialog of the external heat
// exchanger: a fixed kA value (a library product with manufacturer and
// type) or one specific to the run, from its maximum transfer power and the
// mean logarithmic temperature difference at that power.
//
// The value that follows from the last run's maximum transfer power (the kA
// value in specific mode, the temperature difference in fixed mode) is only
// shown; it is taken over only once a run has set that power, so before any
// run the stored value stays. The product's nominal data live on a page that
// is not shown and pass through unchanged. As the charging station of a
// buffer store (marker 8) the exchanger is always one of fixed kA.
#pragma once

#include <string>

#include "plugins/basis/dlg/parameterdlggross.h"

class QGroupBox;
class QRadioButton;
class TexternerWT;

class TexternerWTDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13380;

  explicit TexternerWTDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers of the user's clicks and edits.
  void festClick();
  void spezifischClick();
  void EHerstellerChange();
  // A changed temperature difference that passes the check is taken over.
  void NDtlogExit();
  // A changed kA value that passes the check is taken over; manufacturer
  // and type are emptied, as the data no longer show a library product.
  void NkAWertExit();

  QRadioButton* fest = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* EHersteller = nullptr;
  QLineEdit* Etyp = nullptr;
  TNEdit* NkAWert = nullptr;
  QLabel* Label8 = nullptr;
  QRadioButton* spezifisch = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label3 = nullptr;  // what the temperature difference is
  QLabel* Label5 = nullptr;  // where the maximum transfer power comes from
  QLabel* Label6 = nullptr;  // "maximale UEbertragungsleistung="
  QLabel* Label7 = nullptr;  // the kA formula
  TNEdit* NDtlog = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* L_Pmax = nullptr;
  QWidget* TabSheet3 = nullptr;
  TAdvNEdit* AdvNNennleistung = nullptr;
  TAdvNEdit* AdvNVolumenstrom = nullptr;
  TAdvNEdit* AdvNTVLPR = nullptr;
  TAdvNEdit* AdvNTRLPR = nullptr;
  TAdvNEdit* AdvNTVLSEK = nullptr;
  TAdvNEdit* AdvNTRLSEK = nullptr;

 private:
  TexternerWT& waermetauscher() const;
  // Applies a value the user changed in `edit` through `aendern` (which
  // answers whether it differed), then shows the dialog again.
  template <typename F>
  void uebernimm(TNEdit& edit, F aendern);

  bool m_fuellen = false;  // setdata runs: the handlers keep still
  std::string m_titel;     // the caption setdata chose
};

// The opener of the table of component dialogs for "TexternerWTDlg".
void ZeigeexternerWTDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
