// signalton.h: the beep of refused input, behind an interface, so that tests
// count beeps instead of hearing them.
#pragma once

class TSignalton {
 public:
  virtual ~TSignalton() = default;
  virtual void Piep() = 0;
};

// Installs the beep (nullptr: the toolkit's own); the caller keeps ownership
// and gets the previous one back.
TSignalton* SetzeSignalton(TSignalton* ton);
void Piep();
