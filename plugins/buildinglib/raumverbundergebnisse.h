// raumverbundergebnisse.h: the result records of a room group, family by
// family, in the order they are created.
//
// The per-room family is created for the rooms 3, 2, 1 and 0, its number
// appended to both names; the group-wide heat flows follow, then the inner
// surfaces and the sun of room 0 (which the names call "R1"). The heat flows
// of the rooms and of the group count for every identical group the group
// stands for. Balance categories: 200 supplied, 201 lost, 202 removed, 203
// stored; they apply only while the module asks for balance groups.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/kern/uebersetzung.h"

struct TErgebnisName {
  const char* Kurzname;
  const char* Langname;  // msgid
  int32_t Art;           // 0 temperature [°C], 1 heat flow [W]
  uint8_t Bilanzkategorie;
};

inline constexpr int32_t ErgebnisraeumeAnzahl = 4;  // rooms 0 to 3 have results of their own

// Positions within a room's family.
enum TRaumergebnis : int32_t {
  ErgTR, ErgTRop, ErgTRMoEb, ErgPH, ErgPK, ErgPHAF, ErgPKAF, ErgPGew, ErgPLWf, ErgPLWm, ErgPVerl, ErgPWin,
  ErgebnisseProRaum
};
inline constexpr std::array<TErgebnisName, ErgebnisseProRaum> Raumergebnisse = {{
    {"TR", N_("T Raum "), 0, 0},
    {"TRop", N_("Top Raum "), 0, 0},
    {"TRMoEb", N_("TMoEbel Raum "), 0, 0},
    {"PH", N_("P Heizung Raum "), 1, 0},
    {"PK", N_("P KuEhlung Raum "), 1, 0},
    {"PHAF", N_("P FlaEchenheizung Raum "), 1, 0},
    {"PKAF", N_("P FlaEchenkuEhlung Raum "), 1, 0},
    {"PGew", N_("P Gewinne Raum "), 1, 0},
    {"PLWf", N_("P freier Luftwechsel Raum "), 1, 0},
    {"PLWm", N_("P mechanischer Luftwechsel Raum "), 1, 0},
    {"PVerl", N_("P Verluste Raum "), 1, 0},
    {"PWin", N_("P Einstrahlung Fenster "), 1, 0},
}};

// Positions within the group-wide family; cooling counts positive.
enum TGruppenergebnis : int32_t {
  ErgGruppePH, ErgGruppePK, ErgGruppePHAF, ErgGruppePKAF, ErgGruppePGew, ErgGruppePLWf, ErgGruppePLWm,
  ErgGruppePVerl, ErgGruppePkapaz, Gruppenergebnisanzahl
};
inline constexpr std::array<TErgebnisName, Gruppenergebnisanzahl> Gruppenergebnisse = {{
    {"PH", N_("P Heizung"), 1, 200},
    {"PK", N_("P KuEhlung"), 1, 202},
    {"PHAF", N_("P FlaEchenheizung"), 1, 200},
    {"PKAF", N_("P FlaEchenkuEhlung"), 1, 202},
    {"PGew", N_("P Gewinne"), 1, 200},
    {"PLWf", N_("P freier Luftwechsel"), 1, 201},
    {"PLWm", N_("P mechanischer Luftwechsel"), 1, 201},
    {"PVerl", N_("P Verluste"), 1, 201},
    {"Pkapaz", N_("P inKapazitaEten gespeichert"), 1, 203},
}};

// The heat flows from "PH" to "PVerl" stand in the same order in both families.
static_assert(ErgPK - ErgPH == ErgGruppePK - ErgGruppePH && ErgPHAF - ErgPH == ErgGruppePHAF - ErgGruppePH &&
              ErgPKAF - ErgPH == ErgGruppePKAF - ErgGruppePH && ErgPGew - ErgPH == ErgGruppePGew - ErgGruppePH &&
              ErgPLWf - ErgPH == ErgGruppePLWf - ErgGruppePH && ErgPLWm - ErgPH == ErgGruppePLWm - ErgGruppePH &&
              ErgPVerl - ErgPH == 7 && ErgGruppePVerl - ErgGruppePH == 7);

// Positions within the family of room 0's surfaces: six temperatures of the
// inner surface nodes (floor, walls 1 to 4, ceiling), the heat the ceiling's
// inner node takes up, the sun on the six surfaces and behind the glass.
enum TFlaechenergebnis : int32_t { ErgTFlaeche = 0, ErgPSchDe = 6, ErgGFlaeche = 7, ErgGGlas = 13, Flaechenergebnisanzahl };
inline constexpr std::array<TErgebnisName, Flaechenergebnisanzahl> Flaechenergebnisse = {{
    {"TR1Bo", N_("T R1 Boden"), 0, 0},
    {"TR1W1", N_("T R1 Wand 1"), 0, 0},
    {"TR1W2", N_("T R1 Wand 2"), 0, 0},
    {"TR1W3", N_("T R1 Wand 3"), 0, 0},
    {"TR1W4", N_("T R1 Wand 4"), 0, 0},
    {"TR1De", N_("T R1 Decke"), 0, 0},
    {"PSchDe", N_("P Erste Schicht Decke"), 1, 0},
    {"GBoden", N_("G auf Boden"), 1, 0},
    {"GWand1", N_("G auf Wand 1"), 1, 0},
    {"GWand2", N_("G auf Wand 2"), 1, 0},
    {"GWand3", N_("G auf Wand 3"), 1, 0},
    {"GWand4", N_("G auf Wand 4"), 1, 0},
    {"GDach", N_("G auf Dach"), 1, 0},
    {"GGlas", N_("G hinter Glas"), 1, 0},
}};
