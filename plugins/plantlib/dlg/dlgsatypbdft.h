// dlgsatypbdft.h: the dialogs of the two-store systems whose standby store
// carries its own burner. TSAtypB_DFT_Dlg is the type-B dialog without the
// boiler's group: the standby store and the solar preheat store, both
// monovalent stores, and the page "Regelung" with the store exchange and
// legionella protection. TSAtypB_DFT_extWT_Dlg serves the variant whose
// preheat store is a catalogue tank charged through the solar circuit's
// external heat exchanger: the tank is chosen from the hot-water tanks'
// library and the page "Regelung" is hidden, its settings kept as stored.
#pragma once

#include <string>

#include "plugins/plantlib/dlg/dlgsatypb.h"

class TSAtypB_DFT_Dlg : public TSATypBDlg {
  Q_OBJECT

 public:
  explicit TSAtypB_DFT_Dlg(QWidget* eltern = nullptr);

  QGroupBox* GroupBox2 = nullptr;  // the standby store's group
  QWidget* TSRegelung = nullptr;   // the page "Regelung"
};

class TSAtypB_DFT_extWT_Dlg : public TSAtypB_DFT_Dlg {
  Q_OBJECT

 public:
  explicit TSAtypB_DFT_extWT_Dlg(QWidget* eltern = nullptr);

 protected:
  // The settings lie elsewhere in this system's record.
  bool leseRegelung(TRegelungswerte& werte) const override;
  void schreibeRegelung(const TRegelungswerte& werte) override;
  // The catalogue tanks' folder.
  const std::string& Solarspeicherordner() const override;
};

// The openers of the table of component dialogs; the first with the view
// hook, as the type-B dialog's.
void ZeigeSAtypB_DFT_Dlg(TAbstractKomp& anlage, int32_t& code, void* daten);
void ZeigeSAtypB_DFT_extWT_Dlg(TAbstractKomp& anlage, int32_t& code, void* daten);
