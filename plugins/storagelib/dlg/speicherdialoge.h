// speicherdialoge.h: the dialogs of the storage plug-in's components, put
// into the table of component dialogs by the dialog library.
#pragma once

void RegistriereSpeicherdialoge();
