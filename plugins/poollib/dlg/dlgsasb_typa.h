// dlgsasb_typa.h: TSASB_TypADlg, the dialog of the hot-water and pool
// system: the type-A dialog (weather, consumer, collector field, boiler and
// bivalent store; the hot-water priority hidden, its stored value kept) with
// the pool and the external heat exchanger of the pool's auxiliary heating
// on the components page, each opened in its own dialog. The exchanger's
// group shows only while the system's parameter block says the boiler heats
// the pool.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/plantlib/dlg/dlgsatypa.h"
#include "plugins/poollib/sasb_typa.h"

class QGroupBox;
class QPushButton;

class TSASB_TypADlg : public TSATypADlg {
  Q_OBJECT

 public:
  // The byte of the system's parameter block that says the boiler heats
  // the pool through the external heat exchanger.
  static constexpr size_t NachheizungByte = offsetof(TSASB_typAdata, Nachheizung);

  explicit TSASB_TypADlg(QWidget* eltern = nullptr);

  // The type-A dialog's showing, then the exchanger's group as the block's
  // auxiliary heating asks.
  void FormShow() override;

  // Handlers: the pool's and the heat exchanger's own dialogs (the latter
  // only when the system has one).
  void Button1Click();
  void Button2Click();

  QGroupBox* GbSchwimmbad = nullptr;
  QPushButton* Button1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  // The system's own byte of the hot-water priority.
  size_t Vorrangbyte() const override;
};

// The opener of the table of component dialogs for "TSASB_TypADlg".
void ZeigeSASB_TypADlg(TAbstractKomp& anlage, int32_t& code, void* daten);
