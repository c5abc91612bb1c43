// schablonenerzeugung.h: system templates made from a template table
// (schablonentabelle.h), one variant file per template line in the
// templates folder of the paths record.
//
// The variant's system is replaced for every template: a system of the
// line's class is made and set up, takes the line's values, and is saved as
// the template. The variant runs in the active variant window of the
// windowed program, or without a window in the command-line run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TVariante;

struct TSchablonenbilanz {
  bool Kopfzeile = false;      // the table has its header line
  int32_t Erzeugt = 0;         // templates saved
  int32_t Fehlgeschlagen = 0;  // template lines that failed
  bool Erfolgreich() const { return Kopfzeile && Fehlgeschlagen == 0; }
};

// Every template line of the table after its header, in order: the line is
// read into the template record; a system of its class (class group
// "Solaranlagen") is made and initialised in full, named by the file name
// field, with "FA=" and the manufacturer added to its option text; only
// then does it replace the variant's system, so that a class that cannot be
// made leaves the previous system in place. The system takes the record in
// the template modes 2 to 4 and the short code in mode 5, is prepared and
// drawn, and is saved as the templates folder + the file name made valid
// (GueltigerDateiname) + ".var";
// `signalton` sounds after each saved template. A missing table, a table
// without header line, and each failed line (its record, its class, its
// set-up or its file) are reported through SchreibeLog; the next line runs.
TSchablonenbilanz ErzeugeSchablonenAusTabelle(TVariante& variante, const std::string& tabelle,
                                              const std::function<void()>& signalton = {});
