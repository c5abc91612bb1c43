// speicherdialoge.h: the dialogs of the storage plug-in's components in the
// table of component dialogs.
#pragma once

// Registers every dialog of the library.
void RegistriereSpeicherdialoge();
