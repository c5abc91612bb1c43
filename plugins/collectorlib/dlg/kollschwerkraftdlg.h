// kollschwerkraftdlg.h: TKollSchwerkraftDlg, the dialog of the gravity loop:
// on the page "Kollektorkreis" the loop's own dialog, the flow per m² of
// collector area and the fluid; on the page "Regelung" the switch-on and
// switch-off differences. It is the collector fields' dialog without heat
// exchanger, flow choice, switch-off on the spread and speed control.
#pragma once

#include <cstdint>

#include "plugins/collectorlib/dlg/kollektorfelddlgbasis.h"

class TKollSchwerkraft;
struct TKollSchwerkraftParameter;

class TKollSchwerkraftDlg : public TKollektorfeldDlgBasis {
  Q_OBJECT

 public:
  explicit TKollSchwerkraftDlg(QWidget* eltern = nullptr);

  // Opens the page "Kollektorkreis".
  void FormShow() override;
  void setdata() override;
  void getdata() override;

 protected:
  TAbstractKomp* kollektorkreis() const override;
  TAbstractKomp* waermetauscher() const override { return nullptr; }
  // The flow is always per m²; there is no secondary flow.
  TFeldbezug<double> volumenstrom(bool sekundaer) const override;
  uint8_t& proFlaeche(bool sekundaer) const override;

 private:
  TKollSchwerkraft& feld() const;
  TKollSchwerkraftParameter& parameter() const;

  mutable double m_ohneSekundaerstrom = 0;
  mutable uint8_t m_proFlaeche = 1;
};

// The opener of the table of component dialogs for "TKollSchwerkraftDlg".
void ZeigeKollSchwerkraftDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
