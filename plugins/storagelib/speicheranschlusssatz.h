// speicheranschlusssatz.h: the configuration record a storage-centred system
// hands its tank through setparams (and the catalogue tanks' dialog hands
// its tank). The system fills it with zeros and sets the bytes it needs; the
// general tank reads the seven correction flags and the detail text, the
// catalogue tanks every field.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

struct Speicheranschlusssatz {
  uint8_t Reserve0[4];
  uint8_t Kreisflags[11];  // the circuits the system connects, in the catalogue tanks' order
  uint8_t Bildoption1;
  uint8_t Bildoption2;
  uint8_t mitWTunten;
  uint8_t Anschlusskorrektur[7];  // outlet correction per service, copied to the tank's correction flags
  uint8_t nachVerbrauch;
  uint8_t nachKollektorflaeche;
  uint8_t Bildvariante;
  uint8_t mitMitteneintritt;
  ShortString<255> Detail;  // its bracketed part " (...)" is the detail key, else the whole text
  uint8_t Durchflussoption;
  uint8_t OhneSchichtleitung;  // 1: no heat conduction between the layers
  uint8_t Reserve287;
};

#pragma pack(pop)

// The catalogue tanks' name for the same record.
using OrvatKonfiguration = Speicheranschlusssatz;

QUEL_GROESSE(Speicheranschlusssatz, 288);
QUEL_OFFSET(Speicheranschlusssatz, Kreisflags, 4);
QUEL_OFFSET(Speicheranschlusssatz, Anschlusskorrektur, 18);
QUEL_OFFSET(Speicheranschlusssatz, Detail, 29);
QUEL_OFFSET(Speicheranschlusssatz, Durchflussoption, 285);
