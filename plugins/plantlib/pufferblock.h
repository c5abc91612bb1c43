// pufferblock.h: the parameter block of the buffer systems with a
// fresh-water station and no controller ("A12", "A18"), and the defaults of
// the part every buffer system's block shares (bytes 0 to 40, also those of
// the buffer-store system with system controller).
#pragma once

#include <cstdint>
#include <cstring>

#include "foundation/kern/gepackt.h"

#pragma pack(push, 1)
// The saved parameters, the system's parameter block in component files.
struct TPufferFWSdata {
  double Umgebungstemperatur;  // room holding store and station [°C]
  // Store connections of the high- and low-temperature heating return and
  // of the station's return: 0 "Mitte", 1 "geschichtet", 2 "unten". Kept
  // for the files; the store's connections are fixed by its configuration.
  int16_t HTAnbindung;
  int16_t NTAnbindung;
  int16_t WWAnbindung;
  uint8_t Heizzweig1;  // the high-temperature branch takes part; rewritten at every initrechne
  uint8_t Heizzweig2;  // the low-temperature one
  uint8_t Merker16;    // set by the defaults; the catalogue system A1's dialog check box "Auswahl", read by nobody else
  uint8_t Reserve17[19];
  uint8_t WWVorrang;         // hot-water priority (what it holds back is the system's)
  uint8_t Basisoptionen[4];  // kept for the buffer systems' files
  uint8_t Reserve41[7];
};
#pragma pack(pop)

QUEL_GROESSE(TPufferFWSdata, 48);
QUEL_OFFSET(TPufferFWSdata, HTAnbindung, 8);
QUEL_OFFSET(TPufferFWSdata, NTAnbindung, 10);
QUEL_OFFSET(TPufferFWSdata, WWAnbindung, 12);
QUEL_OFFSET(TPufferFWSdata, Heizzweig1, 14);
QUEL_OFFSET(TPufferFWSdata, Heizzweig2, 15);
QUEL_OFFSET(TPufferFWSdata, Merker16, 16);
QUEL_OFFSET(TPufferFWSdata, WWVorrang, 36);
QUEL_OFFSET(TPufferFWSdata, Basisoptionen, 37);

// The defaults of the part every buffer system's block shares, bytes 0 to
// 36: the room at 20 °C, the heating returns "geschichtet" and "unten", the
// station's "geschichtet", both branches, the flag set, no priority.
template <class Block>
void SetzePufferblockkopfVorgaben(Block& p) {
  p.Umgebungstemperatur = 20.0;
  p.HTAnbindung = 1;
  p.NTAnbindung = 2;
  p.WWAnbindung = 1;
  p.Heizzweig1 = p.Heizzweig2 = 1;
  p.Merker16 = 1;
  p.WWVorrang = 0;
}

// The defaults of the shared part of a buffer system's block (bytes 0 to
// 40): the part every block shares and the base's options cleared.
template <class Block>
void SetzePufferblockVorgaben(Block& p) {
  SetzePufferblockkopfVorgaben(p);
  std::memset(p.Basisoptionen, 0, sizeof p.Basisoptionen);
}
