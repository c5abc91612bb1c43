// katalogtank.h: what the systems with a catalogue tank share about its
// step record.
#pragma once

#include "plugins/storagelib/speicheranschlusssatz.h"

// A catalogue tank's step record at the start of a run: every temperature
// at 20 °C, the controls off and nothing flowing; the legionella set
// temperature, which a system may read as the tank's upper limit, 65 °C.
inline void SetzeKatalogtankZurueck(OrvatSpeicherdaten& t) {
  SetzeSpeicherdatenZurueck(t, 20.0);
  t.TLegSoll = 65.0;
}
