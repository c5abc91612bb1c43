// katalogtank.h: what the systems with a catalogue tank share about its
// step record.
#pragma once

#include "plugins/storagelib/speicheranschlusssatz.h"

// A catalogue tank's step record at the start of a run: every temperature
// at 20 °C, the controls off and nothing flowing; the legionella set
// temperature, which a system may read as the tank's upper limit, 65 °C.
inline void SetzeKatalogtankZurueck(OrvatSpeicherdaten& t) {
  t = OrvatSpeicherdaten{};
  for (double* temperatur :
       {&t.TUmgebung, &t.TKollVorlauf, &t.TKollRuecklauf, &t.TKollEinAus, &t.TKollAb, &t.TEntUnten, &t.TEntMitte,
        &t.TEntAustritt, &t.TEntRRuecklauf, &t.TEntRAustritt, &t.TBelVorlauf, &t.TBelAustritt, &t.TBelRef,
        &t.TNHVorlauf, &t.TNHAustritt, &t.TNHEin, &t.TNHAus, &t.TKaltwasser, &t.TZirkRuecklauf, &t.TSpeicherWW,
        &t.TWWVorlauf, &t.TLegVorlauf, &t.TLegAustritt, &t.TLegEin, &t.TLegAus})
    *temperatur = 20.0;
  t.TLegSoll = 65.0;
}
