// wbvkopf.h: the header of binary weather files (".wbv", ".wbs"), the checks
// that every reader makes of it, and the changing of header fields in place.
//
// A binary weather file is the 2,517-byte header followed by one record per
// hour from ErsteStunde to LetzteStunde: one 4-byte float per name of
// Spalten, in the order of the list. Longitudes count positive to the west
// and the time zone is the negated offset from universal time (-1 for
// Central European Time), so that Zeitzone - Laenge / 15 is the correction
// from clock time to solar time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kern/gepackt.h"
#include "foundation/kern/shortstring.h"

#pragma pack(push, 1)
struct TWbvKopf {
  ShortString<255> Standort;         // site name
  ShortString<255> Ersteller;        // creator stamp, see ErwarteterWbvStempel
  ShortString<255> Spalten;          // column names separated by ";", e.g. "T;G;WGS"
  int32_t ErsteStunde = 0;           // number of the first hour record (1 for a full year)
  int32_t LetzteStunde = 0;          // number of the last hour record (8760 for a full year)
  int32_t Zeitzone = 0;              // whole hours, negated offset from UTC [h]
  uint8_t Sonnenzeit = 0;            // 1: the hours count in solar time
  double Breite = 0;                 // latitude, north positive [°]
  double Laenge = 0;                 // longitude, west positive [°]
  double Zeitverschiebung = 0;       // Zeitkorrektur when the file was made [h]
  double Auslegungstemperatur = 0;   // design outdoor temperature [°C]; -0.00001 to 0.0001 means not set
  ShortString<15> PLZ;               // postal code
  ShortString<5> Landeszeichen;      // country code
  ShortString<30> Bundesland;        // state or region
  double Hoehe = 0;                  // altitude [m]
  double Beginn = 0;                 // start of the measured period, days since 30.12.1899; 0 unknown
  double Ende = 0;                   // end of the measured period [days since 30.12.1899]
  ShortString<29> Quelle;            // data source
  double Einstrahlung = 0;           // annual global irradiation on the horizontal [Wh/m²]; 0 unknown
  double Mitteltemperatur = 0;       // annual mean air temperature [°C]
  double Mittelwind = 0;             // annual mean wind speed [m/s]; 0 unknown
  int32_t Zeitbezug = 0;             // 0: a value stands for the middle of its hour, else for its start
  double ZeitzoneGenau = 0;          // time zone with fractions [h], when ZeitzoneGenauGueltig
  uint8_t ZeitzoneGenauGueltig = 0;  // 1: ZeitzoneGenau holds the time zone
  uint8_t Reserve[1560] = {};
};
#pragma pack(pop)

QUEL_GROESSE(TWbvKopf, 2517);
QUEL_OFFSET(TWbvKopf, Ersteller, 256);
QUEL_OFFSET(TWbvKopf, Spalten, 512);
QUEL_OFFSET(TWbvKopf, ErsteStunde, 768);
QUEL_OFFSET(TWbvKopf, Zeitzone, 776);
QUEL_OFFSET(TWbvKopf, Sonnenzeit, 780);
QUEL_OFFSET(TWbvKopf, Breite, 781);
QUEL_OFFSET(TWbvKopf, Zeitverschiebung, 797);
QUEL_OFFSET(TWbvKopf, Auslegungstemperatur, 805);
QUEL_OFFSET(TWbvKopf, PLZ, 813);
QUEL_OFFSET(TWbvKopf, Landeszeichen, 829);
QUEL_OFFSET(TWbvKopf, Bundesland, 835);
QUEL_OFFSET(TWbvKopf, Hoehe, 866);
QUEL_OFFSET(TWbvKopf, Quelle, 890);
QUEL_OFFSET(TWbvKopf, Einstrahlung, 920);
QUEL_OFFSET(TWbvKopf, Mittelwind, 936);
QUEL_OFFSET(TWbvKopf, Zeitbezug, 944);
QUEL_OFFSET(TWbvKopf, ZeitzoneGenau, 948);
QUEL_OFFSET(TWbvKopf, ZeitzoneGenauGueltig, 956);
QUEL_OFFSET(TWbvKopf, Reserve, 957);

constexpr size_t WbvKopfGroesse = sizeof(TWbvKopf);
// The most values per hour record and the most hour records of one file (a
// leap year).
constexpr int32_t MaxWetterSpalten = 15;
constexpr int32_t MaxWetterStunden = 8784;
// The largest file the limits allow [bytes].
constexpr size_t MaxWbvGroesse = WbvKopfGroesse + size_t{MaxWetterStunden} * MaxWetterSpalten * 4;

// The creator stamps of genuine files, as UTF-8.
inline constexpr const char* WbvStempel = "Büro Morvek";
inline constexpr const char* WbsStempel = "Sonderversion";

// The stamp a file of this name must carry, as Windows-1252 bytes: by its
// extension, letter case ignored, "Büro Morvek" for ".wbv", "Sonderversion"
// for ".wbs". Any other extension expects "unguEltig", which no genuine file
// carries, or, for the catalogue, an empty stamp.
std::string ErwarteterWbvStempel(const std::string& datei, bool fuerKatalog);
// The stamps compared with only the letters A to Z folded: "büro morvek"
// matches, "BÜRO MORVEK" does not.
bool WbvStempelGleich(std::string_view ersteller, std::string_view erwartet);
// The stamp cut before its first zero byte, if it has one.
std::string_view BisNullbyte(std::string_view text);

// The column names of a column list: the pieces between ";", the text after
// the last ";" being the last name.
std::vector<std::string> WetterSpaltennamen(std::string_view spalten);
// Whether a range of hour numbers holds 1 to MaxWetterStunden records.
bool StundenbereichGueltig(int32_t ersteStunde, int32_t letzteStunde);
// Whether everything the header claims fits: 1 to 15 columns, 1 to 8,784
// hours, and a file of exactly 2,517 + hours x columns x 4 bytes.
bool WbvKopfStimmt(const TWbvKopf& kopf, uint64_t dateigroesse);

// Changes header fields of an existing binary weather file: `aendere` gets
// the header as read; every field it leaves alone and every hour record stay
// byte for byte. The new content goes into a temporary file that is renamed
// over the old one. A file without write permission raises
// std::runtime_error ("schreibgeschuEtzt") and is left untouched, as is a
// file that cannot be written (std::runtime_error); a missing or damaged
// file, or one whose stamp does not fit its extension, raises QuelException.
void AendereWbvKopf(const std::string& datei, const std::function<void(TWbvKopf&)>& aendere);
// Stores the design outdoor temperature [°C] in the header of the file, as
// AendereWbvKopf does; the time convention and all else stay.
void SchreibeWbvAuslegungstemperatur(const std::string& datei, double temperatur);
