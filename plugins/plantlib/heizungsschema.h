// heizungsschema.h: the scheme picture that the type-A systems with a
// heating buffer share: the collector field at the bottom left with the
// two pipe pairs of its loops, the hot-water store above them with the
// boiler right of it and the consumer above, the heating buffer lower down
// right of the boiler with the heating circuits above it, the pipes between
// the buffer's outlet and the boiler, the circuits' optional connections and
// a white gap where the buffer's pipe ends between the boiler's.
#pragma once

#include "foundation/komponenten/zeichnen.h"

class TAbstractKomp;
class TZeichenflaeche;

// The places a scheme draws (an empty place, nullptr, is left out) and the
// heating circuit's two set-up flags, drawn as the circuits' connections.
struct THeizungsschema {
  TAbstractKomp* Feld = nullptr;
  TAbstractKomp* Speicher = nullptr;
  TAbstractKomp* Kessel = nullptr;
  TAbstractKomp* Verbraucher = nullptr;
  TAbstractKomp* Puffer = nullptr;
  TAbstractKomp* Heizkreis = nullptr;
  bool ErsterKreis = false;
  bool ZweiterKreis = false;
  int32_t Speicherhoehe = 170;  // the store above the field's end [px]
  int32_t Puffertiefe = 60;     // the buffer below where the consumer's picture ends [px]
  int32_t Kreisversatz = 0;     // the circuits to the right of where the buffer's picture ends [px]
};

// The pipes between the buffer and the boiler, drawn by each system its own
// way. Points relative to the origin: `a` beside the buffer's top, `c` at
// the boiler's return, `kessel` where the boiler's picture ends.
using TPufferrohre = void (*)(TZeichenflaeche& flaeche, TPunkt a, TPunkt c, TPunkt kessel);

// Where a scheme put the field's end and the buffer's picture.
struct THeizungsschemaPunkte {
  TPunkt Feldende;
  TPunkt Puffer;
};
// Draws the components into their places from `ursprung` and, with a
// picture, the pipes into it.
THeizungsschemaPunkte ZeichneHeizungsschema(TBild* bild, TPunkt ursprung, const THeizungsschema& schema,
                                            TPufferrohre pufferrohre);
