// kombispeicherwtdlg.h: TKombiSpeicherWTDlg, the dialog of the combination
// tank whose drinking water is heated in an immersed exchanger: the
// combination tanks' dialog with the exchanger's kA (fixed or per litre of
// tank), its zone boundaries and the zones' shares of the kA on the page
// "WaErmetauscher".
//
// It needs of the tank only the combination tanks' base and a block laid
// out as TKombiWTParameter.
#pragma once

#include <memory>

#include "plugins/storagelib/dlg/kombispeicherdlg.h"

struct TKombiWTParameter;

class TKombiSpeicherWTDlg : public TStdKombiSpeicherDlg {
  Q_OBJECT

 public:
  // The picture of the exchanger's zones, in the dialog pictures' folder.
  static constexpr const char* Zonenbild = "KombiWTZonen.bmp";

  explicit TKombiSpeicherWTDlg(QWidget* eltern = nullptr);
  ~TKombiSpeicherWTDlg() override;

  void setdata() override;
  void getdata() override;

  // Handlers.
  // The exchanger's kA: the value not chosen follows the other.
  void nKokafestExit();
  // Zone 2 holds the kA that zones 1 and 3 leave.
  void NProzKokAZ3Change();
  // The boundaries never cross: the one not moved follows.
  void NHKoZ23Change();
  void NHKOZ12Change();

  QGroupBox* gbWarmwasserWT = nullptr;
  QRadioButton* rbfestwtKombi = nullptr;
  QRadioButton* rbspezwtKombi = nullptr;
  QLabel* ImageZonen = nullptr;

 private:
  TKombiWTParameter& block() const;

  std::unique_ptr<TNFelder> m_wtfelder;  // bound to the tank's block
};

// The opener of the table of component dialogs for "TKombiSpeicherWTDlg".
void ZeigeKombiSpeicherWTDlg(TAbstractKomp& komponente, int32_t& code, void* daten);
