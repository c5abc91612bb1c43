// dlgsasb_typahzg.h: TSASB_TypAHzgDlg, the dialog of the hot-water, heating
// and pool system: the dialog of the type-A system with space heating
// (weather, consumer, heat demand, collector field, boiler, bivalent store,
// heating buffer, the hot-water priority on "Regelung") with the pool and
// the external heat exchanger of the pool's auxiliary heating on the
// components page, each opened in its own dialog. The exchanger's group
// shows only while the system's parameter block says the boiler heats the
// pool.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"
#include "plugins/poollib/sasb_typahzg.h"

class QGroupBox;
class QPushButton;

class TSASB_TypAHzgDlg : public TSATypHzgADlg {
  Q_OBJECT

 public:
  // The byte of the system's parameter block that says the boiler heats
  // the pool through the external heat exchanger.
  static constexpr size_t NachheizungByte = offsetof(TSAsb_typAhzgdata, Nachheizung);

  explicit TSASB_TypAHzgDlg(QWidget* eltern = nullptr);

  // The heating dialog's showing, then the exchanger's group as the
  // block's auxiliary heating asks.
  void FormShow() override;

  // Handlers: the pool's and the heat exchanger's own dialogs (the latter
  // only when the system has one).
  void Button3Click();
  void Button4Click();

  QGroupBox* gbschwimmbad = nullptr;
  QPushButton* Button3 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* Button4 = nullptr;

 protected:
  // The system's own byte of the hot-water priority.
  size_t Vorrangbyte() const override;
};

// The opener of the table of component dialogs for "TSASB_TypAHzgDlg".
void ZeigeSASB_TypAHzgDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
