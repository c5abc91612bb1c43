#include "plugins/buildinglib/dlg/gebaeudedialoge.h"

// The year-use and use-profile dialogs are opened by the dialog that edits
// the building, not through the table of component dialogs, so nothing of
// this library is registered there yet.
void RegistriereGebaeudedialoge() {}
