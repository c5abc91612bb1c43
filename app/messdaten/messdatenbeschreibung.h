// messdatenbeschreibung.h: the description of a measured file: its column
// layout, the start and interval of its values, the error handling and one
// slot per chosen dataset. It is the whole of a ".md" file and the head of a
// ".mtp" file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/messdaten/messwerteinheiten.h"
#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

inline constexpr int32_t MaxMessdatensaetze = 11;
// The measuring intervals a file may have [min], by their index.
inline constexpr std::array<int32_t, 12> Messintervalle = {60, 30, 20, 15, 12, 10, 6, 5, 4, 3, 2, 1};

// Handling of a measurement error within an hour.
enum TFehlerbehandlung : uint8_t {
  FehlerNullsetzen = 0,      // the error adds nothing
  FehlerGanzeStunde = 1,     // the whole hour is an error
  FehlerAusRestDerStunde = 2 // the error counts as the mean of the hour's valid values
};

#pragma pack(push, 1)

// One chosen dataset: where its values stand in the measured file and how
// they are converted.
struct TMessdatensatz {
  uint8_t Kennung;             // always 1
  uint8_t Reserve1;
  ShortString<255> Name;       // the untranslated catalogue section
  int32_t VonZeichen;          // fixed width: first character of the value, from 1
  int32_t AnzahlZeichen;       // fixed width: number of characters
  uint8_t Reserve2[4];
  int32_t Spalte;              // separated: column of the value, from 1
  double Korrekturfaktor;      // [-]
  TMesswertEinheiten Einheiten;
  double Offset;               // added after the correction factor, in the base unit
  uint8_t Reserve3[93];
};

struct TMessdatenbeschreibung {
  ShortString<255> Messdatei;  // full path of the measured file
  uint8_t MitTrennzeichen;     // 1 separated by a character, 0 fixed width
  char Trennzeichen;           // Windows-1252 byte; 0 in fixed-width mode or when none is chosen
  int32_t Kopfzeilen;          // lines before the first data line
  double Messbeginn;           // date-time, days since 30 December 1899
  int32_t Messintervall;       // index into Messintervalle
  double Messende;             // Messbeginn + data lines x interval
  char Dezimaltrenner;         // of the measured file
  int32_t AnzahlDatensaetze;   // chosen datasets, in the first slots in catalogue order
  TMessdatensatz Datensaetze[MaxMessdatensaetze];
  uint8_t Reserve1;
  uint8_t MitFehlercode;       // 1 when Fehlercode marks an error
  uint8_t Reserve2[3];
  ShortString<255> Fehlercode; // numeric error code as text
  uint8_t Fehlerbehandlung;    // TFehlerbehandlung
  uint8_t Reserve3[100];
};

#pragma pack(pop)

QUEL_GROESSE(TMessdatensatz, 695);
QUEL_OFFSET(TMessdatensatz, Name, 2);
QUEL_OFFSET(TMessdatensatz, VonZeichen, 258);
QUEL_OFFSET(TMessdatensatz, AnzahlZeichen, 262);
QUEL_OFFSET(TMessdatensatz, Spalte, 270);
QUEL_OFFSET(TMessdatensatz, Korrekturfaktor, 274);
QUEL_OFFSET(TMessdatensatz, Einheiten, 282);
QUEL_OFFSET(TMessdatensatz, Offset, 594);
QUEL_OFFSET(TMessdatensatz, Reserve3, 602);

QUEL_GROESSE(TMessdatenbeschreibung, 8294);
QUEL_OFFSET(TMessdatenbeschreibung, MitTrennzeichen, 256);
QUEL_OFFSET(TMessdatenbeschreibung, Trennzeichen, 257);
QUEL_OFFSET(TMessdatenbeschreibung, Kopfzeilen, 258);
QUEL_OFFSET(TMessdatenbeschreibung, Messbeginn, 262);
QUEL_OFFSET(TMessdatenbeschreibung, Messintervall, 270);
QUEL_OFFSET(TMessdatenbeschreibung, Messende, 274);
QUEL_OFFSET(TMessdatenbeschreibung, Dezimaltrenner, 282);
QUEL_OFFSET(TMessdatenbeschreibung, AnzahlDatensaetze, 283);
QUEL_OFFSET(TMessdatenbeschreibung, Datensaetze, 287);
QUEL_OFFSET(TMessdatenbeschreibung, MitFehlercode, 7933);
QUEL_OFFSET(TMessdatenbeschreibung, Fehlercode, 7937);
QUEL_OFFSET(TMessdatenbeschreibung, Fehlerbehandlung, 8193);

// A slot as a new description has it: column 1, characters 1 to 1, factor 1,
// offset 0, the energy unit set, no name.
TMessdatensatz NeuerMessdatensatz();
// A new description: separator mode without a separator, one header line,
// the user's decimal separator, start 1 January 2003 00:00, 60 minutes, no
// error code, errors computed from the rest of the hour, no dataset.
TMessdatenbeschreibung NeueMessdatenbeschreibung();

// The measuring interval [min]; 60 for an index outside the list.
int32_t IntervallMinuten(const TMessdatenbeschreibung& b);
// The calendar year of a date-time value; 2003 for a value that is no date.
int32_t JahrVon(double datum);
// The calendar year of the start.
int32_t Messjahr(const TMessdatenbeschreibung& b);
// Days of the year: 365 or 366.
int32_t TageImKalenderjahr(int32_t jahr);
// Start of 1 January 00:00 of the year, date-time.
double Jahresanfang(int32_t jahr);
// End of the measurement: start + data lines x interval.
double BerechneMessende(const TMessdatenbeschreibung& b, int32_t datenzeilen);

// Writes the record as a ".md" file, its path field taken from `messdatei`.
// A path the field cannot hold unchanged (over 255 Windows-1252 characters,
// or characters outside that set) would name another file: the description
// is then not saved and QuelException names the measured file. Write errors
// raise QuelException naming the target; the old file then stays.
void SchreibeMessdatenbeschreibung(const std::string& datei, const TMessdatenbeschreibung& b,
                                   const std::string& messdatei);
// Reads a ".md" file. A file of another size than the record, or with fields
// out of their ranges, raises QuelException (FehlerDatenBeschaedigt).
TMessdatenbeschreibung LiesMessdatenbeschreibung(const std::string& datei);
