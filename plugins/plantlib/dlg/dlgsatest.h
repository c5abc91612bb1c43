// dlgsatest.h: the dialogs of the two store test benches, which choose the
// test-rig sequence the bench replays: TSATestWWSpBivDlg for the bivalent
// hot-water store and TSATestKombiSpDlg for the combination store, which also
// takes the sensor file beside the sequence, the store's make (the layout of
// the sequence's columns) and whether the sensor heights are fitted.
//
// The labels show the chosen files; the paths themselves are kept apart from
// the labels, so what a label says ("keine Datei geladen", "?") never becomes
// a stored path, and a stored path whose file is gone stays as it was until
// another file is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "plugins/basis/dlg/parameterdlggross.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// What both bench dialogs share: the button "Mess-Sequenz laden" and the
// label of the sequence file.
class TSATestSequenzDlg : public TParameterDlggross {
  Q_OBJECT

 public:
  // Offers the sequence files of the program's "MessSequenzen" folder; a
  // choice whose path fits the stored field is shown and handed to
  // sequenzGewaehlt.
  void BtnMessSequenzladenClick();

  QPushButton* BtnMessSequenzladen = nullptr;
  QLabel* LMessdatei = nullptr;

 protected:
  explicit TSATestSequenzDlg(QWidget* eltern);

  // The file the file dialog starts at: the "MessSequenzen" folder of the
  // program's bin folder, filtered to "*.dat".
  virtual std::string dateivorgabe() const;
  // A sequence was chosen; false refuses it (labels and paths stay).
  virtual bool sequenzGewaehlt(const std::string& pfad) = 0;
  // The labels from the paths: the sequence's path when its file exists,
  // else "keine Datei geladen".
  virtual void zeigeDateien();

  std::string m_sequenz;  // the sequence's path, stored by getdata
};

// The bivalent hot-water store's bench: a chosen sequence is loaded into the
// bench at once.
class TSATestWWSpBivDlg : public TSATestSequenzDlg {
  Q_OBJECT

 public:
  explicit TSATestWWSpBivDlg(QWidget* eltern = nullptr);

  void setdata() override;
  void getdata() override;
  // Cancel after a sequence was loaded loads the stored one again, so the
  // bench replays what its parameters name.
  void BtnAbbruchClick() override;

 protected:
  bool sequenzGewaehlt(const std::string& pfad) override;

 private:
  // The bench loads the sequence (raises when it cannot).
  void ladeSequenz(const std::string& pfad);

  bool m_geladen = false;  // this dialog loaded a sequence into the bench
};

// The combination store's bench.
class TSATestKombiSpDlg : public TSATestSequenzDlg {
  Q_OBJECT

 public:
  static constexpr int Herstelleranzahl = 7;

  explicit TSATestKombiSpDlg(QWidget* eltern = nullptr);

  void setdata() override;
  void getdata() override;

  QLabel* LFuehlerdatei = nullptr;
  // The store makes in the order of their numbers (0 Lindqvist to 6 Farnhold).
  std::array<QRadioButton*, Herstelleranzahl> RBHersteller{};
  QCheckBox* CBFuehlerfitten = nullptr;

 protected:
  // The stored sequence when its file exists, else the base's.
  std::string dateivorgabe() const override;
  // The sensor file is the sequence's ".dat" file with the extension ".stm"
  // (in any case), when that file exists.
  bool sequenzGewaehlt(const std::string& pfad) override;
  // The sensor file's label too: its path, or "?" when the sequence has
  // none.
  void zeigeDateien() override;

 private:

  std::string m_fuehler;  // the sensor file's path; empty: none
};

// The openers of the table of component dialogs.
void ZeigeSATestWWSpBivDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
void ZeigeSATestKombiSpDlg(TAbstractKomp& anlage, int32_t& code, void* daten);
