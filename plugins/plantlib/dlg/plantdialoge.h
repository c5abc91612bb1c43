// plantdialoge.h: the dialogs of the standard system types in the table of
// component dialogs.
#pragma once

// Registers "TSATypADlg" and the others, and installs the desktop's opener
// of documents.
void RegistrierePlantdialoge();
