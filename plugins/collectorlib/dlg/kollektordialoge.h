// kollektordialoge.h: the dialogs of the collector plug-in in the table of
// component dialogs, and the builder of its product editor.
#pragma once

// Registers every dialog of the table in kollektordialoge.cpp and
// "TCollectorDialogBuilder".
void RegistriereKollektordialoge();
