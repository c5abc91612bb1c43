// nutzungsprofilsatz.h: the use profile of the dynamic building (hourly
// values of a set temperature, internal heat sources or ventilation for
// three week types, and a calendar that gives every day of the year its week
// type) and the two files in which profiles and year calendars are kept.
//
// The record is a file format: a profile file holds exactly one, and the
// building component keeps three of them in its stored parameter block.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/kern/gepackt.h"

// What a profile gives: its unit key, file extension and range.
enum class TProfilart : uint8_t { Solltemperatur = 0, Waermequellen = 1, Lueftung = 2 };

inline constexpr int ProfilWochentypen = 4;   // 0 (never edited) and weeks A, B, C
inline constexpr int ProfilWochentage = 7;    // Monday first
inline constexpr int ProfilStunden = 24;
inline constexpr int ProfilNamenslaenge = 262;  // characters, without the terminating zero
inline constexpr int KalenderTage = 365;

#pragma pack(push, 1)
struct TNutzungsprofil {
  uint8_t Beschreibbar;                 // 1: may be overwritten, 0: write-protected
  char Name[ProfilNamenslaenge + 1];    // zero-terminated, Windows-1252
  // Index (week type × 7 + weekday) × 24 + hour; in the kind's base unit.
  double Werte[ProfilWochentypen * ProfilWochentage * ProfilStunden];
  uint8_t Kalender[KalenderTage];       // day d at d − 1: 0 no use, 1 week A, 2 week B, 3 week C
  uint8_t Art;                          // TProfilart
  uint8_t Frei[2];
};
#pragma pack(pop)

QUEL_GROESSE(TNutzungsprofil, 6008);
QUEL_OFFSET(TNutzungsprofil, Name, 1);
QUEL_OFFSET(TNutzungsprofil, Werte, 264);
QUEL_OFFSET(TNutzungsprofil, Kalender, 5640);
QUEL_OFFSET(TNutzungsprofil, Art, 6005);

using TJahreskalender = std::array<uint8_t, KalenderTage>;
