// bildschirme.h: the building's dialogs built and filled for the screen
// pictures (scripts/screens), each shown (offscreen there) and ready to be
// grabbed.
#pragma once

#include <memory>

#include "plugins/buildinglib/nutzungsprofilsatz.h"

class TAbstractKomp;
class TBuildingDLG;
class TDlgAsmnt;
class TDlgProfil;

// The year-use dialog on the calendar of a new building's use ("Wohnhaus"),
// read from the shipped set-temperature profile of the profile folder.
std::unique_ptr<TDlgAsmnt> BildschirmDlgAsmnt();
// The use-profile dialog on the shipped profile of that kind of a new
// building's use.
std::unique_ptr<TDlgProfil> BildschirmDlgProfil(TProfilart art);
// The building's dialog on the building, on page `seite`.
std::unique_ptr<TBuildingDLG> BildschirmBuildingDLG(TAbstractKomp& gebaeude, int seite);
