// gebaeudedialoge.h: the dialogs of the dynamic building in the table of
// component dialogs.
#pragma once

// Registers the building's dialogs that a component opens by name.
void RegistriereGebaeudedialoge();
