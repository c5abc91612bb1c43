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
#include "foundation/kern/uebersetzung.h"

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

// What each kind of profile is: its name (a msgid), the extension of its
// files, the unit key of its values and their range in the base unit.
struct TProfilartDaten {
  const char* Name;
  const char* Endung;   // without the dot
  const char* Einheit;  // quantity key of the units table
  double Minimum;
  double Maximum;
};
// Index TProfilart.
extern const std::array<TProfilartDaten, 3> Profilarten;
inline constexpr std::string_view Jahresnutzungsendung = "upa";

// The names of the year-use files of the building uses 0..8 ("<name>.upa"):
// the untranslated names of the use list (its msgids), whatever language
// the program shows.
inline constexpr std::array<std::string_view, 9> Jahresnutzungsnamen = {
    N_("Wohnhaus"), N_("Ferienhaus"), N_("BuErogebaEude"),   N_("Krankenhaus"),     N_("Kaufhaus"),
    N_("Kirche"),   N_("Schule"),     N_("Konstante Werte"), N_("Produktionshalle")};

// The building profile folder, with '/': the component library's building
// sub-folder, where profiles and year-use files are kept.
std::string Gebaeudeprofilordner();

// A profile or year-use name taken from a stored record, as the name of a
// file in the profile folder: the name without its leading and trailing
// blanks, or nothing when it is empty or could reach outside the folder or
// name no ordinary file there (a path separator, "..", a control character,
// longer than a file name may be with its extension). Nothing means: load
// nothing.
std::string ProfilDateiname(std::string_view name);

// The file of a profile of that kind, and the year-use file of that name,
// in the folder (with '/'); empty when ProfilDateiname gives nothing.
std::string Profildatei(std::string_view name, TProfilart art,
                        const std::string& ordner = Gebaeudeprofilordner());
std::string Jahresnutzungsdatei(std::string_view name, const std::string& ordner = Gebaeudeprofilordner());

// Reads a profile file: nothing when the file is missing or empty, or when
// no file is named (the empty name of a refused profile name); a file
// of any other size than one record, or whose kind byte names no kind,
// raises QuelException(FehlerDatenBeschaedigt) naming it.
std::optional<TNutzungsprofil> LeseProfildatei(const std::string& dateiname);
// The same for a profile of the kind `art`: a file holding another kind
// raises QuelException(FehlerDatenBeschaedigt) naming it.
std::optional<TNutzungsprofil> LeseProfildateiDerArt(const std::string& dateiname, TProfilart art);
// Reads a year-use file: nothing when missing, empty or not named; any other size than
// one calendar raises QuelException(FehlerDatenBeschaedigt) naming it.
std::optional<TJahreskalender> LeseJahresnutzung(const std::string& dateiname);

// Write the record or calendar as the whole file, through a temporary file
// renamed over the old one (SchreibeDateiSicher); the folder must exist. A
// failure raises std::runtime_error naming the file and leaves the old one.
void SchreibeProfildatei(const std::string& dateiname, const TNutzungsprofil& profil);
void SchreibeJahresnutzung(const std::string& dateiname, const TJahreskalender& kalender);
