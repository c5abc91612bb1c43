// kennung.h: the identity record at the head of every saved component, and
// the administration record a component keeps beside it.
//
// Both are file formats: the identity record opens every component in a
// component file, variant file or clipboard copy.
#pragma once

#include <cstdint>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

// Format version written by this program. Older files: 1007 (identity record
// 8 bytes shorter), up to 1012 (system block without its later flag), below
// 1015 (result records of 1312 bytes).
constexpr int32_t KomponentenVersion = 1015;
constexpr int32_t KomponentenVersion1007 = 1007;
constexpr int32_t KomponentenVersion1012 = 1012;

#pragma pack(push, 1)

struct TKomponentenKennung {
  ShortString<255> Klassengruppe;
  ShortString<255> Klassenname;
  ShortString<255> Optionen;       // ";"-separated key=value options (the feature string of a system)
  ShortString<16> Satzart;         // always "Komponente"
  ShortString<255> Name;           // parameter-set name
  ShortString<255> Dateiname;      // file name in the component library
  ShortString<255> Hersteller;     // "Standard" for standard components
  ShortString<255> Typ;            // type designation; with "." as "_" it names the picture
  uint8_t Reserve1[3];
  int32_t Version;
  int32_t Klassenindex;            // row of the class in its plug-in's class table
  uint8_t AlternativesBild;        // flag: AlternativerBildname replaces the picture
  ShortString<255> AlternativerBildname;
  uint8_t BildnameFest;            // flag: the picture name is not derived from Typ
  uint8_t Reserve2[2];
  uint32_t ParameterblockRef;      // a run-time address in older files; written 0, never read
  int32_t Parametergroesse;        // [bytes]
  int32_t AnzahlUnterkomponenten;  // places, empty ones included
  int32_t AnzahlErgrecs;           // set on every save
  int32_t ZeichenX, ZeichenY;      // drawing position
  int32_t Bibliotheksstatus;       // 0 none, 1 program library, 2 user, 3 manufacturer, ...
  int32_t Auswaehlbar;             // selectable from the library (low byte)
  uint32_t SystemblockRef;         // as ParameterblockRef
  uint32_t Reserve3;
  int32_t Systemblockgroesse;      // 0, or the size of a system's data block
  ShortString<15> Code;            // "000" at creation
  uint8_t ReserveFlag;
  uint8_t Markierung;              // a byte value (1..8 in use), not a flag
  uint8_t Reserve4;
  uint8_t Reserve5[33];
};

// Flags of a component and the library folder it is loaded from and saved to.
struct TVerwaltungsrec {
  uint8_t Flag[4];          // [2] listed in the menus, [3] reachable by the dialogs' previous/next steps
  ShortString<255> Ordner;
  uint8_t Flag2[3];
  uint8_t MitBezeichnung;   // the result file's structure block names the component
};

// An alternative scheme picture, as exchange id 33 and the base's setparams
// take it: flag 1 sets the picture of that name, any other flag clears it.
struct TAlternativesBild {
  uint8_t Flag = 0;
  ShortString<255> Name;
};

#pragma pack(pop)

QUEL_GROESSE(TKomponentenKennung, 2176);
QUEL_OFFSET(TKomponentenKennung, Satzart, 768);
QUEL_OFFSET(TKomponentenKennung, Name, 785);
QUEL_OFFSET(TKomponentenKennung, Typ, 1553);
QUEL_OFFSET(TKomponentenKennung, Version, 1812);
QUEL_OFFSET(TKomponentenKennung, AlternativesBild, 1820);
QUEL_OFFSET(TKomponentenKennung, BildnameFest, 2077);
QUEL_OFFSET(TKomponentenKennung, Parametergroesse, 2084);
QUEL_OFFSET(TKomponentenKennung, AnzahlUnterkomponenten, 2088);
QUEL_OFFSET(TKomponentenKennung, AnzahlErgrecs, 2092);
QUEL_OFFSET(TKomponentenKennung, Bibliotheksstatus, 2104);
QUEL_OFFSET(TKomponentenKennung, Systemblockgroesse, 2120);
QUEL_OFFSET(TKomponentenKennung, Code, 2124);
QUEL_OFFSET(TKomponentenKennung, Markierung, 2141);
QUEL_GROESSE(TVerwaltungsrec, 264);
QUEL_GROESSE(TAlternativesBild, 257);

// Identity records of version 1007 are this many bytes shorter.
constexpr int32_t KennungKuerzung1007 = 8;
// The record kind every saved component carries.
constexpr const char* KomponentenSatzart = "Komponente";

// The library status of a component the user saved.
constexpr int32_t BibliotheksstatusAnwender = 2;
