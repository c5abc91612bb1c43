// dlgsaorvata1.h: TSAOrvatA1Dlg, the dialog of the catalogue buffer system
// A1 ("A6"): the buffer systems' dialog on the system's catalogue buffer,
// whose library is offered unfiltered, with the hot-water heater's group
// "Warmwasserbereitung" and the hidden choice of the buffer's discharge
// (byte 16 of the block, another one for a system that keeps it
// elsewhere; cancel gives it back as it was).
#pragma once

#include <cstddef>

#include "plugins/plantlib/dlg/pufferanlagedlg.h"

class TSAOrvatA1Dlg : public TPufferanlageDlg {
  Q_OBJECT

 public:
  // Where the system keeps the choice of the buffer's discharge.
  static constexpr size_t OffsetAuswahl = 16;

  // `auswahl`: where the system keeps that choice.
  explicit TSAOrvatA1Dlg(QWidget* eltern = nullptr, size_t auswahl = OffsetAuswahl);

  // The buffer systems' data and the choice of the discharge.
  void setdata() override;
  void getdata() override;

  // "Auswahl Pufferspeicherentladung", never shown.
  QCheckBox* Auswahl = nullptr;

 protected:
  // The catalogue buffer (class group "Pufferspeicher").
  TAbstractKomp* pufferspeicher() const override;
  // The hot-water heater (class group "WWbereiter").
  TAbstractKomp* wwbereitung() const override;
  // No option text: the whole buffer library.
  std::string speicherfilter(TAbstractKomp& speicher) const override;

 private:
  size_t m_auswahl;
};

// The opener of the table of component dialogs.
void ZeigeSAOrvatA1Dlg(TAbstractKomp& anlage, int32_t& code, void* daten);
