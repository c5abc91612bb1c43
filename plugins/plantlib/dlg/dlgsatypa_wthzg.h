// dlgsatypa_wthzg.h: TSATypWTHzgADlg, the dialog of the type-A system with
// heating through a heat exchanger: the dialog of the type-A system with
// space heating, whose buffer group holds a catalogue buffer store without
// internal heat exchangers, chosen from the buffer library with the
// buffer's own selection filter and shown with its stored texts.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypa_hzg.h"

class TSATypWTHzgADlg : public TSATypHzgADlg {
  Q_OBJECT

 public:
  explicit TSATypWTHzgADlg(QWidget* eltern = nullptr);

  // Offers the catalogue buffers' library filtered by the buffer's firm
  // filter and its own selection filter; a chosen file that exists replaces
  // the buffer, the system binds its components again and the texts follow.
  void Button2Click() override;

 protected:
  // Manufacturer, type and parameter-set name as stored, untranslated;
  // type and name longer than Textlaenge characters become "..." and the
  // trailing path parts that fit.
  void zeigePuffer() override;

 private:
  TKomponentenKennung m_pufferkennung{};
};

// The opener of the table of component dialogs, as for the type-A dialog.
void ZeigeSATypWTHzgADlg(TAbstractKomp& anlage, int32_t& code, void* daten);
