// ergebnisangebot.h: whether a result record is offered in the result
// choice. The loads keep the records of measured data hidden until the
// system's settings use that column.
#pragma once

#include <cstdint>

#include "foundation/komponenten/ergrec.h"

// The output flag of a record that is not offered in the result choice.
constexpr uint8_t ErgrecNichtAngeboten = 3;

// A hidden record becomes selectable (flag 3 -> 0); others stay as they are.
inline void BieteAn(Ergrec* e) {
  if (e != nullptr && e->Ausgabe == ErgrecNichtAngeboten) e->Ausgabe = ErgrecNichtAusgeben;
}
// The record is no longer offered.
inline void Verberge(Ergrec* e) {
  if (e != nullptr) e->Ausgabe = ErgrecNichtAngeboten;
}
