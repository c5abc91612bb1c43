// katalogtank.h: what the systems with a catalogue tank share about its
// step record and the collector field on its collector connection.
#pragma once

#include "foundation/kern/simzeit.h"
#include "foundation/komponenten/abstraktkomp.h"
#include "plugins/collectorlib/kollektorfeldsaetze.h"
#include "plugins/storagelib/speicheranschlusssatz.h"

// A catalogue tank's step record at the start of a run: every temperature
// at 20 °C, the controls off and nothing flowing; the legionella set
// temperature, which a system may read as the tank's upper limit, 65 °C.
inline void SetzeKatalogtankZurueck(OrvatSpeicherdaten& t) {
  SetzeSpeicherdatenZurueck(t, 20.0);
  t.TLegSoll = 65.0;
}

// The collector field's step on a store's sensor `referenz` as its
// reference and base and the return `ruecklauf` [°C], released while
// `freigabe`; the room at `raum` [°C] around the indoor pipes.
inline void RechneKollektorfeld(TAbstractKomp& feld, TKollektorfeldDaten& f, double raum, double referenz,
                                double ruecklauf, bool freigabe, const TSimZeit& zeit) {
  f.TInnen = raum;
  f.TReferenz = f.TBasis = referenz;
  f.TRuecklauf = ruecklauf;
  f.Freigabe = freigabe ? 1 : 0;
  feld.rechne(zeit, &f);
}
// The same on a catalogue tank's collector connection: its switching
// sensor and collector return, released unless it reports over-temperature.
inline void RechneFeldAmKatalogtank(TAbstractKomp& feld, TKollektorfeldDaten& f, const OrvatSpeicherdaten& s,
                                    double raum, const TSimZeit& zeit) {
  RechneKollektorfeld(feld, f, raum, s.TKollEinAus, s.TKollRuecklauf, s.KollUebertemperatur == 0, zeit);
}

// What the field's step brings the tank's collector connection.
inline void SetzeKatalogtankzulauf(OrvatSpeicherdaten& s, const TKollektorfeldDaten& f) {
  s.TKollVorlauf = f.TVorlauf;
  s.mKoll = f.Massenstrom;
}
