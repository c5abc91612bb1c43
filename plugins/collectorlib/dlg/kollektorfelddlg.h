// kollektorfelddlg.h: TKollektorfeldDlg, the dialog of the collector field
// with one heat exchanger: the loop's flow and fluid, the store connection
// with the external heat exchanger and its secondary flow, and the pump
// control (switching differences, speed control with its target
// temperature, matched flow, sensor switching).
//
// The controls work on the field's parameter block through setdata and
// getdata of the base dialog, which keeps the copies that cancel restores.
#pragma once

#include <cstdint>

#include "plugins/collectorlib/dlg/kollektorfelddlgbasis.h"

class TAdvNEdit;
class TKollektorfelder1;
struct TKollektorfeldParameter;

class TKollektorfeldDlg : public TKollektorfeldDlgBasis {
  Q_OBJECT

 public:
  explicit TKollektorfeldDlg(QWidget* eltern = nullptr);

  void FormShow() override;
  void setdata() override;
  void getdata() override;

  // Handlers of this dialog's own controls.
  void chdrehzahlgeregeltClick();
  void cbMatchflowClick();

  // Page "Regelung".
  QCheckBox* cBdrehzahlgeregelt = nullptr;
  QWidget* Panmatchflow = nullptr;
  QCheckBox* cbMatchflow = nullptr;
  TAdvNEdit* AdvNSchwellwert = nullptr;
  TAdvNEdit* AdvNSWDT = nullptr;
  QCheckBox* CBFuehlerumschaltung = nullptr;
  QWidget* PanFuehlerumschaltung = nullptr;
  TAdvNEdit* AdvNFuehlerumschwert = nullptr;

 protected:
  TAbstractKomp* kollektorkreis() const override;
  TAbstractKomp* waermetauscher() const override;
  TFeldbezug<double> volumenstrom(bool sekundaer) const override;
  uint8_t& proFlaeche(bool sekundaer) const override;

 private:
  TKollektorfelder1& feld() const;
  TKollektorfeldParameter& parameter() const;
};

// The opener of the table of component dialogs for "TKollektorfeldDlg";
// `daten` points to the field's exchanger option (int32_t) or is nullptr.
void ZeigeKollektorfeldDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
