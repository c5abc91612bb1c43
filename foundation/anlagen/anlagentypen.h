// anlagentypen.h: the system-type ids of the plug-ins and what the program
// derives from them: a number per id, which system types may replace each
// other, and the manufacturer branding shown with a system's scheme.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

struct TAnlagentyp {
  std::string_view Id;    // compared exactly, letter case counts
  std::string_view Name;  // display name, translated before it is shown
};

constexpr int AnzahlAnlagentypen = 254;
// The number of an id that is neither a row nor an alternative id.
constexpr uint8_t KeinAnlagentyp = 255;

// The rows 0..253, numbered by their position.
extern const std::array<TAnlagentyp, AnzahlAnlagentypen> Anlagentypen;

// A set of system-type numbers.
using TAnlagenGruppe = std::bitset<256>;
// The five groups of interchangeable system types: 0 the standard types,
// 1 the Ardolen systems (never interchangeable), 2 Dressel, 3 Halvorn, 4 the
// NW types.
const std::array<TAnlagenGruppe, 5>& AnlagenGruppen();

// The id of the comparison of a reference building with a PCM building.
inline constexpr std::string_view PCMVergleichstyp = "PCM1";

// The number of the first row with that id, else of the alternative id;
// KeinAnlagentyp when there is neither.
uint8_t AnlagentypNummer(std::string_view id);
// True for the system-type ids of the local-heating networks ("NW 1" ..
// "NW 3-2"), compared exactly.
bool IstNahwaermeAnlage(std::string_view id);
// The first group holding the number; the empty set when none does.
TAnlagenGruppe AnlagenGruppeVon(const std::array<TAnlagenGruppe, 5>& gruppen, uint8_t nummer);
// True when both ids lie in the same group other than group 1, or both in
// none.
bool AnlagenAustauschbar(std::string_view id1, std::string_view id2);

// What the variant window shows of a system type's maker.
struct TAnlagentypInfo {
  int32_t Hilfekontext = 23000;    // help page of the variant window
  bool DefaultLogo = true;         // the program's own logo is drawn on the scheme
  int32_t ZusatzzeilenOben = 0;    // position of the first extra line [px]
  int32_t ZusatzzeilenBreite = 0;  // length of the longer extra line [characters]
  std::string Reglerzeile;         // first extra line
  std::string Speicherzeile;       // second extra line
  bool Zusatzzeilen = false;       // the two extra lines are drawn
  std::string Logodatei;           // file name in the manufacturers' logo folder
  std::string Beschreibung;        // the line naming the system type under the scheme
};

// The branding of the system type `id`; `zweiterText` tells the model where a
// maker has several ("650" in it names the smaller store).
TAnlagentypInfo HoleFirmenAnlagenInfo(std::string_view id, std::string_view zweiterText);

// True when every non-empty field of the ';'-separated list occurs in the
// text, letter case ignored; an empty list gives true.
bool AlleEnthalten(std::string_view liste, std::string_view text);
