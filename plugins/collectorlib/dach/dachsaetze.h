// dachsaetze.h: the stored blocks of the roof layout's objects and the
// header that precedes each object in a roof stream.
//
// Every block is a fixed-size part of its object and is written and read as
// it lies in memory; short strings are Windows-1252. Lengths are metres,
// positions metres relative to the parent.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)

// The header of one node in a stream.
struct TUrKopf {
  ShortString<255> Klassenname;
  uint32_t Datenadresse = 0;  // held a memory address once; written as 0, never read
  int32_t Datengroesse = 0;   // size of the data block that follows [bytes]
  int32_t Kinderzahl = 0;     // number of child nodes that follow the block
};
QUEL_GROESSE(TUrKopf, 268);
QUEL_OFFSET(TUrKopf, Datengroesse, 260);
QUEL_OFFSET(TUrKopf, Kinderzahl, 264);

// A whole roof.
struct TGesamtDachDaten {
  ShortString<255> Name;
};
QUEL_GROESSE(TGesamtDachDaten, 256);

// A roof area: its names and the margins that frame its usable area [m].
struct TDachDaten {
  ShortString<255> Name;
  ShortString<255> NameFirst;        // ridge side (top)
  ShortString<255> NameTraufe;       // eaves side (bottom)
  ShortString<255> NameGiebelWest;   // west gable (left)
  ShortString<255> NameGiebelOst;    // east gable (right)
  double Frei1 = 0;
  double RandWest = 0;    // [m]
  double RandOst = 0;     // [m]
  double RandFirst = 0;   // [m]
  double RandTraufe = 0;  // [m]
  double Frei2 = 0;
};
QUEL_GROESSE(TDachDaten, 1328);
QUEL_OFFSET(TDachDaten, Frei1, 1280);
QUEL_OFFSET(TDachDaten, RandWest, 1288);
QUEL_OFFSET(TDachDaten, RandTraufe, 1312);

// A blocked area (chimney, window).
struct TSperrFlaecheDaten {
  ShortString<255> Name;
  uint32_t Frei = 0;
  double X = 0, Y = 0;  // position [m]
};
QUEL_GROESSE(TSperrFlaecheDaten, 276);
QUEL_OFFSET(TSperrFlaecheDaten, X, 260);

// A placement field.
struct TFeldDaten {
  ShortString<255> Name;
  int32_t Reserve1 = 0;
  uint8_t Reserve2 = 0;
  uint8_t Fuellung[3] = {};
  double Reihenabstand = 0;   // gap between rows (vertical) [m]
  double Spaltenabstand = 0;  // gap between columns (horizontal) [m]
  double Frei = 0;
  double X = 0, Y = 0;        // position [m]
};
QUEL_GROESSE(TFeldDaten, 304);
QUEL_OFFSET(TFeldDaten, Reserve2, 260);
QUEL_OFFSET(TFeldDaten, Reihenabstand, 264);
QUEL_OFFSET(TFeldDaten, X, 288);

// One placed module.
struct TFeldItemDaten {
  ShortString<255> Name;
  double X = 0, Y = 0;  // position [m]
  int32_t Spalten = 0;  // subdivision its drawing shows
  int32_t Reihen = 0;
};
QUEL_GROESSE(TFeldItemDaten, 280);
QUEL_OFFSET(TFeldItemDaten, Spalten, 272);

// The minimum distance between collector rows.
struct TMindestabstandDaten {
  double Beta = 0;   // collector tilt against the horizontal [°]
  double d = 0;      // distance between the lower edges of two rows along the surface [m]
  double d1 = 0;     // free gap between the rows [m]
  double b = 0;      // collector length along its slope [m]
  double Alpha = 0;  // pitch of the mounting surface [°]
  double Gamma = 0;  // sun elevation at the design hour [°]
  double Datum = 0;  // design date and time [days since 30 December 1899]
  uint8_t Reserve = 0;
  uint8_t Fuellung[7] = {};
};
QUEL_GROESSE(TMindestabstandDaten, 64);
QUEL_OFFSET(TMindestabstandDaten, Datum, 48);
QUEL_OFFSET(TMindestabstandDaten, Reserve, 56);

#pragma pack(pop)
