// schablonentabelle.h: the template table, one system template per line,
// read into the template record (vorgabesatz.h).
//
// A text file with TAB-separated fields. The header line is the first line
// whose first field is exactly "Kurzzeichen"; it names the columns in any
// order. Every later line is a template when its second field (the
// template's file name, without ".var") is there, not empty and holds no
// "/"; other lines are comments. The first field is the short code of the
// template's system type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/anlagen/vorgabesatz.h"

// The index of the header line; none when the table has none.
std::optional<size_t> SchablonenKopfzeile(const std::vector<std::string>& zeilen);
// The line's fields.
std::vector<std::string> SchablonenFelder(const std::string& zeile);
// Whether the fields of a line after the header make a template.
bool IstSchablonenzeile(const std::vector<std::string>& felder);
// The template's file name field; empty when the line has none.
std::string SchablonenDateiname(const std::vector<std::string>& felder);

// Fills the record from the line, cleared first. Each field comes from the
// first column whose name equals the field's without regard to case. A text
// cell is taken as it is (at most 255 characters); a number cell may use ","
// or "." as decimal separator, an empty one gives -1, an int field takes the
// rounded number. The column "SpHStab" fills SpHStab with the value mod 2
// and Bereitervariante with the value div 2 (both toward zero). False at the
// first field whose column is missing, whose position lies beyond the line's
// fields or whose number cell is no number (the first and the last are
// named in the debug log); the record is then partly filled.
bool ParseSchablonenZeile(const std::vector<std::string>& kopf, const std::vector<std::string>& zeile,
                          Vorgabesatz& satz);
