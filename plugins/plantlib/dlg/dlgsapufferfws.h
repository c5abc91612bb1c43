// dlgsapufferfws.h: TSAPufferFWSDLG, the dialog of the buffer systems with
// a fresh-water station and no controller ("A12", "A18"): the buffer
// systems' dialog with the hidden choice of the buffer's discharge, the
// buffer library filtered by the store's options and its maker.
#pragma once

#include "plugins/plantlib/dlg/pufferanlagedlg.h"

class TSAPufferFWSDLG : public TPufferanlageDlg {
  Q_OBJECT

 public:
  explicit TSAPufferFWSDLG(QWidget* eltern = nullptr);

  // "Auswahl Pufferspeicherentladung", never shown.
  QCheckBox* Auswahl = nullptr;

 protected:
  // The catalogue buffer (class group "Pufferspeicher") where the system
  // has one, otherwise the general tank of the base.
  TAbstractKomp* pufferspeicher() const override;
  // The store's option text followed by its "FA=" manufacturer filter.
  std::string speicherfilter(TAbstractKomp& speicher) const override;
};

// The opener of the table of component dialogs.
void ZeigeSAPufferFWSDLG(TAbstractKomp& anlage, int32_t& code, void* daten);
