// luftdialoge.h: the dialogs of the air plug-in and its systems in the table
// of component dialogs, and the builder of its product editor.
#pragma once

// Registers the dialogs of the table in luftdialoge.cpp and
// "QuelarAirCollectorDialogBuilder".
void RegistriereLuftdialoge();
