// mesdatei.h: the hourly measured-data file (".mes") that a system's
// measured-data import reads: TAB-separated text lines ending in CR LF, a
// header block naming the decimal separator, the column titles and one line
// per hour of the year without 29 February.
#pragma once

#include <string>
#include <vector>

#include "app/messdaten/messdatenbeschreibung.h"
#include "app/messdaten/messdatenkatalog.h"
#include "app/messdaten/stundenwerte.h"

// An hourly value as the file and the result table show it: six decimals
// with the decimal separator given, or the translated "Messfehler".
std::string Stundenwerttext(double wert, char dezimal);

// Writes the file: per chosen dataset its catalogue "Header" as column title
// and its 8760 hourly values (after EntferneSchalttag), dated in the start's
// year. A dataset missing from the catalogue or a series of another length
// raises QuelException before anything is written; write errors raise
// QuelException naming the file, the old file then stays.
void SchreibeMesDatei(const std::string& datei, const TMessreihen& stunden, const TMessdatenbeschreibung& b,
                      const std::vector<TKatalogeintrag>& katalog);
