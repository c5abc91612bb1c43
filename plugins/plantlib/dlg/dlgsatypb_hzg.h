// dlgsatypb_hzg.h: TSATypBHzgDlg, the dialog of the two-store system of
// type B with space heating: the type-B dialog with the heat demand's
// button on the first page, the three stores (solar store, standby store,
// heating buffer) on a page "Speicher" of their own, the base's other
// components on "sonstige Komponenten", and the hot-water priority on the
// page "Regelung" beside the store exchange and the legionella protection.
#pragma once

#include "plugins/plantlib/dlg/dlgsatypb.h"

class QToolButton;

class TSATypBHzgDlg : public TSATypBDlg {
  Q_OBJECT

 public:
  explicit TSATypBHzgDlg(QWidget* eltern = nullptr);

  // The type-B dialog's showing, then the heat demand's picture and the
  // buffer's texts.
  void FormShow() override;
  // The type-B dialog's, then the buffer's texts.
  void setdata() override;

  // The heat demand's own dialog.
  void SPHeizungClick();
  // The buffer: chosen from the buffer library with its own selection
  // filter (a chosen file that exists replaces it, the system binds its
  // components again and the texts follow), edited in its own dialog.
  void btnauswaehlen4Click();
  void BtnParameter4Click();

  QWidget* TabSpeicher = nullptr;
  QGroupBox* GbHeizung = nullptr;
  QToolButton* SPHeizung = nullptr;
  // The standby store's buttons of the type-B dialog under their names
  // here; they run Button2Click and Button1Click.
  QPushButton* btnauswaehlen3 = nullptr;
  QPushButton* BtnParameter3 = nullptr;
  QGroupBox* gbLaden4 = nullptr;
  QLabel* lhersteller4 = nullptr;
  QLabel* ltyp4 = nullptr;
  QLabel* lbezeichner4 = nullptr;
  QPushButton* btnauswaehlen4 = nullptr;
  QPushButton* BtnParameter4 = nullptr;

 protected:
  // Type texts and names longer than Textlaenge characters become "..."
  // and the trailing path parts that fit.
  std::string kuerze(const std::string& text, const QLabel& label) const override;
  size_t Speicherplatz() const override;
  size_t Bereitschaftsplatz() const override;
  size_t Vorrangbyte() const override;
  bool leseRegelung(TRegelungswerte& werte) const override;
  void schreibeRegelung(const TRegelungswerte& werte) override;

 private:
  TAbstractKomp* puffer() const;
  void zeigePuffer();
  // Moves the three stores' groups from the components page to their own.
  void baueSpeicherseite();

  TSpeichergruppe m_puffergruppe;
  TKomponentenKennung m_pufferkennung{};
};

// The opener of the table of component dialogs, as the type-B dialog's.
void ZeigeSATypBHzgDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
