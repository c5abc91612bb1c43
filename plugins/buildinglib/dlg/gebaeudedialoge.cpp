#include "plugins/buildinglib/dlg/gebaeudedialoge.h"

#include "foundation/komponenten/dialogtabelle.h"
#include "plugins/buildinglib/dlg/dlgbuilding.h"

// The year-use and use-profile dialogs are opened by the building's dialog,
// not through the table of component dialogs.
void RegistriereGebaeudedialoge() { RegistriereKomponentendialog("TBuildingDLG", ZeigeBuildingDLG); }
