// bearbeitungsstand.h: the work state of the wizard (".mtp"): the
// description record followed by the edit table as text lines ending in
// CR LF: "columns,rows"; per column "cw index,width"; per non-empty cell
// "column,row,text". Columns and rows count from 0 and include the heading
// row and the date and time columns.
#pragma once

#include <string>

#include "app/messdaten/jahrestabelle.h"
#include "app/messdaten/messdatenbeschreibung.h"

struct TBearbeitungsstand {
  TMessdatenbeschreibung Beschreibung;
  TJahrestabelle Tabelle;
};

// Writes the record (its path taken from `messdatei`, refused as for the
// ".md" file) and the table with its headings, widths and the dates and
// times of its rows. A line break in a cell is written as a blank.
void SchreibeBearbeitungsstand(const std::string& datei, const TMessdatenbeschreibung& b,
                               const std::string& messdatei, const TJahrestabelle& tabelle);
// Reads a work state. The table must fit the record (one dataset column per
// chosen dataset, one row per interval of the start's year); a damaged file
// raises QuelException (FehlerDatenBeschaedigt).
TBearbeitungsstand LiesBearbeitungsstand(const std::string& datei);
