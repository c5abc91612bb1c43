// kollektordialoge.h: the dialogs of the collector components in the table of
// component dialogs.
#pragma once

// Registers every dialog of the collector plug-in by its class name.
void RegistriereKollektordialoge();
