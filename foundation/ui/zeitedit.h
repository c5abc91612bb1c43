// zeitedit.h: TZeitEdit, an edit for a time of day ("15:00").
#pragma once

#include <QLineEdit>
#include <cstdint>

class TZeitEdit : public QLineEdit {
 public:
  explicit TZeitEdit(QWidget* eltern = nullptr);

  // The longest text that may be typed.
  void SetaGesamt(int gesamt);
  int aGesamt() const { return m_gesamt; }

  // Shows the time of day of a minute counter as the clock writes it
  // (UhrzeitText: " 7:05").
  void setMinuten(int32_t minuten);
  // The minute of the day (0..1439) of the time typed; 0 for a text that is
  // no valid time (LiesUhrzeit). 24:00 is the next day's 0:00.
  int32_t getMinuten() const;

 private:
  int m_gesamt = 5;
};
