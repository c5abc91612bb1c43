// variationsparameter.h: the list of dialog fields that the parameter
// variation may vary.
//
// The list is a text file of one dialog field a line, its columns split by a
// separator (TAB as the dialogs read it): a number, then the columns of the
// parameter list the dialogs dump ("DLG=", "KOMP=", "LABEL=", "TITEL=",
// "NAME=", "MIN=", "MAX=", "TAG=", "Rel_D_P="), the mark "x" of a field that
// may be varied, two further texts and two factors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One line of the list. A column of the form "KEY=text" keeps the text
// between its first "=" and a possible second one; every text holds at most
// 255 characters.
struct TVariationsparameter {
  int32_t Nummer = 0;      // column 1; 0 when no integer
  std::string Dialog;      // column 2, "DLG="
  std::string Komponente;  // column 3, "KOMP="
  std::string Seite;       // column 4, "LABEL=": the dialog page
  std::string Titel;       // column 5, "TITEL=": the field's label
  std::string Name;        // column 6, "NAME=": the field's control name
  std::string Minimum;     // column 7, "MIN="
  std::string Maximum;     // column 8, "MAX="
  std::string Tag;         // column 9, whole ("TAG=4")
  std::string Position;    // column 10, "Rel_D_P="
  bool Variabel = false;   // column 11 is "x" (any case)
  std::string Spalte12;    // whole
  std::string Spalte13;    // whole
  double Faktor1 = 1.0;    // column 14
  double Faktor2 = 1.0;    // column 15
};

// A factor column: empty gives 1; "a/b" gives a divided by b, each a number
// or "PI" (any case); anything else is read as a number (',' or '.'), 0 when
// it is none. A divisor 0 shows the error box "UEberpruEfen Sie die Datei
// ParamVar.txt!" and gives 1.
double VariationsFaktor(std::string_view spalte);

// Fills the descriptor from one line, column by column. False when a step
// fails; the columns read before stay.
bool ParseVariationsparameter(std::string_view zeile, TVariationsparameter& parameter, char trenner);

// Parses the first line of the file whose column `spalte` (from 1) equals
// `schluessel` (letter case ignored) into the descriptor, whose variable
// flag is cleared first. False when the file is missing, unreadable, larger
// than a list can be, or holds no such line.
bool LiesVariationsparameter(const std::string& datei, TVariationsparameter& parameter, std::string_view schluessel,
                             char trenner, int spalte);
