// mainform_regeln.h: the main window's rules that need no window: the shop
// project of the command line, the quality question, the allowed languages,
// the defaults of the measured-data preparation, the variant names and the
// place of a new child window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The shop project folder named by the program's first argument: the folder
// of the file it names, when that file exists and that folder (without a
// last component "Ulvi", letter case ignored) holds a "*.pri" file; empty
// otherwise.
std::string ShopProjektordner(const std::string& argument);

// Whether the folder "Quality" in the user data folder is newer than one
// hour at the local date-time `jetzt` (days since 30 December 1899).
bool QualitaetsordnerNeu(const std::string& benutzerpfad, double jetzt);

// The languages allowed by [ErlaubteSprachenProg] of the file ("<code>=1"),
// in the order of the languages offered, at most ten; all slots empty when
// the file or the section is missing (then every language is allowed).
std::array<std::string, 10> LeseErlaubteSprachen(const std::string& lokalisierungsdatei);
// Whether a language is allowed by the slots.
bool SpracheErlaubt(const std::array<std::string, 10>& erlaubt, const std::string& sprache);

// Writes the measured-data import's default unit and column header of each
// of its ten quantities into the settings file.
void SchreibeImportvorgaben(const std::string& datei);

// The name of a new variant: the translated "Variante " and the first number
// from 1 for which no "<name>.var" exists in the folder, cut at its first '.'.
std::string NeuerVariantenname(const std::string& projektordner);

// The place of a child window in the frame's area (width x height): the n-th
// window (0 first) lies n steps right of and below the top left corner, so
// that every title bar stays visible; its size is held to the area, and the
// cascade starts again at the top left once a window would reach past the
// area's right or bottom edge.
struct TFensterplatz {
  int32_t X = 0, Y = 0, Breite = 0, Hoehe = 0;
};
TFensterplatz Kaskadenplatz(int32_t n, int32_t breite, int32_t hoehe, int32_t flaecheBreite, int32_t flaecheHoehe,
                            int32_t stufe);
