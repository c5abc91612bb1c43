// wwbereiterbivdlg.h: the dialogs of the three hot-water charging systems on
// the common form: the one-tank system and the two-tank system add the
// secondary flow, the preheating system its pump's two thresholds, and the
// two-tank system the panel of its solar stage.
#pragma once

#include <cstdint>

#include "plugins/storagelib/dlg/stdwwbereiterbivdlg.h"

// One bivalent tank charged through the exchanger: places exchanger 0,
// tank 1, boiler 2.
class TWWBereiterBiv1Dlg : public TStdWWBereiterBivDlg {
  Q_OBJECT

 public:
  explicit TWWBereiterBiv1Dlg(QWidget* eltern = nullptr);
};

// The exchanger preheats the fresh water on its way into the boiler-heated
// tank; its primary pump runs while the draw lies above the switch-on
// share of the mean fresh-water flow, and stops below the switch-off share.
class TWWBereiterBiv2Dlg : public TStdWWBereiterBivDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13393;

  explicit TWWBereiterBiv2Dlg(QWidget* eltern = nullptr);

  void setdata() override;
  void getdata() override;

  // The flows the two shares stand for.
  void VorwaermungChange();
  // Leaving either edit: the switch-off share must lie below the switch-on
  // share, else a message and the focus back to the switch-on share.
  void VorwaermungExit();

  QGroupBox* GBVorwaermung = nullptr;
  TNEdit* Nvorwaerman = nullptr;
  TNEdit* NVorwaermaus = nullptr;
  QLabel* Leinschaltvol = nullptr;
  QLabel* Lausschaltvol = nullptr;

 private:
  bool m_pruefen = false;  // the exit check's message is showing
};

// Two tanks in series: places exchanger 0, solar stage 1, boiler stage 2,
// boiler 3. The panel "gbwwsp2" shows the solar stage, offering only tanks
// without internal exchangers.
class TWWBereiterBiv3Dlg : public TStdWWBereiterBivDlg {
  Q_OBJECT

 public:
  static constexpr int Hilfekontext = 13395;

  explicit TWWBereiterBiv3Dlg(QWidget* eltern = nullptr);

  TPanel Panel4;
  QGroupBox*& gbwwsp2 = Panel4.Gruppe;
  QPushButton*& btnauswaehlen4 = Panel4.Auswaehlen;
  QPushButton*& btnparameter4 = Panel4.Parameter;
};

// The openers of the table of component dialogs for "TWWBereiterBiv1Dlg",
// "TWWBereiterBiv2Dlg" and "TWWBereiterBiv3Dlg".
void ZeigeWWBereiterBiv1Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
void ZeigeWWBereiterBiv2Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
void ZeigeWWBereiterBiv3Dlg(TAbstractKomp& komponente, int32_t& code, void* daten);
