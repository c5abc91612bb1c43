// messdatenkatalog.h: the catalogue of datasets that can be prepared from
// measured files, "QUELimport.ini" in the user's program folder.
//
// Every section is one dataset: its key "Einheit" is the code of its unit set,
// its key "Header" the column title the measured-data file carries for it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/messdaten/messwerteinheiten.h"

struct TKatalogeintrag {
  std::string Sektion;           // the untranslated section name
  TMesswertEinheiten Einheiten;  // the built-in set of its code
  std::string Header;            // column title in the ".mes" file
};

// The sections in file order (a name repeated in other letter case counts
// once). A missing "Einheit" or the code 0 tells "Falscher Einheitentyp" and
// gives the energy set; any other code outside 1..9 gives it silently. A
// missing file reads as an empty catalogue.
std::vector<TKatalogeintrag> LiesMessdatenkatalog(const std::string& datei);

// The entry of the section, letter case ignored; nullptr when there is none.
const TKatalogeintrag* SucheKatalogeintrag(const std::vector<TKatalogeintrag>& katalog, std::string_view sektion);
