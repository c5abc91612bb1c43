// dlgsatypa_hzg.h: TSATypHzgADlg, the dialog of the type-A system with
// space heating: the type-A dialog with the hot-water priority on a page
// "Regelung" of its own, the heat demand's button on the first page and the
// heating buffer beside the hot-water store on the components page, chosen
// from the buffer library and edited in its own dialog.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypa.h"

class QToolButton;

class TSATypHzgADlg : public TSATypADlg {
  Q_OBJECT

 public:
  explicit TSATypHzgADlg(QWidget* eltern = nullptr);

  // The type-A dialog's showing, then the heat demand's picture and the
  // buffer's texts.
  void FormShow() override;

  // The heat demand's own dialog.
  void SPHeizungClick();
  // Offers the buffer library's files; a chosen file that exists replaces
  // the buffer, the system binds its components again and the texts follow.
  virtual void Button2Click();
  // The buffer's own dialog, then its texts.
  void Button1Click();

  QWidget* TabRegelung = nullptr;
  QGroupBox* GbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QLabel* lhersteller3 = nullptr;
  QLabel* ltyp3 = nullptr;
  QLabel* lbezeichner3 = nullptr;
  QPushButton* Button1 = nullptr;  // "Parameter"
  QPushButton* Button2 = nullptr;  // "AuswaEhlen"

 protected:
  size_t Speicherplatz() const override;
  size_t Vorrangbyte() const override;
  TAbstractKomp* puffer() const;
  // The buffer's texts into its group.
  virtual void zeigePuffer();

 private:

  TSpeichergruppe m_puffergruppe;
  TKomponentenKennung m_pufferkennung{};
};

// The opener of the table of component dialogs, as for the type-A dialog.
void ZeigeSATypHzgADlg(TAbstractKomp& anlage, int32_t& code, void* daten);
