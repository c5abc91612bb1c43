// dlgsatypa.h: TSATypADlg, the dialog of the standard hot-water system of
// type A and of the systems built like it (with a solar circuit, with a
// once-through heater): the system dialog base with the hot-water store on
// the components page, chosen from the store library and edited in its own
// dialog, and the hidden hot-water priority.
#pragma once

#include "foundation/komponenten/kennung.h"
#include "plugins/basis/dlg/stdanlagedlg.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TSATypADlg : public TStdanlageDlg {
  Q_OBJECT

 public:
  // The class of the once-through system, whose store is a monovalent one.
  static constexpr const char* KlasseDurchlauf = "Tsatypa_Durchlauf";
  // The store's texts are cut to this many characters.
  static constexpr size_t Textlaenge = 30;

  explicit TSATypADlg(QWidget* eltern = nullptr);

  // The store group's caption by the system's class, the base's showing,
  // then the store's texts.
  void FormShow() override;
  // The base's, then the hot-water priority (byte 9 of the parameters).
  void setdata() override;
  void getdata() override;

  // Offers the store library's files (the monovalent stores' folder for the
  // once-through system) filtered by the firm tags the system collects; a
  // chosen file that exists replaces the store, the system binds its
  // components again and the texts follow.
  void btnauswaehlen1Click();
  // The store's own dialog, then its texts.
  void BtnParameter1Click();

  QCheckBox* CBWWVorrang = nullptr;
  QGroupBox* gbLaden1 = nullptr;
  QLabel* lhersteller1 = nullptr;
  QLabel* ltyp1 = nullptr;
  QLabel* lbezeichner1 = nullptr;
  QLabel* lkennwerte1 = nullptr;
  QPushButton* btnauswaehlen1 = nullptr;
  QPushButton* BtnParameter1 = nullptr;

 private:
  // The store: the fourth place of these systems; nullptr when empty.
  TAbstractKomp* speicher() const;
  bool istDurchlauf() const;
  void zeigeSpeicher();

  TKomponentenKennung m_speicherkennung{};
};

// The opener of the table of component dialogs: binds the system (with the
// navigation buttons for the code -10), lets the view settle and shows the
// dialog modally; `code` becomes its result.
void ZeigeSATypADlg(TAbstractKomp& anlage, int32_t& code, void* daten);
