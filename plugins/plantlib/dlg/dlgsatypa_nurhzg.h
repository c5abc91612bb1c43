// dlgsatypa_nurhzg.h: TSAtypA_nur_HzgDlg, the dialog of the solar system for
// space-heating support: the system dialog with the heat demand's button in
// the place of the hot-water group beside the weather, and the heating
// buffer on the components page, chosen from the heating-buffer library and
// edited in its own dialog. It is built on the type-A dialog for its tank
// group and its heat-demand group; the hot-water store's group and the
// hot-water priority of that dialog stay hidden, as the system has neither.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypa.h"

class QToolButton;

class TSAtypA_nur_HzgDlg : public TSATypADlg {
  Q_OBJECT

 public:
  explicit TSAtypA_nur_HzgDlg(QWidget* eltern = nullptr);

  // The base's showing without the hot-water group, then the heat demand's
  // picture and the buffer's texts.
  void FormShow() override;

  // The heat demand's own dialog.
  void SPHeizungClick();
  // Offers the heating-buffer library's files, filtered by the buffer's firm
  // filter and the selection filter its system gave it; a chosen file that
  // exists replaces the buffer, the system binds its components again and
  // the texts follow.
  void Button2Click();
  // The buffer's own dialog, then its texts.
  void Button1Click();

  QGroupBox* GbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  // The buffer's group "GroupBox3" with its labels and the buttons
  // "Button2" (AuswaEhlen) and "Button1" (Parameter).
  const TSpeichergruppe& Puffergruppe() const { return m_puffergruppe; }

 protected:
  // The system's tank is its buffer; it has no hot-water priority (the
  // index lies beyond its parameter block).
  size_t Speicherplatz() const override;
  size_t Vorrangbyte() const override;

 private:
  TAbstractKomp* puffer() const;

  TSpeichergruppe m_puffergruppe;
  TKomponentenKennung m_pufferkennung{};
};

// The opener of the table of component dialogs, as for the type-A dialog.
void ZeigeSAtypA_nur_HzgDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
