// dlgsapufferspeicher.h: TDLG_SAPufferspeicher, the dialog of the
// buffer-store system with system controller and of the buffer-store system
// with three connections: the buffer systems' dialog with the group
// "Systemregelung", whose button opens the system's controller dialog, and,
// for the system with three connections only, whether the station serves
// the circulation by its own exchanger.
#pragma once

#include "plugins/plantlib/dlg/pufferanlagedlg.h"

struct TSAPufferspeicherdata;

class TDLG_SAPufferspeicher : public TPufferanlageDlg {
  Q_OBJECT

 public:
  // The system whose station may serve the circulation by its own exchanger.
  static constexpr const char* KlasseDreiAnbindungen = "TSAPufferspeicher3anbindungen";

  explicit TDLG_SAPufferspeicher(QWidget* eltern = nullptr);

  // The buffer systems' showing; "TWW-Station mit Zirk-WT" is visible for
  // the system with three connections only.
  void FormShow() override;
  // The buffer systems' data, and the exchanger's byte for the system with
  // three connections (any other system's byte is left alone).
  void setdata() override;
  void getdata() override;

  // The system's controller dialog (the system's showregeldialog).
  void AdvGlowButton1Click();

  QCheckBox* CBTWWstationMitZirkWT = nullptr;
  QGroupBox* GBSystemRegelung = nullptr;
  QPushButton* AdvGlowButton1 = nullptr;

 protected:
  // The store's own option text.
  std::string speicherfilter(TAbstractKomp& speicher) const override;

 private:
  // The edited system's block; nullptr for a component of another block.
  TSAPufferspeicherdata* block() const;
  // The edited system is the one with three connections: the circulation
  // exchanger's box, the controller's dialog without a new set-up.
  bool dreiAnbindungen() const;
};

// The opener of the table of component dialogs.
void ZeigeDLG_SAPufferspeicher(TAbstractKomp& anlage, int32_t& code, void* daten);
