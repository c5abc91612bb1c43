// betriebszeitendlg.h: Tdlgbetriebszeiten, the operating times of the
// auxiliary heating on a day clock: the hours of each weekday (or of all
// days alike) and whether they apply only in summer. The dialog works on a
// copy; the caller takes the values back after OK.
#pragma once

#include <cstdint>

#include "foundation/ui/nubform.h"
#include "foundation/ui/tagesuhr.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class Tdlgbetriebszeiten : public TNubForm {
  Q_OBJECT

 public:
  explicit Tdlgbetriebszeiten(QWidget* eltern = nullptr);

  // The values shown: the clock takes the 168 hours, the boxes the flags.
  void setzeWerte(const TTagesUhr::TWochenzeiten& zeiten, bool nurImSommer, bool alleTageGleich);
  // What the dialog holds now.
  void gibWerte(TTagesUhr::TWochenzeiten& zeiten, bool& nurImSommer, bool& alleTageGleich) const;

  // The clock's all-days mode; the weekday controls hide while it is on.
  void CBallegleichClick();
  // The clock shows the weekday of the selector (0 Monday .. 6 Sunday).
  void UpDown1Click(int tag);

  QGroupBox* GroupBox1 = nullptr;
  TTagesUhr* TagesUhr1 = nullptr;
  QCheckBox* CBallegleich = nullptr;
  QLabel* LWochentag = nullptr;
  QLineEdit* Edit2 = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QCheckBox* CBNurSommer = nullptr;
  QPushButton* BtnOK = nullptr;
  QPushButton* BtnAbbrechen = nullptr;

 private:
  TTagesUhr::TWochenzeiten m_zeiten{};
};

// Shows the dialog modally on the values; after OK they take what it holds,
// after cancel they stay. The dialog's result.
int ZeigeBetriebszeiten(uint8_t (&zeiten)[7][24], uint8_t& nurImSommer, uint8_t& alleTageGleich);
