/*
 * Converts between the typed text and a minute count by way of TSimZeit, leaving parsing and
 * formatting to the clock's own routines.
 */
#include "foundation/ui/zeitedit.h"

#include "foundation/kern/simzeit.h"
#include "foundation/ui/qttext.h"

TZeitEdit::TZeitEdit(QWidget* eltern) : QLineEdit(eltern) { setMaxLength(m_gesamt); }

void TZeitEdit::SetaGesamt(int gesamt) {
  m_gesamt = gesamt;
  setMaxLength(gesamt);
}

void TZeitEdit::setMinuten(int32_t minuten) {
  TSimZeit zeit{};
  SetzeMinute(minuten, zeit);
  setText(QtText(UhrzeitText(zeit)));
}

int32_t TZeitEdit::getMinuten() const {
  int32_t stunde = 0, minute = 0, status = 0;
  LiesUhrzeit(StdText(text()), stunde, minute, status);
  if (status != 0) return 0;
  TSimZeit zeit{};
  // Going through the counter carries 24:00 over to minute 0 of the next day.
  SetzeZeit(1, 1, stunde, minute, 0, zeit);
  SetzeMinute(zeit.Zaehler, zeit);
  return zeit.MinuteDesTages;
}
