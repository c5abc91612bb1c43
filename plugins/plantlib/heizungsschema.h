// heizungsschema.h: the scheme picture that the type-A systems with a
// heating buffer share: the collector field at the bottom left with the
// two pipe pairs of its loops into the store's and the buffer's solar
// connections, the hot-water store above them with the boiler right of it
// and the consumer above, the heating buffer lower down right of the boiler
// with the heating circuits above it; the circuits' supply from the boiler,
// their return through the buffer back to the boiler, their optional
// connections and a white gap where the return line is broken between the
// buffer's two pipes.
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
  int32_t Puffertiefe = 59;     // the buffer below where the consumer's picture ends [px]
  int32_t Kreisversatz = 0;     // the circuits to the right of where the buffer's picture ends [px]
  int32_t Solartiefe = 0;       // the buffer's solar connections below the field's second pair [px]
};

// The pipes between the circuits, the buffer and the boiler, drawn by each
// system for its buffer's picture. Points relative to the origin: `a` the
// top right corner of the buffer's picture, `c` where the circuits' return
// leaves the bottom of their picture, `kessel` where the return line to the
// boiler ends inside the boiler's picture.
using TPufferrohre = void (*)(TZeichenflaeche& flaeche, TPunkt a, TPunkt c, TPunkt kessel);
// Those of a buffer whose outlet leaves its picture's top and whose
// three-way valve's port lies `ventil` pixels below its top at its right
// edge: the return down to the valve, the outlet up to the return line and
// on into the boiler, the line broken right of the outlet.
void ZeichnePufferrohre(TZeichenflaeche& flaeche, TPunkt a, TPunkt c, TPunkt kessel, int32_t ventil);
// Those of the heating buffer.
void ZeichneHeizungspufferrohre(TZeichenflaeche& flaeche, TPunkt a, TPunkt c, TPunkt kessel);

// The field's heating exchanger, where the field shows one (the field with
// two exchangers): drawn right of the field's end `feldende`, below the
// store drawn at `speicherposition` and its label; else nullptr.
TAbstractKomp* ZeichneHeizungstauscher(TAbstractKomp* feld, TPunkt feldende, TAbstractKomp* speicher,
                                       TPunkt speicherposition);
// The field's two pipe pairs from the origin's column, the field at `feld`:
// the first into the solar connection of the store at `speicher`, the
// second into that of the buffer at `puffer`, turning beside it to
// connections `solartiefe` pixels below the field's pair. With the field's
// heating exchanger `tauscher` the second pair runs from the field's end
// into the exchanger and from the exchanger on to the buffer.
void ZeichneFeldpaare(TBild& bild, TPunkt ursprung, TPunkt feld, TPunkt speicher, TPunkt puffer, int32_t solartiefe,
                      TAbstractKomp* tauscher);
// A component of a scheme and where it stands, relative to the origin: its
// picture's top left (for a buffer its top right) corner and where its
// layout ends.
struct TSchemateil {
  TAbstractKomp* Komponente = nullptr;
  TPunkt Position, Ende;
};
// The heating circuits' pipes into the boiler from the right, points
// relative to the origin: the first circuit the circuit's picture shows
// takes the boiler's flow at `p` and returns through the buffer into the
// boiler 15 pixels below `p`; the optional pairs of the low-temperature
// (`erster`) and the high-temperature circuit (`zweiter`) run to the same
// lines.
void ZeichneHeizkreisrohre(TBild& bild, const TSchemateil& kreis, const TSchemateil& puffer, TPunkt p, bool erster,
                           bool zweiter, TPufferrohre pufferrohre);

// Where a scheme put the field's end and the buffer's picture.
struct THeizungsschemaPunkte {
  TPunkt Feldende;
  TPunkt Puffer;
};
// Draws the components into their places from `ursprung` and, with a
// picture, the pipes into it.
THeizungsschemaPunkte ZeichneHeizungsschema(TBild* bild, TPunkt ursprung, const THeizungsschema& schema,
                                            TPufferrohre pufferrohre);
